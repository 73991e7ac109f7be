#include "HostScreen.h"
#include "SamplePDF.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"
#include "VLUIKit/Controllers/PDFPager/VLPDFPagerViewController.h"

#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Testing/UITesting.h"

namespace vluikit_test {
namespace {

namespace uit = ui::testing;

struct TicketSource : VLPDFPagerViewControllerDelegate {
    bool offer = true;
    std::function<void(bool)> pending;
    bool shouldShowRefreshButtonForPagerController(VLPDFPagerViewController&) override { return offer; }
    void pagerControllerRefreshWithCompletion(VLPDFPagerViewController&,
                                              std::function<void(bool)> completion) override {
        pending = std::move(completion);
    }
};

class PDFPagerTest : public HostTest {
protected:
    // The order detail's way: data and its own view's size, in a navigation controller with a close button.
    std::shared_ptr<VLPDFPagerViewController> pagerFor(ns::Data data) {
        auto pager = std::make_shared<VLPDFPagerViewController>();
        pager->setPdfData(std::move(data));
        pager->setPageSize(ui::Screen::mainScreen()->bounds().size);
        pager->setDelegate(source);
        return pager;
    }
    // Runs the pager on a 375 x 667 phone.
    void onSmallPhone(const std::function<void(const std::shared_ptr<ui::Window>&, ui::ViewController&)>& body) {
        auto host = std::make_shared<HostScreen>();
        uit::runScreen(ui::DeviceProfile::smallPhone(), host,
                       [&](const std::shared_ptr<ui::Window>& window) { body(window, *host); });
    }
    static std::shared_ptr<ui::NavigationController> present(ui::ViewController& host,
                                                             const std::shared_ptr<VLPDFPagerViewController>& pager) {
        VLUIKit::presentNavigationControllerWithCloseButtonAndViewController(host, pager, VLClosePositionRight, false);
        EXPECT_TRUE(uit::runUntil([&] { return pager->isAppeared(); }));
        pager->view()->window()->layoutWindowIfNeeded();
        return pager->navigationController();
    }

    std::shared_ptr<TicketSource> source = std::make_shared<TicketSource>();
};

TEST_F(PDFPagerTest, ThreePagesPageOneViewWidthAtATime) {
    onSmallPhone([&](const std::shared_ptr<ui::Window>& window, ui::ViewController& host) {
        auto pager = pagerFor(samplepdf::tickets(3));
        auto navigation = present(host, pager);
        EXPECT_TRUE(pager->prefersStatusBarHidden());
        EXPECT_EQ(pager->view()->backgroundColor(), ui::Color::blackColor());
        ASSERT_EQ(pager->pageViews().size(), 3u);
        auto scroll = pager->scrollView();
        EXPECT_TRUE(scroll->isPagingEnabled());
        EXPECT_EQ(scroll->contentSize(), (ui::Size{3 * 375, 667}));
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pager->pageViews()[i]->frame(), (ui::Rect{375.0 * static_cast<double>(i), 0, 375, 667}));
        }
        // A 612 x 792 page drawn 375 wide is 485.29 points tall at the top of its 375 x 667 image.
        auto image = pager->pageViews()[0]->image();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), (ui::Size{375, 667}));
        const double scale = image->scale();
        const auto& bitmap = *image->bitmap();
        auto at = [&](double x, double y) {
            return bitmap.colorAt(static_cast<int>(x * scale), static_cast<int>(y * scale));
        };
        EXPECT_EQ(at(360, 470).alpha(), 1) << "white page";
        EXPECT_NEAR(at(360, 470).red(), 1, 0.01);
        EXPECT_NEAR(at(10, 20).red(), 0.16, 0.03) << "the page's dark band";
        EXPECT_EQ(at(200, 490).alpha(), 0) << "below 485.29: unpainted";
        EXPECT_EQ(at(200, 484).alpha(), 1);

        // The bar hid as the pager appeared; a tap on the page shows it, another hides it.
        EXPECT_TRUE(navigation->isNavigationBarHidden());
        ASSERT_TRUE(uit::tapAt(window, {187, 300}));
        EXPECT_FALSE(navigation->isNavigationBarHidden());
        ASSERT_TRUE(uit::tapAt(window, {187, 300}));
        EXPECT_TRUE(navigation->isNavigationBarHidden());

        // Paging moves one page at a time.
        uit::swipe(scroll, -200, 0);
        uit::waitForAnimations();
        EXPECT_EQ(scroll->contentOffset().x, 375);
    });
}

TEST_F(PDFPagerTest, RefreshRendersTheNewDocumentAndAFailureKeepsThePages) {
    onSmallPhone([&](const std::shared_ptr<ui::Window>& window, ui::ViewController& host) {
        auto pager = pagerFor(samplepdf::tickets(3));
        auto navigation = present(host, pager);
        auto button = pager->navigationItem()->leftBarButtonItem();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(uit::tapAt(window, {187, 300}));
        ASSERT_TRUE(uit::tap("PDFPagerRefreshButton"));
        EXPECT_FALSE(button->isEnabled());
        source->pending(false);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(pager->pageViews().size(), 3u);

        ASSERT_TRUE(uit::tap("PDFPagerRefreshButton"));
        pager->setPdfData(samplepdf::tickets(2, "Riverside Hall"));
        source->pending(true);
        window->layoutWindowIfNeeded();
        EXPECT_EQ(pager->pageViews().size(), 2u) << "the provider was made again from the new data";
        EXPECT_EQ(pager->scrollView()->contentSize().width, 750);
        EXPECT_TRUE(button->isEnabled());
        (void)navigation;
    });
}

TEST_F(PDFPagerTest, NoRefreshOfferedAndUnreadableData) {
    source->offer = false;
    auto pager = pagerFor(ns::Data::fromString("not a pdf"));
    present(*app.host, pager);
    EXPECT_EQ(pager->navigationItem()->leftBarButtonItem(), nullptr);
    EXPECT_TRUE(pager->pageViews().empty());
    EXPECT_EQ(pager->scrollView()->contentSize().width, 0);

    auto empty = pagerFor(ns::Data());
    (void)empty->view();
    EXPECT_TRUE(empty->pageViews().empty());
}

} // namespace
} // namespace vluikit_test

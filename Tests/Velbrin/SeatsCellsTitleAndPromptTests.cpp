// The seats screen's navigation title (its two states and its tap) and the continue-on-web card (texts,
// looks, width and the two taps).

#include "SeatsCellsTestSupport.h"

#include "Source/Controllers/EventPage2/RedirectionViewController/VLEventPageRedirectionViewController.h"
#include "Source/Views/VLSeatNavigationTitleView.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

using namespace seats_cells_test;
namespace uit = ui::testing;

namespace {

class TitleLog : public VLSeatNavigationTitleViewDelegate,
                 public VLEventPageRedirectionViewControllerDelegate,
                 public ns::Object {
public:
    void showOrHideEventHeaderAndToolBar() override { log.push_back("toggle"); }
    void didTapContinueButton() override { log.push_back("continue"); }
    void didTapCancelButton() override { log.push_back("cancel"); }
    std::vector<std::string> log;
};

// A delegate that answers none of the title view's questions.
class SilentDelegate : public VLSeatNavigationTitleViewDelegate, public ns::Object {};

using TitleViewTests = SeatsCellsTest;

TEST_F(TitleViewTests, ShowsThePlainLabelWhileTheHeaderIsOpenAndTheTitleWhileItIsClosed) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto title = VLView::nibInstance<VLSeatNavigationTitleView>();
        ASSERT_NE(title, nullptr);
        host.view()->addSubview(title);
        title->setFrame({60, 50, 240, 44});
        auto log = std::make_shared<TitleLog>();
        title->setDelegate(log);
        title->loadWithEventTitle("Riverside Rovers at Harbour City");
        for (const auto& label : {title->titleLabel(), title->infoLabel(), title->eventLabel()}) {
            EXPECT_EQ(label->textColor(), ui::Color::whiteColor());
        }

        title->setShowEventHeader(false);
        EXPECT_EQ(uit::visibleTexts(title), (std::vector<std::string>{"Event"}));
        EXPECT_TRUE(title->arrowImageView()->isHidden());
        ASSERT_TRUE(uit::tap("SeatNavigationTitleButton"));
        EXPECT_EQ(log->log, (std::vector<std::string>{"toggle"}));

        title->setShowEventHeader(true);
        EXPECT_EQ(uit::visibleTexts(title),
                  (std::vector<std::string>{"Riverside Rovers at Harbour City", "Event info"}));
        EXPECT_FALSE(title->arrowImageView()->isHidden());
        EXPECT_TRUE(title->eventLabel()->isHidden());

        auto silent = std::make_shared<SilentDelegate>();
        title->setDelegate(silent);
        EXPECT_TRUE(uit::tap("SeatNavigationTitleButton")) << "a delegate that does not answer: nothing happens";
        EXPECT_EQ(log->log.size(), 1u);
    });
}

using RedirectionTests = SeatsCellsTest;

TEST_F(RedirectionTests, TheCardShowsItsTextsAndReportsBothTaps) {
    for (const auto& message :
         std::vector<std::optional<std::string>>{"Tickets for this venue are sold on our site.", std::nullopt}) {
        SCOPED_TRACE(message.value_or("(no message)"));
        onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
            auto log = std::make_shared<TitleLog>();
            auto card = VLEventPageRedirectionViewController::viewControllerWithDelegate(
                log, "Continue on the web", message, "https://www.velbrin.example/performer/42");
            EXPECT_EQ(card->url(), "https://www.velbrin.example/performer/42");
            EXPECT_EQ(card->eventID(), std::nullopt);
            host.addChildViewController(card);
            host.view()->addSubview(card->view());
            ui::Layout().centerX(card->view(), host.view()).centerY(card->view(), host.view()).activate();
            window->layoutIfNeeded();

            EXPECT_EQ(card->titleLabel()->text(), "Continue on the web");
            EXPECT_EQ(card->titleLabel()->font(), VLFont::boldVelbrinFontOfSize(20));
            EXPECT_EQ(card->titleLabel()->textAlignment(), ui::TextAlignmentCenter);
            EXPECT_EQ(card->messageLabel()->text(), message.value_or(""));
            EXPECT_EQ(card->messageLabel()->textAlignment(), ui::TextAlignmentLeft);
            EXPECT_EQ(card->messageLabel()->font(), VLFont::velBrinFontOfSize(15));
            EXPECT_NE(card->iconImageView()->image(), nullptr);
            EXPECT_EQ(card->continueButton()->titleForState(ui::ControlStateNormal), "Continue");
            EXPECT_EQ(card->cancelButton()->titleForState(ui::ControlStateNormal), VLString::cancelButtonString());
            EXPECT_DOUBLE_EQ(card->view()->layer()->cornerRadius(), 10);
            EXPECT_TRUE(card->view()->clipsToBounds());
            EXPECT_DOUBLE_EQ(card->view()->frame().size.width, window->bounds().size.width - 40);

            ASSERT_TRUE(uit::tap("EventRedirectionContinueButton"));
            ASSERT_TRUE(uit::tap("EventRedirectionCancelButton"));
            EXPECT_EQ(log->log, (std::vector<std::string>{"continue", "cancel"}));
        });
    }
}

TEST_F(RedirectionTests, OnA375PointPhoneTheCardIs335Wide) {
    const auto profile = ui::DeviceProfile::smallPhone();
    onHost(
        [&](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
            auto card = VLEventPageRedirectionViewController::viewControllerWithDelegate(nullptr, "Title", std::nullopt,
                                                                                         std::nullopt);
            host.view()->addSubview(card->view());
            window->layoutIfNeeded();
            EXPECT_DOUBLE_EQ(card->view()->frame().size.width, 335);
            EXPECT_TRUE(uit::tap("EventRedirectionContinueButton")) << "no delegate: the tap does nothing";
        },
        profile);
}

} // namespace

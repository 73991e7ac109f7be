// The event page's header (back or close, info button and its badge), the first-time tooltip overlay, and the
// static seat map of events without an interactive map.

#include "EventPageFiltersSupport.h"

#include "Source/Controllers/EventPage2/Header/VLEventPageHeaderViewController.h"
#include "Source/Controllers/EventPage2/Header/VLEventPageOverlayViewController.h"
#include "Source/Controllers/EventPage2/SeatMap/VLEventPageStaticSeatMapViewController.h"

#include "VLUIKit/Views/ProgressHUD/VLProgressHUD.h"

#include "VLUtilities/UI/VLImage.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/ScrollView.h"

namespace {

using namespace eventpagetest;

// The header service: fills the header when it is ready and records the taps.
class RecordingHeaderService : public VLEventPageHeaderServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return header; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return header; }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>&) override {
        header->titleLabel()->setText("Harbor Lights Live");
        header->dateLabel()->setText("Sat, Mar 14 - 8:00 PM");
        header->setUseCloseButton(useCloseButton);
    }
    void eventPageBackButtonPressed(const std::shared_ptr<ui::Button>& sender) override {
        log.push_back(sender == header->backButton() ? "back" : "back?");
    }
    void eventPageInfoButtonPressed(const std::shared_ptr<ui::Button>& sender) override {
        log.push_back(sender == header->infoButton() ? "info" : "info?");
    }
    std::shared_ptr<VLEventPageHeaderViewController> header = std::make_shared<VLEventPageHeaderViewController>();
    bool useCloseButton = false;
    std::vector<std::string> log;
};

using HeaderTest = EventPageTest;

TEST_F(HeaderTest, HeaderShowsTheEventWithBackOrCloseAndPassesTaps) {
    for (bool close : {false, true}) {
        auto service = std::make_shared<RecordingHeaderService>();
        service->useCloseButton = close;
        auto header = service->header;
        header->setServiceDelegate(service);
        show(header, [&] {
            EXPECT_EQ(header->titleLabel()->text(), "Harbor Lights Live");
            EXPECT_EQ(header->titleLabel()->accessibilityIdentifier(), "EventTitleLabel");
            EXPECT_EQ(header->titleLabel()->textColor(), VLColor::velBrinSlateColor());
            EXPECT_EQ(header->dateLabel()->accessibilityIdentifier(), "DateLabel");
            EXPECT_EQ(header->dateLabel()->textColor(), VLColor::velBrinGray50Color());
            EXPECT_EQ(header->infoButton()->titleForState(ui::ControlStateNormal), "Info");
            EXPECT_EQ(header->infoButton()->backgroundColor(), VLColor::velbrinSteelColor());
            EXPECT_EQ(header->backButton()->accessibilityIdentifier(), "BackButton") << close;
            EXPECT_TRUE(
                samePicture(header->backButton()->imageForState(ui::ControlStateNormal),
                            close ? VLImage::closeButtonImageLightTheme() : VLImage::backButtonImageLightTheme()))
                << close;
            ASSERT_TRUE(uit::tap("BackButton"));
            ASSERT_TRUE(uit::tap("InfoButton"));
            EXPECT_EQ(service->log, (std::vector<std::string>{"back", "info"}));
            header->showInfoButton(false);
            EXPECT_FALSE(uit::tap("InfoButton"));
            header->showInfoButton(true);
            EXPECT_TRUE(uit::isVisible(header->infoButton()));
        });
    }
}

TEST_F(HeaderTest, BadgeDotSitsOnTheInfoButtonsCorner) {
    auto service = std::make_shared<RecordingHeaderService>();
    auto header = service->header;
    header->setServiceDelegate(service);
    show(header, [&] {
        header->addDot();
        header->view()->layoutIfNeeded();
        const auto dot = header->dot();
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->superview(), header->infoButton());
        const auto info = header->infoButton()->bounds();
        EXPECT_EQ(dot->frame(), (ui::Rect{info.size.width - 2 - 6, 2 - 6, 12, 12}));
        EXPECT_EQ(dot->layer()->cornerRadius(), 6);
        EXPECT_EQ(dot->layer()->borderWidth(), 1);
        EXPECT_EQ(dot->backgroundColor(), VLColor::velbrinPinkColor());
        header->removeDot();
        EXPECT_EQ(dot->superview(), nullptr);
    });
}

// The overlay service: shows the tooltip when the overlay is ready and hears of its dismissal.
class RecordingOverlayService : public VLEventPageOverlayViewControllerDelegate {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return overlay; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return overlay; }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>&) override {
        ++ready;
        overlay->showTooltip();
    }
    void tooltipDismissed() override { ++dismissed; }
    std::shared_ptr<VLEventPageOverlayViewController> overlay = std::make_shared<VLEventPageOverlayViewController>();
    int ready = 0;
    int dismissed = 0;
};

TEST_F(HeaderTest, TooltipWidthAndArrowFollowTheOverlaysWidth) {
    EXPECT_DOUBLE_EQ(VLEventPageOverlayViewController::tooltipWidthForViewWidth(300), 230);
    EXPECT_DOUBLE_EQ(VLEventPageOverlayViewController::arrowOffsetForTooltipWidth(230), 105);
    EXPECT_DOUBLE_EQ(VLEventPageOverlayViewController::tooltipWidthForViewWidth(500), 325);
    EXPECT_DOUBLE_EQ(VLEventPageOverlayViewController::arrowOffsetForTooltipWidth(325), 152.5);
}

TEST_F(HeaderTest, OverlayShowsTheTooltipOnceAndLetsTouchesThrough) {
    auto service = std::make_shared<RecordingOverlayService>();
    auto overlay = service->overlay;
    overlay->setServiceDelegate(service);
    overlay->setMessage("Tap Info for event details, price alerts and selling tickets.");
    // The page under the overlay, with a button the buyer can still reach.
    auto page = std::make_shared<ui::ViewController>();
    auto button = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    button->setTitle("Listing", ui::ControlStateNormal);
    int taps = 0;
    button->addTarget(std::weak_ptr<ns::Object>(), std::function<void()>([&] { ++taps; }),
                      ui::ControlEventTouchUpInside);
    show(page, [&] {
        page->view()->addSubview(button);
        button->setFrame({100, 200, 160, 44});
        (void)overlay->view();
        EXPECT_TRUE(overlay->view()->isHidden());
        EXPECT_FALSE(overlay->view()->isUserInteractionEnabled());
        EXPECT_EQ(service->ready, 0);
        page->addChildViewController(overlay);
        overlay->view()->setFrame(page->view()->bounds());
        page->view()->addSubview(overlay->view());
        overlay->didMoveToParentViewController(page);
        overlay->viewDidAppear(false);
        overlay->viewDidAppear(false);
        EXPECT_EQ(service->ready, 1) << "only the first appearance";
        ASSERT_TRUE(overlay->toolTipView());
        EXPECT_FALSE(overlay->view()->isHidden());
        const double width =
            VLEventPageOverlayViewController::tooltipWidthForViewWidth(page->view()->bounds().size.width);
        EXPECT_DOUBLE_EQ(overlay->toolTipView()->contentView()->frame().size.width, width);
        EXPECT_DOUBLE_EQ(overlay->toolTipView()->arrowOffset(), width / 2 - 10);
        EXPECT_EQ(overlay->toolTipView()->arrowDirection(), VLToolTipArrowDirectionUp);
        EXPECT_FALSE(overlay->toolTipView()->dismissesOnTap());
        EXPECT_EQ(overlay->toolTipView()->color(), VLColor::velbrinGhostColor());
        ASSERT_TRUE(uit::tap(button));
        EXPECT_EQ(taps, 1) << "the overlay catches no touches while the tooltip shows";

        clock->advance(2.9);
        EXPECT_EQ(service->dismissed, 0);
        clock->advance(0.2);
        ASSERT_TRUE(uit::runUntil([&] { return service->dismissed == 1; }));
    });
}

class RecordingSeatMapBridge : public VLEventPageSeatMapBasicProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return map; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return map; }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>& vc) override {
        log.push_back(vc == map ? "ready" : "ready?");
        map->showLoader();
    }
    void didLoadSeatmap(const std::shared_ptr<ui::ViewController>& vc, bool success) override {
        log.push_back(vc == map && success ? "loaded" : "loaded?");
    }
    std::shared_ptr<VLEventPageStaticSeatMapViewController> map =
        std::make_shared<VLEventPageStaticSeatMapViewController>();
    std::vector<std::string> log;
};

TEST_F(HeaderTest, StaticSeatMapShowsEachDeliveredImageAndZoomsIt) {
    auto bridge = std::make_shared<RecordingSeatMapBridge>();
    auto map = bridge->map;
    map->setServiceDelegate(bridge);
    show(map, [&] {
        EXPECT_EQ(bridge->log, std::vector<std::string>{"ready"});
        EXPECT_TRUE(uit::findViewOfClass<ui::ImageView>(map->view()) != nullptr);
        map->hideLoader();
        auto first = ui::Image::imageWithColor(VLColor::velbrinTealColor(), {40, 40});
        auto second = ui::Image::imageWithColor(VLColor::velbrinPinkColor(), {40, 40});
        map->loadWithSeatmapImage(first);
        map->loadWithSeatmapImage(second);
        EXPECT_EQ(map->imageView()->image(), second);
        EXPECT_EQ(bridge->log, (std::vector<std::string>{"ready", "loaded", "loaded"}));
        EXPECT_EQ(map->viewForZoomingInScrollView(*map->scrollView()), map->imageView());
        map->scrollView()->setZoomScale(2);
        EXPECT_DOUBLE_EQ(map->imageView()->transform().a, 2) << "zooming scales the image view";
        EXPECT_DOUBLE_EQ(map->view()->transform().a, 1);
    });
}

} // namespace

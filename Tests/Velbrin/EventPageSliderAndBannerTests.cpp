// The price range slider (value model, clamping, drags reported in whole numbers) and the urgency banner
// (one set-up, its variants' smallest sizes, the close button, the entrance).

#include "EventPageFiltersSupport.h"

#include "Source/Controllers/EventPage2/Views/VLRangeSlider.h"
#include "Source/Controllers/EventPage2/Views/VLUrgencyContainer.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <cmath>

namespace {

using namespace eventpagetest;

class RecordingPriceSheet : public VLRangeSliderDelegate {
public:
    void updateWithMin(long min, long max) override { updates.emplace_back(min, max); }
    std::optional<bool> endUpdateLeftThumbWithValue(long value) override {
        ends.push_back("left " + std::to_string(value));
        return true;
    }
    std::optional<bool> endUpdateRightThumbWithValue(long value) override {
        ends.push_back("right " + std::to_string(value));
        return true;
    }
    std::vector<std::pair<long, long>> updates;
    std::vector<std::string> ends;
};

class SliderTest : public EventPageTest {
protected:
    // A slider of `width` in a screen, laid out, with the range set as the price sheet sets it.
    void withSlider(double width, long min, long max, const std::function<void(VLRangeSlider&)>& body) {
        auto screen = std::make_shared<ui::ViewController>();
        show(screen, [&] {
            slider = VLRangeSlider::init();
            slider->setDelegate(sheet);
            screen->view()->addSubview(slider);
            slider->setFrame({0, 300, width, 40});
            screen->view()->layoutIfNeeded();
            slider->setupMin(min, max);
            body(*slider);
        });
    }
    std::shared_ptr<VLRangeSlider> slider;
    std::shared_ptr<RecordingPriceSheet> sheet = std::make_shared<RecordingPriceSheet>();
};

TEST_F(SliderTest, ValuesMoveTheThumbsInProportionAndClampAtTheEnds) {
    withSlider(372, 0, 1000, [&](VLRangeSlider& s) {
        EXPECT_NEAR(s.rateForPrice(), 1000.0 / 300, 1e-9);
        EXPECT_EQ(s.leftThumb()->frame().size, (ui::Size{36, 36}));
        s.setMin(500);
        EXPECT_NEAR(s.leftThumbLeadingConstraint()->constant(), 150, 1e-9);
        EXPECT_DOUBLE_EQ(s.min(), 500);
        s.setMax(800);
        EXPECT_NEAR(s.rightThumbTrailingConstraint()->constant(), -60, 1e-9);

        s.setMin(-20);
        EXPECT_DOUBLE_EQ(s.min(), 0);
        EXPECT_DOUBLE_EQ(s.leftThumbLeadingConstraint()->constant(), 0);
        s.setMax(5000);
        EXPECT_DOUBLE_EQ(s.max(), 1000);
        EXPECT_DOUBLE_EQ(s.rightThumbTrailingConstraint()->constant(), 0);

        s.setMax(600);
        s.setMin(700); // at or above the maximum: the thumbs touch
        EXPECT_DOUBLE_EQ(s.min(), 600);
        s.superview()->layoutIfNeeded();
        EXPECT_NEAR(s.leftThumb()->frame().origin.x + 36, s.rightThumb()->frame().origin.x, 1e-6);
        s.setMin(100);
        s.setMax(50); // at or below the minimum
        EXPECT_DOUBLE_EQ(s.max(), 100);
        s.superview()->layoutIfNeeded();
        EXPECT_NEAR(s.leftThumb()->frame().origin.x + 36, s.rightThumb()->frame().origin.x, 1e-6);
        EXPECT_EQ(s.rangeBar()->frame().size.width, 0);
    });
}

TEST_F(SliderTest, ARangeWithEqualEndsNeverDivides) {
    withSlider(372, 250, 250, [&](VLRangeSlider& s) {
        EXPECT_DOUBLE_EQ(s.rateForPrice(), 0);
        s.setMin(250);
        s.setMax(250);
        EXPECT_DOUBLE_EQ(s.min(), 250);
        EXPECT_DOUBLE_EQ(s.max(), 250);
        EXPECT_TRUE(std::isfinite(s.leftThumbLeadingConstraint()->constant()));
        EXPECT_TRUE(std::isfinite(s.rightThumbTrailingConstraint()->constant()));
        const auto thumb = s.rightThumb()->convertPointToView(s.rightThumb()->bounds().center(), nullptr);
        uit::drag(uit::keyWindow(), thumb, {thumb.x - 120, thumb.y});
        EXPECT_DOUBLE_EQ(s.min(), 250);
        EXPECT_DOUBLE_EQ(s.max(), 250) << "dragging changes nothing";
    });
}

TEST_F(SliderTest, DraggingAThumbReportsWholeNumbersAndKeepsTheFraction) {
    // 300 points of travel over 300 units: one unit per point.
    withSlider(372, 0, 300, [&](VLRangeSlider& s) {
        s.setMin(0.7);
        const auto left = s.leftThumb()->convertPointToView(s.leftThumb()->bounds().center(), nullptr);
        uit::drag(uit::keyWindow(), left, {left.x + 120, left.y});
        ASSERT_FALSE(sheet->updates.empty());
        const long whole = static_cast<long>(std::trunc(s.min()));
        EXPECT_GT(whole, 90);
        EXPECT_NEAR(s.min() - whole, 0.7, 1e-6) << "the slider keeps the fraction for the sheet to read";
        EXPECT_EQ(sheet->updates.back(), std::make_pair(whole, 300L));
        EXPECT_EQ(sheet->ends, std::vector<std::string>{"left " + std::to_string(whole)});

        const auto right = s.rightThumb()->convertPointToView(s.rightThumb()->bounds().center(), nullptr);
        uit::drag(uit::keyWindow(), right, {right.x - 400, right.y});
        EXPECT_DOUBLE_EQ(s.max(), s.min()) << "a drag past the other thumb stops at it";
        EXPECT_EQ(sheet->ends.back(), "right " + std::to_string(whole));
    });
}

class RecordingBannerOwner : public VLUrgencyContainerDelegate {
public:
    void closeUrgencyContainer(VLUrgencyContainer& container) override { closed.push_back(&container); }
    std::vector<VLUrgencyContainer*> closed;
};

class BannerTest : public EventPageTest {
protected:
    // The banner as an owner places it: pinned to a container's top and sides, its height following the text.
    void place(const std::shared_ptr<VLUrgencyContainer>& banner, double width, const std::function<void()>& body) {
        auto screen = std::make_shared<ui::ViewController>();
        show(screen, [&] {
            auto container = std::make_shared<ui::View>();
            ui::Layout()
                .add(screen->view(), {container})
                .pin(container, screen->view(), ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 100})
                .width(container, width)
                .activate();
            ui::Layout().add(container, {banner}).pin(banner, container).activate();
            banner->setClipsToBounds(true);
            screen->view()->layoutIfNeeded();
            body();
        });
    }
};

TEST_F(BannerTest, VariantsLayOutToTheirSmallestSizes) {
    struct Case {
        const char* name;
        std::function<void(VLUrgencyContainer&)> setup;
        double height;
        double textX;
    };
    const Case cases[] = {
        {"message", [](VLUrgencyContainer& b) { b.setupWithText("", VLColor::velbrinPinkColor()); }, 35, 20},
        {"nil icon",
         [](VLUrgencyContainer& b) { b.setupWithText("", std::shared_ptr<ui::Image>(), VLColor::velbrinPinkColor()); },
         35, 20},
        {"icon",
         [](VLUrgencyContainer& b) {
             b.setupWithText("", ui::Image::imageNamed("check"), VLColor::velbrinPinkColor());
         },
         35, 50},
        {"apply code", [](VLUrgencyContainer& b) { b.setupWithText("", "Apply code", VLColor::velbrinSlateColor()); },
         68, 20},
    };
    for (const auto& c : cases) {
        auto banner = std::make_shared<VLUrgencyContainer>();
        c.setup(*banner);
        place(banner, 320, [&] {
            EXPECT_DOUBLE_EQ(banner->frame().size.height, c.height) << c.name;
            EXPECT_DOUBLE_EQ(banner->textLabel()->frame().origin.x, c.textX) << c.name;
            EXPECT_EQ(banner->closeButton()->frame(), (ui::Rect{320 - 10 - 25, 7, 25, 25})) << c.name;
            EXPECT_EQ(banner->textLabel()->font(), VLFont::boldVelbrinFontOfSize(13)) << c.name;
            EXPECT_EQ(banner->textLabel()->textColor(), ui::Color::whiteColor()) << c.name;
        });
    }
}

TEST_F(BannerTest, OnlyTheFirstSetUpCounts) {
    auto banner = std::make_shared<VLUrgencyContainer>();
    banner->setupWithText("Only 4 tickets left at this price", VLColor::velbrinPinkColor());
    banner->setupWithText("Another text", "Apply", VLColor::velbrinTealColor());
    banner->setupWithText("A third", ui::Image::imageNamed("check"), VLColor::velbrinTealColor());
    EXPECT_EQ(banner->textLabel()->text(), "Only 4 tickets left at this price");
    EXPECT_EQ(banner->backgroundView()->backgroundColor(), VLColor::velbrinPinkColor());
    EXPECT_EQ(banner->applyCodeButton(), nullptr);
    EXPECT_EQ(banner->iconView(), nullptr);
}

TEST_F(BannerTest, CloseTellsTheOwnerEachTimeAndTheBannerFadesIn) {
    auto owner = std::make_shared<RecordingBannerOwner>();
    auto banner = std::make_shared<VLUrgencyContainer>();
    banner->setDelegate(owner);
    banner->setupWithText("Prices are going up", "Apply code", VLColor::velbrinSlateColor());
    place(banner, 320, [&] {
        EXPECT_EQ(banner->applyCodeButton()->frame().size, (ui::Size{120, 25}));
        EXPECT_EQ(banner->applyCodeButton()->layer()->cornerRadius(), 5);
        banner->animateIn();
        EXPECT_TRUE(banner->backgroundView()->transform().isIdentity()) << "end values at once";
        EXPECT_DOUBLE_EQ(banner->alpha(), 1);
        ASSERT_TRUE(uit::waitForAnimations());
        ASSERT_TRUE(uit::tap(banner->closeButton()));
        ASSERT_TRUE(uit::tap(banner->closeButton()));
        EXPECT_EQ(owner->closed, (std::vector<VLUrgencyContainer*>{banner.get(), banner.get()}));
        EXPECT_TRUE(uit::isVisible(banner)) << "the owner removes it, not the banner";
    });
}

} // namespace

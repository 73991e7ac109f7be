// The look of the standard controls in each state, checked one pixel per state, and a gallery of them all
// (written to $VL_CONTROL_GALLERY when set, at $VL_CONTROL_GALLERY_SCALE, for looking at).

#include "Render/Draw/ViewRenderer.h"
#include "Support/TestEnvironment.h"
#include "UIKit/Controls/ActivityIndicatorView.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/PageControl.h"
#include "UIKit/Controls/ProgressView.h"
#include "UIKit/Controls/SegmentedControl.h"
#include "UIKit/Controls/Slider.h"
#include "UIKit/Controls/Stepper.h"
#include "UIKit/Controls/Switch.h"
#include "UIKit/Controls/VisualEffectView.h"
#include "UIKit/Core/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

using namespace ui;

namespace {

constexpr double kScale = 2;
constexpr Size kCell{270, 54};
constexpr Point kOrigin{10, 12}; // where each case puts its control in its cell

struct LookCase {
    const char* control;
    const char* state;
    std::function<void(View& host)> build; // adds the control at kOrigin
    Point point;                           // in the control's coordinates
    std::uint32_t expected;                // RGB
    Color backdrop = Color::whiteColor();
};

template <typename T> std::shared_ptr<T> place(View& host, std::shared_ptr<T> view, Size size) {
    view->setFrame({kOrigin, size});
    host.addSubview(view);
    return view;
}

std::shared_ptr<Switch> aSwitch(View& host, bool on) {
    auto s = place(host, std::make_shared<Switch>(), Switch::kSize);
    s->setOn(on);
    return s;
}

std::shared_ptr<Slider> aSlider(View& host, double value = 0.5) {
    auto s = place(host, std::make_shared<Slider>(), {200, 31});
    s->setValue(value);
    return s;
}

std::shared_ptr<SegmentedControl> aSegmented(View& host, long selected) {
    auto s =
        place(host, std::make_shared<SegmentedControl>(std::vector<std::string>{"One", "Two", "Three"}), {240, 32});
    s->setSelectedSegmentIndex(selected);
    return s;
}

std::shared_ptr<Stepper> aStepper(View& host, double value) {
    auto s = place(host, std::make_shared<Stepper>(), Stepper::kSize);
    s->setValue(value);
    return s;
}

std::shared_ptr<PageControl> aPageControl(View& host) {
    auto p = place(host, std::make_shared<PageControl>(), {120, 26});
    p->setNumberOfPages(5);
    p->setCurrentPage(2);
    return p;
}

std::shared_ptr<ProgressView> aProgressView(View& host, ProgressViewStyle style = ProgressViewStyleDefault) {
    auto p = place(host, std::make_shared<ProgressView>(style), {200, 4});
    p->setProgress(0.25);
    return p;
}

std::shared_ptr<ActivityIndicatorView> anIndicator(View& host) {
    auto a = std::make_shared<ActivityIndicatorView>();
    a->setFrame({kOrigin, {20, 20}});
    host.addSubview(a);
    return a;
}

std::shared_ptr<VisualEffectView> aBlur(View& host, BlurEffectStyle style) {
    return place(host, std::make_shared<VisualEffectView>(VisualEffect::effectWithBlurStyle(style)), {120, 30});
}

// Platform colours seen over white (or the case's backdrop).
constexpr std::uint32_t kWhite = 0xFFFFFF, kTint = 0x007AFF, kGreen = 0x34C759, kOffTrack = 0xE9E9EB,
                        kMaxTrack = 0xE5E5EA, kFill = 0xEFEFF0, kPressed = 0xD7D7DA, kDivider = 0xB9B9BC,
                        kGray = 0x8E8E93, kRed = 0xFF0000, kBlack = 0x000000;

std::vector<LookCase> lookCases() {
    return {
        {"Switch", "off: grey track", [](View& h) { aSwitch(h, false); }, {44, 15.5}, kOffTrack},
        {"Switch", "off: thumb left", [](View& h) { aSwitch(h, false); }, {15.5, 15.5}, kWhite},
        {"Switch", "on: green track", [](View& h) { aSwitch(h, true); }, {8, 15.5}, kGreen},
        {"Switch", "on: thumb right", [](View& h) { aSwitch(h, true); }, {35.5, 15.5}, kWhite},
        {"Switch",
         "on: onTintColor",
         [](View& h) { aSwitch(h, true)->setOnTintColor(Color::redColor()); },
         {8, 15.5},
         kRed},
        {"Switch",
         "on: thumbTintColor",
         [](View& h) { aSwitch(h, true)->setThumbTintColor(Color::blueColor()); },
         {35.5, 15.5},
         0x0000FF},
        {"Switch",
         "off: own tintColor",
         [](View& h) { aSwitch(h, false)->setTintColor(Color::redColor()); },
         {44, 15.5},
         kRed},
        {"Switch",
         "highlighted: thumb stretches",
         [](View& h) { aSwitch(h, false)->setHighlighted(true); },
         {32, 15.5},
         kWhite},
        {"Switch", "disabled on: dimmed", [](View& h) { aSwitch(h, true)->setEnabled(false); }, {8, 15.5}, 0x9AE3AC},

        {"Slider", "minimum track in tint", [](View& h) { aSlider(h); }, {40, 15.5}, kTint},
        {"Slider", "maximum track", [](View& h) { aSlider(h); }, {160, 15.5}, kMaxTrack},
        {"Slider", "thumb at the value", [](View& h) { aSlider(h); }, {100, 15.5}, kWhite},
        {"Slider", "value 0: thumb at the start", [](View& h) { aSlider(h, 0); }, {14, 15.5}, kWhite},
        {"Slider",
         "tint inherited from superview",
         [](View& h) {
             h.setTintColor(Color::redColor());
             aSlider(h);
         },
         {40, 15.5},
         kRed},
        {"Slider",
         "minimumTrackTintColor",
         [](View& h) { aSlider(h)->setMinimumTrackTintColor(Color::greenColor()); },
         {40, 15.5},
         0x00FF00},
        {"Slider", "highlighted thumb", [](View& h) { aSlider(h)->setHighlighted(true); }, {100, 15.5}, 0xF2F2F7},
        {"Slider",
         "thumb image",
         [](View& h) {
             aSlider(h)->setThumbImage(Image::imageWithColor(Color::redColor(), {20, 20}), ControlStateNormal);
         },
         {100, 15.5},
         kRed},
        {"Slider", "disabled: dimmed tint", [](View& h) { aSlider(h)->setEnabled(false); }, {40, 15.5}, 0x80BDFF},

        {"SegmentedControl", "selected segment", [](View& h) { aSegmented(h, 1); }, {90, 5}, kWhite},
        {"SegmentedControl", "unselected segment", [](View& h) { aSegmented(h, 1); }, {40, 4}, kFill},
        {"SegmentedControl", "divider between unselected", [](View& h) { aSegmented(h, 0); }, {160, 16}, kDivider},
        {"SegmentedControl", "no divider beside selected", [](View& h) { aSegmented(h, 0); }, {80, 16}, kFill},
        {"SegmentedControl",
         "selectedSegmentTintColor",
         [](View& h) { aSegmented(h, 1)->setSelectedSegmentTintColor(Color::redColor()); },
         {90, 5},
         kRed},
        {"SegmentedControl",
         "pressed segment",
         [](View& h) {
             aSegmented(h, 1)->trackTouchBegan({200, 16});
         },
         {200, 5},
         kPressed},
        {"SegmentedControl",
         "disabled: dimmed",
         [](View& h) { aSegmented(h, 1)->setEnabled(false); },
         {40, 4},
         0xF7F7F7},

        {"Stepper", "background", [](View& h) { aStepper(h, 5); }, {10, 5}, kFill},
        {"Stepper", "minus glyph", [](View& h) { aStepper(h, 5); }, {23.5, 16}, kBlack},
        {"Stepper", "plus glyph", [](View& h) { aStepper(h, 5); }, {70.5, 10}, kBlack},
        {"Stepper", "divider", [](View& h) { aStepper(h, 5); }, {47, 16}, kDivider},
        {"Stepper", "at minimum: minus disabled", [](View& h) { aStepper(h, 0); }, {23.5, 16}, kDivider},
        {"Stepper", "at maximum: plus disabled", [](View& h) { aStepper(h, 100); }, {70.5, 10}, kDivider},
        {"Stepper",
         "pressed plus",
         [](View& h) {
             aStepper(h, 5)->trackTouchBegan({80, 16});
         },
         {60, 5},
         kPressed},
        {"Stepper", "disabled: dimmed", [](View& h) { aStepper(h, 5)->setEnabled(false); }, {23.5, 16}, 0x808080},

        {"PageControl", "current dot", [](View& h) { aPageControl(h); }, {60, 13}, kBlack},
        {"PageControl", "other dot", [](View& h) { aPageControl(h); }, {28, 13}, 0xB3B3B3},
        {"PageControl", "between dots", [](View& h) { aPageControl(h); }, {36, 13}, kWhite},
        {"PageControl",
         "currentPageIndicatorTintColor",
         [](View& h) { aPageControl(h)->setCurrentPageIndicatorTintColor(Color::redColor()); },
         {60, 13},
         kRed},

        {"ProgressView", "progress in tint", [](View& h) { aProgressView(h); }, {25, 2}, kTint},
        {"ProgressView", "track", [](View& h) { aProgressView(h); }, {150, 2}, kMaxTrack},
        {"ProgressView",
         "progressTintColor",
         [](View& h) { aProgressView(h)->setProgressTintColor(Color::greenColor()); },
         {25, 2},
         0x00FF00},
        {"ProgressView",
         "bar style: clear track",
         [](View& h) { aProgressView(h, ProgressViewStyleBar); },
         {150, 2},
         kWhite},
        {"ProgressView",
         "dimmed tint adjustment",
         [](View& h) {
             h.setTintAdjustmentMode(ViewTintAdjustmentModeDimmed);
             aProgressView(h);
         },
         {25, 2},
         0x808080},

        {"ActivityIndicatorView",
         "animating: top spoke",
         [](View& h) { anIndicator(h)->startAnimating(); },
         {10, 2.5},
         kGray},
        {"ActivityIndicatorView",
         "stopped: hidden",
         [](View& h) { anIndicator(h)->stopAnimating(); },
         {10, 2.5},
         kWhite},
        {"ActivityIndicatorView",
         "stopped, shown",
         [](View& h) {
             auto a = anIndicator(h);
             a->setHidesWhenStopped(false);
         },
         {10, 2.5},
         kGray},
        {"ActivityIndicatorView",
         "color",
         [](View& h) {
             auto a = anIndicator(h);
             a->setColor(Color::redColor());
             a->startAnimating();
         },
         {10, 2.5},
         kRed},

        {"VisualEffectView", "dark blur", [](View& h) { aBlur(h, BlurEffectStyleDark); }, {60, 15}, 0x555557},
        {"VisualEffectView",
         "extra light blur",
         [](View& h) { aBlur(h, BlurEffectStyleExtraLight); },
         {60, 15},
         0xD9D9D9,
         Color::blackColor()},
        {"VisualEffectView",
         "no effect",
         [](View& h) {
             place(h, std::make_shared<VisualEffectView>(), {120, 30});
         },
         {60, 15},
         kBlack,
         Color::blackColor()},

    };
}

std::shared_ptr<View> cellFor(const LookCase& c) {
    auto host = std::make_shared<View>(Rect{{0, 0}, kCell});
    host->setBackgroundColor(c.backdrop);
    c.build(*host);
    return host;
}

std::uint32_t rgbOf(const Color& c) {
    auto channel = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return channel(c.red()) << 16 | channel(c.green()) << 8 | channel(c.blue());
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift : {16, 8, 0}) {
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    }
    return worst;
}

} // namespace

TEST(ControlLookTests, EachStateDrawsItsColourAtItsPoint) {
    for (const auto& c : lookCases()) {
        auto bitmap = render::ViewRenderer::renderBitmap(cellFor(c), kScale);
        const int x = static_cast<int>((kOrigin.x + c.point.x) * kScale);
        const int y = static_cast<int>((kOrigin.y + c.point.y) * kScale);
        const std::uint32_t got = rgbOf(bitmap->colorAt(x, y));
        EXPECT_LE(channelDistance(got, c.expected), 6)
            << c.control << " / " << c.state << ": got " << std::hex << got << ", expected " << c.expected;
    }
}

TEST(ControlLookTests, SegmentTitlesAreDrawn) {
    auto host = std::make_shared<View>(Rect{{0, 0}, kCell});
    host->setBackgroundColor(Color::whiteColor());
    aSegmented(*host, 1);
    auto bitmap = render::ViewRenderer::renderBitmap(host, kScale);
    // Dark ink inside each segment's middle, none at its edges.
    for (int segment = 0; segment < 3; ++segment) {
        int ink = 0;
        for (int y = int((kOrigin.y + 8) * kScale); y < int((kOrigin.y + 24) * kScale); ++y) {
            for (int x = int((kOrigin.x + segment * 80 + 20) * kScale);
                 x < int((kOrigin.x + segment * 80 + 60) * kScale); ++x) {
                ink += bitmap->colorAt(x, y).red() < 0.4 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 20) << "segment " << segment;
    }
}

TEST(ControlLookTests, GalleryOfEveryControlInEveryState) {
    const auto cases = lookCases();
    constexpr int kColumns = 4;
    constexpr double kCaption = 14;
    const int rows = (static_cast<int>(cases.size()) + kColumns - 1) / kColumns;
    auto gallery = std::make_shared<View>(Rect{0, 0, kColumns * kCell.width, rows * (kCell.height + kCaption)});
    gallery->setBackgroundColor(Color::systemGray6Color());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double x = double(i % kColumns) * kCell.width;
        const double y = double(i / kColumns) * (kCell.height + kCaption);
        auto caption = std::make_shared<Label>(Rect{x + 6, y, kCell.width - 12, kCaption});
        caption->setFont(Font::systemFontOfSize(10));
        caption->setText(std::string(cases[i].control) + " · " + cases[i].state);
        gallery->addSubview(caption);
        auto cell = cellFor(cases[i]);
        cell->setFrame({x + 1, y + kCaption, kCell.width - 2, kCell.height - 1});
        gallery->addSubview(cell);
    }
    const char* out = std::getenv("VL_CONTROL_GALLERY");
    const std::string path = out ? out : vltest::temporaryRoot() + "/control-gallery.png";
    const char* scale = std::getenv("VL_CONTROL_GALLERY_SCALE");
    ASSERT_TRUE(render::ViewRenderer::writePNG(gallery, path, scale ? std::atof(scale) : kScale)) << path;
}

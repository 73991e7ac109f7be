#include "Render/Draw/ScreenshotOption.h"
#include "Render/Draw/ViewRenderer.h"
#include "Support/TestEnvironment.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/BitmapContext.h"
#include "UIKit/Core/GradientLayer.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/ShapeLayer.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ui;

namespace {

// Fills a circle through the drawing context handed to custom drawing.
class Dot : public View {
public:
    using View::View;
    void draw(GraphicsContext& context, const Rect& rect) override {
        context.setFillColor(Color::greenColor());
        context.fillEllipseInRect(rect);
    }
};

std::string hex(const Color& c) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X/%02X", int(c.red() * 255 + 0.5), int(c.green() * 255 + 0.5),
                  int(c.blue() * 255 + 0.5), int(c.alpha() * 255 + 0.5));
    return text;
}

} // namespace

TEST(ViewRendererTests, DrawsLookAndGeometryOfTheTree) {
    auto root = std::make_shared<View>(Rect{0, 0, 100, 100});
    root->setBackgroundColor(Color::whiteColor());
    auto add = [&](Rect frame, Color color) {
        auto v = std::make_shared<View>(frame);
        v->setBackgroundColor(color);
        root->addSubview(v);
        return v;
    };
    add({0, 0, 10, 10}, Color::redColor());
    add({10, 0, 10, 10}, Color::blueColor())->setHidden(true);
    add({20, 0, 10, 10}, Color::blackColor())->setAlpha(0.5);
    auto rounded = add({30, 0, 20, 20}, Color::redColor());
    rounded->layer()->setCornerRadius(10);
    auto bordered = add({60, 0, 20, 20}, Color::whiteColor());
    bordered->layer()->setBorderWidth(2);
    bordered->layer()->setBorderColor(Color::blueColor());
    auto clip = add({0, 40, 20, 20}, Color::whiteColor());
    clip->setClipsToBounds(true);
    auto overflow = std::make_shared<View>(Rect{10, 10, 30, 30});
    overflow->setBackgroundColor(Color::blackColor());
    clip->addSubview(overflow);
    auto moved = add({40, 40, 10, 10}, Color::blueColor());
    moved->setTransform(AffineTransform::makeTranslation(20, 0));
    auto dot = std::make_shared<Dot>(Rect{0, 70, 20, 20});
    root->addSubview(dot);

    auto gradient = GradientLayer::layer();
    gradient->setFrame({30, 70, 20, 20});
    gradient->setColors({Color::blackColor(), Color::whiteColor()});
    gradient->setStartPoint({0, 0.5});
    gradient->setEndPoint({1, 0.5});
    root->layer()->addSublayer(gradient);
    auto ring = ShapeLayer::layer();
    ring->setFrame({60, 70, 20, 20});
    ring->setPath(BezierPath::bezierPathWithRect({0, 0, 20, 20}));
    ring->setFillColor(std::nullopt);
    ring->setStrokeColor(Color::redColor());
    ring->setLineWidth(4);
    ring->setStrokeEnd(0.25); // only the top edge
    root->layer()->addSublayer(ring);

    auto bitmap = render::ViewRenderer::renderBitmap(root, 2);
    ASSERT_EQ(bitmap->width, 200);
    auto at = [&](double x, double y) { return hex(bitmap->colorAt(int(x * 2), int(y * 2))); };
    struct Case {
        double x, y;
        const char* colour;
        const char* what;
    };
    for (const Case& c :
         {Case{5, 5, "FF0000/FF", "background"}, Case{15, 5, "FFFFFF/FF", "hidden"},
          Case{25, 5, "7F7F7F/FF", "half alpha"}, Case{31, 1, "FFFFFF/FF", "rounded corner"},
          Case{40, 10, "FF0000/FF", "rounded middle"}, Case{60.5, 10, "0000FF/FF", "border"},
          Case{70, 10, "FFFFFF/FF", "inside border"}, Case{15, 55, "000000/FF", "clipped child"},
          Case{25, 55, "FFFFFF/FF", "clipped away"}, Case{45, 45, "FFFFFF/FF", "moved from"},
          Case{65, 45, "0000FF/FF", "moved to"}, Case{10, 80, "00FF00/FF", "custom drawing"},
          Case{31, 80, "101010/FF", "gradient start"}, Case{49, 80, "F5F5F5/FF", "gradient end"},
          Case{70, 70.5, "FF0000/FF", "stroke start"}, Case{79.5, 80, "FFFFFF/FF", "stroke beyond its end"}}) {
        EXPECT_EQ(at(c.x, c.y), c.colour) << c.what;
    }
}

TEST(ViewRendererTests, ImageViewsDrawTheDisplayedImageInTheirTint) {
    auto root = std::make_shared<View>(Rect{0, 0, 40, 20});
    root->setBackgroundColor(Color::whiteColor());
    auto highlighted = std::make_shared<ImageView>(Image::imageWithColor(Color::redColor(), {10, 10}),
                                                   Image::imageWithColor(Color::blueColor(), {10, 10}));
    highlighted->setFrame({0, 0, 20, 20});
    highlighted->setContentMode(ViewContentModeTopLeft);
    highlighted->setHighlighted(true);
    root->addSubview(highlighted);
    auto tinted = std::make_shared<ImageView>(Rect{20, 0, 20, 20});
    tinted->setImage(
        Image::imageWithColor(Color::blackColor(), {20, 20})->imageWithRenderingMode(ImageRenderingModeAlwaysTemplate));
    tinted->setTintColor(Color::greenColor());
    root->addSubview(tinted);

    auto bitmap = render::ViewRenderer::renderBitmap(root, 1);
    EXPECT_EQ(hex(bitmap->colorAt(5, 5)), "0000FF/FF") << "highlighted image";
    EXPECT_EQ(hex(bitmap->colorAt(15, 15)), "FFFFFF/FF") << "top-left content mode leaves the rest";
    EXPECT_EQ(hex(bitmap->colorAt(30, 10)), "00FF00/FF") << "template image in the view's tint";
}

TEST(ViewRendererTests, LabelTextAndScreenshotFile) {
    auto root = std::make_shared<View>(Rect{0, 0, 120, 40});
    root->setBackgroundColor(Color::whiteColor());
    auto label = std::make_shared<Label>(Rect{0, 0, 120, 40});
    label->setText("Tickets");
    label->setTextAlignment(TextAlignmentCenter);
    label->setTextColor(Color::redColor());
    root->addSubview(label);
    auto bitmap = render::ViewRenderer::renderBitmap(root, 1);
    int red = 0, leftInk = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            const Color c = bitmap->colorAt(x, y);
            if (c.red() > 0.8 && c.green() < 0.5) {
                ++red;
                leftInk += x < 20 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(red, 40);
    EXPECT_EQ(leftInk, 0) << "centred text leaves the left edge empty";

    auto window = std::make_shared<Window>(Rect{0, 0, 120, 40});
    window->addSubview(root);
    const char* argv[] = {"app", "--screenshot", "shots"};
    ASSERT_EQ(render::ScreenshotOption::directoryFromArguments(3, argv), "shots");
    const auto path = render::ScreenshotOption::write(window, vltest::temporaryRoot() + "/shots", "label");
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(std::filesystem::exists(*path));
}

TEST(ViewRendererTests, SnapshotsDrawTheTreeInTheViewsOwnSpace) {
    // Placed, offset and turned in its superview: none of that shows in its own picture.
    auto parent = std::make_shared<View>(Rect{0, 0, 200, 200});
    auto card = std::make_shared<View>(Rect{50, 60, 40, 20});
    card->setBackgroundColor(Color::redColor());
    card->setTransform(AffineTransform::makeRotation(0.3));
    auto badge = std::make_shared<View>(Rect{30, 0, 10, 10});
    badge->setBackgroundColor(Color::blueColor());
    card->addSubview(badge);
    parent->addSubview(card);

    auto image = card->snapshotImage(2);
    ASSERT_TRUE(image && image->bitmap());
    ASSERT_EQ(image->bitmap()->width, 80);
    ASSERT_EQ(image->bitmap()->height, 40);
    EXPECT_EQ(hex(image->bitmap()->colorAt(1, 38)), "FF0000/FF");
    EXPECT_EQ(hex(image->bitmap()->colorAt(78, 1)), "0000FF/FF");
    EXPECT_EQ(hex(image->bitmap()->colorAt(78, 38)), "FF0000/FF");

    // Drawn into a context scaled to a rect of half the size, at an offset.
    BitmapContext context(Size{100, 100}, 1);
    EXPECT_FALSE(card->drawViewHierarchyInRect({10, 10, 20, 10}, true)) << "no current context";
    GraphicsContext::pushCurrent(&context);
    EXPECT_TRUE(card->drawViewHierarchyInRect({10, 10, 20, 10}, true));
    GraphicsContext::popCurrent();
    auto drawn = context.makeImage();
    EXPECT_EQ(hex(drawn->bitmap()->colorAt(11, 18)), "FF0000/FF");
    EXPECT_EQ(hex(drawn->bitmap()->colorAt(29, 11)), "0000FF/FF");
    EXPECT_EQ(drawn->bitmap()->colorAt(31, 11).alpha(), 0);
}

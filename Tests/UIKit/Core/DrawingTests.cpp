#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/BitmapContext.h"
#include "UIKit/Core/Font.h"
#include "UIKit/Core/GradientLayer.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Exception.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <numbers>
#include <vector>

using namespace ui;

namespace {
// Text measuring below must not depend on the machine's settings.
const bool pinned = vltest::registerSetUp([] {
    ns::setCurrentLocaleIdentifierForTesting("en_US");
    ns::setCurrentTimeZoneNameForTesting("UTC");
});
} // namespace

TEST(BezierPathTest, BoundsAndContainmentFollowTheFillRule) {
    auto ring = BezierPath::bezierPathWithOvalInRect(Rect(0, 0, 100, 100));
    ring.appendPath(BezierPath::bezierPathWithRect(Rect(25, 25, 50, 50)));
    EXPECT_TRUE(ring.containsPoint({50, 50})); // non-zero: both windings count
    ring.usesEvenOddFillRule = true;
    EXPECT_FALSE(ring.containsPoint({50, 50}));
    EXPECT_TRUE(ring.containsPoint({10, 50}));
    EXPECT_FALSE(ring.containsPoint({2, 2})); // outside the circle, inside its box

    BezierPath curve;
    curve.moveToPoint({0, 0});
    curve.addCurveToPoint({100, 0}, {0, 100}, {100, 100});
    EXPECT_EQ(curve.bounds(), Rect(0, 0, 100, 100)); // control points included
    EXPECT_NEAR(curve.pathBoundingBox().height(), 75, 0.5);

    // A clockwise half circle from -π/2 ends at the bottom.
    auto gauge = BezierPath::bezierPathWithArcCenter({50, 50}, 50, -std::numbers::pi / 2, std::numbers::pi / 2, true);
    EXPECT_NEAR(gauge.currentPoint().x, 50, 1e-9);
    EXPECT_NEAR(gauge.currentPoint().y, 100, 1e-9);
    EXPECT_NEAR(gauge.bounds().maxX(), 100, 1e-6);
}

TEST(AttributedStringTest, RangesAreUTF16AndRunsMerge) {
    TextAttributes plain;
    plain.font = Font::systemFontOfSize(14);
    AttributedString text("Price 😀 €20", plain);
    EXPECT_EQ(text.length(), 12u); // the emoji is two UTF-16 units
    TextAttributes bold;
    bold.font = Font::boldSystemFontOfSize(14);
    bold.link = "https://example.com";
    text.addAttributes(bold, {10, 2});
    ns::Range range;
    const auto a = text.attributesAtIndex(11, &range);
    EXPECT_EQ(range, (ns::Range{10, 2}));
    EXPECT_EQ(a.link, "https://example.com");
    EXPECT_EQ(text.attributedSubstringFromRange({6, 2}).string(), "😀");
    text.replaceCharactersInRange({10, 2}, "30");
    EXPECT_EQ(text.string(), "Price 😀 €30");
    EXPECT_TRUE(text.attributesAtIndex(10).link.has_value()); // new text takes the replaced text's attributes
    text.addAttributes(bold, {0, text.length()});
    text.setAttributes(text.attributesAtIndex(0), {0, text.length()});
    int runs = 0;
    text.enumerateAttributes({0, text.length()}, [&](const TextAttributes&, ns::Range, bool&) { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(text.addAttributes(bold, {5, 20}), ns::Exception);
}

TEST(AttributedStringTest, HTMLSubsetAndMeasuring) {
    TextAttributes base;
    base.font = Font::systemFontOfSize(15);
    const auto html =
        AttributedString::fromHTML("<p>Buy <b>now</b> &amp; <a href=\"https://x.test/a\">save</a></p>", base);
    EXPECT_EQ(html.string(), "Buy now & save");
    EXPECT_TRUE(html.attributesAtIndex(4).font->isBold());
    EXPECT_FALSE(html.attributesAtIndex(0).font->isBold());
    EXPECT_EQ(html.attributesAtIndex(10).link, "https://x.test/a");

    const Rect one = html.boundingRectWithSize({0, 0});
    EXPECT_GT(one.width(), 50);
    EXPECT_GT(one.height(), 10);
    const Rect wrapped = html.boundingRectWithSize({40, 0});
    EXPECT_LE(wrapped.width(), 40);
    EXPECT_GT(wrapped.height(), one.height());
    // pointSize is the size asked, whatever the face.
    EXPECT_EQ(Font::systemFontOfSize(13.5, FontWeightSemibold).pointSize(), 13.5);
    EXPECT_GT(Font::systemFontOfSize(17).lineHeight(), Font::systemFontOfSize(12).lineHeight());
}

TEST(ImageTest, DrawnImagesRoundTripThroughPNG) {
    auto image = Image::imageWithSize({4, 2}, 2, false, [](GraphicsContext& c) {
        c.setFillColor(Color::redColor());
        c.fillRect(Rect(0, 0, 2, 2));
        c.setFillColor(Color::blueColor().withAlpha(0.5));
        c.fillRect(Rect(2, 0, 2, 2));
    });
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (Size{4, 2}));
    EXPECT_EQ(image->bitmap()->width, 8);
    EXPECT_EQ(image->bitmap()->colorAt(1, 1), Color::redColor());
    const auto decoded = Image::imageWithData(image->pngData(), 2);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->size(), (Size{4, 2}));
    EXPECT_EQ(decoded->bitmap()->colorAt(7, 3), Color::blueColor().withAlpha(0.5));
    EXPECT_EQ(Image::imageWithData("not an image"), nullptr);
    const auto missing = Image::imageNamed("no-such-image");
    ASSERT_NE(missing, nullptr) << "a missing resource draws a placeholder";
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->name(), "no-such-image");
    EXPECT_EQ(missing->size(), Image::kPlaceholderSize);
    EXPECT_EQ(Image::imageNamed(""), nullptr);
    EXPECT_EQ(image->imageWithOrientation(ImageOrientationLeft)->size(), (Size{2, 4}));
    const auto flipped = image->imageWithOrientation(ImageOrientationUpMirrored)->uprightImage();
    EXPECT_EQ(flipped->bitmap()->colorAt(0, 0), Color::blueColor().withAlpha(0.5));
}

namespace {
// Encodes a solid-colour RGB image so the decoder is tested on real libjpeg output.
std::string encodeSolidJPEG(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = r;
        row[x * 3 + 1] = g;
        row[x * 3 + 2] = b;
    }
    while (info.next_scanline < info.image_height) {
        unsigned char* rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}
} // namespace

TEST(ImageTest, DecodesJPEGAndRefusesDamagedOnes) {
    const std::string jpeg = encodeSolidJPEG(16, 8, 200, 40, 20);
    const auto image = Image::imageWithData(jpeg, 2);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (Size{8, 4}));
    const Color c = image->bitmap()->colorAt(5, 5);
    EXPECT_NEAR(c.red(), 200 / 255.0, 0.03);
    EXPECT_NEAR(c.green(), 40 / 255.0, 0.03);
    EXPECT_NEAR(c.blue(), 20 / 255.0, 0.03);
    EXPECT_DOUBLE_EQ(c.alpha(), 1.0);
    // A header cut short, and a JPEG signature followed by garbage: no image, no crash.
    EXPECT_EQ(Image::imageWithData(jpeg.substr(0, 20)), nullptr);
    EXPECT_EQ(Image::imageWithData(std::string("\xFF\xD8\xFF") + std::string(64, 'x')), nullptr);
}

TEST(GradientLayerTest, InterpolatesBetweenLocations) {
    auto g = GradientLayer::layer();
    g->setColors({Color::whiteColor().withAlpha(0), Color::whiteColor(), Color::whiteColor(), Color::blackColor()});
    g->setLocations({0, 0.4, 0.6, 1});
    EXPECT_EQ(g->colorAtFraction(0.2), Color::whiteColor().withAlpha(0.5));
    EXPECT_EQ(g->colorAtFraction(0.5), Color::whiteColor());
    EXPECT_NEAR(g->colorAtFraction(0.8).red(), 0.5, 1e-9);
}

namespace {
class CardView : public View, public NibAwakable {
public:
    std::shared_ptr<View> titleLabel; // outlet
    bool awoke = false;
    void awakeFromNib() override { awoke = titleLabel != nullptr; }
};
} // namespace

TEST(NibTest, BuildersCreateViewsWithOutletsThenAwake) {
    Nib::registerViewBuilder("CardView", [](const std::shared_ptr<ns::Object>&) {
        auto card = std::make_shared<CardView>();
        card->titleLabel = std::make_shared<View>();
        card->titleLabel->setAccessibilityIdentifier("TitleHeaderTitle");
        card->addSubview(card->titleLabel);
        return card;
    });
    auto card = Nib::instantiateAs<CardView>("CardView");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->awoke);
    EXPECT_EQ(card->titleLabel->superview(), card);
    EXPECT_NE(Nib::nibWithNibName("CardView"), nullptr);
    EXPECT_EQ(Nib::nibWithNibName("Missing"), nullptr);
    EXPECT_THROW((void)Nib::instantiate("Missing"), ns::AssertionFailure);
    Nib::unregisterBuilder("CardView");
}

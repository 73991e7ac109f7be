#include "Render/Text/TextMeasure.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <future>
#include <vector>

using namespace render;

namespace {

FontDescription inter(double size, int weight = 400) {
    return FontDescription{"Inter", weight, size, false};
}

TextLayoutRequest request(std::string text, double maxWidth, int lines, LineBreakMode mode = LineBreakMode::WordWrap) {
    TextLayoutRequest r;
    r.text = std::move(text);
    r.font = inter(17);
    r.maxWidth = maxWidth;
    r.numberOfLines = lines;
    r.lineBreakMode = mode;
    return r;
}

const std::string kLong = "The quick brown fox jumps over the lazy dog and keeps running far past the fence";

} // namespace

TEST(TextMeasureTests, FontMetricsAreConsistentAndScaleWithSize) {
    ASSERT_TRUE(TextMeasure::hasFamily("Inter"));
    const FontMetrics m = TextMeasure::metrics(inter(17));
    EXPECT_GT(m.ascender, 10);
    EXPECT_LT(m.descender, 0);
    EXPECT_DOUBLE_EQ(m.lineHeight, m.ascender - m.descender + m.leading);
    EXPECT_GT(m.capHeight, 0.5 * 17 * 0.5);
    EXPECT_LT(m.capHeight, m.ascender);
    EXPECT_LT(m.xHeight, m.capHeight);
    const FontMetrics doubled = TextMeasure::metrics(inter(34));
    EXPECT_NEAR(doubled.lineHeight, 2 * m.lineHeight, 0.01);
}

TEST(TextMeasureTests, UnknownAndEmptyFamiliesResolveToTheSystemFamily) {
    EXPECT_EQ(TextMeasure::resolvedFamily(""), kSystemFontFamily);
    EXPECT_EQ(TextMeasure::resolvedFamily("No Such Family 42"), kSystemFontFamily);
    EXPECT_EQ(TextMeasure::resolvedFamily(kFallbackFontFamily), kFallbackFontFamily);
}

TEST(TextMeasureTests, WrappingLimitsAndTruncation) {
    const double lineHeight = TextMeasure::metrics(inter(17)).lineHeight;
    const TextLayoutResult oneLine = TextMeasure::measure(request(kLong, 0, 0));
    EXPECT_EQ(oneLine.lineCount, 1);
    EXPECT_NEAR(oneLine.height, lineHeight, 0.5);
    EXPECT_FALSE(oneLine.truncated);

    const TextLayoutResult wrapped = TextMeasure::measure(request(kLong, 150, 0));
    EXPECT_GT(wrapped.lineCount, 3);
    EXPECT_LE(wrapped.width, 150);
    EXPECT_NEAR(wrapped.height, wrapped.lineCount * lineHeight, 1.0);
    ASSERT_EQ(wrapped.lines.size(), static_cast<size_t>(wrapped.lineCount));
    EXPECT_EQ(wrapped.lines[0].start, 0u);
    EXPECT_EQ(wrapped.lines[1].start, wrapped.lines[0].length);

    struct Case {
        int lines;
        LineBreakMode mode;
    };
    for (const Case c :
         {Case{2, LineBreakMode::WordWrap}, Case{2, LineBreakMode::TruncateTail}, Case{1, LineBreakMode::TruncateTail},
          Case{1, LineBreakMode::Clip}, Case{1, LineBreakMode::TruncateMiddle}}) {
        const TextLayoutResult r = TextMeasure::measure(request(kLong, 150, c.lines, c.mode));
        EXPECT_EQ(r.lineCount, c.lines) << static_cast<int>(c.mode);
        EXPECT_TRUE(r.truncated);
        EXPECT_LE(r.width, 150);
    }

    const TextLayoutResult empty = TextMeasure::measure(request("", 100, 0));
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_EQ(empty.height, 0);
}

TEST(TextMeasureTests, RunsChangeMetricsAndNewlinesBreak) {
    TextLayoutRequest plain = request("Small BIG", 0, 0);
    TextLayoutRequest mixed = plain;
    TextRun big;
    big.start = 6;
    big.length = 3;
    big.font = inter(34, 700);
    mixed.runs.push_back(big);
    const TextLayoutResult a = TextMeasure::measure(plain);
    const TextLayoutResult b = TextMeasure::measure(mixed);
    EXPECT_GT(b.width, a.width);
    EXPECT_GT(b.height, a.height);
    EXPECT_EQ(TextMeasure::measure(request("one\ntwo", 0, 0)).lineCount, 2);
    EXPECT_EQ(TextMeasure::measure(request("one\ntwo", 0, 1)).lineCount, 1);
}

TEST(TextMeasureTests, ConcurrentMeasurementAgrees) {
    const double expected = TextMeasure::width(kLong, inter(13));
    TextMeasure::clearCaches();
    std::vector<std::future<double>> results;
    for (int i = 0; i < 8; ++i) {
        results.push_back(std::async(std::launch::async, [] { return TextMeasure::width(kLong, inter(13)); }));
    }
    for (auto& r : results) {
        EXPECT_DOUBLE_EQ(r.get(), expected);
    }
}

TEST(TextMeasureTests, DrawsInkInsideTheMeasuredBox) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 60);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 2, 2);
    TextLayoutRequest r = request("Hello", 0, 1);
    r.foreground = Rgba{1, 0, 0, 1};
    const TextLayoutResult size = TextMeasure::measure(r);
    TextMeasure::draw(cr, r, 0, 0);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int inked = 0, outside = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 300; ++x) {
            const auto* px = reinterpret_cast<const uint32_t*>(data + y * stride) + x;
            if ((*px >> 24) != 0) {
                ++((x < size.width * 2 + 1 && y < size.height * 2 + 1) ? inked : outside);
                EXPECT_EQ((*px >> 8) & 0xff, 0u) << "red text has no green";
            }
        }
    }
    EXPECT_GT(inked, 50);
    EXPECT_EQ(outside, 0);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

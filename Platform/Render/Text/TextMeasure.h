#pragma once
// Text metrics for the view toolkit: font metrics and the size of laid-out text (wrapping, line limits,
// truncation, attributed runs), computed with Pango so that layout and drawing agree. Thread-safe; results
// are cached. All lengths are in points; text is UTF-8 and run ranges are UTF-8 byte offsets.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace render {

// Family used when a description names none (the system font) and for the brand weights.
inline const std::string kSystemFontFamily = "Inter";
// Family asked for when the requested one is not installed.
inline const std::string kFallbackFontFamily = "DejaVu Sans";

struct FontDescription {
    std::string family; // empty: kSystemFontFamily
    int weight = 400;   // 100 thin … 300 light, 400 regular, 500 medium, 600 semibold, 700 bold … 900
    double size = 17;   // point size, exactly as asked
    bool italic = false;

    bool operator==(const FontDescription&) const = default;
};

struct FontMetrics {
    double ascender = 0;   // above the baseline, positive
    double descender = 0;  // below the baseline, negative (as the platform reports it)
    double leading = 0;    // extra gap the font asks between lines
    double lineHeight = 0; // ascender - descender + leading
    double capHeight = 0;
    double xHeight = 0;
};

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Rgba&) const = default;
};

enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };
enum class TextAlignment { Left, Center, Right, Justified, Natural };
enum class UnderlineStyle { None, Single, Double, Thick };

// Attributes over a byte range of the text; unset fields keep the request's defaults.
struct TextRun {
    std::size_t start = 0;
    std::size_t length = 0;
    std::optional<FontDescription> font;
    std::optional<Rgba> foreground;
    std::optional<Rgba> background;
    UnderlineStyle underline = UnderlineStyle::None;
    bool strikethrough = false;
    double kern = 0;           // extra space after each character
    double baselineOffset = 0; // positive raises

    bool operator==(const TextRun&) const = default;
};

struct TextLayoutRequest {
    std::string text;
    FontDescription font;
    std::vector<TextRun> runs;
    double maxWidth = 0;   // 0 or less: unbounded
    int numberOfLines = 1; // 0: unlimited
    LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
    TextAlignment alignment = TextAlignment::Natural;
    double lineSpacing = 0;        // extra points between lines
    double lineHeightMultiple = 0; // 0: the font's own line height
    Rgba foreground;               // default colour when drawing

    bool operator==(const TextLayoutRequest&) const = default;
};

struct LineBox {
    double x = 0, y = 0, width = 0, height = 0; // logical box, relative to the layout's top-left
    double baseline = 0;                        // from the layout's top
    std::size_t start = 0, length = 0;          // byte range of the line in the text
};

struct TextLayoutResult {
    double width = 0;  // widest line (not the max width)
    double height = 0; // all shown lines
    int lineCount = 0; // lines shown (after the line limit)
    bool truncated = false;
    std::vector<LineBox> lines;
};

class TextMeasure {
public:
    // Metrics of the font the description resolves to.
    [[nodiscard]] static FontMetrics metrics(const FontDescription& font);
    // Lays the text out and reports its size, lines shown and line boxes.
    [[nodiscard]] static TextLayoutResult measure(const TextLayoutRequest& request);
    // One-line width of plain text.
    [[nodiscard]] static double width(std::string_view text, const FontDescription& font);
    // Whether fontconfig has the family itself (not a substitute).
    [[nodiscard]] static bool hasFamily(std::string_view family);
    // Family that text of this description is set in.
    [[nodiscard]] static std::string resolvedFamily(std::string_view family);
    // Draws the laid-out request with its top-left at (x, y) in the context's user space (points).
    static void draw(cairo_t* context, const TextLayoutRequest& request, double x, double y);
    // Drops the caches (fonts installed at run time, tests).
    static void clearCaches();
};

} // namespace render

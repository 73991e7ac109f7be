#pragma once
// Text with attributes over UTF-16 ranges: font, colours, underline, strikethrough, link, kern, baseline
// offset and paragraph style. A value type; the mutating members are the platform's mutable variant.
// Measuring goes through render's text layout so that it agrees with drawing.

#include "Foundation/Core/Range.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Font.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/ParagraphStyle.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum UnderlineStyle : long {
    UnderlineStyleNone = 0x00,
    UnderlineStyleSingle = 0x01,
    UnderlineStyleThick = 0x02,
    UnderlineStyleDouble = 0x09,
};

// Options of boundingRect.
enum StringDrawingOptions : long {
    StringDrawingTruncatesLastVisibleLine = 1 << 5,
    StringDrawingUsesLineFragmentOrigin = 1 << 0,
    StringDrawingUsesFontLeading = 1 << 1,
    StringDrawingUsesDeviceMetrics = 1 << 3,
};

// The attributes of one run; unset ones fall back to the defaults (system font 12, black).
struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<Color> backgroundColor;
    std::optional<long> underlineStyle;
    std::optional<Color> underlineColor;
    std::optional<long> strikethroughStyle;
    std::optional<std::string> link;
    std::optional<double> kern;
    std::optional<double> baselineOffset;
    std::optional<ParagraphStyle> paragraphStyle;

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
    // Fields set in `other` override this one's.
    void merge(const TextAttributes& other);
    [[nodiscard]] bool empty() const { return *this == TextAttributes{}; }
};

class AttributedString {
public:
    AttributedString() = default;
    explicit AttributedString(std::string_view text, const TextAttributes& attributes = {});

    // A simple subset of HTML: <b>, <strong>, <i>, <em>, <u>, <s>, <a href>, <br>, <p>, <font color>, entities.
    // Text outside tags keeps `base`.
    [[nodiscard]] static AttributedString fromHTML(std::string_view html, const TextAttributes& base = {});

    [[nodiscard]] const std::string& string() const { return text_; }
    // Length in UTF-16 code units.
    [[nodiscard]] std::size_t length() const { return length16_; }
    [[nodiscard]] bool empty() const { return text_.empty(); }

    // Attributes at a UTF-16 index and the range over which they hold.
    [[nodiscard]] TextAttributes attributesAtIndex(std::size_t index, ns::Range* effectiveRange = nullptr) const;
    // Runs in order: each with its UTF-16 range and attributes.
    void enumerateAttributes(ns::Range range,
                             const std::function<void(const TextAttributes&, ns::Range, bool& stop)>& block) const;
    [[nodiscard]] AttributedString attributedSubstringFromRange(ns::Range range) const;

    // Mutation (UTF-16 ranges; out-of-range asserts like the platform's range exception).
    void setAttributes(const TextAttributes& attributes, ns::Range range);
    // Merges the set fields into every run in range.
    void addAttributes(const TextAttributes& attributes, ns::Range range);
    void removeAllAttributes(ns::Range range);
    void appendAttributedString(const AttributedString& other);
    void append(std::string_view text, const TextAttributes& attributes = {});
    void replaceCharactersInRange(ns::Range range, std::string_view text);
    void insertAttributedString(const AttributedString& other, std::size_t index);
    void deleteCharactersInRange(ns::Range range);
    void setString(std::string_view text);

    // Size of the text laid out within `size` (0 = unbounded along a dimension), as the platform's
    // boundingRectWithSize: origin zero, size not rounded.
    [[nodiscard]] Rect boundingRectWithSize(Size size, long options = StringDrawingUsesLineFragmentOrigin,
                                            int numberOfLines = 0) const;
    [[nodiscard]] Size size() const;

    // The request render lays this text out with (UTF-8 runs).
    [[nodiscard]] render::TextLayoutRequest layoutRequest(double maxWidth, int numberOfLines) const;

    friend bool operator==(const AttributedString&, const AttributedString&);
    [[nodiscard]] bool isEqual(const AttributedString& other) const { return *this == other; }
    [[nodiscard]] bool isEqualToAttributedString(const AttributedString& other) const { return *this == other; }
    [[nodiscard]] std::string description() const;

    // Defaults the platform uses for unset attributes.
    [[nodiscard]] static Font defaultFont() { return Font::systemFontOfSize(12); }

private:
    struct Run {
        std::size_t length = 0; // UTF-16 units
        TextAttributes attributes;
        friend bool operator==(const Run&, const Run&) = default;
    };
    void normalize();
    void splitAt(std::size_t index16);
    [[nodiscard]] std::size_t byteOffset(std::size_t index16) const;

    std::string text_;
    std::size_t length16_ = 0;
    std::vector<Run> runs_;
};

} // namespace ui

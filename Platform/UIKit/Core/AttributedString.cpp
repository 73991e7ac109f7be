#include "UIKit/Core/AttributedString.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

template <class T> void take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) {
        into = from;
    }
}

void checkRange(ns::Range range, std::size_t length) {
    if (range.location > length || range.length > length - range.location) {
        throw ns::Exception(ns::NSRangeException,
                            ns::format("Out of bounds: range {%zu, %zu} of a string of length %zu", range.location,
                                       range.length, length));
    }
}

render::Rgba rgba(const Color& c) {
    return {c.red(), c.green(), c.blue(), c.alpha()};
}

render::LineBreakMode toRender(LineBreakMode m) {
    switch (m) {
    case LineBreakByCharWrapping:
        return render::LineBreakMode::CharWrap;
    case LineBreakByClipping:
        return render::LineBreakMode::Clip;
    case LineBreakByTruncatingHead:
        return render::LineBreakMode::TruncateHead;
    case LineBreakByTruncatingTail:
        return render::LineBreakMode::TruncateTail;
    case LineBreakByTruncatingMiddle:
        return render::LineBreakMode::TruncateMiddle;
    default:
        return render::LineBreakMode::WordWrap;
    }
}

render::TextAlignment toRender(TextAlignment a) {
    switch (a) {
    case TextAlignmentLeft:
        return render::TextAlignment::Left;
    case TextAlignmentCenter:
        return render::TextAlignment::Center;
    case TextAlignmentRight:
        return render::TextAlignment::Right;
    case TextAlignmentJustified:
        return render::TextAlignment::Justified;
    default:
        return render::TextAlignment::Natural;
    }
}

} // namespace

void TextAttributes::merge(const TextAttributes& o) {
    take(font, o.font);
    take(foregroundColor, o.foregroundColor);
    take(backgroundColor, o.backgroundColor);
    take(underlineStyle, o.underlineStyle);
    take(underlineColor, o.underlineColor);
    take(strikethroughStyle, o.strikethroughStyle);
    take(link, o.link);
    take(kern, o.kern);
    take(baselineOffset, o.baselineOffset);
    take(paragraphStyle, o.paragraphStyle);
}

AttributedString::AttributedString(std::string_view text, const TextAttributes& attributes)
    : text_(text), length16_(ns::text::utf16Length(text)) {
    if (length16_ > 0) {
        runs_.push_back({length16_, attributes});
    }
}

void AttributedString::normalize() {
    std::vector<Run> out;
    for (auto& r : runs_) {
        if (r.length == 0) {
            continue;
        }
        if (!out.empty() && out.back().attributes == r.attributes) {
            out.back().length += r.length;
        } else {
            out.push_back(std::move(r));
        }
    }
    runs_.swap(out);
}

void AttributedString::splitAt(std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (index > pos && index < pos + runs_[i].length) {
            Run tail{pos + runs_[i].length - index, runs_[i].attributes};
            runs_[i].length = index - pos;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
            return;
        }
        pos += runs_[i].length;
    }
}

std::size_t AttributedString::byteOffset(std::size_t index16) const {
    return ns::text::utf8Offset(text_, index16).value_or(text_.size());
}

TextAttributes AttributedString::attributesAtIndex(std::size_t index, ns::Range* effectiveRange) const {
    if (index >= length16_) {
        throw ns::Exception(ns::NSRangeException,
                            ns::format("Out of bounds: index %zu of length %zu", index, length16_));
    }
    std::size_t pos = 0;
    for (const auto& r : runs_) {
        if (index < pos + r.length) {
            if (effectiveRange) {
                *effectiveRange = {pos, r.length};
            }
            return r.attributes;
        }
        pos += r.length;
    }
    return {};
}

void AttributedString::enumerateAttributes(
    ns::Range range, const std::function<void(const TextAttributes&, ns::Range, bool& stop)>& block) const {
    checkRange(range, length16_);
    std::size_t pos = 0;
    bool stop = false;
    for (const auto& r : runs_) {
        const std::size_t begin = std::max(pos, range.location);
        const std::size_t end = std::min(pos + r.length, range.end());
        if (begin < end) {
            block(r.attributes, {begin, end - begin}, stop);
            if (stop) {
                return;
            }
        }
        pos += r.length;
    }
}

AttributedString AttributedString::attributedSubstringFromRange(ns::Range range) const {
    checkRange(range, length16_);
    AttributedString out;
    out.text_ = ns::text::substring(text_, range);
    out.length16_ = range.length;
    enumerateAttributes(range, [&](const TextAttributes& a, ns::Range r, bool&) {
        out.runs_.push_back({r.length, a});
    });
    out.normalize();
    return out;
}

void AttributedString::setAttributes(const TextAttributes& attributes, ns::Range range) {
    checkRange(range, length16_);
    splitAt(range.location);
    splitAt(range.end());
    std::size_t pos = 0;
    for (auto& r : runs_) {
        if (pos >= range.location && pos + r.length <= range.end()) {
            r.attributes = attributes;
        }
        pos += r.length;
    }
    normalize();
}

void AttributedString::addAttributes(const TextAttributes& attributes, ns::Range range) {
    checkRange(range, length16_);
    splitAt(range.location);
    splitAt(range.end());
    std::size_t pos = 0;
    for (auto& r : runs_) {
        if (pos >= range.location && pos + r.length <= range.end()) {
            r.attributes.merge(attributes);
        }
        pos += r.length;
    }
    normalize();
}

void AttributedString::removeAllAttributes(ns::Range range) {
    setAttributes({}, range);
}

void AttributedString::appendAttributedString(const AttributedString& other) {
    text_ += other.text_;
    length16_ += other.length16_;
    runs_.insert(runs_.end(), other.runs_.begin(), other.runs_.end());
    normalize();
}

void AttributedString::append(std::string_view text, const TextAttributes& attributes) {
    appendAttributedString(AttributedString(text, attributes));
}

void AttributedString::insertAttributedString(const AttributedString& other, std::size_t index) {
    checkRange({index, 0}, length16_);
    splitAt(index);
    std::size_t pos = 0, i = 0;
    while (i < runs_.size() && pos < index) {
        pos += runs_[i++].length;
    }
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i), other.runs_.begin(), other.runs_.end());
    text_.insert(byteOffset(index), other.text_);
    length16_ += other.length16_;
    normalize();
}

void AttributedString::deleteCharactersInRange(ns::Range range) {
    checkRange(range, length16_);
    splitAt(range.location);
    splitAt(range.end());
    std::size_t pos = 0;
    std::vector<Run> kept;
    for (auto& r : runs_) {
        if (!(pos >= range.location && pos + r.length <= range.end())) {
            kept.push_back(r);
        }
        pos += r.length;
    }
    runs_.swap(kept);
    const std::size_t b0 = byteOffset(range.location), b1 = byteOffset(range.end());
    text_.erase(b0, b1 - b0);
    length16_ -= range.length;
    normalize();
}

void AttributedString::replaceCharactersInRange(ns::Range range, std::string_view text) {
    checkRange(range, length16_);
    // New text takes the attributes of the first replaced character, else of the one before.
    TextAttributes attributes;
    if (range.length > 0) {
        attributes = attributesAtIndex(range.location);
    } else if (range.location > 0) {
        attributes = attributesAtIndex(range.location - 1);
    } else if (length16_ > 0) {
        attributes = attributesAtIndex(0);
    }
    deleteCharactersInRange(range);
    insertAttributedString(AttributedString(text, attributes), range.location);
}

void AttributedString::setString(std::string_view text) {
    replaceCharactersInRange({0, length16_}, text);
}

render::TextLayoutRequest AttributedString::layoutRequest(double maxWidth, int numberOfLines) const {
    render::TextLayoutRequest request;
    request.text = text_;
    request.font = defaultFont().renderDescription();
    request.maxWidth = maxWidth;
    request.numberOfLines = numberOfLines;
    if (!runs_.empty() && runs_.front().attributes.paragraphStyle) {
        const ParagraphStyle& p = *runs_.front().attributes.paragraphStyle;
        request.alignment = toRender(p.alignment);
        request.lineBreakMode = toRender(p.lineBreakMode);
        request.lineSpacing = p.lineSpacing;
        request.lineHeightMultiple = p.lineHeightMultiple;
    }
    std::size_t pos = 0;
    for (const auto& r : runs_) {
        render::TextRun run;
        run.start = byteOffset(pos);
        run.length = byteOffset(pos + r.length) - run.start;
        const TextAttributes& a = r.attributes;
        run.font = a.font.value_or(defaultFont()).renderDescription();
        if (a.foregroundColor) {
            run.foreground = rgba(*a.foregroundColor);
        }
        if (a.backgroundColor) {
            run.background = rgba(*a.backgroundColor);
        }
        if (a.underlineStyle && *a.underlineStyle != UnderlineStyleNone) {
            run.underline = *a.underlineStyle == UnderlineStyleDouble  ? render::UnderlineStyle::Double
                            : *a.underlineStyle == UnderlineStyleThick ? render::UnderlineStyle::Thick
                                                                       : render::UnderlineStyle::Single;
        }
        run.strikethrough = a.strikethroughStyle && *a.strikethroughStyle != 0;
        run.kern = a.kern.value_or(0);
        run.baselineOffset = a.baselineOffset.value_or(0);
        request.runs.push_back(std::move(run));
        pos += r.length;
    }
    return request;
}

Rect AttributedString::boundingRectWithSize(Size size, long, int numberOfLines) const {
    if (text_.empty()) {
        return {};
    }
    const auto result = render::TextMeasure::measure(layoutRequest(size.width > 0 ? size.width : 0, numberOfLines));
    double height = result.height;
    if (size.height > 0 && height > size.height) {
        // Only whole lines that fit count.
        double fitted = 0;
        for (const auto& line : result.lines) {
            if (line.y + line.height > size.height + 1e-6) {
                break;
            }
            fitted = line.y + line.height;
        }
        height = fitted;
    }
    return Rect(0, 0, result.width, height);
}

Size AttributedString::size() const {
    return boundingRectWithSize({0, 0}).size;
}

bool operator==(const AttributedString& a, const AttributedString& b) {
    return a.text_ == b.text_ && a.runs_ == b.runs_;
}

std::string AttributedString::description() const {
    std::string out;
    std::size_t pos = 0;
    for (const auto& r : runs_) {
        out += ns::text::substring(text_, {pos, r.length});
        out += "{";
        if (r.attributes.font) {
            out += " NSFont = " + r.attributes.font->fontName() + ns::format(" %g;", r.attributes.font->pointSize());
        }
        if (r.attributes.foregroundColor) {
            out += " NSColor = " + r.attributes.foregroundColor->hexString() + ";";
        }
        if (r.attributes.link) {
            out += " NSLink = " + *r.attributes.link + ";";
        }
        out += " }";
        pos += r.length;
    }
    return out;
}

// ---- HTML subset

namespace {

std::string decodeEntities(std::string_view s) {
    static const std::pair<std::string_view, std::string_view> entities[] = {
        {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},         {"&quot;", "\""},
        {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", "\xC2\xA0"}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool matched = false;
        if (s[i] == '&') {
            for (const auto& [name, value] : entities) {
                if (s.substr(i, name.size()) == name) {
                    out += value;
                    i += name.size();
                    matched = true;
                    break;
                }
            }
            if (!matched && i + 2 < s.size() && s[i + 1] == '#') {
                const auto semi = s.find(';', i);
                if (semi != std::string_view::npos && semi - i < 10) {
                    const bool hex = s[i + 2] == 'x' || s[i + 2] == 'X';
                    const std::string digits(s.substr(i + (hex ? 3 : 2), semi - i - (hex ? 3 : 2)));
                    char* end = nullptr;
                    const unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
                    if (end && *end == '\0' && cp > 0 && cp < 0x110000) {
                        out += ns::text::fromUTF16(cp < 0x10000
                                                       ? std::u16string(1, char16_t(cp))
                                                       : std::u16string{char16_t(0xD800 + ((cp - 0x10000) >> 10)),
                                                                        char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF))});
                        i = semi + 1;
                        matched = true;
                    }
                }
            }
        }
        if (!matched) {
            out += s[i++];
        }
    }
    return out;
}

std::string attributeValue(std::string_view tag, std::string_view name) {
    std::string lower(tag);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto at = lower.find(std::string(name) + "=");
    if (at == std::string::npos) {
        return {};
    }
    std::size_t i = at + name.size() + 1;
    if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        const char quote = tag[i];
        const auto end = tag.find(quote, i + 1);
        return decodeEntities(tag.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
    }
    const auto end = tag.find_first_of(" >", i);
    return decodeEntities(tag.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
}

} // namespace

AttributedString AttributedString::fromHTML(std::string_view html, const TextAttributes& base) {
    AttributedString out;
    std::vector<std::pair<std::string, TextAttributes>> stack{{"", base}};
    const Font baseFont = base.font.value_or(defaultFont());
    std::size_t i = 0;
    bool lastWasSpace = true;
    auto emit = [&](std::string_view raw) {
        std::string text;
        for (char c : decodeEntities(raw)) {
            const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
            if (space) {
                if (!lastWasSpace) {
                    text += ' ';
                }
                lastWasSpace = true;
            } else {
                text += c;
                lastWasSpace = false;
            }
        }
        if (!text.empty()) {
            out.append(text, stack.back().second);
        }
    };
    while (i < html.size()) {
        const auto lt = html.find('<', i);
        emit(html.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i));
        if (lt == std::string_view::npos) {
            break;
        }
        const auto gt = html.find('>', lt);
        if (gt == std::string_view::npos) {
            break;
        }
        std::string_view tag = html.substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        const bool closing = !tag.empty() && tag[0] == '/';
        std::string name;
        for (std::size_t k = closing ? 1 : 0; k < tag.size() && std::isalnum(static_cast<unsigned char>(tag[k])); ++k) {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[k])));
        }
        if (name == "br") {
            out.append("\n", stack.back().second);
            lastWasSpace = true;
            continue;
        }
        if (closing) {
            for (std::size_t k = stack.size(); k-- > 1;) {
                if (stack[k].first == name) {
                    stack.resize(k);
                    break;
                }
            }
            if (name == "p" || name == "div" || name == "li") {
                out.append("\n", stack.back().second);
                lastWasSpace = true;
            }
            continue;
        }
        TextAttributes a = stack.back().second;
        const Font current = a.font.value_or(baseFont);
        if (name == "b" || name == "strong") {
            a.font = current.fontWithWeight(FontWeightBold);
        } else if (name == "i" || name == "em") {
            a.font = Font(current.familyName(), current.pointSize(), current.weight(), true);
        } else if (name == "u") {
            a.underlineStyle = UnderlineStyleSingle;
        } else if (name == "s" || name == "strike" || name == "del") {
            a.strikethroughStyle = UnderlineStyleSingle;
        } else if (name == "a") {
            a.link = attributeValue(tag, "href");
        } else if (name == "font") {
            if (auto c = Color::colorWithHexString(attributeValue(tag, "color"))) {
                a.foregroundColor = c;
            }
        }
        const bool selfClosing = !tag.empty() && tag.back() == '/';
        if (!selfClosing) {
            stack.emplace_back(name, a);
        }
    }
    // Trailing paragraph breaks are not part of the text.
    while (!out.empty() && out.string().back() == '\n') {
        out.deleteCharactersInRange({out.length() - 1, 1});
    }
    return out;
}

} // namespace ui

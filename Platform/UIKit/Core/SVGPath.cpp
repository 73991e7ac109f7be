#include "UIKit/Core/SVGPath.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <system_error>

namespace ui {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number and separator rules shared by path data and transform lists.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    [[nodiscard]] bool atEnd() const { return pos_ >= text_.size(); }
    [[nodiscard]] char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    [[nodiscard]] std::size_t offset() const { return pos_; }
    void advance() { ++pos_; }

    void skipSpace() {
        while (!atEnd() && isSpace(text_[pos_])) {
            ++pos_;
        }
    }
    // White space, at most one comma, white space.
    void skipCommaSpace() {
        skipSpace();
        if (peek() == ',') {
            ++pos_;
            skipSpace();
        }
    }
    [[nodiscard]] bool startsNumber() const {
        const char c = peek();
        return isDigit(c) || c == '-' || c == '+' || c == '.';
    }

    // sign? (digits ('.' digits?)? | '.' digits) (('e'|'E') sign? digits)?
    bool number(double& out) {
        skipSpace();
        const std::size_t start = pos_;
        std::size_t p = pos_;
        if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) {
            ++p;
        }
        const std::size_t mantissa = p;
        // The digits as an integer as they are read (exact while there are at most 15; wraps harmlessly past).
        std::uint64_t value = 0;
        int digits = 0;
        int fraction = 0;
        while (p < text_.size() && isDigit(text_[p])) {
            value = value * 10 + static_cast<std::uint64_t>(text_[p] - '0');
            ++p, ++digits;
        }
        if (p < text_.size() && text_[p] == '.') {
            ++p;
            while (p < text_.size() && isDigit(text_[p])) {
                value = value * 10 + static_cast<std::uint64_t>(text_[p] - '0');
                ++p, ++digits, ++fraction;
            }
        }
        if (digits == 0) {
            return false;
        }
        const std::size_t digitsEnd = p;
        if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
            std::size_t e = p + 1;
            if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) {
                ++e;
            }
            if (e < text_.size() && isDigit(text_[e])) {
                while (e < text_.size() && isDigit(text_[e])) {
                    ++e;
                }
                p = e;
            }
        }
        if (p == digitsEnd && digits <= 15) {
            // Up to 15 digits and no exponent (nearly all map data): the integer and the power of ten are both
            // exact doubles, so the one division rounds as from_chars would.
            static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            const double magnitude = static_cast<double>(value) / kPowers[fraction];
            out = text_[start] == '-' ? -magnitude : magnitude;
            pos_ = p;
            skipCommaSpace();
            return true;
        }
        // from_chars takes no leading '+'.
        const char* first = text_.data() + (text_[start] == '+' ? mantissa : start);
        const auto [end, ec] = std::from_chars(first, text_.data() + p, out);
        if (ec != std::errc() || end != text_.data() + p || !std::isfinite(out)) {
            return false;
        }
        pos_ = p;
        skipCommaSpace();
        return true;
    }

    // An arc flag is one character, so "a1 1 0 00.5.5" reads as flags 0 and 0.
    bool flag(bool& out) {
        skipSpace();
        const char c = peek();
        if (c != '0' && c != '1') {
            return false;
        }
        out = c == '1';
        ++pos_;
        skipCommaSpace();
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

constexpr auto kCommandTable = [] {
    std::array<bool, 256> table{};
    for (const char c : std::string_view("MmZzLlHhVvCcSsQqTtAa")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

inline bool isCommand(char c) {
    return kCommandTable[static_cast<unsigned char>(c)];
}

// Endpoint arc to cubic curves (the SVG implementation notes' centre parameterisation), at most a quarter
// turn per curve.
bool addArc(BezierPath& path, Point from, double rx, double ry, double angleDegrees, bool largeArc, bool sweep,
            Point to) {
    if (from == to) {
        return true;
    }
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        path.addLineToPoint(to);
        return true;
    }
    const double phi = std::fmod(angleDegrees, 360.0) * std::numbers::pi / 180;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
    double coefficient = 0;
    if (denominator > 0) {
        coefficient = std::sqrt(std::max(0.0, (rx2 * ry2 - denominator) / denominator));
    }
    if (largeArc == sweep) {
        coefficient = -coefficient;
    }
    const double cxp = coefficient * rx * y1 / ry;
    const double cyp = -coefficient * ry * x1 / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (from.x + to.x) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (from.y + to.y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry;
    const double vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
    const double theta = angle(1, 0, ux, uy);
    double delta = angle(ux, uy, vx, vy);
    if (!sweep && delta > 0) {
        delta -= 2 * std::numbers::pi;
    } else if (sweep && delta < 0) {
        delta += 2 * std::numbers::pi;
    }
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(theta) || !std::isfinite(delta)) {
        return false;
    }
    auto map = [&](double ex, double ey) {
        return Point{cx + rx * cosPhi * ex - ry * sinPhi * ey, cy + rx * sinPhi * ex + ry * cosPhi * ey};
    };
    const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (std::numbers::pi / 2) - 1e-9)));
    const double step = delta / segments;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double a = theta;
    for (int i = 0; i < segments; ++i) {
        const double b = a + step;
        const Point c1 = map(std::cos(a) - k * std::sin(a), std::sin(a) + k * std::cos(a));
        const Point c2 = map(std::cos(b) + k * std::sin(b), std::sin(b) - k * std::cos(b));
        const Point end = i == segments - 1 ? to : map(std::cos(b), std::sin(b));
        if (!std::isfinite(c1.x) || !std::isfinite(c1.y) || !std::isfinite(c2.x) || !std::isfinite(c2.y)) {
            return false;
        }
        path.addCurveToPoint(end, c1, c2);
        a = b;
    }
    return true;
}

std::string failure(const char* what, std::size_t offset) {
    return std::string(what) + " at offset " + std::to_string(offset);
}

} // namespace

std::optional<BezierPath> bezierPathFromSVGPathData(std::string_view data, std::string* error) {
    Scanner in(data);
    BezierPath path;
    // Most commands give one element (an arc one to four): room for one each saves regrowing.
    path.reserveElements(static_cast<std::size_t>(std::count_if(data.begin(), data.end(), isCommand)));
    auto fail = [&](const char* what) -> std::optional<BezierPath> {
        if (error) {
            *error = failure(what, in.offset());
        }
        return std::nullopt;
    };
    Point current, start, lastControl;
    char command = 0;
    char previous = 0;   // the command of the last segment, for the reflections of S and T
    bool closed = false; // a Z was the last command: a drawing command starts a new subpath at `start`
    in.skipSpace();
    while (true) {
        in.skipSpace();
        if (in.atEnd()) {
            break;
        }
        const char c = in.peek();
        if (isCommand(c)) {
            command = c;
            in.advance();
        } else if (!command || !in.startsNumber() || command == 'Z' || command == 'z') {
            return fail(command ? "unexpected character" : "path data does not start with a command");
        } else if (command == 'M') {
            command = 'L'; // further pairs after a move-to are line-tos
        } else if (command == 'm') {
            command = 'l';
        }
        if (path.isEmpty() && command != 'M' && command != 'm') {
            return fail("path data does not start with a move-to");
        }
        const bool relative = command >= 'a' && command <= 'z';
        const char upper = static_cast<char>(relative ? command - 'a' + 'A' : command);
        const Point base = relative ? current : Point{0, 0};
        if (closed && upper != 'M' && upper != 'Z') {
            path.moveToPoint(start);
        }
        closed = false;
        double v[7];
        auto read = [&](int count) {
            for (int i = 0; i < count; ++i) {
                if (!in.number(v[i])) {
                    return false;
                }
            }
            return true;
        };
        switch (upper) {
        case 'M':
            if (!read(2)) {
                return fail("bad move-to coordinates");
            }
            current = start = {base.x + v[0], base.y + v[1]};
            path.moveToPoint(current);
            break;
        case 'Z':
            path.closePath();
            current = start;
            closed = true;
            in.skipSpace();
            break;
        case 'L':
            if (!read(2)) {
                return fail("bad line-to coordinates");
            }
            current = {base.x + v[0], base.y + v[1]};
            path.addLineToPoint(current);
            break;
        case 'H':
            if (!read(1)) {
                return fail("bad horizontal line-to coordinate");
            }
            current.x = base.x + v[0];
            path.addLineToPoint(current);
            break;
        case 'V':
            if (!read(1)) {
                return fail("bad vertical line-to coordinate");
            }
            current.y = (relative ? base.y : 0) + v[0];
            path.addLineToPoint(current);
            break;
        case 'C': {
            if (!read(6)) {
                return fail("bad curve-to coordinates");
            }
            const Point c1{base.x + v[0], base.y + v[1]}, c2{base.x + v[2], base.y + v[3]};
            current = {base.x + v[4], base.y + v[5]};
            path.addCurveToPoint(current, c1, c2);
            lastControl = c2;
            break;
        }
        case 'S': {
            if (!read(4)) {
                return fail("bad smooth curve-to coordinates");
            }
            const bool reflect = previous == 'C' || previous == 'S';
            const Point c1 = reflect ? Point{2 * current.x - lastControl.x, 2 * current.y - lastControl.y} : current;
            const Point c2{base.x + v[0], base.y + v[1]};
            current = {base.x + v[2], base.y + v[3]};
            path.addCurveToPoint(current, c1, c2);
            lastControl = c2;
            break;
        }
        case 'Q': {
            if (!read(4)) {
                return fail("bad quadratic curve-to coordinates");
            }
            const Point control{base.x + v[0], base.y + v[1]};
            current = {base.x + v[2], base.y + v[3]};
            path.addQuadCurveToPoint(current, control);
            lastControl = control;
            break;
        }
        case 'T': {
            if (!read(2)) {
                return fail("bad smooth quadratic curve-to coordinates");
            }
            const bool reflect = previous == 'Q' || previous == 'T';
            const Point control =
                reflect ? Point{2 * current.x - lastControl.x, 2 * current.y - lastControl.y} : current;
            current = {base.x + v[0], base.y + v[1]};
            path.addQuadCurveToPoint(current, control);
            lastControl = control;
            break;
        }
        case 'A': {
            bool largeArc = false, sweep = false;
            if (!read(3) || !in.flag(largeArc) || !in.flag(sweep) || !in.number(v[3]) || !in.number(v[4])) {
                return fail("bad arc parameters");
            }
            const Point to{base.x + v[3], base.y + v[4]};
            if (!addArc(path, current, v[0], v[1], v[2], largeArc, sweep, to)) {
                return fail("arc out of range");
            }
            current = to;
            break;
        }
        default:
            return fail("unknown command");
        }
        previous = upper;
    }
    return path;
}

std::optional<AffineTransform> affineTransformFromSVGTransform(std::string_view text, std::string* error) {
    Scanner in(text);
    AffineTransform total;
    auto fail = [&](const char* what) -> std::optional<AffineTransform> {
        if (error) {
            *error = failure(what, in.offset());
        }
        return std::nullopt;
    };
    while (true) {
        in.skipCommaSpace();
        if (in.atEnd()) {
            break;
        }
        std::string name;
        while (!in.atEnd() && ((in.peek() >= 'a' && in.peek() <= 'z') || (in.peek() >= 'A' && in.peek() <= 'Z'))) {
            name += in.peek();
            in.advance();
        }
        in.skipSpace();
        if (name.empty() || in.peek() != '(') {
            return fail("expected a transform function");
        }
        in.advance();
        std::vector<double> args;
        while (true) {
            in.skipSpace();
            if (in.peek() == ')') {
                in.advance();
                break;
            }
            double value = 0;
            if (args.size() >= 6 || !in.number(value)) {
                return fail("bad transform argument");
            }
            args.push_back(value);
        }
        const std::size_t n = args.size();
        const double radians = n > 0 ? args[0] * std::numbers::pi / 180 : 0;
        AffineTransform t;
        if (name == "matrix" && n == 6) {
            t = {args[0], args[1], args[2], args[3], args[4], args[5]};
        } else if (name == "translate" && (n == 1 || n == 2)) {
            t = AffineTransform::makeTranslation(args[0], n == 2 ? args[1] : 0);
        } else if (name == "scale" && (n == 1 || n == 2)) {
            t = AffineTransform::makeScale(args[0], n == 2 ? args[1] : args[0]);
        } else if (name == "rotate" && (n == 1 || n == 3)) {
            const double c = std::cos(radians), s = std::sin(radians);
            t = {c, s, -s, c, 0, 0};
            if (n == 3) {
                // About (cx, cy): move it to the origin, turn, move back.
                t = AffineTransform::makeTranslation(-args[1], -args[2])
                        .concatenating(t)
                        .concatenating(AffineTransform::makeTranslation(args[1], args[2]));
            }
        } else if (name == "skewX" && n == 1) {
            t = {1, 0, std::tan(radians), 1, 0, 0};
        } else if (name == "skewY" && n == 1) {
            t = {1, std::tan(radians), 0, 1, 0, 0};
        } else {
            return fail("unknown transform function or wrong argument count");
        }
        // The rightmost function applies first.
        total = t.concatenating(total);
    }
    return total;
}

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

std::string describe(const std::map<std::string, std::string, std::less<>>& attributes) {
    std::string out = "<path";
    for (const auto& [name, value] : attributes) {
        out += " " + name + "=\"" + value + "\"";
    }
    return out + ">";
}

} // namespace

std::optional<std::string_view> SVGPathElementInText::attribute(std::string_view name) const {
    std::optional<std::string_view> found;
    for (const auto& [key, value] : attributes) {
        if (key == name) {
            found = value; // a repeated name: the last counts
        }
    }
    return found;
}

namespace {

std::map<std::string, std::string, std::less<>>
attributeMap(const std::vector<std::pair<std::string_view, std::string_view>>& read, bool withData) {
    std::map<std::string, std::string, std::less<>> attributes;
    for (const auto& [name, value] : read) {
        if (withData || name != "d") {
            attributes.insert_or_assign(std::string(name), std::string(value));
        }
    }
    return attributes;
}

} // namespace

void readSVGPathElements(std::string_view svg, const std::function<void(SVGPathElementInText&)>& visit,
                         std::vector<std::string>& problems) {
    SVGPathElementInText element;
    std::size_t pos = 0;
    while (pos < svg.size()) {
        const std::size_t open = svg.find('<', pos);
        if (open == std::string_view::npos) {
            break;
        }
        if (svg.substr(open, 4) == "<!--") {
            const std::size_t close = svg.find("-->", open + 4);
            pos = close == std::string_view::npos ? svg.size() : close + 3;
            continue;
        }
        pos = open + 1;
        if (svg.substr(open, 5) != "<path" || open + 5 >= svg.size() ||
            !(isSpace(svg[open + 5]) || svg[open + 5] == '/' || svg[open + 5] == '>')) {
            continue;
        }
        // Attributes up to "/>" or ">", as they stand in the text.
        auto& read = element.attributes;
        read.clear();
        std::size_t p = open + 5;
        bool complete = false;
        while (p < svg.size()) {
            while (p < svg.size() && isSpace(svg[p])) {
                ++p;
            }
            if (p < svg.size() && svg[p] == '>') {
                complete = true;
                ++p;
                break;
            }
            if (svg.substr(p, 2) == "/>") {
                complete = true;
                p += 2;
                break;
            }
            const std::size_t nameStart = p;
            while (p < svg.size() && isNameChar(svg[p])) {
                ++p;
            }
            if (p == nameStart) {
                break;
            }
            const std::string_view name = svg.substr(nameStart, p - nameStart);
            while (p < svg.size() && isSpace(svg[p])) {
                ++p;
            }
            if (p >= svg.size() || svg[p] != '=') {
                break;
            }
            ++p;
            while (p < svg.size() && isSpace(svg[p])) {
                ++p;
            }
            if (p >= svg.size() || (svg[p] != '"' && svg[p] != '\'')) {
                break;
            }
            const char quote = svg[p++];
            const std::size_t end = svg.find(quote, p);
            if (end == std::string_view::npos) {
                p = svg.size();
                break;
            }
            read.emplace_back(name, svg.substr(p, end - p));
            p = end + 1;
        }
        pos = p;
        if (!complete) {
            problems.push_back(describe(attributeMap(read, true)) + ": the element is not well formed");
            continue;
        }
        std::string error;
        auto path = bezierPathFromSVGPathData(element.attribute("d").value_or(""), &error);
        if (!path) {
            problems.push_back(describe(attributeMap(read, false)) + ": " + error);
            continue;
        }
        element.path = std::move(*path);
        element.path.usesEvenOddFillRule = element.attribute("fill-rule") == "evenodd";
        element.transform.reset();
        if (const auto transform = element.attribute("transform")) {
            element.transform = affineTransformFromSVGTransform(*transform, &error);
            if (!element.transform) {
                problems.push_back(describe(attributeMap(read, false)) + ": transform " + error);
                continue;
            }
        }
        visit(element);
    }
}

SVGPathDocument parseSVGPathElements(std::string_view svg) {
    SVGPathDocument document;
    readSVGPathElements(
        svg,
        [&](SVGPathElementInText& read) {
            document.paths.push_back(
                {std::move(read.path), attributeMap(read.attributes, false), std::move(read.transform)});
        },
        document.problems);
    return document;
}

} // namespace ui

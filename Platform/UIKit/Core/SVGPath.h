#pragma once
// SVG path data ("M10 10 h20 a5 5 0 0 1 5 5 z") read into a BezierPath, SVG transform lists read into an
// affine transform, and a small reader of the <path> elements of an SVG document with their attributes.
// Malformed data is refused as a whole (the caller draws nothing for it) with the reason, never thrown.

#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/BezierPath.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

// All commands (M L H V C S Q T A Z, absolute and relative) with implicit repeats; arcs become cubic
// curves. Empty data gives an empty path. On malformed data (no leading move-to, a missing or bad number,
// an unknown command, a number out of range) returns nullopt and, when asked, a reason naming the offset.
[[nodiscard]] std::optional<BezierPath> bezierPathFromSVGPathData(std::string_view data, std::string* error = nullptr);

// "matrix(a b c d e f)", "translate(x [y])", "scale(x [y])", "rotate(deg [cx cy])", "skewX(deg)",
// "skewY(deg)", separated by white space or commas; the rightmost applies first, as in SVG.
[[nodiscard]] std::optional<AffineTransform> affineTransformFromSVGTransform(std::string_view text,
                                                                             std::string* error = nullptr);

struct SVGPathElement {
    BezierPath path;                                            // "fill-rule" "evenodd" sets usesEvenOddFillRule
    std::map<std::string, std::string, std::less<>> attributes; // all but "d", which became `path`
    std::optional<AffineTransform> transform;                   // from a "transform" attribute, not applied to `path`
};

struct SVGPathDocument {
    std::vector<SVGPathElement> paths; // in document order
    // One line per <path> left out (bad data or transform), naming it by its attributes.
    std::vector<std::string> problems;
};

// Reads every <path> element of `svg` (comments skipped; other elements ignored). An element whose "d" or
// "transform" is malformed is left out and named in `problems`; the others still load.
[[nodiscard]] SVGPathDocument parseSVGPathElements(std::string_view svg);

// One good <path> element as the reader below hands it on: its attributes where they stand in the text
// (valid during the call only), its path, which may be taken, and its transform.
struct SVGPathElementInText {
    BezierPath path;                                                       // as in SVGPathElement
    std::vector<std::pair<std::string_view, std::string_view>> attributes; // in order, "d" included
    std::optional<AffineTransform> transform;
    // The value of `name` (a repeated name: the last), or nullopt.
    [[nodiscard]] std::optional<std::string_view> attribute(std::string_view name) const;
};

// The same reading without copying the attributes (large maps): `visit` is called with each good element in
// document order; the bad are named in `problems`.
void readSVGPathElements(std::string_view svg, const std::function<void(SVGPathElementInText&)>& visit,
                         std::vector<std::string>& problems);

} // namespace ui

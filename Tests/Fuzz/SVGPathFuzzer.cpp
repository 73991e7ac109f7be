// Feeds arbitrary text to the SVG path data reader, the transform list reader and the <path> element
// reader: nothing may crash, and whatever parses holds only finite points, so that drawing and hit tests
// of a seat map never see a NaN.

#include "UIKit/Core/SVGPath.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fault(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s\n  text: %.*s\n", what, static_cast<int>(text.size()), text.data());
    __builtin_trap();
}

bool finite(ui::Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void checkPath(const ui::BezierPath& path, std::string_view text) {
    for (const auto& element : path.elements()) {
        for (const auto& point : element.points) {
            if (!finite(point)) {
                fault("a parsed path holds a point that is not finite", text);
            }
        }
    }
    const ui::Rect box = path.bounds();
    (void)path.containsPoint({box.midX(), box.midY()}, false);
    (void)path.containsPoint({box.minX(), box.midY()}, true);
    (void)path.flattened(4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto path = ui::bezierPathFromSVGPathData(text, &error)) {
        checkPath(*path, text);
    } else if (error.empty()) {
        fault("a refused path gives no reason", text);
    }
    if (const auto transform = ui::affineTransformFromSVGTransform(text)) {
        (void)transform->apply(ui::Point{1, 2});
    }
    const auto document = ui::parseSVGPathElements("<svg><path d=\"" + std::string(text) + "\" section=\"s\"/>" +
                                                   std::string(text) + "</svg>");
    for (const auto& element : document.paths) {
        checkPath(element.path, text);
    }
    return 0;
}

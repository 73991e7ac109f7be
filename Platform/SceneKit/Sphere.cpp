#include "SceneKit/Sphere.h"

#include <cmath>
#include <numbers>

namespace scn {

Sphere::Mesh Sphere::mesh() const {
    Mesh out;
    const int segments = segmentCount_;
    const int rings = segments / 2 < 2 ? 2 : segments / 2;
    const auto r = static_cast<float>(radius_);
    for (int i = 0; i <= rings; ++i) {
        const double v = static_cast<double>(i) / rings;
        const double theta = v * std::numbers::pi;
        for (int j = 0; j <= segments; ++j) {
            const double u = static_cast<double>(j) / segments;
            const double phi = u * 2 * std::numbers::pi;
            // u = 0.5 lies on +Z; growing u turns toward +X as seen from outside.
            const auto nx = static_cast<float>(-std::sin(theta) * std::sin(phi));
            const auto ny = static_cast<float>(std::cos(theta));
            const auto nz = static_cast<float>(-std::sin(theta) * std::cos(phi));
            out.vertices.insert(out.vertices.end(),
                                {r * nx, r * ny, r * nz, nx, ny, nz, static_cast<float>(u), static_cast<float>(v)});
        }
    }
    const int stride = segments + 1;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            const auto a = static_cast<unsigned short>(i * stride + j);
            const auto b = static_cast<unsigned short>(a + stride);
            const auto c = static_cast<unsigned short>(a + 1);
            const auto d = static_cast<unsigned short>(b + 1);
            out.indices.insert(out.indices.end(), {a, b, c, c, b, d});
        }
    }
    return out;
}

} // namespace scn

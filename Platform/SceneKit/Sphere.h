#pragma once
// A sphere about its node's origin, with texture coordinates of an equirectangular picture: u runs once
// around the vertical axis (u = 0.5 faces +Z, rising to the right as seen from outside), v from the top
// pole (0) to the bottom one (1).

#include "SceneKit/Material.h"

#include <memory>
#include <vector>

namespace scn {

class Sphere {
public:
    [[nodiscard]] static std::shared_ptr<Sphere> sphereWithRadius(double radius) {
        auto made = std::make_shared<Sphere>();
        made->setRadius(radius);
        return made;
    }
    Sphere() : materials_{Material::material()} {}

    [[nodiscard]] double radius() const { return radius_; }
    void setRadius(double radius) { radius_ = radius; }
    // Segments around the equator; half as many rings from pole to pole.
    [[nodiscard]] int segmentCount() const { return segmentCount_; }
    void setSegmentCount(int count) { segmentCount_ = count < 3 ? 3 : count; }
    [[nodiscard]] const std::shared_ptr<Material>& firstMaterial() const { return materials_.front(); }

    // Interleaved position (3), normal (3) and texture coordinate (2) of each vertex, and triangle indices
    // wound counter-clockwise as seen from outside.
    struct Mesh {
        std::vector<float> vertices;
        std::vector<unsigned short> indices;
    };
    [[nodiscard]] Mesh mesh() const;

private:
    double radius_ = 1;
    int segmentCount_ = 48;
    std::vector<std::shared_ptr<Material>> materials_;
};

} // namespace scn

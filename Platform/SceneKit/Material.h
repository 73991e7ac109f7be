#pragma once
// How a geometry's surface looks: its diffuse contents (an image, else a colour), the transform of its
// texture coordinates, how they wrap, and whether both faces are drawn.

#include "UIKit/Core/Color.h"
#include "UIKit/Core/Image.h"

#include <glm/mat4x4.hpp>

#include <memory>

namespace scn {

enum class WrapMode { Clamp, Repeat };

struct MaterialProperty {
    std::shared_ptr<ui::Image> image; // drawn when set
    ui::Color color = ui::Color::whiteColor();
    glm::mat4 contentsTransform{1.0f};
    WrapMode wrapS = WrapMode::Clamp;
    WrapMode wrapT = WrapMode::Clamp;
};

class Material {
public:
    [[nodiscard]] static std::shared_ptr<Material> material() { return std::make_shared<Material>(); }

    [[nodiscard]] MaterialProperty& diffuse() { return diffuse_; }
    [[nodiscard]] const MaterialProperty& diffuse() const { return diffuse_; }
    [[nodiscard]] bool isDoubleSided() const { return doubleSided_; }
    void setDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }

private:
    MaterialProperty diffuse_;
    bool doubleSided_ = false;
};

} // namespace scn

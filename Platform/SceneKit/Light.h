#pragma once
// A light of the scene; only omnidirectional lights (a point that lights every way) are drawn.

#include <memory>

namespace scn {

enum class LightType { Omni, Ambient };

class Light {
public:
    [[nodiscard]] static std::shared_ptr<Light> light(LightType type = LightType::Omni) {
        auto made = std::make_shared<Light>();
        made->setType(type);
        return made;
    }
    [[nodiscard]] LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }

private:
    LightType type_ = LightType::Omni;
};

} // namespace scn

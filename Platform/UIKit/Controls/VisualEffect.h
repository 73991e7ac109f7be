#pragma once
// What a visual-effect view shows behind its content: a blur of a given style (drawn by the renderer as a
// translucent tint), or a vibrancy effect for content over a blur.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/ReferenceType.h"

#include <memory>

namespace ui {

enum BlurEffectStyle : long {
    BlurEffectStyleExtraLight = 0,
    BlurEffectStyleLight = 1,
    BlurEffectStyleDark = 2,
    BlurEffectStyleRegular = 4,
    BlurEffectStyleProminent = 5,
    BlurEffectStyleSystemMaterial = 8,
    BlurEffectStyleSystemThinMaterial = 7,
    BlurEffectStyleSystemUltraThinMaterial = 6,
};

class VisualEffect : public ns::Object, private ReferenceType {
public:
    enum class Kind { Blur, Vibrancy };

    [[nodiscard]] static std::shared_ptr<VisualEffect> effectWithBlurStyle(BlurEffectStyle style);
    // Vibrancy for content over a blur of `blurStyle`.
    [[nodiscard]] static std::shared_ptr<VisualEffect> vibrancyEffectForBlurStyle(BlurEffectStyle blurStyle);

    VisualEffect(Kind kind, BlurEffectStyle style) : kind_(kind), style_(style) {}
    [[nodiscard]] std::string className() const override {
        return kind_ == Kind::Blur ? "UIBlurEffect" : "UIVibrancyEffect";
    }
    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] BlurEffectStyle style() const { return style_; }

private:
    Kind kind_;
    BlurEffectStyle style_;
};

} // namespace ui

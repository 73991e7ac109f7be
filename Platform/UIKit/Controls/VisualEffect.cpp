#include "UIKit/Controls/VisualEffect.h"

namespace ui {

std::shared_ptr<VisualEffect> VisualEffect::effectWithBlurStyle(BlurEffectStyle style) {
    return std::make_shared<VisualEffect>(Kind::Blur, style);
}

std::shared_ptr<VisualEffect> VisualEffect::vibrancyEffectForBlurStyle(BlurEffectStyle blurStyle) {
    return std::make_shared<VisualEffect>(Kind::Vibrancy, blurStyle);
}

} // namespace ui

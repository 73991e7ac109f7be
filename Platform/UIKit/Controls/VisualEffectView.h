#pragma once
// A view that shows an effect behind its content view; subviews go into contentView, which always fills it.

#include "UIKit/Controls/VisualEffect.h"
#include "UIKit/Core/View.h"

namespace ui {

class VisualEffectView : public View {
public:
    explicit VisualEffectView(std::shared_ptr<VisualEffect> effect = nullptr);

    [[nodiscard]] std::string className() const override { return "UIVisualEffectView"; }

    [[nodiscard]] const std::shared_ptr<VisualEffect>& effect() const { return effect_; }
    void setEffect(std::shared_ptr<VisualEffect> effect);
    [[nodiscard]] const std::shared_ptr<View>& contentView() const { return contentView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<VisualEffect> effect_;
    std::shared_ptr<View> contentView_;
};

} // namespace ui

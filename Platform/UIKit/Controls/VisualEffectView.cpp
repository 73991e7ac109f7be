#include "UIKit/Controls/VisualEffectView.h"

namespace ui {

VisualEffectView::VisualEffectView(std::shared_ptr<VisualEffect> effect)
    : effect_(std::move(effect)), contentView_(std::make_shared<View>()) {
    contentView_->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
    addSubview(contentView_);
}

void VisualEffectView::setEffect(std::shared_ptr<VisualEffect> effect) {
    effect_ = std::move(effect);
    setNeedsDisplay();
}

void VisualEffectView::layoutSubviews() {
    View::layoutSubviews();
    contentView_->setFrame(bounds());
}

} // namespace ui

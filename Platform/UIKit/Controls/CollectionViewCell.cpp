#include "UIKit/Controls/CollectionViewCell.h"

#include "UIKit/Controls/SubviewSlot.h"

namespace ui {

CollectionViewCell::CollectionViewCell() : CollectionViewCell(Rect::zero()) {}

CollectionViewCell::CollectionViewCell(const Rect& frame)
    : CollectionReusableView(frame), contentView_(std::make_shared<View>(bounds())) {
    addSubview(contentView_);
}

void CollectionViewCell::setBackgroundView(std::shared_ptr<View> view) {
    replaceSubview(*this, backgroundView_, std::move(view), 0);
    setNeedsLayout();
}

void CollectionViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    if (selectedBackgroundView_) {
        selectedBackgroundView_->removeFromSuperview();
    }
    selectedBackgroundView_ = std::move(view);
    updateSelectionLook();
}

void CollectionViewCell::updateSelectionLook() {
    if (!selectedBackgroundView_) {
        return;
    }
    const bool show = selected_ || highlighted_;
    if (show && selectedBackgroundView_->superviewPointer() != this) {
        insertSubview(selectedBackgroundView_, backgroundView_ ? 1 : 0);
        selectedBackgroundView_->setFrame(bounds());
    } else if (!show && selectedBackgroundView_->superviewPointer() == this) {
        selectedBackgroundView_->removeFromSuperview();
    }
}

void CollectionViewCell::setSelected(bool selected) {
    selected_ = selected;
    updateSelectionLook();
}

void CollectionViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    updateSelectionLook();
}

void CollectionViewCell::prepareForReuse() {
    CollectionReusableView::prepareForReuse();
}

void CollectionViewCell::layoutSubviews() {
    CollectionReusableView::layoutSubviews();
    const Rect b = bounds();
    contentView_->setFrame(b);
    if (backgroundView_) {
        backgroundView_->setFrame(b);
    }
    if (selectedBackgroundView_ && selectedBackgroundView_->superviewPointer() == this) {
        selectedBackgroundView_->setFrame(b);
    }
}

} // namespace ui

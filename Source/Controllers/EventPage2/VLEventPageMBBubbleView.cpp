#include "Source/Controllers/EventPage2/VLEventPageMBBubbleView.h"

#include "UIKit/Core/Layer.h"
#include "UIKit/Core/LayoutTypes.h"

void VLEventPageMBBubbleView::setBubbleViewContent(const std::shared_ptr<ui::View>& content) {
    if (content_ && content_->superview().get() == this) {
        content_->removeFromSuperview();
    }
    content_ = content;
    if (!content_) {
        return;
    }
    content_->removeFromSuperview();
    // The bubble moved the content's anchor to place it over a section; here it sits at our origin.
    content_->layer()->setAnchorPoint({0.5, 0.5});
    content_->setTranslatesAutoresizingMaskIntoConstraints(true);
    content_->setHidden(false);
    addSubview(content_);
}

void VLEventPageMBBubbleView::presentCalloutFromRect(const ui::Rect& rect, const std::shared_ptr<ui::View>& view,
                                                     const ui::Rect& constrainedRect, bool animated) {
    const auto annotation = representedObject();
    if (!annotation || !annotation->title()) {
        return;
    }
    const bool appearing = superview() != view;
    if (content_) {
        content_->setNeedsLayout();
        content_->layoutIfNeeded();
        auto size = content_->systemLayoutSizeFittingSize(ui::LayoutFittingCompressedSize);
        if (size.width <= 0 || size.height <= 0) {
            size = content_->bounds().size;
        }
        content_->setFrame({{0, 0}, size});
        setBounds({{0, 0}, size});
    }
    vmap::CalloutView::presentCalloutFromRect(rect, view, constrainedRect, animated);
    if (appearing && animated) {
        setAlpha(0);
        ui::View::animateWithDuration(kFadeDuration, [weak = std::weak_ptr<ui::View>(selfAs<ui::View>())] {
            if (auto self = weak.lock()) {
                self->setAlpha(1);
            }
        });
    }
}

#include "Source/Controllers/EventPage2/VLEventPageMBBubbleView.h"

#include "UIKit/Core/Layer.h"
#include "UIKit/Core/LayoutConstraint.h"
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
    content_->setTranslatesAutoresizingMaskIntoConstraints(false);
    content_->setHidden(false);
    addSubview(content_);
    // Its own constraints size it; it hangs from our top left, the caret below it.
    ui::LayoutConstraint::activateConstraints({content_->topAnchor().constraintEqualToAnchor(topAnchor()),
                                               content_->leftAnchor().constraintEqualToAnchor(leftAnchor())});
}

void VLEventPageMBBubbleView::presentCalloutFromRect(const ui::Rect& rect, const std::shared_ptr<ui::View>& view,
                                                     const ui::Rect& constrainedRect, bool animated) {
    const auto annotation = representedObject();
    if (!annotation || !annotation->title()) {
        return;
    }
    const bool appearing = superview() != view;
    if (content_) {
        const auto size = content_->systemLayoutSizeFittingSize(ui::LayoutFittingCompressedSize);
        setBounds({{0, 0}, {size.width, size.height + kCaretHeight}});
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

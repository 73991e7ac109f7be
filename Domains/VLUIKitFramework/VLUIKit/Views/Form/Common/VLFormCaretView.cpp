#include "VLUIKit/Views/Form/Common/VLFormCaretView.h"

#include "VLUIKit/Views/Form/Common/VLFormImages.h"

#include "UIKit/Core/Image.h"

VLFormCaretView::VLFormCaretView() : ui::ImageView(VLFormImages::imageNamed("form-control-caret")) {
    setContentMode(ui::ViewContentModeCenter);
}

void VLFormCaretView::flipCaretUp(bool up) {
    auto current = image();
    if (!current) {
        return;
    }
    // From the bitmap, not the shown picture, so the result depends on `up` alone.
    auto flipped = current->imageWithOrientation(up ? ui::ImageOrientationDownMirrored : ui::ImageOrientationUp);
    std::weak_ptr<VLFormCaretView> weak = selfAs<VLFormCaretView>();
    ui::View::transitionWithView(selfAs<VLFormCaretView>(), 0.3,
                                 ui::ViewAnimationOptionTransitionCrossDissolve | ui::ViewAnimationOptionCurveEaseOut,
                                 [weak, flipped] {
                                     if (auto self = weak.lock()) {
                                         self->setImage(flipped);
                                     }
                                 });
}

void VLFormCaretView::setLockImage(bool locked) {
    setImage(VLFormImages::imageNamed(locked ? "grey_padlock" : "form-control-caret"));
}

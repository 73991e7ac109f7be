#include "VLUIKit/Views/ProgressHUD/VLProgressHUD.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/LayoutConstraint.h"

namespace {

std::shared_ptr<ui::ImageView>& spinnerSlot() {
    static ns::NeverDestroyed<std::shared_ptr<ui::ImageView>> slot;
    return *slot;
}

// The centring and size of the last present, replaced by the next one.
std::vector<ui::LayoutConstraintPtr>& spinnerConstraints() {
    static ns::NeverDestroyed<std::vector<ui::LayoutConstraintPtr>> constraints;
    return *constraints;
}

} // namespace

std::shared_ptr<ui::ImageView> VLProgressHUD::spinner() {
    auto& slot = spinnerSlot();
    if (!slot) {
        std::vector<std::shared_ptr<ui::Image>> frames;
        for (unsigned long i = 1; i <= kFrameCount; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "circ_mc%04lu", i);
            if (auto image = VLUIKit::imageNamed(name)) {
                frames.push_back(std::move(image));
            }
        }
        slot = std::make_shared<ui::ImageView>();
        slot->setAccessibilityIdentifier("VLProgressHUDSpinner");
        slot->setAnimationImages(frames);
        const ui::Size size = frames.empty() ? ui::Size{} : frames.front()->size();
        slot->setFrame({0, 0, size.width, size.height});
    }
    return slot;
}

void VLProgressHUD::presentSpinnerInView(const std::shared_ptr<ui::View>& view) {
    ns::DispatchQueue::main()->async([view] {
        auto hud = spinner();
        VL_ASSERT(view != nullptr, "view must not be nil");
        if (!view) {
            return;
        }
        view->addSubview(hud);
        const ui::Size size = hud->frame().size;
        hud->setCenter({view->bounds().size.width / 2, view->bounds().size.height / 2});
        hud->setTranslatesAutoresizingMaskIntoConstraints(false);
        auto& constraints = spinnerConstraints();
        ui::LayoutConstraint::deactivateConstraints(constraints);
        constraints = {
            hud->centerXAnchor().constraintEqualToAnchor(view->centerXAnchor()),
            hud->centerYAnchor().constraintEqualToAnchor(view->centerYAnchor()),
            hud->widthAnchor().constraintEqualToConstant(size.width),
            hud->heightAnchor().constraintEqualToConstant(size.height),
        };
        ui::LayoutConstraint::activateConstraints(constraints);
        hud->startAnimating();
        hud->setAlpha(0);
        ui::View::animateWithDuration(0.3, [hud] { hud->setAlpha(1); });
    });
}

void VLProgressHUD::removeSpinnerFromView(const std::shared_ptr<ui::View>&) {
    removeSpinner();
}

void VLProgressHUD::removeSpinner() {
    ns::DispatchQueue::main()->async([] {
        auto& slot = spinnerSlot();
        if (!slot) {
            return;
        }
        slot->setAlpha(0);
        slot->removeFromSuperview();
    });
}

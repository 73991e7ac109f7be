#include "Source/Controllers/Onboarding/VLOnboardingLaunchViewController.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/ShapeLayer.h"

#include "Foundation/Dispatch/DispatchQueue.h"

namespace {

// The page colour's shape: full width at the top, its lower edge falling from right to left.
class SlantedBackgroundView : public ui::View {
public:
    SlantedBackgroundView() {
        shape_ = std::make_shared<ui::ShapeLayer>();
        layer()->addSublayer(shape_);
    }
    void setFill(const ui::Color& color) { shape_->setFillColor(color); }
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        const auto size = bounds().size;
        ui::BezierPath path;
        path.moveToPoint({0, 0});
        path.addLineToPoint({size.width, 0});
        path.addLineToPoint({size.width, size.height * 0.86});
        path.addLineToPoint({0, size.height});
        path.closePath();
        shape_->setFrame(bounds());
        shape_->setPath(path);
    }

private:
    std::shared_ptr<ui::ShapeLayer> shape_;
};

} // namespace

VLOnboardingLaunchViewController::VLOnboardingLaunchViewController(
    std::shared_ptr<VLOnboardingChildViewController> firstPage)
    : page_(std::move(firstPage)) {}

void VLOnboardingLaunchViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    setShouldUseCustomHeader(true);
    auto root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    background_ = std::make_shared<SlantedBackgroundView>();
    pageContainer_ = std::make_shared<ui::View>();
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(VLFont::boldVelBrinFontOfSize(24));
    titleLabel_->setTextColor(VLColor::velbrinSlateColor());
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setTextAlignment(ui::TextAlignmentCenter);
    titleLabel_->setAccessibilityIdentifier("OnboardingTitle");
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setFont(VLFont::velBrinFontOfSize(16));
    subtitleLabel_->setTextColor(VLColor::velbrinGray70Color());
    subtitleLabel_->setNumberOfLines(0);
    subtitleLabel_->setTextAlignment(ui::TextAlignmentCenter);
    subtitleLabel_->setAccessibilityIdentifier("OnboardingSubtitle");
    primaryButton_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    primaryButton_->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    primaryButton_->titleLabel()->setFont(VLFont::semiboldVelBrinFontOfSize(17));
    primaryButton_->layer()->setCornerRadius(6);
    primaryButton_->setAccessibilityIdentifier("PrimaryCalltoActionButton");
    secondaryButton_ = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    secondaryButton_->setTitleColor(VLColor::velbrinGray70Color(), ui::ControlStateNormal);
    secondaryButton_->setAccessibilityIdentifier("MaybeLaterButton");
    auto skip = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    skip->setTitle(VLString::localized("velbrin_onboarding_skip_button_title"), ui::ControlStateNormal);
    skip->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    skip->setAccessibilityIdentifier("OnboardingSkipButton");
    ui::onTap(*primaryButton_, this,
              [](VLOnboardingLaunchViewController& self) { self.tapped(self.primaryButton_, true); });
    ui::onTap(*secondaryButton_, this,
              [](VLOnboardingLaunchViewController& self) { self.tapped(self.secondaryButton_, false); });
    ui::onTap(*skip, this, [](VLOnboardingLaunchViewController& self) { self.dismissAnimated(true, false); });

    auto safe = root->safeAreaLayoutGuide();
    ui::Layout layout;
    layout.add(root, {background_, pageContainer_, skip, titleLabel_, subtitleLabel_, primaryButton_, secondaryButton_})
        .pin(background_, root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop)
        .height(background_, root, 0.58)
        .pin(pageContainer_, safe, ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop, {.top = 36})
        .height(pageContainer_, root, 0.42)
        .pin(skip, safe, ui::LayoutEdgeTop | ui::LayoutEdgeTrailing, {.top = 4, .trailing = 16})
        .below(titleLabel_, background_, 12)
        .pin(titleLabel_, root, ui::LayoutEdgesHorizontal, {.leading = 24, .trailing = 24})
        .below(subtitleLabel_, titleLabel_, 8)
        .pin(subtitleLabel_, root, ui::LayoutEdgesHorizontal, {.leading = 32, .trailing = 32})
        .pin(secondaryButton_, safe, ui::LayoutEdgeBottom, {.bottom = 12})
        .centerX(secondaryButton_, root)
        .height(secondaryButton_, 40)
        .pin(primaryButton_, root, ui::LayoutEdgesHorizontal, {.leading = 24, .trailing = 24})
        .height(primaryButton_, 50)
        .add(primaryButton_->bottomAnchor().constraintEqualToAnchor(secondaryButton_->topAnchor(), -8));
    layout.activate();
    showPage(page_);
}

void VLOnboardingLaunchViewController::showPage(const std::shared_ptr<VLOnboardingChildViewController>& page) {
    if (page_ && page_ != page && page_->parentViewController().get() == this) {
        page_->willMoveToParentViewController(nullptr);
        page_->view()->removeFromSuperview();
        page_->removeFromParentViewController();
    }
    page_ = page;
    if (!page_ || !isViewLoaded()) {
        return;
    }
    page_->setHost(std::static_pointer_cast<VLOnboardingHost>(selfAs<VLOnboardingLaunchViewController>()));
    if (page_->parentViewController().get() != this) {
        addChildViewController(page_);
        ui::Layout().add(pageContainer_, {page_->view()}).pinToSuperview(page_->view()).activate();
        page_->didMoveToParentViewController(selfAs<ui::ViewController>());
    }
    applyPage();
}

void VLOnboardingLaunchViewController::applyPage() {
    static_cast<SlantedBackgroundView&>(*background_).setFill(page_->backgroundColor());
    titleLabel_->setText(page_->pageTitle());
    subtitleLabel_->setText(page_->subTitle());
    primaryButton_->setTitle(page_->primaryCTATitle(), ui::ControlStateNormal);
    primaryButton_->setBackgroundColor(page_->backgroundColor());
    secondaryButton_->setTitle(page_->secondaryCTATitle(), ui::ControlStateNormal);
    secondaryButton_->setHidden(!page_->showSecondaryCallToActionButton());
}

void VLOnboardingLaunchViewController::tapped(const std::shared_ptr<ui::Button>& button, bool primary) {
    button->setEnabled(false);
    if (auto page = page_) {
        primary ? page->primaryCTASelector() : page->secondaryCTASelector();
    }
    std::weak_ptr<ui::Button> weakButton = button;
    ns::DispatchQueue::main()->after(kButtonReenableDelay, [weakButton] {
        if (auto b = weakButton.lock()) {
            b->setEnabled(true);
        }
    });
}

void VLOnboardingLaunchViewController::dismissAnimated(bool animated, bool onboardingCompleted) {
    onboardingCompleted_ = onboardingCompleted;
    auto handler = dismissHandler_;
    if (presentingViewController()) {
        dismiss(animated, [handler, onboardingCompleted] {
            if (handler) {
                handler(onboardingCompleted);
            }
        });
    } else if (handler) {
        handler(onboardingCompleted);
    }
}

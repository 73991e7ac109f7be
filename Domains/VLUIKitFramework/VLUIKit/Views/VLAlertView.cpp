#include "VLUIKit/Views/VLAlertView.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLLabel.h"
#include "VLUtilities/UI/VLView.h"

namespace {

struct ClassState {
    std::shared_ptr<ui::View> defaultContainerView;
    std::deque<std::shared_ptr<VLAlert>> queuedAlerts;
    std::shared_ptr<VLAlertView> currentAlertView;
};

// Main thread only. Never destroyed: views must not be torn down by exit() on another thread.
ClassState& state() {
    static ns::NeverDestroyed<ClassState> instance;
    return *instance;
}

std::shared_ptr<ui::Button> alertButton(std::string_view identifier) {
    auto button = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    button->setAccessibilityIdentifier(identifier);
    return button;
}

constexpr ui::LayoutPriority kCardMarginPriority = 999;

} // namespace

std::shared_ptr<VLAlertView> VLAlertView::attach(const std::shared_ptr<ui::View>& container) {
    auto view = VLView::nibInstance<VLAlertView>();
    VL_ASSERT(view != nullptr, "VLAlertView has no interface file (VLUIKit::registerLibraryHooks not called)");
    setCurrentAlertView(view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (container) {
        container->addSubview(view);
        VLView::pinEdgesToSuperView(*view);
        container->layoutIfNeeded();
    }
    return view;
}

// MARK: Class-level state

void VLAlertView::setDefaultContainerView(const std::shared_ptr<ui::View>& view) {
    ns::DispatchQueue::main()->async([view] { state().defaultContainerView = view; });
}

std::shared_ptr<ui::View> VLAlertView::defaultContainerView() {
    return state().defaultContainerView;
}

void VLAlertView::setQueuedAlerts(std::deque<std::shared_ptr<VLAlert>> alerts) {
    state().queuedAlerts = std::move(alerts);
}

std::deque<std::shared_ptr<VLAlert>>& VLAlertView::queuedAlerts() {
    return state().queuedAlerts;
}

std::shared_ptr<VLAlertView> VLAlertView::currentAlertView() {
    return state().currentAlertView;
}

void VLAlertView::setCurrentAlertView(const std::shared_ptr<VLAlertView>& view) {
    state().currentAlertView = view;
}

void VLAlertView::dismissCurrentAlertViewAnimated(bool animated) {
    if (auto view = currentAlertView()) {
        view->dismissAlertViewAnimated(animated);
    }
}

void VLAlertView::resetForTesting() {
    if (auto view = currentAlertView()) {
        view->removeFromSuperview();
    }
    state() = {};
}

// MARK: Showing

void VLAlertView::showAlertWithTitle(const std::string& title, const ui::AttributedString& attributedMessage,
                                     const std::string& cancelButtonTitle, const std::string& actionButtonTitle,
                                     const std::shared_ptr<ui::View>& onView, Block actionBlock, Block cancelBlock) {
    showAlertWithTitle(title, attributedMessage, false, cancelButtonTitle, actionButtonTitle, onView,
                       std::move(actionBlock), std::move(cancelBlock));
}

void VLAlertView::showAlertWithTitle(const std::string& title, const ui::AttributedString& attributedMessage,
                                     bool needConfirm, const std::string& cancelButtonTitle,
                                     const std::string& actionButtonTitle, const std::shared_ptr<ui::View>& onView,
                                     Block actionBlock, Block cancelBlock) {
    if (attributedMessage.empty() && title.empty()) {
        return;
    }
    std::optional<ui::AttributedString> message;
    if (!attributedMessage.empty()) {
        message = attributedMessage;
    }
    ns::DispatchQueue::main()->async([=] {
        auto& s = state();
        if (!s.currentAlertView) {
            attach(onView ? onView : s.defaultContainerView);
        }
        s.queuedAlerts.push_back(VLAlert::alertWithTitle(title, message, needConfirm, cancelButtonTitle,
                                                         actionButtonTitle, actionBlock, cancelBlock));
        if (!s.currentAlertView->currentAlert()) {
            s.currentAlertView->loadNextItem();
        }
    });
}

void VLAlertView::showAlertWithTitle(const std::string& title, const std::string& message,
                                     const std::string& cancelButtonTitle, const std::string& actionButtonTitle,
                                     const std::shared_ptr<ui::View>& onView, Block actionBlock, Block cancelBlock) {
    showAlertWithTitle(title, message, false, cancelButtonTitle, actionButtonTitle, onView, std::move(actionBlock),
                       std::move(cancelBlock));
}

void VLAlertView::showAlertWithTitle(const std::string& title, const std::string& message, bool needConfirm,
                                     const std::string& cancelButtonTitle, const std::string& actionButtonTitle,
                                     const std::shared_ptr<ui::View>& onView, Block actionBlock, Block cancelBlock) {
    if (message.empty() && title.empty()) {
        return;
    }
    ui::AttributedString attributed;
    if (!message.empty()) {
        ui::ParagraphStyle paragraph;
        paragraph.lineSpacing = 2;
        paragraph.alignment = needConfirm ? ui::TextAlignmentLeft : ui::TextAlignmentCenter;
        ui::TextAttributes attributes;
        attributes.font = VLFont::velBrinFontOfSize(15);
        attributes.paragraphStyle = paragraph;
        attributed = ui::AttributedString(message, attributes);
    }
    showAlertWithTitle(title, attributed, needConfirm, cancelButtonTitle, actionButtonTitle, onView,
                       std::move(actionBlock), std::move(cancelBlock));
}

void VLAlertView::showGenericErrorAlert() {
    showSimpleAlert(VLString::genericErrorMessageString());
}

void VLAlertView::showSimpleAlert(const std::string& message) {
    showSimpleAlert(message, nullptr);
}

void VLAlertView::showSimpleAlert(const std::string& message, const std::shared_ptr<ui::View>& onView) {
    showAlertWithTitle({}, message, VLString::okButtonString(), {}, onView, nullptr, nullptr);
}

// MARK: Loading an alert

void VLAlertView::loadNextItem() {
    auto& queue = queuedAlerts();
    std::shared_ptr<VLAlert> next;
    if (!queue.empty()) {
        next = queue.front();
        queue.pop_front();
    }
    setupWithAlert(next);
    animate();
    adjustSizingToEnableScroll();
    layoutIfNeeded();
}

void VLAlertView::resetForNextAlert(const VLAlert& alert) {
    if (checkbox_ && checkbox_->superview() && !alert.useMessageConfirmCheckbox) {
        checkbox_->removeFromSuperview();
        if (auto leading = textViewLeadingConstraint.lock()) {
            leading->setConstant(kMessageInset);
        }
    }
    if (auto width = alertViewWidthConstraint.lock()) {
        width->setConstant(kCardWidth);
    }
    if (auto limit = textViewHeightConstraint.lock()) {
        limit->setConstant(kMessageHeightLimit);
        limit->setActive(true);
    }
    if (auto secondary = secondaryButton.lock()) {
        secondary->setEnabled(true);
        secondary->setAlpha(1);
    }
    closing_ = false;
    answered_ = false;
    setUserInteractionEnabled(true);
}

void VLAlertView::setupWithAlert(const std::shared_ptr<VLAlert>& alert) {
    if (!alert) {
        return;
    }
    resetForNextAlert(*alert);
    setupGradients();
    setupTextView();
    currentAlert_ = alert;
    setAccessibilityIdentifier("AlertView");
    auto title = titleLabel.lock();
    auto message = textView.lock();
    auto primary = primaryButton.lock();
    auto secondary = secondaryButton.lock();
    auto titleTop = titleTopConstraint.lock();
    auto messageBottom = textViewBottomConstraint.lock();
    auto primaryTop = primaryButtonTopConstraint.lock();

    titleTop->setConstant(alert->titleString.empty() ? 9 : 25);
    title->setFont(VLFont::boldVelBrinFontOfSize(20));
    title->setText(alert->titleString);
    message->setAttributedText(alert->messageString);
    configureTitleLabel();

    primary->setTitle(alert->cancelString, ui::ControlStateNormal);
    primary->setAccessibilityIdentifier("PrimaryAlertButton");
    secondary->setTitle(alert->actionString, ui::ControlStateNormal);
    secondary->setAccessibilityIdentifier("SecondAlertButton");
    secondary->setHidden(false);
    messageBottom->setConstant(10);
    primaryTop->setConstant(15);
    updateButtonShadow(*primary, true);
    updateButtonShadow(*secondary, true);
    if (alert->style == 1) {
        // The primary button moves up into the hidden secondary button's place, 10 below the message.
        messageBottom->setConstant(10 - secondary->frame().size.height - 15);
        secondary->setHidden(true);
        primary->setTitle(alert->cancelString, ui::ControlStateNormal);
        VLButton::setButtonType(*primary, VLButtonTypeCallToAction);
        // The look clips its corners; the lone button keeps its shadow.
        updateButtonShadow(*primary, true);
    } else {
        VLButton::setButtonType(*primary, VLButtonTypeWhiteOutlined);
        VLButton::setButtonType(*secondary, VLButtonTypeCallToAction);
        updateButtonShadow(*primary, false);
        updateButtonShadow(*secondary, false);
    }
    if (auto height = titleHeightConstraint.lock()) {
        height->setActive(true);
    }
    messageBottom->setActive(true);
    if (alert->useMessageConfirmCheckbox) {
        setupCheckBox();
    }
    layoutIfNeeded();
}

void VLAlertView::setupTextView() {
    auto message = textView.lock();
    ui::TextAttributes links;
    links.foregroundColor = VLColor::velBrinPinkColor();
    message->setLinkTextAttributes(links);
    message->setDelegate(std::static_pointer_cast<ui::TextViewDelegate>(ui::self(this)));
    message->setFont(VLFont::velBrinFontOfSize(10));
}

void VLAlertView::setupCheckBox() {
    if (!checkbox_) {
        checkbox_ = std::make_shared<VLCheckbox>();
        checkbox_->setTranslatesAutoresizingMaskIntoConstraints(false);
        checkbox_->setDelegate(std::static_pointer_cast<VLCheckboxDelegate>(ui::self(this)));
    }
    if (!checkbox_->superview()) {
        auto card = alertView.lock();
        auto message = textView.lock();
        auto title = titleLabel.lock();
        card->addSubview(checkbox_);
        ui::Layout()
            .width(checkbox_, 30)
            .add(checkbox_->topAnchor().constraintEqualToAnchor(message->topAnchor(), 10))
            .add(checkbox_->leadingAnchor().constraintEqualToAnchor(title->leadingAnchor()))
            .activate();
        textViewLeadingConstraint.lock()->setConstant(65);
    }
    checkbox_->setOn(false);
    checkboxDidToggleWithState(*checkbox_, false);
}

void VLAlertView::configureTitleLabel() {
    auto title = titleLabel.lock();
    titleHeightConstraint.lock()->setConstant(title->text().empty() ? 0 : 24);
}

void VLAlertView::updateButtonShadow(ui::Button& button, bool shadow) {
    auto layer = button.layer();
    layer->setShadowRadius(9);
    layer->setShadowColor(VLColor::velbrinSlateColor());
    layer->setShadowOffset({0, 8});
    layer->setShadowOpacity(0.25);
    layer->setMasksToBounds(!shadow);
}

// MARK: Answering

std::optional<bool> VLAlertView::shouldInteractWithURL(ui::TextView&, const std::string&, ns::Range) {
    // The link opens as usual; the alert then counts as answered with its primary button.
    std::weak_ptr<VLAlertView> weak = std::static_pointer_cast<VLAlertView>(ui::self(this));
    ns::DispatchQueue::main()->after(0.2, [weak] {
        if (auto self = weak.lock()) {
            self->primaryButtonClicked();
        }
    });
    return true;
}

void VLAlertView::checkboxDidToggleWithState(VLCheckbox&, bool state) {
    if (auto secondary = secondaryButton.lock()) {
        secondary->setEnabled(state);
        secondary->setAlpha(state ? 1.0 : 0.3);
    }
}

void VLAlertView::secondaryButtonClicked() {
    answer(true);
}

void VLAlertView::primaryButtonClicked() {
    answer(false);
}

void VLAlertView::answer(bool action) {
    // Taps that land while the view is closing would run the block a second time, and a view closed from
    // outside (reached by a late link answer) must not take the next alert from the queue.
    if (closing_ || currentAlertView().get() != this) {
        return;
    }
    auto keep = std::static_pointer_cast<VLAlertView>(ui::self(this));
    if (auto alert = currentAlert_) {
        const auto& block = action ? alert->actionCompletionBlock : alert->cancelCompletionBlock;
        if (block) {
            auto run = block;
            run();
        }
    }
    if (queuedAlerts().empty()) {
        answered_ = true;
        dismissAlertViewAnimated(true);
    } else {
        loadNextItem();
    }
}

// MARK: Interface file

void VLAlertView::registerInterfaceFile() {
    ui::Nib::registerClass<VLAlertView>([](VLAlertView& view) {
        view.setBackgroundColor(ui::Color::clearColor());
        auto backdrop = std::make_shared<ui::View>();
        backdrop->setBackgroundColor(ui::Color::blackColor());
        backdrop->setAlpha(kBackdropAlpha);
        backdrop->setAccessibilityIdentifier("AlertBackgroundView");
        auto card = std::make_shared<ui::View>();
        card->setBackgroundColor(ui::Color::whiteColor());
        card->layer()->setCornerRadius(12);
        card->setAccessibilityIdentifier("AlertCard");
        auto title = std::make_shared<ui::Label>();
        title->setTextAlignment(ui::TextAlignmentCenter);
        title->setTextColor(VLColor::velBrinSlateColor());
        title->setNumberOfLines(1);
        title->setAccessibilityIdentifier("AlertTitle");
        auto message = std::make_shared<ui::TextView>();
        message->setEditable(false);
        message->setBackgroundColor(ui::Color::whiteColor());
        message->setTextContainerInset({0, 0, 0, 0});
        message->setAccessibilityIdentifier("AlertMessage");
        auto top = std::make_shared<VLGradientView>();
        auto bottom = std::make_shared<VLGradientView>();
        top->setUserInteractionEnabled(false);
        bottom->setUserInteractionEnabled(false);
        auto secondary = alertButton("SecondAlertButton");
        auto primary = alertButton("PrimaryAlertButton");
        ui::onTap(*secondary, &view, [](VLAlertView& self) { self.secondaryButtonClicked(); });
        ui::onTap(*primary, &view, [](VLAlertView& self) { self.primaryButtonClicked(); });

        auto leading = message->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kMessageInset);
        auto messageBottom = secondary->topAnchor().constraintEqualToAnchor(message->bottomAnchor(), 10);
        auto limit = message->heightAnchor().constraintEqualToConstant(kMessageHeightLimit);
        auto fit = message->heightAnchor().constraintEqualToConstant(0);
        auto primaryTop = primary->topAnchor().constraintEqualToAnchor(secondary->bottomAnchor(), 15);
        ui::Layout layout;
        layout.add(view, {backdrop, card})
            .pinToSuperview(backdrop)
            .width(card, kCardWidth)
            .center(card, view)
            .add(card->topAnchor().constraintGreaterThanOrEqualToAnchor(view.safeAreaLayoutGuide()->topAnchor(), 20))
            // Below required: the view is built at zero size, where the margins cannot hold yet.
            .priority(kCardMarginPriority)
            .add(view.safeAreaLayoutGuide()->bottomAnchor().constraintGreaterThanOrEqualToAnchor(card->bottomAnchor(),
                                                                                                 20))
            .priority(kCardMarginPriority)
            .add(card, {title, message, top, bottom, secondary, primary})
            .pin(title, card, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {.top = 25, .leading = 20, .trailing = 20})
            .height(title, 24)
            .add(message->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 10))
            .add(leading)
            .add(message->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor(), -kMessageInset))
            .add(limit)
            .add(fit)
            .priority(ui::LayoutPriorityDefaultHigh)
            .pin(top, message, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal)
            .height(top, kGradientFadeDistance)
            .pin(bottom, message, ui::LayoutEdgeBottom | ui::LayoutEdgesHorizontal)
            .height(bottom, kGradientFadeDistance)
            .add(messageBottom)
            .pin(secondary, card, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
            .height(secondary, 44)
            .add(primaryTop)
            .pin(primary, card, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom,
                 {.leading = 20, .bottom = 20, .trailing = 20})
            .height(primary, 44);
        layout.activate();

        view.backgroundView = backdrop;
        view.alertView = card;
        view.titleLabel = title;
        view.textView = message;
        view.topGradientLayer = top;
        view.bottomGradientLayer = bottom;
        view.secondaryButton = secondary;
        view.primaryButton = primary;
        view.titleTopConstraint = layout.constraint(title, ui::LayoutAttributeTop);
        view.titleHeightConstraint = layout.constraint(title, ui::LayoutAttributeHeight);
        view.textViewLeadingConstraint = leading;
        view.textViewBottomConstraint = messageBottom;
        view.textViewHeightConstraint = limit;
        view.heightLimit_ = limit;
        view.textViewFitHeightConstraint = fit;
        view.primaryButtonTopConstraint = primaryTop;
        view.alertViewWidthConstraint = layout.constraint(card, ui::LayoutAttributeWidth);
    });
}

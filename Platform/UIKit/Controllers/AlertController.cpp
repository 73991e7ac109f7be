#include "UIKit/Controllers/AlertController.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Core/Layer.h"

#include <algorithm>

namespace ui {
namespace {
constexpr double kAlertWidth = 270;
constexpr double kButtonHeight = 44;
constexpr double kPadding = 16;
constexpr double kFieldHeight = 30;
} // namespace

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message,
                                 AlertControllerStyle preferredStyle)
    : alertTitle_(std::move(title)), message_(std::move(message)), style_(preferredStyle) {
    setModalPresentationStyle(ModalPresentationOverFullScreen);
    setModalTransitionStyle(ModalTransitionStyleCrossDissolve);
}

void AlertController::setAlertTitle(std::optional<std::string> title) {
    alertTitle_ = std::move(title);
    rebuild();
}

void AlertController::setMessage(std::optional<std::string> message) {
    message_ = std::move(message);
    rebuild();
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    VL_PARAMETER_ASSERT(action != nullptr);
    if (action->style() == AlertActionStyleCancel) {
        VL_ASSERT(std::none_of(actions_.begin(), actions_.end(),
                               [](const auto& a) { return a->style() == AlertActionStyleCancel; }),
                  "UIAlertController can only have one action with a style of UIAlertActionStyleCancel");
    }
    actions_.push_back(action);
    rebuild();
}

void AlertController::setPreferredAction(const std::shared_ptr<AlertAction>& action) {
    VL_ASSERT(!action || std::find(actions_.begin(), actions_.end(), action) != actions_.end(),
              "The -preferredAction of an alert controller must be contained in the -actions array.");
    preferredAction_ = action;
    rebuild();
}

void AlertController::addTextFieldWithConfigurationHandler(std::function<void(TextField&)> configuration) {
    VL_ASSERT(style_ == AlertControllerStyleAlert, "Text fields can only be added to an alert controller of style "
                                                   "UIAlertControllerStyleAlert");
    auto field = std::make_shared<TextField>();
    field->setBorderStyle(TextBorderStyleRoundedRect);
    field->setFont(Font::systemFontOfSize(13));
    if (configuration) {
        configuration(*field);
    }
    textFields_.push_back(field);
    if (card_) {
        card_->addSubview(field);
        view()->setNeedsLayout();
    }
}

std::shared_ptr<Button> AlertController::buttonForAction(const std::shared_ptr<AlertAction>& action) const {
    for (const auto& [weak, button] : buttons_) {
        if (weak.lock() == action) {
            return button;
        }
    }
    return nullptr;
}

bool AlertController::tapActionWithTitle(std::string_view title) {
    for (const auto& action : actions_) {
        if (action->title() == title) {
            return tapAction(action);
        }
    }
    return false;
}

bool AlertController::tapAction(const std::shared_ptr<AlertAction>& action) {
    if (!action || !action->isEnabled() || handled_ ||
        std::find(actions_.begin(), actions_.end(), action) == actions_.end()) {
        return false;
    }
    handled_ = true;
    auto self = std::static_pointer_cast<AlertController>(shared_from_this());
    auto run = [self, action] { action->runHandler(); };
    if (presentingViewController()) {
        dismiss(true, run);
    } else {
        run();
    }
    return true;
}

void AlertController::loadView() {
    auto view = std::make_shared<View>(Screen::mainScreen()->bounds());
    view->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
    view->setBackgroundColor(Color::colorWithWhite(0, 0.2));
    setView(view);
}

void AlertController::viewDidLoad() {
    ViewController::viewDidLoad();
    card_ = std::make_shared<View>();
    card_->setBackgroundColor(Color::colorWithWhite(0.98, 1));
    card_->layer()->setCornerRadius(14);
    card_->setClipsToBounds(true);
    card_->setAccessibilityIdentifier(style_ == AlertControllerStyleAlert ? "Alert" : "ActionSheet");
    view()->addSubview(card_);
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::systemFontOfSize(17, FontWeightSemibold));
    titleLabel_->setTextAlignment(TextAlignmentCenter);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setAccessibilityIdentifier("AlertTitle");
    card_->addSubview(titleLabel_);
    messageLabel_ = std::make_shared<Label>();
    messageLabel_->setFont(Font::systemFontOfSize(13));
    messageLabel_->setTextAlignment(TextAlignmentCenter);
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setAccessibilityIdentifier("AlertMessage");
    card_->addSubview(messageLabel_);
    for (const auto& field : textFields_) {
        card_->addSubview(field);
    }
    rebuild();
}

void AlertController::rebuild() {
    if (!card_) {
        return;
    }
    titleLabel_->setText(alertTitle_.value_or(""));
    titleLabel_->setHidden(!alertTitle_);
    messageLabel_->setText(message_.value_or(""));
    messageLabel_->setHidden(!message_);
    for (auto& [weak, button] : buttons_) {
        button->removeFromSuperview();
    }
    buttons_.clear();
    // Cancel goes last in a sheet and in alerts with more than two actions.
    std::vector<std::shared_ptr<AlertAction>> ordered = actions_;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const auto& a) { return a->style() != AlertActionStyleCancel; });
    // Two actions side by side put cancel on the left.
    if (style_ == AlertControllerStyleAlert && ordered.size() == 2 && ordered[1]->style() == AlertActionStyleCancel) {
        std::swap(ordered[0], ordered[1]);
    }
    std::weak_ptr<AlertController> weakSelf = std::static_pointer_cast<AlertController>(shared_from_this());
    for (const auto& action : ordered) {
        auto button = std::make_shared<Button>(ButtonTypeSystem);
        button->setTitle(action->title(), ControlStateNormal);
        const bool bold =
            action == preferredAction_ || (!preferredAction_ && action->style() == AlertActionStyleCancel);
        button->titleLabel()->setFont(Font::systemFontOfSize(17, bold ? FontWeightSemibold : FontWeightRegular));
        if (action->style() == AlertActionStyleDestructive) {
            button->setTitleColor(Color::systemRedColor(), ControlStateNormal);
        }
        button->setEnabled(action->isEnabled());
        button->setAccessibilityIdentifier(
            action->accessibilityIdentifier().empty() ? action->title() : action->accessibilityIdentifier());
        button->setAccessibilityLabel(action->title());
        std::weak_ptr<AlertAction> weakAction = action;
        button->addTarget({}, std::function<void()>([weakSelf, weakAction] {
                              auto self = weakSelf.lock();
                              auto a = weakAction.lock();
                              if (self && a) {
                                  self->tapAction(a);
                              }
                          }),
                          ControlEventTouchUpInside);
        card_->addSubview(button);
        buttons_.emplace_back(action, button);
    }
    view()->setNeedsLayout();
}

void AlertController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    if (!card_) {
        return;
    }
    const Rect b = view()->bounds();
    const double width = style_ == AlertControllerStyleAlert ? kAlertWidth : b.size.width - 16;
    const double inner = width - 2 * kPadding;
    double y = kPadding;
    for (const auto& label : {titleLabel_, messageLabel_}) {
        if (label->isHidden()) {
            continue;
        }
        const Size s = label->sizeThatFits({inner, 10000});
        label->setFrame({kPadding, y, inner, s.height});
        y += s.height + 4;
    }
    for (const auto& field : textFields_) {
        field->setFrame({kPadding, y, inner, kFieldHeight});
        y += kFieldHeight + 4;
    }
    y += kPadding - 4;
    const bool sideBySide = style_ == AlertControllerStyleAlert && buttons_.size() == 2;
    if (sideBySide) {
        buttons_[0].second->setFrame({0, y, width / 2, kButtonHeight});
        buttons_[1].second->setFrame({width / 2, y, width / 2, kButtonHeight});
        y += kButtonHeight;
    } else {
        for (const auto& [weak, button] : buttons_) {
            button->setFrame({0, y, width, kButtonHeight});
            y += kButtonHeight;
        }
    }
    const double height = y;
    if (style_ == AlertControllerStyleAlert) {
        card_->setFrame({(b.size.width - width) / 2, (b.size.height - height) / 2, width, height});
    } else {
        const double bottom = view()->safeAreaInsets().bottom + 8;
        card_->setFrame({8, b.size.height - bottom - height, width, height});
    }
}

} // namespace ui

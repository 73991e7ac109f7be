#pragma once
// An alert or action sheet presented like any screen: title, message, actions (default, cancel,
// destructive), optional text fields and a preferred action. Tapping an action's button dismisses the
// alert and then runs the action's handler.

#include "UIKit/Controllers/AlertAction.h"
#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Button;
class Label;
class TextField;

enum AlertControllerStyle : long {
    AlertControllerStyleActionSheet = 0,
    AlertControllerStyleAlert = 1,
};

class AlertController : public ViewController {
public:
    AlertController(std::optional<std::string> title, std::optional<std::string> message,
                    AlertControllerStyle preferredStyle);
    [[nodiscard]] static std::shared_ptr<AlertController>
    alertControllerWithTitle(std::optional<std::string> title, std::optional<std::string> message,
                             AlertControllerStyle preferredStyle) {
        return std::make_shared<AlertController>(std::move(title), std::move(message), preferredStyle);
    }
    [[nodiscard]] std::string className() const override { return "UIAlertController"; }

    [[nodiscard]] const std::optional<std::string>& alertTitle() const { return alertTitle_; }
    void setAlertTitle(std::optional<std::string> title);
    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message);
    [[nodiscard]] AlertControllerStyle preferredStyle() const { return style_; }

    // At most one cancel action.
    void addAction(const std::shared_ptr<AlertAction>& action);
    [[nodiscard]] const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    [[nodiscard]] std::shared_ptr<AlertAction> preferredAction() const { return preferredAction_; }
    void setPreferredAction(const std::shared_ptr<AlertAction>& action);
    // Alerts only.
    void addTextFieldWithConfigurationHandler(std::function<void(TextField&)> configuration = nullptr);
    [[nodiscard]] const std::vector<std::shared_ptr<TextField>>& textFields() const { return textFields_; }

    // Presses the action's button: dismisses the alert, then runs the handler. Returns false for a disabled
    // or unknown action.
    bool tapAction(const std::shared_ptr<AlertAction>& action);
    bool tapActionWithTitle(std::string_view title);
    [[nodiscard]] std::shared_ptr<Button> buttonForAction(const std::shared_ptr<AlertAction>& action) const;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void rebuild();

    std::optional<std::string> alertTitle_;
    std::optional<std::string> message_;
    AlertControllerStyle style_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::shared_ptr<AlertAction> preferredAction_;
    std::vector<std::shared_ptr<TextField>> textFields_;
    std::shared_ptr<View> card_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> messageLabel_;
    std::vector<std::pair<std::weak_ptr<AlertAction>, std::shared_ptr<Button>>> buttons_;
    bool handled_ = false;
};

} // namespace ui

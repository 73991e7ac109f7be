#pragma once
// A button of an alert or action sheet: title, style and the handler run once the alert has gone.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/ReferenceType.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

enum AlertActionStyle : long {
    AlertActionStyleDefault = 0,
    AlertActionStyleCancel = 1,
    AlertActionStyleDestructive = 2,
};

class AlertAction : public ns::Object, private ReferenceType {
public:
    using Handler = std::function<void(AlertAction& action)>;

    AlertAction(std::string_view title, AlertActionStyle style, Handler handler = nullptr)
        : title_(title), style_(style), handler_(std::move(handler)) {}
    [[nodiscard]] static std::shared_ptr<AlertAction> actionWithTitle(std::string_view title, AlertActionStyle style,
                                                                      Handler handler = nullptr) {
        return std::make_shared<AlertAction>(title, style, std::move(handler));
    }
    [[nodiscard]] std::string className() const override { return "UIAlertAction"; }

    [[nodiscard]] const std::string& title() const { return title_; }
    [[nodiscard]] AlertActionStyle style() const { return style_; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string_view id) { accessibilityIdentifier_ = id; }
    [[nodiscard]] bool hasHandler() const { return static_cast<bool>(handler_); }
    void runHandler() {
        if (handler_) {
            handler_(*this);
        }
    }

private:
    std::string title_;
    AlertActionStyle style_;
    Handler handler_;
    bool enabled_ = true;
    std::string accessibilityIdentifier_;
};

} // namespace ui

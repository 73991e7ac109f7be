#pragma once
// One alert waiting in the alert view's queue or on show. Made only by the factory, inside the show path.
// Empty titles stand for absent ones.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/AttributedString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class VLAlert : public ns::Object {
public:
    using Block = std::function<void()>;

    [[nodiscard]] std::string className() const override { return "VLAlert"; }

    // A lone action (no cancel title or block, but an action title and block) moves to the single button;
    // no titles at all give one OK button. style is 2 when both titles were passed, else 1.
    [[nodiscard]] static std::shared_ptr<VLAlert>
    alertWithTitle(const std::string& title, const std::optional<ui::AttributedString>& message,
                   bool useMessageConfirmCheckbox, const std::string& cancelButtonTitle,
                   const std::string& actionButtonTitle, Block actionCompletionBlock, Block cancelBlock);

    std::string titleString;
    std::optional<ui::AttributedString> messageString;
    std::string cancelString;
    std::string actionString;
    Block actionCompletionBlock;
    Block cancelCompletionBlock;
    unsigned long style = 1;
    bool useMessageConfirmCheckbox = false;
};

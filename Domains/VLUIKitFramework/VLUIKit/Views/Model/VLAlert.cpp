#include "VLUIKit/Views/Model/VLAlert.h"

#include "VLUtilities/Core/VLString.h"

std::shared_ptr<VLAlert> VLAlert::alertWithTitle(const std::string& title,
                                                 const std::optional<ui::AttributedString>& message,
                                                 bool useMessageConfirmCheckbox, const std::string& cancelButtonTitle,
                                                 const std::string& actionButtonTitle, Block actionCompletionBlock,
                                                 Block cancelBlock) {
    auto alert = std::make_shared<VLAlert>();
    alert->titleString = title;
    alert->messageString = message;
    alert->cancelString = cancelButtonTitle;
    alert->actionString = actionButtonTitle;
    alert->actionCompletionBlock = std::move(actionCompletionBlock);
    alert->cancelCompletionBlock = std::move(cancelBlock);
    if (!alert->cancelCompletionBlock && cancelButtonTitle.empty() && alert->actionCompletionBlock &&
        !actionButtonTitle.empty()) {
        alert->cancelCompletionBlock = std::move(alert->actionCompletionBlock);
        alert->cancelString = actionButtonTitle;
        alert->actionString.clear();
        alert->actionCompletionBlock = nullptr;
    }
    // The next two rules read the titles as passed, not as moved above.
    if (cancelButtonTitle.empty() && actionButtonTitle.empty()) {
        alert->cancelString = VLString::okButtonString();
    } else if (alert->cancelString.empty()) {
        // An action title without its block (or beside a cancel block) would leave the one button blank:
        // it shows the action title instead.
        alert->cancelString = actionButtonTitle;
    }
    alert->style = !cancelButtonTitle.empty() && !actionButtonTitle.empty() ? 2 : 1;
    alert->useMessageConfirmCheckbox = useMessageConfirmCheckbox;
    return alert;
}

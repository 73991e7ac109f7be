#include "VLUIKit/Views/Form/Common/VLDisabledActionsTextField.h"

#include <algorithm>

bool VLDisabledActionsTextField::canPerformAction(std::string_view action,
                                                  const std::shared_ptr<ns::Object>& sender) const {
    if (std::find(disabledActions_.begin(), disabledActions_.end(), action) != disabledActions_.end()) {
        return false;
    }
    return TextField::canPerformAction(action, sender);
}

std::vector<std::string> VLDisabledActionsTextField::editAndSelectionActions() {
    return {"cut:", "copy:", "paste:", "delete:", "select:", "selectAll:"};
}

std::shared_ptr<VLDisabledActionsTextField>
VLDisabledActionsTextField::readOnlyField(std::weak_ptr<ui::TextFieldDelegate> delegate) {
    auto field = std::make_shared<VLDisabledActionsTextField>();
    field->setDelegate(std::move(delegate));
    field->setTintColor(ui::Color::clearColor());
    field->setDisabledActions(editAndSelectionActions());
    return field;
}

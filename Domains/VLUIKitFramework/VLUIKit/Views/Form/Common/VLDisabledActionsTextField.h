#pragma once
// A text field that refuses the edit actions named in its list ("paste:", "select:" ...); the picker and
// date fields use it so that their value can't be typed, pasted or selected.

#include "UIKit/Controls/TextField.h"

#include <string>
#include <vector>

class VLDisabledActionsTextField : public ui::TextField {
public:
    VLDisabledActionsTextField() = default;
    [[nodiscard]] std::string className() const override { return "VLDisabledActionsTextField"; }

    [[nodiscard]] const std::vector<std::string>& disabledActions() const { return disabledActions_; }
    void setDisabledActions(std::vector<std::string> actions) { disabledActions_ = std::move(actions); }

    [[nodiscard]] bool canPerformAction(std::string_view action,
                                        const std::shared_ptr<ns::Object>& sender) const override;

    // The pickers' holder of their value: no cursor, none of the edit and selection actions, `delegate`.
    [[nodiscard]] static std::shared_ptr<VLDisabledActionsTextField>
    readOnlyField(std::weak_ptr<ui::TextFieldDelegate> delegate);
    // "cut:", "copy:", "paste:", "delete:", "select:", "selectAll:".
    [[nodiscard]] static std::vector<std::string> editAndSelectionActions();

private:
    std::vector<std::string> disabledActions_;
};

#pragma once
// The actions a swipe across a row reveals, first action nearest the edge.

#include "UIKit/Controls/ContextualAction.h"
#include "UIKit/Core/ReferenceType.h"

#include <memory>
#include <vector>

namespace ui {

class SwipeActionsConfiguration : public ns::Object, private ReferenceType {
public:
    explicit SwipeActionsConfiguration(std::vector<std::shared_ptr<ContextualAction>> actions)
        : actions_(std::move(actions)) {}

    [[nodiscard]] static std::shared_ptr<SwipeActionsConfiguration>
    configurationWithActions(std::vector<std::shared_ptr<ContextualAction>> actions) {
        return std::make_shared<SwipeActionsConfiguration>(std::move(actions));
    }

    [[nodiscard]] std::string className() const override { return "UISwipeActionsConfiguration"; }
    [[nodiscard]] const std::vector<std::shared_ptr<ContextualAction>>& actions() const { return actions_; }
    // A full swipe performs the first action.
    [[nodiscard]] bool performsFirstActionWithFullSwipe() const { return performsFirst_; }
    void setPerformsFirstActionWithFullSwipe(bool value) { performsFirst_ = value; }

private:
    std::vector<std::shared_ptr<ContextualAction>> actions_;
    bool performsFirst_ = true;
};

} // namespace ui

#pragma once
// The empty state of a list: an optional title view on top, a message with an optional sub-message, and
// separator lines above and below.

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>

class VLNoResultsView : public ui::View, public ui::NibLoadable<VLNoResultsView>, public ui::NibAwakable {
public:
    [[nodiscard]] std::string className() const override { return "VLNoResultsView"; }
    static void registerInterfaceFile();
    void awakeFromNib() override;

    // nullptr collapses the title area.
    void addTitleView(const std::shared_ptr<ui::View>& titleView);
    void setMessage(const std::string& message);
    void setMessage(const std::optional<std::string>& message, const std::optional<std::string>& subMessage);
    void hideTopSeparator();
    void showTopSeparator();
    void hideBottomSeparator();
    void showBottomSeparator();

    [[nodiscard]] const std::shared_ptr<ui::View>& titleContainer() const { return titleContainer_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& titleContainerHeightConstraint() const {
        return titleContainerHeightConstraint_;
    }
    [[nodiscard]] const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& topSeparator() const { return topSeparator_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& bottomSeparator() const { return bottomSeparator_; }

private:
    std::shared_ptr<ui::View> titleContainer_;
    ui::LayoutConstraintPtr titleContainerHeightConstraint_;
    std::shared_ptr<ui::Label> messageLabel_;
    std::shared_ptr<ui::View> topSeparator_;
    std::shared_ptr<ui::View> bottomSeparator_;
};

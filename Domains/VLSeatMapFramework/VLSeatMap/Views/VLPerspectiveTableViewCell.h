#pragma once
// A table row that shows one view-from-section panel in its minimal design.

#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Nib.h"

#include <functional>
#include <memory>

namespace ui {
class ViewController;
}
class VLEvent;
class VLPerspectiveView;
class VLTicket;

class VLPerspectiveTableViewCell : public ui::TableViewCell,
                                   public ui::NibAwakable,
                                   private ui::NibLoadable<VLPerspectiveTableViewCell> {
public:
    VLPerspectiveTableViewCell();
    [[nodiscard]] std::string className() const override { return "VLPerspectiveTableViewCell"; }
    static void registerInterfaceFile();

    [[nodiscard]] static double heightForWidth(double width, bool withBorder);

    [[nodiscard]] std::shared_ptr<ui::ViewController> parentViewController() const {
        return parentViewController_.lock();
    }
    // Kept weakly and handed to the panel.
    void setParentViewController(const std::shared_ptr<ui::ViewController>& controller);
    void useMinimalDesign();
    // Shows the section in the panel, whose clear button then goes.
    void showEvent(const std::shared_ptr<VLEvent>& event, const std::shared_ptr<VLTicket>& ticket,
                   bool shouldShowVROptions, std::function<void()> success, std::function<void()> failure);
    void VRViewDismissed();

    void awakeFromNib() override;

    std::weak_ptr<ui::View> containerPerspectiveView; // outlet
    [[nodiscard]] const std::shared_ptr<VLPerspectiveView>& perspectiveView() const { return perspectiveView_; }

private:
    std::weak_ptr<ui::ViewController> parentViewController_;
    std::shared_ptr<VLPerspectiveView> perspectiveView_;
};

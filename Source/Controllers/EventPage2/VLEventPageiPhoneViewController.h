#pragma once
// The event page's container: header on top, the filter bar (its height from the filter service), the seat
// map, the listings below; the zero-inventory page over map and listings, the preselect sheet and the
// tooltip overlay over the whole page, the floating filter button near the bottom. A listing detail or the
// info page is pushed through the coordinator's router.

#include "Source/Controllers/EventPage2/VLEventPageViewController.h"

#include "UIKit/Core/LayoutConstraint.h"

#include <map>
#include <memory>
#include <string>

class VLEventPageiPhoneViewController : public VLEventPageViewController,
                                        public VLEventPageRoutingViewControllerProtocol {
public:
    static constexpr double kMapHeight = 230;
    using VLEventPageViewController::VLEventPageViewController;
    [[nodiscard]] std::string className() const override { return "VLEventPageiPhoneViewController"; }

    void viewDidLoad() override;

    bool showSubViewController(const std::shared_ptr<ui::ViewController>& viewController) override;
    bool showSubViewController(const std::shared_ptr<ui::ViewController>& viewController, bool animated) override;
    bool hideSubViewController(const std::shared_ptr<ui::ViewController>& viewController) override;
    bool hideSubViewController(const std::shared_ptr<ui::ViewController>& viewController, bool animated) override;
    bool updateSubViewController(const std::shared_ptr<ui::ViewController>& viewController) override;
    std::shared_ptr<ui::ViewController> routingViewController() override { return selfAs<ui::ViewController>(); }

    enum Slot { SlotHeader, SlotFilter, SlotMap, SlotListing, SlotPage, SlotSheet, SlotOverlay, SlotFloating, SlotAR };
    [[nodiscard]] std::shared_ptr<ui::View> slotView(Slot slot) const;
    // The screen shown in a slot, if any.
    [[nodiscard]] std::shared_ptr<ui::ViewController> screenInSlot(Slot slot) const;

private:
    [[nodiscard]] std::optional<Slot> slotFor(const std::shared_ptr<ui::ViewController>& viewController) const;
    void place(const std::shared_ptr<ui::ViewController>& viewController, Slot slot);

    std::map<Slot, std::shared_ptr<ui::View>> slots_;
    std::map<Slot, std::weak_ptr<ui::ViewController>> shown_;
    ui::LayoutConstraintPtr filterHeight_;
    ui::LayoutConstraintPtr mapHeight_;
};

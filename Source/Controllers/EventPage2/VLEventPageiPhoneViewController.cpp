#include "Source/Controllers/EventPage2/VLEventPageiPhoneViewController.h"

#include "Source/Controllers/EventPage2/Header/VLEventPageHeaderViewController.h"
#include "Source/Controllers/EventPage2/VLEventPageARController.h"
#include "Source/Controllers/EventPage2/VLEventPageCoordinator.h"
#include "Source/Controllers/VLNavigationRouter.h"

#include "VLUtilities/UI/VLViewController.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Core/Layout.h"

namespace {

constexpr double kFloatingWidth = 160;
constexpr double kFloatingHeight = 44;

} // namespace

void VLEventPageiPhoneViewController::viewDidLoad() {
    VLEventPageViewController::viewDidLoad();
    auto c = coordinator();
    if (auto nav = navigationController(); nav && c->router()) {
        c->router()->setNavigationController(nav);
    }
    c->setParentContainer(selfAs<VLEventPageiPhoneViewController>());

    auto root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    for (Slot slot : {SlotHeader, SlotFilter, SlotMap, SlotListing, SlotPage, SlotAR}) {
        slots_[slot] = std::make_shared<ui::View>();
        slots_[slot]->setClipsToBounds(true);
    }
    slots_[SlotPage]->setHidden(true);
    slots_[SlotAR]->setHidden(true);
    auto safe = root->safeAreaLayoutGuide();
    ui::Layout layout;
    layout
        .add(root, {slots_[SlotHeader], slots_[SlotFilter], slots_[SlotMap], slots_[SlotListing], slots_[SlotPage],
                    slots_[SlotAR]})
        .pin(slots_[SlotHeader], safe, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal)
        .height(slots_[SlotHeader], VLEventPageHeaderViewController::kHeaderHeight)
        .below(slots_[SlotFilter], slots_[SlotHeader])
        .pin(slots_[SlotFilter], root, ui::LayoutEdgesHorizontal)
        .height(slots_[SlotFilter], 0)
        .below(slots_[SlotMap], slots_[SlotFilter])
        .pin(slots_[SlotMap], root, ui::LayoutEdgesHorizontal)
        .height(slots_[SlotMap], 0)
        .below(slots_[SlotListing], slots_[SlotMap])
        .pin(slots_[SlotListing], root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom)
        .below(slots_[SlotPage], slots_[SlotHeader])
        .pin(slots_[SlotPage], root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom)
        .pin(slots_[SlotAR], slots_[SlotMap], ui::LayoutEdgeTop | ui::LayoutEdgeTrailing, {.top = 8, .trailing = 8})
        .size(slots_[SlotAR], {56, 56});
    filterHeight_ = layout.constraint(slots_[SlotFilter], ui::LayoutAttributeHeight);
    mapHeight_ = layout.constraint(slots_[SlotMap], ui::LayoutAttributeHeight);
    layout.activate();

    place(c->headerController() ? c->headerController()->viewController() : nullptr, SlotHeader);
    place(c->filterController()->viewController(), SlotFilter);
    place(c->listingController()->viewController(), SlotListing);
    updateSubViewController(c->filterController()->viewController());
}

std::shared_ptr<ui::View> VLEventPageiPhoneViewController::slotView(Slot slot) const {
    const auto it = slots_.find(slot);
    return it == slots_.end() ? nullptr : it->second;
}

std::shared_ptr<ui::ViewController> VLEventPageiPhoneViewController::screenInSlot(Slot slot) const {
    const auto it = shown_.find(slot);
    return it == shown_.end() ? nullptr : it->second.lock();
}

std::optional<VLEventPageiPhoneViewController::Slot>
VLEventPageiPhoneViewController::slotFor(const std::shared_ptr<ui::ViewController>& vc) const {
    const auto c = coordinator();
    const auto is = [&](const auto& service) { return service && service->viewController() == vc; };
    if (is(c->headerController())) {
        return SlotHeader;
    }
    if (is(c->filterController())) {
        return SlotFilter;
    }
    if (is(c->listingController())) {
        return SlotListing;
    }
    if (is(c->seatMapController())) {
        return SlotMap;
    }
    if (is(c->emptyController())) {
        return SlotPage;
    }
    if (is(c->preselectController())) {
        return SlotSheet;
    }
    if (is(c->overlayController())) {
        return SlotOverlay;
    }
    if (is(c->floatingFilterController())) {
        return SlotFloating;
    }
    if (is(c->arController())) {
        return SlotAR;
    }
    return std::nullopt;
}

void VLEventPageiPhoneViewController::place(const std::shared_ptr<ui::ViewController>& vc, Slot slot) {
    if (!vc || !isViewLoaded()) {
        return;
    }
    if (auto old = screenInSlot(slot); old && old != vc) {
        VLViewController::removeViewFromParentViewController(*old);
    }
    shown_[slot] = vc;
    auto root = view();
    if (auto container = slotView(slot)) {
        VLViewController::addViewToContainer(*vc, *container, *this, true);
        container->setHidden(false);
        if (slot == SlotMap) {
            mapHeight_->setConstant(kMapHeight);
        }
        return;
    }
    addChildViewController(vc);
    auto child = vc->view();
    ui::Layout layout;
    layout.add(root, {child});
    if (slot == SlotFloating) {
        layout.pin(child, root->safeAreaLayoutGuide(), ui::LayoutEdgeBottom, {.bottom = 16})
            .centerX(child, root)
            .size(child, {kFloatingWidth, kFloatingHeight});
    } else {
        layout.pinToSuperview(child);
    }
    layout.activate();
    vc->didMoveToParentViewController(selfAs<ui::ViewController>());
}

bool VLEventPageiPhoneViewController::showSubViewController(const std::shared_ptr<ui::ViewController>& vc) {
    return showSubViewController(vc, true);
}

bool VLEventPageiPhoneViewController::showSubViewController(const std::shared_ptr<ui::ViewController>& vc,
                                                            bool animated) {
    if (!vc) {
        return true;
    }
    if (auto slot = slotFor(vc)) {
        place(vc, *slot);
        return true;
    }
    // Anything else (a listing detail, the info page) is pushed.
    if (auto router = coordinator()->router()) {
        router->push(vc, animated);
    }
    return true;
}

bool VLEventPageiPhoneViewController::hideSubViewController(const std::shared_ptr<ui::ViewController>& vc) {
    return hideSubViewController(vc, true);
}

bool VLEventPageiPhoneViewController::hideSubViewController(const std::shared_ptr<ui::ViewController>& vc, bool) {
    if (!vc) {
        return true;
    }
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
        if (it->second.lock() == vc) {
            const Slot slot = it->first;
            shown_.erase(it);
            VLViewController::removeViewFromParentViewController(*vc);
            if (auto container = slotView(slot);
                container && slot != SlotHeader && slot != SlotFilter && slot != SlotListing) {
                container->setHidden(true);
            }
            if (slot == SlotMap) {
                mapHeight_->setConstant(0);
            }
            break;
        }
    }
    return true;
}

bool VLEventPageiPhoneViewController::updateSubViewController(const std::shared_ptr<ui::ViewController>& vc) {
    auto c = coordinator();
    if (vc && vc == c->filterController()->viewController() && filterHeight_) {
        filterHeight_->setConstant(c->filterController()->heightForFilterView());
    }
    return true;
}

#include "VLSeatMap/Views/VLPerspectiveTableViewCell.h"

#include "VLSeatMap/Views/VLPerspectiveView.h"

#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Layer.h"

VLPerspectiveTableViewCell::VLPerspectiveTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyleDefault, "VLPerspectiveTableViewCell") {}

void VLPerspectiveTableViewCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLPerspectiveTableViewCell>([](VLPerspectiveTableViewCell& cell) {
        cell.setFrame({0, 0, 375, 200});
        auto container = std::make_shared<ui::View>();
        container->setAccessibilityIdentifier("VFSCellContainer");
        cell.contentView()->addSubview(container);
        VLView::pinEdgesToSuperViewWithLeading(*container, 16, 16, 8, 8);
        cell.containerPerspectiveView = container;
    });
}

double VLPerspectiveTableViewCell::heightForWidth(double width, bool withBorder) {
    return VLPerspectiveView::heightForWidth(width, withBorder);
}

void VLPerspectiveTableViewCell::awakeFromNib() {
    setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    perspectiveView_ = VLView::nibInstance<VLPerspectiveView>();
    if (!perspectiveView_) {
        return;
    }
    perspectiveView_->useMinimalDesign();
    perspectiveView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (auto container = containerPerspectiveView.lock()) {
        container->layer()->setCornerRadius(5);
        container->setClipsToBounds(true);
        container->layer()->setMasksToBounds(true);
        container->addSubview(perspectiveView_);
        VLView::pinEdgesToView(*perspectiveView_, *container);
    }
}

void VLPerspectiveTableViewCell::setParentViewController(const std::shared_ptr<ui::ViewController>& controller) {
    parentViewController_ = controller;
    if (perspectiveView_) {
        perspectiveView_->setParentViewController(controller);
    }
}

void VLPerspectiveTableViewCell::useMinimalDesign() {
    if (perspectiveView_) {
        perspectiveView_->useMinimalDesign();
    }
}

void VLPerspectiveTableViewCell::showEvent(const std::shared_ptr<VLEvent>& event,
                                           const std::shared_ptr<VLTicket>& ticket, bool shouldShowVROptions,
                                           std::function<void()> success, std::function<void()> failure) {
    if (!perspectiveView_) {
        return;
    }
    perspectiveView_->showEvent(event, ticket, shouldShowVROptions, std::move(success), std::move(failure));
    perspectiveView_->removeCloseButton();
}

void VLPerspectiveTableViewCell::VRViewDismissed() {
    if (perspectiveView_) {
        perspectiveView_->VRViewDismissed();
    }
}

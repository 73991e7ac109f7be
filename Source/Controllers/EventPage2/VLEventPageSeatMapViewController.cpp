#include "Source/Controllers/EventPage2/VLEventPageSeatMapViewController.h"

#include "UIKit/Core/Nib.h"
#include "VLSeatMap/Views/VLPerspectiveView.h"
#include "VLSeatMap/Views/VLSeatMapBubbleView.h"
#include "VLUIKit/Views/ProgressHUD/VLProgressHUD.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLVenueConfiguration.h"
#include "VLSeatMap/Models/VLSeatMapUserConfig.h"

#include "UIKit/Core/Layout.h"
#include "VLUtilities/Core/VLString.h"

namespace {
constexpr double kMapSize = 4096;
}

void VLEventPageSeatMapViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setTitle(VLString::localized("velbrin_venue_map_title"));
    view()->setBackgroundColor(ui::Color::whiteColor());
    setupLayerView();
    setupBubble();
    if (auto provider = seatMapServiceDelegate()) {
        provider->viewControllerReadyForService(selfAs<ui::ViewController>());
    }
}

void VLEventPageSeatMapViewController::setupLayerView() {
    contentViewCopy_ = std::make_shared<ui::View>();
    contentViewCopy_->setFrame({{0, 0}, {kMapSize, kMapSize}});
    layerView_ = std::make_shared<ui::View>();
    layerView_->setFrame({{0, 0}, {kMapSize, kMapSize}});
    contentViewCopy_->addSubview(layerView_);
    view()->addSubview(contentViewCopy_);
}

void VLEventPageSeatMapViewController::setupBubble() {
    const auto event = this->event();
    const auto configuration = event ? event->venueConfiguration() : nullptr;
    const bool bestValue = configuration && configuration->showTicketRecommendation();
    const bool showRow = !(configuration && configuration->generalAdmissionOnly());
    bubbleView_ = VLSeatMapBubbleView::initWithFrame({{0, 0}, {kMapSize, kMapSize}}, bestValue, showRow);
    bubbleView_->setHidden(true);
    contentViewCopy_->addSubview(bubbleView_);
}

void VLEventPageSeatMapViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    setupSectionZoneToggleView();
}

void VLEventPageSeatMapViewController::setupSectionZoneToggleView() {
    const auto provider = seatMapServiceDelegate();
    const auto config = provider ? provider->seatMapUserConfig() : nullptr;
    if (sectionZoneToggleView_ || !config || !config->shouldDefaultMultiSelectSection()) {
        return;
    }
    const auto root = view();
    const auto size = root->bounds().size;
    sectionZoneToggleView_ = VLSectionZoneToggleView::initWithDelegate(
        std::dynamic_pointer_cast<VLSectionZoneToggleViewDelegate>(selfAs<ui::ViewController>()), size.width - 40);
    sectionZoneToggleView_->setFrame({{20, size.height - 15 - 40}, {40, 40}});
    sectionZoneToggleView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleTopMargin);
    root->addSubview(sectionZoneToggleView_);
}

std::shared_ptr<VLEvent> VLEventPageSeatMapViewController::event() const {
    const auto provider = seatMapServiceDelegate();
    return provider ? provider->event() : nullptr;
}

// The layer map draws from the seat-map model, not from an image.
bool VLEventPageSeatMapViewController::loadWithSeatmapImage(const std::shared_ptr<ui::Image>& image) {
    (void)image;
    return false;
}

void VLEventPageSeatMapViewController::showLoader() {
    VLProgressHUD::presentSpinnerInView(view());
}

void VLEventPageSeatMapViewController::hideLoader() {
    VLProgressHUD::removeSpinnerFromView(view());
}

void VLEventPageSeatMapViewController::updateWithAvailableSections(const std::vector<std::string>& sectionIds) {
    (void)sectionIds;
}

void VLEventPageSeatMapViewController::highlightSection(const std::optional<std::string>& sectionId,
                                                        const std::shared_ptr<VLTicket>& ticket) {
    (void)sectionId;
    (void)ticket;
}

void VLEventPageSeatMapViewController::updatePriceBubbleWithPrice(const std::string& price, unsigned long bestValue,
                                                                  const std::optional<std::string>& rowText,
                                                                  const std::string& rowId,
                                                                  const std::string& sectionId) {
    (void)rowId;
    (void)sectionId;
    if (!bubbleView_) {
        return;
    }
    bubbleView_->setPriceText(price);
    if (rowText) {
        bubbleView_->setRowText(*rowText);
    }
    if (bestValue != 0) {
        bubbleView_->setBestValue(bestValue);
    }
}

void VLEventPageSeatMapViewController::showPerspectiveWithTicket(const std::shared_ptr<VLTicket>& ticket) {
    const auto provider = seatMapServiceDelegate();
    const auto event = this->event();
    if (!ticket || !provider || !provider->isInteractiveMap() || !event || !event->hasSeatView()) {
        return;
    }
    if (!vfsView_) {
        vfsView_ = ui::Nib::load<VLPerspectiveView>();
        if (!vfsView_) {
            return;
        }
        const auto width = view()->bounds().size.width;
        vfsView_->setFrame({{0, 0}, {width, VLPerspectiveView::heightForWidth(width, true)}});
        view()->addSubview(vfsView_);
    }
    vfsView_->showEvent(event, ticket, false, nullptr, nullptr);
}

void VLEventPageSeatMapViewController::hideVFS() {
    if (vfsView_) {
        vfsView_->removeFromSuperview();
    }
    vfsView_ = nullptr;
}

#pragma once
// The layer-drawn seat-map screen of the event page, as far as the vector seat map builds on it: its own
// 4096 by 4096 map content with the price bubble, the section/zone toggle, the view-from-section panel and
// the loader, and the calls of the seat-map bridge. Subclasses draw the map their own way.

#include "Source/Controllers/EventPage2/VLEventPageSeatMapServiceProvider.h"
#include "Source/Controllers/EventPage2/VLSeatMapInteractiveDisplayable.h"
#include "Source/Controllers/EventPage2/VLSectionZoneToggleView.h"

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <optional>
#include <string>

class VLEvent;
class VLTicket;
class VLSeatMapBubbleView;
class VLPerspectiveView;

class VLEventPageSeatMapViewController : public ui::ViewController,
                                         public VLSeatMapInteractiveDisplayable,
                                         public VLSectionZoneToggleViewDelegate {
public:
    [[nodiscard]] std::string className() const override { return "VLEventPageSeatMapViewController"; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    [[nodiscard]] std::shared_ptr<VLEventPageSeatMapServiceProvider> seatMapServiceDelegate() const {
        return serviceDelegateAs<VLEventPageSeatMapServiceProvider>();
    }
    // The service delegate's event.
    [[nodiscard]] std::shared_ptr<VLEvent> event() const;

    [[nodiscard]] const std::shared_ptr<VLSectionZoneToggleView>& sectionZoneToggleView() const {
        return sectionZoneToggleView_;
    }
    [[nodiscard]] const std::shared_ptr<VLPerspectiveView>& vfsView() const { return vfsView_; }
    [[nodiscard]] const std::shared_ptr<VLSeatMapBubbleView>& bubbleView() const { return bubbleView_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& contentViewCopy() const { return contentViewCopy_; }

    // VLSeatMapDisplayable
    bool loadWithSeatmapImage(const std::shared_ptr<ui::Image>& image) override;
    void showLoader() override;
    void hideLoader() override;
    // VLSeatMapInteractiveDisplayable
    void updateWithAvailableSections(const std::vector<std::string>& sectionIds) override;
    void highlightSection(const std::optional<std::string>& sectionId,
                          const std::shared_ptr<VLTicket>& ticket) override;
    void updatePriceBubbleWithPrice(const std::string& price, unsigned long bestValue,
                                    const std::optional<std::string>& rowText, const std::string& rowId,
                                    const std::string& sectionId) override;
    [[nodiscard]] long mode() const override { return mode_; }
    void setMode(long mode) override { mode_ = mode; }
    // Acts on this screen's own layer map, which draws no sections here.
    void scrollMapToRevealSection(const std::string& sectionId) override { (void)sectionId; }

    // The view-from-section panel for the ticket's section, when the map is interactive.
    void showPerspectiveWithTicket(const std::shared_ptr<VLTicket>& ticket);
    virtual void hideVFS();

    // VLSectionZoneToggleViewDelegate: nothing here; the interactive maps answer.
    void didPressToggleButtonInSectionZoneToggleView(VLSectionZoneToggleView&, bool) override {}
    void didPressSectionButtonInSectionZoneToggleView(VLSectionZoneToggleView&) override {}
    void didPressZoneButtonInSectionZoneToggleView(VLSectionZoneToggleView&) override {}
    void didPressResetButtonInSectionZoneToggleView(VLSectionZoneToggleView&) override {}

protected:
    void setVfsView(std::shared_ptr<VLPerspectiveView> view) { vfsView_ = std::move(view); }

private:
    void setupLayerView();
    void setupBubble();
    void setupSectionZoneToggleView();

    long mode_ = 0;
    std::shared_ptr<ui::View> contentViewCopy_;
    std::shared_ptr<ui::View> layerView_;
    std::shared_ptr<VLSeatMapBubbleView> bubbleView_;
    std::shared_ptr<VLSectionZoneToggleView> sectionZoneToggleView_;
    std::shared_ptr<VLPerspectiveView> vfsView_;
};

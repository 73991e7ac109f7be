#pragma once
// The seat-map service of the event page: makes the map screen for the event, passes it the available
// sections, the highlighted listing and the selection mode, and reports its selected sections to the
// coordinator.

#include "Source/Controllers/EventPage2/VLEventPageSeatMapServiceProvider.h"

#include "VLSearch/Search/Models/VLMultiTicketItem.h"

#include "Foundation/Core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLBlendedListing;
class VLEvent;
class VLNavigationRouter;
class VLSeatFilterParameter;
class VLSeatMapUserConfig;
class VLSeatMapModel;
namespace ui {
class Image;
}

class VLEventPageSeatMapControllerDelegate {
public:
    virtual ~VLEventPageSeatMapControllerDelegate() = default;
    virtual void didChangeSelectedSections(const std::optional<std::vector<std::string>>& sectionIds) = 0;
    [[nodiscard]] virtual std::shared_ptr<VLSeatFilterParameter> filterParameter() const = 0;
    [[nodiscard]] virtual long sortType() const = 0;
    [[nodiscard]] virtual std::shared_ptr<VLSeatMapUserConfig> seatMapUserConfig() const = 0;
};

class VLEventPageSeatMapController : public ns::Object, public VLEventPageSeatMapServiceProvider {
public:
    using Sections = std::optional<std::vector<std::string>>;

    std::shared_ptr<ui::ViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return viewController_; }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>& viewController) override;

    void setupWithEvent(const std::shared_ptr<VLEvent>& event) { event_ = event; }
    [[nodiscard]] std::shared_ptr<VLEvent> event() const override { return event_; }
    [[nodiscard]] std::shared_ptr<VLSeatMapModel> seatMapData() const override;
    void didLoadSeatmap(const std::shared_ptr<ui::ViewController>& seatMap, bool success) override;
    [[nodiscard]] bool isInteractiveMap() const override;
    [[nodiscard]] bool mapLoaded() const { return mapLoaded_; }
    // The image arrived: an interactive screen builds its map over it, the static one shows it.
    void mapImageDidLoad(const std::shared_ptr<ui::Image>& image);
    [[nodiscard]] bool shouldShow3DView() const { return shouldShow3DView_; }
    void setShouldShow3DView(bool v) { shouldShow3DView_ = v; }
    void setDelegate(const std::shared_ptr<VLEventPageSeatMapControllerDelegate>& d) { delegate_ = d; }
    [[nodiscard]] std::shared_ptr<VLEventPageSeatMapControllerDelegate> delegate() const { return delegate_.lock(); }
    void setCoordinator(const std::shared_ptr<ns::Object>& coordinator) { coordinator_ = coordinator; }
    void setRouter(std::shared_ptr<VLNavigationRouter> router) { router_ = std::move(router); }
    [[nodiscard]] std::shared_ptr<VLSeatMapUserConfig> seatMapUserConfig() const override;

    void updateWithAvailableSections(const std::vector<std::string>& sectionIds, const VLMultiTicketItem::Rows& rows);
    void updateWithFilterChanges();
    void updateWithHighlightedListing(const std::shared_ptr<VLBlendedListing>& listing, bool isAllInPrice);
    void didChangeSelectedSections(const Sections& sectionIds) override;

    [[nodiscard]] const std::vector<std::string>& availableSections() const { return availableSections_; }
    [[nodiscard]] const VLMultiTicketItem::Rows& availableRows() const { return availableRows_; }
    [[nodiscard]] std::shared_ptr<VLBlendedListing> highlightedListing() const { return highlightedListing_; }
    [[nodiscard]] const Sections& selectedSections() const { return selectedSections_; }

    [[nodiscard]] std::string className() const override { return "VLEventPageSeatMapController"; }

private:
    std::shared_ptr<ui::ViewController> viewController_;
    std::shared_ptr<VLEvent> event_;
    std::weak_ptr<VLEventPageSeatMapControllerDelegate> delegate_;
    std::weak_ptr<ns::Object> coordinator_;
    std::shared_ptr<VLNavigationRouter> router_;
    bool shouldShow3DView_ = false;
    std::vector<std::string> availableSections_;
    VLMultiTicketItem::Rows availableRows_;
    std::shared_ptr<VLBlendedListing> highlightedListing_;
    Sections selectedSections_;
    bool mapLoaded_ = false;
};

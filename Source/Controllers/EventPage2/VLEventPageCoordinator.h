#pragma once
// The hub of the event page: creates the data controller and the page's services, asks the container to show
// or hide their screens, turns every filter, sort, preselect, map and paging request into a listing request
// and hands the results to the listing, the map and the preselect sheet. It holds its container weakly.

#include "Source/Controllers/EventPage2/VLEventPageDataController.h"
#include "Source/Controllers/EventPage2/VLEventPageEmptyController.h"
#include "Source/Controllers/EventPage2/VLEventPageFilterController.h"
#include "Source/Controllers/EventPage2/VLEventPageFloatingFilterController.h"
#include "Source/Controllers/EventPage2/VLEventPageHeaderController.h"
#include "Source/Controllers/EventPage2/VLEventPageListingController.h"
#include "Source/Controllers/EventPage2/VLEventPageOverlayController.h"
#include "Source/Controllers/EventPage2/VLEventPagePreselectController.h"
#include "Source/Controllers/EventPage2/VLEventPageSeatMapController.h"
#include "Source/Controllers/EventPage2/VLEventPageViewContainer.h"
#include "Source/Controllers/VLCoordinator.h"
#include "Source/Screens/VLPageScreens.h"

#include <memory>
#include <optional>
#include <string>

class VLEventPageARController;
class VLEventPageConfiguration;
class VLEventPriceAlertManager;
class VLNavigationRouter;

class VLEventPageCoordinator : public VLCoordinator,
                               public VLEventPagePreselectControllerDelegate,
                               public VLEventPageSeatMapControllerDelegate,
                               public VLEventPageFilterControllerDelegate,
                               public VLEventPageFloatingFilterControllerDelegate,
                               public VLEventPageListingControllerDelegate,
                               public VLTicketDetailsViewControllerDelegate,
                               public VLEventPageHeaderControllerDelegate,
                               public VLEventPageEmptyControllerDelegate {
public:
    // Fully set up: data controller, services and experiments.
    [[nodiscard]] static std::shared_ptr<VLEventPageCoordinator>
    initWithEvent(const std::shared_ptr<VLEvent>& event, std::shared_ptr<VLNavigationRouter> router,
                  std::shared_ptr<VLEventPageConfiguration> configuration);

    void start() override;
    [[nodiscard]] bool shouldEventRedirectToWeb() const;
    [[nodiscard]] std::optional<std::string> redirectionURL() const;
    void refreshEventListings();
    void startTrackingWithCurrentEventPage();
    void updateTrackingOnEventData();
    void fetchEventData();
    void fetchInventory();
    void preselectCompleted();

    // Listing service.
    void loadMoreListings() override;
    void listingSelected(const std::shared_ptr<VLBlendedListing>& listing) override;
    void listingHighlighted(const std::shared_ptr<VLBlendedListing>& listing) override;
    void showFilterPage() override;
    void showTicketDetailPageWithListing(const std::shared_ptr<VLBlendedListing>& listing) { listingSelected(listing); }
    // Listing detail.
    void ticketDetailsVCDidClose(VLTicketDetailsViewController& screen) override;
    // Filter service.
    void filterListingsWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) override;
    void sortListingsWithSortType(long sortType) override;
    // Preselect service.
    void filterTicketWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) override;
    void viewFilteredTickets() override;
    void show3DView() override;
    // Seat-map service.
    void didChangeSelectedSections(const std::optional<std::vector<std::string>>& sectionIds) override;
    // Header and zero-inventory services.
    void showPriceAlert() override;
    void showSellPage() override;
    void showAlertWithError(const VLNetworkErrorPtr& error) override;
    void showEventAlertMessage();
    void showAlertMessageWithTitle(const std::optional<std::string>& title, const std::optional<std::string>& message);

    [[nodiscard]] std::shared_ptr<VLEvent> event() const { return dataController_->event(); }
    [[nodiscard]] std::shared_ptr<VLSeatFilterParameter> filterParameter() const override {
        return dataController_->filterParameter();
    }
    [[nodiscard]] long sortType() const override { return dataController_->sortType(); }
    [[nodiscard]] std::shared_ptr<VLSeatMapUserConfig> seatMapUserConfig() const override {
        return dataController_->seatMapUserConfig();
    }

    [[nodiscard]] const std::shared_ptr<VLNavigationRouter>& router() const { return router_; }
    [[nodiscard]] std::shared_ptr<VLEventPageViewContainer> viewDelegate() const { return viewDelegate_.lock(); }
    void setViewDelegate(const std::shared_ptr<VLEventPageViewContainer>& d) { viewDelegate_ = d; }
    [[nodiscard]] std::shared_ptr<VLEventPageRoutingViewControllerProtocol> parentContainer() const {
        return parentContainer_.lock();
    }
    void setParentContainer(const std::shared_ptr<VLEventPageRoutingViewControllerProtocol>& c) {
        parentContainer_ = c;
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageDataController>& dataController() const { return dataController_; }
    [[nodiscard]] const std::shared_ptr<VLEventPagePreselectController>& preselectController() const {
        return preselectController_;
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageSeatMapController>& seatMapController() const {
        return seatMapController_;
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageListingController>& listingController() const {
        return listingController_;
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageFilterController>& filterController() const {
        return filterController_;
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageFloatingFilterController>& floatingFilterController() const {
        return floatingFilterController_;
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageHeaderController>& headerController() const {
        return headerController_;
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageOverlayController>& overlayController() const {
        return overlayController_;
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageARController>& arController() const { return arController_; }
    [[nodiscard]] const std::shared_ptr<VLEventPageEmptyController>& emptyController() const {
        return emptyController_;
    }
    [[nodiscard]] const std::shared_ptr<VLEventPageConfiguration>& configuration() const { return configuration_; }
    [[nodiscard]] bool pageViewTracked() const { return pageViewTracked_; }

    [[nodiscard]] std::string className() const override { return "VLEventPageCoordinator"; }

private:
    void setupControllersWithEvent(const std::shared_ptr<VLEvent>& event);
    void setupABTestVariantKey();
    void setupDataControllerWithEvent(const std::shared_ptr<VLEvent>& event);
    void checkPRankABTest();
    void setupSeatMap();
    void setupListing();
    void setupFilter();
    void setupOverlay();
    void setupHeaderWithEvent(const std::shared_ptr<VLEvent>& event);
    void setupFloatingFilter();
    void setupARView();
    void setupSeatMapViewController();
    void setupPreselectView();
    void setupEmptyEventPage();
    void preselectAndNoInventoryReadyState();
    void showInContainer(const std::shared_ptr<ui::ViewController>& viewController, bool animated = true);
    void hideInContainer(const std::shared_ptr<ui::ViewController>& viewController);
    void updateFilterBarHeight();
    [[nodiscard]] bool preselectPossible() const;

    bool pageViewTracked_ = false;
    std::shared_ptr<VLNavigationRouter> router_;
    std::weak_ptr<VLEventPageViewContainer> viewDelegate_;
    std::weak_ptr<VLEventPageRoutingViewControllerProtocol> parentContainer_;
    std::shared_ptr<VLEventPageDataController> dataController_;
    std::shared_ptr<VLEventPagePreselectController> preselectController_;
    std::shared_ptr<VLEventPageSeatMapController> seatMapController_;
    std::shared_ptr<VLEventPageListingController> listingController_;
    std::shared_ptr<VLEventPageFilterController> filterController_;
    std::shared_ptr<VLEventPageFloatingFilterController> floatingFilterController_;
    std::shared_ptr<VLEventPageHeaderController> headerController_;
    std::shared_ptr<VLEventPageOverlayController> overlayController_;
    std::shared_ptr<VLEventPageARController> arController_;
    std::shared_ptr<VLEventPageEmptyController> emptyController_;
    std::shared_ptr<VLEventPageConfiguration> configuration_;
    std::shared_ptr<VLEventPriceAlertManager> priceAlertManager_;
};

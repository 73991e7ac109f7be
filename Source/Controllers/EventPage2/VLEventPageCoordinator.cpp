#include "Source/Controllers/EventPage2/VLEventPageCoordinator.h"

#include "Source/Controllers/EventPage2/VLEventPageARController.h"
#include "Source/Controllers/EventPage2/VLEventPageCellConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageTrackingManager.h"
#include "Source/Controllers/EventPage2/VLEventPriceAlertManager.h"
#include "Source/Controllers/EventPage2/VLEventSellManager.h"
#include "Source/Controllers/EventPage2/VLPriceAlert.h"
#include "Source/Controllers/EventPage2/VLRecentlyViewed.h"
#include "Source/Controllers/VLNavigationRouter.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "VLSeatMap/Models/VLSeatMapUserConfig.h"

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLLabel.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Core/TextFolding.h"

std::shared_ptr<VLEventPageCoordinator>
VLEventPageCoordinator::initWithEvent(const std::shared_ptr<VLEvent>& event, std::shared_ptr<VLNavigationRouter> router,
                                      std::shared_ptr<VLEventPageConfiguration> configuration) {
    auto coordinator = std::make_shared<VLEventPageCoordinator>();
    coordinator->router_ = std::move(router);
    coordinator->configuration_ = std::move(configuration);
    coordinator->priceAlertManager_ = std::make_shared<VLEventPriceAlertManager>();
    coordinator->setupControllersWithEvent(event);
    return coordinator;
}

// MARK: Set-up

void VLEventPageCoordinator::setupControllersWithEvent(const std::shared_ptr<VLEvent>& event) {
    VLEventPageTrackingManager::sharedInstance()->setupWithEvent(event);
    setupABTestVariantKey();
    setupDataControllerWithEvent(event);
    setupSeatMap();
    setupListing();
    setupFilter();
    setupOverlay();
}

void VLEventPageCoordinator::setupABTestVariantKey() {
    auto experiments = VLOptimizelyManager::sharedInstance();
    experiments->setVariationKeyForExperimentKey(VLFilterForwardABTestKey, VLFilterForwardABTestId,
                                                 VLFilterForwarABTestControlVariation, VLFilterForwardABTestVariantKey);
    experiments->setVariationKeyForExperimentKey(
        VLEventPageListingPriceDollarDisplayABTestKey, VLEventPageListingPriceDollarDisplayABTestId,
        VLEventPageListingPriceDollarDisplayABTestControl, VLEventPageListingPriceDollarDisplayABTestVariantKey);
    experiments->setVariationKeyForExperimentKey(VLEventPageMapboxSeatMapABTestKey, VLEventPageMapboxSeatMapABTestId,
                                                 VLEventPageMapboxSeatMapABTestControl,
                                                 VLEventPageMapboxSeatMapABTestVariantKey);
}

void VLEventPageCoordinator::setupDataControllerWithEvent(const std::shared_ptr<VLEvent>& event) {
    dataController_ = VLEventPageDataController::initWithEvent(event);
    dataController_->seatMapUserConfig()->setShouldDefaultMultiSelectSection(true);
    dataController_->seatMapUserConfig()->resetOption();
    checkPRankABTest();
}

void VLEventPageCoordinator::checkPRankABTest() {
    auto user = VLUser::currentUser();
    if (!user || !user->isLoggedIn()) {
        dataController_->setUsePRank(false);
        return;
    }
    const auto variation = VLOptimizelyManager::sharedInstance()->variationKeyForExperimentKey(
        VLEventPageListingPRankABTestKey, VLEventPageListingPRankABTestId, VLEventPageListingPRankABTestControl);
    user = VLUser::currentUser();
    dataController_->setUsePRank(variation == VLEventPageListingPRankABTest1Personalized && user && user->isLoggedIn());
}

void VLEventPageCoordinator::setupSeatMap() {
    seatMapController_ = std::make_shared<VLEventPageSeatMapController>();
    seatMapController_->setDelegate(selfAs<VLEventPageCoordinator>());
    seatMapController_->setCoordinator(shared_from_this());
    seatMapController_->setRouter(router_);
}

void VLEventPageCoordinator::setupListing() {
    listingController_ = std::make_shared<VLEventPageListingController>();
    listingController_->createViewController();
    listingController_->setListingDelegate(selfAs<VLEventPageCoordinator>());
}

void VLEventPageCoordinator::setupFilter() {
    filterController_ = std::make_shared<VLEventPageFilterController>();
    filterController_->createViewController();
    filterController_->setRouter(router_);
    filterController_->setEvent(event());
    filterController_->setFilterDelegate(selfAs<VLEventPageCoordinator>());
}

void VLEventPageCoordinator::setupOverlay() {
    overlayController_ = std::make_shared<VLEventPageOverlayController>();
    overlayController_->createViewController();
}

void VLEventPageCoordinator::start() {
    listingController_->setIsLoading(true);
    filterController_->setIsLoading(true);
    setupHeaderWithEvent(event());
    overlayController_->setViewDelegate(viewDelegate());
    if (!shouldEventRedirectToWeb()) {
        fetchEventData();
    }
    setupFloatingFilter();
    const auto& current = event();
    VLRecentlyViewed::addToRecentlyViewed(current ? current->eventId() : std::nullopt);
}

void VLEventPageCoordinator::setupHeaderWithEvent(const std::shared_ptr<VLEvent>& event) {
    headerController_ = std::make_shared<VLEventPageHeaderController>();
    headerController_->createViewController();
    headerController_->setRouter(router_);
    headerController_->setViewDelegate(viewDelegate());
    headerController_->setDelegate(selfAs<VLEventPageCoordinator>());
    if (configuration_) {
        headerController_->setUseCloseButton(configuration_->presentedModally() ||
                                             configuration_->usedForPriceRecommendation());
    }
    headerController_->setupWithEvent(event);
}

void VLEventPageCoordinator::setupFloatingFilter() {
    floatingFilterController_ = std::make_shared<VLEventPageFloatingFilterController>();
    floatingFilterController_->createViewController();
    floatingFilterController_->setDelegate(selfAs<VLEventPageCoordinator>());
    const auto variant = VLOptimizelyManager::sharedInstance()->getVariantKey(VLFilterForwardABTestVariantKey);
    if (variant == VLFilterForwarABTestTestVariationA) {
        showInContainer(floatingFilterController_->viewController());
    } else {
        hideInContainer(floatingFilterController_->viewController());
    }
}

bool VLEventPageCoordinator::shouldEventRedirectToWeb() const {
    const auto current = event();
    return current && (current->shouldRedirectToPrimaryWeb() || current->shouldRedirectToSecondaryWeb());
}

std::optional<std::string> VLEventPageCoordinator::redirectionURL() const {
    const auto current = event();
    if (!current) {
        return std::nullopt;
    }
    if (auto primary = current->primaryURL()) {
        return primary;
    }
    return current->secondaryURL();
}

// MARK: Event data

void VLEventPageCoordinator::fetchEventData() {
    std::weak_ptr<VLEventPageCoordinator> weak = selfAs<VLEventPageCoordinator>();
    dataController_->fetchEventDataWithCallback([weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (self->configuration_ && self->configuration_->startOnInfoPage()) {
            self->headerController_->showEventInfoPageWithAnimation(false);
        }
        self->setupARView();
        self->setupSeatMapViewController();
        self->dataController_->updateWithConfiguration(self->configuration_);
        self->filterController_->setEvent(self->event());
        self->filterController_->setFilterParameter(self->dataController_->filterParameter());
        self->filterController_->setSortType(self->dataController_->sortType());
        self->filterController_->setQuantity();
        self->filterController_->setPriceRange();
        self->updateFilterBarHeight();
        self->listingController_->setFeesIncludeLabelText(self->dataController_->feesIncludeLabelText());
        self->listingController_->setCellConfig(
            VLEventPageCellConfiguration::configurationWith(self->dataController_->filterParameter(), self->event()));
        self->setupPreselectView();
        self->setupEmptyEventPage();
        self->preselectAndNoInventoryReadyState();
        self->showEventAlertMessage();
    });
}

void VLEventPageCoordinator::setupARView() {
    arController_ = std::make_shared<VLEventPageARController>();
    arController_->setDataController(dataController_);
    arController_->setRouter(router_);
    if (arController_->shouldShow3DView()) {
        showInContainer(arController_->createViewController());
    }
}

void VLEventPageCoordinator::setupSeatMapViewController() {
    seatMapController_->setupWithEvent(event());
    seatMapController_->setShouldShow3DView(arController_ && arController_->shouldShow3DView());
    showInContainer(seatMapController_->createViewController());
}

bool VLEventPageCoordinator::preselectPossible() const {
    return VLEventPagePreselectController::shouldShowWithQuantityVarieties(
               dataController_->ticketsQuantityVarieties()) &&
           !(configuration_ && configuration_->hideQuantityPreselectPage());
}

void VLEventPageCoordinator::setupPreselectView() {
    if (!preselectPossible() || (configuration_ && configuration_->initialQuantity() != 0)) {
        preselectCompleted();
        return;
    }
    preselectController_ = std::make_shared<VLEventPagePreselectController>();
    const auto current = event();
    const auto& attributes = current ? current->dynamicAttributes() : std::nullopt;
    preselectController_->setLiabilityWaiver(attributes && attributes->contains("liabilityWaiver"));
    auto sheet = preselectController_->createViewController();
    preselectController_->setShouldShow3D(arController_ && arController_->shouldShow3DView());
    preselectController_->setPreselectDelegate(selfAs<VLEventPageCoordinator>());
    if (auto filter = dataController_->filterParameter()) {
        preselectController_->setFilterParameter(filter);
    }
    if (!sheet) {
        // No sheet to ask the buyer: go on as if it had been left.
        preselectCompleted();
        return;
    }
    showInContainer(sheet);
}

void VLEventPageCoordinator::setupEmptyEventPage() {
    if (dataController_->hasInventory()) {
        if (emptyController_) {
            hideInContainer(emptyController_->viewController());
        }
        return;
    }
    emptyController_ = std::make_shared<VLEventPageEmptyController>();
    emptyController_->setPriceAlert(dataController_->priceAlert());
    auto page = emptyController_->createViewController();
    emptyController_->setDelegate(selfAs<VLEventPageCoordinator>());
    emptyController_->setEvent(event());
    emptyController_->setRouter(router_);
    showInContainer(page);
    VLEventPageTrackingManager::sharedInstance()->trackingForShowEmptyInventoryPage();
}

void VLEventPageCoordinator::preselectAndNoInventoryReadyState() {
    headerController_->setShowInfoButton(!preselectPossible());
}

void VLEventPageCoordinator::preselectCompleted() {
    dataController_->resetInventoryStartIndex();
    fetchInventory();
    viewFilteredTickets();
}

// MARK: Listings

void VLEventPageCoordinator::fetchInventory() {
    listingController_->setIsLoading(true);
    std::weak_ptr<VLEventPageCoordinator> weak = selfAs<VLEventPageCoordinator>();
    dataController_->fetchInventoryFromLoadMore(false, [weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->filterController_->setIsLoading(false);
        if (self->floatingFilterController_) {
            self->floatingFilterController_->setIsLoading(false);
        }
        self->listingController_->setIsLoading(false);
        auto listings = self->dataController_->filteredListings();
        auto slopped = self->dataController_->filteredSloppedListings();
        if (listings.empty() && slopped.empty() && self->dataController_->hasInventory()) {
            self->showAlertMessageWithTitle(VLString::localized("velbrin_explore_nothing_matching_filters"),
                                            VLString::localized("velbrin_explore_try_changing_filters"));
            VLEventPageTrackingManager::sharedInstance()->trackingForFilterError();
        }
        self->listingController_->setFeesIncludeLabelText(self->dataController_->feesIncludeLabelText());
        self->listingController_->setupListingPageWithFilterListings(std::move(listings), std::move(slopped));
        self->seatMapController_->updateWithAvailableSections(self->dataController_->availableSectionIds(),
                                                              self->dataController_->avaliableRowsDictionary());
        if (self->preselectController_) {
            self->preselectController_->setFilterParameter(self->dataController_->filterParameter());
        }
        self->updateTrackingOnEventData();
    });
}

void VLEventPageCoordinator::loadMoreListings() {
    std::weak_ptr<VLEventPageCoordinator> weak = selfAs<VLEventPageCoordinator>();
    dataController_->fetchInventoryFromLoadMore(true, [weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->listingController_->setIsLoading(false);
        self->listingController_->setFeesIncludeLabelText(self->dataController_->feesIncludeLabelText());
        self->listingController_->setupListingPageWithFilterListings(self->dataController_->filteredListings(),
                                                                     self->dataController_->filteredSloppedListings());
        self->seatMapController_->updateWithAvailableSections(self->dataController_->availableSectionIds(),
                                                              self->dataController_->avaliableRowsDictionary());
    });
}

void VLEventPageCoordinator::refreshEventListings() {
    if (listingController_->isLoading()) {
        return;
    }
    dataController_->setListingNeedsReloaded();
    fetchInventory();
}

void VLEventPageCoordinator::filterListingsWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) {
    dataController_->setFilterParameter(filter);
    updateFilterBarHeight();
    dataController_->resetInventoryStartIndex();
    const auto current = event();
    if (current && current->hasInteractiveMap()) {
        seatMapController_->updateWithFilterChanges();
    } else {
        fetchInventory();
    }
}

void VLEventPageCoordinator::sortListingsWithSortType(long sortType) {
    dataController_->setSortType(sortType);
    dataController_->resetInventoryStartIndex();
    fetchInventory();
}

void VLEventPageCoordinator::filterTicketWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) {
    dataController_->setFilterParameter(filter);
    filterController_->setFilterParameter(dataController_->filterParameter());
    filterController_->setQuantity();
    filterController_->setPriceRange();
    updateFilterBarHeight();
    dataController_->resetInventoryStartIndex();
    fetchInventory();
}

void VLEventPageCoordinator::updateFilterBarHeight() {
    if (auto container = viewDelegate()) {
        container->updateSubViewController(filterController_->viewController());
    }
}

// MARK: Tracking

void VLEventPageCoordinator::startTrackingWithCurrentEventPage() {
    VLEventPageTrackingManager::sharedInstance()->setupWithEvent(event());
}

void VLEventPageCoordinator::updateTrackingOnEventData() {
    startTrackingWithCurrentEventPage();
    if (pageViewTracked_) {
        return;
    }
    pageViewTracked_ = true;
    VLEventPageTrackingManager::sharedInstance()->trackingForPageViewWithAdditionalParameters(
        dataController_->pageViewTrackingDictionary());
}

// MARK: User actions

void VLEventPageCoordinator::listingSelected(const std::shared_ptr<VLBlendedListing>& listing) {
    auto detail = std::make_shared<VLTicketDetailsViewController>();
    detail->setDelegate(selfAs<VLEventPageCoordinator>());
    const auto filter = dataController_->filterParameter();
    detail->setIsShowingPricesWithFees(filter && filter->isAllInPrice());
    detail->setEvent(event());
    detail->setThreeDViewShown(arController_ && arController_->shouldShow3DView());
    long long quantity = filter ? filter->selectedQuantity() : 0;
    if (quantity <= 0) {
        const auto offered = dataController_->availableTicketsQuantities();
        quantity = offered.empty() ? 0 : offered.front();
    }
    detail->setDesiredQuantity(quantity);
    detail->setTicket(listing, false);
    detail->setEventTraits(dataController_->eventTraits());
    showInContainer(detail);
    VLEventPageTrackingManager::sharedInstance()->trackingForGoToTicketDetailPage(listing);
}

void VLEventPageCoordinator::ticketDetailsVCDidClose(VLTicketDetailsViewController& screen) {
    screen.dismiss(true);
}

void VLEventPageCoordinator::listingHighlighted(const std::shared_ptr<VLBlendedListing>& listing) {
    const auto filter = dataController_->filterParameter();
    seatMapController_->updateWithHighlightedListing(listing, filter && filter->isAllInPrice());
}

void VLEventPageCoordinator::showFilterPage() {
    filterController_->showFilterPage();
}

void VLEventPageCoordinator::viewFilteredTickets() {
    filterController_->setIsLoading(false);
    if (!(configuration_ && configuration_->hideQuantityPreselectPage()) && preselectController_) {
        hideInContainer(preselectController_->viewController());
    }
    overlayController_->setReadyToShowTooltip(true);
    const auto current = event();
    if (current && current->hasInteractiveMap()) {
        seatMapController_->updateWithFilterChanges();
    }
    headerController_->setShowInfoButton(true);
}

void VLEventPageCoordinator::show3DView() {
    filterController_->setIsLoading(false);
    if (!(configuration_ && configuration_->hideQuantityPreselectPage()) && preselectController_) {
        hideInContainer(preselectController_->viewController());
    }
    overlayController_->setReadyToShowTooltip(true);
    headerController_->setShowInfoButton(true);
    if (arController_) {
        arController_->didTap3DView();
    }
}

void VLEventPageCoordinator::didChangeSelectedSections(const std::optional<std::vector<std::string>>& sectionIds) {
    dataController_->changeFilterSectionIds(sectionIds);
    dataController_->resetInventoryStartIndex();
    fetchInventory();
}

void VLEventPageCoordinator::showPriceAlert() {
    const auto filter = dataController_->filterParameter();
    priceAlertManager_->showPriceAlertPageWithAlert(
        dataController_->priceAlert(), event(),
        filter ? static_cast<unsigned long long>(std::max(0LL, filter->selectedQuantity())) : 0, parentContainer());
}

void VLEventPageCoordinator::showSellPage() {
    VLEventSellManager::sharedInstance()->showSellFlowForEvent(event(), parentContainer());
}

// MARK: Alerts

void VLEventPageCoordinator::showEventAlertMessage() {
    const auto current = event();
    const auto& messages = current ? current->buyerEventMessages() : std::nullopt;
    if (!messages || messages->empty()) {
        return;
    }
    const auto html = VLDictionary::stringValueForKey(messages->front(), "message");
    if (!html || html->empty()) {
        return;
    }
    ui::AttributedString text = ui::AttributedString::fromHTML(*html);
    text.addAttributes({.foregroundColor = VLColor::velbrinSlateColor()}, {0, text.length()});
    VLAttributedString::setUnderlineStyle(text, 0);
    VLAttributedString::setLinkFont(text, VLFont::velBrinFontOfSize(14));
    auto regional = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    const std::string guarantee = regional ? regional->assurixDetailsURL().value_or("") : "";
    if (!guarantee.empty() && html->find(guarantee) == std::string::npos) {
        text.append("\n");
        text.appendAttributedString(ui::AttributedString::fromHTML(
            VLString::localizedFormat("velbrin_order_details_ticket_info_assurix_text", guarantee)));
    }
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 2;
    paragraph.alignment = ui::TextAlignmentCenter;
    text.addAttributes({.font = VLFont::velBrinFontOfSize(15), .paragraphStyle = paragraph}, {0, text.length()});
    // Trim the text's leading and trailing white space, keeping the runs.
    const std::string trimmed = VLString::trim(text.string());
    if (trimmed.empty()) {
        return;
    }
    const auto start = text.string().find(trimmed);
    const auto range = ns::text::utf16Range(text.string(), start, start + trimmed.size());
    text = text.attributedSubstringFromRange(range);
    VLAlertView::showAlertWithTitle(VLString::localized("velbrin_explore_important"), text, VLString::okButtonString(),
                                    "", nullptr, nullptr, nullptr);
}

void VLEventPageCoordinator::showAlertMessageWithTitle(const std::optional<std::string>& title,
                                                       const std::optional<std::string>& message) {
    VLAlertView::showAlertWithTitle(title.value_or(""), message.value_or(""), VLString::okButtonString(), "", nullptr,
                                    nullptr, nullptr);
}

void VLEventPageCoordinator::showAlertWithError(const VLNetworkErrorPtr& error) {
    std::string description;
    if (error && error->errorArray() && error->errorArray()->isArray() && !error->errorArray()->empty()) {
        description = VLDictionary::stringValueForKey(error->errorArray()->at(0), "errorDescription").value_or("");
    }
    const auto same = [&](const std::string& key) {
        return ns::text::caseInsensitiveKey(description) == ns::text::caseInsensitiveKey(key);
    };
    if (same(VLPriceAlertInvalidMaxAlertsReachedErrorKey)) {
        showAlertMessageWithTitle(std::nullopt,
                                  VLString::localized("velbrin_explore_reached_limit_10_alerts_remove_1"));
    } else if (same(VLPriceAlertExpiredEventIdErrorKey)) {
        showAlertMessageWithTitle(std::nullopt, VLString::localized("velbrin_explore_late_set_price_alert"));
    } else {
        showAlertMessageWithTitle(VLString::localized("velbrin_review_order_timeout_error_title"),
                                  VLString::localized("velbrin_explore_not_able_save_price_alert"));
    }
}

// MARK: Container

void VLEventPageCoordinator::showInContainer(const std::shared_ptr<ui::ViewController>& viewController, bool animated) {
    if (!viewController) {
        return;
    }
    if (auto container = viewDelegate()) {
        container->showSubViewController(viewController, animated);
    }
}

void VLEventPageCoordinator::hideInContainer(const std::shared_ptr<ui::ViewController>& viewController) {
    if (!viewController) {
        return;
    }
    if (auto container = viewDelegate()) {
        container->hideSubViewController(viewController);
    }
}

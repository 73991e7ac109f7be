#include "VLSearch/Search/DataControllers/VLBaseDataController.h"

#include "VLSearch/Search/Managers/VLEventListManager.h"

#include "VLLocation/Managers/VLLocationManager.h"
#include "VLLocation/Utilities/Extensions/VLSearchQuery+VLLocation.h"

#include "VLUIKit/Controllers/Managers/VLErrorAlertManager.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLEvent.h"

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/Error.h"

#include <algorithm>

namespace {

// Counts compare unsigned, as the design's do: a count of -1 is never reached.
bool atLeast(std::size_t count, long bound) {
    return count >= static_cast<unsigned long>(bound);
}

std::optional<long> integerOf(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    try {
        return std::stol(*text);
    } catch (...) {
        return 0L;
    }
}

// The venue's country of an event; items that are not events have none to test and stay.
bool isInAllowedCountry(const std::shared_ptr<ns::Object>& item, const std::vector<std::string>& codes) {
    const auto event = std::dynamic_pointer_cast<VLEvent>(item);
    if (!event) {
        return item != nullptr;
    }
    const auto& venue = event->venue();
    const auto code = venue && venue->address() ? venue->address()->countryCode() : std::nullopt;
    return code && std::find(codes.begin(), codes.end(), *code) != codes.end();
}

} // namespace

void VLBaseDataController::configure(const std::shared_ptr<VLBaseDataControllerDelegate>& delegate,
                                     const std::shared_ptr<VLSearchQuery>& query) {
    delegate_ = delegate;
    originalSearchQuery_ = query;
    minAvailableTicketsZeroFlag_ = false;
    maxResults_ = VLBaseDataControllerInvalidMaxResults;
    shouldExpandLocationAsNeeded_ = true;
    startKey_ = "start";
    rowsKey_ = "rows";
    reset();
}

// --- Questions ---

bool VLBaseDataController::isAllDataLoaded() const {
    if (isLoading_) {
        return false;
    }
    // What the service has handed over, including what the country limit left out.
    const std::size_t count = data_.size() + droppedCount_;
    return (!data_.empty() && atLeast(count, numFound_)) || (atLeast(count, numFound_) && searchIsWithAllLocation()) ||
           !searchQuery_ || (limitNumberOfRows() && atLeast(data_.size(), maxResults_));
}

bool VLBaseDataController::isNoDataFound() const {
    return isAllDataLoaded() && data_.empty();
}

bool VLBaseDataController::canLoadMore() const {
    return hasStarted_ && !isLoading_ && !isAllDataLoaded() && !error_;
}

bool VLBaseDataController::limitNumberOfRows() const {
    return maxResults_ != VLBaseDataControllerInvalidMaxResults;
}

bool VLBaseDataController::isSearchAllLocations(const std::shared_ptr<VLSearchQuery>& query) {
    if (!query) {
        return true;
    }
    return !(query->queryStringForParameter(VLLocationSearchAPIKeyPoint) &&
             query->queryStringForParameter(VLLocationSearchAPIKeyRadius) &&
             query->queryStringForParameter(VLLocationSearchAPIKeyUnits));
}

bool VLBaseDataController::originalLocationIsAll() const {
    if (!VLLocationManager::chosenLocation()) {
        return true;
    }
    return searchQuery_ && isSearchAllLocations(searchQuery_);
}

bool VLBaseDataController::searchIsWithAllLocation() const {
    return isExpandedSearch_ || originalLocationIsAll();
}

bool VLBaseDataController::isTryingToFetchItems() const {
    if (!searchQuery_) {
        return true;
    }
    const auto items = VLURLAdditions::vlQueryParameters(searchQuery_->urlComponents());
    const auto rows = items.find(VLSearchRowKey);
    if (rows == items.end()) {
        return true;
    }
    return integerOf(rows->second).value_or(0) >= 1;
}

// --- Commands ---

void VLBaseDataController::reloadData() {
    error_ = nullptr;
    hasStarted_ = true;
    isExpandedSearch_ = false;
    reloadDataForAnySearch();
}

void VLBaseDataController::reloadDataForAnySearch() {
    numFound_ = VLBaseDataControllerInvalidNumCount;
    droppedCount_ = 0;
    if (startingData_) {
        data_ = std::move(*startingData_);
        startingData_.reset();
    } else {
        data_.clear();
    }
    searchQuery_ = originalSearchQuery_ ? originalSearchQuery_->copy() : nullptr;
    if (searchQuery_ && !isSearchAllLocations(searchQuery_) && isExpandedSearch_) {
        VLLocation::removeLocationForSearchAPI(*searchQuery_);
    }
    search(searchQuery_);
}

void VLBaseDataController::loadMore() {
    if (!searchQuery_) {
        return;
    }
    VL_LOG_INFO("Fetch more data... Start at %lu", data_.size());
    if (isLoading_) {
        VL_LOG_WARNING("WARNING: Unable to load more because still loading");
        return;
    }
    if (shouldExpandLocationAsNeeded_ && data_.empty() && !originalLocationIsAll()) {
        isExpandedSearch_ = true;
        reloadDataForAnySearch();
        if (const auto d = delegate()) {
            d->didExpandedSearch();
        }
        return;
    }
    search(searchQuery_);
}

void VLBaseDataController::search(const std::shared_ptr<VLSearchQuery>& query) {
    if (!query) {
        if (const auto d = delegate()) {
            d->didLoadData({}, nullptr);
        }
        return;
    }
    query->setQueryString(std::to_string(data_.size() + droppedCount_), startKey_);
    if (limitNumberOfRows()) {
        if (const auto rows = integerOf(query->queryStringForParameter(rowsKey_))) {
            const long remaining = maxResults_ - static_cast<long>(data_.size());
            if (remaining < *rows) {
                query->setQueryString(std::to_string(remaining), rowsKey_);
            }
        }
    }
    if (minAvailableTicketsZeroFlag_) {
        query->setQueryString("0", "minAvailableTickets");
    }
    cancelRequest();
    isLoading_ = true;
    // The page's success keeps the controller until it has run; its failure does not.
    auto self = std::static_pointer_cast<VLBaseDataController>(shared_from_this());
    std::weak_ptr<VLBaseDataController> weak = self;
    requestWithSearchQuery(
        query, [self, query](const std::shared_ptr<ns::Object>& response) { self->pageArrived(query, response); },
        [weak](const VLNetworkErrorPtr& error) {
            if (const auto strong = weak.lock()) {
                strong->pageFailed(error);
            }
        });
}

void VLBaseDataController::pageArrived(const std::shared_ptr<VLSearchQuery>& query,
                                       const std::shared_ptr<ns::Object>& response) {
    isLoading_ = false;
    error_ = nullptr;
    const Items items = dataFromResponse(response);
    const long start = integerOf(query->queryStringForParameter(startKey_)).value_or(0);
    addData(items, start, numFoundFromResponse(response));
    if (const auto d = delegate()) {
        d->didLoadData(data_, nullptr);
    }
    if (!isAllDataLoaded()) {
        VL_LOG_INFO("Have %lu out of %ld items", data_.size(), numFound_);
    } else {
        VL_LOG_INFO("Loaded all %ld items", numFound_);
        if (const auto d = delegate()) {
            d->didFinishLoadingWithError(nullptr);
        }
    }
}

void VLBaseDataController::pageFailed(const VLNetworkErrorPtr& error) {
    isLoading_ = false;
    if (error && error->code() == ns::NSURLErrorCancelled) {
        return;
    }
    error_ = error;
    if (const auto d = delegate()) {
        d->didLoadData(data_, error);
    }
}

void VLBaseDataController::reset() {
    hasStarted_ = false;
    isExpandedSearch_ = false;
    isLoading_ = false;
    numFound_ = VLBaseDataControllerInvalidNumCount;
    data_.clear();
    droppedCount_ = 0;
    error_ = nullptr;
    searchQuery_ = nullptr;
}

void VLBaseDataController::setInitialData(const Items& items) {
    reset();
    startingData_ = items;
}

void VLBaseDataController::cancelRequest() {
    VL_LOG_INFO("Cancelled %@ request", className());
    if (lastRequest_) {
        VLNetwork::sharedInstance()->cancelRequest(lastRequest_);
    }
    lastRequest_ = nullptr;
    isLoading_ = false;
}

void VLBaseDataController::addData(const Items& items, long itemStart, long numFound) {
    VL_LOG_INFO("Fetched %lu items isExpandedSearch: %d", items.size(), isExpandedSearch_ ? 1 : 0);
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    const std::vector<std::string> codes =
        configuration ? configuration->allowedCountryCode().value_or(std::vector<std::string>{})
                      : std::vector<std::string>{};
    Items kept;
    for (const auto& item : items) {
        if (codes.empty() || isInAllowedCountry(item, codes)) {
            kept.push_back(item);
        }
    }
    // A search over all locations under a country limit ends with its first page.
    if (!codes.empty() && (isExpandedSearch_ || originalLocationIsAll())) {
        numFound = static_cast<long>(kept.size());
    }
    const std::size_t dropped = items.size() - kept.size();
    if (!kept.empty()) {
        if (itemStart == 0) {
            data_ = std::move(kept);
        } else {
            data_.insert(data_.end(), kept.begin(), kept.end());
        }
    }
    droppedCount_ = itemStart == 0 ? dropped : droppedCount_ + dropped;
    numFound_ = numFound;
}

void VLBaseDataController::handleFetchError(const VLNetworkErrorPtr& error) {
    VLErrorAlertManager::sharedInstance()->showNetworkError(error);
}

#pragma once
// The paged, restartable data source behind every list of search results: owns one search query, sends it
// page by page, keeps the items that arrive (only those at venues of the allowed countries), knows when
// everything has been loaded and, when a search around the chosen location finds nothing, repeats it for
// all locations. Abstract: subclasses send the request and read the answer.

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "VLCore/Search/VLSearchQuery.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// No count has arrived yet.
inline constexpr long VLBaseDataControllerInvalidNumCount = -1;
// No bound on the number of items.
inline constexpr long VLBaseDataControllerInvalidMaxResults = -1;

class VLBaseDataController;

// All optional; the base bodies do nothing.
class VLBaseDataControllerDelegate {
public:
    using Items = std::vector<std::shared_ptr<ns::Object>>;

    virtual ~VLBaseDataControllerDelegate() = default;
    // After a successful page that completed the list; always with none.
    virtual void didFinishLoadingWithError(const VLNetworkErrorPtr& /*error*/) {}
    // After every page: all items held, and the error of a failed page.
    virtual void didLoadData(const Items& /*data*/, const VLNetworkErrorPtr& /*error*/) {}
    // Right after the switch to the all-locations search.
    virtual void didExpandedSearch() {}
};

class VLBaseDataController : public ns::Object {
public:
    using Items = VLBaseDataControllerDelegate::Items;
    using ResponseSuccess = std::function<void(const std::shared_ptr<ns::Object>& response)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    // A new controller of the given class: the delegate, the query (not copied), no bound, expansion on,
    // paging keys "start" and "rows", then reset().
    template <class T>
    [[nodiscard]] static std::shared_ptr<T>
    dataControllerWithDelegate(const std::shared_ptr<VLBaseDataControllerDelegate>& delegate,
                               const std::shared_ptr<VLSearchQuery>& query) {
        auto controller = std::make_shared<T>();
        controller->configure(delegate, query);
        return controller;
    }
    // The same, listing events without tickets too ("minAvailableTickets" "0" on every page).
    template <class T>
    [[nodiscard]] static std::shared_ptr<T>
    sellDataControllerWithDelegate(const std::shared_ptr<VLBaseDataControllerDelegate>& delegate,
                                   const std::shared_ptr<VLSearchQuery>& query) {
        auto controller = dataControllerWithDelegate<T>(delegate, query);
        controller->setMinAvailableTicketsZeroFlag(true);
        return controller;
    }

    // --- State ---
    [[nodiscard]] std::shared_ptr<VLBaseDataControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VLBaseDataControllerDelegate>& v) { delegate_ = v; }
    [[nodiscard]] const Items& data() const { return data_; }
    [[nodiscard]] const VLNetworkErrorPtr& error() const { return error_; }
    [[nodiscard]] const std::shared_ptr<VLSearchQuery>& originalSearchQuery() const { return originalSearchQuery_; }
    void setOriginalSearchQuery(std::shared_ptr<VLSearchQuery> v) { originalSearchQuery_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLSearchQuery>& searchQuery() const { return searchQuery_; }
    [[nodiscard]] const std::optional<Items>& startingData() const { return startingData_; }
    [[nodiscard]] const std::string& startKey() const { return startKey_; }
    void setStartKey(std::string v) { startKey_ = std::move(v); }
    [[nodiscard]] const std::string& rowsKey() const { return rowsKey_; }
    void setRowsKey(std::string v) { rowsKey_ = std::move(v); }
    [[nodiscard]] bool minAvailableTicketsZeroFlag() const { return minAvailableTicketsZeroFlag_; }
    void setMinAvailableTicketsZeroFlag(bool v) { minAvailableTicketsZeroFlag_ = v; }
    [[nodiscard]] bool hasStarted() const { return hasStarted_; }
    [[nodiscard]] bool isExpandedSearch() const { return isExpandedSearch_; }
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] long numFound() const { return numFound_; }
    [[nodiscard]] long maxResults() const { return maxResults_; }
    void setMaxResults(long v) { maxResults_ = v; }
    [[nodiscard]] bool shouldExpandLocationAsNeeded() const { return shouldExpandLocationAsNeeded_; }
    void setShouldExpandLocationAsNeeded(bool v) { shouldExpandLocationAsNeeded_ = v; }
    [[nodiscard]] const VLRequestPtr& lastRequest() const { return lastRequest_; }
    // Items of this run's pages that the country limit left out; they count towards the offset of the
    // next page and towards the service's total, so that paging neither repeats nor stalls.
    [[nodiscard]] std::size_t droppedCount() const { return droppedCount_; }
    void setLastRequest(VLRequestPtr v) { lastRequest_ = std::move(v); }

    // --- Questions (computed on every call; -1 counts are never reached) ---
    [[nodiscard]] bool isAllDataLoaded() const;
    [[nodiscard]] bool isNoDataFound() const;
    [[nodiscard]] bool canLoadMore() const;
    [[nodiscard]] bool limitNumberOfRows() const;
    // False only when the query carries "point", "radius" and "units".
    [[nodiscard]] static bool isSearchAllLocations(const std::shared_ptr<VLSearchQuery>& query);
    [[nodiscard]] bool originalLocationIsAll() const;
    [[nodiscard]] bool searchIsWithAllLocation() const;
    [[nodiscard]] bool isTryingToFetchItems() const;

    // --- Commands ---
    // A new run: clears the error, not expanded, page one of a fresh copy of the original query.
    void reloadData();
    // Page one again, keeping the expansion.
    void reloadDataForAnySearch();
    // The next page, or the switch to all locations when a nearby search found nothing.
    void loadMore();
    // Sends one page of the query (without a query: an empty result at once).
    void search(const std::shared_ptr<VLSearchQuery>& query);
    // Back to fresh; a request in flight is not cancelled.
    void reset();
    // Shown before the first page of the next reload only.
    void setInitialData(const Items& items);
    void cancelRequest();
    void addData(const Items& items, long itemStart, long numFound);
    // The network-error alert.
    virtual void handleFetchError(const VLNetworkErrorPtr& error);

    // --- Subclass hooks ---
    // Starts the request and keeps it in lastRequest.
    virtual void requestWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, ResponseSuccess success,
                                        Failure failure) = 0;
    [[nodiscard]] virtual Items dataFromResponse(const std::shared_ptr<ns::Object>& response) = 0;
    [[nodiscard]] virtual long numFoundFromResponse(const std::shared_ptr<ns::Object>& response) = 0;

    [[nodiscard]] std::string className() const override { return "VLBaseDataController"; }

private:
    void configure(const std::shared_ptr<VLBaseDataControllerDelegate>& delegate,
                   const std::shared_ptr<VLSearchQuery>& query);
    void pageArrived(const std::shared_ptr<VLSearchQuery>& query, const std::shared_ptr<ns::Object>& response);
    void pageFailed(const VLNetworkErrorPtr& error);

    std::weak_ptr<VLBaseDataControllerDelegate> delegate_;
    Items data_;
    VLNetworkErrorPtr error_;
    std::shared_ptr<VLSearchQuery> originalSearchQuery_;
    std::shared_ptr<VLSearchQuery> searchQuery_;
    std::optional<Items> startingData_;
    std::string startKey_ = "start";
    std::string rowsKey_ = "rows";
    bool minAvailableTicketsZeroFlag_ = false;
    bool hasStarted_ = false;
    bool isExpandedSearch_ = false;
    bool isLoading_ = false;
    long numFound_ = VLBaseDataControllerInvalidNumCount;
    long maxResults_ = VLBaseDataControllerInvalidMaxResults;
    bool shouldExpandLocationAsNeeded_ = true;
    VLRequestPtr lastRequest_;
    std::size_t droppedCount_ = 0;
};

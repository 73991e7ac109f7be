#pragma once
// Keeps the on-device search index filled with the app's main pages, the catalogue's categories and, for a
// signed-in user, their orders, listings and favourites; builds single entries for screens and turns a
// chosen entry back into a launch of the launch router. Three serial queues: thumbnails, indexing, lists.

#include "CoreSpotlight/SearchableItem.h"
#include "CoreSpotlight/UserActivity.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ns {
class DispatchQueue;
}
class VLEvent;
class VLPerformer;
class VLVenue;
class VLOrder;
class VLListing;
class VLRequest;
namespace http {
class ResponseObject;
}

inline const std::string VLSpotlightSearchDomain = "com.velbrin.velbrin.spotlightsearch";
inline const std::string VLSpotlightSearchErrorDomain = VLSpotlightSearchDomain;
// Domain identifiers, below VLSpotlightSearchDomain.
inline const std::string VLSpotlightDomainHome = VLSpotlightSearchDomain + ".public.home";
inline const std::string VLSpotlightDomainExplore = VLSpotlightSearchDomain + ".public.explore";
inline const std::string VLSpotlightDomainFavorites = VLSpotlightSearchDomain + ".public.favorites";
inline const std::string VLSpotlightDomainSell = VLSpotlightSearchDomain + ".public.sell";
inline const std::string VLSpotlightDomainMyAccount = VLSpotlightSearchDomain + ".public.myaccount";
inline const std::string VLSpotlightDomainCurrentOrders = VLSpotlightSearchDomain + ".public.myaccount.currentorders";
inline const std::string VLSpotlightDomainActiveListings = VLSpotlightSearchDomain + ".public.myaccount.activelistings";
inline const std::string VLSpotlightDomainSales = VLSpotlightSearchDomain + ".public.myaccount.sales";
inline const std::string VLSpotlightDomainSettings = VLSpotlightSearchDomain + ".public.myaccount.settings";
inline const std::string VLSpotlightDomainTopEvents = VLSpotlightSearchDomain + ".public.category.topevents";
inline const std::string VLSpotlightDomainVenuesCategory = VLSpotlightSearchDomain + ".public.category.venues";
inline const std::string VLSpotlightDomainHappeningToday = VLSpotlightSearchDomain + ".public.category.happeningtoday";
inline const std::string VLSpotlightDomainRecentlyViewed = VLSpotlightSearchDomain + ".public.category.recentlyviewed";
inline const std::string VLSpotlightDomainSports = VLSpotlightSearchDomain + ".public.category.sports";
inline const std::string VLSpotlightDomainMusic = VLSpotlightSearchDomain + ".public.category.music";
inline const std::string VLSpotlightDomainTheater = VLSpotlightSearchDomain + ".public.category.theater";
inline const std::string VLSpotlightDomainEvent = VLSpotlightSearchDomain + ".public.event";
inline const std::string VLSpotlightDomainPerformer = VLSpotlightSearchDomain + ".public.performer";
inline const std::string VLSpotlightDomainVenue = VLSpotlightSearchDomain + ".public.venue";
inline const std::string VLSpotlightDomainRecommendations = VLSpotlightSearchDomain + ".public.recommendations";
inline const std::string VLSpotlightDomainCurrentOrder = VLSpotlightSearchDomain + ".private.myaccount.currentorder";
inline const std::string VLSpotlightDomainActiveListing = VLSpotlightSearchDomain + ".private.myaccount.activelisting";
inline const std::string VLSpotlightDomainFavorite = VLSpotlightSearchDomain + ".private.myaccount.favorite";
inline const std::string VLSpotlightDomainFavoriteEvent = VLSpotlightDomainFavorite + ".event";
inline const std::string VLSpotlightDomainFavoritePerformer = VLSpotlightDomainFavorite + ".performer";
inline const std::string VLSpotlightDomainFavoriteVenue = VLSpotlightDomainFavorite + ".venue";

class VLSpotlightSearchManager : public ns::Object {
public:
    using Item = std::shared_ptr<cs::SearchableItem>;
    using ItemCompletion = std::function<void(Item item, ns::ErrorPtr error)>;
    using Events = std::vector<std::shared_ptr<VLEvent>>;
    using Performers = std::vector<std::shared_ptr<VLPerformer>>;
    using Venues = std::vector<std::shared_ptr<VLVenue>>;
    // The followed-models data source (answers on the main queue).
    using FollowedModelsLoader =
        std::function<void(std::function<void(const Events&, const Performers&, const Venues&)> completion)>;
    // Sends a request (the shared network object unless a test installs another).
    using RequestSender = std::function<void(const std::shared_ptr<VLRequest>& request,
                                             std::function<void(const http::ResponseObject&)> success,
                                             std::function<void(const ns::ErrorPtr&)> failure)>;

    VLSpotlightSearchManager();
    [[nodiscard]] static std::shared_ptr<VLSpotlightSearchManager> sharedManager();
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "VLSpotlightSearchManager"; }

    static void setFollowedModelsLoader(FollowedModelsLoader loader);
    static void setRequestSender(RequestSender sender);

    // ---- State ----
    [[nodiscard]] std::optional<ns::Date> addSearchableItemsTimestamp() const;
    void setAddSearchableItemsTimestamp(std::optional<ns::Date> timestamp);
    [[nodiscard]] const std::shared_ptr<ns::DispatchQueue>& saveThumbnailQueue() const { return saveThumbnailQueue_; }
    [[nodiscard]] const std::shared_ptr<ns::DispatchQueue>& searchableIndexQueue() const {
        return searchableIndexQueue_;
    }
    [[nodiscard]] const std::shared_ptr<ns::DispatchQueue>& spotlightQueue() const { return spotlightQueue_; }
    [[nodiscard]] Events homePageEvents() const;
    void setHomePageEvents(const Events& events);
    [[nodiscard]] Events recommededEvents() const;
    void setRecommededEvents(const Events& events);

    // ---- Sets ----
    void addSearchableItems();
    void resetAddSearchableItemsTimestamp();
    void addPrivateSearchableItems();
    void addPublicSearchableItems();
    void removeUserSearchableItems();
    void addMenuSearchableItems();
    void addMyAccountPublicSearchableItems();
    // The sub-category entries of sports, music and theatre (one index call each), then the top-events,
    // venues, happening-today and recently-viewed entries.
    void addCategorySearchableItems();
    void addSpotlightSearchEventItems();
    void addRecommendedEventsItem();
    void addSearchableItemForRecommendations(const Events& events);
    void addFavoriteSearchableItems();
    void addSearchableItemForFavoriteEvent(const std::shared_ptr<VLEvent>& event);
    void addSearchableItemForFavoritePerformer(const std::shared_ptr<VLPerformer>& performer);
    void addSearchableItemForFavoriteVenue(const std::shared_ptr<VLVenue>& venue);
    void addPrivateCurrentOrderActiveListing();
    void addSearchableItemForOrder(const std::shared_ptr<VLOrder>& order);
    void addSearchableItemForListing(const std::shared_ptr<VLListing>& listing);
    void addUserFavoriteEventsVenuesPerformers();

    // ---- Index calls ----
    void indexSearchableItems(const std::vector<Item>& items);
    void deleteSearchableItemsWithDomainIdentifiers(const std::vector<std::string>& domainIdentifiers,
                                                    std::function<void(ns::ErrorPtr error)> completion);
    void setThumbnailForSearchableItemAttributeSet(const std::shared_ptr<cs::SearchableItemAttributeSet>& set,
                                                   const std::optional<std::string>& url,
                                                   const std::optional<ns::Date>& expirationDate,
                                                   std::function<void()> completion);
    void generalLoggingForIndexingSearchableItems(const std::vector<Item>& items, const ns::ErrorPtr& error);
    void generalLoggingForDeletingObject(const std::vector<std::string>& identifiers, const ns::ErrorPtr& error);

    // A chosen entry: opens its page through the launch router; true when handled.
    bool continueUserActivity(const cs::UserActivity& activity);

    // ---- Entry builders ----
    [[nodiscard]] Item homeSearchableItem() const;
    [[nodiscard]] Item exploreSearchableItem() const;
    [[nodiscard]] Item favoritesSearchableItem() const;
    [[nodiscard]] Item myAccountSearchableItem() const;
    [[nodiscard]] Item sellSearchableItem() const;
    [[nodiscard]] Item currentOrdersSearchableItem() const;
    [[nodiscard]] Item activeListingsSearchableItem() const;
    [[nodiscard]] Item salesSearchableItem() const;
    [[nodiscard]] Item settingsSearchableItem() const;
    [[nodiscard]] Item topEventsSearchableItem() const;
    [[nodiscard]] Item venuesSearchableItem() const;
    [[nodiscard]] Item happeningTodaySearchableItem() const;
    [[nodiscard]] Item recentlyViewedSearchableItem() const;
    [[nodiscard]] Item categorySearchableItemWithDisplayName(const std::string& displayName,
                                                             const std::string& contentDescription,
                                                             const std::string& domain, const std::string& key) const;
    // Sub-category entries. The page class name ("VLSportsViewController", "VLMusicViewController",
    // "VLTheaterViewController") chooses the vocabulary; any other gives no entries. The category title and
    // key do not enter the entries.
    [[nodiscard]] Item sportsSearchableItemForSubcategory(long subcategory) const;
    [[nodiscard]] Item musicSearchableItemForSubcategory(long subcategory) const;
    [[nodiscard]] Item theaterSearchableItemForSubcategory(long subcategory) const;
    void addSubcategorySearchableItemsForCategory(const std::string& category, std::string_view pageClass,
                                                  const std::string& domain, const std::string& key,
                                                  const std::vector<long>& subcategories);
    [[nodiscard]] std::vector<Item> subcategorySearchableItemsForCategory(const std::string& category, long subcategory,
                                                                          std::string_view pageClass,
                                                                          const std::string& domain,
                                                                          const std::string& key) const;
    [[nodiscard]] Item subcategorySearchableItemForCategory(const std::string& category, long subcategory,
                                                            const ns::Value& categoryOrGroupingID,
                                                            std::string_view pageClass, const std::string& domain,
                                                            const std::string& key) const;
    void searchableItemForEvent(const std::shared_ptr<VLEvent>& event, const std::string& domain,
                                ItemCompletion completion);
    void searchableItemForPerformer(const std::shared_ptr<VLPerformer>& performer, const std::string& domain,
                                    const std::optional<std::string>& description, ItemCompletion completion);
    [[nodiscard]] Item searchableItemForVenue(const std::shared_ptr<VLVenue>& venue, const std::string& domain) const;
    // The entries of addSearchableItemForOrder and addSearchableItemForListing (null for an order without
    // a display name).
    [[nodiscard]] static Item orderSearchableItem(const VLOrder& order);
    [[nodiscard]] static Item listingSearchableItem(const VLListing& listing);

    [[nodiscard]] static std::string uniqueIdentifierWithDomain(const std::string& domain, const std::string& key,
                                                                const ns::Value& value);
    [[nodiscard]] static std::string domainIdentifierWithDomain(const std::string& domain,
                                                                const std::string& subdomain);

private:
    struct PageEntry;
    [[nodiscard]] static Item pageItem(const PageEntry& entry);
    static void sendRequest(const std::shared_ptr<VLRequest>& request,
                            std::function<void(const http::ResponseObject&)> success,
                            std::function<void(const ns::ErrorPtr&)> failure);

    std::shared_ptr<ns::DispatchQueue> saveThumbnailQueue_;
    std::shared_ptr<ns::DispatchQueue> searchableIndexQueue_;
    std::shared_ptr<ns::DispatchQueue> spotlightQueue_;
    mutable std::mutex mutex_;
    std::optional<ns::Date> addSearchableItemsTimestamp_;
    Events homePageEvents_;
    Events recommededEvents_;
};

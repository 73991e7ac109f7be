#include "Source/VLSpotlightSearchManager.h"

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Models/VLListing.h"
#include "Source/Models/VLOrder.h"
#include "Source/Services/VLExploreManager.h"

#include "VLCore/Dates/DateStrings.h"
#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLPerformer.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Search/VLEventSearchQuery.h"
#include "VLCore/User/VLUser.h"
#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLFileCacheManager.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "CoreSpotlight/SearchableIndex.h"
#include "HTTP/ResponseObject.h"
#include "UIKit/Controllers/Application.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/Semaphore.h"
#include "Foundation/IO/URLComponents.h"
#include "Foundation/Locale/DateFormatter.h"
#include "Foundation/Locale/Locale.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLSession.h"
#include "Foundation/Net/URLSessionTask.h"

#include <atomic>

namespace {

constexpr double kOneYear = static_cast<double>(NSDateDaysPerYear) * NSDateSecondsPerDay;
const std::string kThumbnailsGUID = "thumbnails";

struct Hooks {
    std::mutex mutex;
    VLSpotlightSearchManager::FollowedModelsLoader followedModelsLoader;
    VLSpotlightSearchManager::RequestSender requestSender;
};

Hooks& hooks() {
    static ns::NeverDestroyed<Hooks> storage;
    return *storage;
}

void resetHooks() {
    std::lock_guard lock(hooks().mutex);
    hooks().followedModelsLoader = nullptr;
    hooks().requestSender = nullptr;
}

std::string text(std::string_view key) {
    return VLString::localized(key);
}

std::vector<std::string> texts(std::initializer_list<const char*> keys) {
    std::vector<std::string> result;
    for (const char* key : keys) {
        result.push_back(text(key));
    }
    return result;
}

std::shared_ptr<VLI18nConfiguration> configuration() {
    return VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
}

std::optional<ns::URL> urlFrom(const std::optional<std::string>& text) {
    return text ? ns::URL::URLWithString(*text) : std::nullopt;
}

std::string lowerNoSpaces(std::string_view text) {
    return ns::text::replacingOccurrences(ns::text::lowercased(text), " ", "");
}

// A background task around index work, ended when the work completes.
ui::BackgroundTaskIdentifier beginBackgroundTask() {
    const auto application = ui::Application::sharedApplication();
    auto identifier = std::make_shared<std::atomic<ui::BackgroundTaskIdentifier>>(ui::BackgroundTaskInvalid);
    const auto task = application->beginBackgroundTask({}, [identifier] {
        VL_LOG_INFO("Time expired for spotlight search background task: %lu", identifier->load());
        ui::Application::sharedApplication()->endBackgroundTask(identifier->exchange(ui::BackgroundTaskInvalid));
    });
    *identifier = task;
    return task;
}

void endBackgroundTask(ui::BackgroundTaskIdentifier task) {
    ns::DispatchQueue::main()->async([task] { ui::Application::sharedApplication()->endBackgroundTask(task); });
}

} // namespace

struct VLSpotlightSearchManager::PageEntry {
    const char* displayNameKey;
    const char* descriptionKey;
    std::vector<const char*> keywordKeys;
    std::optional<std::string> contentURL;
    std::string uniqueIdentifier;
    const std::string& domain;
};

VLSpotlightSearchManager::VLSpotlightSearchManager()
    : saveThumbnailQueue_(ns::DispatchQueue::create("com.velbrin.spotlightsearch.savethumbnail")),
      searchableIndexQueue_(ns::DispatchQueue::create("com.velbrin.spotlightsearch.indexing")),
      spotlightQueue_(ns::DispatchQueue::create("com.velbrin.spotlightsearch")) {}

std::shared_ptr<VLSpotlightSearchManager> VLSpotlightSearchManager::sharedManager() {
    return vl::shared<VLSpotlightSearchManager>();
}

void VLSpotlightSearchManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLSpotlightSearchManager>();
}

void VLSpotlightSearchManager::setFollowedModelsLoader(FollowedModelsLoader loader) {
    ns::enlistSharedState<&resetHooks>("VLSpotlightSearchManager.hooks");
    std::lock_guard lock(hooks().mutex);
    hooks().followedModelsLoader = std::move(loader);
}

void VLSpotlightSearchManager::setRequestSender(RequestSender sender) {
    ns::enlistSharedState<&resetHooks>("VLSpotlightSearchManager.hooks");
    std::lock_guard lock(hooks().mutex);
    hooks().requestSender = std::move(sender);
}

void VLSpotlightSearchManager::sendRequest(const std::shared_ptr<VLRequest>& request,
                                           std::function<void(const http::ResponseObject&)> success,
                                           std::function<void(const ns::ErrorPtr&)> failure) {
    RequestSender sender;
    {
        std::lock_guard lock(hooks().mutex);
        sender = hooks().requestSender;
    }
    if (sender) {
        sender(request, std::move(success), std::move(failure));
        return;
    }
    VLNetwork::sharedInstance()->makeRequest(
        request, std::move(success),
        [failure = std::move(failure)](const VLNetworkErrorPtr& error) { failure(error); });
}

// ---- State ----

std::optional<ns::Date> VLSpotlightSearchManager::addSearchableItemsTimestamp() const {
    std::lock_guard lock(mutex_);
    return addSearchableItemsTimestamp_;
}

void VLSpotlightSearchManager::setAddSearchableItemsTimestamp(std::optional<ns::Date> timestamp) {
    std::lock_guard lock(mutex_);
    addSearchableItemsTimestamp_ = timestamp;
}

void VLSpotlightSearchManager::resetAddSearchableItemsTimestamp() {
    setAddSearchableItemsTimestamp(std::nullopt);
}

VLSpotlightSearchManager::Events VLSpotlightSearchManager::homePageEvents() const {
    std::lock_guard lock(mutex_);
    return homePageEvents_;
}

void VLSpotlightSearchManager::setHomePageEvents(const Events& events) {
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    spotlightQueue_->async([weakSelf, events] {
        if (const auto self = weakSelf.lock()) {
            std::lock_guard lock(self->mutex_);
            self->homePageEvents_ = events;
        }
    });
}

VLSpotlightSearchManager::Events VLSpotlightSearchManager::recommededEvents() const {
    std::lock_guard lock(mutex_);
    return recommededEvents_;
}

void VLSpotlightSearchManager::setRecommededEvents(const Events& events) {
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    spotlightQueue_->async([weakSelf, events] {
        if (const auto self = weakSelf.lock()) {
            std::lock_guard lock(self->mutex_);
            self->recommededEvents_ = events;
        }
    });
}

// ---- Sets ----

void VLSpotlightSearchManager::addSearchableItems() {
    const auto timestamp = addSearchableItemsTimestamp();
    if (timestamp && ns::Date::now().timeIntervalSinceDate(*timestamp) <= NSDateSecondsPerDay) {
        return;
    }
    addPrivateSearchableItems();
    addPublicSearchableItems();
}

void VLSpotlightSearchManager::addPrivateSearchableItems() {
    const auto user = VLUser::currentUser();
    if (user && user->isLoggedIn()) {
        addFavoriteSearchableItems();
        addPrivateCurrentOrderActiveListing();
    } else {
        removeUserSearchableItems();
    }
}

void VLSpotlightSearchManager::removeUserSearchableItems() {
    deleteSearchableItemsWithDomainIdentifiers(
        {VLSpotlightDomainCurrentOrder, VLSpotlightDomainActiveListing, VLSpotlightDomainFavorite}, nullptr);
}

void VLSpotlightSearchManager::addPublicSearchableItems() {
    addMenuSearchableItems();
    addMyAccountPublicSearchableItems();
    addCategorySearchableItems();
    addSpotlightSearchEventItems();
    addRecommendedEventsItem();
}

void VLSpotlightSearchManager::addMenuSearchableItems() {
    indexSearchableItems({homeSearchableItem(), favoritesSearchableItem(), sellSearchableItem()});
}

void VLSpotlightSearchManager::addMyAccountPublicSearchableItems() {
    indexSearchableItems({currentOrdersSearchableItem(), activeListingsSearchableItem(), salesSearchableItem()});
}

void VLSpotlightSearchManager::addCategorySearchableItems() {
    const auto explore = VLExploreManager::sharedInstance();
    addSubcategorySearchableItemsForCategory(VLString::categorySportsTitle(), "VLSportsViewController",
                                             VLSpotlightDomainSports, kPushNotificationSportCategoryPageKey,
                                             explore->sportsFilterTypes());
    addSubcategorySearchableItemsForCategory(VLString::categoryMusicTitle(), "VLMusicViewController",
                                             VLSpotlightDomainMusic, kPushNotificationMusicCategoryPageKey,
                                             explore->musicFilterTypes());
    addSubcategorySearchableItemsForCategory(VLString::categoryTheaterTitle(), "VLTheaterViewController",
                                             VLSpotlightDomainTheater, kPushNotificationTheaterCategoryPageKey,
                                             explore->theaterFilterTypes());
    indexSearchableItems({topEventsSearchableItem(), venuesSearchableItem(), happeningTodaySearchableItem(),
                          recentlyViewedSearchableItem()});
}

void VLSpotlightSearchManager::addSpotlightSearchEventItems() {
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    spotlightQueue_->async([weakSelf] {
        const auto self = weakSelf.lock();
        if (!self) {
            return;
        }
        for (const auto& event : self->homePageEvents()) {
            self->searchableItemForEvent(event, VLSpotlightDomainEvent, [weakSelf](Item item, ns::ErrorPtr) {
                const auto manager = weakSelf.lock();
                if (item && manager) {
                    manager->indexSearchableItems({item});
                }
            });
        }
    });
}

void VLSpotlightSearchManager::addRecommendedEventsItem() {
    addSearchableItemForRecommendations(recommededEvents());
}

void VLSpotlightSearchManager::addSearchableItemForRecommendations(const Events& events) {
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    ns::DispatchQueue::global(ns::QualityOfService::Background)->after(5.0, [weakSelf, events] {
        const auto self = weakSelf.lock();
        if (!self) {
            return;
        }
        self->deleteSearchableItemsWithDomainIdentifiers({VLSpotlightDomainRecommendations}, [weakSelf,
                                                                                              events](ns::ErrorPtr) {
            const auto manager = weakSelf.lock();
            if (!manager) {
                return;
            }
            const auto user = VLUser::currentUser();
            const std::string description =
                text(user && user->isLoggedIn() ? "velbrin_spotlight_recommended"
                                                : "velbrin_spotlight_recommended_your_location");
            struct Collected {
                std::mutex mutex;
                std::vector<Item> items;
                std::size_t pending = 0;
            };
            auto collected = std::make_shared<Collected>();
            Performers performers;
            for (const auto& event : events) {
                if (event && event->primaryPerformer()) {
                    performers.push_back(event->primaryPerformer());
                }
            }
            collected->pending = performers.size();
            for (const auto& performer : performers) {
                manager->searchableItemForPerformer(performer, VLSpotlightDomainRecommendations, description,
                                                    [weakSelf, collected](Item item, ns::ErrorPtr) {
                                                        std::vector<Item> all;
                                                        {
                                                            std::lock_guard lock(collected->mutex);
                                                            if (item) {
                                                                collected->items.push_back(item);
                                                            }
                                                            if (--collected->pending > 0 || collected->items.empty()) {
                                                                return;
                                                            }
                                                            all = collected->items;
                                                        }
                                                        if (const auto m = weakSelf.lock()) {
                                                            m->indexSearchableItems(all);
                                                        }
                                                    });
            }
        });
    });
}

void VLSpotlightSearchManager::addFavoriteSearchableItems() {
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    deleteSearchableItemsWithDomainIdentifiers({VLSpotlightDomainFavorite}, [weakSelf](ns::ErrorPtr) {
        FollowedModelsLoader loader;
        {
            std::lock_guard lock(hooks().mutex);
            loader = hooks().followedModelsLoader;
        }
        if (!loader) {
            return;
        }
        loader([weakSelf](const Events& events, const Performers& performers, const Venues& venues) {
            const auto self = weakSelf.lock();
            if (!self) {
                return;
            }
            for (const auto& event : events) {
                self->addSearchableItemForFavoriteEvent(event);
            }
            for (const auto& performer : performers) {
                self->addSearchableItemForFavoritePerformer(performer);
            }
            for (const auto& venue : venues) {
                self->addSearchableItemForFavoriteVenue(venue);
            }
        });
    });
}

void VLSpotlightSearchManager::addSearchableItemForFavoriteEvent(const std::shared_ptr<VLEvent>& event) {
    if (!event) {
        return;
    }
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    searchableItemForEvent(event,
                           domainIdentifierWithDomain(VLSpotlightDomainFavoriteEvent, event->eventId().value_or("")),
                           [weakSelf](Item item, ns::ErrorPtr) {
                               const auto self = weakSelf.lock();
                               if (!item || !self) {
                                   return;
                               }
                               const auto& set = item->attributeSet();
                               set->setContentDescription(set->contentDescription().value_or("") +
                                                          text("velbrin_spotlight_favorited_event"));
                               self->indexSearchableItems({item});
                           });
}

void VLSpotlightSearchManager::addSearchableItemForFavoritePerformer(const std::shared_ptr<VLPerformer>& performer) {
    if (!performer) {
        return;
    }
    const bool team = performer->categoryTypeId() == std::optional<std::string>("28");
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    searchableItemForPerformer(
        performer,
        domainIdentifierWithDomain(VLSpotlightDomainFavoritePerformer, performer->performerId().value_or("")),
        text(team ? "velbrin_spotlight_favorited_team" : "velbrin_spotlight_favorited_artist"),
        [weakSelf](Item item, ns::ErrorPtr) {
            if (const auto self = weakSelf.lock(); item && self) {
                self->indexSearchableItems({item});
            }
        });
}

void VLSpotlightSearchManager::addSearchableItemForFavoriteVenue(const std::shared_ptr<VLVenue>& venue) {
    if (!venue || !venue->name()) {
        return;
    }
    auto item = searchableItemForVenue(
        venue, domainIdentifierWithDomain(VLSpotlightDomainFavoriteVenue, venue->venueId().value_or("")));
    const auto& set = item->attributeSet();
    set->setContentDescription(set->contentDescription().value_or("") + text("velbrin_spotlight_favorited_venue"));
    indexSearchableItems({item});
}

void VLSpotlightSearchManager::addPrivateCurrentOrderActiveListing() {
    const auto user = VLUser::currentUser();
    const std::string guid = user ? user->guid().value_or("") : "";
    auto request = VLRequest::requestWithURL(
        VLURL::bfnUrlWithPath(ns::format("spotlightsearch/details/getUserOrdersAndListings/%@", guid)));
    request->setAuthorization(VLRequestAuthorizationUserToken);
    request->setUsesHawk(true);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    sendRequest(
        request,
        [weakSelf](const http::ResponseObject& response) {
            const auto self = weakSelf.lock();
            if (!self || !response.json()) {
                return;
            }
            const ns::Value results = (*response.json())["results"];
            for (const auto& listing : results["listings"].elements()) {
                if (!listing.isObject()) {
                    continue;
                }
                const auto entry = VLListing::initWithDictionary(listing);
                self->deleteSearchableItemsWithDomainIdentifiers({VLSpotlightDomainActiveListing},
                                                                 [weakSelf, entry](ns::ErrorPtr) {
                                                                     if (const auto m = weakSelf.lock()) {
                                                                         m->addSearchableItemForListing(entry);
                                                                     }
                                                                 });
            }
            for (const auto& order : results["orders"].elements()) {
                if (!order.isObject()) {
                    continue;
                }
                const auto entry = VLOrder::initWithDictionary(order, false);
                self->deleteSearchableItemsWithDomainIdentifiers({VLSpotlightDomainCurrentOrder},
                                                                 [weakSelf, entry](ns::ErrorPtr) {
                                                                     if (const auto m = weakSelf.lock()) {
                                                                         m->addSearchableItemForOrder(entry);
                                                                     }
                                                                 });
            }
        },
        [](const ns::ErrorPtr& error) {
            VL_LOG_ERROR("addPrivateCurrentOrderActiveListing error: %@",
                         error ? error->localizedDescription() : std::string());
        });
    setAddSearchableItemsTimestamp(ns::Date::now());
}

void VLSpotlightSearchManager::addSearchableItemForOrder(const std::shared_ptr<VLOrder>& order) {
    if (auto item = order ? orderSearchableItem(*order) : nullptr) {
        indexSearchableItems({item});
    }
}

void VLSpotlightSearchManager::addSearchableItemForListing(const std::shared_ptr<VLListing>& listing) {
    if (listing) {
        indexSearchableItems({listingSearchableItem(*listing)});
    }
}

void VLSpotlightSearchManager::addUserFavoriteEventsVenuesPerformers() {
    const auto user = VLUser::currentUser();
    const std::string guid = user ? user->guid().value_or("") : "";
    auto query = VLEventSearchQuery::initWithRules(ns::Value::object(
        {{"minAvailableTickets", "0"},
         {"status", ns::Value::array({"Active", "Contingent", "Completed", "Postponed", "Scheduled", "Cancelled"})}}));
    query->addLangParameter();
    auto request =
        VLRequest::requestWithURL(VLURL::bfnUrlWithPath(ns::format("favorite/details/getUserFavs/%@", guid)));
    request->setAuthorization(VLRequestAuthorizationUserToken);
    request->setUsesHawk(true);
    ns::Value parameters = ns::Value::object();
    for (const auto& [name, value] : VLURLAdditions::vlQueryParameters(query->urlComponents())) {
        parameters.set(name, value);
    }
    request->setParameters(parameters);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    sendRequest(
        request,
        [weakSelf](const http::ResponseObject& response) {
            const auto self = weakSelf.lock();
            if (!self || !response.json()) {
                return;
            }
            const ns::Value results = (*response.json())["results"];
            for (const auto& event : results["events"]["events"].elements()) {
                if (event.isObject()) {
                    self->addSearchableItemForFavoriteEvent(VLEvent::initWithDictionary(event));
                }
            }
            for (const auto& dictionary : results["venues"]["venues"].elements()) {
                if (!dictionary.isObject()) {
                    continue;
                }
                const auto venue = VLVenue::initWithDictionary(dictionary);
                self->deleteSearchableItemsWithDomainIdentifiers({VLSpotlightDomainFavoriteVenue},
                                                                 [weakSelf, venue](ns::ErrorPtr) {
                                                                     if (const auto m = weakSelf.lock()) {
                                                                         m->addSearchableItemForFavoriteVenue(venue);
                                                                     }
                                                                 });
            }
            const ns::Value performers =
                VLDictionary::arrayValueForKeyPath(results["performers"], "performers.performers", ns::Value::array());
            for (const auto& dictionary : performers.elements()) {
                if (!dictionary.isObject()) {
                    continue;
                }
                const auto performer = VLPerformer::initWithDictionary(dictionary);
                self->deleteSearchableItemsWithDomainIdentifiers(
                    {VLSpotlightDomainFavoritePerformer}, [weakSelf, performer](ns::ErrorPtr) {
                        if (const auto m = weakSelf.lock()) {
                            m->addSearchableItemForFavoritePerformer(performer);
                        }
                    });
            }
        },
        [](const ns::ErrorPtr& error) { VL_LOG_ERROR("%@", error); });
    setAddSearchableItemsTimestamp(ns::Date::now());
}

// ---- Index calls ----

void VLSpotlightSearchManager::indexSearchableItems(const std::vector<Item>& items) {
    const auto task = beginBackgroundTask();
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    searchableIndexQueue_->async([weakSelf, items, task] {
        cs::SearchableIndex::defaultSearchableIndex()->indexSearchableItems(
            items, [weakSelf, items, task](ns::ErrorPtr error) {
                if (const auto self = weakSelf.lock()) {
                    self->generalLoggingForIndexingSearchableItems(items, error);
                }
                endBackgroundTask(task);
            });
    });
}

void VLSpotlightSearchManager::deleteSearchableItemsWithDomainIdentifiers(
    const std::vector<std::string>& domainIdentifiers, std::function<void(ns::ErrorPtr error)> completion) {
    const auto task = beginBackgroundTask();
    std::weak_ptr<VLSpotlightSearchManager> weakSelf = selfAs<VLSpotlightSearchManager>();
    searchableIndexQueue_->async([weakSelf, domainIdentifiers, completion = std::move(completion), task] {
        cs::SearchableIndex::defaultSearchableIndex()->deleteSearchableItemsWithDomainIdentifiers(
            domainIdentifiers, [weakSelf, domainIdentifiers, completion, task](ns::ErrorPtr error) {
                if (const auto self = weakSelf.lock()) {
                    self->generalLoggingForDeletingObject(domainIdentifiers, error);
                }
                if (completion) {
                    ns::DispatchQueue::main()->async([completion, error] { completion(error); });
                }
                endBackgroundTask(task);
            });
    });
}

void VLSpotlightSearchManager::generalLoggingForIndexingSearchableItems(const std::vector<Item>& items,
                                                                        const ns::ErrorPtr& error) {
    if (!error) {
        return;
    }
    for (const auto& item : items) {
        resetAddSearchableItemsTimestamp();
        VL_LOG_ERROR("Failed to index '%@' - ''%@': %@", item ? item->domainIdentifier() : std::string(),
                     item ? item->uniqueIdentifier() : std::string(), error);
    }
}

void VLSpotlightSearchManager::generalLoggingForDeletingObject(const std::vector<std::string>& identifiers,
                                                               const ns::ErrorPtr& error) {
    if (!error) {
        return;
    }
    VL_LOG_ERROR("Failed to delete '%@': %@", ns::text::componentsJoinedByString(identifiers, ", "), error);
    resetAddSearchableItemsTimestamp();
}

void VLSpotlightSearchManager::setThumbnailForSearchableItemAttributeSet(
    const std::shared_ptr<cs::SearchableItemAttributeSet>& set, const std::optional<std::string>& url,
    const std::optional<ns::Date>& expirationDate, std::function<void()> completion) {
    if (!url) {
        if (completion) {
            completion();
        }
        return;
    }
    saveThumbnailQueue_->async([set, url = *url, expirationDate, completion = std::move(completion)] {
        const std::string fileName =
            ns::text::replacingOccurrences(ns::text::replacingOccurrences(url, "/", "_"), ":", "_");
        const auto cache = VLFileCacheManager::sharedFileCacheManager();
        if (auto cached = cache->fileContentsForGUID(kThumbnailsGUID, fileName)) {
            set->setThumbnailData(std::move(cached));
            if (completion) {
                completion();
            }
            return;
        }
        const auto task = beginBackgroundTask();
        std::optional<ns::Data> downloaded;
        if (const auto address = ns::URL::URLWithString(url)) {
            // Synchronously on this queue, as the thumbnails are fetched one after another.
            auto done = std::make_shared<ns::Semaphore>(0);
            auto result = std::make_shared<std::optional<ns::Data>>();
            auto fetch = ns::URLSession::sharedSession()->dataTaskWithURL(
                *address, [done, result](const std::optional<ns::Data>& data, const ns::HTTPURLResponsePtr& response,
                                         const ns::ErrorPtr& error) {
                    if (!error && data && (!response || response->statusCode() < 400)) {
                        *result = data;
                    }
                    done->signal();
                });
            fetch->resume();
            if (done->wait(60.0)) {
                downloaded = *result;
            } else {
                fetch->cancel();
            }
        }
        // A failed download stores nothing; the entry goes without a thumbnail.
        if (downloaded) {
            cache->saveData(*downloaded, kThumbnailsGUID, expirationDate.value_or(ns::Date::now()), fileName);
        }
        set->setThumbnailData(downloaded);
        if (completion) {
            completion();
        }
        endBackgroundTask(task);
    });
}

// ---- Continuing a chosen entry ----

bool VLSpotlightSearchManager::continueUserActivity(const cs::UserActivity& activity) {
    const ns::Value identifierValue = activity.userInfo()[cs::CSSearchableItemActivityIdentifier];
    if (!identifierValue.isString()) {
        return false;
    }
    const std::string identifier = identifierValue.stringValue();
    if (identifier.starts_with("https://")) {
        VLHandleLaunchURL::launchWithWebpageURL(identifier);
        return true;
    }
    const auto parts = ns::text::componentsSeparatedByString(identifier, "/");
    if (parts.size() <= 2) {
        return false;
    }
    const std::string& key = parts[1];
    std::string value = parts[2];
    if (const auto components = ns::URLComponents::componentsWithString(value)) {
        if (const auto url = components->URL()) {
            const auto parameters = VLURLAdditions::vl_queryParameters(*url);
            const auto gcid = parameters.find("gcid");
            if (gcid != parameters.end() && gcid->second == "SEO_spotlight") {
                value = components->path();
            }
        }
    }
    VLHandleLaunchURL::launchWithInfo(ns::Value::object({{key, value}, {"gcid", "SEO_spotlight"}}));
    return true;
}

// ---- Entry builders ----

std::string VLSpotlightSearchManager::uniqueIdentifierWithDomain(const std::string& domain, const std::string& key,
                                                                 const ns::Value& value) {
    const std::string valueText = value.isBool() ? (value.boolValue() ? "1" : "0") : value.descriptionOfScalar();
    return domain + "/" + key + "/" + valueText;
}

std::string VLSpotlightSearchManager::domainIdentifierWithDomain(const std::string& domain,
                                                                 const std::string& subdomain) {
    return domain + "." + lowerNoSpaces(subdomain);
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::pageItem(const PageEntry& entry) {
    auto set = std::make_shared<cs::SearchableItemAttributeSet>(cs::kUTTypeContent);
    set->setDisplayName(text(entry.displayNameKey));
    set->setContentDescription(text(entry.descriptionKey));
    std::vector<std::string> keywords;
    for (const char* key : entry.keywordKeys) {
        keywords.push_back(text(key));
    }
    set->setKeywords(keywords);
    set->setContentURL(urlFrom(entry.contentURL));
    auto item = std::make_shared<cs::SearchableItem>(entry.uniqueIdentifier, entry.domain, set);
    item->setExpirationDate(ns::Date::now().dateByAddingTimeInterval(kOneYear));
    return item;
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::homeSearchableItem() const {
    const auto url = configuration()->velBrinWebpageURL();
    return pageItem({"velbrin_spotlight",
                     "velbrin_spotlight_get_recommendations_based_on_favorite",
                     {"velbrin_spotlight_upcoming_events", "velbrin_spotlight_tickets", "velbrin_generic_events",
                      "velbrin_spotlight_games", "velbrin_spotlight_performers", "velbrin_spotlight_entertainment",
                      "velbrin_spotlight_recommended_events", "velbrin_favorites", "velbrin_spotlight_tix"},
                     url,
                     url.value_or(""),
                     VLSpotlightDomainHome});
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::exploreSearchableItem() const {
    return pageItem({"velbrin_spotlight_explore_events",
                     "velbrin_spotlight_explore_sport_events",
                     {"velbrin_spotlight_tickets", "velbrin_generic_events", "velbrin_spotlight_games",
                      "velbrin_spotlight_performers", "velbrin_spotlight_entertainment", "velbrin_spotlight_sports",
                      "velbrin_spotlight_concerts", "velbrin_spotlight_theater", "velbrin_spotlight_comedy",
                      "velbrin_spotlight_top_events", "velbrin_generic_venues", "velbrin_spotlight_happening_today",
                      "velbrin_spotlight_happening_tonight", "velbrin_spotlight_recently_viewed"},
                     configuration()->velBrinWebpageURL(),
                     uniqueIdentifierWithDomain(VLSpotlightDomainExplore, kPushNotificationExplorePageKey, true),
                     VLSpotlightDomainExplore});
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::favoritesSearchableItem() const {
    return pageItem({"velbrin_generic_favorites",
                     "velbrin_spotlight_manage_your_favorite_events",
                     {"velbrin_favorites", "velbrin_generic_artists", "velbrin_generic_teams", "velbrin_generic_venues",
                      "velbrin_generic_events"},
                     configuration()->velBrinWebpageURL(),
                     uniqueIdentifierWithDomain(VLSpotlightDomainFavorites, kPushNotificationFavoritesPageKey, true),
                     VLSpotlightDomainFavorites});
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::myAccountSearchableItem() const {
    const auto url = configuration()->profileURLPath();
    return pageItem(
        {"velbrin_spotlight_my_tickets",
         "velbrin_spotlight_search_description_orders_listings_perkline_sales",
         {"velbrin_spotlight_search_current_orders", "velbrin_spotlight_search_past_orders",
          "velbrin_spotlight_search_perkline", "velbrin_spotlight_search_price_alerts",
          "velbrin_spotlight_search_active_listings", "velbrin_spotlight_search_pending_listings",
          "velbrin_spotlight_search_deactivated_listings", "velbrin_spotlight_search_expired_listings",
          "velbrin_spotlight_search_sales", "velbrin_generic_sign_in_capital", "velbrin_generic_sign_out_capital"},
         url,
         url.value_or(""),
         VLSpotlightDomainMyAccount});
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::sellSearchableItem() const {
    const auto url = configuration()->sellURLPath();
    return pageItem({"velbrin_spotlight_sell_tickets",
                     "velbrin_spotlight_Sell_your_tickets",
                     {"velbrin_spotlight_explore", "velbrin_spotlight_sports", "velbrin_spotlight_concerts",
                      "velbrin_spotlight_theater", "velbrin_spotlight_comedy", "velbrin_generic_venues",
                      "velbrin_spotlight_tickets", "velbrin_generic_events"},
                     url,
                     url.value_or(""),
                     VLSpotlightDomainSell});
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::currentOrdersSearchableItem() const {
    const auto url = configuration()->ordersURLPath();
    return pageItem({"velbrin_spotlight_search_current_orders",
                     "velbrin_spotlight_view_current_tickets",
                     {"velbrin_generic_events", "velbrin_spotlight_upcoming", "velbrin_spotlight_bought"},
                     url,
                     url.value_or(""),
                     VLSpotlightDomainCurrentOrders});
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::activeListingsSearchableItem() const {
    const auto url = configuration()->listingsURLPath();
    return pageItem({"velbrin_spotlight_search_active_listings",
                     "velbrin_spotlight_view_active_listings",
                     {"velbrin_spotlight_selling"},
                     url,
                     url.value_or(""),
                     VLSpotlightDomainActiveListings});
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::salesSearchableItem() const {
    const auto url = configuration()->salesURLPath();
    return pageItem({"velbrin_spotlight_search_sales",
                     "velbrin_spotlight_view_tickets_sold",
                     {"velbrin_spotlight_bought"},
                     url,
                     url.value_or(""),
                     VLSpotlightDomainSales});
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::settingsSearchableItem() const {
    const auto url = configuration()->preferencesURLPath();
    return pageItem({"velbrin_generic_settings",
                     "velbrin_spotlight_update_settings",
                     {"velbrin_spotlight_touch_id", "velbrin_spotlight_sign_in", "velbrin_spotlight_contact",
                      "velbrin_spotlight_feedback", "velbrin_generic_about_us"},
                     url,
                     url.value_or(""),
                     VLSpotlightDomainSettings});
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::categorySearchableItemWithDisplayName(
    const std::string& displayName, const std::string& contentDescription, const std::string& domain,
    const std::string& key) const {
    auto set = std::make_shared<cs::SearchableItemAttributeSet>(cs::kUTTypeContent);
    set->setDisplayName(displayName);
    set->setContentDescription(contentDescription);
    set->setKeywords({displayName});
    set->setContentURL(urlFrom(configuration()->velBrinWebpageURL()));
    auto item = std::make_shared<cs::SearchableItem>(uniqueIdentifierWithDomain(domain, key, true), domain, set);
    item->setExpirationDate(ns::Date::now().dateByAddingTimeInterval(kOneYear));
    return item;
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::topEventsSearchableItem() const {
    return categorySearchableItemWithDisplayName(VLString::categoryTopEventsTitle(),
                                                 text("velbrin_spotlight_popular_events"), VLSpotlightDomainTopEvents,
                                                 kPushNotificationTopEventsCategoryPageKey);
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::venuesSearchableItem() const {
    return categorySearchableItemWithDisplayName(
        VLString::categoryVenuesTitle(), text("velbrin_spotlight_sports_concert_theater"),
        VLSpotlightDomainVenuesCategory, kPushNotificationVenuesCategoryPageKey);
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::happeningTodaySearchableItem() const {
    return categorySearchableItemWithDisplayName(
        VLString::categoryHappeningTodayTitle(), text("velbrin_spotlight_events_happening_near"),
        VLSpotlightDomainHappeningToday, kPushNotificationHappeningTodayCategoryPageKey);
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::recentlyViewedSearchableItem() const {
    return categorySearchableItemWithDisplayName(
        VLString::categoryRecentlyViewedTitle(), text("velbrin_spotlight_events_recently_viewed"),
        VLSpotlightDomainRecentlyViewed, kPushNotificationRecentlyViewedCategoryPageKey);
}

namespace {

// What each category page class selects of the explore vocabulary.
struct SubcategoryVocabulary {
    long rowType;
    std::vector<long> (*categoryIds)(long);
    std::vector<long> (*groupingIds)(long);
    std::string (*title)(long, bool);
    std::string (*identifier)(long);
};

const SubcategoryVocabulary* subcategoryVocabulary(std::string_view pageClass) {
    static const SubcategoryVocabulary sports{
        VLExploreCategoryTypeSports, &VLExploreManager::categoryIdsForSportsSubcategory,
        &VLExploreManager::groupingIdsForSportsSubcategory, &VLExploreManager::titleForSportsSubcategoryType,
        &VLExploreManager::identifierForSportsCategoryType};
    static const SubcategoryVocabulary music{
        VLExploreCategoryTypeMusic, &VLExploreManager::categoryIdsForMusicSubcategory,
        &VLExploreManager::groupingIdsForMusicSubcategory, &VLExploreManager::titleForMusicSubcategoryType,
        &VLExploreManager::identifierForMusicCategoryType};
    static const SubcategoryVocabulary theater{
        VLExploreCategoryTypeTheater, &VLExploreManager::categoryIdsForTheaterSubcategory,
        &VLExploreManager::groupingIdsForTheaterSubcategory, &VLExploreManager::titleForTheaterSubcategoryType,
        &VLExploreManager::identifierForTheaterCategoryType};
    if (pageClass == "VLSportsViewController") {
        return &sports;
    }
    if (pageClass == "VLMusicViewController") {
        return &music;
    }
    if (pageClass == "VLTheaterViewController") {
        return &theater;
    }
    return nullptr;
}

ns::Value idDictionary(long type, long id) {
    return ns::Value::object(
        {{VLEventWithFilterKeyIDType, ns::Value(type)}, {VLEventWithFilterKeyIDValue, ns::Value(id)}});
}

} // namespace

VLSpotlightSearchManager::Item VLSpotlightSearchManager::sportsSearchableItemForSubcategory(long subcategory) const {
    const auto ids =
        VLExploreManager::categoryOrGroupingIDForSubcategory(subcategory, VLExploreCategoryTypeSports, false);
    return ids ? subcategorySearchableItemForCategory(VLString::categorySportsTitle(), subcategory, *ids,
                                                      "VLSportsViewController", VLSpotlightDomainSports,
                                                      kPushNotificationSportCategoryPageKey)
               : nullptr;
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::musicSearchableItemForSubcategory(long subcategory) const {
    const auto ids =
        VLExploreManager::categoryOrGroupingIDForSubcategory(subcategory, VLExploreCategoryTypeMusic, false);
    return ids ? subcategorySearchableItemForCategory(VLString::categoryMusicTitle(), subcategory, *ids,
                                                      "VLMusicViewController", VLSpotlightDomainMusic,
                                                      kPushNotificationMusicCategoryPageKey)
               : nullptr;
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::theaterSearchableItemForSubcategory(long subcategory) const {
    const auto ids =
        VLExploreManager::categoryOrGroupingIDForSubcategory(subcategory, VLExploreCategoryTypeTheater, false);
    return ids ? subcategorySearchableItemForCategory(VLString::categoryTheaterTitle(), subcategory, *ids,
                                                      "VLTheaterViewController", VLSpotlightDomainTheater,
                                                      kPushNotificationTheaterCategoryPageKey)
               : nullptr;
}

void VLSpotlightSearchManager::addSubcategorySearchableItemsForCategory(const std::string& category,
                                                                        std::string_view pageClass,
                                                                        const std::string& domain,
                                                                        const std::string& key,
                                                                        const std::vector<long>& subcategories) {
    std::vector<Item> items;
    for (const long subcategory : subcategories) {
        auto built = subcategorySearchableItemsForCategory(category, subcategory, pageClass, domain, key);
        items.insert(items.end(), built.begin(), built.end());
    }
    indexSearchableItems(items);
}

std::vector<VLSpotlightSearchManager::Item>
VLSpotlightSearchManager::subcategorySearchableItemsForCategory(const std::string& category, long subcategory,
                                                                std::string_view pageClass, const std::string& domain,
                                                                const std::string& key) const {
    std::vector<Item> items;
    const auto* vocabulary = subcategoryVocabulary(pageClass);
    if (!vocabulary) {
        return items;
    }
    for (const long id : vocabulary->categoryIds(subcategory)) {
        items.push_back(
            subcategorySearchableItemForCategory(category, subcategory, idDictionary(0, id), pageClass, domain, key));
    }
    for (const long id : vocabulary->groupingIds(subcategory)) {
        items.push_back(
            subcategorySearchableItemForCategory(category, subcategory, idDictionary(1, id), pageClass, domain, key));
    }
    return items;
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::subcategorySearchableItemForCategory(
    const std::string&, long subcategory, const ns::Value& categoryOrGroupingID, std::string_view pageClass,
    const std::string& domain, const std::string&) const {
    const auto* vocabulary = subcategoryVocabulary(pageClass);
    if (!vocabulary) {
        return nullptr;
    }
    const bool grouping = VLDictionary::integerValueForKey(categoryOrGroupingID, VLEventWithFilterKeyIDType) == 1;
    const long id =
        static_cast<long>(VLDictionary::integerValueForKey(categoryOrGroupingID, VLEventWithFilterKeyIDValue));
    const std::string displayName =
        (grouping ? NSStringTypes::groupingTitleForGroupingID(id) : NSStringTypes::categoryTitleForCategoryID(id))
            .value_or("");
    const auto webpage =
        grouping ? VLExploreManager::webpageURLForGroupingID(id) : VLExploreManager::webpageURLForCategoryID(id);
    auto set = std::make_shared<cs::SearchableItemAttributeSet>(cs::kUTTypeContent);
    set->setDisplayName(displayName);
    set->setContentDescription(VLString::localizedFormat("velbrin_explore_event_name_near_you", displayName));
    set->setKeywords({vocabulary->title(subcategory, true)});
    set->setContentURL(urlFrom(webpage));
    auto item = std::make_shared<cs::SearchableItem>(
        webpage.value_or(""), domainIdentifierWithDomain(domain, vocabulary->identifier(subcategory)), set);
    item->setExpirationDate(ns::Date::now().dateByAddingTimeInterval(kOneYear));
    return item;
}

void VLSpotlightSearchManager::searchableItemForEvent(const std::shared_ptr<VLEvent>& event, const std::string& domain,
                                                      ItemCompletion completion) {
    const auto venue = event ? event->venue() : nullptr;
    const auto eventName = event ? event->name() : std::nullopt;
    const auto venueName = venue ? venue->name() : std::nullopt;
    if (!eventName || !venueName) {
        VL_LOG_ERROR("ERROR:  Missing information for event (event name=%@ venue name=%@)", eventName, venueName);
        if (completion) {
            completion(nullptr, ns::Error::make(VLSpotlightSearchErrorDomain, -1000, ns::Value()));
        }
        return;
    }
    std::vector<std::string> keywords{*eventName, *venueName};
    for (const auto& performer : event->performers().value_or(VLEvent::Performers{})) {
        if (performer && performer->name()) {
            keywords.push_back(*performer->name());
        } else {
            VL_LOG_ERROR("ERROR:  Missing performer name for event %@ (%@)", eventName, event->eventId());
        }
    }
    const auto date = event->dateAndTimeIfAvailable();
    auto set = std::make_shared<cs::SearchableItemAttributeSet>(cs::kUTTypeContent);
    std::string description = date ? DateStrings::dateAndTimeString(*date) : std::string();
    description += "\n" + *venueName;
    if (venue->address()) {
        description += ", " + venue->address()->oneLineSummary();
    }
    set->setContentDescription(description);
    set->setKeywords(keywords);
    set->setDisplayName(*eventName);
    set->setContentURL(urlFrom(event->webpageURLStringWithSEO()));
    setThumbnailForSearchableItemAttributeSet(
        set, event->thumbnailSSLURL(), date, [set, event, domain, date, completion = std::move(completion)] {
            auto item =
                std::make_shared<cs::SearchableItem>(event->webpageURLStringWithoutSEO().value_or(""), domain, set);
            item->setExpirationDate(date);
            if (completion) {
                completion(item, nullptr);
            }
        });
}

void VLSpotlightSearchManager::searchableItemForPerformer(const std::shared_ptr<VLPerformer>& performer,
                                                          const std::string& domain,
                                                          const std::optional<std::string>& description,
                                                          ItemCompletion completion) {
    const auto name = performer ? performer->name() : std::nullopt;
    if (!name) {
        VL_LOG_ERROR("ERROR:  Missing performer name");
        if (completion) {
            completion(nullptr, ns::Error::make(VLSpotlightSearchErrorDomain, -1001, ns::Value()));
        }
        return;
    }
    auto set = std::make_shared<cs::SearchableItemAttributeSet>(cs::kUTTypeContent);
    std::string content = text("velbrin_spotlight_upcoming_events_more_info");
    if (description) {
        content += "\n" + *description;
    }
    set->setContentDescription(content);
    set->setDisplayName(*name);
    set->setKeywords({*name});
    set->setContentURL(urlFrom(performer->webpageURL()));
    const ns::Date expiration = ns::Date::now().dateByAddingTimeInterval(kOneYear);
    setThumbnailForSearchableItemAttributeSet(set, performer->thumbnailSSLURL(), expiration,
                                              [set, performer, domain, expiration, completion = std::move(completion)] {
                                                  auto item = std::make_shared<cs::SearchableItem>(
                                                      performer->webpageURLWithSEO(false).value_or(""), domain, set);
                                                  item->setExpirationDate(expiration);
                                                  if (completion) {
                                                      completion(item, nullptr);
                                                  }
                                              });
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::searchableItemForVenue(const std::shared_ptr<VLVenue>& venue,
                                                                                const std::string& domain) const {
    auto set = std::make_shared<cs::SearchableItemAttributeSet>(cs::kUTTypeContent);
    set->setDisplayName(venue->name());
    set->setContentDescription(venue->address() ? venue->address()->addressString() : std::string());
    set->setKeywords({venue->name().value_or("")});
    set->setContentURL(urlFrom(venue->webpageURL()));
    auto item = std::make_shared<cs::SearchableItem>(venue->webpageURLWithSEO(false).value_or(""), domain, set);
    item->setExpirationDate(ns::Date::now().dateByAddingTimeInterval(kOneYear));
    return item;
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::orderSearchableItem(const VLOrder& order) {
    const auto displayName = order.displayName();
    if (!displayName) {
        return nullptr;
    }
    const auto principal = order.principalItem(); // a display name means there is one
    auto set = std::make_shared<cs::SearchableItemAttributeSet>(cs::kUTTypeContent);
    const std::string name =
        VLString::localizedFormat("Your ticket(s): %@", static_cast<long>(order.items().size()), *displayName);
    set->setDisplayName(name);
    set->setContentDescription(ns::format(
        "%@\n%@",
        principal->eventDateLocal() ? DateStrings::dateAndTimeString(*principal->eventDateLocal()) : std::string(),
        principal->venueDescription().value_or("")));
    set->setKeywords(
        {name, text("velbrin_spotlight_order"), text("velbrin_spotlight_bought"), text("velbrin_spotlight_upcoming")});
    set->setContentURL(urlFrom(configuration()->ordersURLPath()));
    auto item = std::make_shared<cs::SearchableItem>(
        uniqueIdentifierWithDomain(VLSpotlightDomainCurrentOrder, kPushNotificationOrderIdKey, order.orderId()),
        VLSpotlightDomainCurrentOrder, set);
    item->setExpirationDate(principal->eventDateLocal());
    return item;
}

VLSpotlightSearchManager::Item VLSpotlightSearchManager::listingSearchableItem(const VLListing& listing) {
    auto set = std::make_shared<cs::SearchableItemAttributeSet>(cs::kUTTypeContent);
    set->setDisplayName(VLString::localizedFormat("velbrin_spotlight_your_listing", listing.eventDescription()));
    set->setContentDescription(ns::format("%@\n%@",
                                          listing.eventDate()
                                              ? DateStrings::dateAndTimeStringForTimeZone(
                                                    *listing.eventDate(), ns::TimeZone::timeZoneForSecondsFromGMT(0))
                                              : std::string(),
                                          listing.venueDescription().value_or("")));
    std::vector<std::string> keywords{text("velbrin_spotlight_selling"), text("velbrin_spotlight_for_sale")};
    if (listing.eventDescription()) {
        keywords.push_back(*listing.eventDescription());
    }
    set->setKeywords(keywords);
    set->setContentURL(urlFrom(configuration()->listingsURLPath()));
    auto item = std::make_shared<cs::SearchableItem>(uniqueIdentifierWithDomain(VLSpotlightDomainActiveListing,
                                                                                kPushNotificationActiveListingIdKey,
                                                                                listing.listingId()),
                                                     VLSpotlightDomainActiveListing, set);
    item->setExpirationDate(listing.eventDate());
    return item;
}

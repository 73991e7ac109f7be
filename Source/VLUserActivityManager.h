#pragma once
// Records the page on screen as the app's current user activity (search, hand-off, public indexing) and
// routes activities handed back by the system: the app's own types through the launch router as launch
// dictionaries, web browsing through the attribution SDK or the web-link grammar.

#include "CoreSpotlight/SearchableItem.h"
#include "CoreSpotlight/UserActivity.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline const std::string VLUserActivityTypePrefix = "com.velbrin.velbrin.useractivity";
inline const std::string VLUserActivityTypeHome = VLUserActivityTypePrefix + ".home";
inline const std::string VLUserActivityTypeExplore = VLUserActivityTypePrefix + ".explore";
inline const std::string VLUserActivityTypeFavorites = VLUserActivityTypePrefix + ".favorites";
inline const std::string VLUserActivityTypeMyAccount = VLUserActivityTypePrefix + ".myaccount";
inline const std::string VLUserActivityTypeMyAccountCurrentOrders =
    VLUserActivityTypePrefix + ".myaccount.currentorders";
inline const std::string VLUserActivityTypeMyAccountOrder = VLUserActivityTypePrefix + ".myaccount.order";
inline const std::string VLUserActivityTypeMyAccountActiveListings =
    VLUserActivityTypePrefix + ".myaccount.activelistings";
inline const std::string VLUserActivityTypeMyAccountSales = VLUserActivityTypePrefix + ".myaccount.sales";
inline const std::string VLUserActivityTypeMyAccountSettings = VLUserActivityTypePrefix + ".myaccount.settings";
inline const std::string VLUserActivityTypeCategorySports = VLUserActivityTypePrefix + ".category.sports";
inline const std::string VLUserActivityTypeCategoryConcerts = VLUserActivityTypePrefix + ".category.concerts";
inline const std::string VLUserActivityTypeCategoryTheaterAndComedy =
    VLUserActivityTypePrefix + ".category.theaterandcomedy";
inline const std::string VLUserActivityTypeCategoryTopEvents = VLUserActivityTypePrefix + ".category.topevents";
inline const std::string VLUserActivityTypeCategoryVenues = VLUserActivityTypePrefix + ".category.venues";
inline const std::string VLUserActivityTypeCategoryHappeningToday =
    VLUserActivityTypePrefix + ".category.happeningtoday";
inline const std::string VLUserActivityTypeCategoryRecentlyViewed =
    VLUserActivityTypePrefix + ".category.recentlyviewed";
inline const std::string VLUserActivityTypePerformer = VLUserActivityTypePrefix + ".performer";
inline const std::string VLUserActivityTypeEvent = VLUserActivityTypePrefix + ".event";
inline const std::string VLUserActivityTypeTicket = VLUserActivityTypePrefix + ".ticket";
inline const std::string VLUserActivityTypeVenue = VLUserActivityTypePrefix + ".venue";

class VLUserActivityManager : public ns::Object {
public:
    // The deep-link attribution SDK's activity handling: true when it takes the activity.
    using AttributionActivityHandler = std::function<bool(const cs::UserActivity& activity)>;

    [[nodiscard]] static std::shared_ptr<VLUserActivityManager> sharedManager();
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "VLUserActivityManager"; }

    static void setAttributionActivityHandler(AttributionActivityHandler handler);

    void recordUserActivityWithType(const std::string& type,
                                    const std::shared_ptr<cs::SearchableItemAttributeSet>& contentAttributeSet,
                                    const ns::Value& userInfo, const std::optional<ns::Date>& expirationDate);
    void recordUserActivityWithType(const std::string& type, const std::string& title, const std::string& description,
                                    const std::vector<std::string>& keywords,
                                    const std::optional<std::string>& webpageURL, const ns::Value& userInfo,
                                    const std::optional<ns::Date>& expirationDate);
    // Indexes the item and records the activity on the Spotlight manager's indexing queue. The web page URL
    // is not consulted: the activity takes the item's content URL.
    void recordUserActivityWithType(const std::string& type, const std::shared_ptr<cs::SearchableItem>& searchableItem,
                                    const ns::Value& userInfo, const std::optional<std::string>& webpageURL,
                                    const std::optional<ns::Date>& expirationDate);
    [[nodiscard]] static std::optional<ns::URL> webpageURLFromString(const std::optional<std::string>& text);
    bool continueUserActivity(const cs::UserActivity& activity);
};

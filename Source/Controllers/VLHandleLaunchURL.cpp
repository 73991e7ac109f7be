#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Controllers/VLHandleLaunchURLHooks.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/URLComponents.h"

#include <array>
#include <mutex>
#include <set>

namespace {

constexpr std::array<const char*, VLLaunchURLTypeCount> kTypeNames = {
    "VLLaunchURLTypeNone",
    "VLLaunchURLTypeEvent",
    "VLLaunchURLTypeTicket",
    "VLLaunchURLTypeGenre",
    "VLLaunchURLTypeCategory",
    "VLLaunchURLTypeGrouping",
    "VLLaunchURLTypeGroupingWithFilters",
    "VLLaunchURLTypePerformer",
    "VLLaunchURLTypeVenue",
    "VLLaunchURLTypeSportsCategory",
    "VLLaunchURLTypeVideosCategory",
    "VLLaunchURLTypeMusicCategory",
    "VLLaunchURLTypeTheaterCategory",
    "VLLaunchURLTypeOrder",
    "VLLaunchURLTypeListing",
    "VLLaunchURLTypeSale",
    "VLLaunchURLTypeSell",
    "VLLaunchURLTypeDocument",
    "VLLaunchURLTypeHappeningToday",
    "VLLaunchURLTypeTopEvents",
    "VLLaunchURLTypeRecentlyViewed",
    "VLLaunchURLTypeVenues",
    "VLLaunchURLTypeHome",
    "VLLaunchURLTypeExplore",
    "VLLaunchURLTypeSearch",
    "VLLaunchURLTypeFavorites",
    "VLLaunchURLTypeFavoriteEvents",
    "VLLaunchURLTypeFavoriteArtists",
    "VLLaunchURLTypeFavoriteTeams",
    "VLLaunchURLTypeFavoriteVenues",
    "VLLaunchURLTypeMyAccount",
    "VLLaunchURLTypeResetPassword",
    "VLLaunchURLTypeMyTickets",
    "VLLaunchURLTypeActiveListings",
    "VLLaunchURLTypeSales",
    "VLLaunchURLTypeSettings",
    "VLLaunchURLTypeMultipleEvents",
    "VLLaunchURLTypeInbox",
    "VLLaunchURLTypeReviewOrder",
    "VLLaunchURLTypeAttendeeReview",
    "VLLaunchURLTypeEventInfo",
    "VLLaunchURLTypeGuestOrderLookup",
    "VLLaunchURLTypeGuestOrderLookupWithCode",
    "VLLaunchURLTypePushPermission",
};

// The recognised keys of links, in their order (the favourites key stands for five keys).
const std::vector<std::string>& linkKeys() {
    static ns::NeverDestroyed<std::vector<std::string>> keys(std::vector<std::string>{"price",
                                                                                      "maxprice",
                                                                                      "numtickets",
                                                                                      "num_tickets",
                                                                                      "number",
                                                                                      "quantity",
                                                                                      "gcid",
                                                                                      "eventid",
                                                                                      "eid",
                                                                                      "event_id",
                                                                                      "eventids",
                                                                                      "event_ids",
                                                                                      "ticketid",
                                                                                      "tid",
                                                                                      "ticket_id",
                                                                                      "geoid",
                                                                                      "geo_id",
                                                                                      "venueid",
                                                                                      "venue_id",
                                                                                      "genreid",
                                                                                      "genre_id",
                                                                                      "categoryid",
                                                                                      "category_id",
                                                                                      "groupingid",
                                                                                      "grouping_id",
                                                                                      "performerid",
                                                                                      "performer_id",
                                                                                      "artisid",
                                                                                      "artist_id",
                                                                                      "teamid",
                                                                                      "team_id",
                                                                                      "orderid",
                                                                                      "order_id",
                                                                                      "listingid",
                                                                                      "listing_id",
                                                                                      "saleid",
                                                                                      "sale_id",
                                                                                      "sportcategorypage",
                                                                                      "videoscategorypage",
                                                                                      "videos",
                                                                                      "musiccategorypage",
                                                                                      "theatercategorypage",
                                                                                      "happeningtodaycategorypage",
                                                                                      "happening_today",
                                                                                      "topEventscategorypage",
                                                                                      "recentlyviewedcategorypage",
                                                                                      "venuescategorypage",
                                                                                      "homepage",
                                                                                      "home",
                                                                                      "explorepage",
                                                                                      "explore",
                                                                                      "favoritespage",
                                                                                      "favorites",
                                                                                      "favorites",
                                                                                      "favorites",
                                                                                      "favorites",
                                                                                      "favorites",
                                                                                      "myaccountpage",
                                                                                      "open_account",
                                                                                      "sellpage",
                                                                                      "perklinepage",
                                                                                      "currentorders",
                                                                                      "activelistings",
                                                                                      "active_listings",
                                                                                      "sales",
                                                                                      "settings",
                                                                                      "open_document",
                                                                                      "current_order_page",
                                                                                      "current_order",
                                                                                      "zones",
                                                                                      "inbox",
                                                                                      "$deeplink_path",
                                                                                      "url",
                                                                                      "link",
                                                                                      "attendeesaleid",
                                                                                      "attendeeeventid",
                                                                                      "infoeventid",
                                                                                      "showFilters",
                                                                                      "orderlookup",
                                                                                      "lookup",
                                                                                      "request_push_notifications",
                                                                                      "sell_tickets",
                                                                                      "sell_page"});
    return *keys;
}

struct Hooks {
    VLHandleLaunchURL::PageOpener pageOpener;
    VLHandleLaunchURL::WebpagePresenter webpagePresenter;
    VLHandleLaunchURL::HomeDisclosurePresenter homeDisclosurePresenter;
    std::optional<std::string> socialScheme = std::string("fbvelbrin");
    std::string deeplinkHost = "www.velbrin.com";
};

Hooks& hooks() {
    static ns::NeverDestroyed<Hooks> storage;
    return *storage;
}

std::mutex& hooksMutex() {
    static ns::NeverDestroyed<std::mutex> mutex;
    return *mutex;
}

void resetHooks() {
    std::lock_guard lock(hooksMutex());
    hooks() = Hooks{};
}

Hooks& enlistedHooks() {
    ns::enlistSharedState<&resetHooks>("VLHandleLaunchURL.hooks");
    return hooks();
}

std::string lower(std::string_view text) {
    return ns::text::asciiLowercased(text);
}

bool isOneOf(const std::string& lowerKey, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (lowerKey == lower(key)) {
            return true;
        }
    }
    return false;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::vector<std::string> splitZones(const std::string& zones) {
    return ns::text::componentsSeparatedByString(zones, ",");
}

bool isAnyZone(const std::optional<std::string>& zones) {
    return !zones || zones->empty() || lower(*zones) == "any";
}

} // namespace

const char* VLLaunchURLTypeName(long type) {
    if (type < 0 || type >= VLLaunchURLTypeCount) {
        return "VLLaunchURLTypeUnknown";
    }
    return kTypeNames[static_cast<std::size_t>(type)];
}

// ---- Shared instance and hooks ----

std::shared_ptr<VLHandleLaunchURL> VLHandleLaunchURL::currentVLHandleLaunchURL() {
    return vl::shared<VLHandleLaunchURL>();
}

void VLHandleLaunchURL::resetSharedInstanceForTesting() {
    vl::resetShared<VLHandleLaunchURL>();
}

void VLHandleLaunchURL::setPageOpener(PageOpener opener) {
    std::lock_guard lock(hooksMutex());
    enlistedHooks().pageOpener = std::move(opener);
}

void VLHandleLaunchURL::setWebpagePresenter(WebpagePresenter presenter) {
    std::lock_guard lock(hooksMutex());
    enlistedHooks().webpagePresenter = std::move(presenter);
}

void VLHandleLaunchURL::setHomeDisclosurePresenter(HomeDisclosurePresenter presenter) {
    std::lock_guard lock(hooksMutex());
    enlistedHooks().homeDisclosurePresenter = std::move(presenter);
}

void VLHandleLaunchURL::setSocialCallbackScheme(std::optional<std::string> scheme) {
    std::lock_guard lock(hooksMutex());
    enlistedHooks().socialScheme = std::move(scheme);
}

std::optional<std::string> VLHandleLaunchURL::socialCallbackScheme() {
    std::lock_guard lock(hooksMutex());
    return hooks().socialScheme;
}

void VLHandleLaunchURL::setDeeplinkHost(std::string host) {
    std::lock_guard lock(hooksMutex());
    enlistedHooks().deeplinkHost = std::move(host);
}

std::string VLHandleLaunchURL::kVLDeeplinkHost() {
    std::lock_guard lock(hooksMutex());
    return hooks().deeplinkHost;
}

VLHandleLaunchURL::WebpagePresenter VLHandleLaunchURLHooks::webpagePresenter() {
    std::lock_guard lock(hooksMutex());
    return hooks().webpagePresenter;
}

// ---- Reset ----

void VLHandleLaunchURL::performParamsCleanUp() {
    for (OptString* field : {&eventID_,
                             &eventIDs_,
                             &venueID_,
                             &ticketID_,
                             &genreID_,
                             &categoryID_,
                             &groupingID_,
                             &performerID_,
                             &nibName_,
                             &fullSiteURL_,
                             &searchKeyword_,
                             &orderId_,
                             &guestOrderEmail_,
                             &guestOrderAccessCode_,
                             &guestOrderPhone_,
                             &guestOrderCode_,
                             &listingId_,
                             &saleId_,
                             &documentId_,
                             &sportSubcategory_,
                             &musicSubcategory_,
                             &videosSubcategory_,
                             &theaterSubcategory_,
                             &attendeeSaleId_,
                             &attendeeEventId_}) {
        field->reset();
    }
    zonesIdsArray_.clear();
    maxPrice_ = 0;
    quantity_ = 0;
    ticketQuantity_ = 0;
    for (bool* flag : {&saveFavorite_, &happeningTodayCategoryPageFlag_, &topEventsCategoryPageFlag_,
                       &recentlyViewedCategoryPageFlag_, &venuesCategoryPageFlag_, &homePageFlag_, &explorePageFlag_,
                       &favoritesPageFlag_, &myAccountPageFlag_, &sellPageFlag_, &perklineFlag_, &currentOrdersFlag_,
                       &showListingsPage_, &salesFlag_, &settingsFlag_, &inboxPageFlag_, &showFiltersFlag_}) {
        *flag = false;
    }
    launchDictionary_ = ns::Value();
    parsedParameters_ = ns::Value();
    launchURLType_ = 0;
}

void VLHandleLaunchURL::setPageTypeToHomeIfNotSetYet() {
    if (launchURLType_ == 0) {
        launchURLType_ = VLLaunchURLTypeHome;
    }
}

bool VLHandleLaunchURL::invalidLaunchId() const {
    for (const OptString* id : {&eventID_, &eventIDs_, &ticketID_, &genreID_, &orderId_, &venueID_, &categoryID_,
                                &saleId_, &groupingID_, &performerID_, &documentId_, &sportSubcategory_,
                                &musicSubcategory_, &theaterSubcategory_, &attendeeSaleId_}) {
        if (id->has_value() && !(*id)->empty()) {
            return false;
        }
    }
    return !happeningTodayCategoryPageFlag_;
}

// ---- Value helpers ----

long long VLHandleLaunchURL::integerValueFromParam(const ns::Value& value) {
    return value.isString() ? ns::text::longLongValue(value.stringValue()) : 0;
}

double VLHandleLaunchURL::doubleValueFromParam(const ns::Value& value) {
    if (!value.isString()) {
        return 0;
    }
    const double number = ns::text::doubleValue(value.stringValue());
    return std::isfinite(number) ? number : 0; // an overflowing price is no limit rather than infinity
}

std::optional<std::string> VLHandleLaunchURL::stringParamOrNilIfNSNull(const ns::Value& value) {
    if (value.isString()) {
        return value.stringValue();
    }
    return std::nullopt;
}

std::optional<std::string> VLHandleLaunchURL::findEventIDFromURLParamValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        if (end - i >= 7) {
            return std::string(text.substr(i, end - i));
        }
        i = end;
    }
    return std::nullopt;
}

// ---- Tracking ----

void VLHandleLaunchURL::saveOmnitureTrackingInfo(const ns::Value& campaign) {
    VLTrackingClient::sharedClient()->queueImpressionByKey("IOS_HandleLaunchURL",
                                                           ns::Value::object({{kTrackingCampaign, campaign}}));
}

// ---- Link grammar ----

bool VLHandleLaunchURL::isURLSchemeValid(const std::optional<std::string>& scheme) {
    if (!scheme) {
        return false;
    }
    static ns::NeverDestroyed<std::set<std::string>> fixed(std::set<std::string>{
        kVLDeeplinkSchemeHTTP, kVLDeeplinkSchemeHTTPS, kVLDeeplinkSchemeVelbrin1, kVLDeeplinkSchemeVelbrin2});
    if (fixed->contains(*scheme)) {
        return true;
    }
    const auto social = socialCallbackScheme();
    return social && !social->empty() && *social == *scheme;
}

std::string VLHandleLaunchURL::sanitizedDeepLink(std::string_view link) {
    static constexpr std::string_view kClickId = "/?mat_click_id=";
    const auto start = link.find(kClickId);
    if (start == std::string_view::npos) {
        return std::string(link);
    }
    std::string result(link.substr(0, start));
    const auto amp = link.find('&', start);
    if (amp != std::string_view::npos) {
        result += link.substr(amp);
    }
    if (!result.empty() && result.back() == '/') {
        result.pop_back();
    }
    return ns::text::replacingOccurrences(result, kVLDeeplinkHost() + "&", "");
}

bool VLHandleLaunchURL::validateStringContainsValidKeys(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return false;
    }
    for (const auto& key : linkKeys()) {
        if (ns::text::containsIgnoringCase(*text, key)) {
            return true;
        }
    }
    return false;
}

std::optional<ns::URL> VLHandleLaunchURL::reformatLaunchURLIfNeeded() const {
    if (!launchURL_) {
        return std::nullopt;
    }
    auto components = ns::URLComponents::componentsWithURL(*launchURL_, true);
    const auto host = components.percentEncodedHost();
    if (validateStringContainsValidKeys(host)) {
        components.setPercentEncodedQuery(host);
        components.setHost(kVLDeeplinkHost());
    } else if (validateStringContainsValidKeys(components.percentEncodedPath())) {
        components.setPercentEncodedQuery(ns::text::replacingOccurrences(components.percentEncodedPath(), "/", ""));
        components.setPercentEncodedPath("");
        components.setHost(kVLDeeplinkHost());
    } else if (validateStringContainsValidKeys(components.percentEncodedQuery())) {
        components.setHost(kVLDeeplinkHost());
    } else {
        return std::nullopt;
    }
    return components.URL();
}

void VLHandleLaunchURL::initWithParseLaunchURL(const std::optional<ns::URL>& url) {
    performParamsCleanUp();
    launchURL_ = url;
    parseLaunchURL();
}

void VLHandleLaunchURL::parseLaunchURL() {
    performParamsCleanUp();
    if (!launchURL_) {
        VL_LOG_INFO("Launch link ignored: no link");
        return;
    }
    const std::string received = ns::redactedURLString(launchURL_->absoluteString());
    if (!isURLSchemeValid(launchURL_->scheme())) {
        VL_LOG_WARNING("Launch link ignored: scheme not accepted '%@'", received);
        return;
    }
    const auto components = ns::URLComponents::componentsWithURL(*launchURL_, true);
    if (!isURLSchemeValid(components.scheme())) {
        VL_LOG_WARNING("Launch link ignored: scheme not accepted '%@'", received);
        return;
    }
    if (auto cleaned = ns::URL::URLWithString(sanitizedDeepLink(launchURL_->absoluteString()))) {
        launchURL_ = std::move(cleaned);
    }

    ns::Value lowerQuery = ns::Value::object();
    for (const auto& item : components.queryItems().value_or(std::vector<ns::URLQueryItem>{})) {
        lowerQuery.set(lower(item.name), item.value.value_or(""));
    }

    const auto normalised = reformatLaunchURLIfNeeded();
    if (!normalised) {
        launchURLType_ = 0;
        VL_LOG_WARNING("Launch link ignored: no recognised key in '%@'", received);
        return;
    }

    // Keys are visited in the order of the query (a repeated name counts once, with its last value).
    const auto items =
        ns::URLComponents::componentsWithURL(*normalised, true).queryItems().value_or(std::vector<ns::URLQueryItem>{});
    ns::Value parameters = ns::Value::object();
    std::vector<std::string> order;
    for (const auto& item : items) {
        if (!parameters.contains(item.name)) {
            order.push_back(item.name);
        }
        parameters.set(item.name, item.value && !item.value->empty() ? ns::Value(*item.value) : ns::Value());
    }
    parsedParameters_ = parameters;

    bool idBearing = false;
    for (const auto& key : order) {
        idBearing = applyLinkKey(key, stringParamOrNilIfNSNull(parameters[key]), lowerQuery) || idBearing;
    }
    if (idBearing && invalidLaunchId()) {
        launchURLType_ = 0;
        VL_LOG_WARNING("Launch link ignored: identifier without a value in '%@'", received);
    } else if (launchURLType_ == 0) {
        VL_LOG_WARNING("Launch link ignored: no page for the keys of '%@'", received);
    }
}

bool VLHandleLaunchURL::applyLinkKey(const std::string& key, const std::optional<std::string>& value,
                                     const ns::Value& lowerQuery) {
    const std::string k = lower(key);
    const auto lowerQueryText = [&](const char* name) -> OptString {
        const auto found = lowerQuery.find(name);
        return found ? OptString(found->stringValue()) : std::nullopt;
    };
    if (isOneOf(k, {"eventid", "eid", "event_id"})) {
        eventID_ = value;
        launchURLType_ = VLLaunchURLTypeEvent;
        return true;
    }
    if (isOneOf(k, {"eventids", "event_ids"})) {
        eventIDs_ = value;
        launchURLType_ = VLLaunchURLTypeMultipleEvents;
        return true;
    }
    if (k == "infoeventid") {
        eventID_ = value;
        launchURLType_ = VLLaunchURLTypeEventInfo;
        return true;
    }
    if (isOneOf(k, {"ticketid", "tid", "ticket_id"})) {
        ticketID_ = value;
        eventID_ = value ? findEventIDFromURLParamValue(*value) : std::nullopt;
        launchURLType_ = VLLaunchURLTypeTicket;
        return true;
    }
    if (isOneOf(k, {"numtickets", "num_tickets", "number"})) {
        ticketQuantity_ = value ? ns::text::longLongValue(*value) : 0;
        return false;
    }
    if (isOneOf(k, {"genreid", "genre_id"})) {
        genreID_ = value;
        launchURLType_ = VLLaunchURLTypeGenre;
        return true;
    }
    if (isOneOf(k, {"categoryid", "category_id"})) {
        categoryID_ = value;
        launchURLType_ = VLLaunchURLTypeCategory;
        return true;
    }
    if (isOneOf(k, {"groupingid", "grouping_id"})) {
        groupingID_ = value;
        if (!showFiltersFlag_) {
            launchURLType_ = VLLaunchURLTypeGrouping;
        }
        return true;
    }
    if (k == "showfilters") {
        showFiltersFlag_ = true;
        launchURLType_ = VLLaunchURLTypeGroupingWithFilters;
        return false;
    }
    if (isOneOf(k, {"performerid", "performer_id", "artisid", "artist_id", "teamid", "team_id"})) {
        performerID_ = value;
        launchURLType_ = VLLaunchURLTypePerformer;
        return true;
    }
    if (isOneOf(k, {"geoid", "geo_id", "venueid", "venue_id"})) {
        venueID_ = value;
        launchURLType_ = VLLaunchURLTypeVenue;
        return true;
    }
    if (k == "sportcategorypage") {
        sportSubcategory_ = value.value_or("1");
        launchURLType_ = VLLaunchURLTypeSportsCategory;
        return true;
    }
    if (k == "musiccategorypage") {
        musicSubcategory_ = value.value_or("1");
        launchURLType_ = VLLaunchURLTypeMusicCategory;
        return true;
    }
    if (k == "theatercategorypage") {
        theaterSubcategory_ = value.value_or("1");
        launchURLType_ = VLLaunchURLTypeTheaterCategory;
        return true;
    }
    if (isOneOf(k, {"happeningtodaycategorypage", "happening_today"})) {
        happeningTodayCategoryPageFlag_ = true;
        launchURLType_ = VLLaunchURLTypeHappeningToday;
        return true;
    }
    if (isOneOf(k, {"videoscategorypage", "videos"})) {
        launchURLType_ = VLLaunchURLTypeVideosCategory;
        return false;
    }
    if (k == "quantity") {
        quantity_ = value ? ns::text::longLongValue(*value) : 0;
        return false;
    }
    if (isOneOf(k, {"price", "maxprice"})) {
        maxPrice_ = value ? doubleValueFromParam(ns::Value(*value)) : 0;
        return false;
    }
    if (isOneOf(k, {"orderid", "order_id"})) {
        orderId_ = value;
        launchURLType_ = VLLaunchURLTypeOrder;
        return true;
    }
    if (isOneOf(k, {"current_order_page", "current_order"})) {
        launchURLType_ = VLLaunchURLTypeMyTickets;
        return false;
    }
    if (isOneOf(k, {"activelistings", "active_listings"})) {
        launchURLType_ = VLLaunchURLTypeActiveListings;
        return false;
    }
    if (isOneOf(k, {"homepage", "home"})) {
        launchURLType_ = VLLaunchURLTypeHome;
        return false;
    }
    if (isOneOf(k, {"saleid", "sale_id"})) {
        saleId_ = value;
        launchURLType_ = VLLaunchURLTypeSale;
        return true;
    }
    if (k == "zones") {
        if (!isAnyZone(value)) {
            zonesIdsArray_ = splitZones(*value);
        }
        return false;
    }
    if (k == "ds" && value && lower(*value) == "ds") {
        launchURLType_ = VLLaunchURLTypeSell;
        return false;
    }
    if (isOneOf(k, {"sellpage", "sell", "sell_tickets", "sell_page"})) {
        launchURLType_ = VLLaunchURLTypeSell;
        return false;
    }
    if (k == "open_document") {
        documentId_ = value;
        launchURLType_ = VLLaunchURLTypeDocument;
        return true;
    }
    if (k == "favorites" && value) {
        const std::array<std::pair<const std::string*, long>, 4> sections = {{
            {&kPushNotificationFavoriteEventsPageValue, VLLaunchURLTypeFavoriteEvents},
            {&kPushNotificationFavoriteArtistsPageValue, VLLaunchURLTypeFavoriteArtists},
            {&kPushNotificationFavoriteTeamsPageValue, VLLaunchURLTypeFavoriteTeams},
            {&kPushNotificationFavoriteVenuesPageValue, VLLaunchURLTypeFavoriteVenues},
        }};
        for (const auto& [section, type] : sections) {
            if (*value == *section) {
                launchURLType_ = type;
                return false;
            }
        }
    }
    if (isOneOf(k, {"favoritespage", "favorites"})) {
        launchURLType_ = VLLaunchURLTypeFavorites;
        return false;
    }
    if (isOneOf(k, {"myaccountpage", "open_account"})) {
        launchURLType_ = VLLaunchURLTypeMyAccount;
        return false;
    }
    if (k == "explore") {
        launchURLType_ = VLLaunchURLTypeExplore;
        return false;
    }
    if (k == "open_search") {
        launchURLType_ = VLLaunchURLTypeSearch;
        return false;
    }
    if (k == "inbox") {
        launchURLType_ = VLLaunchURLTypeInbox;
        return false;
    }
    if (k == "attendeesaleid") {
        attendeeSaleId_ = value;
        launchURLType_ = VLLaunchURLTypeAttendeeReview;
        return true;
    }
    if (k == "attendeeeventid") {
        attendeeEventId_ = value;
        return false;
    }
    if (k == "gcid") {
        if (value && !value->empty()) {
            VL_LOG_INFO("Tracking GCID: %@", *value);
            saveOmnitureTrackingInfo(ns::Value(*value));
        } else {
            VL_LOG_INFO("Tracking GCID param found but string is empty: %@", value);
        }
        setPageTypeToHomeIfNotSetYet();
        return false;
    }
    if (k == "keyword" || k == "creative") {
        if (value && !value->empty()) {
            const std::string& variable = k == "keyword" ? kTrackingEVar32 : kTrackingEVar33;
            VLTrackingClient::sharedClient()->queueImpressionByKey("", ns::Value::object({{variable, *value}}));
        }
        setPageTypeToHomeIfNotSetYet();
        return false;
    }
    if (key == kVLDeepLinkReviewOrderKey) {
        launchURLType_ = VLLaunchURLTypeReviewOrder;
        return false;
    }
    if (endsWith(k, "orderlookup")) {
        guestOrderEmail_ = lowerQueryText("emailid");
        guestOrderAccessCode_ = lowerQueryText("accesscode");
        guestOrderPhone_ = lowerQueryText("phonenumber");
        const auto animated = lowerQuery.find("animated");
        animated_ = animated && ns::text::boolValue(animated->stringValue());
        launchURLType_ = VLLaunchURLTypeGuestOrderLookup;
        return false;
    }
    if (endsWith(k, "lookup")) {
        orderId_ = lowerQueryText("order_id");
        guestOrderCode_ = lowerQueryText("code");
        launchURLType_ = VLLaunchURLTypeGuestOrderLookupWithCode;
        return false;
    }
    if (key == kPushNotificationRequest) {
        launchURLType_ = VLLaunchURLTypePushPermission;
        return false;
    }
    return false;
}

// ---- Page opening ----

void VLHandleLaunchURL::gotoPage(long pageType) {
    PageOpener opener;
    {
        std::lock_guard lock(hooksMutex());
        opener = hooks().pageOpener;
    }
    if (!opener) {
        VL_LOG_WARNING("No page opener for page type %ld", pageType == 0 ? launchURLType_ : pageType);
        return;
    }
    opener(*this, pageType);
}

void VLHandleLaunchURL::launchWithInfo(const ns::Value& info) {
    const auto router = currentVLHandleLaunchURL();
    router->initWithDictionary(info);
    router->gotoPage(router->launchURLType());
}

void VLHandleLaunchURL::launchWithWebpageURL(std::string_view webpageURL) {
    const auto router = currentVLHandleLaunchURL();
    router->initWithWebpageURL(webpageURL);
    router->gotoPage(router->launchURLType());
}

void VLHandleLaunchURL::handleNetworkError() {
    if (disclosureType_ == VLDisclosureTypeNone) {
        return;
    }
    showHomePageDisclosure_ = true;
    disclosureType_ = VLDisclosureTypeHomePage;
    HomeDisclosurePresenter presenter;
    {
        std::lock_guard lock(hooksMutex());
        presenter = hooks().homeDisclosurePresenter;
    }
    if (presenter) {
        presenter(*this);
    }
}

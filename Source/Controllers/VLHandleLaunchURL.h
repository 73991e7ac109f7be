#pragma once
// The launch router: every entry from outside the app's own screens (custom-scheme link, web link, push
// payload, user activity, Spotlight entry, banner) is parsed into one page request on the one shared router,
// which the page opener then opens with gotoPage(). This header holds the router's state and the parsing
// half; the page opener is installed by the application (setPageOpener) so parsing needs no screens.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The page types; shared by the parsers, the page opener, the tab bar and the notification handlers.
enum VLLaunchURLType : long {
    VLLaunchURLTypeNone = 0,
    VLLaunchURLTypeEvent = 1,
    VLLaunchURLTypeTicket = 2,
    VLLaunchURLTypeGenre = 3,
    VLLaunchURLTypeCategory = 4,
    VLLaunchURLTypeGrouping = 5,
    VLLaunchURLTypeGroupingWithFilters = 6,
    VLLaunchURLTypePerformer = 7,
    VLLaunchURLTypeVenue = 8,
    VLLaunchURLTypeSportsCategory = 9,
    VLLaunchURLTypeVideosCategory = 10,
    VLLaunchURLTypeMusicCategory = 11,
    VLLaunchURLTypeTheaterCategory = 12,
    VLLaunchURLTypeOrder = 13,
    VLLaunchURLTypeListing = 14,
    VLLaunchURLTypeSale = 15,
    VLLaunchURLTypeSell = 16,
    VLLaunchURLTypeDocument = 17,
    VLLaunchURLTypeHappeningToday = 18,
    VLLaunchURLTypeTopEvents = 19,
    VLLaunchURLTypeRecentlyViewed = 20,
    VLLaunchURLTypeVenues = 21,
    VLLaunchURLTypeHome = 22,
    VLLaunchURLTypeExplore = 23,
    VLLaunchURLTypeSearch = 24,
    VLLaunchURLTypeFavorites = 25,
    VLLaunchURLTypeFavoriteEvents = 26,
    VLLaunchURLTypeFavoriteArtists = 27,
    VLLaunchURLTypeFavoriteTeams = 28,
    VLLaunchURLTypeFavoriteVenues = 29,
    VLLaunchURLTypeMyAccount = 30,
    VLLaunchURLTypeResetPassword = 31,
    VLLaunchURLTypeMyTickets = 32,
    VLLaunchURLTypeActiveListings = 33,
    VLLaunchURLTypeSales = 34,
    VLLaunchURLTypeSettings = 35,
    VLLaunchURLTypeMultipleEvents = 36,
    VLLaunchURLTypeInbox = 37,
    VLLaunchURLTypeReviewOrder = 38,
    VLLaunchURLTypeAttendeeReview = 39,
    VLLaunchURLTypeEventInfo = 40,
    VLLaunchURLTypeGuestOrderLookup = 41,
    VLLaunchURLTypeGuestOrderLookupWithCode = 42,
    VLLaunchURLTypePushPermission = 43,
};
inline constexpr long VLLaunchURLTypeCount = 44;
// The constant's name ("VLLaunchURLTypeEvent"); "VLLaunchURLTypeUnknown" outside 0...43. For logs.
[[nodiscard]] const char* VLLaunchURLTypeName(long type);

// The pending disclosure of a page opened from a web link with a campaign id.
enum VLDisclosureType : unsigned long {
    VLDisclosureTypeNone = 0,
    VLDisclosureTypeHomePage = 1,
    VLDisclosureTypeEventPage = 2,
    VLDisclosureTypeLandingPage = 3,
};

// Accepted link schemes (the social-network callback scheme is a setting).
inline const std::string kVLDeeplinkSchemeHTTP = "http";
inline const std::string kVLDeeplinkSchemeHTTPS = "https";
inline const std::string kVLDeeplinkSchemeVelbrin1 = "velbrin";
inline const std::string kVLDeeplinkSchemeVelbrin2 = "velbrix";

// Link and launch-dictionary keys.
inline const std::string kPushNotificationPriceKey = "price";
inline const std::string kPushNotificationPriceKey2 = "maxprice";
inline const std::string kPushNotificationNumberOfTicketsKey = "numtickets";
inline const std::string kPushNotificationNumberOfTicketsKey2 = "num_tickets";
inline const std::string kPushNotificationNumberOfTicketsKey3 = "number";
inline const std::string kPushNotificationNumberOfTicketsKey4 = "quantity";
inline const std::string kPushNotificationGCIDKey = "gcid";
inline const std::string kPushNotificationEventIdKey = "eventid";
inline const std::string kPushNotificationEventIdKey2 = "eid";
inline const std::string kPushNotificationEventIdKey3 = "event_id";
inline const std::string kPushNotificationEventIDsKey = "eventids";
inline const std::string kPushNotificationEventIDsKey2 = "event_ids";
inline const std::string kPushNotificationTicketIdKey = "ticketid";
inline const std::string kPushNotificationTicketIdKey2 = "tid";
inline const std::string kPushNotificationTicketIdKey3 = "ticket_id";
inline const std::string kPushNotificationGeoIdKey = "geoid";
inline const std::string kPushNotificationGeoIdKey2 = "geo_id";
inline const std::string kPushNotificationVenueIdKey = "venueid";
inline const std::string kPushNotificationVenueIdKey2 = "venue_id";
inline const std::string kPushNotificationGenreIdKey = "genreid";
inline const std::string kPushNotificationGenreIdKey2 = "genre_id";
inline const std::string kPushNotificationCategoryIdKey = "categoryid";
inline const std::string kPushNotificationCategoryIdKey2 = "category_id";
inline const std::string kPushNotificationGroupingIdKey = "groupingid";
inline const std::string kPushNotificationGroupingIdKey2 = "grouping_id";
inline const std::string kPushNotificationShowFiltersKey = "showFilters";
inline const std::string kPushNotificationPerformerIdKey = "performerid";
inline const std::string kPushNotificationPerformerIdKey2 = "performer_id";
inline const std::string kPushNotificationPerformerIdKey3 = "artisid";
inline const std::string kPushNotificationPerformerIdKey4 = "artist_id";
inline const std::string kPushNotificationPerformerIdKey5 = "teamid";
inline const std::string kPushNotificationPerformerIdKey6 = "team_id";
inline const std::string kPushNotificationOrderIdKey = "orderid";
inline const std::string kPushNotificationOrderIdKey2 = "order_id";
inline const std::string kPushNotificationActiveListingIdKey = "listingid";
inline const std::string kPushNotificationActiveListingIdKey2 = "listing_id";
inline const std::string kPushNotificationSaleIdKey = "saleid";
inline const std::string kPushNotificationSaleIdKey2 = "sale_id";
inline const std::string kPushNotificationSportCategoryPageKey = "sportcategorypage";
inline const std::string kPushNotificationVideosCategoryPageKey = "videoscategorypage";
inline const std::string kPushNotificationVideosCategoryPageKey2 = "videos";
inline const std::string kPushNotificationMusicCategoryPageKey = "musiccategorypage";
inline const std::string kPushNotificationTheaterCategoryPageKey = "theatercategorypage";
inline const std::string kPushNotificationHappeningTodayCategoryPageKey = "happeningtodaycategorypage";
inline const std::string kPushNotificationHappeningTodayCategoryPageKey2 = "happening_today";
inline const std::string kPushNotificationTopEventsCategoryPageKey = "topEventscategorypage";
inline const std::string kPushNotificationRecentlyViewedCategoryPageKey = "recentlyviewedcategorypage";
inline const std::string kPushNotificationVenuesCategoryPageKey = "venuescategorypage";
inline const std::string kPushNotificationHomePageKey = "homepage";
inline const std::string kPushNotificationHomePageKey2 = "home";
inline const std::string kPushNotificationExplorePageKey = "explorepage";
inline const std::string kPushNotificationExplorePageKey2 = "explore";
inline const std::string kPushNotificationFavoritesPageKey = "favoritespage";
inline const std::string kPushNotificationFavoritesPageKey2 = "favorites";
inline const std::string kPushNotificationFavoriteEventsPageKey = "favorites";
inline const std::string kPushNotificationFavoriteArtistsPageKey = "favorites";
inline const std::string kPushNotificationFavoriteTeamsPageKey = "favorites";
inline const std::string kPushNotificationFavoriteVenuesPageKey = "favorites";
inline const std::string kPushNotificationFavoriteEventsPageValue = "events";
inline const std::string kPushNotificationFavoriteArtistsPageValue = "artists";
inline const std::string kPushNotificationFavoriteTeamsPageValue = "teams";
inline const std::string kPushNotificationFavoriteVenuesPageValue = "venues";
inline const std::string kPushNotificationMyAccountPageKey = "myaccountpage";
inline const std::string kPushNotificationMyAccountPageKey2 = "open_account";
inline const std::string kPushNotificationSellPageKey = "sellpage";
inline const std::string kPushNotificationPerklinePageKey = "perklinepage";
inline const std::string kPushNotificationCurrentOrdersKey = "currentorders";
inline const std::string kPushNotificationActiveListingsKey = "activelistings";
inline const std::string kPushNotificationActiveListingsKey2 = "active_listings";
inline const std::string kPushNotificationSalesKey = "sales";
inline const std::string kPushNotificationSettingsKey = "settings";
inline const std::string kPushNotificationOpenDocumentKey = "open_document";
inline const std::string kPushNotificationCurrentOrderKey = "current_order_page";
inline const std::string kPushNotificationCurrentOrderKey2 = "current_order";
inline const std::string kPushNotificationZonesIdKey = "zones";
inline const std::string kPushNotificationInboxPageKey = "inbox";
inline const std::string kPushNotificationDeeplinkPathKey = "$deeplink_path";
inline const std::string kPushNotificationURLKey = "url";
inline const std::string kPushNotificationLinkKey = "link";
inline const std::string kVLPushNotificationAttendeeSaleIdKey = "attendeesaleid";
inline const std::string kVLPushNotificationAttendeeEventIdKey = "attendeeeventid";
inline const std::string kVLEventInfoPageDeeplinkKey = "infoeventid";
inline const std::string kVLDeepLinkOrderLookupKey = "orderlookup";
inline const std::string kVLDeepLinkLookupKey = "lookup";
inline const std::string kPushNotificationRequest = "request_push_notifications";
inline const std::string kVLDeepLinkDestinationKey = "ds";
inline const std::string kVLDeepLinkSellValueKey = "sell";
inline const std::string kVLDeepLinkSellValueKey2 = "sell_tickets";
inline const std::string kVLDeepLinkSellValueKey3 = "sell_page";
inline const std::string kVLDeepLinkOpenSearchKey = "open_search";
inline const std::string kVLDeeplinkTrackingKeyKeyword = "keyword";
inline const std::string kVLDeeplinkTrackingKeyCreative = "creative";
inline const std::string kVLDeepLinkReviewOrderKey = "reviewOrder";

class VLHandleLaunchURL;

// Told by the page opener about errors of its routes (the application delegate shows them).
class VLHandleLaunchURLDelegate {
public:
    virtual ~VLHandleLaunchURLDelegate() = default;
    virtual void errorHappened(VLHandleLaunchURL& router, const std::string& errorMessage) {
        (void)router;
        (void)errorMessage;
    }
};

class VLHandleLaunchURL : public ns::Object {
public:
    // The page opener: gets the type exactly as gotoPage() got it (0 stands for launchURLType).
    using PageOpener = std::function<void(VLHandleLaunchURL& router, long pageType)>;
    // Shows a web link no grammar understands in the in-app browser, over the root screen.
    using WebpagePresenter = std::function<void(VLHandleLaunchURL& router, const ns::URL& url)>;
    // After handleNetworkError() switched to the home disclosure: show Home and refresh its disclosure.
    using HomeDisclosurePresenter = std::function<void(VLHandleLaunchURL& router)>;

    VLHandleLaunchURL() = default;
    [[nodiscard]] std::string className() const override { return "VLHandleLaunchURL"; }

    // The shared router, made on first use with presentDeepLinkViewControllerAnimated false.
    static std::shared_ptr<VLHandleLaunchURL> currentVLHandleLaunchURL();
    static void resetSharedInstanceForTesting();

    // Hooks the application installs (process-wide; tests reset them).
    static void setPageOpener(PageOpener opener);
    static void setWebpagePresenter(WebpagePresenter presenter);
    static void setHomeDisclosurePresenter(HomeDisclosurePresenter presenter);
    // The social-network sign-in callback scheme and the deep-link host (settings; defaults when unset).
    static void setSocialCallbackScheme(std::optional<std::string> scheme);
    static std::optional<std::string> socialCallbackScheme();
    static void setDeeplinkHost(std::string host);
    static std::string kVLDeeplinkHost();

    // ---- Parsing (each re-fills this router; none creates an object) ----
    // Reset, launchURL = url, parseLaunchURL().
    void initWithParseLaunchURL(const std::optional<ns::URL>& url);
    // The launch dictionary form: reset, launchDictionary = lower-cased keys, parseLaunchDictionary().
    void initWithDictionary(const ns::Value& dictionary);
    // The web-link form (universal links), falling back to the link grammar and the in-app browser.
    void initWithWebpageURL(std::string_view webpageURL);

    void parseLaunchURL();
    [[nodiscard]] static bool isURLSchemeValid(const std::optional<std::string>& scheme);
    // The link without its click-tracking suffix.
    [[nodiscard]] static std::string sanitizedDeepLink(std::string_view link);
    // launchURL in the query form; nullopt when it carries no recognised key.
    [[nodiscard]] std::optional<ns::URL> reformatLaunchURLIfNeeded() const;
    [[nodiscard]] static bool validateStringContainsValidKeys(const std::optional<std::string>& text);
    // Queues the campaign impression "IOS_HandleLaunchURL".
    void saveOmnitureTrackingInfo(const ns::Value& campaign);
    void setPageTypeToHomeIfNotSetYet();
    void performParamsCleanUp();

    // Launch dictionaries.
    [[nodiscard]] static ns::Value dictionaryWithLowercaseKeys(const ns::Value& dictionary);
    [[nodiscard]] bool isDictionarySchemeValid() const;
    // The value of the last of the keys present in launchDictionary; nullopt when none is.
    [[nodiscard]] std::optional<ns::Value> idForKeysInLaunchDictionary(const std::vector<std::string>& keys) const;
    void parseLaunchDictionary();

    // Web links and disclosures.
    void parseUniversalLinkWithURL(const ns::URL& url);
    void setGoogleDisclosureStateForURL(const ns::URL& url, long launchType);
    void displayedDisclosure();
    void resetDisclosureTypeForType(unsigned long type);

    // ---- Page opening (the opener itself is the application's) ----
    // Hands the type to the installed page opener; without one nothing opens.
    void gotoPage(long pageType);
    // initWithDictionary on the shared router, then gotoPage(launchURLType).
    static void launchWithInfo(const ns::Value& info);
    // initWithWebpageURL on the shared router, then gotoPage(launchURLType).
    static void launchWithWebpageURL(std::string_view webpageURL);
    // While a disclosure is pending: switch to the home page disclosure and show Home.
    void handleNetworkError();

    // True when no identifier holds a value and happeningTodayCategoryPageFlag is false.
    [[nodiscard]] bool invalidLaunchId() const;
    [[nodiscard]] static long long integerValueFromParam(const ns::Value& value);
    [[nodiscard]] static double doubleValueFromParam(const ns::Value& value);
    [[nodiscard]] static std::optional<std::string> stringParamOrNilIfNSNull(const ns::Value& value);
    // The first run of seven or more digits.
    [[nodiscard]] static std::optional<std::string> findEventIDFromURLParamValue(std::string_view text);

    // ---- Fields ----
    using OptString = std::optional<std::string>;
    [[nodiscard]] const std::function<void(bool)>& loginCompletion() const { return loginCompletion_; }
    void setLoginCompletion(std::function<void(bool)> block) { loginCompletion_ = std::move(block); }

    [[nodiscard]] const OptString& eventID() const { return eventID_; }
    void setEventID(OptString v) { eventID_ = std::move(v); }
    [[nodiscard]] const OptString& eventIDs() const { return eventIDs_; }
    void setEventIDs(OptString v) { eventIDs_ = std::move(v); }
    [[nodiscard]] const OptString& venueID() const { return venueID_; }
    void setVenueID(OptString v) { venueID_ = std::move(v); }
    [[nodiscard]] const OptString& ticketID() const { return ticketID_; }
    void setTicketID(OptString v) { ticketID_ = std::move(v); }
    [[nodiscard]] const OptString& genreID() const { return genreID_; }
    void setGenreID(OptString v) { genreID_ = std::move(v); }
    [[nodiscard]] const OptString& categoryID() const { return categoryID_; }
    void setCategoryID(OptString v) { categoryID_ = std::move(v); }
    [[nodiscard]] const OptString& groupingID() const { return groupingID_; }
    void setGroupingID(OptString v) { groupingID_ = std::move(v); }
    [[nodiscard]] const OptString& performerID() const { return performerID_; }
    void setPerformerID(OptString v) { performerID_ = std::move(v); }
    [[nodiscard]] const OptString& nibName() const { return nibName_; }
    void setNibName(OptString v) { nibName_ = std::move(v); }
    [[nodiscard]] const OptString& fullSiteURL() const { return fullSiteURL_; }
    void setFullSiteURL(OptString v) { fullSiteURL_ = std::move(v); }
    [[nodiscard]] const OptString& searchKeyword() const { return searchKeyword_; }
    void setSearchKeyword(OptString v) { searchKeyword_ = std::move(v); }
    [[nodiscard]] const OptString& orderId() const { return orderId_; }
    void setOrderId(OptString v) { orderId_ = std::move(v); }
    [[nodiscard]] const OptString& guestOrderEmail() const { return guestOrderEmail_; }
    void setGuestOrderEmail(OptString v) { guestOrderEmail_ = std::move(v); }
    [[nodiscard]] const OptString& guestOrderAccessCode() const { return guestOrderAccessCode_; }
    void setGuestOrderAccessCode(OptString v) { guestOrderAccessCode_ = std::move(v); }
    [[nodiscard]] const OptString& guestOrderPhone() const { return guestOrderPhone_; }
    void setGuestOrderPhone(OptString v) { guestOrderPhone_ = std::move(v); }
    [[nodiscard]] const OptString& guestOrderCode() const { return guestOrderCode_; }
    void setGuestOrderCode(OptString v) { guestOrderCode_ = std::move(v); }
    [[nodiscard]] const OptString& listingId() const { return listingId_; }
    void setListingId(OptString v) { listingId_ = std::move(v); }
    [[nodiscard]] const OptString& saleId() const { return saleId_; }
    void setSaleId(OptString v) { saleId_ = std::move(v); }
    [[nodiscard]] const std::vector<std::string>& zonesIdsArray() const { return zonesIdsArray_; }
    void setZonesIdsArray(std::vector<std::string> v) { zonesIdsArray_ = std::move(v); }
    [[nodiscard]] const OptString& documentId() const { return documentId_; }
    void setDocumentId(OptString v) { documentId_ = std::move(v); }
    [[nodiscard]] const OptString& sportSubcategory() const { return sportSubcategory_; }
    void setSportSubcategory(OptString v) { sportSubcategory_ = std::move(v); }
    [[nodiscard]] const OptString& musicSubcategory() const { return musicSubcategory_; }
    void setMusicSubcategory(OptString v) { musicSubcategory_ = std::move(v); }
    [[nodiscard]] const OptString& videosSubcategory() const { return videosSubcategory_; }
    void setVideosSubcategory(OptString v) { videosSubcategory_ = std::move(v); }
    [[nodiscard]] const OptString& theaterSubcategory() const { return theaterSubcategory_; }
    void setTheaterSubcategory(OptString v) { theaterSubcategory_ = std::move(v); }
    [[nodiscard]] const OptString& attendeeSaleId() const { return attendeeSaleId_; }
    void setAttendeeSaleId(OptString v) { attendeeSaleId_ = std::move(v); }
    [[nodiscard]] const OptString& attendeeEventId() const { return attendeeEventId_; }
    void setAttendeeEventId(OptString v) { attendeeEventId_ = std::move(v); }
    [[nodiscard]] double maxPrice() const { return maxPrice_; }
    void setMaxPrice(double v) { maxPrice_ = v; }
    [[nodiscard]] long long quantity() const { return quantity_; }
    void setQuantity(long long v) { quantity_ = v; }
    [[nodiscard]] long long ticketQuantity() const { return ticketQuantity_; }
    void setTicketQuantity(long long v) { ticketQuantity_ = v; }

    [[nodiscard]] bool saveFavorite() const { return saveFavorite_; }
    void setSaveFavorite(bool v) { saveFavorite_ = v; }
    [[nodiscard]] bool happeningTodayCategoryPageFlag() const { return happeningTodayCategoryPageFlag_; }
    void setHappeningTodayCategoryPageFlag(bool v) { happeningTodayCategoryPageFlag_ = v; }
    [[nodiscard]] bool topEventsCategoryPageFlag() const { return topEventsCategoryPageFlag_; }
    void setTopEventsCategoryPageFlag(bool v) { topEventsCategoryPageFlag_ = v; }
    [[nodiscard]] bool recentlyViewedCategoryPageFlag() const { return recentlyViewedCategoryPageFlag_; }
    void setRecentlyViewedCategoryPageFlag(bool v) { recentlyViewedCategoryPageFlag_ = v; }
    [[nodiscard]] bool venuesCategoryPageFlag() const { return venuesCategoryPageFlag_; }
    void setVenuesCategoryPageFlag(bool v) { venuesCategoryPageFlag_ = v; }
    [[nodiscard]] bool homePageFlag() const { return homePageFlag_; }
    void setHomePageFlag(bool v) { homePageFlag_ = v; }
    [[nodiscard]] bool explorePageFlag() const { return explorePageFlag_; }
    void setExplorePageFlag(bool v) { explorePageFlag_ = v; }
    [[nodiscard]] bool favoritesPageFlag() const { return favoritesPageFlag_; }
    void setFavoritesPageFlag(bool v) { favoritesPageFlag_ = v; }
    [[nodiscard]] bool favoritesEventsPageFlag() const { return favoritesEventsPageFlag_; }
    void setFavoritesEventsPageFlag(bool v) { favoritesEventsPageFlag_ = v; }
    [[nodiscard]] bool favoritesArtistsPageFlag() const { return favoritesArtistsPageFlag_; }
    void setFavoritesArtistsPageFlag(bool v) { favoritesArtistsPageFlag_ = v; }
    [[nodiscard]] bool favoritesTeamsPageFlag() const { return favoritesTeamsPageFlag_; }
    void setFavoritesTeamsPageFlag(bool v) { favoritesTeamsPageFlag_ = v; }
    [[nodiscard]] bool favoritesVenuePageFlag() const { return favoritesVenuePageFlag_; }
    void setFavoritesVenuePageFlag(bool v) { favoritesVenuePageFlag_ = v; }
    [[nodiscard]] bool showFiltersFlag() const { return showFiltersFlag_; }
    void setShowFiltersFlag(bool v) { showFiltersFlag_ = v; }
    [[nodiscard]] bool myAccountPageFlag() const { return myAccountPageFlag_; }
    void setMyAccountPageFlag(bool v) { myAccountPageFlag_ = v; }
    [[nodiscard]] bool sellPageFlag() const { return sellPageFlag_; }
    void setSellPageFlag(bool v) { sellPageFlag_ = v; }
    [[nodiscard]] bool perklineFlag() const { return perklineFlag_; }
    void setPerklineFlag(bool v) { perklineFlag_ = v; }
    [[nodiscard]] bool currentOrdersFlag() const { return currentOrdersFlag_; }
    void setCurrentOrdersFlag(bool v) { currentOrdersFlag_ = v; }
    [[nodiscard]] bool showListingsPage() const { return showListingsPage_; }
    void setShowListingsPage(bool v) { showListingsPage_ = v; }
    [[nodiscard]] bool salesFlag() const { return salesFlag_; }
    void setSalesFlag(bool v) { salesFlag_ = v; }
    [[nodiscard]] bool settingsFlag() const { return settingsFlag_; }
    void setSettingsFlag(bool v) { settingsFlag_ = v; }
    [[nodiscard]] bool inboxPageFlag() const { return inboxPageFlag_; }
    void setInboxPageFlag(bool v) { inboxPageFlag_ = v; }
    [[nodiscard]] bool presentDeepLinkViewControllerAnimated() const { return presentDeepLinkViewControllerAnimated_; }
    void setPresentDeepLinkViewControllerAnimated(bool v) { presentDeepLinkViewControllerAnimated_ = v; }
    [[nodiscard]] bool hasShownDisclosure() const { return hasShownDisclosure_; }
    void setHasShownDisclosure(bool v) { hasShownDisclosure_ = v; }
    [[nodiscard]] bool animated() const { return animated_; }
    void setAnimated(bool v) { animated_ = v; }

    [[nodiscard]] const std::optional<ns::URL>& launchURL() const { return launchURL_; }
    void setLaunchURL(std::optional<ns::URL> v) { launchURL_ = std::move(v); }
    // Null when nothing was parsed; an object otherwise (the null object of a link is a null value).
    [[nodiscard]] const ns::Value& parsedParameters() const { return parsedParameters_; }
    void setParsedParameters(ns::Value v) { parsedParameters_ = std::move(v); }
    [[nodiscard]] const ns::Value& launchDictionary() const { return launchDictionary_; }
    void setLaunchDictionary(ns::Value v) { launchDictionary_ = std::move(v); }
    [[nodiscard]] long launchURLType() const { return launchURLType_; }
    void setLaunchURLType(long v) { launchURLType_ = v; }
    [[nodiscard]] unsigned long disclosureType() const { return disclosureType_; }
    void setDisclosureType(unsigned long v) { disclosureType_ = v; }
    [[nodiscard]] bool showHomePageDisclosure() const { return showHomePageDisclosure_; }
    void setShowHomePageDisclosure(bool v) { showHomePageDisclosure_ = v; }
    [[nodiscard]] std::shared_ptr<VLHandleLaunchURLDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VLHandleLaunchURLDelegate>& d) { delegate_ = d; }

private:
    // One visited key of the link grammar; returns whether it was id-bearing.
    bool applyLinkKey(const std::string& key, const std::optional<std::string>& value, const ns::Value& lowerQuery);

    std::function<void(bool)> loginCompletion_;
    OptString eventID_, eventIDs_, venueID_, ticketID_, genreID_, categoryID_, groupingID_, performerID_;
    OptString nibName_, fullSiteURL_, searchKeyword_;
    OptString orderId_, guestOrderEmail_, guestOrderAccessCode_, guestOrderPhone_, guestOrderCode_;
    OptString listingId_, saleId_;
    std::vector<std::string> zonesIdsArray_;
    OptString documentId_, sportSubcategory_, musicSubcategory_, videosSubcategory_, theaterSubcategory_;
    OptString attendeeSaleId_, attendeeEventId_;
    double maxPrice_ = 0;
    long long quantity_ = 0;
    long long ticketQuantity_ = 0;
    bool saveFavorite_ = false;
    bool happeningTodayCategoryPageFlag_ = false;
    bool topEventsCategoryPageFlag_ = false, recentlyViewedCategoryPageFlag_ = false, venuesCategoryPageFlag_ = false;
    bool homePageFlag_ = false, explorePageFlag_ = false, favoritesPageFlag_ = false;
    bool favoritesEventsPageFlag_ = false, favoritesArtistsPageFlag_ = false, favoritesTeamsPageFlag_ = false,
         favoritesVenuePageFlag_ = false;
    bool showFiltersFlag_ = false;
    bool myAccountPageFlag_ = false, sellPageFlag_ = false, perklineFlag_ = false, currentOrdersFlag_ = false,
         showListingsPage_ = false, salesFlag_ = false, settingsFlag_ = false, inboxPageFlag_ = false;
    bool presentDeepLinkViewControllerAnimated_ = false;
    bool hasShownDisclosure_ = false;
    bool animated_ = false;
    std::optional<ns::URL> launchURL_;
    ns::Value parsedParameters_;
    ns::Value launchDictionary_;
    long launchURLType_ = 0;
    unsigned long disclosureType_ = 0;
    bool showHomePageDisclosure_ = false;
    std::weak_ptr<VLHandleLaunchURLDelegate> delegate_;
};

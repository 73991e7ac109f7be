// The launch dictionary form of the launch router: push payloads, activities, Spotlight entries and
// attribution data in the link key vocabulary, read in any case.

#include "Source/Controllers/VLHandleLaunchURL.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Text.h"

namespace {

// The text of an identifier value: strings as they are, numbers in decimal form, nil for other kinds.
std::optional<std::string> textOf(const std::optional<ns::Value>& value) {
    if (!value) {
        return std::nullopt;
    }
    if (value->isString()) {
        return value->stringValue();
    }
    if (value->isNumber() && !value->isBool()) {
        return value->descriptionOfScalar();
    }
    return std::nullopt;
}

} // namespace

ns::Value VLHandleLaunchURL::dictionaryWithLowercaseKeys(const ns::Value& dictionary) {
    ns::Value result = ns::Value::object();
    for (const auto& [key, value] : dictionary.members()) {
        result.set(ns::text::asciiLowercased(key), value);
    }
    return result;
}

bool VLHandleLaunchURL::isDictionarySchemeValid() const {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> list = {"price",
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
                                         "myaccountpage",
                                         "open_account",
                                         "sellpage",
                                         "perklinepage",
                                         "currentorders",
                                         "activelistings",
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
                                         "request_push_notifications"};
        for (auto& key : list) {
            key = ns::text::asciiLowercased(key);
        }
        return list;
    }();
    for (const auto& key : keys) {
        if (launchDictionary_.contains(key)) {
            return true;
        }
    }
    return false;
}

std::optional<ns::Value> VLHandleLaunchURL::idForKeysInLaunchDictionary(const std::vector<std::string>& keys) const {
    std::optional<ns::Value> found;
    for (const auto& key : keys) {
        if (auto value = launchDictionary_.find(ns::text::asciiLowercased(key))) {
            found = std::move(value);
        }
    }
    return found;
}

void VLHandleLaunchURL::initWithDictionary(const ns::Value& dictionary) {
    performParamsCleanUp();
    launchDictionary_ = dictionaryWithLowercaseKeys(dictionary);
    parseLaunchDictionary();
}

void VLHandleLaunchURL::parseLaunchDictionary() {
    if (!isDictionarySchemeValid()) {
        return;
    }
    const ns::Value& info = launchDictionary_;
    const auto idFor = [this](std::initializer_list<const char*> keys) {
        return idForKeysInLaunchDictionary(std::vector<std::string>(keys.begin(), keys.end()));
    };
    const auto has = [&info](const char* key) { return info.contains(key); };
    const auto boolOf = [&info](const char* key) { return VLDictionary::boolValueForKey(info, key); };
    const auto stringOf = [&info](const char* key) { return VLDictionary::stringValueForKey(info, key); };

    const auto priceValue = idFor({"price", "maxprice"});
    const double price = priceValue ? priceValue->doubleValue() : 0;
    const auto ticket = idFor({"ticketid", "tid", "ticket_id"});
    const auto campaign = info.find("gcid");
    const auto event = idFor({"eventid", "eid", "event_id"});
    const auto events = idFor({"eventids", "event_ids"});
    const auto countValue = idFor({"numtickets", "num_tickets", "number", "quantity"});
    const long long count = countValue ? countValue->integerValue() : 0;
    const auto geo = idFor({"geoid", "geo_id"});
    const auto venue = idFor({"venueid", "venue_id"});
    const auto genre = idFor({"genreid", "genre_id"});
    const auto category = idFor({"categoryid", "category_id"});
    const auto grouping = idFor({"groupingid", "grouping_id"});
    const auto performer = idFor({"performerid", "performer_id", "artisid", "artist_id", "teamid", "team_id"});
    const auto order = idFor({"orderid", "order_id"});
    const auto listing = idFor({"listingid", "listing_id"});
    const auto sale = idFor({"saleid", "sale_id"});
    const auto zones = idFor({"zones"});
    const auto happening = idFor({"happeningtodaycategorypage", "happening_today"});
    const auto attendeeSale = idFor({"attendeesaleid"});
    const auto attendeeEvent = idFor({"attendeeeventid"});

    sportSubcategory_ = textOf(info.find("sportcategorypage"));
    videosSubcategory_ = textOf(idFor({"videoscategorypage", "videos"}));
    musicSubcategory_ = textOf(info.find("musiccategorypage"));
    theaterSubcategory_ = textOf(info.find("theatercategorypage"));
    topEventsCategoryPageFlag_ = boolOf("topeventscategorypage");
    recentlyViewedCategoryPageFlag_ = boolOf("recentlyviewedcategorypage");
    venuesCategoryPageFlag_ = boolOf("venuescategorypage");
    homePageFlag_ = boolOf("homepage") || has("home");
    explorePageFlag_ = boolOf("explorepage") || has("explore");
    showFiltersFlag_ = has("showfilters");
    favoritesPageFlag_ = boolOf("favoritespage") || has("favorites");
    const ns::Value favorites = info["favorites"];
    for (auto [section, flag] : {std::pair{&kPushNotificationFavoriteEventsPageValue, &favoritesEventsPageFlag_},
                                 std::pair{&kPushNotificationFavoriteArtistsPageValue, &favoritesArtistsPageFlag_},
                                 std::pair{&kPushNotificationFavoriteTeamsPageValue, &favoritesTeamsPageFlag_},
                                 std::pair{&kPushNotificationFavoriteVenuesPageValue, &favoritesVenuePageFlag_}}) {
        if (favorites.isString() && favorites.stringValue() == *section) {
            *flag = true;
            favoritesPageFlag_ = false;
        } else {
            *flag = false;
        }
    }
    myAccountPageFlag_ = boolOf("myaccountpage") || has("open_account");
    sellPageFlag_ = boolOf("sellpage");
    perklineFlag_ = boolOf("perklinepage");
    currentOrdersFlag_ = boolOf("currentorders");
    showListingsPage_ = boolOf("activelistings");
    salesFlag_ = boolOf("sales");
    settingsFlag_ = boolOf("settings");
    inboxPageFlag_ = has("inbox");
    documentId_ = stringOf("open_document");

    const bool currentOrder = has("current_order_page") || has("current_order");
    const auto path = stringOf("$deeplink_path");
    const bool orderLookup = path && path->find("orderlookup") != std::string::npos;
    const bool codeLookup = !orderLookup && path && path->find("lookup") != std::string::npos;

    // A whole link inside the dictionary takes the link grammar, campaign id included.
    auto link = stringOf("url");
    if (!link) {
        link = stringOf("link");
    }
    if (link) {
        const auto campaignText = campaign ? VLDictionary::stringFromValue(*campaign) : std::nullopt;
        if (campaignText && link->find("gcid") == std::string::npos) {
            *link += "&gcid=" + *campaignText;
        }
        initWithParseLaunchURL(ns::URL::URLWithString(*link));
        return;
    }

    ns::Value parameters = ns::Value::object();
    const auto choose = [&](long type, const char* key, const ns::Value& value) {
        launchURLType_ = type;
        if (key) {
            parameters.set(key, value);
        }
    };
    if (event) {
        eventID_ = textOf(event);
        choose(VLLaunchURLTypeEvent, "eventid", *event);
    } else if (events) {
        eventIDs_ = textOf(events);
        choose(VLLaunchURLTypeMultipleEvents, "eventids", *events);
    } else if (ticket) {
        ticketID_ = textOf(ticket);
        choose(VLLaunchURLTypeTicket, "ticketid", *ticket);
    } else if (genre) {
        genreID_ = textOf(genre);
        choose(VLLaunchURLTypeGenre, "genreid", *genre);
    } else if (category) {
        categoryID_ = textOf(category);
        choose(VLLaunchURLTypeCategory, "categoryid", *category);
    } else if (grouping) {
        groupingID_ = textOf(grouping);
        choose(VLLaunchURLTypeGrouping, "groupingid", *grouping);
    } else if (performer) {
        performerID_ = textOf(performer);
        choose(VLLaunchURLTypePerformer, "performerid", *performer);
    } else if (geo) {
        venueID_ = textOf(geo);
        choose(VLLaunchURLTypeVenue, "venueid", *geo);
    } else if (venue) {
        venueID_ = textOf(venue);
        choose(VLLaunchURLTypeVenue, "venueid", *venue);
    } else if (sportSubcategory_) {
        choose(VLLaunchURLTypeSportsCategory, "sportcategorypage", ns::Value());
    } else if (musicSubcategory_) {
        choose(VLLaunchURLTypeMusicCategory, "musiccategorypage", ns::Value());
    } else if (theaterSubcategory_) {
        choose(VLLaunchURLTypeTheaterCategory, "theatercategorypage", ns::Value());
    } else if (happening) {
        happeningTodayCategoryPageFlag_ = true;
        choose(VLLaunchURLTypeHappeningToday, "happening_today", ns::Value());
    } else if (topEventsCategoryPageFlag_) {
        choose(VLLaunchURLTypeTopEvents, "topEventscategorypage", ns::Value());
    } else if (recentlyViewedCategoryPageFlag_) {
        choose(VLLaunchURLTypeRecentlyViewed, "recentlyviewedcategorypage", ns::Value());
    } else if (venuesCategoryPageFlag_) {
        choose(VLLaunchURLTypeVenues, "venuescategorypage", ns::Value());
    } else if (homePageFlag_) {
        choose(VLLaunchURLTypeHome, "home", ns::Value());
    } else if (explorePageFlag_) {
        choose(VLLaunchURLTypeExplore, "explore", ns::Value());
    } else if (favoritesPageFlag_) {
        choose(VLLaunchURLTypeFavorites, "favorites", ns::Value());
    } else if (favoritesEventsPageFlag_) {
        choose(VLLaunchURLTypeFavoriteEvents, "favorites", ns::Value());
    } else if (favoritesArtistsPageFlag_) {
        choose(VLLaunchURLTypeFavoriteArtists, "favorites", ns::Value());
    } else if (favoritesTeamsPageFlag_) {
        choose(VLLaunchURLTypeFavoriteTeams, "favorites", ns::Value());
    } else if (favoritesVenuePageFlag_) {
        choose(VLLaunchURLTypeFavoriteVenues, "favorites", ns::Value());
    } else if (myAccountPageFlag_) {
        choose(VLLaunchURLTypeMyAccount, "open_account", ns::Value());
    } else if (sellPageFlag_) {
        choose(VLLaunchURLTypeSell, "sellpage", ns::Value());
    } else if (currentOrdersFlag_) {
        choose(VLLaunchURLTypeMyTickets, "currentorders", ns::Value());
    } else if (showListingsPage_) {
        choose(VLLaunchURLTypeActiveListings, "activelistings", ns::Value());
    } else if (salesFlag_) {
        choose(VLLaunchURLTypeSales, "sales", ns::Value());
    } else if (settingsFlag_) {
        choose(VLLaunchURLTypeSettings, "settings", ns::Value());
    } else if (inboxPageFlag_) {
        choose(VLLaunchURLTypeInbox, "inbox", ns::Value());
    } else if (order && codeLookup) {
        orderId_ = textOf(order);
        guestOrderCode_ = stringOf("code");
        choose(VLLaunchURLTypeGuestOrderLookupWithCode, nullptr, ns::Value());
    } else if (order) {
        orderId_ = textOf(order);
        choose(VLLaunchURLTypeOrder, "orderid", *order);
    } else if (listing) {
        listingId_ = textOf(listing);
        choose(VLLaunchURLTypeListing, "listingid", *listing);
    } else if (sale) {
        saleId_ = textOf(sale);
        choose(VLLaunchURLTypeSale, "saleid", *sale);
    } else if (zones) {
        const auto text = textOf(zones);
        if (text && !text->empty() && ns::text::asciiLowercased(*text) != "any") {
            zonesIdsArray_ = ns::text::componentsSeparatedByString(*text, ",");
            parameters.set("zones", *zones);
        }
    } else if (documentId_) {
        choose(VLLaunchURLTypeDocument, "open_document", ns::Value(*documentId_));
    } else if (currentOrder) {
        choose(VLLaunchURLTypeMyTickets, "current_order_page", ns::Value());
    } else if (videosSubcategory_) {
        choose(VLLaunchURLTypeVideosCategory, "videos", ns::Value());
    } else if (attendeeSale) {
        attendeeSaleId_ = textOf(attendeeSale);
        attendeeEventId_ = textOf(attendeeEvent);
        choose(VLLaunchURLTypeAttendeeReview, "attendeesaleid", *attendeeSale);
        if (attendeeEvent) {
            parameters.set("attendeeeventid", *attendeeEvent);
        }
    } else if (orderLookup) {
        guestOrderEmail_ = stringOf("emailid");
        guestOrderAccessCode_ = stringOf("accesscode");
        guestOrderPhone_ = stringOf("phonenumber");
        animated_ = boolOf("animated");
        choose(VLLaunchURLTypeGuestOrderLookup, nullptr, ns::Value());
    }

    if (campaign) {
        parameters.set("gcid", *campaign);
        saveOmnitureTrackingInfo(*campaign);
    }
    if (count != 0) {
        quantity_ = count;
        parameters.set("quantity", ns::Value(count));
    }
    if (price != 0) {
        maxPrice_ = price;
        parameters.set("price", ns::Value(price));
    }
    parsedParameters_ = parameters;
}

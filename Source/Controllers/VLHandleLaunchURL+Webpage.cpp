// The web-link form of the launch router (universal links of the site) and the disclosure state that a
// web link with a campaign id switches on for the page it opens.

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Controllers/VLHandleLaunchURLHooks.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/Text.h"
#include "Foundation/IO/URLComponents.h"

#include <cmath>

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return ns::text::asciiLowercased(a) == ns::text::asciiLowercased(b);
}

std::optional<std::string> parameter(const VLURLAdditions::Parameters& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::nullopt : std::optional<std::string>(found->second);
}

} // namespace

void VLHandleLaunchURL::initWithWebpageURL(std::string_view webpageURL) {
    performParamsCleanUp();
    const auto url = ns::URL::URLWithString(webpageURL);
    const auto scheme = url ? url->scheme() : std::nullopt;
    const bool isWebLink = scheme && (*scheme == kVLDeeplinkSchemeHTTP || *scheme == kVLDeeplinkSchemeHTTPS);
    // Guest lookup links carry e-mail, phone and access code: logs show the link without its values.
    const std::string shown = ns::redactedURLString(webpageURL);

    launchURLType_ = 0;
    if (isWebLink) {
        launchURL_ = url;
        parseUniversalLinkWithURL(*url);
    }
    if (launchURLType_ == 0) {
        launchURL_ = url;
        parseLaunchURL();
    }
    if (isWebLink) {
        if (launchURLType_ != 0) {
            setGoogleDisclosureStateForURL(*url, launchURLType_);
        } else {
            VL_LOG_WARNING("Unsupport universal link '%@'", shown);
            if (const auto presenter = VLHandleLaunchURLHooks::webpagePresenter()) {
                presenter(*this, *url);
            }
        }
    }
    VL_LOG_INFO("Launch type for '%@': %ld", shown, launchURLType_);
}

void VLHandleLaunchURL::parseUniversalLinkWithURL(const ns::URL& url) {
    std::vector<std::string> parts;
    for (const auto& part : ns::text::componentsSeparatedByString(url.path(), "/")) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    const auto query = VLURLAdditions::vl_queryParameters(url);
    for (const auto& [name, value] : query) {
        parts.push_back(name);
        parts.push_back(value);
    }
    if (parts.empty() && !url.query()) {
        launchURLType_ = 0;
        return;
    }

    launchURLType_ = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string part = ns::text::asciiLowercased(parts[i]);
        const bool hasNext = i + 1 < parts.size();
        if (part == "my") {
            if (hasNext && equalsIgnoringCase(parts[i + 1], "profile")) {
                ++i;
                const bool reset = i + 1 < parts.size() && std::find(parts.begin() + static_cast<long>(i), parts.end(),
                                                                     "resetPassword") != parts.end();
                launchURLType_ = reset ? VLLaunchURLTypeResetPassword : VLLaunchURLTypeMyAccount;
            }
        } else if (part == "sell") {
            launchURLType_ = VLLaunchURLTypeSell;
        } else if (part == "category" || part == "grouping" || part == "event" || part == "performer" ||
                   part == "venue" || part == "ticket_id") {
            if (!hasNext) {
                continue;
            }
            const std::string& id = parts[++i];
            if (part == "category") {
                categoryID_ = id;
                launchURLType_ = VLLaunchURLTypeCategory;
            } else if (part == "grouping") {
                groupingID_ = id;
                launchURLType_ = VLLaunchURLTypeGrouping;
            } else if (part == "event") {
                eventID_ = id;
                launchURLType_ = VLLaunchURLTypeEvent;
            } else if (part == "performer") {
                performerID_ = id;
                launchURLType_ = VLLaunchURLTypePerformer;
            } else if (part == "venue") {
                venueID_ = id;
                launchURLType_ = VLLaunchURLTypeVenue;
            } else {
                ticketID_ = id;
                launchURLType_ = VLLaunchURLTypeTicket;
            }
        } else if (part == "orders") {
            launchURLType_ = VLLaunchURLTypeMyTickets;
        } else if (part == "listings") {
            launchURLType_ = VLLaunchURLTypeActiveListings;
        } else if (part == "sales") {
            saleId_.reset();
            const auto items = ns::URLComponents::componentsWithURL(url, true).queryItems();
            for (const auto& item : items.value_or(std::vector<ns::URLQueryItem>{})) {
                if (equalsIgnoringCase(item.name, "saleid") || equalsIgnoringCase(item.name, "sale_id")) {
                    saleId_ = item.value;
                    break;
                }
            }
            launchURLType_ = saleId_ && !saleId_->empty() ? VLLaunchURLTypeSale : VLLaunchURLTypeSales;
        } else if (part == "preferences") {
            launchURLType_ = VLLaunchURLTypeSettings;
        } else if (part == "orderlookup") {
            launchURLType_ = VLLaunchURLTypeGuestOrderLookup;
            guestOrderEmail_ = parameter(query, "emailId");
            guestOrderAccessCode_ = parameter(query, "accessCode");
            guestOrderPhone_ = parameter(query, "phoneNumber");
            animated_ = ns::text::boolValue(parameter(query, "animated").value_or(""));
            break;
        } else if (part == "lookup") {
            launchURLType_ = VLLaunchURLTypeGuestOrderLookupWithCode;
            orderId_ = parameter(query, "order_id");
            guestOrderCode_ = parameter(query, "code");
            break;
        }
    }

    if (url.query() && query.size() == 1 && query.contains("gcid")) {
        saveOmnitureTrackingInfo(ns::Value(query.at("gcid")));
    }
}

void VLHandleLaunchURL::setGoogleDisclosureStateForURL(const ns::URL& url, long launchType) {
    hasShownDisclosure_ = false;
    if (VLURLAdditions::vl_queryParameters(url).contains("gcid")) {
        showHomePageDisclosure_ = true;
        switch (launchType) {
        case VLLaunchURLTypeNone:
        case VLLaunchURLTypeHome:
            disclosureType_ = VLDisclosureTypeHomePage;
            break;
        case VLLaunchURLTypeEvent:
            disclosureType_ = VLDisclosureTypeEventPage;
            break;
        case VLLaunchURLTypeGenre:
        case VLLaunchURLTypeCategory:
        case VLLaunchURLTypeGrouping:
        case VLLaunchURLTypePerformer:
        case VLLaunchURLTypeVenue:
            disclosureType_ = VLDisclosureTypeLandingPage;
            break;
        default:
            disclosureType_ = VLDisclosureTypeNone;
            break;
        }
    } else {
        disclosureType_ = VLDisclosureTypeNone;
        VL_LOG_INFO("New disclosure type '%@'", disclosureType_);
    }
}

void VLHandleLaunchURL::displayedDisclosure() {
    VL_LOG_INFO("Flag that disclosure for '%@' has been shown", disclosureType_);
    hasShownDisclosure_ = true;
}

void VLHandleLaunchURL::resetDisclosureTypeForType(unsigned long type) {
    if (hasShownDisclosure_ && type == disclosureType_) {
        VL_LOG_INFO("Reset disclosure type '%@'", type);
        disclosureType_ = VLDisclosureTypeNone;
    }
}

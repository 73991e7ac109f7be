#include "VLCore/Managers/VLI18nConfiguration.h"

#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLModelFields.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Locale/Locale.h"

#include <algorithm>

namespace {

// A list of texts; numbers become their decimal text, other elements are left out.
std::optional<std::vector<std::string>> stringListForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    const auto list = VLDictionary::arrayValueForKeyPath(dictionary, keyPath);
    if (!list) {
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const auto& element : list->elements()) {
        if (auto text = VLDictionary::stringFromValue(element)) {
            out.push_back(std::move(*text));
        }
    }
    return out;
}

// Only the text elements: callers compare them with texts, and a JSON number must not match.
std::optional<std::vector<std::string>> textListForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    const auto list = VLDictionary::arrayValueForKeyPath(dictionary, keyPath);
    if (!list) {
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const auto& element : list->elements()) {
        if (element.isString()) {
            out.push_back(element.stringValue());
        }
    }
    return out;
}

std::optional<std::string> codedText(const ns::Value& dictionary, std::string_view keyPath,
                                     const std::map<long, std::string>& table) {
    const auto number = VLDictionary::numberValueForKeyPath(dictionary, keyPath);
    if (!number) {
        return std::nullopt;
    }
    const auto entry = table.find(static_cast<long>(number->integerValue()));
    return entry == table.end() ? std::nullopt : std::optional<std::string>(entry->second);
}

std::vector<long> filterNumbers(const ns::Value& dictionary, std::string_view keyPath,
                                const std::map<std::string, long, std::less<>>& table) {
    std::vector<long> out;
    const auto list = VLDictionary::arrayValueForKeyPath(dictionary, keyPath);
    if (!list) {
        return out;
    }
    for (const auto& element : list->elements()) {
        if (!element.isString()) {
            continue;
        }
        if (const auto entry = table.find(element.stringValue()); entry != table.end()) {
            out.push_back(entry->second);
        }
    }
    return out;
}

bool notFlag(const ns::Value& dictionary, std::string_view keyPath) {
    return !VLDictionary::boolValueForKeyPath(dictionary, keyPath);
}

template <const std::map<long, std::string>& (*mapping)()>
std::optional<std::string> coded(const ns::Value& dictionary, std::string_view keyPath) {
    return codedText(dictionary, keyPath, mapping());
}

template <const std::map<std::string, long, std::less<>>& (*mapping)()>
std::vector<long> filters(const ns::Value& dictionary, std::string_view keyPath) {
    return filterNumbers(dictionary, keyPath, mapping());
}

// One key path of a section read into a member: plain values with the typed getters, others by `read`.
template <class T>
constexpr auto at(T VLI18nConfiguration::*member, std::string_view keyPath,
                  std::type_identity_t<VLModelFields::Reader<T>> read = nullptr) {
    return VLModelFields::field(member, {.key = keyPath}, VLModelFields::KeyPath, read);
}

bool shouldRedirect(const std::optional<ns::Value>& map, std::string_view key, std::string_view appVersion) {
    if (!map || !map->isObject() || map->empty()) {
        return false;
    }
    const auto version = VLDictionary::stringValueForKey(*map, key);
    if (!version) {
        return false;
    }
    if (version->empty()) {
        return true;
    }
    return VLString::compareAppVersions(appVersion, *version) == -1;
}

} // namespace

// The keys of each section: key path → member. What a section reads beyond plain values follows its
// table in the section's reader.
struct VLI18nConfiguration::Sections {
    static constexpr auto account = std::tuple{
        at(&VLI18nConfiguration::optInEmailsDefaultInAccountCreation_, "marketingOptInByDefaultInAccountCreation"),
        at(&VLI18nConfiguration::parameterValueForAgreementForBookOfBusinessForLogin_,
           "parameterValueForAgreementForBookOfBusiness"),
        at(&VLI18nConfiguration::shouldShowContactPOBoxMessage_, "shouldShowContactPOBoxMessage"),
        at(&VLI18nConfiguration::showOptIntCheckbox_, "showOptIntCheckbox"),
    };
    static constexpr auto businessLogic = std::tuple{
        at(&VLI18nConfiguration::includeVATInServiceFee_, "includeVATInServiceFee"),
        at(&VLI18nConfiguration::showEstimatedFeesMessage_, "showEstimatedFeesMessage"),
        at(&VLI18nConfiguration::showSellerInfo_, "showSellerInfo"),
        at(&VLI18nConfiguration::showSellerInfoOrderPlaced_, "showSellerInfoOrderPlaced"),
        at(&VLI18nConfiguration::splitVatIntoLocalAndCountry_, "splitVatIntoLocalAndCountry"),
        at(&VLI18nConfiguration::showSellerInfoAsTrader_, "showSellerInfoAsTrader"),
        at(&VLI18nConfiguration::allowPriceDetailToggle_, "allowPriceDetailToggle"),
        at(&VLI18nConfiguration::showAdvisoryCurrency_, "advisoryCurrency.show"),
    };
    static constexpr auto buy = std::tuple{
        at(&VLI18nConfiguration::blockedEvents_, "eventIdsRedirectSite", &stringListForKeyPath),
        at(&VLI18nConfiguration::isGiftCardOptionAvailable_, "isGiftCardOptionAvailable"),
        at(&VLI18nConfiguration::showTicketFaceValueInBuyFlow_, "showTicketFaceValue"),
        at(&VLI18nConfiguration::assurixDetailsURL_, "showAssurixUrl"),
        at(&VLI18nConfiguration::brokerLicenseLegalURL_, "showBrokerLicenseUrl"),
        at(&VLI18nConfiguration::sellerSelectedRestrictions_, "sellerSelectedRestrictions",
           &VLModelFields::arrayAtPath),
        at(&VLI18nConfiguration::showDeliveryMethodIcon_, "showDeliveryMethodIcon"),
        at(&VLI18nConfiguration::showDeliveryMethodMobileTransferMessage_, "showDeliveryMethodMobileTransferMessage"),
        at(&VLI18nConfiguration::showMobileTransferDestination_, "showMobileTransferDestination"),
    };
    static constexpr auto eventPage = std::tuple{
        at(&VLI18nConfiguration::alwaysShowFilterMessageInEventPage_, "alwaysShowFilterMessage"),
        at(&VLI18nConfiguration::feesFilterMessage_, "feesFilterMessage",
           &coded<&VLI18nConfiguration::feesFilterMessageMapping>),
        at(&VLI18nConfiguration::instantDeliveryTypes_, "instantDeliveryTypeIds", &stringListForKeyPath),
        at(&VLI18nConfiguration::shouldPreselectIncludeFees_, "preselectIncludeFees"),
        at(&VLI18nConfiguration::ribbonFeesEstimatedTitle_, "ribbonFeesEstimatedTitle"),
        at(&VLI18nConfiguration::ribbonFeesIncludedTitle_, "ribbonFeesIncludedTitle"),
        at(&VLI18nConfiguration::ribbonFeesNotIncludedTitle_, "ribbonFeesNotIncludedTitle"),
        at(&VLI18nConfiguration::showExcludeFeesMessageInEventPage_, "showExcludeFeesMessage"),
        at(&VLI18nConfiguration::showFeesNotIncludedMessageInEventPage_, "showFeesNotIncludedMessage"),
        at(&VLI18nConfiguration::feesMessage_, "feesMessage", &VLModelFields::dictionaryAtPath),
        at(&VLI18nConfiguration::superBowlVenueId_, "superBowlVenueId"),
        at(&VLI18nConfiguration::rowLevelEnabledConfigs_, "rowLevelEnabledMaps", &VLModelFields::arrayAtPath),
    };
    static constexpr auto event = std::tuple{
        at(&VLI18nConfiguration::ticketLeftMessage_, "ticketsLeftMessage"),
    };
    static constexpr auto explore = std::tuple{
        at(&VLI18nConfiguration::exploreCategories_, "categories", &VLModelFields::arrayAtPath),
        at(&VLI18nConfiguration::partnerGroupingBlacklist_, "partnerBrandingGroupingBlacklist", &stringListForKeyPath),
        at(&VLI18nConfiguration::searchBarPlaceholder_, "searchBarPlaceholder",
           &coded<&VLI18nConfiguration::searchBarPlaceholderMapping>),
        at(&VLI18nConfiguration::sportFilters_, "sportFilters", &filters<&VLI18nConfiguration::sportFilterMapping>),
        at(&VLI18nConfiguration::musicFilters_, "musicFilters", &filters<&VLI18nConfiguration::musicFilterMapping>),
        at(&VLI18nConfiguration::theaterFilters_, "theaterFilters",
           &filters<&VLI18nConfiguration::theaterFilterMapping>),
    };
    static constexpr auto home = std::tuple{
        at(&VLI18nConfiguration::showLastNameInHomeGreeting_, "showLastNameInGreeting"),
        at(&VLI18nConfiguration::showJumbotron_, "VLHomeJumbotron.VLHomeJumbotronEnabledIOS"),
        at(&VLI18nConfiguration::showFlashDeals_, "showFlashDeals"),
    };
    static constexpr auto killSwitches = std::tuple{
        at(&VLI18nConfiguration::killAdyenTypes_, "killAdyen", &stringListForKeyPath),
        at(&VLI18nConfiguration::braintreeApplePayKillSwitch_, "killBTApplePay"),
        at(&VLI18nConfiguration::braintreePayPalKillSwitch_, "killBraintreePayPal"),
        at(&VLI18nConfiguration::businessSellersKilled_, "killBusinessSellers"),
        at(&VLI18nConfiguration::checkoutPageDisclosureKillSwitch_, "killCheckoutPageDisclosure"),
        at(&VLI18nConfiguration::killCreditCardTypes_, "killCreditCard", &textListForKeyPath),
        at(&VLI18nConfiguration::eventPageDisclosureKillSwitch_, "killEventPageDisclosure"),
        at(&VLI18nConfiguration::facebookLoginKillSwitch_, "killFacebookLogin"),
        at(&VLI18nConfiguration::homePageDisclosureKillSwitch_, "killHomePageDisclosure"),
        at(&VLI18nConfiguration::killIMessageCallout_, "killIMessageCallout"),
        at(&VLI18nConfiguration::inboxKillSwitch_, "killInbox"),
        at(&VLI18nConfiguration::payPalKillSwitch_, "killPayPal"),
        at(&VLI18nConfiguration::isPerformanceTrackingEnabled_, "killPerformanceTracking", &notFlag),
        at(&VLI18nConfiguration::performerPageDisclosureKillSwitch_, "killPerformerPageDisclosure"),
        at(&VLI18nConfiguration::killRelist_, "killRelist"),
        at(&VLI18nConfiguration::sellKillSwitch_, "killSell"),
        at(&VLI18nConfiguration::ticketDetailPageDisclosureKillSwitch_, "killTicketDetailPageDisclosure"),
        at(&VLI18nConfiguration::appKillSwitchVersions_, "killAppVersions", &stringListForKeyPath),
        at(&VLI18nConfiguration::killPaymentContactIdForBuy_, "killPaymentContactIdForBuy"),
        at(&VLI18nConfiguration::kill3DView_, "kill3DView"),
        at(&VLI18nConfiguration::quantumMetricKillSwitch_, "killQuantumMetric"),
        at(&VLI18nConfiguration::kill3DSBuySell_, "killSwitch3DSBuySell"),
    };
    static constexpr auto legal = std::tuple{
        at(&VLI18nConfiguration::showEvertonDisclosure_, "showEvertonDisclosure"),
        at(&VLI18nConfiguration::showLeicesterDisclosure_, "showLeicesterDisclosure"),
        at(&VLI18nConfiguration::showSunderlandDisclosure_, "showSunderlandDisclosure"),
        at(&VLI18nConfiguration::showTottenhamDisclosure_, "showTottenhamDisclosure"),
        at(&VLI18nConfiguration::legalTermsURL_, "legalTermsURL"),
        at(&VLI18nConfiguration::privacyPolicyURL_, "privacyPolicyURL"),
        at(&VLI18nConfiguration::userAgreementURL_, "userAgreementURL"),
    };
    static constexpr auto mapping = std::tuple{
        at(&VLI18nConfiguration::bookOfBusiness_, "bookOfBusiness"),
        at(&VLI18nConfiguration::currencyCode_, "currencyCode"),
    };
    static constexpr auto myTickets = std::tuple{
        at(&VLI18nConfiguration::performerCacheMinutes_, "eventDayOnlyCachePerformers",
           &VLModelFields::dictionaryAtPath),
        at(&VLI18nConfiguration::hideEmailOptionForGroupings_, "hideEmailOptionGroupings", &stringListForKeyPath),
        at(&VLI18nConfiguration::hideEmailOptionPerformers_, "hideEmailOptionPerformers", &stringListForKeyPath),
        at(&VLI18nConfiguration::hideEmailOptionForVenues_, "hideEmailOptionVenues", &stringListForKeyPath),
        at(&VLI18nConfiguration::hidePrintOptionGroupings_, "hidePrintOptionGroupings", &stringListForKeyPath),
        at(&VLI18nConfiguration::hidePrintOptionPerformers_, "hidePrintOptionPerformers", &stringListForKeyPath),
        at(&VLI18nConfiguration::hidePrintOptionVenues_, "hidePrintOptionVenues", &stringListForKeyPath),
        at(&VLI18nConfiguration::showPaymentsOptionInMyTickets_, "showPaymentsOption"),
        at(&VLI18nConfiguration::showDeliveryDetailInfoInMyTickets_, "showDeliveryDetailInfo"),
        at(&VLI18nConfiguration::showMobileTransferExtendedInfo_, "showMobileTransferExtendedInfo"),
    };
    static constexpr auto ticketDetails = std::tuple{
        at(&VLI18nConfiguration::orderDetailsUrgencyMessage_, "orderDetailsUrgencyMessage"),
        at(&VLI18nConfiguration::hideAttendeesDisclosureInOrderDetailPage_, "hideAttendeesDisclosure"),
        at(&VLI18nConfiguration::hideFeesInOrderDetailsPage_, "hideFees"),
        at(&VLI18nConfiguration::hideFeesDisclosure_, "hideFeesDisclosure"),
        at(&VLI18nConfiguration::showFeesDisclosure_, "showFeesDisclosure"),
        at(&VLI18nConfiguration::seatsTogetherNumbersMessage_, "seatsTogetherNumbersMessage"),
        at(&VLI18nConfiguration::serviceFeesTitleForOrderDetailsPage_, "serviceFeesTitle",
           &coded<&VLI18nConfiguration::serviceFeesTitleForOrderDetailsPageMapping>),
    };
    static constexpr auto thankYouPage = std::tuple{
        at(&VLI18nConfiguration::showAssurixGuaranteeImageInOrderStatusPage_, "showAssurixGuaranteeImage"),
    };
    static constexpr auto payments = std::tuple{
        at(&VLI18nConfiguration::isPayPalAvailable_, "isPayPalAvailable"),
        at(&VLI18nConfiguration::allowedCreditCardTypes_, "allowedCreditCardTypes", &VLModelFields::arrayAtPath),
        at(&VLI18nConfiguration::is3DSAvailable_, "killSwitch3DSBuySell", &notFlag),
    };
    static constexpr auto profile = std::tuple{
        at(&VLI18nConfiguration::imprintURLInAboutUs_, "imprintURL"),
        at(&VLI18nConfiguration::showCouponsPromosGifts_, "showCouponsPromosGifts"),
    };
    static constexpr auto reviewOrder = std::tuple{
        at(&VLI18nConfiguration::reviewOrderUrgencyMessage_, "reviewOrderUrgencyMessage"),
        at(&VLI18nConfiguration::fanCode_, "fanCode"),
        at(&VLI18nConfiguration::disableLocalAddressReviewOrderPage_, "disableLocalAddress"),
        at(&VLI18nConfiguration::hideAttendeesDisclosureInReviewOrderPage_, "hideAttendeesDisclosure"),
        at(&VLI18nConfiguration::pricingDisclosureInReviewOrderPage_, "pricingDisclosure",
           &coded<&VLI18nConfiguration::pricingDisclosureInReviewOrderPageMapping>),
        at(&VLI18nConfiguration::totalFeesTitle_, "totalFeesTitle"),
        at(&VLI18nConfiguration::serviceFeesTitle_, "serviceFeesTitle",
           &coded<&VLI18nConfiguration::serviceFeesTitleMapping>),
    };
    static constexpr auto sell = std::tuple{
        at(&VLI18nConfiguration::ticketTraitsToDisable_, "disabledTicketTraits", &stringListForKeyPath),
        at(&VLI18nConfiguration::eventIdsToDisableRelistingTicket_, "eventIdsToDisableRelistingTicket",
           &stringListForKeyPath),
        at(&VLI18nConfiguration::hideRelistFees_, "hideRelistFees"),
        at(&VLI18nConfiguration::eventsEnforcedManualBarcodesSellFlow_, "manualBarcodesFlow", &stringListForKeyPath),
        at(&VLI18nConfiguration::minimumTicketPrice_, "minimumListingTicketPrice"),
        at(&VLI18nConfiguration::payPalDisclaimer_, "payPalDisclaimer",
           &coded<&VLI18nConfiguration::payPalDisclaimerMapping>),
        at(&VLI18nConfiguration::requireTicketFaceValueInSellFlow_, "requireTicketFaceValue"),
        at(&VLI18nConfiguration::showSeatsInfoNAOption_, "showSeatsInfoNAOption"),
        at(&VLI18nConfiguration::needsNationalId_, "requireNationalId"),
        at(&VLI18nConfiguration::enableRestrictionsFeedback_, "enableRestrictionsFeedback"),
        at(&VLI18nConfiguration::enableConnectedDisclosure_, "enableConnectedDisclosure"),
        at(&VLI18nConfiguration::showEstimatedTaxMessage_, "showEstimatedTaxMessage"),
        at(&VLI18nConfiguration::bypassPrivateSeller_, "bypassPrivateSeller", &stringListForKeyPath),
        at(&VLI18nConfiguration::businessSellerMoreInfo_, "businessSellerMoreInfo", &VLModelFields::arrayAtPath),
        at(&VLI18nConfiguration::businessSellerIDInfo_, "businessSellerIDInfo"),
        at(&VLI18nConfiguration::rowNameEqualExclusion_, "rowNameEqualExclusion", &stringListForKeyPath),
        at(&VLI18nConfiguration::rowNameContainExclusion_, "rowNameContainExclusion", &stringListForKeyPath),
        at(&VLI18nConfiguration::seatNameEqualExclusion_, "seatNameEqualExclusion", &stringListForKeyPath),
        at(&VLI18nConfiguration::seatNameContainExclusion_, "seatNameContainExclusion", &stringListForKeyPath),
        at(&VLI18nConfiguration::rowNameExclusion_, "rowNameExclusion", &stringListForKeyPath),
        at(&VLI18nConfiguration::seatNameExclusion_, "seatNameExclusion", &stringListForKeyPath),
        at(&VLI18nConfiguration::allowSpecialCharactersRowSeat_, "allowSpecialCharactersRowSeat"),
        at(&VLI18nConfiguration::eventIdsToHideRowSeat_, "eventIdsToHideRowSeat", &stringListForKeyPath),
    };
    static constexpr auto social = std::tuple{
        at(&VLI18nConfiguration::facebookPermissionsArray_, "facebookPermissions", &stringListForKeyPath),
    };
    static constexpr auto utilities = std::tuple{
        at(&VLI18nConfiguration::allowGoBackGesture_, "allowGoBackGesture"),
        at(&VLI18nConfiguration::callCenterPhoneNumber_, "callCenterPhoneNumber"),
        at(&VLI18nConfiguration::siteID_, "siteId"),
        at(&VLI18nConfiguration::customerServiceEmailAddress_, "customerServiceEmailAddress"),
        at(&VLI18nConfiguration::overallBfnVersion_, "urls.BFNVersionKey"),
        at(&VLI18nConfiguration::bfnVersionOverrides_, "urls.BFNVersionMapping", &VLModelFields::dictionaryAtPath),
        at(&VLI18nConfiguration::appleAppStoreURL_, "urls.appleAppStoreUrl"),
        at(&VLI18nConfiguration::categoryURLPath_, "urls.categoryUrl"),
        at(&VLI18nConfiguration::groupingURLPath_, "urls.groupingUrl"),
        at(&VLI18nConfiguration::helpCenterUrlByLanguage_, "urls.helpCenterUrlByLanguage",
           &VLModelFields::dictionaryAtPath),
        at(&VLI18nConfiguration::listingsURLPath_, "urls.listingsUrl"),
        at(&VLI18nConfiguration::ordersURLPath_, "urls.ordersUrl"),
        at(&VLI18nConfiguration::paymentURL_, "urls.paymentUrl"),
        at(&VLI18nConfiguration::performerDomain_, "urls.performerDomain"),
        at(&VLI18nConfiguration::performerURLPath_, "urls.performerUrl"),
        at(&VLI18nConfiguration::preferencesURLPath_, "urls.preferencesUrl"),
        at(&VLI18nConfiguration::profileURLPath_, "urls.profileUrl"),
        at(&VLI18nConfiguration::salesURLPath_, "urls.salesUrl"),
        at(&VLI18nConfiguration::sellURLPath_, "urls.sellUrl"),
        at(&VLI18nConfiguration::sellEventURLPath_, "urls.sellEventUrl"),
        at(&VLI18nConfiguration::eventURLPath_, "urls.eventUrl"),
        at(&VLI18nConfiguration::velBrinWebpageURL_, "urls.velBrinWebpageUrl"),
        at(&VLI18nConfiguration::venueDomain_, "urls.venueDomain"),
        at(&VLI18nConfiguration::venueURLPath_, "urls.venueUrl"),
        at(&VLI18nConfiguration::botProtectionUrls_, "protectedUrls.ios", &stringListForKeyPath),
    };
    static constexpr auto location = std::tuple{
        at(&VLI18nConfiguration::allowedCountryCode_, "allowedCountryCode", &stringListForKeyPath),
        at(&VLI18nConfiguration::redirectionURL_, "redirectionURL"),
    };
};

VLI18nConfiguration::VLI18nConfiguration(const ns::Value& country, const ns::Value& base, const ns::Value& state) {
    using Reader = void (VLI18nConfiguration::*)(const ns::Value&);
    static constexpr std::pair<std::string_view, Reader> kSections[] = {
        {"VLAccount", &VLI18nConfiguration::initializeAccountWithDictionary},
        {"VLBusinessLogic", &VLI18nConfiguration::initializeBusinessLogicWithDictionary},
        {"VLBuy", &VLI18nConfiguration::initializeBuyWithDictionary},
        {"VLEventPage", &VLI18nConfiguration::initializeEventPageWithDictionary},
        {"VLEvent", &VLI18nConfiguration::initializeEventWithDictionary},
        {"VLExplore", &VLI18nConfiguration::initializeExploreWithDictionary},
        {"VLHome", &VLI18nConfiguration::initializeHomeWithDictionary},
        {"VLKillSwitch", &VLI18nConfiguration::initializeKillSwitchesWithDictionary},
        {"VLLegal", &VLI18nConfiguration::initializeLegalWithDictionary},
        {"VLMapping", &VLI18nConfiguration::initializeMappingWithDictionary},
        {"VLMyTickets", &VLI18nConfiguration::initializeMyTicketsWithDictionary},
        {"VLOrderDetailsPage", &VLI18nConfiguration::initializeTicketDetailsWithDictionary},
        {"VLOrderStatusPage", &VLI18nConfiguration::initializeThankYouPageWithDictionary},
        {"VLPayment", &VLI18nConfiguration::initializePaymentsWithDictionary},
        {"VLProfile", &VLI18nConfiguration::initializeProfileWithDictionary},
        {"VLReviewOrderPage", &VLI18nConfiguration::initializeReviewOrderWithDictionary},
        {"VLSell", &VLI18nConfiguration::initializeSellWithDictionary},
        {"VLSocial", &VLI18nConfiguration::initializeSocialWithDictionary},
        {"VLUtilities", &VLI18nConfiguration::initializeUtilitiesWithDictionary},
        {"VLLocation", &VLI18nConfiguration::initializeLocationWithDictionary},
    };
    for (const auto& [key, read] : kSections) {
        (this->*read)(combinedDictionaryOnKey(key, country, base, state));
    }
}

std::shared_ptr<VLI18nConfiguration> VLI18nConfiguration::initWithDictionary(const ns::Value& dictionary,
                                                                             const ns::Value& baseDictionary,
                                                                             const ns::Value& stateDictionary) {
    return std::make_shared<VLI18nConfiguration>(dictionary, baseDictionary, stateDictionary);
}

ns::Value VLI18nConfiguration::combinedDictionaryOnKey(std::string_view key, const ns::Value& dictionary,
                                                       const ns::Value& baseDictionary,
                                                       const ns::Value& stateDictionary) {
    const auto base = VLDictionary::dictionaryValueForKey(baseDictionary, key);
    if (!base) {
        // The base layer decides which sections exist.
        return ns::Value();
    }
    ns::Value combined = *base;
    if (const auto country = VLDictionary::dictionaryValueForKey(dictionary, key)) {
        combined = VLDictionary::dictionaryCombinedWithDictionary(combined, *country);
    }
    if (const auto state = VLDictionary::dictionaryValueForKey(stateDictionary, key)) {
        combined = VLDictionary::dictionaryCombinedWithDictionary(combined, *state);
    }
    return combined;
}

void VLI18nConfiguration::initializeAccountWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::account, d);
}

void VLI18nConfiguration::initializeBusinessLogicWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::businessLogic, d);
    if (const auto banner = VLDictionary::dictionaryValueForKey(d, "pencilBanner"); banner && !banner->empty()) {
        pencilBanner_ = PencilBanner::initWithDictionary(*banner);
    }
    if (!d.isNull()) {
        showEventsWithSourceIds_ =
            stringListForKeyPath(d, "showEventsWithSourceIds").value_or(std::vector<std::string>{});
    }
    const auto redirect = VLDictionary::dictionaryValueForKey(d, "redirectEventToWeb");
    if (redirect && !redirect->empty()) {
        excludedSourceIds_ = VLDictionary::dictionaryValueForKey(*redirect, "excludedSourceIds");
        excludedCountryCodes_ = VLDictionary::dictionaryValueForKey(*redirect, "excludedCountryCodes");
    }
    if (const auto advisory = VLDictionary::dictionaryValueForKey(d, "advisoryCurrency")) {
        advisoryCurrencyCurrencies_ =
            stringListForKeyPath(*advisory, "currencies").value_or(std::vector<std::string>{});
    }
}

void VLI18nConfiguration::initializeBuyWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::buy, d);
    if (const auto acknowledgements = VLDictionary::arrayValueForKey(d, "requiresAcknowledgementToCheckout")) {
        for (const auto& element : acknowledgements->elements()) {
            if (element.isObject()) {
                requiresAcknowledgementToCheckout_.push_back(
                    VLConfigurationCheckoutAcknowledgement::initWithDictionary(element));
            }
        }
    }
    const auto international = VLDictionary::dictionaryValueForKey(d, "redirectToInternational");
    if (international && !international->empty()) {
        const auto url = VLDictionary::stringValueForKey(*international, "url");
        if (url && !url->empty()) {
            shouldRedirectBuyFlowToWeb_ = true;
            buyFlowRedirectionToWebURL_ = url;
            buyFlowRedirectionToWebAlertTitle_ = VLDictionary::stringValueForKey(*international, "title");
            buyFlowRedirectionToWebAlertMessage_ = VLDictionary::stringValueForKey(*international, "message");
        }
    }
}

void VLI18nConfiguration::initializeEventPageWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::eventPage, d);
}

void VLI18nConfiguration::initializeEventWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::event, d);
}

void VLI18nConfiguration::initializeExploreWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::explore, d);
}

void VLI18nConfiguration::initializeHomeWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::home, d);
    promotionPhone_ = VLConfigurationPromotion::initWithDictionary(
        VLDictionary::dictionaryValueForKeyPath(d, "promotionCard.phone.ios", ns::Value()));
    promotionTablet_ = VLConfigurationPromotion::initWithDictionary(
        VLDictionary::dictionaryValueForKeyPath(d, "promotionCard.tablet.ios", ns::Value()));
    optinNotification_ = VLConfigurationOptinNotification::initWithDictionary(
        VLDictionary::dictionaryValueForKeyPath(d, "optinNotification", ns::Value()));
    updateMessage_ = VLConfigurationUpdateMessage::initWithDictionary(
        VLDictionary::dictionaryValueForKeyPath(d, "updateMessagePopup.ios", ns::Value()));
    if (const auto items = VLDictionary::arrayValueForKeyPath(d, "VLHomeJumbotron.VLHomeJumbotronItems")) {
        for (const auto& element : items->elements()) {
            if (!element.isObject()) {
                continue;
            }
            auto item = VLConfigurationJumbotron::initWithDictionary(element);
            if (item->enabled()) {
                jumbotronArray_.push_back(std::move(item));
            }
        }
    }
}

void VLI18nConfiguration::initializeKillSwitchesWithDictionary(const ns::Value& section) {
    // The switches of this client sit under "ios".
    VLModelFields::readJSON(*this, Sections::killSwitches,
                            VLDictionary::dictionaryValueForKeyPath(section, "ios", ns::Value()));
}

void VLI18nConfiguration::initializeLegalWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::legal, d);
}

void VLI18nConfiguration::initializeMappingWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::mapping, d);
}

void VLI18nConfiguration::initializeMyTicketsWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::myTickets, d);
}

void VLI18nConfiguration::initializeTicketDetailsWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::ticketDetails, d);
}

void VLI18nConfiguration::initializeThankYouPageWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::thankYouPage, d);
}

void VLI18nConfiguration::initializePaymentsWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::payments, d);
}

void VLI18nConfiguration::initializeProfileWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::profile, d);
}

void VLI18nConfiguration::initializeReviewOrderWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::reviewOrder, d);
}

void VLI18nConfiguration::initializeSellWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::sell, d);
}

void VLI18nConfiguration::initializeSocialWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::social, d);
}

void VLI18nConfiguration::initializeUtilitiesWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::utilities, d);
}

void VLI18nConfiguration::initializeLocationWithDictionary(const ns::Value& d) {
    VLModelFields::readJSON(*this, Sections::location, d);
}
std::optional<std::string> VLI18nConfiguration::bfnVersion() const {
    return bfnVersion(VLAppInfo::appVersion());
}

std::optional<std::string> VLI18nConfiguration::bfnVersion(std::string_view appVersion) const {
    if (bfnVersionOverrides_) {
        if (auto mapped = VLDictionary::stringValueForKey(*bfnVersionOverrides_, appVersion)) {
            return mapped;
        }
    }
    return overallBfnVersion_;
}

std::optional<std::string> VLI18nConfiguration::helpCenterUrl() const {
    if (!helpCenterUrlByLanguage_) {
        return std::nullopt;
    }
    const auto languages = ns::Locale::preferredLanguages();
    if (!languages.empty()) {
        if (auto url = VLDictionary::stringValueForKey(*helpCenterUrlByLanguage_, languages.front())) {
            return url;
        }
    }
    if (auto url = VLDictionary::stringValueForKey(*helpCenterUrlByLanguage_, VLLocale::currentLanguageCode())) {
        return url;
    }
    return VLDictionary::stringValueForKey(*helpCenterUrlByLanguage_, "default");
}

std::optional<std::string> VLI18nConfiguration::feesMessageText(std::string_view country, std::string_view key) const {
    if (!feesMessage_) {
        return std::nullopt;
    }
    const auto entry = feesMessage_->contains(country) ? VLDictionary::dictionaryValueForKey(*feesMessage_, country)
                                                       : VLDictionary::dictionaryValueForKey(*feesMessage_, "default");
    return entry ? VLDictionary::stringValueForKey(*entry, key) : std::nullopt;
}

std::optional<std::string> VLI18nConfiguration::filterPillWithFeeTitleWithEventCountry(std::string_view country) const {
    return feesMessageText(country, "filterPillMessageWithFee");
}

std::optional<std::string>
VLI18nConfiguration::ribbonFeesIncludedTitleWithEventCountry(std::string_view country) const {
    return feesMessageText(country, "ribbonWithFee");
}

std::optional<std::string>
VLI18nConfiguration::ribbonFeesNotIncludedTitleWithEventCountry(std::string_view country) const {
    return feesMessageText(country, "ribbonWithoutFee");
}

bool VLI18nConfiguration::isUKSite() const {
    return siteID_ && *siteID_ == "2";
}

bool VLI18nConfiguration::shouldRedirectToPrimaryWeb(std::string_view sourceId, std::string_view appVersion) const {
    return shouldRedirect(excludedSourceIds_, sourceId, appVersion);
}

bool VLI18nConfiguration::shouldRedirectToSecondaryWeb(std::string_view countryCode,
                                                       std::string_view appVersion) const {
    return shouldRedirect(excludedCountryCodes_, countryCode, appVersion);
}

bool VLI18nConfiguration::isAppVersionKilled(std::string_view appVersion) const {
    return appKillSwitchVersions_ && std::find(appKillSwitchVersions_->begin(), appKillSwitchVersions_->end(),
                                               appVersion) != appKillSwitchVersions_->end();
}

std::string VLI18nConfiguration::description() const {
    return ns::format("<VLI18nConfiguration: %p> siteID: %@, currencyCode: %@, velBrinWebpageURL: %@",
                      static_cast<const void*>(this), siteID_, currencyCode_, velBrinWebpageURL_);
}

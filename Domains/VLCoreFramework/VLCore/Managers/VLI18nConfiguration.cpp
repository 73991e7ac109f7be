#include "VLCore/Managers/VLI18nConfiguration.h"

#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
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

VLI18nConfiguration::VLI18nConfiguration(const ns::Value& country, const ns::Value& base, const ns::Value& state) {
    initializeAccountWithDictionary(combinedDictionaryOnKey("VLAccount", country, base, state));
    initializeBusinessLogicWithDictionary(combinedDictionaryOnKey("VLBusinessLogic", country, base, state));
    initializeBuyWithDictionary(combinedDictionaryOnKey("VLBuy", country, base, state));
    initializeEventPageWithDictionary(combinedDictionaryOnKey("VLEventPage", country, base, state));
    initializeEventWithDictionary(combinedDictionaryOnKey("VLEvent", country, base, state));
    initializeExploreWithDictionary(combinedDictionaryOnKey("VLExplore", country, base, state));
    initializeHomeWithDictionary(combinedDictionaryOnKey("VLHome", country, base, state));
    initializeKillSwitchesWithDictionary(VLDictionary::dictionaryValueForKeyPath(
        combinedDictionaryOnKey("VLKillSwitch", country, base, state), "ios", ns::Value()));
    initializeLegalWithDictionary(combinedDictionaryOnKey("VLLegal", country, base, state));
    initializeMappingWithDictionary(combinedDictionaryOnKey("VLMapping", country, base, state));
    initializeMyTicketsWithDictionary(combinedDictionaryOnKey("VLMyTickets", country, base, state));
    initializeTicketDetailsWithDictionary(combinedDictionaryOnKey("VLOrderDetailsPage", country, base, state));
    initializeThankYouPageWithDictionary(combinedDictionaryOnKey("VLOrderStatusPage", country, base, state));
    initializePaymentsWithDictionary(combinedDictionaryOnKey("VLPayment", country, base, state));
    initializeProfileWithDictionary(combinedDictionaryOnKey("VLProfile", country, base, state));
    initializeReviewOrderWithDictionary(combinedDictionaryOnKey("VLReviewOrderPage", country, base, state));
    initializeSellWithDictionary(combinedDictionaryOnKey("VLSell", country, base, state));
    initializeSocialWithDictionary(combinedDictionaryOnKey("VLSocial", country, base, state));
    initializeUtilitiesWithDictionary(combinedDictionaryOnKey("VLUtilities", country, base, state));
    initializeLocationWithDictionary(combinedDictionaryOnKey("VLLocation", country, base, state));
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
    optInEmailsDefaultInAccountCreation_ =
        VLDictionary::boolValueForKeyPath(d, "marketingOptInByDefaultInAccountCreation");
    parameterValueForAgreementForBookOfBusinessForLogin_ =
        VLDictionary::stringValueForKeyPath(d, "parameterValueForAgreementForBookOfBusiness");
    shouldShowContactPOBoxMessage_ = VLDictionary::boolValueForKeyPath(d, "shouldShowContactPOBoxMessage");
    showOptIntCheckbox_ = VLDictionary::boolValueForKeyPath(d, "showOptIntCheckbox");
}

void VLI18nConfiguration::initializeBusinessLogicWithDictionary(const ns::Value& d) {
    includeVATInServiceFee_ = VLDictionary::boolValueForKeyPath(d, "includeVATInServiceFee");
    showEstimatedFeesMessage_ = VLDictionary::boolValueForKeyPath(d, "showEstimatedFeesMessage");
    showSellerInfo_ = VLDictionary::boolValueForKeyPath(d, "showSellerInfo");
    showSellerInfoOrderPlaced_ = VLDictionary::boolValueForKeyPath(d, "showSellerInfoOrderPlaced");
    splitVatIntoLocalAndCountry_ = VLDictionary::boolValueForKeyPath(d, "splitVatIntoLocalAndCountry");
    showSellerInfoAsTrader_ = VLDictionary::boolValueForKeyPath(d, "showSellerInfoAsTrader");
    allowPriceDetailToggle_ = VLDictionary::boolValueForKeyPath(d, "allowPriceDetailToggle");
    showAdvisoryCurrency_ = VLDictionary::boolValueForKeyPath(d, "advisoryCurrency.show");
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
    blockedEvents_ = stringListForKeyPath(d, "eventIdsRedirectSite");
    isGiftCardOptionAvailable_ = VLDictionary::boolValueForKeyPath(d, "isGiftCardOptionAvailable");
    showTicketFaceValueInBuyFlow_ = VLDictionary::boolValueForKeyPath(d, "showTicketFaceValue");
    assurixDetailsURL_ = VLDictionary::stringValueForKeyPath(d, "showAssurixUrl");
    brokerLicenseLegalURL_ = VLDictionary::stringValueForKeyPath(d, "showBrokerLicenseUrl");
    sellerSelectedRestrictions_ = VLDictionary::arrayValueForKeyPath(d, "sellerSelectedRestrictions");
    showDeliveryMethodIcon_ = VLDictionary::boolValueForKeyPath(d, "showDeliveryMethodIcon");
    showDeliveryMethodMobileTransferMessage_ =
        VLDictionary::boolValueForKeyPath(d, "showDeliveryMethodMobileTransferMessage");
    showMobileTransferDestination_ = VLDictionary::boolValueForKeyPath(d, "showMobileTransferDestination");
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
    alwaysShowFilterMessageInEventPage_ = VLDictionary::boolValueForKeyPath(d, "alwaysShowFilterMessage");
    feesFilterMessage_ = codedText(d, "feesFilterMessage", feesFilterMessageMapping());
    instantDeliveryTypes_ = stringListForKeyPath(d, "instantDeliveryTypeIds");
    shouldPreselectIncludeFees_ = VLDictionary::boolValueForKeyPath(d, "preselectIncludeFees");
    ribbonFeesEstimatedTitle_ = VLDictionary::stringValueForKeyPath(d, "ribbonFeesEstimatedTitle");
    ribbonFeesIncludedTitle_ = VLDictionary::stringValueForKeyPath(d, "ribbonFeesIncludedTitle");
    ribbonFeesNotIncludedTitle_ = VLDictionary::stringValueForKeyPath(d, "ribbonFeesNotIncludedTitle");
    showExcludeFeesMessageInEventPage_ = VLDictionary::boolValueForKeyPath(d, "showExcludeFeesMessage");
    showFeesNotIncludedMessageInEventPage_ = VLDictionary::boolValueForKeyPath(d, "showFeesNotIncludedMessage");
    feesMessage_ = VLDictionary::dictionaryValueForKeyPath(d, "feesMessage");
    superBowlVenueId_ = VLDictionary::stringValueForKeyPath(d, "superBowlVenueId");
    rowLevelEnabledConfigs_ = VLDictionary::arrayValueForKeyPath(d, "rowLevelEnabledMaps");
}

void VLI18nConfiguration::initializeEventWithDictionary(const ns::Value& d) {
    ticketLeftMessage_ = VLDictionary::stringValueForKeyPath(d, "ticketsLeftMessage");
}

void VLI18nConfiguration::initializeExploreWithDictionary(const ns::Value& d) {
    exploreCategories_ = VLDictionary::arrayValueForKeyPath(d, "categories");
    partnerGroupingBlacklist_ = stringListForKeyPath(d, "partnerBrandingGroupingBlacklist");
    searchBarPlaceholder_ = codedText(d, "searchBarPlaceholder", searchBarPlaceholderMapping());
    sportFilters_ = filterNumbers(d, "sportFilters", sportFilterMapping());
    musicFilters_ = filterNumbers(d, "musicFilters", musicFilterMapping());
    theaterFilters_ = filterNumbers(d, "theaterFilters", theaterFilterMapping());
}

void VLI18nConfiguration::initializeHomeWithDictionary(const ns::Value& d) {
    showLastNameInHomeGreeting_ = VLDictionary::boolValueForKeyPath(d, "showLastNameInGreeting");
    showJumbotron_ = VLDictionary::boolValueForKeyPath(d, "VLHomeJumbotron.VLHomeJumbotronEnabledIOS");
    showFlashDeals_ = VLDictionary::boolValueForKeyPath(d, "showFlashDeals");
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

void VLI18nConfiguration::initializeKillSwitchesWithDictionary(const ns::Value& d) {
    killAdyenTypes_ = stringListForKeyPath(d, "killAdyen");
    braintreeApplePayKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killBTApplePay");
    braintreePayPalKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killBraintreePayPal");
    businessSellersKilled_ = VLDictionary::boolValueForKeyPath(d, "killBusinessSellers");
    checkoutPageDisclosureKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killCheckoutPageDisclosure");
    killCreditCardTypes_ = textListForKeyPath(d, "killCreditCard");
    eventPageDisclosureKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killEventPageDisclosure");
    facebookLoginKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killFacebookLogin");
    homePageDisclosureKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killHomePageDisclosure");
    killIMessageCallout_ = VLDictionary::boolValueForKeyPath(d, "killIMessageCallout");
    inboxKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killInbox");
    payPalKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killPayPal");
    isPerformanceTrackingEnabled_ = !VLDictionary::boolValueForKeyPath(d, "killPerformanceTracking");
    performerPageDisclosureKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killPerformerPageDisclosure");
    killRelist_ = VLDictionary::boolValueForKeyPath(d, "killRelist");
    sellKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killSell");
    ticketDetailPageDisclosureKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killTicketDetailPageDisclosure");
    appKillSwitchVersions_ = stringListForKeyPath(d, "killAppVersions");
    killPaymentContactIdForBuy_ = VLDictionary::boolValueForKeyPath(d, "killPaymentContactIdForBuy");
    kill3DView_ = VLDictionary::boolValueForKeyPath(d, "kill3DView");
    quantumMetricKillSwitch_ = VLDictionary::boolValueForKeyPath(d, "killQuantumMetric");
    kill3DSBuySell_ = VLDictionary::boolValueForKeyPath(d, "killSwitch3DSBuySell");
}

void VLI18nConfiguration::initializeLegalWithDictionary(const ns::Value& d) {
    showEvertonDisclosure_ = VLDictionary::boolValueForKeyPath(d, "showEvertonDisclosure");
    showLeicesterDisclosure_ = VLDictionary::boolValueForKeyPath(d, "showLeicesterDisclosure");
    showSunderlandDisclosure_ = VLDictionary::boolValueForKeyPath(d, "showSunderlandDisclosure");
    showTottenhamDisclosure_ = VLDictionary::boolValueForKeyPath(d, "showTottenhamDisclosure");
    legalTermsURL_ = VLDictionary::stringValueForKeyPath(d, "legalTermsURL");
    privacyPolicyURL_ = VLDictionary::stringValueForKeyPath(d, "privacyPolicyURL");
    userAgreementURL_ = VLDictionary::stringValueForKeyPath(d, "userAgreementURL");
}

void VLI18nConfiguration::initializeMappingWithDictionary(const ns::Value& d) {
    bookOfBusiness_ = static_cast<long>(VLDictionary::integerValueForKeyPath(d, "bookOfBusiness"));
    currencyCode_ = VLDictionary::stringValueForKeyPath(d, "currencyCode");
}

void VLI18nConfiguration::initializeMyTicketsWithDictionary(const ns::Value& d) {
    performerCacheMinutes_ = VLDictionary::dictionaryValueForKeyPath(d, "eventDayOnlyCachePerformers");
    hideEmailOptionForGroupings_ = stringListForKeyPath(d, "hideEmailOptionGroupings");
    hideEmailOptionPerformers_ = stringListForKeyPath(d, "hideEmailOptionPerformers");
    hideEmailOptionForVenues_ = stringListForKeyPath(d, "hideEmailOptionVenues");
    hidePrintOptionGroupings_ = stringListForKeyPath(d, "hidePrintOptionGroupings");
    hidePrintOptionPerformers_ = stringListForKeyPath(d, "hidePrintOptionPerformers");
    hidePrintOptionVenues_ = stringListForKeyPath(d, "hidePrintOptionVenues");
    showPaymentsOptionInMyTickets_ = VLDictionary::boolValueForKeyPath(d, "showPaymentsOption");
    showDeliveryDetailInfoInMyTickets_ = VLDictionary::boolValueForKeyPath(d, "showDeliveryDetailInfo");
    showMobileTransferExtendedInfo_ = VLDictionary::boolValueForKeyPath(d, "showMobileTransferExtendedInfo");
}

void VLI18nConfiguration::initializeTicketDetailsWithDictionary(const ns::Value& d) {
    orderDetailsUrgencyMessage_ = VLDictionary::stringValueForKeyPath(d, "orderDetailsUrgencyMessage");
    hideAttendeesDisclosureInOrderDetailPage_ = VLDictionary::boolValueForKeyPath(d, "hideAttendeesDisclosure");
    hideFeesInOrderDetailsPage_ = VLDictionary::boolValueForKeyPath(d, "hideFees");
    hideFeesDisclosure_ = VLDictionary::stringValueForKeyPath(d, "hideFeesDisclosure");
    showFeesDisclosure_ = VLDictionary::stringValueForKeyPath(d, "showFeesDisclosure");
    seatsTogetherNumbersMessage_ = VLDictionary::stringValueForKeyPath(d, "seatsTogetherNumbersMessage");
    serviceFeesTitleForOrderDetailsPage_ =
        codedText(d, "serviceFeesTitle", serviceFeesTitleForOrderDetailsPageMapping());
}

void VLI18nConfiguration::initializeThankYouPageWithDictionary(const ns::Value& d) {
    showAssurixGuaranteeImageInOrderStatusPage_ = VLDictionary::boolValueForKeyPath(d, "showAssurixGuaranteeImage");
}

void VLI18nConfiguration::initializePaymentsWithDictionary(const ns::Value& d) {
    isPayPalAvailable_ = VLDictionary::boolValueForKeyPath(d, "isPayPalAvailable");
    allowedCreditCardTypes_ = VLDictionary::arrayValueForKeyPath(d, "allowedCreditCardTypes");
    is3DSAvailable_ = !VLDictionary::boolValueForKeyPath(d, "killSwitch3DSBuySell");
}

void VLI18nConfiguration::initializeProfileWithDictionary(const ns::Value& d) {
    imprintURLInAboutUs_ = VLDictionary::stringValueForKeyPath(d, "imprintURL");
    showCouponsPromosGifts_ = VLDictionary::boolValueForKeyPath(d, "showCouponsPromosGifts");
}

void VLI18nConfiguration::initializeReviewOrderWithDictionary(const ns::Value& d) {
    reviewOrderUrgencyMessage_ = VLDictionary::stringValueForKeyPath(d, "reviewOrderUrgencyMessage");
    fanCode_ = VLDictionary::stringValueForKeyPath(d, "fanCode");
    disableLocalAddressReviewOrderPage_ = VLDictionary::boolValueForKeyPath(d, "disableLocalAddress");
    hideAttendeesDisclosureInReviewOrderPage_ = VLDictionary::boolValueForKeyPath(d, "hideAttendeesDisclosure");
    pricingDisclosureInReviewOrderPage_ =
        codedText(d, "pricingDisclosure", pricingDisclosureInReviewOrderPageMapping());
    totalFeesTitle_ = VLDictionary::stringValueForKeyPath(d, "totalFeesTitle");
    serviceFeesTitle_ = codedText(d, "serviceFeesTitle", serviceFeesTitleMapping());
}

void VLI18nConfiguration::initializeSellWithDictionary(const ns::Value& d) {
    ticketTraitsToDisable_ = stringListForKeyPath(d, "disabledTicketTraits");
    eventIdsToDisableRelistingTicket_ = stringListForKeyPath(d, "eventIdsToDisableRelistingTicket");
    hideRelistFees_ = VLDictionary::boolValueForKeyPath(d, "hideRelistFees");
    eventsEnforcedManualBarcodesSellFlow_ = stringListForKeyPath(d, "manualBarcodesFlow");
    minimumTicketPrice_ = VLDictionary::stringValueForKeyPath(d, "minimumListingTicketPrice");
    payPalDisclaimer_ = codedText(d, "payPalDisclaimer", payPalDisclaimerMapping());
    requireTicketFaceValueInSellFlow_ = VLDictionary::boolValueForKeyPath(d, "requireTicketFaceValue");
    showSeatsInfoNAOption_ = VLDictionary::boolValueForKeyPath(d, "showSeatsInfoNAOption");
    needsNationalId_ = VLDictionary::boolValueForKeyPath(d, "requireNationalId");
    enableRestrictionsFeedback_ = VLDictionary::boolValueForKeyPath(d, "enableRestrictionsFeedback");
    enableConnectedDisclosure_ = VLDictionary::boolValueForKeyPath(d, "enableConnectedDisclosure");
    showEstimatedTaxMessage_ = VLDictionary::boolValueForKeyPath(d, "showEstimatedTaxMessage");
    bypassPrivateSeller_ = stringListForKeyPath(d, "bypassPrivateSeller");
    businessSellerMoreInfo_ = VLDictionary::arrayValueForKeyPath(d, "businessSellerMoreInfo");
    businessSellerIDInfo_ = VLDictionary::stringValueForKeyPath(d, "businessSellerIDInfo");
    rowNameEqualExclusion_ = stringListForKeyPath(d, "rowNameEqualExclusion");
    rowNameContainExclusion_ = stringListForKeyPath(d, "rowNameContainExclusion");
    seatNameEqualExclusion_ = stringListForKeyPath(d, "seatNameEqualExclusion");
    seatNameContainExclusion_ = stringListForKeyPath(d, "seatNameContainExclusion");
    rowNameExclusion_ = stringListForKeyPath(d, "rowNameExclusion");
    seatNameExclusion_ = stringListForKeyPath(d, "seatNameExclusion");
    allowSpecialCharactersRowSeat_ = VLDictionary::boolValueForKeyPath(d, "allowSpecialCharactersRowSeat");
    eventIdsToHideRowSeat_ = stringListForKeyPath(d, "eventIdsToHideRowSeat");
}

void VLI18nConfiguration::initializeSocialWithDictionary(const ns::Value& d) {
    facebookPermissionsArray_ = stringListForKeyPath(d, "facebookPermissions");
}

void VLI18nConfiguration::initializeUtilitiesWithDictionary(const ns::Value& d) {
    allowGoBackGesture_ = VLDictionary::boolValueForKeyPath(d, "allowGoBackGesture");
    callCenterPhoneNumber_ = VLDictionary::stringValueForKeyPath(d, "callCenterPhoneNumber");
    siteID_ = VLDictionary::stringValueForKeyPath(d, "siteId");
    customerServiceEmailAddress_ = VLDictionary::stringValueForKeyPath(d, "customerServiceEmailAddress");
    overallBfnVersion_ = VLDictionary::stringValueForKeyPath(d, "urls.BFNVersionKey");
    bfnVersionOverrides_ = VLDictionary::dictionaryValueForKeyPath(d, "urls.BFNVersionMapping");
    appleAppStoreURL_ = VLDictionary::stringValueForKeyPath(d, "urls.appleAppStoreUrl");
    categoryURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.categoryUrl");
    groupingURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.groupingUrl");
    helpCenterUrlByLanguage_ = VLDictionary::dictionaryValueForKeyPath(d, "urls.helpCenterUrlByLanguage");
    listingsURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.listingsUrl");
    ordersURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.ordersUrl");
    paymentURL_ = VLDictionary::stringValueForKeyPath(d, "urls.paymentUrl");
    performerDomain_ = VLDictionary::stringValueForKeyPath(d, "urls.performerDomain");
    performerURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.performerUrl");
    preferencesURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.preferencesUrl");
    profileURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.profileUrl");
    salesURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.salesUrl");
    sellURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.sellUrl");
    sellEventURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.sellEventUrl");
    eventURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.eventUrl");
    velBrinWebpageURL_ = VLDictionary::stringValueForKeyPath(d, "urls.velBrinWebpageUrl");
    venueDomain_ = VLDictionary::stringValueForKeyPath(d, "urls.venueDomain");
    venueURLPath_ = VLDictionary::stringValueForKeyPath(d, "urls.venueUrl");
    botProtectionUrls_ = stringListForKeyPath(d, "protectedUrls.ios");
}

void VLI18nConfiguration::initializeLocationWithDictionary(const ns::Value& d) {
    allowedCountryCode_ = stringListForKeyPath(d, "allowedCountryCode");
    redirectionURL_ = VLDictionary::stringValueForKeyPath(d, "redirectionURL");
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

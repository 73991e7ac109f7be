#pragma once
// The regional configuration of one country (and, where the document has one, one state): every field is
// read once, when the record is built, from the document's base, country and state layers section by
// section. A record never changes afterwards and is shared by all who ask for the same country and state.

#include "VLCore/Configuration/PencilBanner.h"
#include "VLCore/Configuration/VLConfigurationCheckoutAcknowledgement.h"
#include "VLCore/Configuration/VLConfigurationJumbotron.h"
#include "VLCore/Configuration/VLConfigurationOptinNotification.h"
#include "VLCore/Configuration/VLConfigurationPromotion.h"
#include "VLCore/Configuration/VLConfigurationUpdateMessage.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class VLI18nConfiguration : public ns::Object {
public:
    VLI18nConfiguration() = default;
    // country, base and state are region objects of the country-first document (section name to
    // section object); each may be null.
    VLI18nConfiguration(const ns::Value& countryDictionary, const ns::Value& baseDictionary,
                        const ns::Value& stateDictionary);
    [[nodiscard]] static std::shared_ptr<VLI18nConfiguration>
    initWithDictionary(const ns::Value& dictionary, const ns::Value& baseDictionary, const ns::Value& stateDictionary);

    // The section `key` of base, then country, then state combined (the later layer's value of a key
    // wins); null when the base region lacks the section.
    [[nodiscard]] static ns::Value combinedDictionaryOnKey(std::string_view key, const ns::Value& dictionary,
                                                           const ns::Value& baseDictionary,
                                                           const ns::Value& stateDictionary);

    // --- Number-coded texts and category filters of the document (built once per process) ---
    [[nodiscard]] static const std::map<long, std::string>& payPalDisclaimerMapping();
    [[nodiscard]] static const std::map<long, std::string>& searchBarPlaceholderMapping();
    [[nodiscard]] static const std::map<long, std::string>& pricingDisclosureInReviewOrderPageMapping();
    [[nodiscard]] static const std::map<long, std::string>& feesFilterMessageMapping();
    [[nodiscard]] static const std::map<long, std::string>& serviceFeesTitleForOrderDetailsPageMapping();
    [[nodiscard]] static const std::map<long, std::string>& serviceFeesTitleMapping();
    [[nodiscard]] static const std::map<std::string, long, std::less<>>& sportFilterMapping();
    [[nodiscard]] static const std::map<std::string, long, std::less<>>& musicFilterMapping();
    [[nodiscard]] static const std::map<std::string, long, std::less<>>& theaterFilterMapping();

    [[nodiscard]] std::string className() const override { return "VLI18nConfiguration"; }
    [[nodiscard]] std::string description() const override;

    // --- Derived, worked out on each call ---
    // The back-end version of the running application version, else the overall one.
    [[nodiscard]] std::optional<std::string> bfnVersion() const;
    [[nodiscard]] std::optional<std::string> bfnVersion(std::string_view appVersion) const;
    // The help centre of the first preferred language, else of the language code, else "default".
    [[nodiscard]] std::optional<std::string> helpCenterUrl() const;
    [[nodiscard]] std::optional<std::string> filterPillWithFeeTitleWithEventCountry(std::string_view country) const;
    [[nodiscard]] std::optional<std::string> ribbonFeesIncludedTitleWithEventCountry(std::string_view country) const;
    [[nodiscard]] std::optional<std::string> ribbonFeesNotIncludedTitleWithEventCountry(std::string_view country) const;
    // "siteId" is exactly "2".
    [[nodiscard]] bool isUKSite() const;
    [[nodiscard]] bool shouldRedirectToPrimaryWeb(std::string_view sourceId, std::string_view appVersion) const;
    [[nodiscard]] bool shouldRedirectToSecondaryWeb(std::string_view countryCode, std::string_view appVersion) const;
    // The version text is listed in "killAppVersions" (exact text, no ordering).
    [[nodiscard]] bool isAppVersionKilled(std::string_view appVersion) const;

    // --- Records and lists that need more than one key ---
    [[nodiscard]] const std::shared_ptr<PencilBanner>& pencilBanner() const { return pencilBanner_; }
    // Empty list when the section lacks the key; absent when the section is missing.
    [[nodiscard]] const std::optional<std::vector<std::string>>& showEventsWithSourceIds() const {
        return showEventsWithSourceIds_;
    }
    // Source id / venue country code to the application version below which events open on the web;
    // set only when "redirectEventToWeb" is a non-empty object.
    [[nodiscard]] const std::optional<ns::Value>& excludedSourceIds() const { return excludedSourceIds_; }
    [[nodiscard]] const std::optional<ns::Value>& excludedCountryCodes() const { return excludedCountryCodes_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& advisoryCurrencyCurrencies() const {
        return advisoryCurrencyCurrencies_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<VLConfigurationCheckoutAcknowledgement>>&
    requiresAcknowledgementToCheckout() const {
        return requiresAcknowledgementToCheckout_;
    }
    [[nodiscard]] bool shouldRedirectBuyFlowToWeb() const { return shouldRedirectBuyFlowToWeb_; }
    [[nodiscard]] const std::optional<std::string>& buyFlowRedirectionToWebURL() const {
        return buyFlowRedirectionToWebURL_;
    }
    [[nodiscard]] const std::optional<std::string>& buyFlowRedirectionToWebAlertTitle() const {
        return buyFlowRedirectionToWebAlertTitle_;
    }
    [[nodiscard]] const std::optional<std::string>& buyFlowRedirectionToWebAlertMessage() const {
        return buyFlowRedirectionToWebAlertMessage_;
    }
    // Always built (fields absent when the document has none).
    [[nodiscard]] const std::shared_ptr<VLConfigurationPromotion>& promotionPhone() const { return promotionPhone_; }
    [[nodiscard]] const std::shared_ptr<VLConfigurationPromotion>& promotionTablet() const { return promotionTablet_; }
    [[nodiscard]] const std::shared_ptr<VLConfigurationOptinNotification>& optinNotification() const {
        return optinNotification_;
    }
    [[nodiscard]] const std::shared_ptr<VLConfigurationUpdateMessage>& updateMessage() const { return updateMessage_; }
    // The items running when the record was built.
    [[nodiscard]] const std::vector<std::shared_ptr<VLConfigurationJumbotron>>& jumbotronArray() const {
        return jumbotronArray_;
    }

    // --- VLAccount ---
    [[nodiscard]] bool optInEmailsDefaultInAccountCreation() const { return optInEmailsDefaultInAccountCreation_; }
    [[nodiscard]] const std::optional<std::string>& parameterValueForAgreementForBookOfBusinessForLogin() const {
        return parameterValueForAgreementForBookOfBusinessForLogin_;
    }
    [[nodiscard]] bool shouldShowContactPOBoxMessage() const { return shouldShowContactPOBoxMessage_; }
    [[nodiscard]] bool showOptIntCheckbox() const { return showOptIntCheckbox_; }
    // --- VLBusinessLogic ---
    [[nodiscard]] bool includeVATInServiceFee() const { return includeVATInServiceFee_; }
    [[nodiscard]] bool showEstimatedFeesMessage() const { return showEstimatedFeesMessage_; }
    [[nodiscard]] bool showSellerInfo() const { return showSellerInfo_; }
    [[nodiscard]] bool showSellerInfoOrderPlaced() const { return showSellerInfoOrderPlaced_; }
    [[nodiscard]] bool splitVatIntoLocalAndCountry() const { return splitVatIntoLocalAndCountry_; }
    [[nodiscard]] bool showSellerInfoAsTrader() const { return showSellerInfoAsTrader_; }
    [[nodiscard]] bool allowPriceDetailToggle() const { return allowPriceDetailToggle_; }
    [[nodiscard]] bool showAdvisoryCurrency() const { return showAdvisoryCurrency_; }
    // --- VLBuy ---
    [[nodiscard]] const std::optional<std::vector<std::string>>& blockedEvents() const { return blockedEvents_; }
    [[nodiscard]] bool isGiftCardOptionAvailable() const { return isGiftCardOptionAvailable_; }
    [[nodiscard]] bool showTicketFaceValueInBuyFlow() const { return showTicketFaceValueInBuyFlow_; }
    [[nodiscard]] const std::optional<std::string>& assurixDetailsURL() const { return assurixDetailsURL_; }
    [[nodiscard]] const std::optional<std::string>& brokerLicenseLegalURL() const { return brokerLicenseLegalURL_; }
    [[nodiscard]] const std::optional<ns::Value>& sellerSelectedRestrictions() const {
        return sellerSelectedRestrictions_;
    }
    [[nodiscard]] bool showDeliveryMethodIcon() const { return showDeliveryMethodIcon_; }
    [[nodiscard]] bool showDeliveryMethodMobileTransferMessage() const {
        return showDeliveryMethodMobileTransferMessage_;
    }
    [[nodiscard]] bool showMobileTransferDestination() const { return showMobileTransferDestination_; }
    // --- VLEventPage ---
    [[nodiscard]] bool alwaysShowFilterMessageInEventPage() const { return alwaysShowFilterMessageInEventPage_; }
    [[nodiscard]] const std::optional<std::string>& feesFilterMessage() const { return feesFilterMessage_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& instantDeliveryTypes() const {
        return instantDeliveryTypes_;
    }
    [[nodiscard]] bool shouldPreselectIncludeFees() const { return shouldPreselectIncludeFees_; }
    [[nodiscard]] const std::optional<std::string>& ribbonFeesEstimatedTitle() const {
        return ribbonFeesEstimatedTitle_;
    }
    [[nodiscard]] const std::optional<std::string>& ribbonFeesIncludedTitle() const { return ribbonFeesIncludedTitle_; }
    [[nodiscard]] const std::optional<std::string>& ribbonFeesNotIncludedTitle() const {
        return ribbonFeesNotIncludedTitle_;
    }
    [[nodiscard]] bool showExcludeFeesMessageInEventPage() const { return showExcludeFeesMessageInEventPage_; }
    [[nodiscard]] bool showFeesNotIncludedMessageInEventPage() const { return showFeesNotIncludedMessageInEventPage_; }
    [[nodiscard]] const std::optional<ns::Value>& feesMessage() const { return feesMessage_; }
    [[nodiscard]] const std::optional<std::string>& superBowlVenueId() const { return superBowlVenueId_; }
    [[nodiscard]] const std::optional<ns::Value>& rowLevelEnabledConfigs() const { return rowLevelEnabledConfigs_; }
    // --- VLEvent ---
    [[nodiscard]] const std::optional<std::string>& ticketLeftMessage() const { return ticketLeftMessage_; }
    // --- VLExplore ---
    [[nodiscard]] const std::optional<ns::Value>& exploreCategories() const { return exploreCategories_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& partnerGroupingBlacklist() const {
        return partnerGroupingBlacklist_;
    }
    [[nodiscard]] const std::optional<std::string>& searchBarPlaceholder() const { return searchBarPlaceholder_; }
    [[nodiscard]] const std::vector<long>& sportFilters() const { return sportFilters_; }
    [[nodiscard]] const std::vector<long>& musicFilters() const { return musicFilters_; }
    [[nodiscard]] const std::vector<long>& theaterFilters() const { return theaterFilters_; }
    // --- VLHome ---
    [[nodiscard]] bool showLastNameInHomeGreeting() const { return showLastNameInHomeGreeting_; }
    [[nodiscard]] bool showJumbotron() const { return showJumbotron_; }
    [[nodiscard]] bool showFlashDeals() const { return showFlashDeals_; }
    // --- VLKillSwitch ---
    [[nodiscard]] const std::optional<std::vector<std::string>>& killAdyenTypes() const { return killAdyenTypes_; }
    [[nodiscard]] bool braintreeApplePayKillSwitch() const { return braintreeApplePayKillSwitch_; }
    [[nodiscard]] bool braintreePayPalKillSwitch() const { return braintreePayPalKillSwitch_; }
    [[nodiscard]] bool businessSellersKilled() const { return businessSellersKilled_; }
    [[nodiscard]] bool checkoutPageDisclosureKillSwitch() const { return checkoutPageDisclosureKillSwitch_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& killCreditCardTypes() const {
        return killCreditCardTypes_;
    }
    [[nodiscard]] bool eventPageDisclosureKillSwitch() const { return eventPageDisclosureKillSwitch_; }
    [[nodiscard]] bool facebookLoginKillSwitch() const { return facebookLoginKillSwitch_; }
    [[nodiscard]] bool homePageDisclosureKillSwitch() const { return homePageDisclosureKillSwitch_; }
    [[nodiscard]] bool killIMessageCallout() const { return killIMessageCallout_; }
    [[nodiscard]] bool inboxKillSwitch() const { return inboxKillSwitch_; }
    [[nodiscard]] bool payPalKillSwitch() const { return payPalKillSwitch_; }
    [[nodiscard]] bool isPerformanceTrackingEnabled() const { return isPerformanceTrackingEnabled_; }
    [[nodiscard]] bool performerPageDisclosureKillSwitch() const { return performerPageDisclosureKillSwitch_; }
    [[nodiscard]] bool killRelist() const { return killRelist_; }
    [[nodiscard]] bool sellKillSwitch() const { return sellKillSwitch_; }
    [[nodiscard]] bool ticketDetailPageDisclosureKillSwitch() const { return ticketDetailPageDisclosureKillSwitch_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& appKillSwitchVersions() const {
        return appKillSwitchVersions_;
    }
    [[nodiscard]] bool killPaymentContactIdForBuy() const { return killPaymentContactIdForBuy_; }
    [[nodiscard]] bool kill3DView() const { return kill3DView_; }
    [[nodiscard]] bool quantumMetricKillSwitch() const { return quantumMetricKillSwitch_; }
    [[nodiscard]] bool kill3DSBuySell() const { return kill3DSBuySell_; }
    // --- VLLegal ---
    [[nodiscard]] bool showEvertonDisclosure() const { return showEvertonDisclosure_; }
    [[nodiscard]] bool showLeicesterDisclosure() const { return showLeicesterDisclosure_; }
    [[nodiscard]] bool showSunderlandDisclosure() const { return showSunderlandDisclosure_; }
    [[nodiscard]] bool showTottenhamDisclosure() const { return showTottenhamDisclosure_; }
    [[nodiscard]] const std::optional<std::string>& legalTermsURL() const { return legalTermsURL_; }
    [[nodiscard]] const std::optional<std::string>& privacyPolicyURL() const { return privacyPolicyURL_; }
    [[nodiscard]] const std::optional<std::string>& userAgreementURL() const { return userAgreementURL_; }
    // --- VLMapping ---
    [[nodiscard]] long bookOfBusiness() const { return bookOfBusiness_; }
    [[nodiscard]] const std::optional<std::string>& currencyCode() const { return currencyCode_; }
    // --- VLMyTickets ---
    [[nodiscard]] const std::optional<ns::Value>& performerCacheMinutes() const { return performerCacheMinutes_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& hideEmailOptionForGroupings() const {
        return hideEmailOptionForGroupings_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& hideEmailOptionPerformers() const {
        return hideEmailOptionPerformers_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& hideEmailOptionForVenues() const {
        return hideEmailOptionForVenues_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& hidePrintOptionGroupings() const {
        return hidePrintOptionGroupings_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& hidePrintOptionPerformers() const {
        return hidePrintOptionPerformers_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& hidePrintOptionVenues() const {
        return hidePrintOptionVenues_;
    }
    [[nodiscard]] bool showPaymentsOptionInMyTickets() const { return showPaymentsOptionInMyTickets_; }
    [[nodiscard]] bool showDeliveryDetailInfoInMyTickets() const { return showDeliveryDetailInfoInMyTickets_; }
    [[nodiscard]] bool showMobileTransferExtendedInfo() const { return showMobileTransferExtendedInfo_; }
    // --- VLOrderDetailsPage ---
    [[nodiscard]] const std::optional<std::string>& orderDetailsUrgencyMessage() const {
        return orderDetailsUrgencyMessage_;
    }
    [[nodiscard]] bool hideAttendeesDisclosureInOrderDetailPage() const {
        return hideAttendeesDisclosureInOrderDetailPage_;
    }
    [[nodiscard]] bool hideFeesInOrderDetailsPage() const { return hideFeesInOrderDetailsPage_; }
    [[nodiscard]] const std::optional<std::string>& hideFeesDisclosure() const { return hideFeesDisclosure_; }
    [[nodiscard]] const std::optional<std::string>& showFeesDisclosure() const { return showFeesDisclosure_; }
    [[nodiscard]] const std::optional<std::string>& seatsTogetherNumbersMessage() const {
        return seatsTogetherNumbersMessage_;
    }
    [[nodiscard]] const std::optional<std::string>& serviceFeesTitleForOrderDetailsPage() const {
        return serviceFeesTitleForOrderDetailsPage_;
    }
    // --- VLOrderStatusPage ---
    [[nodiscard]] bool showAssurixGuaranteeImageInOrderStatusPage() const {
        return showAssurixGuaranteeImageInOrderStatusPage_;
    }
    // --- VLPayment ---
    [[nodiscard]] bool isPayPalAvailable() const { return isPayPalAvailable_; }
    [[nodiscard]] const std::optional<ns::Value>& allowedCreditCardTypes() const { return allowedCreditCardTypes_; }
    [[nodiscard]] bool is3DSAvailable() const { return is3DSAvailable_; }
    // --- VLProfile ---
    [[nodiscard]] const std::optional<std::string>& imprintURLInAboutUs() const { return imprintURLInAboutUs_; }
    [[nodiscard]] bool showCouponsPromosGifts() const { return showCouponsPromosGifts_; }
    // --- VLReviewOrderPage ---
    [[nodiscard]] const std::optional<std::string>& reviewOrderUrgencyMessage() const {
        return reviewOrderUrgencyMessage_;
    }
    [[nodiscard]] const std::optional<std::string>& fanCode() const { return fanCode_; }
    [[nodiscard]] bool disableLocalAddressReviewOrderPage() const { return disableLocalAddressReviewOrderPage_; }
    [[nodiscard]] bool hideAttendeesDisclosureInReviewOrderPage() const {
        return hideAttendeesDisclosureInReviewOrderPage_;
    }
    [[nodiscard]] const std::optional<std::string>& pricingDisclosureInReviewOrderPage() const {
        return pricingDisclosureInReviewOrderPage_;
    }
    [[nodiscard]] const std::optional<std::string>& totalFeesTitle() const { return totalFeesTitle_; }
    [[nodiscard]] const std::optional<std::string>& serviceFeesTitle() const { return serviceFeesTitle_; }
    // --- VLSell ---
    [[nodiscard]] const std::optional<std::vector<std::string>>& ticketTraitsToDisable() const {
        return ticketTraitsToDisable_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& eventIdsToDisableRelistingTicket() const {
        return eventIdsToDisableRelistingTicket_;
    }
    [[nodiscard]] bool hideRelistFees() const { return hideRelistFees_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& eventsEnforcedManualBarcodesSellFlow() const {
        return eventsEnforcedManualBarcodesSellFlow_;
    }
    [[nodiscard]] const std::optional<std::string>& minimumTicketPrice() const { return minimumTicketPrice_; }
    [[nodiscard]] const std::optional<std::string>& payPalDisclaimer() const { return payPalDisclaimer_; }
    [[nodiscard]] bool requireTicketFaceValueInSellFlow() const { return requireTicketFaceValueInSellFlow_; }
    [[nodiscard]] bool showSeatsInfoNAOption() const { return showSeatsInfoNAOption_; }
    [[nodiscard]] bool needsNationalId() const { return needsNationalId_; }
    [[nodiscard]] bool enableRestrictionsFeedback() const { return enableRestrictionsFeedback_; }
    [[nodiscard]] bool enableConnectedDisclosure() const { return enableConnectedDisclosure_; }
    [[nodiscard]] bool showEstimatedTaxMessage() const { return showEstimatedTaxMessage_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& bypassPrivateSeller() const {
        return bypassPrivateSeller_;
    }
    [[nodiscard]] const std::optional<ns::Value>& businessSellerMoreInfo() const { return businessSellerMoreInfo_; }
    [[nodiscard]] const std::optional<std::string>& businessSellerIDInfo() const { return businessSellerIDInfo_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& rowNameEqualExclusion() const {
        return rowNameEqualExclusion_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& rowNameContainExclusion() const {
        return rowNameContainExclusion_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& seatNameEqualExclusion() const {
        return seatNameEqualExclusion_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& seatNameContainExclusion() const {
        return seatNameContainExclusion_;
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& rowNameExclusion() const { return rowNameExclusion_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& seatNameExclusion() const {
        return seatNameExclusion_;
    }
    [[nodiscard]] bool allowSpecialCharactersRowSeat() const { return allowSpecialCharactersRowSeat_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& eventIdsToHideRowSeat() const {
        return eventIdsToHideRowSeat_;
    }
    // --- VLSocial ---
    [[nodiscard]] const std::optional<std::vector<std::string>>& facebookPermissionsArray() const {
        return facebookPermissionsArray_;
    }
    // --- VLUtilities ---
    [[nodiscard]] bool allowGoBackGesture() const { return allowGoBackGesture_; }
    [[nodiscard]] const std::optional<std::string>& callCenterPhoneNumber() const { return callCenterPhoneNumber_; }
    [[nodiscard]] const std::optional<std::string>& siteID() const { return siteID_; }
    [[nodiscard]] const std::optional<std::string>& customerServiceEmailAddress() const {
        return customerServiceEmailAddress_;
    }
    [[nodiscard]] const std::optional<std::string>& overallBfnVersion() const { return overallBfnVersion_; }
    [[nodiscard]] const std::optional<ns::Value>& bfnVersionOverrides() const { return bfnVersionOverrides_; }
    [[nodiscard]] const std::optional<std::string>& appleAppStoreURL() const { return appleAppStoreURL_; }
    [[nodiscard]] const std::optional<std::string>& categoryURLPath() const { return categoryURLPath_; }
    [[nodiscard]] const std::optional<std::string>& groupingURLPath() const { return groupingURLPath_; }
    [[nodiscard]] const std::optional<ns::Value>& helpCenterUrlByLanguage() const { return helpCenterUrlByLanguage_; }
    [[nodiscard]] const std::optional<std::string>& listingsURLPath() const { return listingsURLPath_; }
    [[nodiscard]] const std::optional<std::string>& ordersURLPath() const { return ordersURLPath_; }
    [[nodiscard]] const std::optional<std::string>& paymentURL() const { return paymentURL_; }
    [[nodiscard]] const std::optional<std::string>& performerDomain() const { return performerDomain_; }
    [[nodiscard]] const std::optional<std::string>& performerURLPath() const { return performerURLPath_; }
    [[nodiscard]] const std::optional<std::string>& preferencesURLPath() const { return preferencesURLPath_; }
    [[nodiscard]] const std::optional<std::string>& profileURLPath() const { return profileURLPath_; }
    [[nodiscard]] const std::optional<std::string>& salesURLPath() const { return salesURLPath_; }
    [[nodiscard]] const std::optional<std::string>& sellURLPath() const { return sellURLPath_; }
    [[nodiscard]] const std::optional<std::string>& sellEventURLPath() const { return sellEventURLPath_; }
    [[nodiscard]] const std::optional<std::string>& eventURLPath() const { return eventURLPath_; }
    [[nodiscard]] const std::optional<std::string>& velBrinWebpageURL() const { return velBrinWebpageURL_; }
    [[nodiscard]] const std::optional<std::string>& venueDomain() const { return venueDomain_; }
    [[nodiscard]] const std::optional<std::string>& venueURLPath() const { return venueURLPath_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& botProtectionUrls() const {
        return botProtectionUrls_;
    }
    // --- VLLocation ---
    [[nodiscard]] const std::optional<std::vector<std::string>>& allowedCountryCode() const {
        return allowedCountryCode_;
    }
    [[nodiscard]] const std::optional<std::string>& redirectionURL() const { return redirectionURL_; }

private:
    struct Sections;

    // One reader per section, run by the constructor in the document's section order; each gets its
    // combined section (possibly null).
    void initializeAccountWithDictionary(const ns::Value& d);
    void initializeBusinessLogicWithDictionary(const ns::Value& d);
    void initializeBuyWithDictionary(const ns::Value& d);
    void initializeEventPageWithDictionary(const ns::Value& d);
    void initializeEventWithDictionary(const ns::Value& d);
    void initializeExploreWithDictionary(const ns::Value& d);
    void initializeHomeWithDictionary(const ns::Value& d);
    void initializeKillSwitchesWithDictionary(const ns::Value& d);
    void initializeLegalWithDictionary(const ns::Value& d);
    void initializeMappingWithDictionary(const ns::Value& d);
    void initializeMyTicketsWithDictionary(const ns::Value& d);
    void initializeTicketDetailsWithDictionary(const ns::Value& d);
    void initializeThankYouPageWithDictionary(const ns::Value& d);
    void initializePaymentsWithDictionary(const ns::Value& d);
    void initializeProfileWithDictionary(const ns::Value& d);
    void initializeReviewOrderWithDictionary(const ns::Value& d);
    void initializeSellWithDictionary(const ns::Value& d);
    void initializeSocialWithDictionary(const ns::Value& d);
    void initializeUtilitiesWithDictionary(const ns::Value& d);
    void initializeLocationWithDictionary(const ns::Value& d);
    [[nodiscard]] std::optional<std::string> feesMessageText(std::string_view country, std::string_view key) const;

    std::shared_ptr<PencilBanner> pencilBanner_;
    std::optional<std::vector<std::string>> showEventsWithSourceIds_;
    std::optional<ns::Value> excludedSourceIds_;
    std::optional<ns::Value> excludedCountryCodes_;
    std::optional<std::vector<std::string>> advisoryCurrencyCurrencies_;
    std::vector<std::shared_ptr<VLConfigurationCheckoutAcknowledgement>> requiresAcknowledgementToCheckout_;
    bool shouldRedirectBuyFlowToWeb_ = false;
    std::optional<std::string> buyFlowRedirectionToWebURL_;
    std::optional<std::string> buyFlowRedirectionToWebAlertTitle_;
    std::optional<std::string> buyFlowRedirectionToWebAlertMessage_;
    std::shared_ptr<VLConfigurationPromotion> promotionPhone_ = std::make_shared<VLConfigurationPromotion>();
    std::shared_ptr<VLConfigurationPromotion> promotionTablet_ = std::make_shared<VLConfigurationPromotion>();
    std::shared_ptr<VLConfigurationOptinNotification> optinNotification_ =
        std::make_shared<VLConfigurationOptinNotification>();
    std::shared_ptr<VLConfigurationUpdateMessage> updateMessage_ = std::make_shared<VLConfigurationUpdateMessage>();
    std::vector<std::shared_ptr<VLConfigurationJumbotron>> jumbotronArray_;

    bool optInEmailsDefaultInAccountCreation_ = false;
    std::optional<std::string> parameterValueForAgreementForBookOfBusinessForLogin_;
    bool shouldShowContactPOBoxMessage_ = false;
    bool showOptIntCheckbox_ = false;
    bool includeVATInServiceFee_ = false;
    bool showEstimatedFeesMessage_ = false;
    bool showSellerInfo_ = false;
    bool showSellerInfoOrderPlaced_ = false;
    bool splitVatIntoLocalAndCountry_ = false;
    bool showSellerInfoAsTrader_ = false;
    bool allowPriceDetailToggle_ = false;
    bool showAdvisoryCurrency_ = false;
    std::optional<std::vector<std::string>> blockedEvents_;
    bool isGiftCardOptionAvailable_ = false;
    bool showTicketFaceValueInBuyFlow_ = false;
    std::optional<std::string> assurixDetailsURL_;
    std::optional<std::string> brokerLicenseLegalURL_;
    std::optional<ns::Value> sellerSelectedRestrictions_;
    bool showDeliveryMethodIcon_ = false;
    bool showDeliveryMethodMobileTransferMessage_ = false;
    bool showMobileTransferDestination_ = false;
    bool alwaysShowFilterMessageInEventPage_ = false;
    std::optional<std::string> feesFilterMessage_;
    std::optional<std::vector<std::string>> instantDeliveryTypes_;
    bool shouldPreselectIncludeFees_ = false;
    std::optional<std::string> ribbonFeesEstimatedTitle_;
    std::optional<std::string> ribbonFeesIncludedTitle_;
    std::optional<std::string> ribbonFeesNotIncludedTitle_;
    bool showExcludeFeesMessageInEventPage_ = false;
    bool showFeesNotIncludedMessageInEventPage_ = false;
    std::optional<ns::Value> feesMessage_;
    std::optional<std::string> superBowlVenueId_;
    std::optional<ns::Value> rowLevelEnabledConfigs_;
    std::optional<std::string> ticketLeftMessage_;
    std::optional<ns::Value> exploreCategories_;
    std::optional<std::vector<std::string>> partnerGroupingBlacklist_;
    std::optional<std::string> searchBarPlaceholder_;
    std::vector<long> sportFilters_;
    std::vector<long> musicFilters_;
    std::vector<long> theaterFilters_;
    bool showLastNameInHomeGreeting_ = false;
    bool showJumbotron_ = false;
    bool showFlashDeals_ = false;
    std::optional<std::vector<std::string>> killAdyenTypes_;
    bool braintreeApplePayKillSwitch_ = false;
    bool braintreePayPalKillSwitch_ = false;
    bool businessSellersKilled_ = false;
    bool checkoutPageDisclosureKillSwitch_ = false;
    std::optional<std::vector<std::string>> killCreditCardTypes_;
    bool eventPageDisclosureKillSwitch_ = false;
    bool facebookLoginKillSwitch_ = false;
    bool homePageDisclosureKillSwitch_ = false;
    bool killIMessageCallout_ = false;
    bool inboxKillSwitch_ = false;
    bool payPalKillSwitch_ = false;
    bool isPerformanceTrackingEnabled_ = true;
    bool performerPageDisclosureKillSwitch_ = false;
    bool killRelist_ = false;
    bool sellKillSwitch_ = false;
    bool ticketDetailPageDisclosureKillSwitch_ = false;
    std::optional<std::vector<std::string>> appKillSwitchVersions_;
    bool killPaymentContactIdForBuy_ = false;
    bool kill3DView_ = false;
    bool quantumMetricKillSwitch_ = false;
    bool kill3DSBuySell_ = false;
    bool showEvertonDisclosure_ = false;
    bool showLeicesterDisclosure_ = false;
    bool showSunderlandDisclosure_ = false;
    bool showTottenhamDisclosure_ = false;
    std::optional<std::string> legalTermsURL_;
    std::optional<std::string> privacyPolicyURL_;
    std::optional<std::string> userAgreementURL_;
    long bookOfBusiness_ = 0;
    std::optional<std::string> currencyCode_;
    std::optional<ns::Value> performerCacheMinutes_;
    std::optional<std::vector<std::string>> hideEmailOptionForGroupings_;
    std::optional<std::vector<std::string>> hideEmailOptionPerformers_;
    std::optional<std::vector<std::string>> hideEmailOptionForVenues_;
    std::optional<std::vector<std::string>> hidePrintOptionGroupings_;
    std::optional<std::vector<std::string>> hidePrintOptionPerformers_;
    std::optional<std::vector<std::string>> hidePrintOptionVenues_;
    bool showPaymentsOptionInMyTickets_ = false;
    bool showDeliveryDetailInfoInMyTickets_ = false;
    bool showMobileTransferExtendedInfo_ = false;
    std::optional<std::string> orderDetailsUrgencyMessage_;
    bool hideAttendeesDisclosureInOrderDetailPage_ = false;
    bool hideFeesInOrderDetailsPage_ = false;
    std::optional<std::string> hideFeesDisclosure_;
    std::optional<std::string> showFeesDisclosure_;
    std::optional<std::string> seatsTogetherNumbersMessage_;
    std::optional<std::string> serviceFeesTitleForOrderDetailsPage_;
    bool showAssurixGuaranteeImageInOrderStatusPage_ = false;
    bool isPayPalAvailable_ = false;
    std::optional<ns::Value> allowedCreditCardTypes_;
    bool is3DSAvailable_ = true;
    std::optional<std::string> imprintURLInAboutUs_;
    bool showCouponsPromosGifts_ = false;
    std::optional<std::string> reviewOrderUrgencyMessage_;
    std::optional<std::string> fanCode_;
    bool disableLocalAddressReviewOrderPage_ = false;
    bool hideAttendeesDisclosureInReviewOrderPage_ = false;
    std::optional<std::string> pricingDisclosureInReviewOrderPage_;
    std::optional<std::string> totalFeesTitle_;
    std::optional<std::string> serviceFeesTitle_;
    std::optional<std::vector<std::string>> ticketTraitsToDisable_;
    std::optional<std::vector<std::string>> eventIdsToDisableRelistingTicket_;
    bool hideRelistFees_ = false;
    std::optional<std::vector<std::string>> eventsEnforcedManualBarcodesSellFlow_;
    std::optional<std::string> minimumTicketPrice_;
    std::optional<std::string> payPalDisclaimer_;
    bool requireTicketFaceValueInSellFlow_ = false;
    bool showSeatsInfoNAOption_ = false;
    bool needsNationalId_ = false;
    bool enableRestrictionsFeedback_ = false;
    bool enableConnectedDisclosure_ = false;
    bool showEstimatedTaxMessage_ = false;
    std::optional<std::vector<std::string>> bypassPrivateSeller_;
    std::optional<ns::Value> businessSellerMoreInfo_;
    std::optional<std::string> businessSellerIDInfo_;
    std::optional<std::vector<std::string>> rowNameEqualExclusion_;
    std::optional<std::vector<std::string>> rowNameContainExclusion_;
    std::optional<std::vector<std::string>> seatNameEqualExclusion_;
    std::optional<std::vector<std::string>> seatNameContainExclusion_;
    std::optional<std::vector<std::string>> rowNameExclusion_;
    std::optional<std::vector<std::string>> seatNameExclusion_;
    bool allowSpecialCharactersRowSeat_ = false;
    std::optional<std::vector<std::string>> eventIdsToHideRowSeat_;
    std::optional<std::vector<std::string>> facebookPermissionsArray_;
    bool allowGoBackGesture_ = false;
    std::optional<std::string> callCenterPhoneNumber_;
    std::optional<std::string> siteID_;
    std::optional<std::string> customerServiceEmailAddress_;
    std::optional<std::string> overallBfnVersion_;
    std::optional<ns::Value> bfnVersionOverrides_;
    std::optional<std::string> appleAppStoreURL_;
    std::optional<std::string> categoryURLPath_;
    std::optional<std::string> groupingURLPath_;
    std::optional<ns::Value> helpCenterUrlByLanguage_;
    std::optional<std::string> listingsURLPath_;
    std::optional<std::string> ordersURLPath_;
    std::optional<std::string> paymentURL_;
    std::optional<std::string> performerDomain_;
    std::optional<std::string> performerURLPath_;
    std::optional<std::string> preferencesURLPath_;
    std::optional<std::string> profileURLPath_;
    std::optional<std::string> salesURLPath_;
    std::optional<std::string> sellURLPath_;
    std::optional<std::string> sellEventURLPath_;
    std::optional<std::string> eventURLPath_;
    std::optional<std::string> velBrinWebpageURL_;
    std::optional<std::string> venueDomain_;
    std::optional<std::string> venueURLPath_;
    std::optional<std::vector<std::string>> botProtectionUrls_;
    std::optional<std::vector<std::string>> allowedCountryCode_;
    std::optional<std::string> redirectionURL_;
};

#pragma once
// The regional configuration of one country (and, where the document has one, one state): every field is
// read once, when the record is built, from the document's base, country and state layers section by
// section. A record never changes afterwards and is shared by all who ask for the same country and state.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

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

    [[nodiscard]] std::string className() const override { return "VLI18nConfiguration"; }
    [[nodiscard]] std::string description() const override;

    // --- VLUtilities ---
    [[nodiscard]] const std::optional<std::string>& siteID() const { return siteID_; }
    [[nodiscard]] const std::optional<std::string>& velBrinWebpageURL() const { return velBrinWebpageURL_; }
    [[nodiscard]] const std::optional<std::string>& sellEventURLPath() const { return sellEventURLPath_; }
    [[nodiscard]] const std::optional<std::string>& performerDomain() const { return performerDomain_; }
    [[nodiscard]] const std::optional<std::string>& performerURLPath() const { return performerURLPath_; }
    [[nodiscard]] const std::optional<std::string>& venueDomain() const { return venueDomain_; }
    [[nodiscard]] const std::optional<std::string>& venueURLPath() const { return venueURLPath_; }
    // "siteId" is exactly "2".
    [[nodiscard]] bool isUKSite() const;

    // --- VLBuy ---
    [[nodiscard]] bool showTicketFaceValueInBuyFlow() const { return showTicketFaceValueInBuyFlow_; }

    // --- VLEventPage ---
    // Delivery type ids (texts holding one number each) that count as instant download.
    [[nodiscard]] const std::optional<std::vector<std::string>>& instantDeliveryTypes() const {
        return instantDeliveryTypes_;
    }
    [[nodiscard]] bool shouldPreselectIncludeFees() const { return shouldPreselectIncludeFees_; }

    // --- VLExplore ---
    [[nodiscard]] const std::optional<std::vector<std::string>>& partnerGroupingBlacklist() const {
        return partnerGroupingBlacklist_;
    }

    // --- VLOrderDetailsPage ---
    [[nodiscard]] const std::optional<std::string>& seatsTogetherNumbersMessage() const {
        return seatsTogetherNumbersMessage_;
    }

    // --- VLSell ---
    [[nodiscard]] bool requireTicketFaceValueInSellFlow() const { return requireTicketFaceValueInSellFlow_; }

    // --- VLBusinessLogic ---
    // Maps of source id / country code to the application version below which events go to the web.
    [[nodiscard]] const std::optional<ns::Value>& excludedSourceIds() const { return excludedSourceIds_; }
    [[nodiscard]] const std::optional<ns::Value>& excludedCountryCodes() const { return excludedCountryCodes_; }
    [[nodiscard]] bool shouldRedirectToPrimaryWeb(std::string_view sourceId, std::string_view appVersion) const;
    [[nodiscard]] bool shouldRedirectToSecondaryWeb(std::string_view countryCode, std::string_view appVersion) const;

private:
    // One reader per section, run by the constructor in the document's section order; each gets its
    // combined section (possibly null). Sections not read yet get their readers here.
    void initializeBusinessLogicWithDictionary(const ns::Value& dictionary);
    void initializeBuyWithDictionary(const ns::Value& dictionary);
    void initializeEventPageWithDictionary(const ns::Value& dictionary);
    void initializeExploreWithDictionary(const ns::Value& dictionary);
    void initializeTicketDetailsWithDictionary(const ns::Value& dictionary);
    void initializeSellWithDictionary(const ns::Value& dictionary);
    void initializeUtilitiesWithDictionary(const ns::Value& dictionary);
    void readSections(const ns::Value& countryDictionary, const ns::Value& baseDictionary,
                      const ns::Value& stateDictionary);

    std::optional<std::string> siteID_;
    std::optional<std::string> velBrinWebpageURL_;
    std::optional<std::string> sellEventURLPath_;
    std::optional<std::string> performerDomain_;
    std::optional<std::string> performerURLPath_;
    std::optional<std::string> venueDomain_;
    std::optional<std::string> venueURLPath_;
    bool showTicketFaceValueInBuyFlow_ = false;
    std::optional<std::vector<std::string>> instantDeliveryTypes_;
    bool shouldPreselectIncludeFees_ = false;
    std::optional<std::vector<std::string>> partnerGroupingBlacklist_;
    std::optional<std::string> seatsTogetherNumbersMessage_;
    bool requireTicketFaceValueInSellFlow_ = false;
    std::optional<ns::Value> excludedSourceIds_;
    std::optional<ns::Value> excludedCountryCodes_;
};

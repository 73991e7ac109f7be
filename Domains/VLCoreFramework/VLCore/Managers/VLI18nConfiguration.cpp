#include "VLCore/Managers/VLI18nConfiguration.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"

namespace {

const std::string kSectionBusinessLogic = "VLBusinessLogic";
const std::string kSectionBuy = "VLBuy";
const std::string kSectionEventPage = "VLEventPage";
const std::string kSectionExplore = "VLExplore";
const std::string kSectionOrderDetailsPage = "VLOrderDetailsPage";
const std::string kSectionSell = "VLSell";
const std::string kSectionUtilities = "VLUtilities";

// A list of texts; numbers become their decimal text, other elements are left out.
std::optional<std::vector<std::string>> stringListForKey(const ns::Value& dictionary, std::string_view key) {
    const auto list = VLDictionary::arrayValueForKey(dictionary, key);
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

VLI18nConfiguration::VLI18nConfiguration(const ns::Value& countryDictionary, const ns::Value& baseDictionary,
                                         const ns::Value& stateDictionary) {
    readSections(countryDictionary, baseDictionary, stateDictionary);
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

void VLI18nConfiguration::readSections(const ns::Value& country, const ns::Value& base, const ns::Value& state) {
    // In the document's section order; the sections this record does not read yet are skipped.
    initializeBusinessLogicWithDictionary(combinedDictionaryOnKey(kSectionBusinessLogic, country, base, state));
    initializeBuyWithDictionary(combinedDictionaryOnKey(kSectionBuy, country, base, state));
    initializeEventPageWithDictionary(combinedDictionaryOnKey(kSectionEventPage, country, base, state));
    initializeExploreWithDictionary(combinedDictionaryOnKey(kSectionExplore, country, base, state));
    initializeTicketDetailsWithDictionary(combinedDictionaryOnKey(kSectionOrderDetailsPage, country, base, state));
    initializeSellWithDictionary(combinedDictionaryOnKey(kSectionSell, country, base, state));
    initializeUtilitiesWithDictionary(combinedDictionaryOnKey(kSectionUtilities, country, base, state));
}

void VLI18nConfiguration::initializeBusinessLogicWithDictionary(const ns::Value& dictionary) {
    const auto redirect = VLDictionary::dictionaryValueForKey(dictionary, "redirectEventToWeb");
    if (redirect && !redirect->empty()) {
        excludedSourceIds_ = VLDictionary::dictionaryValueForKey(*redirect, "excludedSourceIds");
        excludedCountryCodes_ = VLDictionary::dictionaryValueForKey(*redirect, "excludedCountryCodes");
    }
}

void VLI18nConfiguration::initializeBuyWithDictionary(const ns::Value& dictionary) {
    showTicketFaceValueInBuyFlow_ = VLDictionary::boolValueForKeyPath(dictionary, "showTicketFaceValue");
}

void VLI18nConfiguration::initializeEventPageWithDictionary(const ns::Value& dictionary) {
    instantDeliveryTypes_ = stringListForKey(dictionary, "instantDeliveryTypeIds");
    shouldPreselectIncludeFees_ = VLDictionary::boolValueForKeyPath(dictionary, "preselectIncludeFees");
}

void VLI18nConfiguration::initializeExploreWithDictionary(const ns::Value& dictionary) {
    partnerGroupingBlacklist_ = stringListForKey(dictionary, "partnerBrandingGroupingBlacklist");
}

void VLI18nConfiguration::initializeTicketDetailsWithDictionary(const ns::Value& dictionary) {
    seatsTogetherNumbersMessage_ = VLDictionary::stringValueForKey(dictionary, "seatsTogetherNumbersMessage");
}

void VLI18nConfiguration::initializeSellWithDictionary(const ns::Value& dictionary) {
    requireTicketFaceValueInSellFlow_ = VLDictionary::boolValueForKeyPath(dictionary, "requireTicketFaceValue");
}

void VLI18nConfiguration::initializeUtilitiesWithDictionary(const ns::Value& dictionary) {
    siteID_ = VLDictionary::stringValueForKey(dictionary, "siteId");
    const ns::Value urls = VLDictionary::dictionaryValueForKey(dictionary, "urls").value_or(ns::Value());
    velBrinWebpageURL_ = VLDictionary::stringValueForKey(urls, "velBrinWebpageUrl");
    sellEventURLPath_ = VLDictionary::stringValueForKey(urls, "sellEventUrl");
    performerDomain_ = VLDictionary::stringValueForKey(urls, "performerDomain");
    performerURLPath_ = VLDictionary::stringValueForKey(urls, "performerUrl");
    venueDomain_ = VLDictionary::stringValueForKey(urls, "venueDomain");
    venueURLPath_ = VLDictionary::stringValueForKey(urls, "venueUrl");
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

std::string VLI18nConfiguration::description() const {
    return ns::format("<VLI18nConfiguration: %p> siteID: %@, velBrinWebpageURL: %@", static_cast<const void*>(this),
                      siteID_, velBrinWebpageURL_);
}

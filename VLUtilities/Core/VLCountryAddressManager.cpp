#include "VLUtilities/Core/VLCountryAddressManager.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLResources.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Text.h"

#include <phonenumbers/phonenumberutil.h>

#include <set>

VLCountryAddressManager::VLCountryAddressManager() {
    if (auto document = VLResources::jsonResource("VLCountryAddresses")) {
        load(*document);
    }
}

VLCountryAddressManager::VLCountryAddressManager(const ns::Value& document) {
    load(document);
}

std::shared_ptr<VLCountryAddressManager> VLCountryAddressManager::sharedManager() {
    return vl::shared<VLCountryAddressManager>();
}
void VLCountryAddressManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLCountryAddressManager>();
}

void VLCountryAddressManager::load(const ns::Value& document) {
    const auto defaults = VLDictionary::dictionaryValueForKey(document, "defaults").value_or(ns::Value::object());
    const auto list = VLDictionary::arrayValueForKey(document, "countries").value_or(ns::Value::array());
    for (const auto& entry : list.elements()) {
        auto address = std::make_shared<VLCountryAddress>(entry, defaults);
        const std::string code = ns::text::uppercased(address->countryCode());
        if (code.empty() || countries_.count(code)) {
            continue;
        }
        order_.push_back(code);
        countries_.emplace(code, std::move(address));
    }
}

std::vector<std::string> VLCountryAddressManager::availableCountries() const {
    return order_;
}

std::shared_ptr<VLCountryAddress>
VLCountryAddressManager::countryAddressWithCountryCode(std::string_view countryCode) const {
    auto found = countries_.find(ns::text::uppercased(countryCode));
    return found == countries_.end() ? nullptr : found->second;
}

std::map<std::string, std::string> VLCountryAddressManager::getCountryPhoneCodes() const {
    using i18n::phonenumbers::PhoneNumberUtil;
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    std::set<std::string> regions;
    util->GetSupportedRegions(&regions);
    std::map<std::string, std::string> codes;
    for (const auto& region : regions) {
        const int code = util->GetCountryCodeForRegion(region);
        if (code > 0) {
            codes[region] = std::to_string(code);
        }
    }
    return codes;
}

void VLCountryAddressManager::loadAddressFileFromFirebaseWithVersion(std::string_view version,
                                                                     std::function<void(ns::ErrorPtr)> completion) {
    if (completion) {
        completion(ns::Error::make(
            VLCountryAddressErrorDomain, VLCountryAddressErrorRemoteUnavailable,
            ns::Value::object({{ns::NSLocalizedDescriptionKey,
                                "Address rules cannot be fetched from the cloud configuration in this build."}})));
    }
}

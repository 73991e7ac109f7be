#include "VLUtilities/Core/VLCountryAddressManager.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLFirebaseManager.h"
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

bool VLCountryAddressManager::load(const ns::Value& document) {
    const auto defaults = VLDictionary::dictionaryValueForKey(document, "defaults").value_or(ns::Value::object());
    const auto list = VLDictionary::arrayValueForKey(document, "countries").value_or(ns::Value::array());
    std::vector<std::string> order;
    std::map<std::string, std::shared_ptr<VLCountryAddress>> countries;
    for (const auto& entry : list.elements()) {
        if (!entry.isObject()) {
            continue;
        }
        auto address = std::make_shared<VLCountryAddress>(entry, defaults);
        const std::string code = ns::text::uppercased(address->countryCode());
        if (code.empty() || countries.count(code)) {
            continue;
        }
        order.push_back(code);
        countries.emplace(code, std::move(address));
    }
    if (countries.empty()) {
        return false;
    }
    std::lock_guard lock(mutex_);
    order_ = std::move(order);
    countries_ = std::move(countries);
    return true;
}

std::vector<std::string> VLCountryAddressManager::availableCountries() const {
    std::lock_guard lock(mutex_);
    return order_;
}

std::shared_ptr<VLCountryAddress>
VLCountryAddressManager::countryAddressWithCountryCode(std::string_view countryCode) const {
    std::lock_guard lock(mutex_);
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

std::string VLCountryAddressManager::addressStoragePath(std::string_view version) {
    return "addresses/" + std::string(version) + "/VLCountryAddresses.json";
}

void VLCountryAddressManager::loadAddressFileFromFirebaseWithVersion(std::string_view version,
                                                                     std::function<void(ns::ErrorPtr)> completion) {
    auto weakSelf = weak_from_this();
    VLFirebaseManager::sharedManager()->storageReferenceForChild(
        addressStoragePath(version), kMaximumAddressFileSize,
        [weakSelf, completion = std::move(completion)](const std::optional<ns::Data>& data, const ns::ErrorPtr& error) {
            ns::ErrorPtr failure;
            if (error || !data) {
                ns::Error::UserObjects underlying;
                if (error) {
                    underlying.emplace(ns::NSUnderlyingErrorKey, error);
                }
                failure = ns::Error::make(
                    VLCountryAddressErrorDomain, VLCountryAddressErrorRemoteUnavailable,
                    ns::Value::object({{ns::NSLocalizedDescriptionKey, "Newer address rules could not be fetched."}}),
                    std::move(underlying));
            } else {
                const auto document = ns::Value::parseJSON(data->toString());
                auto self = std::dynamic_pointer_cast<VLCountryAddressManager>(weakSelf.lock());
                // A manager gone meanwhile has nothing to replace; the fetch itself still counts.
                const bool usable = document && (self ? self->load(*document) : document->isObject());
                if (!usable) {
                    failure = ns::Error::make(VLCountryAddressErrorDomain, VLCountryAddressErrorMalformedRules,
                                              ns::Value::object({{ns::NSLocalizedDescriptionKey,
                                                                  "The fetched address rules are not valid."}}));
                }
            }
            if (completion) {
                completion(failure);
            }
        });
}

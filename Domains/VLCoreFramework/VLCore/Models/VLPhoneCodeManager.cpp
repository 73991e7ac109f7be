#include "VLCore/Models/VLPhoneCodeManager.h"

#include "VLUtilities/Core/VLCountryAddressManager.h"

#include "Foundation/Core/Text.h"
#include "Foundation/Locale/Locale.h"

#include <algorithm>

VLPhoneCodeManager::VLPhoneCodeManager() {
    const auto locale = ns::Locale::currentLocale();
    for (const auto& [country, code] : VLCountryAddressManager::sharedManager()->getCountryPhoneCodes()) {
        phoneCodesDic_[country] =
            std::make_shared<VLCountryPhoneCode>(country, code, locale.localizedStringForCountryCode(country));
    }
    codePhoneList_ = sortPhoneFormatList();
}

std::vector<std::string> VLPhoneCodeManager::sortPhoneFormatList() const {
    std::vector<std::shared_ptr<VLCountryPhoneCode>> entries;
    for (const auto& [country, entry] : phoneCodesDic_) {
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return ns::text::localizedCompare(a->countryName().value_or(""), b->countryName().value_or("")) ==
               ns::NSOrderedAscending;
    });
    std::vector<std::string> list;
    for (const auto& entry : entries) {
        list.push_back(entry->formatText());
    }
    return list;
}

std::shared_ptr<VLCountryPhoneCode>
VLPhoneCodeManager::findCountryPhoneCodeWithCountryCode(std::string_view code) const {
    const auto found = phoneCodesDic_.find(std::string(code));
    return found == phoneCodesDic_.end() ? nullptr : found->second;
}

std::shared_ptr<VLCountryPhoneCode> VLPhoneCodeManager::findCountryPhoneCodeWithPhoneCode(std::string_view code) const {
    for (const auto& [country, entry] : phoneCodesDic_) {
        if (entry->phoneCode() == code) {
            return entry;
        }
    }
    return nullptr;
}

std::shared_ptr<VLCountryPhoneCode>
VLPhoneCodeManager::findCountryPhoneCodeWithFormatText(std::string_view text) const {
    for (const auto& [country, entry] : phoneCodesDic_) {
        if (entry->formatText() == text) {
            return entry;
        }
    }
    return nullptr;
}

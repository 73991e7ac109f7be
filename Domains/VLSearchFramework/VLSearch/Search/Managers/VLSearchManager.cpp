#include "VLSearch/Search/Managers/VLSearchManager.h"

#include "VLUtilities/Core/VLDiskUtilities.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

#include <algorithm>

namespace {

void store(const std::vector<std::string>& terms) {
    ns::Value list = ns::Value::array();
    for (const auto& term : terms) {
        list.append(ns::Value(term));
    }
    VLDiskUtilities::sharedInstance()->setValue(list, VLSearchRecentSearchesKey);
}

} // namespace

VLSearchManager::VLSearchManager() {
    const auto defaults = ns::UserDefaults::standardUserDefaults();
    const auto old = defaults->arrayForKey(VLSearchOldRecentSearchesKey);
    if (!old) {
        return;
    }
    std::vector<std::string> terms;
    for (const auto& element : *old) {
        if (auto text = element.stringValue()) {
            terms.push_back(std::move(*text));
        }
    }
    store(terms);
    defaults->removeObjectForKey(VLSearchOldRecentSearchesKey);
}

std::shared_ptr<VLSearchManager> VLSearchManager::sharedManager() {
    return vl::shared<VLSearchManager>();
}

std::optional<std::vector<std::string>> VLSearchManager::recentSearches() const {
    const auto stored = VLDiskUtilities::sharedInstance()->valueForKey(VLSearchRecentSearchesKey);
    if (!stored || !stored->isArray()) {
        return std::nullopt;
    }
    std::vector<std::string> terms;
    for (const auto& element : stored->elements()) {
        if (element.isString()) {
            terms.push_back(element.stringValue());
        }
    }
    return terms;
}

void VLSearchManager::addToRecentSearches(std::string_view term) {
    const std::string trimmed = VLString::trimedWhiteSpacesAndNewline(term);
    if (trimmed.empty()) {
        return;
    }
    auto terms = recentSearches().value_or(std::vector<std::string>{});
    terms.erase(std::remove(terms.begin(), terms.end(), trimmed), terms.end());
    terms.insert(terms.begin(), trimmed);
    // One at most: an older, longer list shrinks by one per addition.
    if (terms.size() > maxRecentSearches) {
        terms.pop_back();
    }
    store(terms);
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLNotificationRecentSearchesDidChange);
}

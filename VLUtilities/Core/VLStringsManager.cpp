#include "VLUtilities/Core/VLStringsManager.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/IO/Bundle.h"
#include "Foundation/Locale/Locale.h"

#include <algorithm>
#include <filesystem>

namespace {
const std::string kDefaultLanguage = "en";
}

VLStringsManager::VLStringsManager(std::string stringsDirectory) : directory_(std::move(stringsDirectory)) {
    if (directory_.empty()) {
        directory_ = ns::Bundle::mainBundle()->resourcePath() + "/Strings";
    }
}

std::shared_ptr<VLStringsManager> VLStringsManager::sharedManager() {
    return vl::shared<VLStringsManager>();
}
void VLStringsManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLStringsManager>();
}

std::vector<std::string> VLStringsManager::availableLanguages() const {
    std::lock_guard lock(mutex_);
    return languagesLocked();
}

const std::vector<std::string>& VLStringsManager::languagesLocked() const {
    // The tables ship with the app and do not change while it runs; listing the folder on every lookup
    // made each localised string cost a directory read.
    if (languages_) {
        return *languages_;
    }
    namespace fs = std::filesystem;
    std::vector<std::string> languages;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        const auto name = entry.path().filename().string();
        // Default tables only: "<language>.strings" without a table prefix.
        if (entry.path().extension() == ".strings" && std::count(name.begin(), name.end(), '.') == 1) {
            languages.push_back(entry.path().stem().string());
        }
    }
    std::sort(languages.begin(), languages.end());
    languages_ = std::move(languages);
    return *languages_;
}

std::shared_ptr<VLStringsBundle> VLStringsManager::bundleForLanguageLocked(const std::string& language) const {
    auto& bundle = bundles_[language];
    if (!bundle) {
        bundle = std::make_shared<VLStringsBundle>(directory_, language);
    }
    return bundle;
}

std::shared_ptr<VLStringsBundle> VLStringsManager::bundleForLanguage(const std::string& language) const {
    std::lock_guard lock(mutex_);
    const auto& languages = languagesLocked();
    if (std::find(languages.begin(), languages.end(), language) != languages.end()) {
        return bundleForLanguageLocked(language);
    }
    return bundleForLanguageLocked(kDefaultLanguage);
}

std::shared_ptr<VLStringsBundle> VLStringsManager::bundleForLocale(std::string_view localeIdentifier) const {
    return bundleForLanguage(ns::Locale(localeIdentifier).languageCode());
}

std::shared_ptr<VLStringsBundle> VLStringsManager::stringsBundle() const {
    // Every localised string comes through here: read the language off the current locale directly.
    return bundleForLanguage(ns::Locale::currentLocale().languageCode());
}

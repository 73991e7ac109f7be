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
    return languages;
}

std::shared_ptr<VLStringsBundle> VLStringsManager::bundleForLanguage(const std::string& language) const {
    std::lock_guard lock(mutex_);
    auto& bundle = bundles_[language];
    if (!bundle) {
        bundle = std::make_shared<VLStringsBundle>(directory_, language);
    }
    return bundle;
}

std::shared_ptr<VLStringsBundle> VLStringsManager::bundleForLocale(std::string_view localeIdentifier) const {
    const std::string language = ns::Locale(localeIdentifier).languageCode();
    const auto languages = availableLanguages();
    if (std::find(languages.begin(), languages.end(), language) != languages.end()) {
        return bundleForLanguage(language);
    }
    return bundleForLanguage(kDefaultLanguage);
}

std::shared_ptr<VLStringsBundle> VLStringsManager::stringsBundle() const {
    return bundleForLocale(ns::Locale::currentLocale().localeIdentifier());
}

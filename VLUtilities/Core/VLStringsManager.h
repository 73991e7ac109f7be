#pragma once
// Keeper of the app's strings tables: the bundle of the current language and bundles per locale.

#include "VLUtilities/Core/VLStringsBundle.h"

#include "Foundation/Core/Object.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class VLStringsManager : public ns::Object {
public:
    // Tables from <main bundle>/Strings unless a folder is given.
    explicit VLStringsManager(std::string stringsDirectory = {});

    [[nodiscard]] static std::shared_ptr<VLStringsManager> sharedManager();
    static void resetSharedInstanceForTesting();

    // The bundle of the current locale's language when a table exists for it, else English.
    [[nodiscard]] std::shared_ptr<VLStringsBundle> stringsBundle() const;
    // The bundle of a locale identifier's language ("de_DE" → de), English when there is no such table.
    [[nodiscard]] std::shared_ptr<VLStringsBundle> bundleForLocale(std::string_view localeIdentifier) const;
    // Languages that have a default table, sorted.
    [[nodiscard]] std::vector<std::string> availableLanguages() const;
    [[nodiscard]] const std::string& stringsDirectory() const { return directory_; }

    [[nodiscard]] std::string className() const override { return "VLStringsManager"; }

private:
    // The table of a language, English when there is none.
    [[nodiscard]] std::shared_ptr<VLStringsBundle> bundleForLanguage(const std::string& language) const;
    // Both with mutex_ held.
    [[nodiscard]] const std::vector<std::string>& languagesLocked() const;
    [[nodiscard]] std::shared_ptr<VLStringsBundle> bundleForLanguageLocked(const std::string& language) const;

    std::string directory_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::shared_ptr<VLStringsBundle>> bundles_;
    // Listed on first use.
    mutable std::optional<std::vector<std::string>> languages_;
};

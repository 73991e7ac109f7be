#pragma once
// The address rules of the countries the app ships (Resources/JSON/VLCountryAddresses.json), newer rules
// fetched from cloud storage, and the calling codes of every country libphonenumber knows.

#include "VLUtilities/Core/VLCountryAddress.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline const std::string VLCountryAddressErrorDomain = "VLCountryAddressErrorDomain";
enum : long { VLCountryAddressErrorRemoteUnavailable = 1, VLCountryAddressErrorMalformedRules = 2 };

class VLCountryAddressManager : public ns::Object {
public:
    // Rules from the shipped file; a given document (same shape) replaces it, for tests.
    VLCountryAddressManager();
    explicit VLCountryAddressManager(const ns::Value& document);

    [[nodiscard]] static std::shared_ptr<VLCountryAddressManager> sharedManager();
    static void resetSharedInstanceForTesting();

    // Codes of the countries with rules, in the file's order.
    [[nodiscard]] std::vector<std::string> availableCountries() const;
    // The rules of a country (code in either case); nullptr when it has none.
    [[nodiscard]] std::shared_ptr<VLCountryAddress> countryAddressWithCountryCode(std::string_view countryCode) const;
    // Country code → calling code digits ("GB" → "44").
    [[nodiscard]] std::map<std::string, std::string> getCountryPhoneCodes() const;
    // Fetches the rules file of a version from cloud storage (addressStoragePath) and, when it holds
    // countries, replaces the rules with it. The completion runs on the main queue with nullptr, or with
    // VLCountryAddressErrorRemoteUnavailable (storage failed; the underlying error attached) or
    // VLCountryAddressErrorMalformedRules; on an error the rules in use stay.
    void loadAddressFileFromFirebaseWithVersion(std::string_view version,
                                                std::function<void(ns::ErrorPtr)> completion = nullptr);
    // The storage path of a version's rules file ("addresses/v3/VLCountryAddresses.json").
    [[nodiscard]] static std::string addressStoragePath(std::string_view version);
    // Largest rules file accepted from storage.
    static constexpr std::size_t kMaximumAddressFileSize = 1024 * 1024;

    [[nodiscard]] std::string className() const override { return "VLCountryAddressManager"; }

private:
    // Replaces the rules with those of the document; false (rules unchanged) when it lists no country.
    bool load(const ns::Value& document);

    mutable std::mutex mutex_;
    std::vector<std::string> order_;
    std::map<std::string, std::shared_ptr<VLCountryAddress>> countries_;
};

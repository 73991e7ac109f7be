#pragma once
// The address rules of the countries the app ships (Resources/JSON/VLCountryAddresses.json) and the
// calling codes of every country libphonenumber knows.

#include "VLUtilities/Core/VLCountryAddress.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline const std::string VLCountryAddressErrorDomain = "VLCountryAddressErrorDomain";
enum : long { VLCountryAddressErrorRemoteUnavailable = 1 };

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
    // Newer rules from the cloud configuration are not available in this build: the completion gets
    // VLCountryAddressErrorRemoteUnavailable and the shipped rules stay.
    void loadAddressFileFromFirebaseWithVersion(std::string_view version,
                                                std::function<void(ns::ErrorPtr)> completion = nullptr);

    [[nodiscard]] std::string className() const override { return "VLCountryAddressManager"; }

private:
    void load(const ns::Value& document);

    std::vector<std::string> order_;
    std::map<std::string, std::shared_ptr<VLCountryAddress>> countries_;
};

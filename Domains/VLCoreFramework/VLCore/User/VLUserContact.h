#pragma once
// One of the user's contacts: a person or business with a postal address, phone and e-mail, used as
// shipping and billing address and as seller information. Built from the contact list or from a
// business seller's information, and judged complete against the country's address rules.

#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLCountry.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

inline const std::string kUserContactIDAPIKey = "id";
inline const std::string kUserContactNameAPIKey = "name";
inline const std::string kUserContactFirstNameAPIKey = "firstName";
inline const std::string kUserContactLastNameAPIKey = "lastName";
inline const std::string kUserContactCompanyNameAPIKey = "companyName";
inline const std::string kUserContactAddressAPIKey = "address";
inline const std::string kUserContactAddressLine1APIKey = "line1";
inline const std::string kUserContactAddressLine2APIKey = "line2";
inline const std::string kUserContactCityAPIKey = "city";
inline const std::string kUserContactStateAPIKey = "state";
inline const std::string kUserContactPostalCodeAPIKey = "zipOrPostalCode";
inline const std::string kUserContactCountryAPIKey = "country";
inline const std::string kUserContactPhoneNumberAPIKey = "phoneNumber";
inline const std::string kUserContactPhoneExtAPIKey = "phoneExt";
inline const std::string kUserContactCallingCodeAPIKey = "phoneCallingCode";
inline const std::string kUserContactEmailAPIKey = "email";
// Sent when the user gives no phone; never counts as a phone number.
inline const std::string VLPlaceholderPhoneNumber = "0000000000";

class VLUserContact : public ns::Object {
public:
    VLUserContact() = default;
    [[nodiscard]] static std::shared_ptr<VLUserContact> initWithContactsResponse(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLUserContact> initWithBusinessInfoResponse(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& contactId() const { return contactId_; }
    void setContactId(std::optional<std::string> v) { contactId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& firstName() const { return firstName_; }
    void setFirstName(std::optional<std::string> v) { firstName_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& lastName() const { return lastName_; }
    void setLastName(std::optional<std::string> v) { lastName_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& company() const { return company_; }
    void setCompany(std::optional<std::string> v) { company_ = std::move(v); }
    // Never null: an empty address is made and kept on first read.
    [[nodiscard]] std::shared_ptr<VLAddress> address();
    void setAddress(std::shared_ptr<VLAddress> v) { address_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& phone() const { return phone_; }
    void setPhone(std::optional<std::string> v) { phone_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& phoneCallingCode() const { return phoneCallingCode_; }
    void setPhoneCallingCode(std::optional<std::string> v) { phoneCallingCode_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& email() const { return email_; }
    void setEmail(std::optional<std::string> v) { email_ = std::move(v); }
    [[nodiscard]] bool isDefault() const { return isDefault_; }
    void setIsDefault(bool v) { isDefault_ = v; }
    [[nodiscard]] bool userDeleted() const { return userDeleted_; }
    void setUserDeleted(bool v) { userDeleted_ = v; }
    [[nodiscard]] const std::optional<std::string>& nationalID() const { return nationalID_; }
    void setNationalID(std::optional<std::string> v) { nationalID_ = std::move(v); }

    [[nodiscard]] std::string fullName() const;
    [[nodiscard]] bool hasPhoneNumber() const;
    // Every field the country requires is present (an empty text counts), and so is the address.
    [[nodiscard]] bool isFullContact();

    // Same address and the same names, company, phone, calling code and e-mail ignoring case.
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;
    // Shares the address; the national id is not copied.
    [[nodiscard]] std::shared_ptr<VLUserContact> copy() const;

    // Countries with address rules, and every ISO country, sorted by name; each made once.
    [[nodiscard]] static const std::vector<std::shared_ptr<VLCountry>>& availableCountries();
    [[nodiscard]] static const std::vector<std::shared_ptr<VLCountry>>& ISOCountries();
    // Plain case-sensitive order of the names.
    [[nodiscard]] static std::vector<std::shared_ptr<VLCountry>>
    countriesSortedByNameFromCountryCodes(const std::vector<std::string>& countryCodes);

    [[nodiscard]] std::string className() const override { return "VLUserContact"; }

private:
    std::optional<std::string> contactId_;
    std::optional<std::string> firstName_;
    std::optional<std::string> lastName_;
    std::optional<std::string> company_;
    std::shared_ptr<VLAddress> address_;
    std::optional<std::string> phone_;
    std::optional<std::string> phoneCallingCode_;
    std::optional<std::string> email_;
    bool isDefault_ = false;
    bool userDeleted_ = false;
    std::optional<std::string> nationalID_;
};

#pragma once
// One sign-in as the biometric sign-in keeps it: name, password, guid and the social network's token.
// Archived with secure coding; the archive never leaves the keychain.

#include "Foundation/Core/Object.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/IO/Data.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class Credentials : public ns::Object, public ns::Coding {
public:
    Credentials() = default;

    [[nodiscard]] static std::shared_ptr<Credentials>
    credentialsWithName(const std::optional<std::string>& name, const std::optional<std::string>& password,
                        const std::optional<std::string>& guid, const std::optional<std::string>& fbAccessToken);
    // The record's name, password and token with another guid.
    [[nodiscard]] static std::shared_ptr<Credentials> credentials(const Credentials& credentials,
                                                                  const std::optional<std::string>& guid);
    // None when the data holds no Credentials record.
    [[nodiscard]] static std::shared_ptr<Credentials> credentialsFromArchivedData(const ns::Data& data);
    [[nodiscard]] ns::Data archivedData() const;

    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    [[nodiscard]] const std::optional<std::string>& password() const { return password_; }
    [[nodiscard]] const std::optional<std::string>& guid() const { return guid_; }
    [[nodiscard]] const std::optional<std::string>& fbAccessToken() const { return fbAccessToken_; }

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<Credentials> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

    [[nodiscard]] std::string className() const override { return "Credentials"; }
    // Never shows the password or the token.
    [[nodiscard]] std::string description() const override;

private:
    std::optional<std::string> name_;
    std::optional<std::string> password_;
    std::optional<std::string> guid_;
    std::optional<std::string> fbAccessToken_;
};

#pragma once
// Generic-password items (secrets by service and account) that survive restarts: one file per service
// in <data>/Keychain/<service>.json, mode 0600, written atomically. Values are sealed with AES-256-GCM
// under a key kept beside them (mode 0600), so no secret sits in a file in the clear; values are never
// logged. Every access reads the file, so separate instances and processes agree. Thread-safe.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/IO/Data.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

enum class KeychainStatus { Success, DuplicateItem, ItemNotFound, IOError };

struct KeychainItem {
    std::string service;
    std::string account;
    Data value;
    std::optional<std::string> accessibility;
    Date creationDate;
    Date modificationDate;
};

class Keychain : public Object {
public:
    // Items under `directory`; empty means <data>/Keychain.
    explicit Keychain(std::string directory = {});

    [[nodiscard]] static std::shared_ptr<Keychain> sharedInstance();
    static void resetSharedInstanceForTesting();

    [[nodiscard]] const std::string& directory() const { return directory_; }

    // DuplicateItem when the account already has an item.
    KeychainStatus addItem(std::string_view service, std::string_view account, const Data& value,
                           std::optional<std::string> accessibility = std::nullopt);
    // ItemNotFound when there is none; accessibility nullopt keeps the stored one.
    KeychainStatus updateItem(std::string_view service, std::string_view account, const Data& value,
                              std::optional<std::string> accessibility = std::nullopt);
    // Adds or updates.
    KeychainStatus setItem(std::string_view service, std::string_view account, const Data& value,
                           std::optional<std::string> accessibility = std::nullopt);
    [[nodiscard]] std::optional<KeychainItem> itemForAccount(std::string_view service, std::string_view account) const;
    [[nodiscard]] std::optional<Data> dataForAccount(std::string_view service, std::string_view account) const;
    KeychainStatus deleteItem(std::string_view service, std::string_view account);
    KeychainStatus deleteAllItems(std::string_view service);
    // Every item of every service.
    void wipe();

    // UTF-8 text items; setting nullopt deletes the item.
    KeychainStatus setString(const std::optional<std::string>& value, std::string_view service,
                             std::string_view account);
    [[nodiscard]] std::optional<std::string> stringForAccount(std::string_view service, std::string_view account) const;

    [[nodiscard]] std::vector<std::string> accounts(std::string_view service) const;
    [[nodiscard]] std::vector<std::string> services() const;
    [[nodiscard]] std::string pathForService(std::string_view service) const;

    [[nodiscard]] std::string className() const override { return "Keychain"; }

private:
    std::string directory_;
};

} // namespace ns

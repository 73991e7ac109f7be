#include "Foundation/IO/Keychain.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/FileManager.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace ns {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kNonceLength = 12;
constexpr std::size_t kTagLength = 16;
constexpr const char* kKeyFileName = ".sealing-key";

// One lock for every keychain of the process: read-modify-write of a service file must not interleave.
std::mutex& keychainMutex() {
    static std::mutex mutex;
    return mutex;
}

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<Keychain>& sharedStorage() {
    static NeverDestroyed<std::shared_ptr<Keychain>> keychain;
    return *keychain;
}

std::string fileNameForService(std::string_view service) {
    std::string name(service);
    for (auto& c : name) {
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    if (name.empty() || name.starts_with('.')) {
        name = "_" + name;
    }
    return name + ".json";
}

std::string associatedData(std::string_view service, std::string_view account) {
    std::string out(service);
    out += '\0';
    out += account;
    return out;
}

// The key sealing every value; made once per keychain folder. Two processes racing to make it agree
// through link(): the loser reads the winner's key.
std::optional<Data> sealingKey(const std::string& directory, bool create) {
    const std::string path = directory + "/" + kKeyFileName;
    if (auto key = Data::contentsOfFile(path); key && key->length() == kKeyLength) {
        return key;
    }
    if (!create) {
        return std::nullopt;
    }
    const Data key = Data::randomBytes(kKeyLength);
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".new";
    if (!key.writeToFile(temporary, false, 0600)) {
        return std::nullopt;
    }
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    ::unlink(temporary.c_str());
    if (linked) {
        return key;
    }
    auto existing = Data::contentsOfFile(path);
    if (existing && existing->length() == kKeyLength) {
        return existing;
    }
    // A damaged key file: its items are unreadable anyway, so start over with a fresh key.
    FileManager::defaultManager()->setAsideCorruptFileAtPath(path, "bad sealing key");
    if (key.writeToFile(path, true, 0600)) {
        return key;
    }
    return std::nullopt;
}

std::optional<Data> seal(const Data& key, const Data& plain, const std::string& aad) {
    const Data nonce = Data::randomBytes(kNonceLength);
    std::vector<std::uint8_t> out(kNonceLength + plain.length() + kTagLength);
    std::copy(nonce.bytes(), nonce.bytes() + kNonceLength, out.begin());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    int total = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.bytes(), nonce.bytes()) == 1 &&
              EVP_EncryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                                static_cast<int>(aad.size())) == 1;
    if (ok && !plain.isEmpty()) {
        ok = EVP_EncryptUpdate(ctx, out.data() + kNonceLength, &length, plain.bytes(),
                               static_cast<int>(plain.length())) == 1;
        total = length;
    }
    ok = ok && EVP_EncryptFinal_ex(ctx, out.data() + kNonceLength + total, &length) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagLength, out.data() + kNonceLength + plain.length()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok ? std::optional<Data>(Data(std::move(out))) : std::nullopt;
}

std::optional<Data> unseal(const Data& key, const Data& sealed, const std::string& aad) {
    if (sealed.length() < kNonceLength + kTagLength) {
        return std::nullopt;
    }
    const std::size_t cipherLength = sealed.length() - kNonceLength - kTagLength;
    std::vector<std::uint8_t> plain(cipherLength);
    std::vector<std::uint8_t> tag(sealed.bytes() + kNonceLength + cipherLength, sealed.bytes() + sealed.length());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    int total = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.bytes(), sealed.bytes()) == 1 &&
              EVP_DecryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                                static_cast<int>(aad.size())) == 1;
    if (ok && cipherLength) {
        ok = EVP_DecryptUpdate(ctx, plain.data(), &length, sealed.bytes() + kNonceLength,
                               static_cast<int>(cipherLength)) == 1;
        total = length;
    }
    unsigned char scratch[16];
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagLength, tag.data()) == 1 &&
         EVP_DecryptFinal_ex(ctx, cipherLength ? plain.data() + total : scratch, &length) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok ? std::optional<Data>(Data(std::move(plain))) : std::nullopt;
}

// The items object of a service file; a damaged file is set aside and reads as empty.
Value readServiceFile(const std::string& path) {
    const auto data = Data::contentsOfFile(path);
    if (!data) {
        return Value::object();
    }
    auto parsed = Value::parseJSON(data->toString());
    if (!parsed || !parsed->isObject() || !(*parsed)["items"].isObject()) {
        FileManager::defaultManager()->setAsideCorruptFileAtPath(path, "not a keychain file");
        return Value::object();
    }
    return (*parsed)["items"];
}

bool writeServiceFile(const std::string& directory, const std::string& path, std::string_view service,
                      const Value& items) {
    if (items.empty()) {
        ::unlink(path.c_str());
        return true;
    }
    Value file = Value::object({{"service", std::string(service)}, {"items", items}});
    if (!Data::fromString(file.jsonString()).writeToFile(path, true, 0600)) {
        std::fprintf(stderr, "[velbrin] could not write keychain file %s\n", path.c_str());
        return false;
    }
    return true;
}

std::optional<KeychainItem> decodeItem(const std::string& directory, std::string_view service, std::string_view account,
                                       const Value& record) {
    const auto sealedText = record["value"].asString();
    const auto sealed = sealedText ? Data::fromBase64(*sealedText) : std::nullopt;
    const auto key = sealingKey(directory, false);
    auto plain = sealed && key ? unseal(*key, *sealed, associatedData(service, account)) : std::nullopt;
    if (!plain) {
        std::fprintf(stderr, "[velbrin] keychain item %.*s/%.*s cannot be opened; treated as missing\n",
                     static_cast<int>(service.size()), service.data(), static_cast<int>(account.size()),
                     account.data());
        return std::nullopt;
    }
    KeychainItem item;
    item.service = std::string(service);
    item.account = std::string(account);
    item.value = std::move(*plain);
    item.accessibility = record["accessibility"].asString();
    item.creationDate = Date(record["created"].doubleValue());
    item.modificationDate = Date(record["modified"].doubleValue());
    return item;
}

} // namespace

Keychain::Keychain(std::string directory)
    : directory_(directory.empty() ? FileManager::dataDirectory() + "/Keychain" : std::move(directory)) {
    FileManager::removeStaleTemporaryFilesInDirectory(directory_);
}

std::shared_ptr<Keychain> Keychain::sharedInstance() {
    enlistSharedState<&Keychain::resetSharedInstanceForTesting>("ns::Keychain");
    std::lock_guard lock(sharedMutex());
    auto& keychain = sharedStorage();
    if (!keychain) {
        keychain = std::make_shared<Keychain>();
    }
    return keychain;
}

void Keychain::resetSharedInstanceForTesting() {
    std::lock_guard lock(sharedMutex());
    sharedStorage().reset();
}

std::string Keychain::pathForService(std::string_view service) const {
    return directory_ + "/" + fileNameForService(service);
}

enum class WriteMode { AddOrUpdate, AddOnly, UpdateOnly };

// Called with the keychain lock held.
static KeychainStatus writeItem(const std::string& directory, const std::string& path, std::string_view service,
                                std::string_view account, const Data& value,
                                const std::optional<std::string>& accessibility, WriteMode mode) {
    Value items = readServiceFile(path);
    const std::string accountKey(account);
    const bool exists = items.contains(accountKey);
    if (exists && mode == WriteMode::AddOnly) {
        return KeychainStatus::DuplicateItem;
    }
    if (!exists && mode == WriteMode::UpdateOnly) {
        return KeychainStatus::ItemNotFound;
    }
    const Value record = exists ? items[accountKey] : Value::object();
    const double now = Date::now().timeIntervalSince1970();
    // The whole path: on a fresh machine nothing has made the data folder yet.
    if (!FileManager::createPrivateDirectoryAtPath(directory)) {
        return KeychainStatus::IOError;
    }
    const auto key = sealingKey(directory, true);
    const auto sealed = key ? seal(*key, value, associatedData(service, account)) : std::nullopt;
    if (!sealed) {
        return KeychainStatus::IOError;
    }
    Value updated = Value::object();
    updated.set("value", sealed->base64EncodedString());
    if (accessibility) {
        updated.set("accessibility", *accessibility);
    } else if (record.contains("accessibility")) {
        updated.set("accessibility", record["accessibility"]);
    }
    updated.set("created", record.contains("created") ? record["created"] : Value(now));
    updated.set("modified", now);
    items.set(accountKey, updated);
    return writeServiceFile(directory, path, service, items) ? KeychainStatus::Success : KeychainStatus::IOError;
}

KeychainStatus Keychain::setItem(std::string_view service, std::string_view account, const Data& value,
                                 std::optional<std::string> accessibility) {
    std::lock_guard lock(keychainMutex());
    return writeItem(directory_, pathForService(service), service, account, value, accessibility,
                     WriteMode::AddOrUpdate);
}

KeychainStatus Keychain::addItem(std::string_view service, std::string_view account, const Data& value,
                                 std::optional<std::string> accessibility) {
    std::lock_guard lock(keychainMutex());
    return writeItem(directory_, pathForService(service), service, account, value, accessibility, WriteMode::AddOnly);
}

KeychainStatus Keychain::updateItem(std::string_view service, std::string_view account, const Data& value,
                                    std::optional<std::string> accessibility) {
    std::lock_guard lock(keychainMutex());
    return writeItem(directory_, pathForService(service), service, account, value, accessibility,
                     WriteMode::UpdateOnly);
}

std::optional<KeychainItem> Keychain::itemForAccount(std::string_view service, std::string_view account) const {
    std::lock_guard lock(keychainMutex());
    const Value items = readServiceFile(pathForService(service));
    const auto record = items.find(account);
    if (!record) {
        return std::nullopt;
    }
    return decodeItem(directory_, service, account, *record);
}

std::optional<Data> Keychain::dataForAccount(std::string_view service, std::string_view account) const {
    auto item = itemForAccount(service, account);
    return item ? std::optional<Data>(std::move(item->value)) : std::nullopt;
}

KeychainStatus Keychain::deleteItem(std::string_view service, std::string_view account) {
    std::lock_guard lock(keychainMutex());
    const std::string path = pathForService(service);
    Value items = readServiceFile(path);
    if (!items.remove(account)) {
        return KeychainStatus::ItemNotFound;
    }
    return writeServiceFile(directory_, path, service, items) ? KeychainStatus::Success : KeychainStatus::IOError;
}

KeychainStatus Keychain::deleteAllItems(std::string_view service) {
    std::lock_guard lock(keychainMutex());
    const std::string path = pathForService(service);
    if (::access(path.c_str(), F_OK) != 0) {
        return KeychainStatus::ItemNotFound;
    }
    return ::unlink(path.c_str()) == 0 ? KeychainStatus::Success : KeychainStatus::IOError;
}

void Keychain::wipe() {
    std::lock_guard lock(keychainMutex());
    std::error_code ignored;
    for (fs::directory_iterator it(directory_, ignored), end; !ignored && it != end; it.increment(ignored)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(".json") || name == kKeyFileName) {
            fs::remove(it->path(), ignored);
        }
    }
}

KeychainStatus Keychain::setString(const std::optional<std::string>& value, std::string_view service,
                                   std::string_view account) {
    if (!value) {
        const auto status = deleteItem(service, account);
        return status == KeychainStatus::ItemNotFound ? KeychainStatus::Success : status;
    }
    return setItem(service, account, Data::fromString(*value));
}

std::optional<std::string> Keychain::stringForAccount(std::string_view service, std::string_view account) const {
    const auto data = dataForAccount(service, account);
    return data ? data->utf8String() : std::nullopt;
}

std::vector<std::string> Keychain::accounts(std::string_view service) const {
    std::lock_guard lock(keychainMutex());
    return readServiceFile(pathForService(service)).keys();
}

std::vector<std::string> Keychain::services() const {
    std::lock_guard lock(keychainMutex());
    std::vector<std::string> out;
    std::error_code ignored;
    for (fs::directory_iterator it(directory_, ignored), end; !ignored && it != end; it.increment(ignored)) {
        const std::string path = it->path().string();
        if (!path.ends_with(".json")) {
            continue;
        }
        if (const auto data = Data::contentsOfFile(path)) {
            if (const auto parsed = Value::parseJSON(data->toString()); parsed && (*parsed)["service"].isString()) {
                out.push_back((*parsed)["service"].stringValue());
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace ns

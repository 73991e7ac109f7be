#include "VLUtilities/Core/VLKeychainManager.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/Keychain.h"
#include "Foundation/IO/KeyedArchiver.h"

#include <mutex>

namespace {

std::string defaultService() {
    return ns::Bundle::mainBundle()->bundleIdentifier().value_or("com.velbrin.Velbrin");
}

struct Stores {
    std::mutex mutex;
    std::shared_ptr<VLKeychainManager> manager;
    std::shared_ptr<VLKeychainManager> touchId;
};

Stores& stores() {
    ns::enlistSharedState<&VLKeychainManager::resetSharedInstanceForTesting>("VLKeychainManager");
    static Stores s;
    return s;
}

ns::Keychain keychainIn(const std::string& directory) {
    return ns::Keychain(directory);
}

} // namespace

VLKeychainManager::VLKeychainManager(std::string service, std::string directory)
    : service_(std::move(service)), directory_(std::move(directory)) {}

std::shared_ptr<VLKeychainManager> VLKeychainManager::manager() {
    auto& s = stores();
    std::lock_guard lock(s.mutex);
    if (!s.manager) {
        s.manager = std::make_shared<VLKeychainManager>(defaultService());
    }
    return s.manager;
}

std::shared_ptr<VLKeychainManager> VLKeychainManager::touchIdManager() {
    auto& s = stores();
    std::lock_guard lock(s.mutex);
    if (!s.touchId) {
        s.touchId = std::make_shared<VLKeychainManager>(defaultService() + ".touchid");
    }
    return s.touchId;
}

void VLKeychainManager::resetSharedInstanceForTesting() {
    auto& s = stores();
    std::lock_guard lock(s.mutex);
    s.manager.reset();
    s.touchId.reset();
}

std::shared_ptr<ns::DispatchQueue> VLKeychainManager::keychainQueue() {
    static const auto queue = ns::DispatchQueue::create("com.velbrin.keychainQueue");
    return queue;
}

void VLKeychainManager::flushQueue() {
    keychainQueue()->sync([] {});
}

std::optional<std::string> VLKeychainManager::stringForKey(std::string_view key) const {
    return keychainIn(directory_).stringForAccount(service_, key);
}

bool VLKeychainManager::setString(const std::optional<std::string>& value, std::string_view key) {
    const auto status = keychainIn(directory_).setString(value, service_, key);
    return status == ns::KeychainStatus::Success || (!value && status == ns::KeychainStatus::ItemNotFound);
}

std::optional<ns::Data> VLKeychainManager::dataForKey(std::string_view key) const {
    return keychainIn(directory_).dataForAccount(service_, key);
}

bool VLKeychainManager::setData(const std::optional<ns::Data>& value, std::string_view key) {
    auto keychain = keychainIn(directory_);
    if (!value) {
        const auto status = keychain.deleteItem(service_, key);
        return status == ns::KeychainStatus::Success || status == ns::KeychainStatus::ItemNotFound;
    }
    return keychain.setItem(service_, key, *value) == ns::KeychainStatus::Success;
}

std::optional<ns::Value> VLKeychainManager::JSONObjectForKey(std::string_view key) const {
    const auto text = stringForKey(key);
    return text ? ns::Value::parseJSON(*text, true) : std::nullopt;
}

bool VLKeychainManager::setJSONObject(const std::optional<ns::Value>& value, std::string_view key) {
    return setString(value ? std::optional(value->jsonString()) : std::nullopt, key);
}

bool VLKeychainManager::setCodeable(const std::shared_ptr<const ns::Object>& object, std::string_view key) {
    if (!object) {
        return setData(std::nullopt, key);
    }
    const auto archive = ns::KeyedArchiver::archivedDataWithRootObject(object);
    return archive && setData(*archive, key);
}

std::shared_ptr<ns::Object> VLKeychainManager::codeableForKey(std::string_view key,
                                                              const ns::KeyedUnarchiver::ClassSet& classes) const {
    const auto data = dataForKey(key);
    return data ? ns::KeyedUnarchiver::unarchivedObjectOfClasses(classes, *data) : nullptr;
}

void VLKeychainManager::wipeAllData() {
    keychainIn(directory_).deleteAllItems(service_);
}

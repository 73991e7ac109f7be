#include "Foundation/IO/UserDefaults.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/NotificationCenter.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace ns {

struct UserDefaults::Store {
    std::string path;
    std::mutex mutex;
    PropertyValue::Dictionary values;
    PropertyValue::Dictionary registered;
    // Per-key change signals; the notification name is the key.
    std::shared_ptr<NotificationCenter> keyCenter = std::make_shared<NotificationCenter>();

    std::optional<PropertyValue> lookup(std::string_view key) {
        std::lock_guard lock(mutex);
        if (auto found = values.find(key); found != values.end()) {
            return found->second;
        }
        if (auto found = registered.find(key); found != registered.end()) {
            return found->second;
        }
        return std::nullopt;
    }

    void load() {
        const auto data = Data::contentsOfFile(path);
        if (!data) {
            return; // no file yet
        }
        // The parser's reason may quote the file; only say what kind of damage it is.
        const auto json = Value::parseJSON(data->toString());
        std::optional<PropertyValue> parsed;
        if (json && json->isObject()) {
            parsed = PropertyValue::fromTaggedValue(*json);
        }
        if (!parsed || !parsed->dictionaryPointer()) {
            FileManager::defaultManager()->setAsideCorruptFileAtPath(path, json ? "not a preferences dictionary"
                                                                                : "not valid JSON");
            return;
        }
        values = *parsed->dictionaryPointer();
    }

    // Called with the mutex held.
    bool persist() {
        const std::string text = PropertyValue(values).toTaggedValue().jsonString();
        if (!FileManager::defaultManager()->createFileAtPath(path, Data::fromString(text), 0600)) {
            std::fprintf(stderr, "[velbrin] could not write preferences file %s\n", path.c_str());
            return false;
        }
        return true;
    }
};

namespace {

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string fileNameForSuite(std::string suite) {
    for (auto& c : suite) {
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    if (suite.empty() || suite == "." || suite == "..") {
        suite = "_" + suite;
    }
    return suite;
}

std::mutex& standardMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<UserDefaults>& standardStorage() {
    static std::shared_ptr<UserDefaults> defaults;
    return defaults;
}

} // namespace

// Live stores by file, so every instance of a suite shares one; a store dies with its last instance.
static std::map<std::string, std::weak_ptr<void>>& storeRegistry() {
    static std::map<std::string, std::weak_ptr<void>> stores;
    return stores;
}

UserDefaults::UserDefaults(std::optional<std::string> suiteName)
    : suiteName_(suiteName ? std::move(*suiteName) : standardSuiteName()) {
    const std::string path =
        FileManager::dataSubdirectory("Preferences") + "/" + fileNameForSuite(suiteName_) + ".json";
    std::lock_guard lock(registryMutex());
    auto& slot = storeRegistry()[path];
    store_ = std::static_pointer_cast<Store>(slot.lock());
    if (!store_) {
        store_ = std::make_shared<Store>();
        store_->path = path;
        store_->load();
        slot = store_;
    }
}

UserDefaults::~UserDefaults() = default;

std::string UserDefaults::standardSuiteName() {
    return Bundle::mainBundle()->bundleIdentifier().value_or("standard");
}

std::shared_ptr<UserDefaults> UserDefaults::standardUserDefaults() {
    enlistSharedState<&UserDefaults::resetStandardUserDefaults>("ns::UserDefaults");
    std::lock_guard lock(standardMutex());
    auto& defaults = standardStorage();
    if (!defaults) {
        defaults = std::make_shared<UserDefaults>();
    }
    return defaults;
}

void UserDefaults::resetStandardUserDefaults() {
    std::shared_ptr<UserDefaults> old;
    std::lock_guard lock(standardMutex());
    old = std::move(standardStorage());
}

std::string UserDefaults::filePath() const {
    return store_->path;
}

std::optional<PropertyValue> UserDefaults::objectForKey(std::string_view key) const {
    return store_->lookup(key);
}

void UserDefaults::setObject(const std::optional<PropertyValue>& value, std::string_view key) {
    if (!value) {
        removeObjectForKey(key);
        return;
    }
    {
        std::lock_guard lock(store_->mutex);
        store_->values.insert_or_assign(std::string(key), *value);
        store_->persist();
    }
    changed(key);
}

void UserDefaults::removeObjectForKey(std::string_view key) {
    {
        std::lock_guard lock(store_->mutex);
        const auto found = store_->values.find(key);
        if (found == store_->values.end()) {
            return;
        }
        store_->values.erase(found);
        store_->persist();
    }
    changed(key);
}

bool UserDefaults::boolForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value && value->boolValue().value_or(false);
}

long UserDefaults::integerForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value ? static_cast<long>(value->integerValue().value_or(0)) : 0;
}

double UserDefaults::doubleForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value ? value->doubleValue().value_or(0) : 0;
}

float UserDefaults::floatForKey(std::string_view key) const {
    return static_cast<float>(doubleForKey(key));
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value ? value->stringValue() : std::nullopt;
}

std::optional<Data> UserDefaults::dataForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value && value->dataPointer() ? std::optional<Data>(*value->dataPointer()) : std::nullopt;
}

std::optional<Date> UserDefaults::dateForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value && value->datePointer() ? std::optional<Date>(*value->datePointer()) : std::nullopt;
}

std::optional<PropertyValue::Array> UserDefaults::arrayForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value && value->arrayPointer() ? std::optional<PropertyValue::Array>(*value->arrayPointer()) : std::nullopt;
}

std::optional<PropertyValue::Dictionary> UserDefaults::dictionaryForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value && value->dictionaryPointer() ? std::optional<PropertyValue::Dictionary>(*value->dictionaryPointer())
                                               : std::nullopt;
}

std::optional<std::vector<std::string>> UserDefaults::stringArrayForKey(std::string_view key) const {
    const auto array = arrayForKey(key);
    if (!array) {
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const auto& element : *array) {
        if (!element.stringPointer()) {
            return std::nullopt;
        }
        out.push_back(*element.stringPointer());
    }
    return out;
}

void UserDefaults::registerDefaults(const PropertyValue::Dictionary& defaults) {
    std::lock_guard lock(store_->mutex);
    for (const auto& [key, value] : defaults) {
        store_->registered.insert_or_assign(key, value);
    }
}

PropertyValue::Dictionary UserDefaults::dictionaryRepresentation() const {
    std::lock_guard lock(store_->mutex);
    PropertyValue::Dictionary out = store_->values;
    for (const auto& [key, value] : store_->registered) {
        out.emplace(key, value);
    }
    return out;
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(store_->mutex);
    return store_->persist();
}

void UserDefaults::removePersistentDomainForName(const std::string& suiteName) {
    UserDefaults defaults(suiteName);
    std::vector<std::string> keys;
    {
        std::lock_guard lock(defaults.store_->mutex);
        for (const auto& [key, value] : defaults.store_->values) {
            keys.push_back(key);
        }
        defaults.store_->values.clear();
        defaults.store_->persist();
    }
    for (const auto& key : keys) {
        defaults.changed(key);
    }
}

ObserverToken UserDefaults::observeKey(std::string_view key,
                                       std::function<void(const std::optional<PropertyValue>&)> callback) {
    std::weak_ptr<Store> weakStore = store_;
    const std::string name(key);
    return store_->keyCenter->addObserverForName(
        name, nullptr, nullptr, [weakStore, name, callback = std::move(callback)](const Notification&) {
            if (auto store = weakStore.lock()) {
                callback(store->lookup(name));
            }
        });
}

void UserDefaults::changed(std::string_view key) {
    store_->keyCenter->postNotificationName(std::string(key));
    NotificationCenter::defaultCenter()->postNotificationName(NSUserDefaultsDidChangeNotification,
                                                              weak_from_this().lock());
}

} // namespace ns

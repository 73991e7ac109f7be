#include "Foundation/IO/UserDefaults.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/NotificationCenter.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns {

// The suite's file is shared with other processes (the app and its extensions): every write rereads it
// under an advisory lock on "<file>.lock", applies this process's one change and writes the result back,
// so no process erases another's keys; reads reread the file when it was replaced since it was last seen.
struct UserDefaults::Store {
    // What identifies one version of the file: every atomic write makes a new inode.
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        bool operator==(const Stamp& other) const {
            return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
                   modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
        }
    };

    std::string path;
    std::mutex mutex;
    PropertyValue::Dictionary values;
    PropertyValue::Dictionary registered;
    Stamp seen;
    // Per-key change signals; the notification name is the key.
    std::shared_ptr<NotificationCenter> keyCenter = std::make_shared<NotificationCenter>();

    Stamp stampOfFile() const {
        struct stat info {};
        Stamp stamp;
        if (::stat(path.c_str(), &info) == 0) {
            stamp = {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
        }
        return stamp;
    }

    // Called with the mutex held.
    void refreshIfChanged() {
        if (stampOfFile() != seen) {
            load();
        }
    }

    std::optional<PropertyValue> lookup(std::string_view key) {
        std::lock_guard lock(mutex);
        refreshIfChanged();
        if (auto found = values.find(key); found != values.end()) {
            return found->second;
        }
        if (auto found = registered.find(key); found != registered.end()) {
            return found->second;
        }
        return std::nullopt;
    }

    // Called with the mutex held.
    void load() {
        seen = stampOfFile();
        values.clear();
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
            seen = stampOfFile();
            return;
        }
        values = *parsed->dictionaryPointer();
    }

    // Holds the suite's lock file for the duration of a read-modify-write. Without a lock (a read-only
    // folder) the write goes ahead alone, as before.
    class FileLock {
    public:
        explicit FileLock(const std::string& path)
            : fd_(::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
            if (fd_ >= 0) {
                while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
                }
            }
        }
        ~FileLock() {
            if (fd_ >= 0) {
                ::close(fd_); // releases the lock
            }
        }
        FileLock(const FileLock&) = delete;
        FileLock& operator=(const FileLock&) = delete;

    private:
        int fd_;
    };

    // Rereads the file under the lock, applies `change` to what is on disk now and writes the result.
    // Called with the mutex held; answers whether the file was written.
    template <class Change> bool update(Change&& change) {
        FileLock lock(path);
        refreshIfChanged();
        change(values);
        return persist();
    }

    // Called with the mutex held (and the file lock).
    bool persist() {
        const std::string text = PropertyValue(values).toTaggedValue().jsonString();
        const bool written = FileManager::defaultManager()->createFileAtPath(path, Data::fromString(text), 0600);
        if (!written) {
            std::fprintf(stderr, "[velbrin] could not write preferences file %s\n", path.c_str());
        }
        seen = stampOfFile();
        return written;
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

SharedSlot<UserDefaults>& standardSlot() {
    static NeverDestroyed<SharedSlot<UserDefaults>> slot; // outlives exit(): workers may still ask
    return *slot;
}

} // namespace

// Live stores by file, so every instance of a suite shares one; a store dies with its last instance.
static std::map<std::string, std::weak_ptr<void>>& storeRegistry() {
    static NeverDestroyed<std::map<std::string, std::weak_ptr<void>>> stores;
    return *stores;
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
        FileManager::removeStaleTemporaryFilesOfFile(path);
        std::lock_guard storeLock(store_->mutex);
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
    return standardSlot().get([] { return std::make_shared<UserDefaults>(); });
}

void UserDefaults::resetStandardUserDefaults() {
    standardSlot().reset();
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
        store_->update([&](PropertyValue::Dictionary& values) { values.insert_or_assign(std::string(key), *value); });
    }
    changed(key);
}

void UserDefaults::removeObjectForKey(std::string_view key) {
    {
        std::lock_guard lock(store_->mutex);
        store_->refreshIfChanged();
        if (store_->values.find(key) == store_->values.end()) {
            return;
        }
        store_->update([&](PropertyValue::Dictionary& values) {
            if (const auto found = values.find(key); found != values.end()) {
                values.erase(found);
            }
        });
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
    store_->refreshIfChanged();
    PropertyValue::Dictionary out = store_->values;
    for (const auto& [key, value] : store_->registered) {
        out.emplace(key, value);
    }
    return out;
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(store_->mutex);
    return store_->update([](PropertyValue::Dictionary&) {});
}

void UserDefaults::removePersistentDomainForName(const std::string& suiteName) {
    UserDefaults defaults(suiteName);
    std::vector<std::string> keys;
    {
        std::lock_guard lock(defaults.store_->mutex);
        defaults.store_->update([&](PropertyValue::Dictionary& values) {
            for (const auto& [key, value] : values) {
                keys.push_back(key);
            }
            values.clear();
        });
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

#include "Foundation/Net/URLCache.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace ns {

namespace fs = std::filesystem;

namespace {

constexpr const char* kEntrySuffix = ".entry";

SharedSlot<URLCache>& sharedSlot() {
    static NeverDestroyed<SharedSlot<URLCache>> slot; // outlives exit(): workers may still ask
    return *slot;
}

} // namespace

URLCache::URLCache(std::size_t memoryCapacity, std::size_t diskCapacity, std::string directory)
    : memoryCapacity_(memoryCapacity), diskCapacity_(diskCapacity), directory_(std::move(directory)) {}

std::string URLCache::defaultDirectory() {
    std::string root;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
        root = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        root = std::string(home) + "/.cache";
    } else {
        root = fs::temp_directory_path().string();
    }
    return root + "/velbrin/URLCache";
}

static void resetSharedURLCache() {
    sharedSlot().reset();
}

std::shared_ptr<URLCache> URLCache::sharedURLCache() {
    enlistSharedState<&resetSharedURLCache>("ns::URLCache");
    return sharedSlot().get(
        [] { return std::make_shared<URLCache>(4 * 1024 * 1024, 20 * 1024 * 1024, defaultDirectory()); });
}

void URLCache::setSharedURLCache(std::shared_ptr<URLCache> cache) {
    sharedSlot().set(std::move(cache));
}

std::string URLCache::keyFor(const URLRequest& request) {
    // Disk names must not reveal the URL (it may carry tokens in its query).
    return Data::fromString(request.url().absoluteString()).sha256().hexString();
}

std::string URLCache::pathFor(const std::string& key) const {
    return directory_ + "/" + key;
}

CachedURLResponsePtr URLCache::cachedResponseForRequest(const URLRequest& request) {
    const std::string key = keyFor(request);
    {
        std::lock_guard lock(mutex_);
        if (auto it = memory_.find(key); it != memory_.end()) {
            order_.splice(order_.begin(), order_, it->second.second);
            return it->second.first.cached;
        }
    }
    if (directory_.empty()) {
        return nullptr;
    }
    sweepLegacyFilesOnce();
    const auto entry = Data::contentsOfFile(pathFor(key) + kEntrySuffix);
    if (!entry) {
        return nullptr; // nothing stored: a plain miss costs one failed open
    }
    CachedURLResponsePtr cached = decodeEntry(*entry);
    // A stored file whose URL differs (a hash collision or a foreign file) is not ours to serve.
    if (!cached || cached->response()->url().absoluteString() != request.url().absoluteString()) {
        // An entry that cannot be read is a miss, and is removed so that the next answer can take its place.
        removeFromDisk(key);
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    insertInMemory(key, cached);
    return cached;
}

void URLCache::storeCachedResponse(const CachedURLResponsePtr& cached, const URLRequest& request) {
    if (!cached || !cached->response() || cached->storagePolicy() == URLCacheStorageNotAllowed) {
        return;
    }
    const std::string key = keyFor(request);
    {
        std::lock_guard lock(mutex_);
        insertInMemory(key, cached);
    }
    if (cached->storagePolicy() == URLCacheStorageAllowed && !directory_.empty() && diskCapacity_ > 0 &&
        cached->data().length() < diskCapacity_ / 20 + 1) {
        writeToDisk(key, *cached);
    }
}

void URLCache::insertInMemory(const std::string& key, const CachedURLResponsePtr& cached) {
    const std::size_t cost = cached->data().length() + 512;
    if (auto it = memory_.find(key); it != memory_.end()) {
        memoryUsage_ -= it->second.first.cost;
        order_.erase(it->second.second);
        memory_.erase(it);
    }
    if (cost > memoryCapacity_ / 10 + 1) {
        return; // too big for memory; the disk may still keep it
    }
    order_.push_front(key);
    memory_[key] = {Entry{cached, cost}, order_.begin()};
    memoryUsage_ += cost;
    while (memoryUsage_ > memoryCapacity_ && !order_.empty()) {
        auto last = memory_.find(order_.back());
        memoryUsage_ -= last->second.first.cost;
        memory_.erase(last);
        order_.pop_back();
    }
}

void URLCache::writeToDisk(const std::string& key, const CachedURLResponse& cached) {
    std::error_code ignored;
    fs::create_directories(directory_, ignored);
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : cached.response()->allHeaderFields()) {
        headers[name] = value;
    }
    nlohmann::json vary = nlohmann::json::object();
    for (const auto& [name, value] : cached.varyingRequestFields()) {
        vary[name] = value;
    }
    nlohmann::json meta = {{"url", cached.response()->url().absoluteString()},
                           {"status", cached.response()->statusCode()},
                           {"version", cached.response()->HTTPVersion()},
                           {"headers", headers},
                           {"timestamp", cached.timestamp()},
                           {"userInfo", cached.userInfo().toJSON()},
                           {"vary", vary},
                           {"bodyLength", cached.data().length()}};
    // One file, written atomically: the record on its first line (a JSON dump holds no raw newline), the
    // body after it. A kill can no longer pair a new body with the validators of an old one.
    Data entry = Data::fromString(meta.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    entry.append(cached.data());
    sweepLegacyFilesOnce();
    if (entry.writeToFile(pathFor(key) + kEntrySuffix, true, 0600)) {
        trimDisk();
    }
}

CachedURLResponsePtr URLCache::decodeEntry(const Data& entry) {
    // Every field is checked for its type and range before use: a damaged or foreign file must read as a
    // miss, never throw (it would throw again on every later request for the URL).
    const auto* bytes = entry.bytes();
    const auto* end = bytes + entry.length();
    const auto* newline = std::find(bytes, end, static_cast<std::uint8_t>('\n'));
    if (newline == end) {
        return nullptr;
    }
    const nlohmann::json meta = nlohmann::json::parse(bytes, newline, nullptr, false);
    if (meta.is_discarded() || !meta.is_object()) {
        return nullptr;
    }
    const auto field = [&meta](const char* name) -> const nlohmann::json* {
        const auto it = meta.find(name);
        return it == meta.end() ? nullptr : &*it;
    };
    const auto* url = field("url");
    const auto* headers = field("headers");
    const auto* status = field("status");
    const auto* version = field("version");
    const auto* timestamp = field("timestamp");
    const auto* length = field("bodyLength");
    if (!url || !url->is_string() || !headers || !headers->is_object() || !status || !status->is_number_integer() ||
        !version || !version->is_string() || !timestamp || !timestamp->is_number() || !length ||
        !length->is_number_unsigned()) {
        return nullptr;
    }
    const auto statusCode = status->get<std::int64_t>();
    const double seconds = timestamp->get<double>();
    const std::size_t bodyOffset = static_cast<std::size_t>(newline - bytes) + 1;
    if (statusCode < 100 || statusCode > 599 || !std::isfinite(seconds) ||
        length->get<std::uint64_t>() != entry.length() - bodyOffset) {
        return nullptr;
    }
    auto parsedURL = URL::URLWithString(url->get<std::string>());
    if (!parsedURL) {
        return nullptr;
    }
    const auto stringFields = [](const nlohmann::json* object) {
        HTTPHeaderFields fields;
        if (object && object->is_object()) {
            for (const auto& [name, value] : object->items()) {
                if (value.is_string()) {
                    fields[name] = value.get<std::string>();
                }
            }
        }
        return fields;
    };
    const auto* userInfo = field("userInfo");
    auto response = std::make_shared<HTTPURLResponse>(*parsedURL, static_cast<long>(statusCode),
                                                      version->get<std::string>(), stringFields(headers));
    return std::make_shared<CachedURLResponse>(response, entry.subdata(bodyOffset, entry.length() - bodyOffset),
                                               Value::fromJSON(userInfo ? *userInfo : nlohmann::json()),
                                               URLCacheStorageAllowed, seconds, stringFields(field("vary")));
}

void URLCache::removeFromDisk(const std::string& key) {
    std::error_code ignored;
    fs::remove(pathFor(key) + kEntrySuffix, ignored);
}

void URLCache::sweepLegacyFilesOnce() {
    // Entries of earlier versions kept the record and the body in two files; they are never read. One pass
    // over the folder per cache clears them, instead of two failed unlinks on every miss and store.
    std::call_once(legacySweep_, [this] {
        std::error_code ignored;
        for (const auto& file : fs::directory_iterator(directory_, ignored)) {
            const auto extension = file.path().extension();
            if (extension == ".json" || extension == ".body") {
                fs::remove(file.path(), ignored);
            }
        }
    });
}

void URLCache::trimDisk() {
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    std::size_t total = 0;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        if (entry.is_regular_file(error)) {
            total += entry.file_size(error);
            files.emplace_back(entry.last_write_time(error), entry.path());
        }
    }
    if (total <= diskCapacity_) {
        return;
    }
    std::sort(files.begin(), files.end());
    for (const auto& [time, path] : files) {
        if (total <= diskCapacity_ * 3 / 4) {
            break;
        }
        total -= std::min<std::size_t>(total, fs::file_size(path, error));
        fs::remove(path, error);
    }
}

void URLCache::removeCachedResponseForRequest(const URLRequest& request) {
    const std::string key = keyFor(request);
    {
        std::lock_guard lock(mutex_);
        if (auto it = memory_.find(key); it != memory_.end()) {
            memoryUsage_ -= it->second.first.cost;
            order_.erase(it->second.second);
            memory_.erase(it);
        }
    }
    if (!directory_.empty()) {
        removeFromDisk(key);
    }
}

void URLCache::removeAllCachedResponses() {
    {
        std::lock_guard lock(mutex_);
        memory_.clear();
        order_.clear();
        memoryUsage_ = 0;
    }
    std::error_code ignored;
    if (!directory_.empty()) {
        for (const auto& entry : fs::directory_iterator(directory_, ignored)) {
            fs::remove(entry.path(), ignored);
        }
    }
}

std::size_t URLCache::currentMemoryUsage() const {
    std::lock_guard lock(mutex_);
    return memoryUsage_;
}

std::size_t URLCache::currentDiskUsage() const {
    std::size_t total = 0;
    std::error_code error;
    if (directory_.empty()) {
        return 0;
    }
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        if (entry.is_regular_file(error)) {
            total += entry.file_size(error);
        }
    }
    return total;
}

} // namespace ns

#include "Foundation/Net/URLCache.h"

#include "Foundation/Core/SharedState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace ns {

namespace fs = std::filesystem;

namespace {

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<URLCache>& sharedStorage() {
    static std::shared_ptr<URLCache> cache;
    return cache;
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
    URLCache::setSharedURLCache(nullptr);
}

std::shared_ptr<URLCache> URLCache::sharedURLCache() {
    enlistSharedState<&resetSharedURLCache>("ns::URLCache");
    std::lock_guard lock(sharedMutex());
    auto& cache = sharedStorage();
    if (!cache) {
        cache = std::make_shared<URLCache>(4 * 1024 * 1024, 20 * 1024 * 1024, defaultDirectory());
    }
    return cache;
}

void URLCache::setSharedURLCache(std::shared_ptr<URLCache> cache) {
    std::lock_guard lock(sharedMutex());
    sharedStorage() = std::move(cache);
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
    CachedURLResponsePtr cached = readFromDisk(key);
    if (cached) {
        // A stored file whose URL differs (a hash collision or a foreign file) is not ours to serve.
        if (cached->response()->url().absoluteString() != request.url().absoluteString()) {
            return nullptr;
        }
        std::lock_guard lock(mutex_);
        insertInMemory(key, cached);
    }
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
                           {"vary", vary}};
    // Body first: a meta file without its body would be served empty.
    if (cached.data().writeToFile(pathFor(key) + ".body", true, 0600) &&
        Data::fromString(meta.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
            .writeToFile(pathFor(key) + ".json", true, 0600)) {
        trimDisk();
    }
}

CachedURLResponsePtr URLCache::readFromDisk(const std::string& key) const {
    if (directory_.empty()) {
        return nullptr;
    }
    auto metaData = Data::contentsOfFile(pathFor(key) + ".json");
    auto body = Data::contentsOfFile(pathFor(key) + ".body");
    if (!metaData || !body) {
        return nullptr;
    }
    nlohmann::json meta = nlohmann::json::parse(metaData->toString(), nullptr, false);
    if (meta.is_discarded() || !meta.is_object() || !meta["url"].is_string() || !meta["headers"].is_object()) {
        return nullptr;
    }
    auto url = URL::URLWithString(meta["url"].get<std::string>());
    if (!url) {
        return nullptr;
    }
    HTTPHeaderFields headers;
    for (const auto& [name, value] : meta["headers"].items()) {
        if (value.is_string()) {
            headers[name] = value.get<std::string>();
        }
    }
    HTTPHeaderFields vary;
    if (meta.contains("vary") && meta["vary"].is_object()) {
        for (const auto& [name, value] : meta["vary"].items()) {
            if (value.is_string()) {
                vary[name] = value.get<std::string>();
            }
        }
    }
    auto response = std::make_shared<HTTPURLResponse>(*url, meta.value("status", 200L),
                                                      meta.value("version", std::string("HTTP/1.1")), headers);
    return std::make_shared<CachedURLResponse>(response, std::move(*body),
                                               Value::fromJSON(meta.value("userInfo", nlohmann::json())),
                                               URLCacheStorageAllowed, meta.value("timestamp", 0.0), std::move(vary));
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
    std::error_code ignored;
    if (!directory_.empty()) {
        fs::remove(pathFor(key) + ".json", ignored);
        fs::remove(pathFor(key) + ".body", ignored);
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

#pragma once
// The HTTP cache of URL sessions: answers keyed by URL, in memory (least recently used first out) and on
// disk under <cache>/URLCache (one file per answer: its record, then its body), each within its capacity.
// Safe from any thread.

#include "Foundation/Core/Object.h"
#include "Foundation/Net/CachedURLResponse.h"
#include "Foundation/Net/URLRequest.h"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace ns {

class URLCache : public Object {
public:
    // An empty directory keeps answers in memory only.
    URLCache(std::size_t memoryCapacity, std::size_t diskCapacity, std::string directory);

    // 4 MB in memory, 20 MB on disk under <cache>/URLCache.
    [[nodiscard]] static std::shared_ptr<URLCache> sharedURLCache();
    static void setSharedURLCache(std::shared_ptr<URLCache> cache);

    [[nodiscard]] CachedURLResponsePtr cachedResponseForRequest(const URLRequest& request);
    void storeCachedResponse(const CachedURLResponsePtr& cached, const URLRequest& request);
    void removeCachedResponseForRequest(const URLRequest& request);
    void removeAllCachedResponses();

    [[nodiscard]] std::size_t memoryCapacity() const { return memoryCapacity_; }
    [[nodiscard]] std::size_t diskCapacity() const { return diskCapacity_; }
    [[nodiscard]] std::size_t currentMemoryUsage() const;
    [[nodiscard]] std::size_t currentDiskUsage() const;
    [[nodiscard]] const std::string& directory() const { return directory_; }

    [[nodiscard]] std::string className() const override { return "NSURLCache"; }

    // <cache>/URLCache: $XDG_CACHE_HOME/velbrin (or ~/.cache/velbrin) and the folder name.
    [[nodiscard]] static std::string defaultDirectory();

    // The answer held by the bytes of one disk entry; nullptr when they do not form a whole, well-typed
    // entry (such an entry is a miss).
    [[nodiscard]] static CachedURLResponsePtr decodeEntry(const Data& entry);

private:
    struct Entry {
        CachedURLResponsePtr cached;
        std::size_t cost = 0;
    };
    [[nodiscard]] static std::string keyFor(const URLRequest& request);
    [[nodiscard]] std::string pathFor(const std::string& key) const;
    void insertInMemory(const std::string& key, const CachedURLResponsePtr& cached);
    void writeToDisk(const std::string& key, const CachedURLResponse& cached);
    void removeFromDisk(const std::string& key);
    void sweepLegacyFilesOnce();
    void trimDisk();

    const std::size_t memoryCapacity_;
    const std::size_t diskCapacity_;
    const std::string directory_;
    mutable std::mutex mutex_;
    std::once_flag legacySweep_;
    std::list<std::string> order_; // most recently used first
    std::map<std::string, std::pair<Entry, std::list<std::string>::iterator>> memory_;
    std::size_t memoryUsage_ = 0;
};

} // namespace ns

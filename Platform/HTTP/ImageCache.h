#pragma once
// Decoded images kept in memory by identifier (the request's URL), within a byte budget: when the budget
// is exceeded, the least recently used images go until the usage falls to the preferred level.

#include "Foundation/Core/Object.h"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace http {

class ImageCache : public ns::Object {
public:
    // 100 MB, purged down to 60 MB.
    ImageCache(std::size_t memoryCapacity = 100 * 1024 * 1024, std::size_t preferredUsageAfterPurge = 60 * 1024 * 1024);

    // `cost` in bytes (the encoded size when the image does not say).
    void addImage(const std::shared_ptr<ns::Object>& image, const std::string& identifier, std::size_t cost);
    [[nodiscard]] std::shared_ptr<ns::Object> imageWithIdentifier(const std::string& identifier);
    bool removeImageWithIdentifier(const std::string& identifier);
    void removeAllImages();

    [[nodiscard]] std::size_t memoryUsage() const;
    [[nodiscard]] std::size_t memoryCapacity() const { return capacity_; }

    [[nodiscard]] std::string className() const override { return "ImageCache"; }

private:
    struct Entry {
        std::shared_ptr<ns::Object> image;
        std::size_t cost;
        std::list<std::string>::iterator position;
    };
    void removeLocked(std::map<std::string, Entry>::iterator it);

    const std::size_t capacity_;
    const std::size_t preferred_;
    mutable std::mutex mutex_;
    std::list<std::string> order_; // most recently used first
    std::map<std::string, Entry> entries_;
    std::size_t usage_ = 0;
};

} // namespace http

#include "HTTP/ImageCache.h"

namespace http {

ImageCache::ImageCache(std::size_t memoryCapacity, std::size_t preferredUsageAfterPurge)
    : capacity_(memoryCapacity), preferred_(std::min(preferredUsageAfterPurge, memoryCapacity)) {}

void ImageCache::removeLocked(std::map<std::string, Entry>::iterator it) {
    usage_ -= it->second.cost;
    order_.erase(it->second.position);
    entries_.erase(it);
}

void ImageCache::addImage(const std::shared_ptr<ns::Object>& image, const std::string& identifier, std::size_t cost) {
    if (!image) {
        return;
    }
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(identifier); it != entries_.end()) {
        removeLocked(it);
    }
    order_.push_front(identifier);
    entries_[identifier] = Entry{image, cost, order_.begin()};
    usage_ += cost;
    if (usage_ > capacity_) {
        while (usage_ > preferred_ && !order_.empty()) {
            removeLocked(entries_.find(order_.back()));
        }
    }
}

std::shared_ptr<ns::Object> ImageCache::imageWithIdentifier(const std::string& identifier) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(identifier);
    if (it == entries_.end()) {
        return nullptr;
    }
    order_.splice(order_.begin(), order_, it->second.position);
    return it->second.image;
}

bool ImageCache::removeImageWithIdentifier(const std::string& identifier) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(identifier);
    if (it == entries_.end()) {
        return false;
    }
    removeLocked(it);
    return true;
}

void ImageCache::removeAllImages() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    order_.clear();
    usage_ = 0;
}

std::size_t ImageCache::memoryUsage() const {
    std::lock_guard lock(mutex_);
    return usage_;
}

} // namespace http

#include "Foundation/IO/NotificationCenter.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <algorithm>
#include <atomic>

namespace ns {

struct NotificationCenter::Entry {
    std::uint64_t id = 0;
    std::optional<std::string> name;
    // Sender filter: identity plus a weak link, so a new object at a dead sender's address never matches.
    const Object* senderKey = nullptr;
    std::weak_ptr<Object> sender;
    // Weakly held observer of the object style; null for block registrations.
    const Object* observerKey = nullptr;
    std::weak_ptr<Object> observer;
    std::shared_ptr<DispatchQueue> queue;
    Block block;
    std::atomic<bool> removed{false};

    [[nodiscard]] bool observerGone() const { return observerKey && observer.expired(); }
    [[nodiscard]] bool matches(const Notification& n) const {
        if (name && *name != n.name()) {
            return false;
        }
        if (senderKey) {
            return n.object().get() == senderKey && !sender.expired();
        }
        return true;
    }
};

namespace {

std::mutex& defaultCenterMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<NotificationCenter>& defaultCenterStorage() {
    static NeverDestroyed<std::shared_ptr<NotificationCenter>> center([] {
        setCurrentLocaleDidChangeHandler(
            [] { NotificationCenter::defaultCenter()->postNotificationName(NSCurrentLocaleDidChangeNotification); });
        return std::make_shared<NotificationCenter>();
    }());
    return *center;
}

} // namespace

std::shared_ptr<NotificationCenter> NotificationCenter::defaultCenter() {
    enlistSharedState<&NotificationCenter::resetDefaultCenterForTesting>("ns::NotificationCenter");
    std::lock_guard lock(defaultCenterMutex());
    return defaultCenterStorage();
}

void NotificationCenter::resetDefaultCenterForTesting() {
    std::lock_guard lock(defaultCenterMutex());
    defaultCenterStorage() = std::make_shared<NotificationCenter>();
}

std::uint64_t NotificationCenter::add(std::shared_ptr<Entry> entry) {
    std::lock_guard lock(mutex_);
    entry->id = nextID_++;
    // Registrations of dead observers are dropped here and on posting.
    std::erase_if(entries_, [](const auto& e) { return e->observerGone(); });
    entries_.push_back(entry);
    return entry->id;
}

void NotificationCenter::removeEntry(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [id](const auto& e) {
        if (e->id == id) {
            e->removed = true;
            return true;
        }
        return false;
    });
}

ObserverToken NotificationCenter::addObserverForName(std::optional<std::string> name, const ObjectPtr& object,
                                                     std::shared_ptr<DispatchQueue> queue, Block block) {
    auto entry = std::make_shared<Entry>();
    entry->name = std::move(name);
    entry->senderKey = object.get();
    entry->sender = object;
    entry->queue = std::move(queue);
    entry->block = std::move(block);
    const auto id = add(entry);
    std::weak_ptr<NotificationCenter> weakCenter = std::static_pointer_cast<NotificationCenter>(shared_from_this());
    return ObserverToken([weakCenter, id] {
        if (auto center = weakCenter.lock()) {
            center->removeEntry(id);
        }
    });
}

void NotificationCenter::addObserver(const ObjectPtr& observer, Block block, std::optional<std::string> name,
                                     const ObjectPtr& object) {
    if (!observer) {
        return;
    }
    auto entry = std::make_shared<Entry>();
    entry->name = std::move(name);
    entry->senderKey = object.get();
    entry->sender = object;
    entry->observerKey = observer.get();
    entry->observer = observer;
    entry->block = std::move(block);
    add(entry);
}

void NotificationCenter::removeObserver(const Object* observer) {
    if (!observer) {
        return;
    }
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [observer](const auto& e) {
        if (e->observerKey == observer) {
            e->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::removeObserver(const Object* observer, const std::optional<std::string>& name,
                                        const Object* object) {
    if (!observer) {
        return;
    }
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](const auto& e) {
        if (e->observerKey != observer || (name && e->name != name) || (object && e->senderKey != object)) {
            return false;
        }
        e->removed = true;
        return true;
    });
}

void NotificationCenter::postNotification(const Notification& notification) {
    std::vector<std::shared_ptr<Entry>> targets;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [](const auto& e) { return e->observerGone(); });
        for (const auto& entry : entries_) {
            if (entry->matches(notification)) {
                targets.push_back(entry);
            }
        }
    }
    // Called without the lock, so observers may post, add and remove freely.
    for (const auto& entry : targets) {
        if (entry->removed) {
            continue;
        }
        ObjectPtr keepAlive;
        if (entry->observerKey) {
            keepAlive = entry->observer.lock();
            if (!keepAlive) {
                continue;
            }
        }
        if (entry->queue && !entry->queue->isCurrent()) {
            entry->queue->async([entry, notification] {
                if (!entry->removed) {
                    entry->block(notification);
                }
            });
        } else {
            entry->block(notification);
        }
    }
}

void NotificationCenter::postNotificationName(std::string name, const ObjectPtr& object, Value userInfo,
                                              ObjectPtr userObject) {
    postNotification(Notification(std::move(name), object, std::move(userInfo), std::move(userObject)));
}

std::size_t NotificationCenter::observerCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->observerGone(); }));
}

} // namespace ns

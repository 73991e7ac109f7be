#pragma once
// Delivers notifications by name and sender to the observers that asked for them, on the posting
// thread. Observers are either blocks owned through an ObserverToken, or objects held weakly (their
// registrations end by removeObserver or when they are destroyed). Observers may post, add and remove
// observers while a notification is being delivered; one removed during a delivery is not called.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Notification.h"
#include "Foundation/IO/ObserverToken.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

class DispatchQueue;

class NotificationCenter : public Object {
public:
    using Block = std::function<void(const Notification&)>;

    NotificationCenter() = default;
    [[nodiscard]] static std::shared_ptr<NotificationCenter> defaultCenter();
    // A fresh default centre; observers of the old one no longer hear posts to the new one.
    static void resetDefaultCenterForTesting();

    // `name` nullopt observes every name; `object` nullptr observes every sender. Without a queue the
    // block runs on the posting thread; with one it runs inline when the poster is already on that
    // queue and is otherwise handed to it (the post does not wait for it).
    [[nodiscard]] ObserverToken addObserverForName(std::optional<std::string> name, const ObjectPtr& object,
                                                   std::shared_ptr<DispatchQueue> queue, Block block);

    // The observer is held weakly; the block is called only while it lives.
    void addObserver(const ObjectPtr& observer, Block block, std::optional<std::string> name,
                     const ObjectPtr& object = nullptr);
    template <class T>
    void addObserver(const std::shared_ptr<T>& observer, void (T::*selector)(const Notification&),
                     std::optional<std::string> name, const ObjectPtr& object = nullptr) {
        std::weak_ptr<T> weak = observer;
        addObserver(
            std::static_pointer_cast<Object>(observer),
            [weak, selector](const Notification& n) {
                if (auto strong = weak.lock()) {
                    ((*strong).*selector)(n);
                }
            },
            std::move(name), object);
    }
    // Every registration of the observer, or those matching a name and/or sender.
    void removeObserver(const Object* observer);
    void removeObserver(const Object* observer, const std::optional<std::string>& name, const Object* object);

    void postNotification(const Notification& notification);
    void postNotificationName(std::string name, const ObjectPtr& object = nullptr, Value userInfo = Value(),
                              ObjectPtr userObject = nullptr);

    // Registrations still in place (expired weak observers excluded).
    [[nodiscard]] std::size_t observerCount() const;
    [[nodiscard]] std::string className() const override { return "NSNotificationCenter"; }

private:
    struct Entry;
    std::uint64_t add(std::shared_ptr<Entry> entry);
    void removeEntry(std::uint64_t id);

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextID_ = 1;
};

} // namespace ns

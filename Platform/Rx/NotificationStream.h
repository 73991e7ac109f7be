#pragma once
// Notifications of a notification centre as a stream: the observer is added when a subscriber subscribes and
// removed when it disposes; each posted notification is delivered synchronously on the posting thread.

#include "Foundation/IO/Notification.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Rx/Observable.h"

#include <memory>
#include <string>

namespace rx {

// Notifications named `name` from `object` (nullptr: any sender) on `center`.
[[nodiscard]] Observable<ns::Notification> notifications(std::shared_ptr<ns::NotificationCenter> center,
                                                         std::string name, ns::ObjectPtr object = nullptr);
// The same on the default centre, as it is when a subscriber subscribes.
[[nodiscard]] Observable<ns::Notification> notifications(std::string name, ns::ObjectPtr object = nullptr);

} // namespace rx

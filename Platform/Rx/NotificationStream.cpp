#include "Rx/NotificationStream.h"

namespace rx {
namespace {

Disposable observe(ns::NotificationCenter& center, const std::string& name, const ns::ObjectPtr& object,
                   const AnyObserver<ns::Notification>& observer) {
    auto token = std::make_shared<ns::ObserverToken>(center.addObserverForName(
        name, object, nullptr, [observer](const ns::Notification& notification) { observer.onNext(notification); }));
    return Disposable::create([token] { token->remove(); });
}

} // namespace

Observable<ns::Notification> notifications(std::shared_ptr<ns::NotificationCenter> center, std::string name,
                                           ns::ObjectPtr object) {
    return Observable<ns::Notification>::create(
        [center = std::move(center), name = std::move(name), object = std::move(object)](
            const AnyObserver<ns::Notification>& observer) { return observe(*center, name, object, observer); });
}

Observable<ns::Notification> notifications(std::string name, ns::ObjectPtr object) {
    return Observable<ns::Notification>::create(
        [name = std::move(name), object = std::move(object)](const AnyObserver<ns::Notification>& observer) {
            return observe(*ns::NotificationCenter::defaultCenter(), name, object, observer);
        });
}

} // namespace rx

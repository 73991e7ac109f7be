#include "Rx/UserDefaultsStream.h"

namespace rx {

Observable<std::optional<ns::PropertyValue>> userDefaultsValue(std::string key,
                                                               std::shared_ptr<ns::UserDefaults> defaults) {
    using Value = std::optional<ns::PropertyValue>;
    return Observable<Value>::create(
        [key = std::move(key), defaults = std::move(defaults)](const AnyObserver<Value>& observer) {
            auto store = defaults ? defaults : ns::UserDefaults::standardUserDefaults();
            // Observe first, so that a write between the read and the registration is not lost.
            auto token = std::make_shared<ns::ObserverToken>(
                store->observeKey(key, [observer](const Value& value) { observer.onNext(value); }));
            observer.onNext(store->objectForKey(key));
            return Disposable::create([token] { token->remove(); });
        });
}

} // namespace rx

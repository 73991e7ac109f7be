#pragma once
// A screen's subscription to a stream, said once: the handler gets the screen (held weakly, so the
// subscription never keeps it alive), runs on the main thread, and ends with the screen's dispose bag.
//
//     rx::subscribe(rx::text(nameField_), this, [](FormController& self, const std::string& text) { ... }, bag_);

#include "Rx/Binder.h"
#include "Rx/DisposeBag.h"
#include "Rx/Observable.h"
#include "UIKit/Controls/Bindings.h"

#include <type_traits>
#include <utility>

namespace rx {

// `fn(target, value)`, or `fn(target)` for a handler that needs no value. `stream` is an Observable or
// anything that gives one (control properties, relays).
template <class Stream, class Target, class F>
void subscribe(const Stream& stream, Target* target, F fn, DisposeBag& bag) {
    using T = detail::ObservableElement<Stream>;
    bag.insert(detail::toObservable(stream).bind(
        Binder<T>(ui::self(target), [fn = std::move(fn)](Target& strong, const T& value) {
            if constexpr (std::is_invocable_v<const F&, Target&, const T&>) {
                fn(strong, value);
            } else {
                fn(strong);
            }
        })));
}

} // namespace rx

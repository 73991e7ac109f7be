#pragma once
// The receiving end of a stream: next values, then at most one error or completion. AnyObserver is a
// cheap, copyable handle to any observer (subjects, relays, binders and plain handler sets).

#include "Foundation/Core/Error.h"
#include "Rx/Event.h"

#include <functional>
#include <memory>
#include <utility>

namespace rx {

template <class T> class ObserverType {
public:
    virtual ~ObserverType() = default;
    virtual void onNext(const T& value) = 0;
    virtual void onError(const ns::ErrorPtr& error) = 0;
    virtual void onCompleted() = 0;
};

namespace detail {

// Observer made of three callables; the operators build their observers this way.
template <class T, class N, class E, class C> class LambdaObserver final : public ObserverType<T> {
public:
    LambdaObserver(N onNext, E onError, C onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}
    void onNext(const T& value) override { onNext_(value); }
    void onError(const ns::ErrorPtr& error) override { onError_(error); }
    void onCompleted() override { onCompleted_(); }

private:
    N onNext_;
    E onError_;
    C onCompleted_;
};

// The same three callables called directly: what operators hand to their source, so that a value costs one
// virtual call per operator (into the guarding sink) rather than two.
template <class T, class N, class E, class C> struct Handlers {
    void onNext(const T& value) { onNext_(value); }
    void onError(const ns::ErrorPtr& error) { onError_(error); }
    void onCompleted() { onCompleted_(); }

    N onNext_;
    E onError_;
    C onCompleted_;
};

template <class T, class N, class E, class C> Handlers<T, N, E, C> makeHandlers(N onNext, E onError, C onCompleted) {
    return {std::move(onNext), std::move(onError), std::move(onCompleted)};
}

} // namespace detail

template <class T> class AnyObserver {
public:
    using Element = T;

    // An observer that drops everything.
    AnyObserver() = default;
    explicit AnyObserver(std::shared_ptr<ObserverType<T>> observer) : impl_(std::move(observer)) {}
    // One handler for every event.
    explicit AnyObserver(std::function<void(const Event<T>&)> handler)
        : AnyObserver(make([handler](const T& v) { handler(Event<T>::next(v)); },
                           [handler](const ns::ErrorPtr& e) { handler(Event<T>::error(e)); },
                           [handler] { handler(Event<T>::completed()); })) {}

    template <class N, class E, class C> [[nodiscard]] static AnyObserver make(N onNext, E onError, C onCompleted) {
        return AnyObserver(std::make_shared<detail::LambdaObserver<T, N, E, C>>(std::move(onNext), std::move(onError),
                                                                                std::move(onCompleted)));
    }
    // A sink of next values only: errors and completion are ignored.
    template <class N> [[nodiscard]] static AnyObserver onNextOnly(N onNext) {
        return make(
            std::move(onNext), [](const ns::ErrorPtr&) {}, [] {});
    }

    void onNext(const T& value) const {
        if (impl_) {
            impl_->onNext(value);
        }
    }
    void onError(const ns::ErrorPtr& error) const {
        if (impl_) {
            impl_->onError(error);
        }
    }
    void onCompleted() const {
        if (impl_) {
            impl_->onCompleted();
        }
    }
    void on(const Event<T>& event) const {
        if (const T* value = event.element()) {
            onNext(*value);
        } else if (event.isError()) {
            onError(event.error());
        } else {
            onCompleted();
        }
    }

    [[nodiscard]] AnyObserver asObserver() const { return *this; }
    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(impl_); }

private:
    std::shared_ptr<ObserverType<T>> impl_;
};

} // namespace rx

#pragma once
// The newer code's way to the REST services: a typed request through the shared network object that
// returns a cancellable handle, plus the host and user agent the GraphQL clients share.

#include "VLNetwork/Cancellable.h"
#include "VLNetwork/VLNetwork.h"

#include "HTTP/ResponseObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

// A JSON answer that must be an object, or an array, to count as a value.
struct JSONDictionary {
    ns::Value value;
};
struct JSONArray {
    ns::Value value;
};

// How a decoded answer becomes a T (nothing when it is of another kind).
template <class T> struct VLResponseCast;
template <> struct VLResponseCast<ns::Value> {
    static std::optional<ns::Value> from(const http::ResponseObject& r) {
        return r.json() ? std::optional<ns::Value>(*r.json()) : std::nullopt;
    }
};
template <> struct VLResponseCast<JSONDictionary> {
    static std::optional<JSONDictionary> from(const http::ResponseObject& r) {
        return r.json() && r.json()->isObject() ? std::optional<JSONDictionary>(JSONDictionary{*r.json()})
                                                : std::nullopt;
    }
};
template <> struct VLResponseCast<JSONArray> {
    static std::optional<JSONArray> from(const http::ResponseObject& r) {
        return r.json() && r.json()->isArray() ? std::optional<JSONArray>(JSONArray{*r.json()}) : std::nullopt;
    }
};
template <> struct VLResponseCast<ns::Data> {
    static std::optional<ns::Data> from(const http::ResponseObject& r) {
        return r.data() ? std::optional<ns::Data>(*r.data()) : std::nullopt;
    }
};
template <class O> struct VLResponseCast<std::shared_ptr<O>> {
    static std::optional<std::shared_ptr<O>> from(const http::ResponseObject& r) {
        auto object = r.objectAs<O>();
        return object ? std::optional<std::shared_ptr<O>>(object) : std::nullopt;
    }
};

// Success with a value of T (or none), or failure with the request layer's error.
template <class T> class VLNetworkResult {
public:
    static VLNetworkResult success(std::optional<T> value) { return VLNetworkResult(std::move(value)); }
    static VLNetworkResult failure(VLNetworkErrorPtr error) { return VLNetworkResult(std::move(error)); }

    [[nodiscard]] bool isSuccess() const { return std::holds_alternative<std::optional<T>>(state_); }
    [[nodiscard]] const std::optional<T>& value() const { return std::get<std::optional<T>>(state_); }
    [[nodiscard]] VLNetworkErrorPtr error() const {
        auto p = std::get_if<VLNetworkErrorPtr>(&state_);
        return p ? *p : nullptr;
    }

private:
    explicit VLNetworkResult(std::optional<T> value) : state_(std::move(value)) {}
    explicit VLNetworkResult(VLNetworkErrorPtr error) : state_(std::move(error)) {}
    std::variant<std::optional<T>, VLNetworkErrorPtr> state_;
};

namespace VelbrinNetwork {

// Sends the request and returns it as the handle; the completion runs where the network object calls
// back. An answer of another kind than T is a success without a value, never a failure.
template <class T>
std::shared_ptr<Cancellable> makeRequest(VLNetwork& network, const VLRequestPtr& request,
                                         std::function<void(const VLNetworkResult<T>&)> completion) {
    network.makeRequest(
        request,
        [completion](const http::ResponseObject& response) {
            if (completion) {
                completion(VLNetworkResult<T>::success(VLResponseCast<T>::from(response)));
            }
        },
        [completion](const VLNetworkErrorPtr& error) {
            if (completion) {
                completion(VLNetworkResult<T>::failure(error));
            }
        });
    return request;
}

} // namespace VelbrinNetwork

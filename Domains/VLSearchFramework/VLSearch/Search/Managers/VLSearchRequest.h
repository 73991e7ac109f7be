#pragma once
// What the search library's services share when they build and send a request: a GET on the API host or
// the gateway that expects a dictionary, sent through the shared network object with the caller's failure
// block unchanged and the answer's body handed on (an empty value when the answer had none).

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace VLSearchRequest {

using Body = std::function<void(const ns::Value& body)>;
using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

// GET of the path on the API host with the given parameters (none: only what the URL carries).
[[nodiscard]] VLRequestPtr apiGET(std::string_view path, VLRequestAuthorization authorization,
                                  std::optional<ns::Value> parameters = std::nullopt);
// GET of the gateway path, the parameters appended to the URL, Hawk-signed.
[[nodiscard]] VLRequestPtr gatewayGET(std::string_view path, const ns::Value& parameters,
                                      VLRequestAuthorization authorization);
// GET of the path with the parameters in its URL: through the gateway, Hawk-signed, or on the API host.
[[nodiscard]] VLRequestPtr searchGET(std::string_view path, bool useHawk, const ns::Value& parameters);
// The event source ids of the device's regional configuration, joined with " |".
[[nodiscard]] std::string configuredSourceIds();
// The request expects a dictionary and nothing else.
void expectDictionary(VLRequest& request);
// Sends it; `body` runs on success (skipped when empty), `failure` as the request layer calls it.
void send(const VLRequestPtr& request, Body body, Failure failure);

} // namespace VLSearchRequest

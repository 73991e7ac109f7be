#pragma once
// The HTTP caching rules a private cache applies (RFC 9111): whether an answer may be stored, how long
// it stays fresh (Cache-Control max-age, else Expires, else a tenth of its age since Last-Modified), and
// the validators for a conditional request.

#include "Foundation/Net/CachedURLResponse.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLRequest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns::http_cache {

struct CacheControl {
    bool noStore = false;
    bool noCache = false;
    bool mustRevalidate = false;
    std::optional<double> maxAge;
};

[[nodiscard]] CacheControl parseCacheControl(std::string_view text);
// An HTTP date (IMF-fixdate, RFC 850 or asctime form) in wall seconds; nullopt when it does not parse.
[[nodiscard]] std::optional<double> parseHTTPDate(std::string_view text);

// Whether the answer to the request may be kept at all.
[[nodiscard]] bool isStorable(const URLRequest& request, const HTTPURLResponse& response);
// Seconds the stored answer stays fresh after it was received.
[[nodiscard]] double freshnessLifetime(const HTTPURLResponse& response, double receivedAt);
// Whether the stored answer may be served without asking the server, at wall time `now`.
[[nodiscard]] bool isFresh(const CachedURLResponse& cached, double now);
// The field names listed by the answer's Vary header ("*" included as is).
[[nodiscard]] std::vector<std::string> varyFieldNames(const HTTPURLResponse& response);
// The values `fields` (the fields a request was sent with) has for the names the answer varies on.
[[nodiscard]] HTTPHeaderFields varyingFields(const HTTPURLResponse& response, const HTTPHeaderFields& fields);
// Whether a request sent with `fields` may be served the stored answer under its Vary header.
[[nodiscard]] bool varyMatches(const CachedURLResponse& cached, const HTTPHeaderFields& fields);
// Adds If-None-Match / If-Modified-Since from the stored answer; false when it has no validator.
bool addValidators(URLRequest& request, const CachedURLResponse& cached);

} // namespace ns::http_cache

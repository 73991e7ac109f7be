#pragma once
// URL helpers of the design's URL category: query parameters as a dictionary, appending parameters and
// upgrading http to https.

#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"
#include "Foundation/IO/URLComponents.h"
#include "Foundation/IO/URLQueryItem.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VLURLAdditions {

using Parameters = std::map<std::string, std::string>;

// Query items, decoded, as name → value ("a" without "=" gives ""); a later duplicate name replaces an
// earlier one.
[[nodiscard]] Parameters vl_queryParameters(const ns::URL& url);
[[nodiscard]] Parameters vlQueryParameters(const ns::URLComponents& components);
// The same for a bare query text ("a=1&b=two%20words", with or without a leading "?").
[[nodiscard]] Parameters queryParametersFromString(std::string_view query);

// The URL with the entries added after its existing query items (map order; a JSON dictionary's scalar
// values by their text, other kinds skipped); none when the result is not a URL.
[[nodiscard]] std::optional<ns::URL> urlByAppendingParameters(const ns::URL& url, const Parameters& parameters);
[[nodiscard]] std::optional<ns::URL> urlByAppendingParameters(const ns::URL& url, const ns::Value& parameters);
[[nodiscard]] std::optional<ns::URL> urlByAppendingParameters(const ns::URL& url,
                                                              const std::vector<ns::URLQueryItem>& items);
// The https form of an http URL; other URLs unchanged.
[[nodiscard]] ns::URL urlByUpgradingScheme(const ns::URL& url);

} // namespace VLURLAdditions

#pragma once
// Reads the claims of a JSON web token's payload. Nothing is verified: the signature is not checked, so
// the claims are only hints about a token the server issued, never proof.

#include "Foundation/Core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace VLJWT {

// Parts of a token: header, payload, signature.
inline constexpr int jwtPartion = 3;

// The payload object; none unless the token has three parts and the middle one is base64url JSON.
[[nodiscard]] std::optional<ns::Value> decodePayload(std::string_view token);
[[nodiscard]] std::optional<ns::Value> claim(std::string_view token, std::string_view name);
// The "sub" claim as text.
[[nodiscard]] std::optional<std::string> subject(std::string_view token);
// The "exp" claim (seconds since 1970).
[[nodiscard]] std::optional<double> expirationTime(std::string_view token);

} // namespace VLJWT

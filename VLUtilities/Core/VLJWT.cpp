#include "VLUtilities/Core/VLJWT.h"

#include "Foundation/Core/Text.h"
#include "Foundation/IO/Data.h"

namespace VLJWT {

std::optional<ns::Value> decodePayload(std::string_view token) {
    const auto parts = ns::text::componentsSeparatedByString(token, ".");
    if (parts.size() != jwtPartion || parts[1].empty()) {
        return std::nullopt;
    }
    std::string base64 = parts[1];
    for (char& c : base64) {
        if (c == '-') {
            c = '+';
        } else if (c == '_') {
            c = '/';
        }
    }
    while (base64.size() % 4 != 0) {
        base64 += '=';
    }
    const auto data = ns::Data::fromBase64(base64);
    if (!data) {
        return std::nullopt;
    }
    auto payload = ns::Value::parseJSON(data->toString());
    if (!payload || !payload->isObject()) {
        return std::nullopt;
    }
    return payload;
}

std::optional<ns::Value> claim(std::string_view token, std::string_view name) {
    const auto payload = decodePayload(token);
    return payload ? payload->find(name) : std::nullopt;
}

std::optional<std::string> subject(std::string_view token) {
    const auto value = claim(token, "sub");
    return value && value->isString() ? std::optional(value->stringValue()) : std::nullopt;
}

std::optional<double> expirationTime(std::string_view token) {
    const auto value = claim(token, "exp");
    return value && value->isNumber() ? std::optional(value->doubleValue()) : std::nullopt;
}

} // namespace VLJWT

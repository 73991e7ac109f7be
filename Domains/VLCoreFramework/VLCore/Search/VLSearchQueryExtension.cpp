#include "VLCore/Search/VLSearchQueryExtension.h"

namespace VLSearchQueryExtension {

namespace {
std::string joined(std::string_view text, std::string_view joiner, std::string_view value) {
    std::string out(text);
    out += joiner;
    out += value;
    return out;
}
} // namespace

std::optional<std::string> queryWithValue(const std::optional<std::string>& value) {
    return value;
}

std::string queryWithExactValue(std::string_view value) {
    return joined("\"", value, "\"");
}

std::string orValue(std::string_view text, std::string_view value) {
    return text.empty() ? std::string(value) : joined(text, " |", value);
}

std::string andValue(std::string_view text, std::string_view value) {
    return text.empty() ? std::string(value) : joined(text, " +", value);
}

std::string commaValue(std::string_view text, std::string_view value) {
    return text.empty() ? std::string(value) : joined(text, ",", value);
}

std::string notValue(std::string_view text, std::string_view value) {
    return joined(text, " -", value);
}

} // namespace VLSearchQueryExtension

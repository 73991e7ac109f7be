#pragma once
// One name/value pair of a URL query. An absent value ("a") and an empty one ("a=") stay apart.

#include <optional>
#include <string>

namespace ns {

struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    static URLQueryItem queryItemWithName(std::string name, std::optional<std::string> value) {
        return URLQueryItem{std::move(name), std::move(value)};
    }
    [[nodiscard]] std::string description() const { return value ? name + "=" + *value : name; }
    bool operator==(const URLQueryItem& other) const = default;
};

} // namespace ns

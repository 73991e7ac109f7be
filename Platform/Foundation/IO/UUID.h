#pragma once
// A 128-bit universally unique identifier: random (version 4) or read from text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ns {

class UUID {
public:
    // A new random version-4 identifier.
    UUID();
    explicit UUID(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // Reads the 36-character form with hyphens (either case); nullopt for anything else.
    static std::optional<UUID> fromString(std::string_view text);

    // "E621E1F8-C36C-495A-93FC-0C247A3E6E5F": upper case, 36 characters.
    [[nodiscard]] std::string UUIDString() const;
    // "e621e1f8c36c495a93fc0c247a3e6e5f": lower case, 32 hex digits, no hyphens.
    [[nodiscard]] std::string hexString() const;
    [[nodiscard]] const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
    [[nodiscard]] std::string description() const { return UUIDString(); }

    bool operator==(const UUID& other) const = default;
    auto operator<=>(const UUID& other) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace ns

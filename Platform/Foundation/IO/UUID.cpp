#include "Foundation/IO/UUID.h"

#include "Foundation/IO/Data.h"

#include <cstring>

namespace ns {

UUID::UUID() {
    const Data random = Data::randomBytes(16);
    std::memcpy(bytes_.data(), random.bytes(), 16);
    bytes_[6] = static_cast<std::uint8_t>((bytes_[6] & 0x0F) | 0x40); // version 4
    bytes_[8] = static_cast<std::uint8_t>((bytes_[8] & 0x3F) | 0x80); // RFC 4122 variant
}

std::optional<UUID> UUID::fromString(std::string_view text) {
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        return std::nullopt;
    }
    std::string hex;
    hex.reserve(32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 8 && i != 13 && i != 18 && i != 23) {
            hex += text[i];
        }
    }
    const auto bytes = Data::fromHex(hex);
    if (!bytes) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> raw{};
    std::memcpy(raw.data(), bytes->bytes(), 16);
    return UUID(raw);
}

std::string UUID::UUIDString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out += '-';
        }
        out += digits[bytes_[i] >> 4];
        out += digits[bytes_[i] & 15];
    }
    return out;
}

std::string UUID::hexString() const {
    return Data(bytes_.data(), bytes_.size()).hexString();
}

} // namespace ns

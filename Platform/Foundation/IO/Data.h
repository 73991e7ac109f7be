#pragma once
// An immutable-by-default byte buffer with the conversions the app needs: UTF-8 text, base64, hex,
// gzip/zlib/deflate, digests and HMAC, random bytes, and reading and writing files.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

class Error;
using ErrorPtr = std::shared_ptr<const Error>;

class Data {
public:
    enum class Compression { Gzip, Zlib, RawDeflate };

    Data() = default;
    explicit Data(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    Data(const void* bytes, std::size_t length);

    // The bytes of a UTF-8 string.
    static Data fromString(std::string_view text);
    // Text of UTF-8 bytes; nullopt when the bytes are not valid UTF-8.
    [[nodiscard]] std::optional<std::string> utf8String() const;
    // The bytes as a std::string, unchecked.
    [[nodiscard]] std::string toString() const { return {bytes_.begin(), bytes_.end()}; }

    [[nodiscard]] std::size_t length() const { return bytes_.size(); }
    [[nodiscard]] bool isEmpty() const { return bytes_.empty(); }
    [[nodiscard]] const std::uint8_t* bytes() const { return bytes_.data(); }
    [[nodiscard]] const std::vector<std::uint8_t>& vector() const { return bytes_; }
    [[nodiscard]] std::uint8_t operator[](std::size_t i) const { return bytes_.at(i); }
    [[nodiscard]] Data subdata(std::size_t offset, std::size_t length) const;
    void append(const Data& other);
    void append(const void* bytes, std::size_t length);

    // Standard base64 with padding. Decoding refuses characters outside the alphabet unless told to
    // skip them (line breaks in wrapped text), and refuses bad padding.
    [[nodiscard]] std::string base64EncodedString() const;
    static std::optional<Data> fromBase64(std::string_view text, bool ignoreUnknownCharacters = false);

    // Lower-case hex; decoding takes either case and refuses odd lengths and other characters.
    [[nodiscard]] std::string hexString() const;
    static std::optional<Data> fromHex(std::string_view text);

    // level: zlib's 0 (store) to 9 (smallest), or -1 for its default.
    [[nodiscard]] Data compressed(Compression format = Compression::Gzip, int level = -1) const;
    // nullopt when the input is damaged or truncated.
    [[nodiscard]] std::optional<Data> decompressed(Compression format) const;
    [[nodiscard]] Data gzipped() const { return compressed(Compression::Gzip); }
    // Takes gzip or zlib streams (told apart by their header); nullopt when damaged.
    [[nodiscard]] std::optional<Data> gunzipped() const;
    [[nodiscard]] bool isGzipped() const;

    [[nodiscard]] Data sha1() const;
    [[nodiscard]] Data sha256() const;
    [[nodiscard]] Data hmacSHA256(const Data& key) const;

    // Cryptographically strong random bytes.
    static Data randomBytes(std::size_t count);

    // Whole file; nullopt (and a file error when asked) when it cannot be read.
    static std::optional<Data> contentsOfFile(const std::string& path, ErrorPtr* error = nullptr);
    // Atomic writes go to a temporary file beside the target, are flushed to disk and renamed over it,
    // so readers see the old or the new contents, never a torn file. `mode` is applied before any byte
    // is written.
    bool writeToFile(const std::string& path, bool atomically = true, unsigned mode = 0644,
                     ErrorPtr* error = nullptr) const;

    // "{length = 3, bytes = 0x0001ff}"; long buffers show their first 24 bytes then "...".
    [[nodiscard]] std::string description() const;

    bool operator==(const Data& other) const = default;

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace ns

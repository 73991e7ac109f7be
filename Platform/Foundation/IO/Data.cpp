#include "Foundation/IO/Data.h"

#include "Foundation/IO/FileError.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace ns {

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Index(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int windowBitsFor(Data::Compression format) {
    switch (format) {
    case Data::Compression::Gzip:
        return 15 + 16;
    case Data::Compression::Zlib:
        return 15;
    case Data::Compression::RawDeflate:
        return -15;
    }
    return 15;
}

std::optional<Data> inflateWith(const Data& input, int windowBits) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::uint8_t buffer[16384];
    stream.next_in = const_cast<Bytef*>(input.bytes());
    stream.avail_in = static_cast<uInt>(input.length());
    int status = Z_OK;
    do {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
        // No progress with input left means the stream is truncated.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            return std::nullopt;
        }
    } while (status != Z_STREAM_END);
    inflateEnd(&stream);
    return Data(std::move(out));
}

Data digest(const Data& input, const EVP_MD* md) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.bytes(), input.length(), out, &length, md, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    return Data(out, length);
}

bool writeAll(int fd, const std::uint8_t* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

Data::Data(const void* bytes, std::size_t length) {
    const auto* begin = static_cast<const std::uint8_t*>(bytes);
    if (begin && length) {
        bytes_.assign(begin, begin + length);
    }
}

Data Data::fromString(std::string_view text) {
    return Data(text.data(), text.size());
}

std::optional<std::string> Data::utf8String() const {
    std::size_t i = 0;
    const std::size_t n = bytes_.size();
    while (i < n) {
        const std::uint8_t c = bytes_[i];
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + extra >= n) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const std::uint8_t cc = bytes_[i + k];
            if ((cc & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        i += extra + 1;
    }
    return toString();
}

Data Data::subdata(std::size_t offset, std::size_t length) const {
    if (offset > bytes_.size() || length > bytes_.size() - offset) {
        throw std::out_of_range("subdata range beyond the data");
    }
    return Data(bytes_.data() + offset, length);
}

void Data::append(const Data& other) {
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
}

void Data::append(const void* bytes, std::size_t length) {
    const auto* begin = static_cast<const std::uint8_t*>(bytes);
    if (begin && length) {
        bytes_.insert(bytes_.end(), begin, begin + length);
    }
}

std::string Data::description() const {
    const std::size_t shown = std::min<std::size_t>(bytes_.size(), 24);
    return "{length = " + std::to_string(bytes_.size()) + ", bytes = 0x" + subdata(0, shown).hexString() +
           (shown < bytes_.size() ? "...}" : "}");
}

std::string Data::base64EncodedString() const {
    std::string out;
    out.reserve((bytes_.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes_.size(); i += 3) {
        const std::uint32_t v = (bytes_[i] << 16) | (bytes_[i + 1] << 8) | bytes_[i + 2];
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += kBase64Alphabet[v & 63];
    }
    const std::size_t rest = bytes_.size() - i;
    if (rest == 1) {
        const std::uint32_t v = bytes_[i] << 16;
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (bytes_[i] << 16) | (bytes_[i + 1] << 8);
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<Data> Data::fromBase64(std::string_view text, bool ignoreUnknownCharacters) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t accumulator = 0;
    int count = 0;   // sextets in the current quantum
    int padding = 0; // '=' seen
    std::size_t symbols = 0;
    for (const char c : text) {
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        const int v = base64Index(c);
        if (v < 0) {
            if (ignoreUnknownCharacters) {
                continue;
            }
            return std::nullopt;
        }
        if (padding > 0) {
            return std::nullopt; // data after padding
        }
        ++symbols;
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(accumulator >> 16));
            out.push_back(static_cast<std::uint8_t>(accumulator >> 8));
            out.push_back(static_cast<std::uint8_t>(accumulator));
            accumulator = 0;
            count = 0;
        }
    }
    if (symbols % 4 != 0 || padding > 2 || (padding > 0 && count + padding != 4)) {
        return std::nullopt;
    }
    if (count == 2) {
        out.push_back(static_cast<std::uint8_t>(accumulator >> 4));
    } else if (count == 3) {
        out.push_back(static_cast<std::uint8_t>(accumulator >> 10));
        out.push_back(static_cast<std::uint8_t>(accumulator >> 2));
    } else if (count == 1) {
        return std::nullopt;
    }
    return Data(std::move(out));
}

std::string Data::hexString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes_.size() * 2);
    for (const auto b : bytes_) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::optional<Data> Data::fromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexValue(text[i]);
        const int lo = hexValue(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    return Data(std::move(out));
}

Data Data::compressed(Compression format, int level) const {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBitsFor(format), 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes_.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes_.data());
    stream.avail_in = static_cast<uInt>(bytes_.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    const auto produced = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("deflate failed");
    }
    out.resize(produced);
    return Data(std::move(out));
}

std::optional<Data> Data::decompressed(Compression format) const {
    return inflateWith(*this, windowBitsFor(format));
}

std::optional<Data> Data::gunzipped() const {
    return inflateWith(*this, 15 + 32);
}

bool Data::isGzipped() const {
    return bytes_.size() >= 2 && bytes_[0] == 0x1f && bytes_[1] == 0x8b;
}

Data Data::sha1() const {
    return digest(*this, EVP_sha1());
}

Data Data::sha256() const {
    return digest(*this, EVP_sha256());
}

Data Data::hmacSHA256(const Data& key) const {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    static const unsigned char empty = 0;
    if (!HMAC(EVP_sha256(), key.isEmpty() ? &empty : key.bytes(), static_cast<int>(key.length()),
              bytes_.empty() ? &empty : bytes_.data(), bytes_.size(), out, &length)) {
        throw std::runtime_error("HMAC failed");
    }
    return Data(out, length);
}

Data Data::randomBytes(std::size_t count) {
    std::vector<std::uint8_t> out(count);
    if (count && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no random bytes available");
    }
    return Data(std::move(out));
}

std::optional<Data> Data::contentsOfFile(const std::string& path, ErrorPtr* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int failure = errno;
        FileError::report(error, false, failure, path);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        FileError::report(error, false, S_ISDIR(info.st_mode) ? EISDIR : errno, path);
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            FileError::report(error, false, errno, path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return Data(std::move(out));
}

bool Data::writeToFile(const std::string& path, bool atomically, unsigned mode, ErrorPtr* error) const {
    namespace fs = std::filesystem;
    const auto fail = [&](int posixError) {
        FileError::report(error, true, posixError, path);
        return false;
    };
    if (!atomically) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
        if (fd < 0) {
            return fail(errno);
        }
        bool ok = writeAll(fd, bytes_.data(), bytes_.size());
        const int failure = errno;
        ok = ::close(fd) == 0 && ok;
        return ok ? true : fail(failure);
    }
    const fs::path target(path);
    // FileManager::removeStaleTemporaryFiles* know this name: keep them in step.
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    if (target.parent_path().empty()) {
        pattern = "." + target.filename().string() + ".XXXXXX";
    }
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return fail(errno);
    }
    // mkstemp creates 0600; widen or keep before the contents go in.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes_.data(), bytes_.size()) && ::fsync(fd) == 0;
    int failure = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(pattern.c_str(), path.c_str()) == 0) {
        // The rename itself reaches the disk only when the folder is flushed too.
        const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
        return true;
    }
    if (ok) {
        failure = errno;
    }
    ::unlink(pattern.c_str());
    return fail(failure);
}

} // namespace ns

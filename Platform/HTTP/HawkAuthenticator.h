#pragma once
// Signs one request under the Hawk HTTP authentication scheme (HMAC-SHA256) and checks the server's
// answer: its Server-Authorization signature, or the server time of a "Stale timestamp" challenge, which
// becomes the clock offset of the host for every later authenticator.

#include "Foundation/Core/Error.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/URL.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hawk {

inline const std::string kErrorDomain = "com.velbrin.hawk";

enum ErrorCode : long {
    ErrorMissingHeader = 1,
    ErrorMalformedHeader = 2,
    ErrorBadMac = 3,
    ErrorBadPayloadHash = 4,
    ErrorStaleTimestamp = 5,
};

enum class Algorithm { SHA256 };

class Authenticator {
public:
    Authenticator(ns::URL url, std::string_view method, std::string id, std::string key,
                  Algorithm algorithm = Algorithm::SHA256);

    [[nodiscard]] const std::optional<std::string>& ext() const { return ext_; }
    // Application data sent in the header and covered by the MAC; nullopt clears it.
    void setExt(std::optional<std::string> ext) { ext_ = std::move(ext); }

    // Covers the body: adds its hash to the header. Optional in the scheme.
    void setPayload(const ns::Data& payload, std::string_view contentType);

    // The Authorization value: Hawk id="", mac="", ts="", nonce=""[, hash=""][, ext=""]. The timestamp
    // (now plus the host's clock offset) and the nonce are fixed by the first call.
    [[nodiscard]] std::string requestHeader();

    // Checks a Server-Authorization value against this request (the header must have been made). With a
    // payload, its hash must match the header's. nullptr when valid.
    [[nodiscard]] ns::ErrorPtr validateResponseHeader(std::string_view serverAuthorization,
                                                      const std::optional<ns::Data>& payload = std::nullopt,
                                                      std::string_view contentType = {}) const;

    // Reads a WWW-Authenticate challenge: when it carries a server time signed with our key, stores the
    // difference to the device's time as the host's clock offset and returns true.
    bool readTimeSkew(std::string_view wwwAuthenticate) const;

    [[nodiscard]] std::string host() const;
    [[nodiscard]] int port() const;
    [[nodiscard]] long long timestamp() const { return timestamp_.value_or(0); }
    [[nodiscard]] const std::string& nonce() const { return nonce_; }
    // Fixes the timestamp and nonce the header will use (tests with known values).
    void setTimestampAndNonceForTesting(long long timestamp, std::string nonce);

    // Per-host clock offsets in seconds (0 until a skew answer is read), shared by the process.
    [[nodiscard]] static long long clockOffset(std::string_view host);
    static void setClockOffset(std::string_view host, long long seconds);
    static void removeAllClockOffsetsForTesting();

    // The scheme's building blocks, public for checking against hand-computed values.
    [[nodiscard]] static std::string normalizedString(std::string_view type, long long ts, std::string_view nonce,
                                                      std::string_view method, std::string_view resource,
                                                      std::string_view host, int port, std::string_view hash,
                                                      const std::optional<std::string>& ext);
    [[nodiscard]] static std::string payloadHash(const ns::Data& payload, std::string_view contentType);
    [[nodiscard]] static std::string mac(std::string_view key, std::string_view normalized);
    // Attributes of a "Hawk a="b", c="d"" value; nullopt when malformed.
    [[nodiscard]] static std::optional<std::map<std::string, std::string>> parseHeader(std::string_view value);

private:
    [[nodiscard]] std::string resource() const;

    ns::URL url_;
    std::string method_;
    std::string id_;
    std::string key_;
    std::optional<std::string> ext_;
    std::optional<std::string> hash_;
    std::optional<long long> timestamp_;
    std::string nonce_;
};

} // namespace hawk

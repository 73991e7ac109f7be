#include "HTTP/HawkAuthenticator.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/Clock.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>

namespace hawk {

namespace {

std::mutex& offsetsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, long long>& offsets() {
    ns::enlistSharedState<&Authenticator::removeAllClockOffsetsForTesting>("hawk::Authenticator::clockOffsets");
    static std::map<std::string, long long> table;
    return table;
}

ns::ErrorPtr hawkError(ErrorCode code, std::string_view description) {
    ns::Value info = ns::Value::object();
    info.set(ns::NSLocalizedDescriptionKey, std::string(description));
    return ns::Error::make(kErrorDomain, code, info);
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// ext travels inside a quoted attribute: quotes and backslashes cannot.
bool isHeaderSafe(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c == '"' || c == '\\' || c < 0x20; });
}

} // namespace

Authenticator::Authenticator(ns::URL url, std::string_view method, std::string id, std::string key, Algorithm)
    : url_(std::move(url)), method_(method), id_(std::move(id)), key_(std::move(key)) {
    std::transform(method_.begin(), method_.end(), method_.begin(), [](unsigned char c) { return std::toupper(c); });
}

std::string Authenticator::host() const {
    return ns::text::asciiLowercased(url_.host().value_or(""));
}

int Authenticator::port() const {
    if (auto port = url_.port()) {
        return *port;
    }
    return ns::text::asciiLowercased(url_.scheme().value_or("")) == "http" ? 80 : 443;
}

std::string Authenticator::resource() const {
    // The path and query as sent, percent-encoding kept.
    auto parts = ns::URL::parse(url_.absoluteString());
    std::string path = parts && !parts->path.empty() ? parts->path : "/";
    if (parts && parts->query) {
        path += "?" + *parts->query;
    }
    return path;
}

void Authenticator::setPayload(const ns::Data& payload, std::string_view contentType) {
    hash_ = payloadHash(payload, contentType);
}

std::string Authenticator::normalizedString(std::string_view type, long long ts, std::string_view nonce,
                                            std::string_view method, std::string_view resource, std::string_view host,
                                            int port, std::string_view hash, const std::optional<std::string>& ext) {
    std::string escapedExt;
    if (ext) {
        for (char c : *ext) {
            if (c == '\\') {
                escapedExt += "\\\\";
            } else if (c == '\n') {
                escapedExt += "\\n";
            } else {
                escapedExt += c;
            }
        }
    }
    std::string out = "hawk.1.";
    out.append(type).append("\n");
    out.append(std::to_string(ts)).append("\n");
    out.append(nonce).append("\n");
    out.append(method).append("\n");
    out.append(resource).append("\n");
    out.append(ns::text::asciiLowercased(host)).append("\n");
    out.append(std::to_string(port)).append("\n");
    out.append(hash).append("\n");
    out.append(escapedExt).append("\n");
    return out;
}

std::string Authenticator::payloadHash(const ns::Data& payload, std::string_view contentType) {
    std::string type = ns::text::asciiLowercased(contentType.substr(0, contentType.find(';')));
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }), type.end());
    ns::Data input = ns::Data::fromString("hawk.1.payload\n" + type + "\n");
    input.append(payload);
    input.append("\n", 1);
    return input.sha256().base64EncodedString();
}

std::string Authenticator::mac(std::string_view key, std::string_view normalized) {
    return ns::Data::fromString(normalized).hmacSHA256(ns::Data::fromString(key)).base64EncodedString();
}

void Authenticator::setTimestampAndNonceForTesting(long long timestamp, std::string nonce) {
    timestamp_ = timestamp;
    nonce_ = std::move(nonce);
}

std::string Authenticator::requestHeader() {
    if (!timestamp_) {
        timestamp_ = static_cast<long long>(std::floor(ns::Clock::current()->wallTime())) + clockOffset(host());
        nonce_ = ns::Data::randomBytes(6).base64EncodedString();
    }
    const std::optional<std::string> ext = ext_ && isHeaderSafe(*ext_) ? ext_ : std::nullopt;
    const std::string signature = mac(key_, normalizedString("header", *timestamp_, nonce_, method_, resource(), host(),
                                                             port(), hash_.value_or(""), ext));
    std::string header = "Hawk id=\"" + id_ + "\", mac=\"" + signature + "\", ts=\"" + std::to_string(*timestamp_) +
                         "\", nonce=\"" + nonce_ + "\"";
    if (hash_) {
        header += ", hash=\"" + *hash_ + "\"";
    }
    if (ext && !ext->empty()) {
        header += ", ext=\"" + *ext + "\"";
    }
    return header;
}

std::optional<std::map<std::string, std::string>> Authenticator::parseHeader(std::string_view value) {
    while (!value.empty() && value.front() == ' ') {
        value.remove_prefix(1);
    }
    if (value.size() < 4 || ns::text::asciiLowercased(value.substr(0, 4)) != "hawk") {
        return std::nullopt;
    }
    value.remove_prefix(4);
    std::map<std::string, std::string> attributes;
    std::size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && (value[i] == ' ' || value[i] == ',')) {
            ++i;
        }
        if (i >= value.size()) {
            break;
        }
        const std::size_t eq = value.find('=', i);
        if (eq == std::string_view::npos || eq + 1 >= value.size() || value[eq + 1] != '"') {
            return std::nullopt;
        }
        std::string name(value.substr(i, eq - i));
        const std::size_t close = value.find('"', eq + 2);
        if (name.empty() || close == std::string_view::npos || attributes.count(name)) {
            return std::nullopt;
        }
        attributes[name] = std::string(value.substr(eq + 2, close - eq - 2));
        i = close + 1;
    }
    return attributes;
}

ns::ErrorPtr Authenticator::validateResponseHeader(std::string_view serverAuthorization,
                                                   const std::optional<ns::Data>& payload,
                                                   std::string_view contentType) const {
    if (serverAuthorization.empty()) {
        return hawkError(ErrorMissingHeader, "Missing Server-Authorization header");
    }
    auto attributes = parseHeader(serverAuthorization);
    if (!attributes || !attributes->count("mac") || !timestamp_) {
        return hawkError(ErrorMalformedHeader, "Invalid Server-Authorization header");
    }
    std::optional<std::string> ext;
    if (auto it = attributes->find("ext"); it != attributes->end()) {
        ext = it->second;
    }
    const std::string hash = attributes->count("hash") ? attributes->at("hash") : "";
    const std::string expected =
        mac(key_, normalizedString("response", *timestamp_, nonce_, method_, resource(), host(), port(), hash, ext));
    if (!equalInConstantTime(expected, attributes->at("mac"))) {
        return hawkError(ErrorBadMac, "Bad response mac");
    }
    if (payload) {
        if (hash.empty() || !equalInConstantTime(hash, payloadHash(*payload, contentType))) {
            return hawkError(ErrorBadPayloadHash, "Bad response payload mac");
        }
    }
    return nullptr;
}

bool Authenticator::readTimeSkew(std::string_view wwwAuthenticate) const {
    auto attributes = parseHeader(wwwAuthenticate);
    if (!attributes || !attributes->count("ts") || !attributes->count("tsm")) {
        return false;
    }
    const std::string& ts = attributes->at("ts");
    if (ts.empty() || ts.size() > 15 ||
        !std::all_of(ts.begin(), ts.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return false;
    }
    if (!equalInConstantTime(mac(key_, "hawk.1.ts\n" + ts + "\n"), attributes->at("tsm"))) {
        return false;
    }
    const long long serverTime = std::stoll(ts);
    setClockOffset(host(), serverTime - static_cast<long long>(std::floor(ns::Clock::current()->wallTime())));
    return true;
}

long long Authenticator::clockOffset(std::string_view host) {
    std::lock_guard lock(offsetsMutex());
    auto it = offsets().find(ns::text::asciiLowercased(host));
    return it == offsets().end() ? 0 : it->second;
}

void Authenticator::setClockOffset(std::string_view host, long long seconds) {
    std::lock_guard lock(offsetsMutex());
    offsets()[ns::text::asciiLowercased(host)] = seconds;
}

void Authenticator::removeAllClockOffsetsForTesting() {
    std::lock_guard lock(offsetsMutex());
    offsets().clear();
}

} // namespace hawk

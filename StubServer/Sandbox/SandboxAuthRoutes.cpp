#include "Sandbox/SandboxAuthRoutes.h"

#include "Sandbox/RouteHelpers.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>

namespace sandbox {

using nlohmann::json;

namespace {

std::string envOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string base64(const unsigned char* bytes, std::size_t length) {
    std::string out(4 * ((length + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(length));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string hmac(const std::string& key, const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest, &length);
    return base64(digest, length);
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Attributes of a "Hawk a="b", c="d"" value.
std::optional<std::map<std::string, std::string>> parseHawk(const std::string& value) {
    if (lowered(value.substr(0, 5)) != "hawk ") {
        return std::nullopt;
    }
    std::map<std::string, std::string> attributes;
    std::size_t i = 5;
    while (i < value.size()) {
        while (i < value.size() && (value[i] == ' ' || value[i] == ',')) {
            ++i;
        }
        const std::size_t eq = value.find("=\"", i);
        if (i >= value.size()) {
            break;
        }
        if (eq == std::string::npos) {
            return std::nullopt;
        }
        const std::size_t close = value.find('"', eq + 2);
        if (close == std::string::npos) {
            return std::nullopt;
        }
        attributes[value.substr(i, eq - i)] = value.substr(eq + 2, close - eq - 2);
        i = close + 1;
    }
    return attributes;
}

std::string normalized(const std::string& type, const std::string& ts, const std::string& nonce,
                       const std::string& method, const std::string& resource, const std::string& host, int port,
                       const std::string& hash, const std::string& ext) {
    return "hawk.1." + type + "\n" + ts + "\n" + nonce + "\n" + method + "\n" + resource + "\n" + lowered(host) + "\n" +
           std::to_string(port) + "\n" + hash + "\n" + ext + "\n";
}

long long now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void unauthorized(httplib::Response& res, const std::string& challenge, const std::string& code) {
    res.set_header("WWW-Authenticate", challenge);
    sendJSON(res, {{"errors", json::array({{{"code", code}, {"message", "Hawk authentication failed"}}})}}, 401);
}

} // namespace

std::string hawkId() {
    return envOr("VELBRIN_SANDBOX_HAWK_ID", "velbrin-sandbox-client");
}

std::string hawkKey() {
    return envOr("VELBRIN_SANDBOX_HAWK_KEY",
                 "c2FuZGJveC1vbmx5LWhhd2sta2V5LWZvci1sb2NhbC10ZXN0cy1ub3QtYS1wcm9kdWN0aW9uLXNlY3JldC0wMQ==");
}

void installAuthRoutes(httplib::Server& s, bool secure) {
    // Checks the request's Hawk header; answers 401 with a challenge (a signed server time for a stale
    // timestamp) or the echo of the request signed with Server-Authorization. ?bypass=1 keeps the bypass
    // header, ?tamper=1 signs the answer wrongly, ?cache=N lets clients keep the answer for N seconds (its
    // signature then only fits the request that fetched it).
    const auto hawkEcho = [secure](const httplib::Request& req, httplib::Response& res) {
        const bool bypass = req.has_param("bypass");
        if (!bypass) {
            res.headers.erase("x-hawk-bypass");
        }
        const auto attributes = parseHawk(req.get_header_value("Authorization"));
        if (!attributes || !attributes->count("mac") || !attributes->count("ts") || !attributes->count("nonce") ||
            attributes->count("id") == 0 || attributes->at("id") != hawkId()) {
            unauthorized(res, "Hawk error=\"Missing credentials\"", "HAWK_MISSING");
            return;
        }
        std::string host = req.get_header_value("Host");
        int port = secure ? 443 : 80;
        if (const auto colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos) {
            port = std::atoi(host.c_str() + colon + 1);
            host.resize(colon);
        }
        const auto& a = *attributes;
        const std::string ext = a.count("ext") ? a.at("ext") : "";
        const std::string hash = a.count("hash") ? a.at("hash") : "";
        const std::string expected = hmac(
            hawkKey(), normalized("header", a.at("ts"), a.at("nonce"), req.method, req.target, host, port, hash, ext));
        if (expected.size() != a.at("mac").size() ||
            CRYPTO_memcmp(expected.data(), a.at("mac").data(), expected.size()) != 0) {
            unauthorized(res, "Hawk error=\"Bad mac\"", "HAWK_BAD_MAC");
            return;
        }
        const long long ts = std::atoll(a.at("ts").c_str());
        if (std::llabs(ts - now()) > 60) {
            const std::string serverTime = std::to_string(now());
            unauthorized(res,
                         "Hawk ts=\"" + serverTime + "\", tsm=\"" + hmac(hawkKey(), "hawk.1.ts\n" + serverTime + "\n") +
                             "\", error=\"Stale timestamp\"",
                         "HAWK_STALE");
            return;
        }
        std::string mac = hmac(
            hawkKey(), normalized("response", a.at("ts"), a.at("nonce"), req.method, req.target, host, port, "", ""));
        if (req.has_param("tamper")) {
            mac[0] = mac[0] == 'A' ? 'B' : 'A';
        }
        res.set_header("Server-Authorization", "Hawk mac=\"" + mac + "\"");
        if (req.has_param("cache")) {
            res.set_header("Cache-Control",
                           "max-age=" + std::to_string(std::atol(req.get_param_value("cache").c_str())));
        }
        sendJSON(res, {{"method", req.method},
                       {"path", req.path},
                       {"ext", ext},
                       {"ts", ts},
                       {"nonce", a.at("nonce")},
                       {"body", req.body}});
    };
    s.Get("/sandbox/hawk/echo", hawkEcho);
    s.Post("/sandbox/hawk/echo", hawkEcho);
    s.Put("/sandbox/hawk/echo", hawkEcho);
    s.Delete("/sandbox/hawk/echo", hawkEcho);

    // A token refresh: every call hands out the next access token.
    s.Post("/sandbox/auth/token", [](const httplib::Request&, httplib::Response& res) {
        static std::atomic<int> serial{0};
        const int n = ++serial;
        sendJSON(res, {{"access_token", "sandbox-access-" + std::to_string(n)},
                       {"refresh_token", "sandbox-refresh-" + std::to_string(n)},
                       {"expires_in", 3600}});
    });

    // An array where the client expects an object.
    s.Get("/sandbox/json/array", [](const httplib::Request&, httplib::Response& res) {
        sendJSON(res, json::array({{{"id", 1}}, {{"id", 2}}}));
    });
}

} // namespace sandbox

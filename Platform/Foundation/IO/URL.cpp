#include "Foundation/IO/URL.h"

#include "Foundation/Core/CharacterSet.h"
#include "Foundation/Core/Text.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace ns {

namespace {

bool isAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Characters that may appear in URL text at all (RFC 3986 unreserved, reserved and '%').
bool isURLCharacter(char c) {
    if (isAlpha(c) || isDigit(c)) {
        return true;
    }
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case ':':
    case '/':
    case '?':
    case '#':
    case '[':
    case ']':
    case '@':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case '%':
        return true;
    default:
        return false;
    }
}

bool hasBracket(std::string_view text) {
    return text.find_first_of("[]") != std::string_view::npos;
}

std::string decodedOrRaw(const std::string& text) {
    return text::removingPercentEncoding(text).value_or(text);
}

// "[...]" holding an IPv6 address (with an optional "%25" zone) or an IPvFuture literal ("v1.x").
bool isIPLiteral(std::string_view bracketed) {
    if (bracketed.size() < 3 || bracketed.front() != '[' || bracketed.back() != ']') {
        return false;
    }
    const std::string_view inside = bracketed.substr(1, bracketed.size() - 2);
    if (inside[0] == 'v' || inside[0] == 'V') {
        const auto dot = inside.find('.');
        return dot != std::string_view::npos && dot > 1 && dot + 1 < inside.size() &&
               std::all_of(inside.begin() + 1, inside.begin() + static_cast<std::ptrdiff_t>(dot), isHex);
    }
    const std::string address(inside.substr(0, inside.find("%25")));
    in6_addr ignored{};
    return inet_pton(AF_INET6, address.c_str(), &ignored) == 1 &&
           (address.size() == inside.size() || address.size() + 3 < inside.size());
}

std::string removeDotSegments(std::string_view input) {
    std::string in(input);
    std::string out;
    while (!in.empty()) {
        if (in.starts_with("../")) {
            in.erase(0, 3);
        } else if (in.starts_with("./")) {
            in.erase(0, 2);
        } else if (in.starts_with("/./")) {
            in.erase(0, 2);
        } else if (in == "/.") {
            in = "/";
        } else if (in.starts_with("/../") || in == "/..") {
            in = in == "/.." ? "/" : in.substr(3);
            const auto slash = out.rfind('/');
            out.erase(slash == std::string::npos ? 0 : slash);
        } else if (in == "." || in == "..") {
            in.clear();
        } else {
            const auto next = in.find('/', in[0] == '/' ? 1 : 0);
            const auto segment = in.substr(0, next);
            out += segment;
            in.erase(0, segment.size());
        }
    }
    return out;
}

URL::Parts resolve(const URL::Parts& base, const URL::Parts& ref) {
    URL::Parts target;
    if (ref.hasAuthority) {
        target = ref;
        target.path = removeDotSegments(ref.path);
    } else {
        if (ref.path.empty()) {
            target.path = base.path;
            target.query = ref.query ? ref.query : base.query;
        } else {
            if (ref.path.starts_with('/')) {
                target.path = removeDotSegments(ref.path);
            } else {
                std::string merged;
                if (base.hasAuthority && base.path.empty()) {
                    merged = "/" + ref.path;
                } else {
                    const auto slash = base.path.rfind('/');
                    merged = (slash == std::string::npos ? std::string() : base.path.substr(0, slash + 1)) + ref.path;
                }
                target.path = removeDotSegments(merged);
            }
            target.query = ref.query;
        }
        target.hasAuthority = base.hasAuthority;
        target.user = base.user;
        target.password = base.password;
        target.host = base.host;
        target.port = base.port;
    }
    target.scheme = base.scheme;
    target.fragment = ref.fragment;
    return target;
}

} // namespace

std::string URL::Parts::string() const {
    std::string out;
    if (scheme) {
        out += *scheme + ":";
    }
    if (hasAuthority) {
        out += "//";
        if (user || password) {
            out += user.value_or("");
            if (password) {
                out += ":" + *password;
            }
            out += "@";
        }
        out += host;
        if (port) {
            out += ":" + *port;
        }
    }
    out += path;
    if (query) {
        out += "?" + *query;
    }
    if (fragment) {
        out += "#" + *fragment;
    }
    return out;
}

std::optional<URL::Parts> URL::parse(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!isURLCharacter(c)) {
            return std::nullopt;
        }
        if (c == '%' && (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))) {
            return std::nullopt;
        }
    }
    Parts parts;
    std::string_view rest = text;
    if (isAlpha(rest[0])) {
        std::size_t i = 1;
        while (i < rest.size() &&
               (isAlpha(rest[i]) || isDigit(rest[i]) || rest[i] == '+' || rest[i] == '-' || rest[i] == '.')) {
            ++i;
        }
        if (i < rest.size() && rest[i] == ':') {
            parts.scheme = std::string(rest.substr(0, i));
            rest.remove_prefix(i + 1);
        }
    }
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        parts.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
        if (parts.fragment->find('#') != std::string::npos) {
            return std::nullopt;
        }
    }
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        parts.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        parts.hasAuthority = true;
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            const std::string_view userInfo = authority.substr(0, at);
            authority.remove_prefix(at + 1);
            if (hasBracket(userInfo)) {
                return std::nullopt;
            }
            const auto colon = userInfo.find(':');
            parts.user = std::string(userInfo.substr(0, colon));
            if (colon != std::string_view::npos) {
                parts.password = std::string(userInfo.substr(colon + 1));
            }
        }
        std::string_view hostPort = authority;
        std::size_t portColon = std::string_view::npos;
        if (hostPort.starts_with('[')) {
            const auto close = hostPort.find(']');
            if (close == std::string_view::npos || hasBracket(hostPort.substr(1, close - 1))) {
                return std::nullopt;
            }
            if (close + 1 < hostPort.size()) {
                if (hostPort[close + 1] != ':') {
                    return std::nullopt;
                }
                portColon = close + 1;
            }
        } else {
            if (hasBracket(hostPort)) {
                return std::nullopt;
            }
            portColon = hostPort.rfind(':');
        }
        parts.host = std::string(hostPort.substr(0, portColon));
        // A colon belongs in a host only inside an IP literal's brackets; a name holding one, written or
        // encoded, is refused (nothing can rebuild it from its decoded form).
        if (parts.host.starts_with('[') ? !isIPLiteral(parts.host)
                                        : decodedOrRaw(parts.host).find(':') != std::string::npos) {
            return std::nullopt;
        }
        if (portColon != std::string_view::npos) {
            const std::string_view port = hostPort.substr(portColon + 1);
            if (port.size() > 9 || !std::all_of(port.begin(), port.end(), isDigit)) {
                return std::nullopt;
            }
            parts.port = std::string(port);
        }
    }
    if (hasBracket(rest) || (parts.query && hasBracket(*parts.query)) ||
        (parts.fragment && hasBracket(*parts.fragment))) {
        return std::nullopt;
    }
    // A reference without scheme and authority may not have a colon in its first segment (it would read
    // as a scheme once written out again).
    if (!parts.scheme && !parts.hasAuthority && rest.substr(0, rest.find('/')).find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    parts.path = std::string(rest);
    return parts;
}

URL URL::fromParts(const Parts& parts) {
    URL url;
    url.parts_ = parts;
    url.absolute_ = parts.string();
    url.relative_ = url.absolute_;
    return url;
}

std::optional<URL> URL::URLWithString(std::string_view text) {
    auto parts = parse(text);
    if (!parts) {
        return std::nullopt;
    }
    URL url;
    url.parts_ = std::move(*parts);
    url.relative_ = std::string(text);
    url.absolute_ = url.relative_;
    return url;
}

std::optional<URL> URL::URLWithString(std::string_view text, const URL& relativeToURL) {
    // An empty reference is the base itself.
    auto ref = text.empty() ? std::optional<Parts>(Parts{}) : parse(text);
    if (!ref) {
        return std::nullopt;
    }
    if (ref->scheme) {
        return URLWithString(text);
    }
    URL url = fromParts(resolve(relativeToURL.parts_, *ref));
    url.relative_ = std::string(text);
    url.base_ = std::make_shared<const URL>(relativeToURL.absoluteURL());
    return url;
}

URL URL::fileURLWithPath(std::string_view path) {
    std::string absolute(path);
    if (!absolute.starts_with('/')) {
        std::error_code ignored;
        absolute = (std::filesystem::current_path(ignored) / absolute).string();
    }
    Parts parts;
    parts.scheme = "file";
    parts.hasAuthority = true;
    parts.path = text::addingPercentEncoding(absolute, CharacterSet::URLPathAllowedCharacterSet());
    return fromParts(parts);
}

std::optional<URL> URL::baseURL() const {
    if (!base_) {
        return std::nullopt;
    }
    return *base_;
}

URL URL::absoluteURL() const {
    if (!base_) {
        return *this;
    }
    return fromParts(parts_);
}

std::optional<std::string> URL::scheme() const {
    return parts_.scheme;
}

std::optional<std::string> URL::host() const {
    if (!parts_.hasAuthority || parts_.host.empty()) {
        return std::nullopt;
    }
    std::string host = parts_.host;
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    return decodedOrRaw(host);
}

std::optional<int> URL::port() const {
    if (!parts_.port || parts_.port->empty()) {
        return std::nullopt;
    }
    return std::stoi(*parts_.port);
}

std::optional<std::string> URL::user() const {
    return parts_.user ? std::optional<std::string>(decodedOrRaw(*parts_.user)) : std::nullopt;
}

std::optional<std::string> URL::password() const {
    return parts_.password ? std::optional<std::string>(decodedOrRaw(*parts_.password)) : std::nullopt;
}

std::string URL::path() const {
    std::string path = decodedOrRaw(parts_.path);
    if (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::optional<std::string> URL::query() const {
    return parts_.query;
}

std::optional<std::string> URL::fragment() const {
    return parts_.fragment;
}

std::string URL::resourceSpecifier() const {
    if (!parts_.scheme) {
        return absolute_;
    }
    return absolute_.substr(parts_.scheme->size() + 1);
}

std::vector<std::string> URL::pathComponents() const {
    std::vector<std::string> components;
    const std::string path = this->path();
    if (path.empty()) {
        return components;
    }
    if (path.starts_with('/')) {
        components.emplace_back("/");
    }
    std::size_t start = 0;
    while (start < path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end > start) {
            components.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return components;
}

std::string URL::lastPathComponent() const {
    const std::string path = this->path();
    if (path.empty() || path == "/") {
        return path;
    }
    return path.substr(path.rfind('/') + 1);
}

std::string URL::pathExtension() const {
    const std::string last = lastPathComponent();
    const auto dot = last.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return {};
    }
    return last.substr(dot + 1);
}

bool URL::isFileURL() const {
    if (!parts_.scheme || parts_.scheme->size() != 4) {
        return false;
    }
    std::string scheme = *parts_.scheme;
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    return scheme == "file";
}

bool URL::hasDirectoryPath() const {
    return parts_.path.ends_with('/');
}

URL URL::URLByAppendingPathComponent(std::string_view component) const {
    if (component.empty()) {
        return absoluteURL();
    }
    std::string encoded = text::addingPercentEncoding(component, CharacterSet::URLPathAllowedCharacterSet());
    Parts parts = parts_;
    if (parts.path.empty()) {
        parts.path = parts.hasAuthority && !encoded.starts_with('/') ? "/" + encoded : encoded;
    } else if (parts.path.ends_with('/')) {
        parts.path += encoded.starts_with('/') ? encoded.substr(1) : encoded;
    } else {
        parts.path += encoded.starts_with('/') ? encoded : "/" + encoded;
    }
    return fromParts(parts);
}

URL URL::URLByAppendingPathExtension(std::string_view extension) const {
    Parts parts = parts_;
    const bool trailingSlash = parts.path.size() > 1 && parts.path.ends_with('/');
    if (trailingSlash) {
        parts.path.pop_back();
    }
    if (extension.empty() || parts.path.empty() || parts.path.ends_with('/')) {
        return absoluteURL();
    }
    parts.path += "." + text::addingPercentEncoding(extension, CharacterSet::URLPathAllowedCharacterSet());
    if (trailingSlash) {
        parts.path += '/';
    }
    return fromParts(parts);
}

URL URL::URLByDeletingLastPathComponent() const {
    Parts parts = parts_;
    std::string path = parts.path;
    if (path.size() > 1 && path.ends_with('/')) {
        path.pop_back();
    }
    const auto slash = path.rfind('/');
    if (path.empty() || path == "/") {
        return absoluteURL();
    }
    parts.path = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return fromParts(parts);
}

std::string redactedURLString(std::string_view text) {
    constexpr std::string_view kMask = "***";
    const std::size_t hash = std::min(text.find('#'), text.size());
    const std::size_t question = std::min(text.find('?'), hash);
    std::string out;
    std::string_view head = text.substr(0, question);
    // A password in the authority: "scheme://user:password@host".
    if (const auto start = head.find("//"); start != std::string_view::npos) {
        const std::string_view authority = head.substr(start + 2, head.find('/', start + 2) - (start + 2));
        const auto at = authority.rfind('@');
        const auto colon = authority.substr(0, at == std::string_view::npos ? 0 : at).find(':');
        if (at != std::string_view::npos && colon != std::string_view::npos && colon + 1 < at) {
            const std::size_t from = start + 2 + colon + 1;
            out.append(head.substr(0, from)).append(kMask);
            head.remove_prefix(start + 2 + at);
        }
    }
    out.append(head);
    if (question < hash) {
        out += '?';
        std::string_view query = text.substr(question + 1, hash - question - 1);
        for (bool first = true; first || !query.empty(); first = false) {
            const std::size_t amp = std::min(query.find('&'), query.size());
            const std::string_view item = query.substr(0, amp);
            if (!first) {
                out += '&';
            }
            if (const auto equals = item.find('='); equals != std::string_view::npos) {
                out.append(item.substr(0, equals + 1)).append(equals + 1 < item.size() ? kMask : "");
            } else if (!item.empty()) {
                out.append(kMask);
            }
            if (amp == query.size()) {
                break;
            }
            query.remove_prefix(amp + 1);
            if (query.empty()) {
                out += '&';
            }
        }
    }
    if (hash < text.size()) {
        out.append("#").append(hash + 1 < text.size() ? kMask : "");
    }
    return out;
}

bool isLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const std::string name = text::asciiLowercased(host);
    if (name == "localhost") {
        return true;
    }
    // inet_pton takes the plain dotted quad only (no "127.1", no octal or hexadecimal parts).
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    return inet_pton(AF_INET6, name.c_str(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

bool URL::operator==(const URL& other) const {
    if (relative_ != other.relative_ || static_cast<bool>(base_) != static_cast<bool>(other.base_)) {
        return false;
    }
    return !base_ || base_->absolute_ == other.base_->absolute_;
}

} // namespace ns

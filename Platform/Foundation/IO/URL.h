#pragma once
// A URL parsed by the platform's rules: text with characters a URL may not carry does not parse,
// components come out percent-encoded (query, fragment) or decoded (host, path, user), and a
// relative reference resolves against its base (RFC 3986).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

class URL {
public:
    // nullopt for empty text, characters outside the URL set, a bad percent escape, a non-numeric port,
    // brackets outside the host, a host with a colon (written or encoded) that is not a bracketed IP
    // literal, or a colon in the first segment of a path without scheme and authority.
    static std::optional<URL> URLWithString(std::string_view text);
    static std::optional<URL> URLWithString(std::string_view text, const URL& relativeToURL);
    // "file://" URL of an absolute path (percent-encoded).
    static URL fileURLWithPath(std::string_view path);

    // The text the URL was made from, and the resolved text when there is a base.
    [[nodiscard]] const std::string& relativeString() const { return relative_; }
    [[nodiscard]] const std::string& absoluteString() const { return absolute_; }
    [[nodiscard]] std::optional<URL> baseURL() const;
    [[nodiscard]] URL absoluteURL() const;

    [[nodiscard]] std::optional<std::string> scheme() const;
    // Decoded; nullopt without an authority or with an empty host. IPv6 hosts come without brackets.
    [[nodiscard]] std::optional<std::string> host() const;
    [[nodiscard]] std::optional<int> port() const;
    [[nodiscard]] std::optional<std::string> user() const;
    [[nodiscard]] std::optional<std::string> password() const;
    // Decoded, without a trailing slash (except for "/" itself); empty when there is none.
    [[nodiscard]] std::string path() const;
    // Percent-encoded as in the text.
    [[nodiscard]] std::optional<std::string> query() const;
    [[nodiscard]] std::optional<std::string> fragment() const;
    // Everything after "scheme:".
    [[nodiscard]] std::string resourceSpecifier() const;

    [[nodiscard]] std::vector<std::string> pathComponents() const;
    [[nodiscard]] std::string lastPathComponent() const;
    [[nodiscard]] std::string pathExtension() const;
    [[nodiscard]] bool isFileURL() const;
    [[nodiscard]] bool hasDirectoryPath() const;

    // Adds a path component (percent-encoded; '/' inside it separates further components).
    [[nodiscard]] URL URLByAppendingPathComponent(std::string_view component) const;
    [[nodiscard]] URL URLByAppendingPathExtension(std::string_view extension) const;
    [[nodiscard]] URL URLByDeletingLastPathComponent() const;

    [[nodiscard]] std::string description() const { return absolute_; }
    bool operator==(const URL& other) const;

    // The components of a URL text as written (percent-encoded); the parser shared with URLComponents.
    struct Parts {
        std::optional<std::string> scheme;
        bool hasAuthority = false;
        std::optional<std::string> user;
        std::optional<std::string> password;
        std::string host;
        std::optional<std::string> port;
        std::string path;
        std::optional<std::string> query;
        std::optional<std::string> fragment;

        [[nodiscard]] std::string string() const;
    };
    static std::optional<Parts> parse(std::string_view text);

private:
    URL() = default;
    static URL fromParts(const Parts& parts);

    std::string relative_;
    std::string absolute_;
    Parts parts_; // of the absolute form
    std::shared_ptr<const URL> base_;
};

// URL text as logs and error descriptions show it: query values, a query item without "=" (it may be a token
// itself), the fragment and a password become "***"; names, host and path stay. Works on text that does not
// parse too.
[[nodiscard]] std::string redactedURLString(std::string_view text);

// Whether a host is this machine's loopback: an IPv4 literal in 127.0.0.0/8, the IPv6 literal ::1 (with or
// without brackets), or the name "localhost". Nothing else: a name that merely starts with "127." is not.
[[nodiscard]] bool isLoopbackHost(std::string_view host);

} // namespace ns

#pragma once
// Builds and takes apart URLs component by component. Setters of the plain properties percent-encode
// what the component may not carry; the percentEncoded... properties take and give the text as is.
// Query items encode as the platform does: a blank becomes %20, '"' %22, '|' %7C, while + - , stay,
// and '&' '=' inside a name or value are encoded so the pairs read back the same.

#include "Foundation/IO/URL.h"
#include "Foundation/IO/URLQueryItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

class URLComponents {
public:
    URLComponents() = default;
    // nullopt when the text is not a valid URL.
    static std::optional<URLComponents> componentsWithString(std::string_view text);
    static URLComponents componentsWithURL(const ns::URL& url, bool resolvingAgainstBaseURL = true);

    // The assembled text; nullopt when the parts cannot form a URL (a path not starting with "/"
    // after an authority, a path starting with "//" without one, or a colon in the first segment of a
    // path without scheme and authority).
    [[nodiscard]] std::optional<std::string> string() const;
    [[nodiscard]] std::optional<ns::URL> URL() const;
    [[nodiscard]] std::optional<ns::URL> URLRelativeToURL(const ns::URL& base) const;

    [[nodiscard]] const std::optional<std::string>& scheme() const { return parts_.scheme; }
    void setScheme(std::optional<std::string> scheme) { parts_.scheme = std::move(scheme); }

    // Decoded values; the setters encode.
    [[nodiscard]] std::optional<std::string> user() const;
    void setUser(const std::optional<std::string>& user);
    [[nodiscard]] std::optional<std::string> password() const;
    void setPassword(const std::optional<std::string>& password);
    [[nodiscard]] std::optional<std::string> host() const;
    void setHost(const std::optional<std::string>& host);
    [[nodiscard]] std::optional<int> port() const;
    void setPort(std::optional<int> port);
    [[nodiscard]] std::string path() const;
    void setPath(std::string_view path);
    [[nodiscard]] std::optional<std::string> query() const;
    void setQuery(const std::optional<std::string>& query);
    [[nodiscard]] std::optional<std::string> fragment() const;
    void setFragment(const std::optional<std::string>& fragment);

    [[nodiscard]] const std::optional<std::string>& percentEncodedUser() const { return parts_.user; }
    void setPercentEncodedUser(std::optional<std::string> user) {
        parts_.user = std::move(user);
        syncAuthority();
    }
    [[nodiscard]] const std::optional<std::string>& percentEncodedPassword() const { return parts_.password; }
    void setPercentEncodedPassword(std::optional<std::string> password);
    [[nodiscard]] std::optional<std::string> percentEncodedHost() const;
    void setPercentEncodedHost(std::optional<std::string> host);
    [[nodiscard]] const std::string& percentEncodedPath() const { return parts_.path; }
    void setPercentEncodedPath(std::string path) { parts_.path = std::move(path); }
    [[nodiscard]] const std::optional<std::string>& percentEncodedQuery() const { return parts_.query; }
    void setPercentEncodedQuery(std::optional<std::string> query) { parts_.query = std::move(query); }
    [[nodiscard]] const std::optional<std::string>& percentEncodedFragment() const { return parts_.fragment; }
    void setPercentEncodedFragment(std::optional<std::string> fragment) { parts_.fragment = std::move(fragment); }

    // Items of the query in order, decoded; nullopt without a query, empty for an empty one.
    [[nodiscard]] std::optional<std::vector<URLQueryItem>> queryItems() const;
    // nullopt removes the query; an empty list leaves an empty one ("?").
    void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);
    // The same without decoding or encoding (the caller's items must already be encoded).
    [[nodiscard]] std::optional<std::vector<URLQueryItem>> percentEncodedQueryItems() const;
    void setPercentEncodedQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

    // The encoding of one query item's name or value.
    [[nodiscard]] static std::string percentEncodedQueryItemText(std::string_view text);

private:
    void syncAuthority();

    URL::Parts parts_;
    bool hasHost_ = false; // a host was given, perhaps empty
};

} // namespace ns

#include "Foundation/IO/URLComponents.h"

#include "Foundation/Core/CharacterSet.h"
#include "Foundation/Core/Text.h"

namespace ns {

namespace {

std::optional<std::string> decoded(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    return text::removingPercentEncoding(*text);
}

std::optional<std::string> encoded(const std::optional<std::string>& text, const CharacterSet& allowed) {
    if (!text) {
        return std::nullopt;
    }
    return text::addingPercentEncoding(*text, allowed);
}

const CharacterSet& queryItemAllowed() {
    // The query set without '&' and '=', which separate the items.
    // Never destroyed: requests built on workers may still use it while the process exits.
    static const CharacterSet& set = *new CharacterSet(CharacterSet::characterSetWithCharactersInString(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$'()*+,;:@/?"));
    return set;
}

} // namespace

std::optional<URLComponents> URLComponents::componentsWithString(std::string_view text) {
    auto parts = URL::parse(text);
    if (!parts) {
        return std::nullopt;
    }
    URLComponents components;
    components.parts_ = std::move(*parts);
    components.hasHost_ = components.parts_.hasAuthority;
    return components;
}

URLComponents URLComponents::componentsWithURL(const ns::URL& url, bool resolvingAgainstBaseURL) {
    const std::string& text = resolvingAgainstBaseURL ? url.absoluteString() : url.relativeString();
    // Text of a URL always parses.
    return *componentsWithString(text);
}

std::optional<std::string> URLComponents::string() const {
    if (parts_.hasAuthority && !parts_.path.empty() && !parts_.path.starts_with('/')) {
        return std::nullopt;
    }
    if (!parts_.hasAuthority && parts_.path.starts_with("//")) {
        return std::nullopt;
    }
    // Without scheme and authority a colon in the first segment would read back as a scheme.
    if (!parts_.scheme && !parts_.hasAuthority &&
        parts_.path.substr(0, parts_.path.find('/')).find(':') != std::string::npos) {
        return std::nullopt;
    }
    return parts_.string();
}

std::optional<ns::URL> URLComponents::URL() const {
    const auto text = string();
    if (!text) {
        return std::nullopt;
    }
    return ns::URL::URLWithString(*text);
}

std::optional<ns::URL> URLComponents::URLRelativeToURL(const ns::URL& base) const {
    const auto text = string();
    if (!text) {
        return std::nullopt;
    }
    return ns::URL::URLWithString(*text, base);
}

void URLComponents::syncAuthority() {
    // An empty host is a host too ("file:///p").
    parts_.hasAuthority = hasHost_ || parts_.user || parts_.password || parts_.port;
}

std::optional<std::string> URLComponents::user() const {
    return decoded(parts_.user);
}

void URLComponents::setUser(const std::optional<std::string>& user) {
    parts_.user = encoded(user, CharacterSet::URLUserAllowedCharacterSet());
    syncAuthority();
}

std::optional<std::string> URLComponents::password() const {
    return decoded(parts_.password);
}

void URLComponents::setPassword(const std::optional<std::string>& password) {
    setPercentEncodedPassword(encoded(password, CharacterSet::URLPasswordAllowedCharacterSet()));
}

void URLComponents::setPercentEncodedPassword(std::optional<std::string> password) {
    parts_.password = std::move(password);
    syncAuthority();
}

std::optional<std::string> URLComponents::host() const {
    auto host = percentEncodedHost();
    if (host && host->size() >= 2 && host->front() == '[' && host->back() == ']') {
        host = host->substr(1, host->size() - 2);
    }
    return decoded(host);
}

void URLComponents::setHost(const std::optional<std::string>& host) {
    // Brackets are syntax, not part of a host: a host with a colon can only be an IP literal and goes in
    // brackets; any other host has its brackets and colons encoded (URL refuses such a name, as it should).
    static const CharacterSet& literal = *new CharacterSet(CharacterSet::characterSetWithCharactersInString(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;=:"));
    static const CharacterSet& name = *new CharacterSet(CharacterSet::characterSetWithCharactersInString(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;="));
    if (host && host->find(':') != std::string::npos) {
        setPercentEncodedHost("[" + text::addingPercentEncoding(*host, literal) + "]");
    } else {
        setPercentEncodedHost(encoded(host, name));
    }
}

std::optional<std::string> URLComponents::percentEncodedHost() const {
    if (!parts_.hasAuthority) {
        return std::nullopt;
    }
    return parts_.host;
}

void URLComponents::setPercentEncodedHost(std::optional<std::string> host) {
    parts_.host = host.value_or("");
    hasHost_ = host.has_value();
    syncAuthority();
}

std::optional<int> URLComponents::port() const {
    if (!parts_.port || parts_.port->empty()) {
        return std::nullopt;
    }
    return std::stoi(*parts_.port);
}

void URLComponents::setPort(std::optional<int> port) {
    parts_.port = port ? std::optional<std::string>(std::to_string(*port)) : std::nullopt;
    syncAuthority();
}

std::string URLComponents::path() const {
    return text::removingPercentEncoding(parts_.path).value_or(parts_.path);
}

void URLComponents::setPath(std::string_view path) {
    parts_.path = text::addingPercentEncoding(path, CharacterSet::URLPathAllowedCharacterSet());
}

std::optional<std::string> URLComponents::query() const {
    return decoded(parts_.query);
}

void URLComponents::setQuery(const std::optional<std::string>& query) {
    parts_.query = encoded(query, CharacterSet::URLQueryAllowedCharacterSet());
}

std::optional<std::string> URLComponents::fragment() const {
    return decoded(parts_.fragment);
}

void URLComponents::setFragment(const std::optional<std::string>& fragment) {
    parts_.fragment = encoded(fragment, CharacterSet::URLFragmentAllowedCharacterSet());
}

std::optional<std::vector<URLQueryItem>> URLComponents::percentEncodedQueryItems() const {
    if (!parts_.query) {
        return std::nullopt;
    }
    std::vector<URLQueryItem> items;
    const std::string& query = *parts_.query;
    if (query.empty()) {
        return items;
    }
    std::size_t start = 0;
    while (start <= query.size()) {
        auto end = query.find('&', start);
        if (end == std::string::npos) {
            end = query.size();
        }
        const std::string pair = query.substr(start, end - start);
        const auto equals = pair.find('=');
        if (equals == std::string::npos) {
            items.push_back({pair, std::nullopt});
        } else {
            items.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
        }
        start = end + 1;
    }
    return items;
}

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
    auto items = percentEncodedQueryItems();
    if (items) {
        for (auto& item : *items) {
            item.name = text::removingPercentEncoding(item.name).value_or(item.name);
            if (item.value) {
                item.value = text::removingPercentEncoding(*item.value).value_or(*item.value);
            }
        }
    }
    return items;
}

void URLComponents::setPercentEncodedQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        parts_.query.reset();
        return;
    }
    std::string query;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const auto& item = (*items)[i];
        if (i) {
            query += '&';
        }
        query += item.name;
        if (item.value) {
            query += '=' + *item.value;
        }
    }
    parts_.query = std::move(query);
}

std::string URLComponents::percentEncodedQueryItemText(std::string_view text) {
    return text::addingPercentEncoding(text, queryItemAllowed());
}

void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        parts_.query.reset();
        return;
    }
    std::vector<URLQueryItem> encodedItems;
    encodedItems.reserve(items->size());
    for (const auto& item : *items) {
        encodedItems.push_back(
            {percentEncodedQueryItemText(item.name),
             item.value ? std::optional<std::string>(percentEncodedQueryItemText(*item.value)) : std::nullopt});
    }
    setPercentEncodedQueryItems(encodedItems);
}

} // namespace ns

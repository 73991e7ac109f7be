// Feeds arbitrary text to the URL parser: what parses is taken apart into decoded components, built again
// through URLComponents, and the rebuilt text must parse to the same components. Also runs the loopback
// test and the masking of URLs for logs over the text.

#include "Foundation/Core/Text.h"
#include "Foundation/IO/URL.h"
#include "Foundation/IO/URLComponents.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fault(const char* what, std::string_view text, const std::string& detail = {}) {
    std::fprintf(stderr, "%s\n  text: %.*s\n  %s\n", what, static_cast<int>(text.size()), text.data(), detail.c_str());
    __builtin_trap();
}

// The decoded text of a percent-encoded component, or the component itself when it does not decode.
std::string decodedOrRaw(const std::string& text) {
    return ns::text::removingPercentEncoding(text).value_or(text);
}

void checkRebuild(std::string_view text, const ns::URL& url, const ns::URLComponents& parsed) {
    ns::URLComponents rebuilt;
    rebuilt.setScheme(url.scheme());
    if (parsed.percentEncodedHost()) {
        rebuilt.setHost(url.host().value_or(""));
    }
    if (auto user = url.user()) {
        rebuilt.setUser(*user);
    }
    if (auto password = url.password()) {
        rebuilt.setPassword(*password);
    }
    rebuilt.setPort(url.port());
    const auto path = ns::text::removingPercentEncoding(parsed.percentEncodedPath());
    if (path) {
        rebuilt.setPath(*path);
    } else {
        rebuilt.setPercentEncodedPath(parsed.percentEncodedPath());
    }
    if (const auto query = parsed.query()) {
        rebuilt.setQuery(query);
    } else {
        rebuilt.setPercentEncodedQuery(parsed.percentEncodedQuery());
    }
    if (const auto fragment = parsed.fragment()) {
        rebuilt.setFragment(fragment);
    } else {
        rebuilt.setPercentEncodedFragment(parsed.percentEncodedFragment());
    }
    const auto again = rebuilt.string();
    if (!again) {
        // Without an authority a path may not start with "//": the components refuse such a path, which a
        // text can only carry encoded.
        if (!parsed.percentEncodedHost() && path && path->starts_with("//")) {
            return;
        }
        // Nor, without scheme and authority, a colon in the first segment (it would read as a scheme).
        if (!url.scheme() && !parsed.percentEncodedHost() && path &&
            path->substr(0, path->find('/')).find(':') != std::string::npos) {
            return;
        }
        fault("components rebuilt from a parsed URL form no text", text);
    }
    const auto reparsed = ns::URL::URLWithString(*again);
    if (!reparsed) {
        fault("URL refuses the text URLComponents built from its own components", text, *again);
    }
    const auto same = [&](const char* part, const auto& a, const auto& b) {
        if (a != b) {
            fault("rebuilt URL differs", text, std::string(part) + " of " + *again);
        }
    };
    same("scheme", url.scheme(), reparsed->scheme());
    same("host", url.host(), reparsed->host());
    same("port", url.port(), reparsed->port());
    same("user", url.user(), reparsed->user());
    same("password", url.password(), reparsed->password());
    same("path", decodedOrRaw(parsed.percentEncodedPath()),
         decodedOrRaw(ns::URLComponents::componentsWithURL(*reparsed).percentEncodedPath()));
    same("query", parsed.query(), ns::URLComponents::componentsWithURL(*reparsed).query());
    same("fragment", parsed.fragment(), ns::URLComponents::componentsWithURL(*reparsed).fragment());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ns::redactedURLString(text);
    (void)ns::isLoopbackHost(text);

    const auto url = ns::URL::URLWithString(text);
    const auto components = ns::URLComponents::componentsWithString(text);
    if (url.has_value() != components.has_value()) {
        fault("URL and URLComponents disagree on whether the text parses", text);
    }
    if (!url) {
        return 0;
    }
    (void)url->pathComponents();
    (void)url->lastPathComponent();
    (void)url->pathExtension();
    (void)url->URLByAppendingPathComponent("a b");
    (void)url->URLByDeletingLastPathComponent();
    (void)components->queryItems();
    if (url->host()) {
        (void)ns::isLoopbackHost(*url->host());
    }
    // A resolved reference is a URL in its own right.
    static const auto base = ns::URL::URLWithString("https://a.test/b/c?d=1#e");
    if (const auto resolved = ns::URL::URLWithString(text, *base)) {
        if (!ns::URL::URLWithString(resolved->absoluteString())) {
            fault("a resolved reference does not parse again", text, resolved->absoluteString());
        }
    }
    checkRebuild(text, *url, *components);
    return 0;
}

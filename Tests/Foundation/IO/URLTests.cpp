#include "Foundation/IO/URL.h"
#include "Foundation/IO/URLComponents.h"

#include <gtest/gtest.h>

using ns::URL;
using ns::URLComponents;
using ns::URLQueryItem;

TEST(URL, ParsesComponents) {
    const auto url = URL::URLWithString("https://user:p%40ss@Api.Example.com:8443/v2/events%20list/?q=a%20b&x#top");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->user(), "user");
    EXPECT_EQ(url->password(), "p@ss");
    EXPECT_EQ(url->host(), "Api.Example.com");
    EXPECT_EQ(url->port(), 8443);
    EXPECT_EQ(url->path(), "/v2/events list");
    EXPECT_EQ(url->query(), "q=a%20b&x");
    EXPECT_EQ(url->fragment(), "top");
    EXPECT_EQ(url->lastPathComponent(), "events list");
    EXPECT_EQ(url->absoluteString(), "https://user:p%40ss@Api.Example.com:8443/v2/events%20list/?q=a%20b&x#top");

    const auto bare = URL::URLWithString("http://localhost:8080");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->host(), "localhost");
    EXPECT_EQ(bare->path(), "");
    EXPECT_FALSE(bare->query());
    EXPECT_EQ(URL::URLWithString("http://[::1]:80/x")->host(), "::1");
    EXPECT_FALSE(URL::URLWithString("mailto:someone@example.com")->host());
    EXPECT_EQ(URL::URLWithString("mailto:someone@example.com")->resourceSpecifier(), "someone@example.com");
    EXPECT_EQ(URL::URLWithString("http://a/b?")->query(), "");
}

TEST(URL, TextThatDoesNotParse) {
    for (const char* bad : {"", "http://a b.com/", "http://a.com/\"x\"", "http://a.com/a|b", "http://a.com/%zz",
                            "http://a.com/%4", "http://a.com:80x/", "http://a.com/x[1]", "https://a.com/é",
                            "http://a.com/{id}", "http://a/#x#y", "http://a.com/\\",
                            // A colon in a host outside an IP literal's brackets, written or encoded.
                            "http://a:b:80/", "https://a%3Ab/", "http://[a:b]/", "http://[]/", "http://[v1]/",
                            // A colon in the first segment of a reference without scheme reads as a scheme.
                            "2x:y/z"}) {
        EXPECT_FALSE(URL::URLWithString(bad)) << bad;
        EXPECT_FALSE(URLComponents::componentsWithString(bad)) << bad;
    }
}

TEST(URLComponents, HostsRebuiltFromTheirDecodedFormParseTheSame) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://[::1]:8080/a", "http://[::1]:8080/a"},
        {"http://[fe80::1%25eth0]/", "http://[fe80::1%25eth0]/"},
        {"http://a%5Bb%5D/", "http://a%5Bb%5D/"},
        {"http://h%C3%A9.test/", "http://h%C3%A9.test/"},
        {"file:///tmp/x", "file:///tmp/x"},
    };
    for (const auto& [text, rebuiltText] : cases) {
        const auto url = URL::URLWithString(text);
        ASSERT_TRUE(url) << text;
        URLComponents rebuilt;
        rebuilt.setScheme(url->scheme());
        rebuilt.setHost(url->host().value_or(""));
        rebuilt.setPort(url->port());
        rebuilt.setPath(url->path());
        EXPECT_EQ(rebuilt.string(), rebuiltText) << text;
        const auto again = rebuilt.URL();
        ASSERT_TRUE(again) << text;
        EXPECT_EQ(again->host(), url->host()) << text;
    }
    URLComponents named;
    named.setScheme("http");
    named.setHost("a:b");
    EXPECT_EQ(named.string(), "http://[a:b]");
    EXPECT_FALSE(named.URL()) << "the URL refuses what is no IP literal, as it refuses the text";
}

TEST(URL, LastComponentAndExtension) {
    struct Case {
        const char* text;
        const char* last;
        const char* extension;
    };
    const Case cases[] = {
        {"https://h/a/b/file.tar.gz", "file.tar.gz", "gz"},
        {"https://h/a/b/", "b", ""},
        {"https://h/", "/", ""},
        {"https://h", "", ""},
        {"https://h/.hidden", ".hidden", ""},
        {"https://h/x.json?y=1.png", "x.json", "json"},
    };
    for (const auto& c : cases) {
        const auto url = URL::URLWithString(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->lastPathComponent(), c.last) << c.text;
        EXPECT_EQ(url->pathExtension(), c.extension) << c.text;
    }
    EXPECT_EQ(URL::URLWithString("https://h/a/b/")->pathComponents(), (std::vector<std::string>{"/", "a", "b"}));
}

TEST(URL, AppendingPathComponents) {
    const auto base = *URL::URLWithString("https://h.com");
    EXPECT_EQ(base.URLByAppendingPathComponent("v1").absoluteString(), "https://h.com/v1");
    EXPECT_EQ(base.URLByAppendingPathComponent("v1").URLByAppendingPathComponent("a b?#").absoluteString(),
              "https://h.com/v1/a%20b%3F%23");
    EXPECT_EQ(URL::URLWithString("https://h.com/x/")->URLByAppendingPathComponent("/y").absoluteString(),
              "https://h.com/x/y");
    EXPECT_EQ(URL::URLWithString("https://h.com/x?q=1")->URLByAppendingPathComponent("a/b").absoluteString(),
              "https://h.com/x/a/b?q=1");
    EXPECT_EQ(URL::URLWithString("https://h.com/x")->URLByAppendingPathExtension("json").absoluteString(),
              "https://h.com/x.json");
    EXPECT_EQ(URL::URLWithString("https://h.com/x/y/")->URLByDeletingLastPathComponent().absoluteString(),
              "https://h.com/x/");
    EXPECT_EQ(URL::fileURLWithPath("/tmp/a b.txt").absoluteString(), "file:///tmp/a%20b.txt");
    EXPECT_TRUE(URL::fileURLWithPath("/tmp").isFileURL());
}

TEST(URL, ResolvesAgainstBase) {
    // RFC 3986 section 5.4 examples.
    const auto base = *URL::URLWithString("http://a/b/c/d;p?q");
    const std::pair<const char*, const char*> cases[] = {
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {"./../g", "http://a/b/g"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"https://x/y", "https://x/y"},
    };
    for (const auto& [relative, expected] : cases) {
        const auto url = URL::URLWithString(relative, base);
        ASSERT_TRUE(url) << relative;
        EXPECT_EQ(url->absoluteString(), expected) << relative;
        EXPECT_EQ(url->relativeString(), relative);
    }
    const auto resolved = URL::URLWithString("events/1", *URL::URLWithString("https://h.com/api/"));
    EXPECT_EQ(resolved->baseURL()->absoluteString(), "https://h.com/api/");
    EXPECT_EQ(resolved->host(), "h.com");
    EXPECT_EQ(resolved->path(), "/api/events/1");
}

TEST(URLComponents, QueryItemEncodingTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "a%20b"},
        {"\"q\"", "%22q%22"},
        {"x|y", "x%7Cy"},
        {"1+2", "1+2"},
        {"a-b,c", "a-b,c"},
        {"a&b=c", "a%26b%3Dc"},
        {"é", "%C3%A9"},
        {"#", "%23"},
        {"/?:@", "/?:@"},
        {"%", "%25"},
        {"<>", "%3C%3E"},
        {"[]{}", "%5B%5D%7B%7D"},
        {"~._!*'();$", "~._!*'();$"},
    };
    for (const auto& [plain, encoded] : cases) {
        URLComponents c;
        c.setQueryItems(std::vector<URLQueryItem>{{"k", plain}});
        EXPECT_EQ(c.percentEncodedQuery(), std::string("k=") + encoded) << plain;
        EXPECT_EQ(c.queryItems()->front().value, plain);
    }
}

TEST(URLComponents, AbsentAndEmptyValuesStayApart) {
    URLComponents c = *URLComponents::componentsWithString("https://h.com/s");
    c.setQueryItems(std::vector<URLQueryItem>{{"flag", std::nullopt}, {"empty", ""}, {"q", "x y"}});
    EXPECT_EQ(c.string(), "https://h.com/s?flag&empty=&q=x%20y");
    const auto items = URLComponents::componentsWithString(*c.string())->queryItems();
    ASSERT_TRUE(items);
    EXPECT_EQ(*items, (std::vector<URLQueryItem>{{"flag", std::nullopt}, {"empty", ""}, {"q", "x y"}}));

    c.setQueryItems(std::vector<URLQueryItem>{});
    EXPECT_EQ(c.string(), "https://h.com/s?");
    c.setQueryItems(std::nullopt);
    EXPECT_EQ(c.string(), "https://h.com/s");
    EXPECT_FALSE(c.queryItems());
    EXPECT_EQ(URLComponents::componentsWithString("h?a=1&a=2&b")->queryItems()->size(), 3u);
}

TEST(URLComponents, BuildsFromParts) {
    URLComponents c;
    c.setScheme("https");
    c.setHost("api.example.com");
    c.setPort(8443);
    c.setPath("/v1/search results");
    c.setFragment("a b");
    EXPECT_EQ(c.string(), "https://api.example.com:8443/v1/search%20results#a%20b");
    const auto url = c.URL();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->path(), "/v1/search results");

    c.setPercentEncodedPath("relative");
    EXPECT_FALSE(c.string()) << "a path after an authority must start with /";

    URLComponents fromURL = URLComponents::componentsWithURL(*URL::URLWithString("http://u:p@h:1/p?q=%20#f"));
    EXPECT_EQ(fromURL.user(), "u");
    EXPECT_EQ(fromURL.password(), "p");
    EXPECT_EQ(fromURL.host(), "h");
    EXPECT_EQ(fromURL.port(), 1);
    EXPECT_EQ(fromURL.query(), "q= ");
    EXPECT_EQ(fromURL.percentEncodedQuery(), "q=%20");
    fromURL.setHost(std::nullopt);
    fromURL.setUser(std::nullopt);
    fromURL.setPassword(std::nullopt);
    fromURL.setPort(std::nullopt);
    EXPECT_EQ(fromURL.string(), "http:/p?q=%20#f");
}

TEST(URL, LoopbackHostsAreLiteralsAndLocalhostOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"127.255.3.4", true},
        {"::1", true},
        {"[::1]", true},
        {"0:0:0:0:0:0:0:1", true},
        {"127.attacker.example", false},
        {"127.0.0.1.attacker.example", false},
        {"127.0.0.1.", false},
        {"127.1", false},
        {"0177.0.0.1", false},
        {"128.0.0.1", false},
        {"126.255.255.255", false},
        {"app.velbrin.localhost", false},
        {"localhost.attacker.example", false},
        {"::2", false},
        {"::ffff:127.0.0.1", false},
        {"[::1", false},
        {"", false},
    };
    for (const auto& [host, loopback] : cases) {
        EXPECT_EQ(ns::isLoopbackHost(host), loopback) << host;
    }
}

TEST(URL, RedactedTextKeepsNamesAndDropsValues) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://a.test/p/q", "https://a.test/p/q"},
        {"https://a.test/p?token=abc&x=1", "https://a.test/p?token=***&x=***"},
        {"https://a.test/p?abc123&empty=&=v", "https://a.test/p?***&empty=&=***"},
        {"https://a.test/p?a=1&&b=2&", "https://a.test/p?a=***&&b=***&"},
        {"https://a.test/p?", "https://a.test/p?"},
        {"https://a.test/p#access_token=x", "https://a.test/p#***"},
        {"https://a.test/p?q=1#f", "https://a.test/p?q=***#***"},
        {"https://user:secret@a.test:8443/p", "https://user:***@a.test:8443/p"},
        {"https://user@a.test/p?k=v", "https://user@a.test/p?k=***"},
        {"https://a.test/p@x:y", "https://a.test/p@x:y"},
        {"not a url ?sig=zz", "not a url ?sig=***"},
        {"", ""},
    };
    for (const auto& [text, redacted] : cases) {
        EXPECT_EQ(ns::redactedURLString(text), redacted) << text;
    }
}

#include "NetTestSupport.h"

#include "Foundation/Core/Value.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Net/HTTPCacheRules.h"
#include "Foundation/Net/URLCache.h"
#include "Foundation/Net/URLError.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <iterator>

using namespace nettest;

namespace {

long serial(const Outcome& outcome) {
    return ns::Value::parseJSON(outcome.text()).value_or(ns::Value())["serial"].integerValue();
}

class HTTPCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache_ = std::make_shared<ns::URLCache>(1024 * 1024, 4 * 1024 * 1024,
                                                vltest::temporaryRoot() + "/cache/velbrin/URLCache-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        auto configuration = sandboxConfiguration();
        configuration.urlCache = cache_;
        session_ = sandboxSession(configuration);
    }
    void TearDown() override { ns::Clock::setCurrentForTesting(nullptr); }

    Outcome get(const std::string& path, ns::URLRequestCachePolicy policy = ns::URLRequestUseProtocolCachePolicy) {
        return load(*session_, ns::URLRequest(appURL(path), policy));
    }

    std::shared_ptr<ns::URLCache> cache_;
    std::shared_ptr<ns::URLSession> session_;
};

TEST_F(HTTPCacheTest, FreshAnswerIsReusedWithoutAskingTheServer) {
    const long first = serial(get("/sandbox/cache/max-age/600"));
    const auto requests = server().requestCount();
    EXPECT_EQ(serial(get("/sandbox/cache/max-age/600")), first);
    EXPECT_EQ(server().requestCount(), requests);
    EXPECT_NE(serial(get("/sandbox/cache/max-age/600", ns::URLRequestReloadIgnoringLocalCacheData)), first);
}

TEST_F(HTTPCacheTest, ExpiredAnswerIsFetchedAgain) {
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    const long first = serial(get("/sandbox/cache/max-age/60"));
    clock->advance(30);
    EXPECT_EQ(serial(get("/sandbox/cache/max-age/60")), first);
    clock->advance(31);
    EXPECT_NE(serial(get("/sandbox/cache/max-age/60")), first);
}

TEST_F(HTTPCacheTest, StoredAnswerServesOnlyRequestsWithTheSameVaryingFields) {
    const auto request = [](const char* language, const char* query = "") {
        ns::URLRequest request(appURL(std::string("/sandbox/cache/vary") + query));
        if (language) {
            request.setValue(std::string(language), "Accept-Language");
        }
        return request;
    };
    const long english = serial(load(*session_, request("en-US")));
    const long french = serial(load(*session_, request("fr-FR")));
    EXPECT_NE(french, english);
    EXPECT_EQ(serial(load(*session_, request("fr-FR"))), french);
    // The varying values survive on disk; a request without the field is not served the stored answer.
    auto reopened = std::make_shared<ns::URLCache>(1024 * 1024, 4 * 1024 * 1024, cache_->directory());
    auto configuration = sandboxConfiguration();
    configuration.urlCache = reopened;
    auto session = sandboxSession(configuration);
    EXPECT_EQ(serial(load(*session, request("fr-FR"))), french);
    EXPECT_EQ(load(*session, ns::URLRequest(appURL("/sandbox/cache/vary"), ns::URLRequestReturnCacheDataDontLoad))
                  .errorCode(),
              ns::NSURLErrorResourceUnavailable);
    EXPECT_NE(serial(load(*session_, request(nullptr))), french);
    // "Vary: *" is never stored.
    EXPECT_NE(serial(load(*session_, request("en-US", "?any=1"))), serial(load(*session_, request("en-US", "?any=1"))));
}

TEST_F(HTTPCacheTest, NoStoreAnswersAreNeverReused) {
    EXPECT_NE(serial(get("/sandbox/cache/no-store")), serial(get("/sandbox/cache/no-store")));
    EXPECT_NE(serial(get("/sandbox/ping")), -1);
    EXPECT_EQ(get("/sandbox/ping", ns::URLRequestReturnCacheDataDontLoad).errorCode(),
              ns::NSURLErrorResourceUnavailable);
}

TEST_F(HTTPCacheTest, ValidatorsRevalidateAndServeTheStoredBody) {
    for (const char* path : {"/sandbox/cache/etag", "/sandbox/cache/last-modified"}) {
        const Outcome first = get(path);
        const Outcome second = get(path);
        EXPECT_EQ(second.response->statusCode(), 200) << path;
        EXPECT_EQ(serial(second), serial(first)) << path << ": a 304 brings back the stored body";
    }
}

TEST_F(HTTPCacheTest, HookChangesTheStoredAnswerAndMaySkipIt) {
    session_->setWillCacheResponseHandler([](const std::shared_ptr<ns::URLSessionTask>&,
                                             const ns::CachedURLResponsePtr& proposed) -> ns::CachedURLResponsePtr {
        if (proposed->response()->url().path() == "/sandbox/cache/expires") {
            return nullptr;
        }
        ns::HTTPHeaderFields fields = proposed->response()->allHeaderFields();
        fields["X-CachedResponse"] = "1";
        auto marked = std::make_shared<ns::HTTPURLResponse>(proposed->response()->url(),
                                                            proposed->response()->statusCode(), "HTTP/1.1", fields);
        return std::make_shared<ns::CachedURLResponse>(marked, proposed->data(), proposed->userInfo(),
                                                       proposed->storagePolicy(), proposed->timestamp());
    });
    const Outcome live = get("/sandbox/cache/max-age/600");
    EXPECT_FALSE(live.response->valueForHTTPHeaderField("X-CachedResponse"));
    const Outcome cached = get("/sandbox/cache/max-age/600");
    EXPECT_EQ(cached.response->valueForHTTPHeaderField("x-cachedresponse"), "1");
    EXPECT_EQ(serial(cached), serial(live));
    EXPECT_NE(serial(get("/sandbox/cache/expires")), serial(get("/sandbox/cache/expires")));
}

TEST_F(HTTPCacheTest, DiskCopySurvivesANewCacheOverTheSameFolder) {
    const long first = serial(get("/sandbox/cache/max-age/600"));
    auto reopened = std::make_shared<ns::URLCache>(1024 * 1024, 4 * 1024 * 1024, cache_->directory());
    auto stored = reopened->cachedResponseForRequest(ns::URLRequest(appURL("/sandbox/cache/max-age/600")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(serial(Outcome{true, 1, stored->data(), stored->response(), nullptr}), first);
    EXPECT_EQ(stored->response()->valueForHTTPHeaderField("cache-control"), "max-age=600");
    reopened->removeAllCachedResponses();
    EXPECT_FALSE(reopened->cachedResponseForRequest(ns::URLRequest(appURL("/sandbox/cache/max-age/600"))));
}

// An entry on disk whose record was damaged: each stored field given another type, null or a number out
// of range. The record is the first line of the entry file.
class DamagedCacheEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = vltest::temporaryRoot() + "/cache/damaged-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(directory_);
    }

    [[nodiscard]] std::shared_ptr<ns::URLCache> reopened() const {
        // Memory capacity 0: every read goes to the disk.
        return std::make_shared<ns::URLCache>(0, 4 * 1024 * 1024, directory_);
    }

    void store() const {
        auto response = std::make_shared<ns::HTTPURLResponse>(request_.url(), 200, "HTTP/1.1",
                                                              ns::HTTPHeaderFields{{"Cache-Control", "max-age=600"}});
        reopened()->storeCachedResponse(
            std::make_shared<ns::CachedURLResponse>(response, ns::Data::fromString("{\"serial\": 7}"), ns::Value(),
                                                    ns::URLCacheStorageAllowed, 1800000000.0),
            request_);
    }

    // Rewrites the record of the one stored entry.
    void damage(const std::function<void(nlohmann::json&)>& change) const {
        for (const auto& file : std::filesystem::directory_iterator(directory_)) {
            std::string text = ns::Data::contentsOfFile(file.path().string())->toString();
            const auto newline = std::min(text.find('\n'), text.size());
            auto record = nlohmann::json::parse(text.substr(0, newline), nullptr, false);
            if (record.is_object() && record.contains("status")) {
                change(record);
                text.replace(0, newline, record.dump());
                ASSERT_TRUE(ns::Data::fromString(text).writeToFile(file.path().string()));
                return;
            }
        }
        FAIL() << "no stored record";
    }

    [[nodiscard]] std::size_t files() const {
        const auto it = std::filesystem::directory_iterator(directory_);
        return static_cast<std::size_t>(std::distance(begin(it), end(it)));
    }

    std::string directory_;
    ns::URLRequest request_{appURL("/sandbox/cache/max-age/600?token=t")};
};

TEST_F(DamagedCacheEntryTest, FieldOfAnotherTypeIsAMissAndTheEntryIsRemoved) {
    struct Case {
        const char* field;
        nlohmann::json value;
    };
    const Case cases[] = {
        {"status", "200"},          {"status", nullptr},    {"status", 1e300},   {"status", -1},
        {"status", 4294967496LL},   {"status", 200.5},      {"version", 11},     {"version", nullptr},
        {"timestamp", "yesterday"}, {"timestamp", nullptr}, {"timestamp", true}, {"url", 5},
        {"url", "not a url"},       {"headers", "x"},       {"userInfo", "x"},   {"vary", nullptr},
    };
    for (const auto& c : cases) {
        store();
        damage([&](nlohmann::json& record) { record[c.field] = c.value; });
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        const auto cache = reopened();
        ns::CachedURLResponsePtr cached;
        EXPECT_NO_THROW(cached = cache->cachedResponseForRequest(request_));
        const bool readable = std::string(c.field) == "userInfo" || std::string(c.field) == "vary";
        if (readable) {
            // Optional parts of the record: the answer is still served, without them.
            ASSERT_TRUE(cached);
            EXPECT_EQ(cached->data().toString(), "{\"serial\": 7}");
            cache->removeAllCachedResponses();
            continue;
        }
        EXPECT_FALSE(cached);
        EXPECT_EQ(files(), 0u) << "the unreadable entry was removed";
        // The next answer takes its place.
        store();
        ASSERT_TRUE(reopened()->cachedResponseForRequest(request_));
        reopened()->removeAllCachedResponses();
    }
}

TEST_F(DamagedCacheEntryTest, BodyAndRecordAreOneFileAndMustAgree) {
    store();
    ASSERT_EQ(files(), 1u) << "the record and its body are written together";
    const auto path = std::filesystem::directory_iterator(directory_)->path().string();
    const std::string whole = ns::Data::contentsOfFile(path)->toString();
    // A body shorter or longer than its record says (a torn or foreign write) is not served.
    for (const std::string& changed : {whole.substr(0, whole.size() - 1), whole + "x"}) {
        ASSERT_TRUE(ns::Data::fromString(changed).writeToFile(path));
        EXPECT_FALSE(reopened()->cachedResponseForRequest(request_));
        EXPECT_EQ(files(), 0u);
        store();
    }
    // Entries of the earlier two-file layout read as a miss and go away.
    const auto stem = path.substr(0, path.rfind('.'));
    reopened()->removeAllCachedResponses();
    ASSERT_TRUE(ns::Data::fromString(R"({"url": "x", "status": "200"})").writeToFile(stem + ".json"));
    ASSERT_TRUE(ns::Data::fromString("body").writeToFile(stem + ".body"));
    EXPECT_FALSE(reopened()->cachedResponseForRequest(request_));
    EXPECT_EQ(files(), 0u);
}

TEST(HTTPHeaderFields, NamesCompareWithoutRegardToASCIICase) {
    const ns::CaseInsensitiveLess less;
    struct Case {
        std::string_view a, b;
        bool aBeforeB, bBeforeA;
    };
    for (const Case& c : std::initializer_list<Case>{{"Content-Type", "content-type", false, false},
                                                     {"ETAG", "etag", false, false},
                                                     {"Accept", "Accept-Encoding", true, false},
                                                     {"accept-encoding", "ACCEPT", false, true},
                                                     {"X-A", "x-b", true, false},
                                                     {"Z", "a", false, true},
                                                     {"", "a", true, false},
                                                     {"x-\xc3\x84", "X-\xc3\xa4", true, false}}) {
        EXPECT_EQ(less(c.a, c.b), c.aBeforeB) << c.a << " < " << c.b;
        EXPECT_EQ(less(c.b, c.a), c.bBeforeA) << c.b << " < " << c.a;
    }
    ns::HTTPHeaderFields fields;
    ns::http_headers::set(fields, "Content-Type", std::string("text/plain"));
    ns::http_headers::add(fields, "x-trace", "1");
    ns::http_headers::add(fields, "X-Trace", "2");
    EXPECT_EQ(ns::http_headers::value(fields, "CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(ns::http_headers::value(fields, "x-TRACE"), "1, 2");
    EXPECT_EQ(fields.begin()->first, "Content-Type") << "the first spelling stays";
}

TEST(HTTPCacheRules, FreshnessFromCacheControlExpiresAndLastModified) {
    const auto response = [](ns::HTTPHeaderFields fields) {
        return ns::HTTPURLResponse(url("https://app.velbrin.localhost/x"), 200, "HTTP/1.1", std::move(fields));
    };
    const double now = 1800000000;
    struct Case {
        ns::HTTPHeaderFields fields;
        double lifetime;
    } cases[] = {
        {{{"Cache-Control", "public, max-age=120"}}, 120},
        {{{"Cache-Control", "max-age=120, no-cache"}}, 0},
        {{{"Cache-Control", "max-age=abc"}}, 0},
        {{{"Date", "Fri, 15 Jan 2027 08:00:00 GMT"}, {"Expires", "Fri, 15 Jan 2027 09:00:00 GMT"}}, 3600},
        {{{"Expires", "0"}}, 0},
        {{{"Date", "Fri, 15 Jan 2027 08:00:00 GMT"}, {"Last-Modified", "Fri, 15 Jan 2027 07:00:00 GMT"}}, 360},
        {{}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ns::http_cache::freshnessLifetime(response(c.fields), now), c.lifetime);
    }
    EXPECT_EQ(ns::http_cache::parseHTTPDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777.0);
    EXPECT_EQ(ns::http_cache::parseHTTPDate("Sunday, 06-Nov-94 08:49:37 GMT"), 784111777.0);
    EXPECT_EQ(ns::http_cache::parseHTTPDate("Sun Nov  6 08:49:37 1994"), 784111777.0);
    EXPECT_FALSE(ns::http_cache::parseHTTPDate("yesterday"));
}

} // namespace

#include "NetTestSupport.h"

#include "Foundation/Core/Value.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Net/HTTPCacheRules.h"
#include "Foundation/Net/URLCache.h"
#include "Foundation/Net/URLError.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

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

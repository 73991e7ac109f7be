#include "HTTP/HawkAuthenticator.h"

#include "Foundation/Dispatch/Clock.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Values computed by hand from the scheme with `openssl dgst -sha256 -hmac <key> -binary | base64`.
const std::string kId = "dh37fgj492je";
const std::string kKey = "werxhqb98rpaxn39848xrunpaw3489ruxnpa98w4rxn";
const long long kTs = 1353832234;

ns::URL resourceURL() {
    return *ns::URL::URLWithString("http://example.com:8000/resource/1?b=1&a=2");
}

class HawkTest : public ::testing::Test {
protected:
    void SetUp() override { hawk::Authenticator::removeAllClockOffsetsForTesting(); }
    void TearDown() override {
        ns::Clock::setCurrentForTesting(nullptr);
        hawk::Authenticator::removeAllClockOffsetsForTesting();
    }
};

TEST_F(HawkTest, MacsMatchHandComputedVectors) {
    const auto get = hawk::Authenticator::normalizedString("header", kTs, "j4h3g2", "GET", "/resource/1?b=1&a=2",
                                                           "Example.COM", 8000, "", std::string("some-app-ext-data"));
    EXPECT_EQ(get,
              "hawk.1.header\n1353832234\nj4h3g2\nGET\n/resource/1?b=1&a=2\nexample.com\n8000\n\nsome-app-ext-data\n");
    EXPECT_EQ(hawk::Authenticator::mac(kKey, get), "6R4rV5iE+NPoym+WwjeHzjAGXUtLNIxmo1vpMofpLAE=");

    const auto payload = ns::Data::fromString("Thank you for flying Hawk");
    EXPECT_EQ(hawk::Authenticator::payloadHash(payload, "text/plain"), "Yi9LfIIFRtBEPt74PVmbTF/xVAwPn7ub15ePICfgnuY=");
    EXPECT_EQ(hawk::Authenticator::payloadHash(payload, "Text/Plain; charset=utf-8"),
              "Yi9LfIIFRtBEPt74PVmbTF/xVAwPn7ub15ePICfgnuY=");
    const auto post = hawk::Authenticator::normalizedString(
        "header", kTs, "j4h3g2", "POST", "/resource/1?b=1&a=2", "example.com", 8000,
        "Yi9LfIIFRtBEPt74PVmbTF/xVAwPn7ub15ePICfgnuY=", std::string("some-app-ext-data"));
    EXPECT_EQ(hawk::Authenticator::mac(kKey, post), "aSe1DERmZuRl3pI36/9BdZmnErTw3sNzOOAUlfeKjVw=");
    EXPECT_EQ(hawk::Authenticator::normalizedString("header", 1, "n", "GET", "/", "h", 443, "", std::string("a\\b\nc")),
              "hawk.1.header\n1\nn\nGET\n/\nh\n443\n\na\\\\b\\nc\n");
}

TEST_F(HawkTest, HeaderHasTheAttributesInOrderAndKeepsItsTimestampAndNonce) {
    auto clock = std::make_shared<ns::ManualClock>(kTs + 0.7);
    ns::Clock::setCurrentForTesting(clock);
    hawk::Authenticator auth(resourceURL(), "get", kId, kKey);
    auth.setExt(std::string("some-app-ext-data"));
    const std::string header = auth.requestHeader();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(
        header, m,
        std::regex(
            R"re(Hawk id="dh37fgj492je", mac="([^"]+)", ts="(\d+)", nonce="([^"]+)", ext="some-app-ext-data")re")))
        << header;
    EXPECT_EQ(m[2], std::to_string(kTs));
    EXPECT_EQ(m[1], hawk::Authenticator::mac(kKey, hawk::Authenticator::normalizedString(
                                                       "header", kTs, m[3].str(), "GET", "/resource/1?b=1&a=2",
                                                       "example.com", 8000, "", std::string("some-app-ext-data"))));
    clock->advance(90);
    auth.setExt(std::nullopt);
    const std::string again = auth.requestHeader();
    EXPECT_NE(again.find("ts=\"1353832234\", nonce=\"" + auth.nonce() + "\""), std::string::npos) << again;
    EXPECT_EQ(again.find("ext="), std::string::npos);

    hawk::Authenticator fixed(resourceURL(), "GET", kId, kKey);
    fixed.setTimestampAndNonceForTesting(kTs, "j4h3g2");
    fixed.setExt(std::string("some-app-ext-data"));
    EXPECT_EQ(fixed.requestHeader(), "Hawk id=\"dh37fgj492je\", mac=\"6R4rV5iE+NPoym+WwjeHzjAGXUtLNIxmo1vpMofpLAE=\", "
                                     "ts=\"1353832234\", nonce=\"j4h3g2\", ext=\"some-app-ext-data\"");
}

TEST_F(HawkTest, ValidatesServerAuthorization) {
    hawk::Authenticator auth(resourceURL(), "GET", kId, kKey);
    auth.setTimestampAndNonceForTesting(kTs, "j4h3g2");
    (void)auth.requestHeader();
    const std::string good = R"(Hawk mac="jOMYYUKY6ksJphKpyhMIEyB/tmHYsTKH5Kx/pHtIOTA=", ext="response-ext")";
    EXPECT_EQ(auth.validateResponseHeader(good), nullptr);
    struct Case {
        std::string header;
        long code;
    } cases[] = {
        {"", hawk::ErrorMissingHeader},
        {"Bearer abc", hawk::ErrorMalformedHeader},
        {R"(Hawk mac="jOMYYUKY6ksJphKpyhMIEyB/tmHYsTKH5Kx/pHtIOTA=", ext="other-ext")", hawk::ErrorBadMac},
        {R"(Hawk ext="response-ext")", hawk::ErrorMalformedHeader},
        {R"(Hawk mac="unterminated)", hawk::ErrorMalformedHeader},
    };
    for (const auto& c : cases) {
        auto error = auth.validateResponseHeader(c.header);
        ASSERT_TRUE(error) << c.header;
        EXPECT_EQ(error->domain(), hawk::kErrorDomain);
        EXPECT_EQ(error->code(), c.code) << c.header;
    }
    // With the answer's body given, its hash must be in the header.
    auto missingHash = auth.validateResponseHeader(good, ns::Data::fromString("{}"), "application/json");
    ASSERT_TRUE(missingHash);
    EXPECT_EQ(missingHash->code(), hawk::ErrorBadPayloadHash);
}

TEST_F(HawkTest, StaleTimestampAnswerSetsTheHostClockOffset) {
    auto clock = std::make_shared<ns::ManualClock>(static_cast<double>(kTs - 234));
    ns::Clock::setCurrentForTesting(clock);
    hawk::Authenticator auth(resourceURL(), "GET", kId, kKey);
    EXPECT_FALSE(auth.readTimeSkew(""));
    EXPECT_FALSE(auth.readTimeSkew(
        R"(Hawk ts="1353832234", tsm="AAAAh/qXzl0wJZ/E6XvBhRMEJN7L3j8AyMA8eItEb0=", error="Stale timestamp")"));
    EXPECT_FALSE(auth.readTimeSkew(R"(Hawk error="Stale timestamp")"));
    EXPECT_EQ(hawk::Authenticator::clockOffset("example.com"), 0);

    EXPECT_TRUE(auth.readTimeSkew(
        R"(Hawk ts="1353832234", tsm="2mw1eh/qXzl0wJZ/E6XvBhRMEJN7L3j8AyMA8eItEb0=", error="Stale timestamp")"));
    EXPECT_EQ(hawk::Authenticator::clockOffset("EXAMPLE.com"), 234);
    EXPECT_EQ(hawk::Authenticator::clockOffset("other.example.com"), 0);

    hawk::Authenticator next(resourceURL(), "GET", kId, kKey);
    (void)next.requestHeader();
    EXPECT_EQ(next.timestamp(), kTs);
}

} // namespace

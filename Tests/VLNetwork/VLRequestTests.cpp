#include "NetworkTestSupport.h"

#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Exception.h"

#include <gtest/gtest.h>

using vlnettest::appURL;

TEST(VLRequestTest, DefaultsOfANewRequest) {
    auto request = VLRequest::requestWithURL(appURL("/a"));
    EXPECT_EQ(request->method(), VLRequestMethodGET);
    EXPECT_EQ(request->authorization(), VLRequestAuthorizationNone);
    EXPECT_EQ(request->requestSerializer(), VLRequestSerializerTypeJSON);
    EXPECT_EQ(request->responseSerializer(), VLResponseSerializerTypeJSON);
    EXPECT_EQ(request->timeoutInterval(), 30);
    EXPECT_FLOAT_EQ(request->priority(), 0.5f);
    EXPECT_FALSE(request->expectedResponseTypes());
    EXPECT_FALSE(request->usesHawk() || request->disableHawk() || request->backgroundCallback() ||
                 request->compressBody() || request->preferGuestSessionToken());
    EXPECT_EQ(request->retryCount(), 0u);
    request->requestHeaders()["X-A"] = "1";
    EXPECT_EQ(request->copy()->requestHeaders().at("X-A"), "1");

    EXPECT_THROW((void)VLRequest::requestWithURL(std::nullopt), ns::AssertionFailure);
    request->setMethod(static_cast<VLRequestMethod>(7));
    try {
        (void)request->methodString();
        FAIL();
    } catch (const ns::Exception& e) {
        EXPECT_EQ(e.reason(), "invalid value of method");
    }
}

TEST(VLRequestTest, PriorityIsClamped) {
    auto request = VLRequest::requestWithURL(appURL("/a"));
    request->setPriority(1.7f);
    EXPECT_FLOAT_EQ(request->priority(), 1.0f);
    request->setPriority(-0.2f);
    EXPECT_FLOAT_EQ(request->priority(), 0.0f);
}

TEST(VLRequestTest, EqualityCoversTheSendingFieldsOnly) {
    const auto make = [] {
        auto r = VLRequest::requestWithURL(appURL("/a?x=1"), VLRequestMethodPOST);
        r->setParameters(ns::Value::object({{"q", 1}}));
        r->requestHeaders()["X-A"] = "1";
        r->setAuthorization(VLRequestAuthorizationUserToken);
        return r;
    };
    auto a = make();
    auto b = make();
    b->setTimeoutInterval(5);
    b->setExpectedResponseTypes(std::set{VLResponseClass::Array});
    b->setRetryCount(3);
    b->setDisableHawk(true);
    b->setPriority(0.9f);
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_EQ(a->hash(), b->hash());

    const std::vector<std::function<void(VLRequest&)>> changes = {
        [](VLRequest& r) { r.setParameters(std::nullopt); },
        [](VLRequest& r) { r.requestHeaders()["X-A"] = "2"; },
        [](VLRequest& r) { r.setUrl(appURL("/b")); },
        [](VLRequest& r) { r.setMethod(VLRequestMethodPUT); },
        [](VLRequest& r) { r.setAuthorization(VLRequestAuthorizationAppToken); },
        [](VLRequest& r) { r.setRequestSerializer(VLRequestSerializerTypeHTTP); },
        [](VLRequest& r) { r.setResponseSerializer(VLResponseSerializerTypeData); },
        [](VLRequest& r) { r.setUsesHawk(true); },
        [](VLRequest& r) { r.setCompressBody(true); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        auto changed = make();
        changes[i](*changed);
        EXPECT_FALSE(a->isEqual(changed.get())) << "change " << i;
    }
    auto none1 = VLRequest::requestWithURL(appURL("/n"));
    auto none2 = VLRequest::requestWithURL(appURL("/n"));
    EXPECT_TRUE(none1->isEqual(none2.get()));
}

TEST(VLRequestTest, CopyIsIndependentAndBuildsItsOwnAuthenticator) {
    auto request = VLRequest::requestWithURL(appURL("/a"), VLRequestMethodDELETE);
    request->setUsesHawk(true);
    request->setPreferGuestSessionToken(true);
    request->setRetryCount(2);
    auto auth = request->hawkAuth();
    EXPECT_EQ(request->hawkAuth(), auth);
    auto copy = request->copy();
    EXPECT_TRUE(copy->isEqual(request.get()));
    EXPECT_EQ(copy->retryCount(), 2u);
    EXPECT_FALSE(copy->preferGuestSessionToken());
    EXPECT_FALSE(copy->hasHawkAuth());
    copy->requestHeaders()["X-Only-Copy"] = "1";
    EXPECT_TRUE(request->requestHeaders().empty());
    request->invalidateHawkAuth();
    EXPECT_NE(request->hawkAuth(), auth);
}

#include "Foundation/Net/NetTestSupport.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include "HTTP/DecodedImage.h"
#include "HTTP/ImageResponseSerializer.h"
#include "HTTP/JSONRequestSerializer.h"
#include "HTTP/MultipartFormData.h"
#include "HTTP/SessionManager.h"

#include <gtest/gtest.h>

using namespace nettest;

namespace {

struct Result {
    bool done = false;
    http::ResponseObject object;
    ns::ErrorPtr error;
    std::shared_ptr<ns::URLSessionDataTask> task;
};

class SessionManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<http::SessionManager> manager(std::shared_ptr<http::ResponseSerializer> response = nullptr,
                                                  std::shared_ptr<http::RequestSerializer> request = nullptr) {
        auto m = std::make_shared<http::SessionManager>(sandboxConfiguration(), url("https://app.velbrin.localhost/"));
        if (response) {
            m->setResponseSerializer(std::move(response));
        }
        if (request) {
            m->setRequestSerializer(std::move(request));
        }
        return m;
    }

    static std::pair<http::SessionManager::Success, http::SessionManager::Failure> blocks(std::shared_ptr<Result> r) {
        return {[r](const auto& task, const http::ResponseObject& object) {
                    r->done = true;
                    r->task = task;
                    r->object = object;
                    EXPECT_TRUE(ns::DispatchQueue::isMainThread());
                },
                [r](const auto& task, const ns::ErrorPtr& error) {
                    r->done = true;
                    r->task = task;
                    r->error = error;
                    EXPECT_TRUE(ns::DispatchQueue::isMainThread());
                }};
    }

    Result call(http::SessionManager& m, const std::string& method, const std::string& path,
                const ns::Value& parameters, http::SessionManager::BodyBlock body = nullptr) {
        auto r = std::make_shared<Result>();
        auto [success, failure] = blocks(r);
        if (method == "GET") {
            m.GET(path, parameters, success, failure);
        } else if (method == "POST" && body) {
            m.POST(path, parameters, body, success, failure);
        } else if (method == "POST") {
            m.POST(path, parameters, success, failure);
        } else if (method == "PUT") {
            m.PUT(path, parameters, success, failure);
        } else if (method == "DELETE") {
            m.DELETE(path, parameters, success, failure);
        }
        EXPECT_TRUE(waitFor([&] { return r->done; }));
        return *r;
    }
};

TEST_F(SessionManagerTest, JSONAnswersDecode) {
    auto m = manager();
    const Result r = call(*m, "GET", "search/catalog/events/v3/", ns::Value::object({{"id", "9000001 |9000002"}}));
    ASSERT_FALSE(r.error) << r.error->description();
    ASSERT_TRUE(r.object.json());
    EXPECT_EQ((*r.object.json())["numFound"].integerValue(), 2);
    EXPECT_EQ(r.task->state(), ns::URLSessionTaskStateCompleted);
}

TEST_F(SessionManagerTest, RequestSerializersEncodeQueryFormAndJSON) {
    const ns::Value parameters = ns::Value::object({{"q", "a b&c"}, {"rows", 3}});
    auto form = manager();
    const ns::Value get = *call(*form, "GET", "sandbox/echo", parameters).object.json();
    EXPECT_EQ(get["target"].stringValue(), "/sandbox/echo?q=a%20b%26c&rows=3");
    const ns::Value del = *call(*form, "DELETE", "sandbox/echo", parameters).object.json();
    EXPECT_EQ(del["query"]["q"].stringValue(), "a b&c");
    const ns::Value post = *call(*form, "POST", "sandbox/echo", parameters).object.json();
    EXPECT_EQ(post["body"].stringValue(), "q=a%20b%26c&rows=3");
    EXPECT_EQ(post["headers"]["content-type"].stringValue(), "application/x-www-form-urlencoded");

    auto json = manager(nullptr, http::JSONRequestSerializer::serializer());
    const ns::Value put = *call(*json, "PUT", "sandbox/echo", parameters).object.json();
    EXPECT_EQ(put["headers"]["content-type"].stringValue(), "application/json");
    EXPECT_EQ(ns::Value::parseJSON(put["body"].stringValue()).value_or(ns::Value()), parameters);
}

TEST_F(SessionManagerTest, MultipartBodyCarriesFieldsAndParts) {
    auto m = manager();
    const ns::Value echo =
        *call(*m, "POST", "sandbox/echo", ns::Value::object({{"listingId", "700000001"}}),
              [](http::MultipartFormData& form) {
                  form.appendPartWithFileData(ns::Data::fromString("PDF"), "proof", "proof.pdf", "application/pdf");
              })
             .object.json();
    EXPECT_EQ(echo["headers"]["content-type"].stringValue().rfind("multipart/form-data; boundary=Boundary+", 0), 0u);
    ASSERT_EQ(echo["parts"].size(), 2u);
    EXPECT_EQ(echo["parts"][0]["name"].stringValue(), "listingId");
    EXPECT_EQ(echo["parts"][0]["content"].stringValue(), "700000001");
    EXPECT_EQ(echo["parts"][1]["name"].stringValue(), "proof");
    EXPECT_EQ(echo["parts"][1]["filename"].stringValue(), "proof.pdf");
    EXPECT_EQ(echo["parts"][1]["contentType"].stringValue(), "application/pdf");
    EXPECT_EQ(echo["parts"][1]["content"].stringValue(), "PDF");
}

TEST(MultipartFormData, BodyLayout) {
    http::MultipartFormData form("B");
    form.appendPartWithFormData(ns::Data::fromString("1"), "a\"b");
    form.appendPartWithFileData(ns::Data::fromString("x"), "f", "n.txt", "text/plain");
    EXPECT_EQ(form.contentType(), "multipart/form-data; boundary=B");
    EXPECT_EQ(form.body().toString(), "--B\r\nContent-Disposition: form-data; name=\"a%22b\"\r\n\r\n1\r\n"
                                      "--B\r\nContent-Disposition: form-data; name=\"f\"; filename=\"n.txt\"\r\n"
                                      "Content-Type: text/plain\r\n\r\nx\r\n--B--\r\n");
}

TEST_F(SessionManagerTest, RawAndImageSerializers) {
    auto raw = manager(http::ResponseSerializer::serializer());
    const Result bytes = call(*raw, "GET", "sandbox/bytes", ns::Value::object({{"size", 300}}));
    ASSERT_TRUE(bytes.object.data());
    EXPECT_EQ(bytes.object.data()->length(), 300u);
    EXPECT_EQ((*bytes.object.data())[257], 1);

    auto images = manager(http::ImageResponseSerializer::serializer());
    const Result png = call(*images, "GET", "sandbox/image.png", ns::Value());
    auto image = png.object.objectAs<http::DecodedImage>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->format(), "png");
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->height(), 3);
    // Image bytes under a non-image content type are refused.
    const Result wrongType = call(*images, "GET", "sandbox/image", ns::Value::object({{"type", "text/html"}}));
    ASSERT_TRUE(wrongType.error);
    EXPECT_EQ(wrongType.error->code(), ns::NSURLErrorCannotDecodeContentData);
}

TEST_F(SessionManagerTest, FailureStatusKeepsTheBodyOnTheError) {
    auto m = manager();
    for (int status : {400, 401, 404, 500, 503}) {
        const Result r = call(*m, "GET", "sandbox/fault/status/" + std::to_string(status),
                              ns::Value::object({{"code", "LISTING_NOT_VALID"}}));
        ASSERT_TRUE(r.error) << status;
        EXPECT_EQ(r.error->domain(), http::kURLResponseSerializationErrorDomain);
        EXPECT_EQ(r.error->code(), ns::NSURLErrorBadServerResponse);
        ASSERT_TRUE(http::responseOfError(*r.error));
        EXPECT_EQ(http::responseOfError(*r.error)->statusCode(), status);
        auto body = http::responseDataOfError(*r.error);
        ASSERT_TRUE(body);
        auto parsed = ns::Value::parseJSON(body->toString());
        ASSERT_TRUE(parsed);
        EXPECT_EQ((*parsed)["errors"][0]["code"].stringValue(), "LISTING_NOT_VALID");
        EXPECT_EQ((*parsed)["errors"][0]["parameter"].stringValue(), "quantity:3");
    }
}

TEST_F(SessionManagerTest, UnreadableAnswersFailWithTypedErrors) {
    auto m = manager();
    const Result garbage = call(*m, "GET", "sandbox/fault/garbage", ns::Value());
    ASSERT_TRUE(garbage.error);
    EXPECT_EQ(garbage.error->domain(), ns::NSCocoaErrorDomain);
    EXPECT_EQ(garbage.error->code(), ns::NSPropertyListReadCorruptError);
    EXPECT_TRUE(http::responseDataOfError(*garbage.error));

    const Result text = call(*m, "GET", "sandbox/fault/status/200", ns::Value::object({{"shape", "text"}}));
    ASSERT_TRUE(text.error);
    EXPECT_EQ(text.error->code(), ns::NSURLErrorCannotDecodeContentData);

    EXPECT_EQ(call(*m, "GET", "sandbox/fault/drop", ns::Value()).error->code(), ns::NSURLErrorNetworkConnectionLost);
    EXPECT_EQ(call(*m, "GET", "sandbox/fault/truncated-gzip", ns::Value()).error->code(),
              ns::NSURLErrorCannotDecodeRawData);

    const Result badURL = call(*m, "GET", "http://[::1", ns::Value());
    EXPECT_FALSE(badURL.task);
    EXPECT_EQ(badURL.error->code(), ns::NSURLErrorBadURL);
}

TEST(RequestSerializer, QueryStringRuleForNestedValues) {
    struct Case {
        ns::Value parameters;
        std::string query;
    } cases[] = {
        {ns::Value::object({{"b", 2}, {"a", "x y"}}), "a=x%20y&b=2"},
        {ns::Value::object({{"ids", ns::Value::array({1, "two"})}}), "ids%5B%5D=1&ids%5B%5D=two"},
        {ns::Value::object({{"filter", ns::Value::object({{"min", 10}, {"max", 20}})}}),
         "filter%5Bmax%5D=20&filter%5Bmin%5D=10"},
        {ns::Value::object({{"on", true}, {"off", false}, {"none", nullptr}}), "none&off=0&on=1"},
        {ns::Value::object({{"path", "a/b?c=d#e"}}), "path=a/b?c%3Dd%23e"},
        {ns::Value::object({{"city", "Zürich"}}), "city=Z%C3%BCrich"},
        {ns::Value(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(http::RequestSerializer::queryString(c.parameters), c.query);
    }
}

TEST(RequestSerializer, HeadersTimeoutAndExistingQuery) {
    auto serializer = http::JSONRequestSerializer::serializer();
    serializer->setTimeoutInterval(12);
    serializer->setValue("application/json", "Accept");
    serializer->setAuthorizationHeaderFieldWithUsername("key", "secret");
    auto request =
        serializer->requestWithMethod("GET", "https://app.velbrin.localhost/a?x=1#top", ns::Value::object({{"y", 2}}));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->url().absoluteString(), "https://app.velbrin.localhost/a?x=1&y=2#top");
    EXPECT_EQ(request->timeoutInterval(), 12);
    EXPECT_EQ(request->valueForHTTPHeaderField("accept"), "application/json");
    EXPECT_EQ(request->valueForHTTPHeaderField("Authorization"), "Basic a2V5OnNlY3JldA==");
    EXPECT_FALSE(request->HTTPBody());
}

TEST(RequestSerializer, ArchiveAndCopyKeepClassAndSettings) {
    http::RequestSerializer::registerArchivedClasses();
    const std::vector<std::shared_ptr<http::RequestSerializer>> serializers = {
        http::RequestSerializer::serializer(), http::JSONRequestSerializer::serializer()};
    for (const auto& serializer : serializers) {
        SCOPED_TRACE(serializer->className());
        serializer->setTimeoutInterval(12);
        serializer->setCachePolicy(ns::URLRequestReloadIgnoringLocalCacheData);
        serializer->setValue("v1", "X-Client");
        serializer->setHTTPMethodsEncodingParametersInURI({"GET"});

        const auto data = ns::KeyedArchiver::archivedDataWithRootObject(serializer);
        ASSERT_TRUE(data);
        for (const auto& other : {serializer->copy(), std::dynamic_pointer_cast<http::RequestSerializer>(
                                                          ns::KeyedUnarchiver::unarchivedObjectOfClasses(
                                                              http::RequestSerializer::archivedClassNames(), *data))}) {
            ASSERT_TRUE(other);
            EXPECT_NE(other.get(), serializer.get());
            EXPECT_EQ(other->className(), serializer->className());
            EXPECT_EQ(other->timeoutInterval(), 12);
            EXPECT_EQ(other->cachePolicy(), ns::URLRequestReloadIgnoringLocalCacheData);
            EXPECT_EQ(other->HTTPRequestHeaders(), serializer->HTTPRequestHeaders());
            EXPECT_EQ(other->HTTPMethodsEncodingParametersInURI(), std::set<std::string>{"GET"});
        }
    }
}

} // namespace

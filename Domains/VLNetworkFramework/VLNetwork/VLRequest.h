#pragma once
// One REST call described as a value: URL, method, parameters and headers, authorisation kind, body and
// answer encodings, the answer kinds the caller accepts and scheduling flags. The shared network object
// sends it; the record only keeps its defaults, its method text, its Hawk authenticator and its identity.

#include "HTTP/HawkAuthenticator.h"
#include "VLNetwork/Cancellable.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLSessionTask.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace http {
class MultipartFormData;
}

enum VLRequestMethod : unsigned long long {
    VLRequestMethodGET = 0,
    VLRequestMethodPOST = 1,
    VLRequestMethodPUT = 2,
    VLRequestMethodDELETE = 3,
};

enum VLRequestAuthorization : unsigned long long {
    VLRequestAuthorizationNone = 0,
    VLRequestAuthorizationUserToken = 1,
    VLRequestAuthorizationAppToken = 2,
    VLRequestAuthorizationUserTokenElseAppToken = 3,
    VLRequestAuthorizationBasic = 4,
};

enum VLRequestSerializerType : unsigned long long {
    VLRequestSerializerTypeJSON = 0,
    VLRequestSerializerTypeHTTP = 1,
};

enum VLResponseSerializerType : unsigned long long {
    VLResponseSerializerTypeJSON = 0,
    VLResponseSerializerTypeImage = 1,
    VLResponseSerializerTypeData = 2,
};

// The kinds of decoded answer a caller can accept (the "classes" of the answer).
enum class VLResponseClass { Dictionary, Array, String, Number, Data, Image };

class VLRequest;
using VLRequestPtr = std::shared_ptr<VLRequest>;

class VLRequest : public ns::Object, public Cancellable {
public:
    using BodyDataBlock = std::function<void(http::MultipartFormData&)>;
    // Request and its HTTP answer (absent when there was none) in, "send it again" out.
    using RetryHandler = std::function<bool(const VLRequestPtr& request, const ns::HTTPURLResponsePtr& response)>;
    using Headers = std::map<std::string, std::string>;

    explicit VLRequest(ns::URL url, VLRequestMethod method = VLRequestMethodGET);

    // "url must be set" when the URL is missing.
    [[nodiscard]] static VLRequestPtr requestWithURL(const std::optional<ns::URL>& url);
    [[nodiscard]] static VLRequestPtr requestWithURL(const std::optional<ns::URL>& url, VLRequestMethod method);

    // Built on first read from the URL, method and class-wide Hawk credentials; kept until invalidated.
    [[nodiscard]] std::shared_ptr<hawk::Authenticator> hawkAuth();
    void setHawkAuth(std::shared_ptr<hawk::Authenticator> hawkAuth);
    void invalidateHawkAuth() { setHawkAuth(nullptr); }
    [[nodiscard]] bool hasHawkAuth() const { return hawkAuth_ != nullptr; }

    [[nodiscard]] Headers& requestHeaders() { return requestHeaders_; }
    [[nodiscard]] const Headers& requestHeaders() const { return requestHeaders_; }
    void setRequestHeaders(Headers headers) { requestHeaders_ = std::move(headers); }

    [[nodiscard]] const ns::URL& url() const { return url_; }
    void setUrl(ns::URL url) { url_ = std::move(url); }
    // Absent and an empty object differ (both absent compare equal).
    [[nodiscard]] const std::optional<ns::Value>& parameters() const { return parameters_; }
    void setParameters(std::optional<ns::Value> parameters) { parameters_ = std::move(parameters); }
    [[nodiscard]] const BodyDataBlock& bodyDataBlock() const { return bodyDataBlock_; }
    void setBodyDataBlock(BodyDataBlock block) { bodyDataBlock_ = std::move(block); }
    // The network object sets the task on its own queue while callers may read or cancel it.
    [[nodiscard]] std::shared_ptr<ns::URLSessionTask> task() const {
        std::lock_guard lock(taskMutex_);
        return task_.lock();
    }
    void setTask(const std::shared_ptr<ns::URLSessionTask>& task) {
        std::lock_guard lock(taskMutex_);
        task_ = task;
    }

    [[nodiscard]] VLRequestMethod method() const { return method_; }
    void setMethod(VLRequestMethod method) { method_ = method; }
    [[nodiscard]] VLRequestAuthorization authorization() const { return authorization_; }
    void setAuthorization(VLRequestAuthorization authorization) { authorization_ = authorization; }
    [[nodiscard]] VLRequestSerializerType requestSerializer() const { return requestSerializer_; }
    void setRequestSerializer(VLRequestSerializerType type) { requestSerializer_ = type; }
    [[nodiscard]] VLResponseSerializerType responseSerializer() const { return responseSerializer_; }
    void setResponseSerializer(VLResponseSerializerType type) { responseSerializer_ = type; }
    [[nodiscard]] const std::optional<std::set<VLResponseClass>>& expectedResponseTypes() const {
        return expectedResponseTypes_;
    }
    void setExpectedResponseTypes(std::optional<std::set<VLResponseClass>> types) {
        expectedResponseTypes_ = std::move(types);
    }
    [[nodiscard]] unsigned long long retryCount() const { return retryCount_; }
    void setRetryCount(unsigned long long count) { retryCount_ = count; }
    [[nodiscard]] double timeoutInterval() const { return timeoutInterval_; }
    void setTimeoutInterval(double seconds) { timeoutInterval_ = seconds; }
    [[nodiscard]] float priority() const { return priority_; }
    // Clamped to 0...1.
    void setPriority(float priority);
    [[nodiscard]] bool usesHawk() const { return usesHawk_; }
    void setUsesHawk(bool value) { usesHawk_ = value; }
    [[nodiscard]] bool disableHawk() const { return disableHawk_; }
    void setDisableHawk(bool value) { disableHawk_ = value; }
    [[nodiscard]] bool backgroundCallback() const { return backgroundCallback_; }
    void setBackgroundCallback(bool value) { backgroundCallback_ = value; }
    [[nodiscard]] bool compressBody() const { return compressBody_; }
    void setCompressBody(bool value) { compressBody_ = value; }

    // Guest order lookup: user-token kinds use a valid guest session's token instead.
    [[nodiscard]] bool preferGuestSessionToken() const { return preferGuestSessionToken_; }
    void setPreferGuestSessionToken(bool value) { preferGuestSessionToken_ = value; }

    // "GET", "POST", "PUT", "DELETE"; an ns::Exception "invalid value of method" for another value.
    [[nodiscard]] std::string methodString() const;

    // Cancels the running task directly (the network object's map is left alone); a second call is a no-op.
    void cancel() override;

    [[nodiscard]] VLRequestPtr copy() const;

    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;
    [[nodiscard]] std::string className() const override { return "VLRequest"; }
    [[nodiscard]] std::string description() const override;

    // Class-wide values, set at start-up before the first request.
    [[nodiscard]] static RetryHandler retryHandler();
    static void setRetryHandler(RetryHandler handler);
    [[nodiscard]] static std::optional<std::string> hawkId();
    static void setHawkId(std::optional<std::string> hawkId);
    [[nodiscard]] static std::optional<std::string> hawkKey();
    static void setHawkKey(std::optional<std::string> hawkKey);

private:
    std::shared_ptr<hawk::Authenticator> hawkAuth_;
    Headers requestHeaders_;
    ns::URL url_;
    std::optional<ns::Value> parameters_;
    BodyDataBlock bodyDataBlock_;
    mutable std::mutex taskMutex_;
    std::weak_ptr<ns::URLSessionTask> task_;
    VLRequestMethod method_ = VLRequestMethodGET;
    VLRequestAuthorization authorization_ = VLRequestAuthorizationNone;
    VLRequestSerializerType requestSerializer_ = VLRequestSerializerTypeJSON;
    VLResponseSerializerType responseSerializer_ = VLResponseSerializerTypeJSON;
    std::optional<std::set<VLResponseClass>> expectedResponseTypes_;
    unsigned long long retryCount_ = 0;
    double timeoutInterval_ = 30;
    float priority_ = 0.5f;
    bool usesHawk_ = false;
    bool disableHawk_ = false;
    bool backgroundCallback_ = false;
    bool compressBody_ = false;
    bool preferGuestSessionToken_ = false;
};

// What the network object ties to a session task: the request that started it, and the HTTP answer.
namespace VLRequestTask {
inline const std::string kStartingRequestKey = "VLRequest.startingRequest";
[[nodiscard]] VLRequestPtr startingRequest(const ns::URLSessionTask& task);
void setStartingRequest(ns::URLSessionTask& task, const VLRequestPtr& request);
[[nodiscard]] ns::HTTPURLResponsePtr httpResponse(const ns::URLSessionTask& task);
} // namespace VLRequestTask

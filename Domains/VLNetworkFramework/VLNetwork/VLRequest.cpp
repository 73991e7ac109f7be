#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/SharedState.h"

#include <algorithm>
#include <mutex>

namespace {

struct ClassValues {
    std::mutex mutex;
    VLRequest::RetryHandler retryHandler;
    std::optional<std::string> hawkId;
    std::optional<std::string> hawkKey;
};

void resetClassValues();

ClassValues& classValues() {
    ns::enlistSharedState<&resetClassValues>("VLRequest::classValues");
    static ClassValues values;
    return values;
}

void resetClassValues() {
    auto& values = classValues();
    VLRequest::RetryHandler handler;
    std::lock_guard lock(values.mutex);
    handler = std::move(values.retryHandler);
    values.retryHandler = nullptr;
    values.hawkId.reset();
    values.hawkKey.reset();
}

// Boxed wrapper so the task can hold its request as an associated object.
class StartingRequestBox : public ns::Object {
public:
    explicit StartingRequestBox(VLRequestPtr request) : request(std::move(request)) {}
    VLRequestPtr request;
};

std::size_t mix(std::size_t seed, std::size_t value) {
    return seed ^ value;
}

} // namespace

VLRequest::VLRequest(ns::URL url, VLRequestMethod method) : url_(std::move(url)), method_(method) {}

VLRequestPtr VLRequest::requestWithURL(const std::optional<ns::URL>& url) {
    return requestWithURL(url, VLRequestMethodGET);
}

VLRequestPtr VLRequest::requestWithURL(const std::optional<ns::URL>& url, VLRequestMethod method) {
    VL_ASSERT(url.has_value(), "url must be set");
    return std::make_shared<VLRequest>(*url, method);
}

std::shared_ptr<hawk::Authenticator> VLRequest::hawkAuth() {
    if (!hawkAuth_) {
        hawkAuth_ = std::make_shared<hawk::Authenticator>(url_, methodString(), hawkId().value_or(""),
                                                          hawkKey().value_or(""), hawk::Algorithm::SHA256);
    }
    return hawkAuth_;
}

void VLRequest::setHawkAuth(std::shared_ptr<hawk::Authenticator> hawkAuth) {
    hawkAuth_ = std::move(hawkAuth);
}

void VLRequest::setPriority(float priority) {
    priority_ = std::clamp(priority, 0.0f, 1.0f);
}

std::string VLRequest::methodString() const {
    switch (method_) {
    case VLRequestMethodGET:
        return "GET";
    case VLRequestMethodPOST:
        return "POST";
    case VLRequestMethodPUT:
        return "PUT";
    case VLRequestMethodDELETE:
        return "DELETE";
    }
    throw ns::Exception{"NSInvalidArgumentException", "invalid value of method"};
}

std::shared_ptr<ns::URLSessionTask> VLRequest::task() const {
    std::lock_guard lock(taskMutex_);
    return task_.lock();
}

void VLRequest::setTask(const std::shared_ptr<ns::URLSessionTask>& task) {
    std::lock_guard lock(taskMutex_);
    task_ = task;
}

void VLRequest::cancel() {
    auto task = this->task();
    if (!task || task->state() == ns::URLSessionTaskStateCanceling) {
        return;
    }
    task->cancel();
}

VLRequestPtr VLRequest::copy() const {
    auto copy = std::make_shared<VLRequest>(url_, method_);
    copy->requestHeaders_ = requestHeaders_;
    copy->parameters_ = parameters_;
    copy->bodyDataBlock_ = bodyDataBlock_;
    copy->authorization_ = authorization_;
    copy->requestSerializer_ = requestSerializer_;
    copy->responseSerializer_ = responseSerializer_;
    copy->expectedResponseTypes_ = expectedResponseTypes_;
    copy->retryCount_ = retryCount_;
    copy->timeoutInterval_ = timeoutInterval_;
    copy->priority_ = priority_;
    copy->usesHawk_ = usesHawk_;
    copy->disableHawk_ = disableHawk_;
    copy->backgroundCallback_ = backgroundCallback_;
    copy->compressBody_ = compressBody_;
    return copy;
}

bool VLRequest::isEqual(const ns::Object* other) const {
    if (other == this) {
        return true;
    }
    const auto* request = dynamic_cast<const VLRequest*>(other);
    return request && requestHeaders_ == request->requestHeaders_ &&
           url_.absoluteString() == request->url_.absoluteString() && parameters_ == request->parameters_ &&
           method_ == request->method_ && authorization_ == request->authorization_ &&
           requestSerializer_ == request->requestSerializer_ && responseSerializer_ == request->responseSerializer_ &&
           usesHawk_ == request->usesHawk_ && compressBody_ == request->compressBody_;
}

std::size_t VLRequest::hash() const {
    std::size_t headersHash = 0;
    for (const auto& [name, value] : requestHeaders_) {
        headersHash ^= std::hash<std::string>()(name) * 31 + std::hash<std::string>()(value);
    }
    std::size_t h = mix(headersHash, std::hash<std::string>()(url_.absoluteString()));
    h = mix(h, parameters_ ? parameters_->hash() : 0);
    return h ^ method_ ^ (authorization_ << 2) ^ (requestSerializer_ << 5) ^ (responseSerializer_ << 6) ^
           (static_cast<std::size_t>(usesHawk_) << 8) ^ (static_cast<std::size_t>(compressBody_) << 9);
}

std::string VLRequest::description() const {
    // Method and URL only, without query values: headers and queries may carry secrets.
    return ns::format("<VLRequest: %@ %@>", methodString(), ns::redactedURLString(url_.absoluteString()));
}

VLRequest::RetryHandler VLRequest::retryHandler() {
    std::lock_guard lock(classValues().mutex);
    return classValues().retryHandler;
}

void VLRequest::setRetryHandler(RetryHandler handler) {
    std::lock_guard lock(classValues().mutex);
    classValues().retryHandler = std::move(handler);
}

std::optional<std::string> VLRequest::hawkId() {
    std::lock_guard lock(classValues().mutex);
    return classValues().hawkId;
}

void VLRequest::setHawkId(std::optional<std::string> hawkId) {
    std::lock_guard lock(classValues().mutex);
    classValues().hawkId = std::move(hawkId);
}

std::optional<std::string> VLRequest::hawkKey() {
    std::lock_guard lock(classValues().mutex);
    return classValues().hawkKey;
}

void VLRequest::setHawkKey(std::optional<std::string> hawkKey) {
    std::lock_guard lock(classValues().mutex);
    classValues().hawkKey = std::move(hawkKey);
}

namespace VLRequestTask {

VLRequestPtr startingRequest(const ns::URLSessionTask& task) {
    auto box = std::dynamic_pointer_cast<StartingRequestBox>(task.associatedObject(kStartingRequestKey));
    return box ? box->request : nullptr;
}

void setStartingRequest(ns::URLSessionTask& task, const VLRequestPtr& request) {
    task.setAssociatedObject(kStartingRequestKey, std::make_shared<StartingRequestBox>(request));
}

ns::HTTPURLResponsePtr httpResponse(const ns::URLSessionTask& task) {
    return std::dynamic_pointer_cast<const ns::HTTPURLResponse>(task.response());
}

} // namespace VLRequestTask

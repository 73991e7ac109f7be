#include "VLNetwork/VLNetwork.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "VLNetwork/VLGZIPRequestSerializer.h"

#include "VLUtilities/Core/VLLogger.h"

#include "HTTP/ActivityLogger.h"
#include "HTTP/DataObject.h"
#include "HTTP/ImageResponseSerializer.h"
#include "HTTP/JSONResponseSerializer.h"
#include "HTTP/SessionManager.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Net/CachedURLResponse.h"

#include <mutex>
#include <utility>

namespace {

ns::SharedSlot<VLNetwork>& sharedSlot() {
    static ns::NeverDestroyed<ns::SharedSlot<VLNetwork>> slot; // outlives exit(): workers may still ask
    return *slot;
}

constexpr VLResponseSerializerType kKinds[] = {VLResponseSerializerTypeJSON, VLResponseSerializerTypeImage,
                                               VLResponseSerializerTypeData};

std::shared_ptr<http::ResponseSerializer> responseSerializerOfKind(VLResponseSerializerType kind) {
    switch (kind) {
    case VLResponseSerializerTypeJSON:
        return http::JSONResponseSerializer::serializer();
    case VLResponseSerializerTypeImage:
        return http::ImageResponseSerializer::serializer();
    case VLResponseSerializerTypeData:
        break;
    }
    return http::ResponseSerializer::serializer();
}

// The activity log goes through the utilities logger: starts and ends at Network level, failures at Error.
void startActivityLog() {
    auto logger = http::ActivityLogger::sharedLogger();
    logger->setLevel(http::ActivityLogger::Level::Info);
    logger->setSink([](http::ActivityLogger::LineKind kind, const std::string& line) {
        VLLogger::sharedInstance()->logMessage(kind == http::ActivityLogger::LineKind::Failure ? VLLogError
                                                                                               : VLLogNetwork,
                                               __LINE__, __FILE__, __func__, line);
    });
    logger->startLogging();
}

ns::Data dataOfResponse(const http::ResponseObject& response) {
    if (const auto* json = response.json()) {
        return ns::Data::fromString(json->jsonString());
    }
    if (const auto* data = response.data()) {
        return *data;
    }
    return ns::Data();
}

} // namespace

VLNetwork::VLNetwork() {
    setup();
}

VLNetwork::~VLNetwork() = default;

std::shared_ptr<VLNetwork> VLNetwork::sharedInstance() {
    ns::enlistSharedState<&VLNetwork::resetSharedInstanceForTesting>("VLNetwork");
    return sharedSlot().get([] { return std::make_shared<VLNetwork>(); });
}

void VLNetwork::resetSharedInstanceForTesting() {
    sharedSlot().reset();
}

void VLNetwork::setup() {
    startActivityLog();
    responsesQueue_ = ns::DispatchQueue::create("vlnetwork-responses", ns::DispatchQueue::Attribute::Concurrent);
    for (const auto kind : kKinds) {
        // The default configuration: the shared URL cache, TLS verified (with the extra authority and
        // connect-to rules of the environment), no pinning.
        auto manager = std::make_shared<http::SessionManager>(
            ns::URLSessionConfiguration::defaultSessionConfiguration(), std::nullopt, responsesQueue_);
        manager->setResponseSerializer(responseSerializerOfKind(kind));
        manager->setCompletionQueue(responsesQueue_);
        // Cached copies are marked so that the success step skips the Hawk check for them; for the same
        // reason an answer whose signature does not check out is never stored.
        manager->setDataTaskWillCacheResponseBlock(
            [](const std::shared_ptr<ns::URLSessionTask>& task, const ns::CachedURLResponsePtr& proposed) {
                if (!proposed || !proposed->response()) {
                    return proposed;
                }
                if (const auto request = task ? VLRequestTask::startingRequest(*task) : nullptr;
                    request && request->usesHawk() &&
                    !validateHawkServerAuthHeaders(proposed->response(), *request->hawkAuth(), nullptr)) {
                    return ns::CachedURLResponsePtr{};
                }
                const auto& original = *proposed->response();
                ns::HTTPHeaderFields headers = original.allHeaderFields();
                ns::http_headers::set(headers, VLNetworkCachedResponseHeaderKey, std::string("1"));
                auto marked = std::make_shared<const ns::HTTPURLResponse>(original.url(), original.statusCode(),
                                                                          original.HTTPVersion(), std::move(headers));
                return std::make_shared<const ns::CachedURLResponse>(marked, proposed->data(), proposed->userInfo(),
                                                                     proposed->storagePolicy(), proposed->timestamp(),
                                                                     proposed->varyingRequestFields());
            });
        threadsafeManagers_[kind] = manager;
        requestQueues_[kind] = ns::DispatchQueue::create("vlnetwork-request-" + std::to_string(kind));
    }
}

std::shared_ptr<http::SessionManager> VLNetwork::threadsafeManager(VLResponseSerializerType kind) const {
    auto it = threadsafeManagers_.find(kind);
    return it == threadsafeManagers_.end() ? nullptr : it->second;
}

std::shared_ptr<ns::DispatchQueue> VLNetwork::requestQueue(VLResponseSerializerType kind) const {
    auto it = requestQueues_.find(kind);
    return it == requestQueues_.end() ? nullptr : it->second;
}

void VLNetwork::setBarrierPredicate(BarrierPredicate predicate) {
    std::lock_guard lock(settingsMutex_);
    barrierPredicate_ = std::move(predicate);
}

VLNetwork::BarrierPredicate VLNetwork::barrierPredicate() const {
    std::lock_guard lock(settingsMutex_);
    return barrierPredicate_;
}

void VLNetwork::makeRequest(const VLRequestPtr& request, Success success, Failure failure) {
    // Programming errors surface on the caller's thread rather than on a queue's worker.
    VL_ASSERT(request != nullptr, "Invalid parameter not satisfying: %@", "request");
    VL_ASSERT(!(request->usesHawk() && request->method() == VLRequestMethodGET && request->parameters()),
              "Hawk requires the parameters to already be part of the url");
    {
        std::lock_guard lock(requestsLock_);
        std::erase_if(pending_, [](const Pending& entry) { return entry.request.expired(); });
        pending_.push_back({request, false});
    }
    if (ns::DispatchQueue::isMainThread()) {
        // Only a request that may wait at the barrier needs a thread of its own; any other goes on at once
        // to its request queue, so a main-thread call still returns after one asynchronous dispatch.
        if (!mayWaitAtBarrier(request)) {
            continueMakeRequest(request, std::move(success), std::move(failure));
            return;
        }
        auto self = selfAs<VLNetwork>();
        ns::DispatchQueue::global(ns::QualityOfService::Default)
            ->async([self, request, success = std::move(success), failure = std::move(failure)]() mutable {
                self->makeRequest(request, std::move(success), std::move(failure), true);
            });
        return;
    }
    makeRequest(request, std::move(success), std::move(failure), false);
}

bool VLNetwork::mayWaitAtBarrier(const VLRequestPtr& request) {
    auto predicate = barrierPredicate();
    if (!predicate || !predicate(request)) {
        return false;
    }
    std::lock_guard lock(barrierCondition_);
    return barrierShouldBlocking_.load();
}

void VLNetwork::makeRequest(const VLRequestPtr& request, Success success, Failure failure, bool) {
    if (auto predicate = barrierPredicate(); predicate && predicate(request)) {
        std::unique_lock lock(barrierCondition_);
        // A time-out does not end the wait: the request goes on only once the barrier is open.
        while (barrierShouldBlocking_.load()) {
            barrierCondition_.waitFor(30);
        }
    }
    continueMakeRequest(request, std::move(success), std::move(failure));
}

void VLNetwork::continueMakeRequest(const VLRequestPtr& request, Success success, Failure failure) {
    VL_ASSERT(request != nullptr, "Invalid parameter not satisfying: %@", "request");
    if (!request->expectedResponseTypes()) {
        VL_LOG_WARNING("Request for %@ doesn't have an expected type",
                       ns::redactedURLString(request->url().absoluteString()));
    }
    if (request->usesHawk()) {
        VL_ASSERT(!(request->method() == VLRequestMethodGET && request->parameters()),
                  "Hawk requires the parameters to already be part of the url");
        (void)request->hawkAuth();
    }
    const auto kind = request->responseSerializer();
    auto manager = threadsafeManager(kind);
    auto queue = requestQueue(kind);
    VL_ASSERT(manager && queue, "value of responseSerializer invalid");
    auto self = selfAs<VLNetwork>();
    queue->async([self, manager, request, success = std::move(success), failure = std::move(failure)]() mutable {
        if (self->takePendingCancellationIfCancelled(request)) {
            auto error = ns::Error::make(ns::NSURLErrorDomain, ns::NSURLErrorCancelled);
            self->responsesQueue_->async([self, request, error, success = std::move(success),
                                          failure = std::move(failure)] {
                self->failureStep(nullptr, request, error, success, failure);
            });
            return;
        }
        manager->setRequestSerializer(self->requestSerializerForRequest(*request));
        self->prepareManagersHeaders(*manager->requestSerializer(), *request);
        self->makeTaskWithManager(manager, request, std::move(success), std::move(failure));
    });
}

void VLNetwork::makeTaskWithManager(const std::shared_ptr<http::SessionManager>& manager, const VLRequestPtr& request,
                                    Success success, Failure failure) {
    const std::string& urlText = request->url().absoluteString();
    auto self = selfAs<VLNetwork>();
    if (static_cast<long>(urlText.size()) > VLNetworkMaximumURLLength) {
        auto error = ns::Error::make(ns::NSURLErrorDomain, VLNetworkURLTooLongErrorCode);
        responsesQueue_->async([self, request, error, success = std::move(success), failure = std::move(failure)] {
            self->failureStep(nullptr, request, error, success, failure);
        });
        return;
    }
    const auto serializer = manager->requestSerializer();
    const std::string method = request->methodString();
    const ns::Value parameters = request->parameters().value_or(ns::Value());
    const bool multipart = request->method() == VLRequestMethodPOST && request->bodyDataBlock();
    ns::ErrorPtr error;
    std::optional<ns::URLRequest> urlRequest;
    if (auto gzip = std::dynamic_pointer_cast<VLGZIPRequestSerializer>(serializer)) {
        ns::URLRequest given(request->url());
        given.setHTTPMethod(method);
        urlRequest =
            multipart ? gzip->multipartRequestBySerializingRequest(given, parameters, request->bodyDataBlock(), &error)
                      : gzip->requestBySerializingRequest(given, parameters, &error);
    } else {
        urlRequest = multipart ? serializer->multipartFormRequestWithMethod(method, urlText, parameters,
                                                                            request->bodyDataBlock(), &error)
                               : serializer->requestWithMethod(method, urlText, parameters, &error);
    }
    VL_ASSERT(urlRequest.has_value(), "the given request was rejected");

    // The request holds its task weakly and the session lets go of it once loading ends, so the completion
    // holds it until the caller's block has run; taking it out of the holder ends the task -> completion ->
    // task cycle.
    auto holder = std::make_shared<std::shared_ptr<ns::URLSessionTask>>();
    auto task = manager->dataTaskWithRequest(
        *urlRequest, [self, holder, request, success = std::move(success), failure = std::move(failure)](
                         const ns::HTTPURLResponsePtr&, const http::ResponseObject& object, const ns::ErrorPtr& error) {
            // The session completes on the responses queue already.
            const auto task = std::exchange(*holder, nullptr);
            if (error) {
                self->failureStep(task, request, error, success, failure);
            } else {
                self->successStep(task, request, object, success, failure);
            }
        });
    *holder = task;
    VLRequestTask::setStartingRequest(*task, request);
    task->setPriority(request->priority());
    bool cancelledMeanwhile = false;
    {
        std::lock_guard lock(requestsLock_);
        cancelledMeanwhile = takePendingCancellationLocked(request);
        std::erase_if(requests_, [&](const Entry& entry) {
            auto existing = entry.request.lock();
            return !existing || entry.task.expired() || existing->isEqual(request.get());
        });
        requests_.push_back({request, task});
    }
    // Published only once registered: a caller that sees the task can cancel it through cancelRequest.
    request->setTask(task);
    task->resume();
    if (cancelledMeanwhile) {
        task->cancel(); // cancelled after the queue's check and before registration
    }
}

void VLNetwork::successStep(const std::shared_ptr<ns::URLSessionTask>& task, const VLRequestPtr& request,
                            const http::ResponseObject& response, const Success& success, const Failure& failure) {
    const auto httpResponse = task ? VLRequestTask::httpResponse(*task) : nullptr;
    if (request->usesHawk() &&
        !(httpResponse && httpResponse->valueForHTTPHeaderField(VLNetworkCachedResponseHeaderKey))) {
        ns::ErrorPtr hawkError;
        if (!validateHawkServerAuthHeaders(httpResponse, *request->hawkAuth(), &hawkError)) {
            ns::Error::UserObjects objects = hawkError ? hawkError->userObjects() : ns::Error::UserObjects{};
            objects[http::kResponseSerializationErrorDataKey] =
                std::make_shared<http::DataObject>(dataOfResponse(response));
            auto error = ns::Error::make(hawkError ? hawkError->domain() : hawk::kErrorDomain,
                                         hawkError ? hawkError->code() : hawk::ErrorBadMac,
                                         hawkError ? hawkError->userInfo() : ns::Value::object(), std::move(objects));
            failureStep(task, request, error, success, failure);
            return;
        }
    }
    if (isAcceptableResponse(response, request->expectedResponseTypes())) {
        if (success) {
            callBlock([success, response, task] { success(response); }, request->backgroundCallback());
        }
        return;
    }
    failureStep(task, request, ns::Error::make(VLErrorDomain, VLNetworkInvalidResponseErrorCode), success, failure);
}

void VLNetwork::failureStep(const std::shared_ptr<ns::URLSessionTask>& task, const VLRequestPtr& request,
                            const ns::ErrorPtr& error, const Success& success, const Failure& failure) {
    ns::HTTPURLResponsePtr response = task ? VLRequestTask::httpResponse(*task) : nullptr;
    if (request->usesHawk()) {
        validateHawkTimeSkewHeaders(response, *request->hawkAuth());
    }
    if (auto handler = VLRequest::retryHandler(); handler && handler(request, response)) {
        request->setRetryCount(request->retryCount() + 1);
        request->invalidateHawkAuth();
        makeRequest(request, success, failure);
        return;
    }
    const long code =
        response && response->statusCode() != VLNetworkStatusCodeSuccess ? response->statusCode() : error->code();
    VLNetworkErrorPtr networkError;
    if (auto body = http::responseDataOfError(*error)) {
        const auto parsed = ns::Value::parseJSON(body->toString(), true);
        networkError = VLNetworkError::populateErrorWithData(parsed, error->domain(), code, error->userInfo(),
                                                             error->userObjects());
    } else {
        networkError = VLNetworkError::httpErrorWithCode(code, error->localizedDescription(), error->userInfo());
    }
    if (failure) {
        callBlock([failure, networkError, task] { failure(networkError); }, request->backgroundCallback());
    }
}

bool VLNetwork::takePendingCancellationIfCancelled(const VLRequestPtr& request) {
    std::lock_guard lock(requestsLock_);
    for (const auto& entry : pending_) {
        if (entry.request.lock() == request) {
            return entry.cancelled && takePendingCancellationLocked(request);
        }
    }
    return false;
}

bool VLNetwork::takePendingCancellationLocked(const VLRequestPtr& request) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->request.lock() == request) {
            const bool cancelled = it->cancelled;
            pending_.erase(it);
            return cancelled;
        }
    }
    return false;
}

void VLNetwork::cancelRequest(const VLRequestPtr& request) {
    if (!request) {
        return;
    }
    std::shared_ptr<ns::URLSessionTask> task;
    {
        std::lock_guard lock(requestsLock_);
        for (auto& entry : pending_) {
            const auto waiting = entry.request.lock();
            if (waiting && waiting->isEqual(request.get())) {
                entry.cancelled = true;
            }
        }
        for (auto it = requests_.begin(); it != requests_.end(); ++it) {
            auto existing = it->request.lock();
            if (existing && existing->isEqual(request.get())) {
                task = it->task.lock();
                requests_.erase(it);
                break;
            }
        }
        if (task && task->state() != ns::URLSessionTaskStateCanceling) {
            task->cancel();
        }
    }
}

void VLNetwork::callBlock(std::function<void()> block, bool inBackground) {
    if (inBackground) {
        ns::DispatchQueue::global(ns::QualityOfService::UserInitiated)->async(std::move(block));
    } else {
        ns::DispatchQueue::main()->async(std::move(block));
    }
}

bool VLNetwork::isAcceptableResponse(const http::ResponseObject& response,
                                     const std::optional<std::set<VLResponseClass>>& expectations) {
    if (response.isNone() || !expectations) {
        return true;
    }
    std::optional<VLResponseClass> kind;
    if (const auto* json = response.json()) {
        if (json->isObject()) {
            kind = VLResponseClass::Dictionary;
        } else if (json->isArray()) {
            kind = VLResponseClass::Array;
        } else if (json->isString()) {
            kind = VLResponseClass::String;
        } else if (json->isNumber() || json->isBool()) {
            kind = VLResponseClass::Number;
        } else {
            return true; // a JSON null decodes to nothing
        }
    } else if (response.data()) {
        kind = VLResponseClass::Data;
    } else if (response.object()) {
        kind = VLResponseClass::Image;
    }
    return kind && expectations->count(*kind) > 0;
}

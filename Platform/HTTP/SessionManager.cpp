#include "HTTP/SessionManager.h"

#include "HTTP/JSONResponseSerializer.h"
#include "HTTP/MultipartFormData.h"

#include "Foundation/Dispatch/DispatchQueue.h"

namespace http {

SessionManager::SessionManager(ns::URLSessionConfiguration configuration, std::optional<ns::URL> baseURL,
                               std::shared_ptr<ns::DispatchQueue> delegateQueue)
    : session_(ns::URLSession::sessionWithConfiguration(
          std::move(configuration),
          delegateQueue ? std::move(delegateQueue) : ns::DispatchQueue::create("http.session-manager"))),
      baseURL_(std::move(baseURL)), requestSerializer_(RequestSerializer::serializer()),
      responseSerializer_(JSONResponseSerializer::serializer()) {}

SessionManager::~SessionManager() = default;

std::shared_ptr<RequestSerializer> SessionManager::requestSerializer() const {
    std::lock_guard lock(mutex_);
    return requestSerializer_;
}

void SessionManager::setRequestSerializer(std::shared_ptr<RequestSerializer> serializer) {
    std::lock_guard lock(mutex_);
    requestSerializer_ = std::move(serializer);
}

std::shared_ptr<ResponseSerializer> SessionManager::responseSerializer() const {
    std::lock_guard lock(mutex_);
    return responseSerializer_;
}

void SessionManager::setResponseSerializer(std::shared_ptr<ResponseSerializer> serializer) {
    std::lock_guard lock(mutex_);
    responseSerializer_ = std::move(serializer);
}

std::shared_ptr<ns::DispatchQueue> SessionManager::completionQueue() const {
    std::lock_guard lock(mutex_);
    return completionQueue_;
}

void SessionManager::setCompletionQueue(std::shared_ptr<ns::DispatchQueue> queue) {
    std::lock_guard lock(mutex_);
    completionQueue_ = std::move(queue);
}

void SessionManager::onCompletionQueue(std::function<void()> block) const {
    auto queue = completionQueue();
    (queue ? queue : ns::DispatchQueue::main())->async(std::move(block));
}

std::string SessionManager::resolve(std::string_view URLString) const {
    if (!baseURL_) {
        return std::string(URLString);
    }
    auto url = ns::URL::URLWithString(URLString, *baseURL_);
    return url ? url->absoluteString() : std::string(URLString);
}

std::shared_ptr<ns::URLSessionDataTask> SessionManager::dataTaskWithRequest(const ns::URLRequest& request,
                                                                            Completion completion) {
    auto serializer = responseSerializer();
    auto shared = std::make_shared<Completion>(std::move(completion));
    auto holder = std::make_shared<std::weak_ptr<ns::URLSessionDataTask>>();
    auto task =
        session_->dataTaskWithRequest(request, [serializer, shared, holder](const std::optional<ns::Data>& data,
                                                                            const ns::HTTPURLResponsePtr& response,
                                                                            const ns::ErrorPtr& transportError) {
            ns::ErrorPtr error = transportError;
            ResponseObject object;
            if (!error) {
                object = serializer->responseObjectForResponse(response, data, &error);
            }
            if (auto task = holder->lock()) {
                task->setAssociatedObject(kTaskResponseObjectKey, std::make_shared<TaskResponseObject>(object));
                if (error) {
                    task->setAssociatedObject(kTaskSerializationErrorKey, std::const_pointer_cast<ns::Error>(error));
                }
            }
            if (*shared) {
                (*shared)(response, object, error);
            }
        });
    *holder = task;
    return task;
}

std::shared_ptr<ns::URLSessionDataTask> SessionManager::start(std::string_view method, std::string_view URLString,
                                                              const ns::Value& parameters, const BodyBlock* body,
                                                              Success success, Failure failure) {
    ns::ErrorPtr error;
    const std::string url = resolve(URLString);
    auto serializer = requestSerializer();
    std::optional<ns::URLRequest> request =
        body ? serializer->multipartFormRequestWithMethod(method, url, parameters, *body, &error)
             : serializer->requestWithMethod(method, url, parameters, &error);
    if (!request) {
        if (failure) {
            onCompletionQueue([failure, error] { failure(nullptr, error); });
        }
        return nullptr;
    }
    auto holder = std::make_shared<std::weak_ptr<ns::URLSessionDataTask>>();
    auto queue = completionQueue();
    if (!queue) {
        queue = ns::DispatchQueue::main();
    }
    // The blocks outlive the manager if need be: nothing here refers back to it.
    auto task = dataTaskWithRequest(*request, [queue, holder, success, failure](const ns::HTTPURLResponsePtr&,
                                                                                const ResponseObject& object,
                                                                                const ns::ErrorPtr& error) {
        auto strong = holder->lock();
        if (error) {
            if (failure) {
                queue->async([failure, strong, error] { failure(strong, error); });
            }
        } else if (success) {
            queue->async([success, strong, object] { success(strong, object); });
        }
    });
    *holder = task;
    task->resume();
    return task;
}

std::shared_ptr<ns::URLSessionDataTask> SessionManager::GET(std::string_view URLString, const ns::Value& parameters,
                                                            Success success, Failure failure) {
    return start("GET", URLString, parameters, nullptr, std::move(success), std::move(failure));
}

std::shared_ptr<ns::URLSessionDataTask> SessionManager::HEAD(std::string_view URLString, const ns::Value& parameters,
                                                             Success success, Failure failure) {
    return start("HEAD", URLString, parameters, nullptr, std::move(success), std::move(failure));
}

std::shared_ptr<ns::URLSessionDataTask> SessionManager::POST(std::string_view URLString, const ns::Value& parameters,
                                                             Success success, Failure failure) {
    return start("POST", URLString, parameters, nullptr, std::move(success), std::move(failure));
}

std::shared_ptr<ns::URLSessionDataTask> SessionManager::POST(std::string_view URLString, const ns::Value& parameters,
                                                             BodyBlock body, Success success, Failure failure) {
    return start("POST", URLString, parameters, &body, std::move(success), std::move(failure));
}

std::shared_ptr<ns::URLSessionDataTask> SessionManager::PUT(std::string_view URLString, const ns::Value& parameters,
                                                            Success success, Failure failure) {
    return start("PUT", URLString, parameters, nullptr, std::move(success), std::move(failure));
}

std::shared_ptr<ns::URLSessionDataTask> SessionManager::PATCH(std::string_view URLString, const ns::Value& parameters,
                                                              Success success, Failure failure) {
    return start("PATCH", URLString, parameters, nullptr, std::move(success), std::move(failure));
}

std::shared_ptr<ns::URLSessionDataTask> SessionManager::DELETE(std::string_view URLString, const ns::Value& parameters,
                                                               Success success, Failure failure) {
    return start("DELETE", URLString, parameters, nullptr, std::move(success), std::move(failure));
}

void SessionManager::setTaskWillPerformHTTPRedirectionBlock(ns::URLSession::RedirectionHandler block) {
    session_->setRedirectionHandler(std::move(block));
}

void SessionManager::setDataTaskWillCacheResponseBlock(ns::URLSession::WillCacheResponseHandler block) {
    session_->setWillCacheResponseHandler(std::move(block));
}

void SessionManager::invalidateSessionCancelingTasks(bool cancelPendingTasks) {
    if (cancelPendingTasks) {
        session_->invalidateAndCancel();
    } else {
        session_->finishTasksAndInvalidate();
    }
}

} // namespace http

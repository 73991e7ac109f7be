#pragma once
// A URL session with a request serializer, a response serializer and a completion queue: the way requests
// of one answer kind are made. Each call builds the request, starts the task and calls exactly one of its
// blocks on the completion queue (the main queue unless set).

#include "HTTP/RequestSerializer.h"
#include "HTTP/ResponseObject.h"
#include "HTTP/ResponseSerializer.h"
#include "HTTP/TaskResponseObject.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Net/URLSession.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace ns {
class DispatchQueue;
}

namespace http {

class MultipartFormData;

class SessionManager : public ns::Object {
public:
    using Success =
        std::function<void(const std::shared_ptr<ns::URLSessionDataTask>& task, const ResponseObject& response)>;
    // The task is nullptr when no request could be made.
    using Failure = std::function<void(const std::shared_ptr<ns::URLSessionDataTask>& task, const ns::ErrorPtr& error)>;
    using Completion = std::function<void(const ns::HTTPURLResponsePtr& response, const ResponseObject& object,
                                          const ns::ErrorPtr& error)>;
    using BodyBlock = std::function<void(MultipartFormData&)>;

    // `delegateQueue`: where the session completes its tasks (a serial queue of its own unless given).
    explicit SessionManager(
        ns::URLSessionConfiguration configuration = ns::URLSessionConfiguration::defaultSessionConfiguration(),
        std::optional<ns::URL> baseURL = std::nullopt, std::shared_ptr<ns::DispatchQueue> delegateQueue = nullptr);
    ~SessionManager() override;

    [[nodiscard]] const std::shared_ptr<ns::URLSession>& session() const { return session_; }
    [[nodiscard]] const std::optional<ns::URL>& baseURL() const { return baseURL_; }

    // JSON-less form serializer and JSON response serializer by default.
    [[nodiscard]] std::shared_ptr<RequestSerializer> requestSerializer() const;
    void setRequestSerializer(std::shared_ptr<RequestSerializer> serializer);
    [[nodiscard]] std::shared_ptr<ResponseSerializer> responseSerializer() const;
    void setResponseSerializer(std::shared_ptr<ResponseSerializer> serializer);
    // nullptr: the main queue.
    [[nodiscard]] std::shared_ptr<ns::DispatchQueue> completionQueue() const;
    void setCompletionQueue(std::shared_ptr<ns::DispatchQueue> queue);

    std::shared_ptr<ns::URLSessionDataTask> GET(std::string_view URLString, const ns::Value& parameters,
                                                Success success, Failure failure);
    std::shared_ptr<ns::URLSessionDataTask> HEAD(std::string_view URLString, const ns::Value& parameters,
                                                 Success success, Failure failure);
    std::shared_ptr<ns::URLSessionDataTask> POST(std::string_view URLString, const ns::Value& parameters,
                                                 Success success, Failure failure);
    // A multipart/form-data POST whose parts `body` adds after the parameters.
    std::shared_ptr<ns::URLSessionDataTask> POST(std::string_view URLString, const ns::Value& parameters,
                                                 BodyBlock body, Success success, Failure failure);
    std::shared_ptr<ns::URLSessionDataTask> PUT(std::string_view URLString, const ns::Value& parameters,
                                                Success success, Failure failure);
    std::shared_ptr<ns::URLSessionDataTask> PATCH(std::string_view URLString, const ns::Value& parameters,
                                                  Success success, Failure failure);
    std::shared_ptr<ns::URLSessionDataTask> DELETE(std::string_view URLString, const ns::Value& parameters,
                                                   Success success, Failure failure);

    // A suspended task for a ready request, decoded by the current response serializer.
    [[nodiscard]] std::shared_ptr<ns::URLSessionDataTask> dataTaskWithRequest(const ns::URLRequest& request,
                                                                              Completion completion);

    void setTaskWillPerformHTTPRedirectionBlock(ns::URLSession::RedirectionHandler block);
    void setDataTaskWillCacheResponseBlock(ns::URLSession::WillCacheResponseHandler block);

    void invalidateSessionCancelingTasks(bool cancelPendingTasks);

    [[nodiscard]] std::string className() const override { return "HTTPSessionManager"; }

private:
    std::shared_ptr<ns::URLSessionDataTask> start(std::string_view method, std::string_view URLString,
                                                  const ns::Value& parameters, const BodyBlock* body, Success success,
                                                  Failure failure);
    [[nodiscard]] std::string resolve(std::string_view URLString) const;
    void onCompletionQueue(std::function<void()> block) const;

    std::shared_ptr<ns::URLSession> session_;
    std::optional<ns::URL> baseURL_;
    mutable std::mutex mutex_;
    std::shared_ptr<RequestSerializer> requestSerializer_;
    std::shared_ptr<ResponseSerializer> responseSerializer_;
    std::shared_ptr<ns::DispatchQueue> completionQueue_;
};

} // namespace http

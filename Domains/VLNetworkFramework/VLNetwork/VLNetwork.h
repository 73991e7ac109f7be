#pragma once
// The one object through which every REST call is sent: it holds requests back at the token-refresh
// barrier, prepares them off the main thread with their headers and authorisation, runs them on the
// session of their answer kind, verifies Hawk answers, asks the retry handler about failures, and calls
// back once, on the main queue unless a request asks for a background one. It also keeps the
// environment (service domain, gateway, local stub server) and the credentials set at start-up.

#include "VLNetwork/VLCondition.h"
#include "VLNetwork/VLNetworkConstants.h"
#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "HTTP/ResponseObject.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Net/HTTPURLResponse.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace http {
class RequestSerializer;
class SessionManager;
} // namespace http
namespace ns {
class DispatchQueue;
class URLSessionTask;
} // namespace ns

class VLNetwork : public ns::Object {
public:
    // The decoded answer: nothing, JSON, bytes or an image.
    using Success = std::function<void(const http::ResponseObject& response)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;
    using BarrierPredicate = std::function<bool(const VLRequestPtr& request)>;

    VLNetwork();
    ~VLNetwork() override;

    [[nodiscard]] static std::shared_ptr<VLNetwork> sharedInstance();
    static void resetSharedInstanceForTesting();

    // --- Sending ---------------------------------------------------------------------------------------
    // Exactly one block is called once, after any retries. From the main thread it returns at once; from
    // another thread it returns once the request has passed the barrier.
    void makeRequest(const VLRequestPtr& request, Success success, Failure failure);
    // Cancels a running request: its failure block gets the cancellation code (unless it is retried).
    void cancelRequest(const VLRequestPtr& request);

    // The stages of makeRequest, in order.
    void makeRequest(const VLRequestPtr& request, Success success, Failure failure, bool originalIsMainThread);
    void continueMakeRequest(const VLRequestPtr& request, Success success, Failure failure);
    void makeTaskWithManager(const std::shared_ptr<http::SessionManager>& manager, const VLRequestPtr& request,
                             Success success, Failure failure);

    // Runs the block later on the main queue, or on the user-initiated global queue.
    static void callBlock(std::function<void()> block, bool inBackground);
    // Nothing, no expectations, or an answer of an expected kind.
    [[nodiscard]] static bool isAcceptableResponse(const http::ResponseObject& response,
                                                   const std::optional<std::set<VLResponseClass>>& expectations);

    // The session and the preparing queue of each answer kind.
    [[nodiscard]] std::shared_ptr<http::SessionManager> threadsafeManager(VLResponseSerializerType kind) const;
    [[nodiscard]] std::shared_ptr<ns::DispatchQueue> requestQueue(VLResponseSerializerType kind) const;

    // --- Barrier ---------------------------------------------------------------------------------------
    [[nodiscard]] bool barrierShouldBlocking() const { return barrierShouldBlocking_.load(); }
    // Only stores the flag; the account session changes it under the condition's lock and broadcasts.
    void setBarrierShouldBlocking(bool blocking) { barrierShouldBlocking_.store(blocking); }
    [[nodiscard]] VLCondition& barrierCondition() { return barrierCondition_; }
    void setBarrierPredicate(BarrierPredicate predicate);
    [[nodiscard]] BarrierPredicate barrierPredicate() const;

    // --- Headers and authorisation -------------------------------------------------------------------------
    // A fresh serializer of the request's body kind with its time-out; gzip-wrapped for compressBody.
    [[nodiscard]] std::shared_ptr<http::RequestSerializer> requestSerializerForRequest(const VLRequest& request) const;
    // Accept, own headers, authorisation, Hawk bypass, user agent, visitor and bot-protection headers.
    void prepareManagersHeaders(http::RequestSerializer& serializer, VLRequest& request) const;
    // The token of the request's kind, without the guest preference.
    [[nodiscard]] std::optional<std::string> tokenForRequest(const VLRequest& request) const;
    // "%@/%@ (iOS %@; %@; Scale/%0.2f)", computed once.
    [[nodiscard]] std::string userAgentValue() const;
    void setUserAgentValue(std::string value);
    // 32 lowercase hex characters kept in the keychain; fixed for the process.
    [[nodiscard]] static std::string deviceIdentifier();
    [[nodiscard]] bool isProtectedUrl(const ns::URL& url) const;
    [[nodiscard]] std::string botProtectionSensorData() const;
    static void confgureAkamai();
    // The server's Hawk signature (or the bypass header); a failure comes back through `error`.
    static bool validateHawkServerAuthHeaders(const ns::HTTPURLResponsePtr& response,
                                              const hawk::Authenticator& hawkAuth, ns::ErrorPtr* error);
    // Learns the host's clock offset from a "Stale timestamp" challenge.
    static bool validateHawkTimeSkewHeaders(const ns::HTTPURLResponsePtr& response,
                                            const hawk::Authenticator& hawkAuth);

    [[nodiscard]] std::optional<std::string> applicationToken() const;
    void setApplicationToken(std::optional<std::string> token);
    [[nodiscard]] std::optional<std::string> consumerKey() const;
    void setConsumerKey(std::optional<std::string> key);
    [[nodiscard]] std::optional<std::string> consumerSecret() const;
    void setConsumerSecret(std::optional<std::string> secret);

    // --- Environment -----------------------------------------------------------------------------------
    // The keychain override, else the domain set at start-up.
    [[nodiscard]] std::optional<std::string> domain() const;
    void setDomain(std::optional<std::string> domain);
    [[nodiscard]] std::optional<std::string> overrideDomain() const;
    void setOverrideDomain(const std::optional<std::string>& domain);
    // The gateway domain or the local stub server's port; writing "8080" installs or removes the redirection.
    [[nodiscard]] std::optional<std::string> bfnDomain() const;
    void setBfnDomain(const std::optional<std::string>& domain);
    [[nodiscard]] bool useLocalhost() const;
    void setUseLocalhost(bool useLocalhost);
    [[nodiscard]] bool isDevEnvironment() const;
    // A setting of the build (VELBRIN_PRODUCTION_DOMAIN, else the product's domain).
    [[nodiscard]] static std::string productionDomain();
    void setupLocalhostRedirection();
    void removeLocalhostRedirection();
    [[nodiscard]] bool hasLocalhostRedirection() const { return localhostRedirection_.load(); }

    [[nodiscard]] static std::optional<std::string>
    getEnvironmentKeyFromKeychain(std::string_view key, const std::optional<std::string>& productionValue);
    static void setEnvironmentValue(const std::optional<std::string>& value, std::string_view key);

    // --- Bridge of the newer code ------------------------------------------------------------------------
    // The web-application host of the current service domain.
    [[nodiscard]] std::string getHost() const;
    [[nodiscard]] std::string getUserAgent() const { return userAgentValue(); }

    [[nodiscard]] std::string className() const override { return "VLNetwork"; }

private:
    struct Entry {
        std::weak_ptr<VLRequest> request;
        std::weak_ptr<ns::URLSessionTask> task;
    };

    void setup();
    // Selected by the barrier predicate while the barrier is closed.
    bool mayWaitAtBarrier(const VLRequestPtr& request);
    void successStep(const std::shared_ptr<ns::URLSessionTask>& task, const VLRequestPtr& request,
                     const http::ResponseObject& response, const Success& success, const Failure& failure);
    void failureStep(const std::shared_ptr<ns::URLSessionTask>& task, const VLRequestPtr& request,
                     const ns::ErrorPtr& error, const Success& success, const Failure& failure);
    // Hosts the redirection step signs for: loopback and those of the selected service domain.
    [[nodiscard]] bool trustsRedirectionTarget(const ns::URL& url) const;
    std::optional<ns::URLRequest> redirectedRequest(const std::shared_ptr<ns::URLSessionTask>& task,
                                                    const ns::HTTPURLResponsePtr& response,
                                                    const ns::URLRequest& proposed) const;

    std::map<VLResponseSerializerType, std::shared_ptr<http::SessionManager>> threadsafeManagers_;
    std::map<VLResponseSerializerType, std::shared_ptr<ns::DispatchQueue>> requestQueues_;
    std::shared_ptr<ns::DispatchQueue> responsesQueue_;
    std::vector<Entry> requests_;
    // Requests handed to a request queue whose task is not made yet; a cancel in that window marks them, so
    // they end as cancelled instead of starting after the cancel.
    struct Pending {
        std::weak_ptr<VLRequest> request;
        bool cancelled = false;
    };
    std::vector<Pending> pending_;
    // Whether the request was cancelled while waiting for its task, forgetting it then (else it stays
    // pending until its task is registered).
    bool takePendingCancellationIfCancelled(const VLRequestPtr& request);
    // Whether it was cancelled; forgets it either way (requestsLock_ held).
    bool takePendingCancellationLocked(const VLRequestPtr& request);
    std::mutex requestsLock_;

    mutable std::mutex settingsMutex_;
    std::optional<std::string> domain_;
    std::optional<std::string> applicationToken_;
    std::optional<std::string> consumerKey_;
    std::optional<std::string> consumerSecret_;
    mutable std::optional<std::string> userAgentValue_;
    BarrierPredicate barrierPredicate_;

    std::atomic<bool> barrierShouldBlocking_{false};
    VLCondition barrierCondition_;
    std::atomic<bool> localhostRedirection_{false};
};

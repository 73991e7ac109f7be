#include "VLNetwork/Account/VLAccountSession.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "HTTP/HawkAuthenticator.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/NotificationCenter.h"

#include <mutex>
#include <optional>

namespace {

struct Hooks {
    std::mutex mutex;
    std::optional<ns::ObserverToken> observer;
    std::function<void()> logout;
};

void resetHooks();

Hooks& hooks() {
    ns::enlistSharedState<&resetHooks>("VLAccountSession::hooks");
    static Hooks value;
    return value;
}

// The observer and the log-out action; the barrier and the retry handler go with VLNetwork and VLRequest.
void resetHooks() {
    std::optional<ns::ObserverToken> observer;
    std::function<void()> logout;
    std::lock_guard lock(hooks().mutex);
    observer = std::move(hooks().observer);
    hooks().observer.reset();
    logout = std::move(hooks().logout);
    hooks().logout = nullptr;
}

} // namespace

void VLAccountSession::registerLibraryHooks() {
    std::lock_guard lock(hooks().mutex);
    if (hooks().observer) {
        return;
    }
    VLNetwork::sharedInstance()->setBarrierPredicate(&VLAccountSession::barrierPredicate);
    VLRequest::setRetryHandler(&VLAccountSession::retryHandler);
    hooks().observer = ns::NotificationCenter::defaultCenter()->addObserverForName(
        ns::URLSessionTaskDidCompleteNotification, nullptr, nullptr, &VLAccountSession::networkRequestDidFinish);
}

void VLAccountSession::unregisterLibraryHooksForTesting() {
    std::optional<ns::ObserverToken> observer;
    {
        std::lock_guard lock(hooks().mutex);
        observer = std::move(hooks().observer);
        hooks().observer.reset();
    }
    VLNetwork::sharedInstance()->setBarrierPredicate(nullptr);
    VLRequest::setRetryHandler(nullptr);
}

bool VLAccountSession::barrierPredicate(const VLRequestPtr& request) {
    return request && (request->authorization() == VLRequestAuthorizationUserToken ||
                       request->authorization() == VLRequestAuthorizationUserTokenElseAppToken);
}

bool VLAccountSession::retryHandler(const VLRequestPtr& request, const ns::HTTPURLResponsePtr& response) {
    if (!request || !response || !request->usesHawk() || response->statusCode() != 401 || request->retryCount() > 2) {
        return false;
    }
    const auto challenge =
        hawk::Authenticator::parseHeader(response->valueForHTTPHeaderField("Www-Authenticate").value_or(""));
    return challenge && challenge->count("error") && challenge->at("error") == "Stale timestamp";
}

void VLAccountSession::networkRequestDidFinish(const ns::Notification& notification) {
    auto task = notification.objectAs<ns::URLSessionTask>();
    if (!task) {
        return;
    }
    auto response = VLRequestTask::httpResponse(*task);
    if (!response || response->statusCode() != 401 || response->url().host().value_or("") != VLURL::productionHost()) {
        return;
    }
    auto request = VLRequestTask::startingRequest(*task);
    if (request && request->url().absoluteString().find("/identity/bfe/native/") != std::string::npos) {
        return;
    }
    auto handler = VLRequest::retryHandler();
    if (handler && request && handler(request, response)) {
        return;
    }
    std::function<void()> logout;
    {
        std::lock_guard lock(hooks().mutex);
        logout = hooks().logout;
    }
    if (logout) {
        logout();
    }
}

void VLAccountSession::closeBarrier() {
    auto network = VLNetwork::sharedInstance();
    std::lock_guard lock(network->barrierCondition());
    network->setBarrierShouldBlocking(true);
}

void VLAccountSession::openBarrier() {
    auto network = VLNetwork::sharedInstance();
    std::lock_guard lock(network->barrierCondition());
    network->setBarrierShouldBlocking(false);
    network->barrierCondition().broadcast();
}

void VLAccountSession::setLogoutHandler(std::function<void()> handler) {
    std::lock_guard lock(hooks().mutex);
    hooks().logout = std::move(handler);
}

#include "Photos/PhotoLibrary.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <mutex>

namespace ph {

namespace {

struct State {
    std::mutex mutex;
    AuthorizationStatus status = AuthorizationStatusNotDetermined;
    AuthorizationStatus promptAnswer = AuthorizationStatusDenied;
    int prompts = 0;
};

State& state() {
    static ns::NeverDestroyed<State> storage;
    ns::enlistSharedState<&PhotoLibrary::resetForTesting>("ph::PhotoLibrary");
    return *storage;
}

} // namespace

AuthorizationStatus PhotoLibrary::authorizationStatus() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.status;
}

void PhotoLibrary::requestAuthorization(std::function<void(AuthorizationStatus status)> handler) {
    AuthorizationStatus answer;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        if (s.status == AuthorizationStatusNotDetermined) {
            ++s.prompts;
            s.status = s.promptAnswer;
        }
        answer = s.status;
    }
    if (handler) {
        ns::DispatchQueue::global()->async([handler = std::move(handler), answer] { handler(answer); });
    }
}

void PhotoLibrary::setAuthorizationStatus(AuthorizationStatus status) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.status = status;
}

void PhotoLibrary::setPromptAnswer(AuthorizationStatus answer) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.promptAnswer = answer;
}

int PhotoLibrary::promptCount() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.prompts;
}

void PhotoLibrary::resetForTesting() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.status = AuthorizationStatusNotDetermined;
    s.promptAnswer = AuthorizationStatusDenied;
    s.prompts = 0;
}

} // namespace ph

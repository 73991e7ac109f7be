#include "AVFoundation/CaptureDevice.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <map>
#include <mutex>

namespace av {

namespace {

struct State {
    std::mutex mutex;
    std::map<std::string, AuthorizationStatus> statuses;
    bool promptAnswer = false;
    int prompts = 0;
};

State& state() {
    static ns::NeverDestroyed<State> storage;
    ns::enlistSharedState<&CaptureDevice::resetForTesting>("av::CaptureDevice");
    return *storage;
}

} // namespace

AuthorizationStatus CaptureDevice::authorizationStatusForMediaType(const std::string& mediaType) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const auto found = s.statuses.find(mediaType);
    return found == s.statuses.end() ? AuthorizationStatusNotDetermined : found->second;
}

void CaptureDevice::requestAccessForMediaType(const std::string& mediaType, std::function<void(bool granted)> handler) {
    bool granted = false;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        auto& status = s.statuses.try_emplace(mediaType, AuthorizationStatusNotDetermined).first->second;
        if (status == AuthorizationStatusNotDetermined) {
            ++s.prompts;
            status = s.promptAnswer ? AuthorizationStatusAuthorized : AuthorizationStatusDenied;
        }
        granted = status == AuthorizationStatusAuthorized;
    }
    if (handler) {
        ns::DispatchQueue::global()->async([handler = std::move(handler), granted] { handler(granted); });
    }
}

void CaptureDevice::setAuthorizationStatus(const std::string& mediaType, AuthorizationStatus status) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.statuses[mediaType] = status;
}

void CaptureDevice::setPromptAnswer(bool grant) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.promptAnswer = grant;
}

int CaptureDevice::promptCount() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.prompts;
}

void CaptureDevice::resetForTesting() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.statuses.clear();
    s.promptAnswer = false;
    s.prompts = 0;
}

} // namespace av

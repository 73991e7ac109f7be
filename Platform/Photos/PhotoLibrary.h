#pragma once
// Access to the photo library. The first request shows the prompt (answered with setPromptAnswer, which may
// grant only selected photos), later ones answer the decision without one. Answers arrive on a background
// queue.

#include <functional>

namespace ph {

enum AuthorizationStatus : long {
    AuthorizationStatusNotDetermined = 0,
    AuthorizationStatusRestricted = 1,
    AuthorizationStatusDenied = 2,
    AuthorizationStatusAuthorized = 3,
    AuthorizationStatusLimited = 4,
};

class PhotoLibrary {
public:
    PhotoLibrary() = delete;
    [[nodiscard]] static AuthorizationStatus authorizationStatus();
    static void requestAuthorization(std::function<void(AuthorizationStatus status)> handler);

    // ---- The system and user side ----
    static void setAuthorizationStatus(AuthorizationStatus status);
    static void setPromptAnswer(AuthorizationStatus answer);
    [[nodiscard]] static int promptCount();
    static void resetForTesting();
};

} // namespace ph

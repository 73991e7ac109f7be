#pragma once
// Access to the capture devices. The decision is the system's: the first request shows the prompt (answered
// with setPromptAnswer), later ones answer the decision without one. Answers arrive on a background queue.

#include <functional>
#include <string>

namespace av {

enum AuthorizationStatus : long {
    AuthorizationStatusNotDetermined = 0,
    AuthorizationStatusRestricted = 1,
    AuthorizationStatusDenied = 2,
    AuthorizationStatusAuthorized = 3,
};

inline const std::string AVMediaTypeVideo = "vide";
inline const std::string AVMediaTypeAudio = "soun";

class CaptureDevice {
public:
    CaptureDevice() = delete;
    [[nodiscard]] static AuthorizationStatus authorizationStatusForMediaType(const std::string& mediaType);
    static void requestAccessForMediaType(const std::string& mediaType, std::function<void(bool granted)> handler);

    // ---- The system and user side ----
    static void setAuthorizationStatus(const std::string& mediaType, AuthorizationStatus status);
    static void setPromptAnswer(bool grant);
    [[nodiscard]] static int promptCount();
    static void resetForTesting();
};

} // namespace av

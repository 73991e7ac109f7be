#include "UserNotifications/Notification.h"

#include "Foundation/Core/Text.h"

#include <filesystem>
#include <system_error>

namespace un {

namespace {
// The kinds a notification can show: images, audio and video.
bool isShowableKind(const std::string& path) {
    const std::string extension = ns::text::lowercased(std::filesystem::path(path).extension().string());
    for (const char* kind : {".jpg", ".jpeg", ".png", ".gif", ".heic", ".webp", ".mp3", ".m4a", ".aiff", ".wav",
                             ".mp4", ".m4v", ".mov", ".mpeg", ".avi"}) {
        if (extension == kind) {
            return true;
        }
    }
    return false;
}
} // namespace

std::optional<NotificationAttachment> NotificationAttachment::attachmentWithIdentifier(std::string identifier,
                                                                                       std::string path,
                                                                                       ns::ErrorPtr* error) {
    std::error_code code;
    const bool usable = std::filesystem::is_regular_file(path, code) && std::filesystem::file_size(path, code) > 0 &&
                        !code && isShowableKind(path);
    if (!usable) {
        if (error) {
            *error = ns::Error::make("UNErrorDomain", 100,
                                     ns::Value::object({{"NSLocalizedDescription", "Invalid attachment file"}}));
        }
        return std::nullopt;
    }
    return NotificationAttachment{std::move(identifier), std::move(path)};
}

} // namespace un

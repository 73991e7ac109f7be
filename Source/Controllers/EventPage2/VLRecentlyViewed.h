#pragma once
// The least of the recently viewed events: their ids, most recent first, at most 35, in user defaults.

#include <optional>
#include <string>
#include <vector>

inline const std::string VLRecentlyViewedUserDefaults = "VLRecentlyViewedUserDefaults";
inline const std::string VLRecentlyViewedChangedNotification = "VLRecentlyViewedChangedNotification";

class VLRecentlyViewed {
public:
    static constexpr std::size_t kMaxEntries = 35;
    static void addToRecentlyViewed(const std::optional<std::string>& eventId);
    [[nodiscard]] static std::vector<std::string> recentlyViewedEventIds();
};

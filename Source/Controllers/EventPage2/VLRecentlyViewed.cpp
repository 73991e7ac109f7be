#include "Source/Controllers/EventPage2/VLRecentlyViewed.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

#include <algorithm>

std::vector<std::string> VLRecentlyViewed::recentlyViewedEventIds() {
    return ns::UserDefaults::standardUserDefaults()
        ->stringArrayForKey(VLRecentlyViewedUserDefaults)
        .value_or(std::vector<std::string>{});
}

void VLRecentlyViewed::addToRecentlyViewed(const std::optional<std::string>& eventId) {
    if (!eventId) {
        return;
    }
    auto ids = recentlyViewedEventIds();
    if (!ids.empty() && ids.front() == *eventId) {
        return;
    }
    std::erase(ids, *eventId);
    ids.insert(ids.begin(), *eventId);
    if (ids.size() > kMaxEntries) {
        ids.resize(kMaxEntries);
    }
    ns::PropertyValue::Array stored;
    for (const auto& id : ids) {
        stored.emplace_back(id);
    }
    ns::UserDefaults::standardUserDefaults()->setObject(ns::PropertyValue(stored), VLRecentlyViewedUserDefaults);
    ns::NotificationCenter::defaultCenter()->postNotification(ns::Notification(VLRecentlyViewedChangedNotification));
}

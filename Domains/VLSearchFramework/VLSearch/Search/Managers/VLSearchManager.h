#pragma once
// The user's recent search terms, newest first, at most 25, kept in the app's disk store so that they
// survive restarts; announced by notification on every change. Holds nothing in memory.

#include "Foundation/Core/Object.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline const std::string VLNotificationRecentSearchesDidChange = "VLNotificationRecentSearchesDidChange";
// The disk-store item of the list, and the user-defaults key older versions kept it under.
inline const std::string VLSearchRecentSearchesKey = "VLSearch.RecentSearches";
inline const std::string VLSearchOldRecentSearchesKey = "RecentSearches";

class VLSearchManager : public ns::Object {
public:
    static constexpr std::size_t maxRecentSearches = 25;

    // Moves a list kept by older versions in the user defaults into the disk store (replacing what is
    // there) and removes it from the defaults.
    VLSearchManager();
    [[nodiscard]] static std::shared_ptr<VLSearchManager> sharedManager();

    // nullopt when nothing is stored (or the stored item is not a list of texts).
    [[nodiscard]] std::optional<std::vector<std::string>> recentSearches() const;
    // Trimmed; a blank term changes nothing. Moves an equal term (case-sensitive) to the front, drops the
    // oldest entry beyond 25 and posts VLNotificationRecentSearchesDidChange.
    void addToRecentSearches(std::string_view term);

    [[nodiscard]] std::string className() const override { return "VLSearchManager"; }
};

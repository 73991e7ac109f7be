// The grouping view of an event: leagues, home and away teams, partner branding.
#include "VLCore/Models/VLEvent.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include <algorithm>

namespace {
const std::string kMLBGroupingId = "81";
const std::string kNFLGroupingId = "121";
} // namespace

bool VLEvent::containsGroupingType(std::string_view groupingId) const {
    const auto& groupings = groupings_.value_or(Groupings{});
    return std::any_of(groupings.begin(), groupings.end(), [groupingId](const auto& grouping) {
        return grouping && grouping->groupingId() && *grouping->groupingId() == groupingId;
    });
}

bool VLEvent::isMLB() const {
    return containsGroupingType(kMLBGroupingId);
}

bool VLEvent::isNFL() const {
    return containsGroupingType(kNFLGroupingId);
}

bool VLEvent::hasPartnerConfig() const {
    const auto& performers = performers_.value_or(Performers{});
    return std::any_of(performers.begin(), performers.end(),
                       [](const auto& performer) { return performer && performer->partnerConfig(); });
}

bool VLEvent::hasPartnerSupport() const {
    // An event in both leagues is judged as an MLB event.
    const std::string* league = isMLB() ? &kMLBGroupingId : isNFL() ? &kNFLGroupingId : nullptr;
    if (!league || !hasPartnerConfig()) {
        return false;
    }
    const auto& blacklist =
        VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->partnerGroupingBlacklist();
    return !blacklist || std::find(blacklist->begin(), blacklist->end(), *league) == blacklist->end();
}

std::shared_ptr<VLPerformer> VLEvent::homeTeam() const {
    for (const auto& performer : performers_.value_or(Performers{})) {
        if (performer && !performer->isAwayTeam()) {
            return performer;
        }
    }
    return nullptr;
}

std::shared_ptr<VLPerformer> VLEvent::awayTeam() const {
    const auto& performers = performers_.value_or(Performers{});
    for (const auto& performer : performers) {
        if (performer && performer->isAwayTeam()) {
            return performer;
        }
    }
    return performers.size() >= 2 ? performers[1] : nullptr;
}

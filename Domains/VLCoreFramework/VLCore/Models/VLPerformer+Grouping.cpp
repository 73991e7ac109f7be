#include "VLCore/Models/VLPerformer.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include <algorithm>
#include <array>

namespace {
const std::string kMLBGroupingId = "81";
const std::string kNFLGroupingId = "121";
} // namespace

bool VLPerformer::containsGroupingType(std::string_view groupingId) const {
    if (!groupings_) {
        return false;
    }
    return std::any_of(groupings_->begin(), groupings_->end(), [groupingId](const auto& grouping) {
        return grouping && grouping->groupingId() && *grouping->groupingId() == groupingId;
    });
}

bool VLPerformer::isMLB() const {
    return containsGroupingType(kMLBGroupingId);
}

bool VLPerformer::isNFL() const {
    return containsGroupingType(kNFLGroupingId);
}

bool VLPerformer::hasHomeAway() const {
    static constexpr std::array<std::string_view, 7> leagues = {"81", "121", "115", "144", "122", "333", "142"};
    return std::any_of(leagues.begin(), leagues.end(), [this](auto id) { return containsGroupingType(id); });
}

bool VLPerformer::isAwayTeam() const {
    return role_ == "AWAY_TEAM";
}

bool VLPerformer::shouldUsePartnerLayout(bool inLeague, std::string_view groupingId) const {
    if (!inLeague || !partnerConfig_) {
        return false;
    }
    const auto& blacklist =
        VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->partnerGroupingBlacklist();
    return !blacklist || std::find(blacklist->begin(), blacklist->end(), groupingId) == blacklist->end();
}

bool VLPerformer::shouldUseMLBLayout() const {
    return shouldUsePartnerLayout(isMLB(), kMLBGroupingId);
}

bool VLPerformer::shouldUseNFLLayout() const {
    return shouldUsePartnerLayout(isNFL(), kNFLGroupingId);
}

bool VLPerformer::shouldUsePartnerSportsLayout() const {
    return shouldUseMLBLayout() || shouldUseNFLLayout();
}

std::optional<ui::Color> VLPerformer::partnerColor() const {
    return shouldUsePartnerSportsLayout() ? partnerConfig_->primaryColor() : std::nullopt;
}

std::optional<ns::URL> VLPerformer::partnerSquareLogoUrl() const {
    return shouldUsePartnerSportsLayout() ? partnerConfig_->alternateSquareLogoURL() : std::nullopt;
}

void VLPerformer::takeImagesFromPerformer(const std::shared_ptr<VLPerformer>& performer) {
    images_ = performer ? performer->images_ : std::nullopt;
    partnerConfig_ = performer ? performer->partnerConfig_ : nullptr;
    groupings_ = performer ? performer->groupings_ : std::nullopt;
}

#pragma once
// A performer, team, grouping or category of the catalogue: id, display name, entity type, images,
// ancestry, biographies, team colours, role in an event, web page address and partner league branding.

#include "VLCore/Models/VLAncestors.h"
#include "VLCore/Models/VLBiography.h"
#include "VLCore/Models/VLGrouping.h"
#include "VLCore/Models/VLImage.h"
#include "VLCore/Models/VLPartnerConfig.h"

#include "Foundation/Core/ComparisonResult.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/IO/URL.h"
#include "UIKit/Core/Color.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {
class KeyedUnarchiver;
}
namespace ui {
class Image;
class ImageView;
} // namespace ui

class VLPerformer : public ns::Object, public ns::Coding {
public:
    using Images = std::vector<std::shared_ptr<VLImage>>;
    using Biographies = std::vector<std::shared_ptr<VLBiography>>;
    using Groupings = std::vector<std::shared_ptr<VLGrouping>>;

    VLPerformer() = default;
    // The default shape: catalogue performer, performer search, event groupings and event performers.
    [[nodiscard]] static std::shared_ptr<VLPerformer> initWithDictionary(const ns::Value& dictionary);
    // A type-ahead suggestion: id, name and web path.
    [[nodiscard]] static std::shared_ptr<VLPerformer> initWithDictionaryForSuggestion(const ns::Value& dictionary);
    // An element of "groups" of the recommended groupings.
    [[nodiscard]] static std::shared_ptr<VLPerformer> initWithDictionaryForRecommendations(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& performerId() const { return performerId_; }
    void setPerformerId(std::optional<std::string> v) { performerId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLAncestors>& ancestors() const { return ancestors_; }
    void setAncestors(std::shared_ptr<VLAncestors> v) { ancestors_ = std::move(v); }
    [[nodiscard]] const std::optional<Images>& images() const { return images_; }
    void setImages(std::optional<Images> v) { images_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Value>& eventCount() const { return eventCount_; }
    void setEventCount(std::optional<ns::Value> v) { eventCount_ = std::move(v); }
    // The array as received.
    [[nodiscard]] const std::optional<ns::Value>& teamColors() const { return teamColors_; }
    void setTeamColors(std::optional<ns::Value> v) { teamColors_ = std::move(v); }
    // "performer", "team", "grouping", "category" or whatever else the server says.
    [[nodiscard]] const std::optional<std::string>& performerType() const { return performerType_; }
    void setPerformerType(std::optional<std::string> v) { performerType_ = std::move(v); }
    [[nodiscard]] const std::optional<Biographies>& biographies() const { return biographies_; }
    void setBiographies(std::optional<Biographies> v) { biographies_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& webURI() const { return webURI_; }
    void setWebURI(std::optional<std::string> v) { webURI_ = std::move(v); }
    [[nodiscard]] std::uint64_t performerSource() const { return performerSource_; }
    void setPerformerSource(std::uint64_t v) { performerSource_ = v; }
    [[nodiscard]] const std::optional<Groupings>& groupings() const { return groupings_; }
    void setGroupings(std::optional<Groupings> v) { groupings_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLPartnerConfig>& partnerConfig() const { return partnerConfig_; }
    void setPartnerConfig(std::shared_ptr<VLPartnerConfig> v) { partnerConfig_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& tagline() const { return tagline_; }
    void setTagline(std::optional<std::string> v) { tagline_ = std::move(v); }
    // "AWAY_TEAM" marks the away team.
    [[nodiscard]] const std::optional<std::string>& role() const { return role_; }
    void setRole(std::optional<std::string> v) { role_ = std::move(v); }

    // The name without any localised form of "velbrin_tickets".
    [[nodiscard]] static std::optional<std::string> getCleanName(const std::optional<std::string>& name);

    [[nodiscard]] std::shared_ptr<VLImage> primaryImage() const;
    [[nodiscard]] std::optional<std::string> imageURLString() const;
    [[nodiscard]] std::optional<std::string> thumbnailSSLURL() const;
    // Loads the first image with a region of interest (else the primary one) into the view.
    void setImageWithROIForImageView(const std::shared_ptr<ui::ImageView>& imageView,
                                     const std::shared_ptr<ui::Image>& placeholderImage) const;

    [[nodiscard]] bool isGroupingId() const;
    [[nodiscard]] bool isCategoryId() const;
    [[nodiscard]] bool isTeamId() const;
    [[nodiscard]] bool isPerformerId() const;
    // The first category's id (the second when the first reads as 0); "-1" without categories.
    [[nodiscard]] std::optional<std::string> categoryTypeId() const;
    [[nodiscard]] bool isTeam() const;

    [[nodiscard]] std::optional<std::string> webpageURLWithSEO(bool seo) const;
    [[nodiscard]] std::optional<std::string> webpageURL() const { return webpageURLWithSEO(true); }

    // By name, case-sensitively; a performer without a name compares as the same.
    [[nodiscard]] ns::ComparisonResult compare(const VLPerformer& other) const;

    // --- Grouping ---
    [[nodiscard]] bool containsGroupingType(std::string_view groupingId) const;
    [[nodiscard]] bool isMLB() const;
    [[nodiscard]] bool isNFL() const;
    [[nodiscard]] bool hasHomeAway() const;
    [[nodiscard]] bool isAwayTeam() const;
    [[nodiscard]] bool shouldUseMLBLayout() const;
    [[nodiscard]] bool shouldUseNFLLayout() const;
    [[nodiscard]] bool shouldUsePartnerSportsLayout() const;
    [[nodiscard]] std::optional<ui::Color> partnerColor() const;
    [[nodiscard]] std::optional<ns::URL> partnerSquareLogoUrl() const;
    // Takes the other's images, partner configuration and groupings, absent ones included.
    void takeImagesFromPerformer(const std::shared_ptr<VLPerformer>& performer);

    // --- Category ---
    [[nodiscard]] bool containsCategoryType(std::string_view categoryId) const;
    [[nodiscard]] bool isHomeAway() const;

    [[nodiscard]] std::string className() const override { return "VLPerformer"; }
    [[nodiscard]] std::string description() const override;
    // Same name and same id; a performer without either equals no performer.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLPerformer> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

    // Steps the initialisers share.
    void readAncestorGroupings(const std::optional<ns::Value>& ancestors);
    void readDynamicAttributes(const ns::Value& response);

private:
    struct Fields;

    [[nodiscard]] bool shouldUsePartnerLayout(bool inLeague, std::string_view groupingId) const;

    std::optional<std::string> performerId_;
    std::optional<std::string> name_;
    std::shared_ptr<VLAncestors> ancestors_;
    std::optional<Images> images_;
    std::optional<ns::Value> eventCount_;
    std::optional<ns::Value> teamColors_;
    std::optional<std::string> performerType_;
    std::optional<Biographies> biographies_;
    std::optional<std::string> webURI_;
    std::uint64_t performerSource_ = 0;
    std::optional<Groupings> groupings_;
    std::shared_ptr<VLPartnerConfig> partnerConfig_;
    std::optional<std::string> tagline_;
    std::optional<std::string> role_;
};

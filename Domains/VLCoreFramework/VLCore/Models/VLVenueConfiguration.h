#pragma once
// One seating configuration of a venue: ids, description, version, static map image, its flags and what
// its seat map can do.

#include "VLCore/Models/VLVenueMap.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLVenueConfiguration : public ns::Object, public ns::Coding {
public:
    VLVenueConfiguration() = default;
    // The configuration object of the event detail responses and the venue-configuration service. A null
    // or non-object value still gives a configuration, with nothing set.
    [[nodiscard]] static std::shared_ptr<VLVenueConfiguration> initWithDictionary(const ns::Value& dictionary);
    // A configuration entry of the catalogue venue response: "name", "configId", "type".
    [[nodiscard]] static std::shared_ptr<VLVenueConfiguration>
    initWithDictionaryForConfigurationInCatalogVenueResponse(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& venueId() const { return venueId_; }
    void setVenueId(std::optional<std::string> v) { venueId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& venueConfigId() const { return venueConfigId_; }
    void setVenueConfigId(std::optional<std::string> v) { venueConfigId_ = std::move(v); }
    // A number as the server sent it (its description goes into seat-map image addresses).
    [[nodiscard]] const std::optional<ns::Value>& version() const { return version_; }
    void setVersion(std::optional<ns::Value> v) { version_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& venueDescription() const { return venueDescription_; }
    void setVenueDescription(std::optional<std::string> v) { venueDescription_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& staticImageUrlString() const { return staticImageUrlString_; }
    void setStaticImageUrlString(std::optional<std::string> v) { staticImageUrlString_ = std::move(v); }
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool v) { active_ = v; }
    [[nodiscard]] bool isSectionMapped() const { return isSectionMapped_; }
    void setIsSectionMapped(bool v) { isSectionMapped_ = v; }
    [[nodiscard]] bool generalAdmissionOnly() const { return generalAdmissionOnly_; }
    void setGeneralAdmissionOnly(bool v) { generalAdmissionOnly_ = v; }
    [[nodiscard]] bool blendedIndicator() const { return blendedIndicator_; }
    void setBlendedIndicator(bool v) { blendedIndicator_ = v; }
    [[nodiscard]] const std::shared_ptr<VLVenueMap>& map() const { return map_; }
    void setMap(std::shared_ptr<VLVenueMap> v) { map_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& type() const { return type_; }
    void setType(std::optional<std::string> v) { type_ = std::move(v); }
    [[nodiscard]] bool showTicketRecommendation() const { return showTicketRecommendation_; }
    void setShowTicketRecommendation(bool v) { showTicketRecommendation_ = v; }

    [[nodiscard]] std::string className() const override { return "VLVenueConfiguration"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLVenueConfiguration> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    std::optional<std::string> venueId_;
    std::optional<std::string> venueConfigId_;
    std::optional<ns::Value> version_;
    std::optional<std::string> venueDescription_;
    std::optional<std::string> staticImageUrlString_;
    bool active_ = false;
    bool isSectionMapped_ = false;
    bool generalAdmissionOnly_ = false;
    bool blendedIndicator_ = false;
    std::shared_ptr<VLVenueMap> map_;
    std::optional<std::string> name_;
    std::optional<std::string> type_;
    bool showTicketRecommendation_ = false;
};

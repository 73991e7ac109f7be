#include "VLCore/Models/VLVenueConfiguration.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

std::shared_ptr<VLVenueConfiguration> VLVenueConfiguration::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto configuration = std::make_shared<VLVenueConfiguration>();
    configuration->venueId_ = stringValueForKey(dictionary, "venueId");
    configuration->venueConfigId_ = stringValueForKey(dictionary, "id");
    configuration->venueDescription_ = stringValueForKey(dictionary, "description");
    configuration->version_ = numberValueForKeyPath(dictionary, "venueConfigurationVersion");
    if (!configuration->version_) {
        configuration->version_ = numberValueForKeyPath(dictionary, "version");
    }
    configuration->staticImageUrlString_ = stringValueForKey(dictionary, "staticImageUrl");
    configuration->active_ = boolValueForKeyPath(dictionary, "active");
    configuration->isSectionMapped_ = boolValueForKeyPath(dictionary, "isSectionMapped");
    configuration->generalAdmissionOnly_ = boolValueForKeyPath(dictionary, "generalAdmissionOnly");
    configuration->blendedIndicator_ = boolValueForKeyPath(dictionary, "blendedIndicator");
    if (const auto map = dictionaryValueForKey(dictionary, "map")) {
        configuration->map_ = VLVenueMap::initWithDictionary(*map);
    }
    configuration->showTicketRecommendation_ = boolValueForKeyPath(dictionary, "attributes.reco.showTicketRecoInd");
    // Either flag turns recommendations on.
    if (boolValueForKeyPath(dictionary, "hasTicketRecommendation")) {
        configuration->showTicketRecommendation_ = true;
    }
    return configuration;
}

std::shared_ptr<VLVenueConfiguration>
VLVenueConfiguration::initWithDictionaryForConfigurationInCatalogVenueResponse(const ns::Value& dictionary) {
    auto configuration = std::make_shared<VLVenueConfiguration>();
    configuration->name_ = VLDictionary::stringValueForKey(dictionary, "name");
    configuration->venueConfigId_ = VLDictionary::stringValueForKey(dictionary, "configId");
    configuration->type_ = VLDictionary::stringValueForKey(dictionary, "type");
    return configuration;
}

std::string VLVenueConfiguration::description() const {
    return ns::format("%@\nvenueId: %@\nvenueConfigId: %@\nvenueDescription: %@\nstaticImageUrl: %@\nactive: %d\n"
                      "generalAdmissionOnly: %d\nmap: %@\nname: %@\ntype: %@\nshowTicketRecommendation: %d\n"
                      "version: %@",
                      ns::Object::description(), venueId_, venueConfigId_, venueDescription_, staticImageUrlString_,
                      active_ ? 1 : 0, generalAdmissionOnly_ ? 1 : 0, map_, name_, type_,
                      showTicketRecommendation_ ? 1 : 0, version_);
}

void VLVenueConfiguration::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(venueId_, "venueId");
    coder.encodeString(venueConfigId_, "id");
    coder.encodeString(venueDescription_, "description");
    coder.encodeString(staticImageUrlString_, "staticImageUrl");
    coder.encodeBool(active_, "active");
    coder.encodeBool(isSectionMapped_, "isSectionMapped");
    coder.encodeBool(generalAdmissionOnly_, "generalAdmissionOnly");
    coder.encodeBool(blendedIndicator_, "blendedIndicator");
    coder.encodeObject(map_, "map");
    coder.encodeString(name_, "name");
    coder.encodeString(type_, "type");
    if (version_) {
        coder.encodeValue(*version_, "venueConfigurationVersion");
    }
    coder.encodeBool(showTicketRecommendation_, "attributes.reco.showTicketRecoInd");
}

std::shared_ptr<VLVenueConfiguration> VLVenueConfiguration::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto configuration = std::make_shared<VLVenueConfiguration>();
    configuration->venueId_ = coder.decodeStringForKey("venueId");
    configuration->venueConfigId_ = coder.decodeStringForKey("id");
    configuration->venueDescription_ = coder.decodeStringForKey("description");
    configuration->staticImageUrlString_ = coder.decodeStringForKey("staticImageUrl");
    configuration->active_ = coder.decodeBoolForKey("active");
    configuration->isSectionMapped_ = coder.decodeBoolForKey("isSectionMapped");
    configuration->generalAdmissionOnly_ = coder.decodeBoolForKey("generalAdmissionOnly");
    configuration->blendedIndicator_ = coder.decodeBoolForKey("blendedIndicator");
    configuration->map_ = coder.decodeObjectOfClass<VLVenueMap>("map");
    configuration->name_ = coder.decodeStringForKey("name");
    configuration->type_ = coder.decodeStringForKey("type");
    if (auto version = coder.decodeValueForKey("venueConfigurationVersion"); version && version->isNumber()) {
        configuration->version_ = std::move(version);
    }
    configuration->showTicketRecommendation_ = coder.decodeBoolForKey("attributes.reco.showTicketRecoInd");
    return configuration;
}

#include "VLCore/Models/VLVenue.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <functional>

namespace {

std::shared_ptr<VLAddress> flatAddress(const ns::Value& dictionary, std::initializer_list<const char*> keys) {
    // keys: address1, address2, city, state, postalCode, country; nullptr skips a field.
    auto address = std::make_shared<VLAddress>();
    const auto read = [&dictionary](const char* key) {
        return key ? VLDictionary::stringValueForKey(dictionary, key) : std::nullopt;
    };
    const auto* key = keys.begin();
    address->setAddress1(read(key[0]));
    address->setAddress2(read(key[1]));
    address->setCity(read(key[2]));
    address->setState(read(key[3]));
    address->setPostalCode(read(key[4]));
    address->setCountryCode(read(key[5]));
    return address;
}

std::string indentedLines(const std::string& text) {
    return ns::text::replacingOccurrences(text, "\n", "\n    ");
}

} // namespace

std::shared_ptr<VLVenue> VLVenue::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto venue = std::make_shared<VLVenue>();
    venue->address_.reset();
    venue->venueId_ = stringValueForKey(dictionary, "id");
    if (const auto identifier = stringValueForKey(dictionary, "locale")) {
        venue->locale_ = ns::Locale(*identifier);
    }
    venue->name_ = stringValueForKey(dictionary, "name");
    venue->venueDescription_ = stringValueForKey(dictionary, "description");
    if (const auto zone = stringValueForKey(dictionary, "jdkTimezone")) {
        venue->timezone_ = ns::TimeZone::timeZoneWithName(*zone);
    }
    venue->webURI_ = stringValueForKey(dictionary, "webURI");
    venue->venueConfigId_ = stringValueForKey(dictionary, "venueConfigId");
    if (const auto numbers = arrayValueForKey(dictionary, "number"); numbers && !numbers->empty()) {
        venue->servicesNumber_ = stringValueForKeyPath(numbers->at(0), "number");
    }
    if (const auto links = arrayValueForKey(dictionary, "urls"); links && !links->empty()) {
        URLs list;
        for (const auto& element : links->elementRange()) {
            list.push_back(VLVenueURL::initWithDictionary(element));
        }
        venue->setUrls(list);
    }
    if (const auto images = arrayValueForKey(dictionary, "images"); images && !images->empty()) {
        Images list;
        for (const auto& element : images->elementRange()) {
            list.push_back(VLImage::initWithDictionary(element));
        }
        venue->images_ = std::move(list);
    }
    if (const auto address = dictionaryValueForKey(dictionary, "address")) {
        venue->address_ = VLAddress::initWithDictionary(*address);
    } else {
        venue->address_ =
            flatAddress(dictionary, {"address1", "address2", "locality", "state", "postalCode", "country"});
    }
    venue->eventCount_ = integerValueForKeyPath(dictionary, "eventCount");
    const auto latitude = numberValueForKeyPath(dictionary, "latitude");
    const auto longitude = numberValueForKeyPath(dictionary, "longitude");
    if (latitude && longitude) {
        venue->setLocation(std::make_shared<cl::Location>(latitude->doubleValue(), longitude->doubleValue()));
    }
    venue->localLaws_ = stringValueForKey(dictionary, "localLaws");
    return venue;
}

std::shared_ptr<VLVenue> VLVenue::initWithDictionaryForEventRecommendations(const ns::Value& dictionary) {
    auto venue = initWithDictionary(dictionary);
    venue->venueUrlString_ = VLDictionary::stringValueForKey(dictionary, "venueUrl");
    venue->address_ = flatAddress(dictionary, {"address1", nullptr, "city", "state", "postalCode", "country"});
    return venue;
}

std::shared_ptr<VLVenue> VLVenue::initWithDictionaryForShoppingCartItem(const ns::Value& dictionary) {
    auto venue = initWithDictionary(dictionary);
    venue->name_ = VLDictionary::stringValueForKey(dictionary, "venue");
    venue->address_ = flatAddress(dictionary, {"address1", nullptr, "city", "state", "zipCode", "country"});
    return venue;
}

std::shared_ptr<VLVenue> VLVenue::initWithDictionaryForSuggestions(const ns::Value& dictionary) {
    auto venue = initWithDictionary(dictionary);
    venue->address_ = flatAddress(dictionary, {nullptr, nullptr, "city", "state", nullptr, "country"});
    return venue;
}

void VLVenue::setLocation(std::shared_ptr<cl::Location> location) {
    if (location && !cl::LocationCoordinate2DIsValid(location->coordinate())) {
        return;
    }
    location_ = std::move(location);
}

void VLVenue::setUrls(const std::optional<URLs>& urls) {
    URLs kept;
    for (const auto& link : urls.value_or(URLs{})) {
        if (!link || link->type() != VLVenueURLTypeWebPage) {
            continue;
        }
        if (link->urlString()) {
            kept.push_back(link);
        }
        // The link named after the venue is the venue's own page, even when it has no address.
        if (name_ && link->anchorText() && VLString::isEqualToCaselessString(*name_, *link->anchorText())) {
            venueUrlString_ = link->urlString();
        }
    }
    urls_ = std::move(kept);
}

std::shared_ptr<VLI18nConfiguration> VLVenue::configuration() const {
    return VLI18nConfigurationManager::sharedInstance()->configurationForCountryCode(
        address_ ? address_->countryCode() : std::nullopt, address_ ? address_->state() : std::nullopt);
}

bool VLVenue::hasValidLocation() const {
    return location_ && cl::LocationCoordinate2DIsValid(location_->coordinate());
}

std::optional<std::string> VLVenue::webpageURLWithSEO(bool seo) const {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    if (seo && webURI_) {
        return configuration->venueDomain().value_or(std::string()) + *webURI_;
    }
    if (!venueId_) {
        return std::nullopt;
    }
    return configuration->venueURLPath().value_or(std::string()) + *venueId_ + "/";
}

std::shared_ptr<VLImage> VLVenue::primaryImage() const {
    return VLImage::primaryImageIn(images_);
}

bool VLVenue::isEqual(const ns::Object* other) const {
    const auto* venue = dynamic_cast<const VLVenue*>(other);
    return venue && venueId_ && venue->venueId_ && *venueId_ == *venue->venueId_;
}

std::size_t VLVenue::hash() const {
    return venueId_ ? std::hash<std::string>{}(*venueId_) : 0;
}

std::string VLVenue::description() const {
    std::string links;
    if (urls_) {
        for (const auto& link : *urls_) {
            links += "\n    " + indentedLines(link->description());
        }
    }
    return ns::format("%@\nvenueId: %@\nlocale: %@\nname: %@\ndescription: %@\nlocation: %@\ntimezone: %@\n"
                      "address:\n    %@\nvenueConfigId: %@\nphone: %@\nurls:%@\nvenueUrl: %@\nservicesNumber: %@\n"
                      "webURI: %@\neventCount: %lld",
                      ns::Object::description(), venueId_, locale_, name_, venueDescription_, location_,
                      timezone_ ? std::optional<std::string>(timezone_->abbreviation()) : std::nullopt,
                      address_ ? indentedLines(address_->description()) : std::string("(null)"), venueConfigId_, phone_,
                      links, venueUrlString_, servicesNumber_, webURI_, eventCount_);
}

void VLVenue::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(venueId_, "id");
    coder.encodeString(name_, "name");
    coder.encodeString(venueDescription_, "description");
    coder.encodeString(locale_ ? std::optional<std::string>(locale_->localeIdentifier()) : std::nullopt, "locale");
    coder.encodeObject(location_, "location");
    coder.encodeString(timezone_ ? std::optional<std::string>(timezone_->name()) : std::nullopt, "jdkTimezone");
    coder.encodeObject(address_, "address");
    coder.encodeString(venueConfigId_, "venueConfigId");
    if (urls_) {
        coder.encodeObjects(*urls_, "urls");
    }
    coder.encodeString(venueUrlString_, "venueUrl");
    coder.encodeString(servicesNumber_, "number");
    coder.encodeString(webURI_, "webURI");
    coder.encodeInteger(static_cast<long>(eventCount_), "eventCount");
}

std::shared_ptr<VLVenue> VLVenue::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto venue = std::make_shared<VLVenue>();
    venue->address_.reset();
    venue->venueId_ = coder.decodeStringForKey("id");
    venue->name_ = coder.decodeStringForKey("name");
    venue->venueDescription_ = coder.decodeStringForKey("description");
    if (const auto identifier = coder.decodeStringForKey("locale")) {
        venue->locale_ = ns::Locale(*identifier);
    }
    venue->setLocation(coder.decodeObjectOfClass<cl::Location>("location"));
    if (const auto zone = coder.decodeStringForKey("jdkTimezone")) {
        venue->timezone_ = ns::TimeZone::timeZoneWithName(*zone);
    }
    venue->address_ = coder.decodeObjectOfClass<VLAddress>("address");
    venue->venueConfigId_ = coder.decodeStringForKey("venueConfigId");
    venue->setUrls(coder.decodeArrayOfObjectsOfClass<VLVenueURL>("urls"));
    // Read after the links, so the archived page address wins over the one the links derive.
    venue->venueUrlString_ = coder.decodeStringForKey("venueUrl");
    venue->servicesNumber_ = coder.decodeStringForKey("number");
    venue->webURI_ = coder.decodeStringForKey("webURI");
    venue->eventCount_ = coder.decodeIntegerForKey("eventCount");
    return venue;
}

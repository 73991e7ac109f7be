#pragma once
// A place where events happen: id, names, locale and time zone, postal address and position, images,
// web links, event count, local laws and the id of its seating configuration.

#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLImage.h"
#include "VLCore/Models/VLVenueURL.h"

#include "CoreLocation/Location.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/Locale/Locale.h"
#include "Foundation/Locale/TimeZone.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLI18nConfiguration;
namespace ns {
class KeyedUnarchiver;
}

inline const std::string VLVenueIdKey = "id";
inline const std::string VLVenueNameKey = "name";
inline const std::string VLVenueDescriptionKey = "description";
inline const std::string VLVenueLocaleKey = "locale";
inline const std::string VLVenueTimezoneKey = "jdkTimezone";
inline const std::string VLVenueWebURIKey = "webURI";
inline const std::string VLVenueConfigIdKey = "venueConfigId";
inline const std::string VLVenueServicesNumberKey = "number";
inline const std::string VLVenuePhonesKey = "phones";
inline const std::string VLVenuePhoneNumberKey = "phones";
inline const std::string VLVenueUrlsKey = "urls";
inline const std::string VLVenueImagesKey = "images";
inline const std::string VLVenueLatitudeKey = "latitude";
inline const std::string VLVenueLongitudeKey = "longitude";
inline const std::string VLVenueEventCountKey = "eventCount";
inline const std::string VLVenueLocalLawsKey = "localLaws";
inline const std::string VLVenueURLKeySuggestions = "venueUrl";
inline const std::string VLVenueURLLocation = "location";
inline const std::string VLVenueURLAddress1 = "address1";
inline const std::string VLVenueURLAddress2 = "address2";
inline const std::string VLVenueURLCity = "city";
inline const std::string VLVenueURLCityCatalog = "locality";
inline const std::string VLVenueURLState = "state";
inline const std::string VLVenueURLPostalCode = "postalCode";
inline const std::string VLVenueURLPostalCodeShoppingCart = "zipCode";
inline const std::string VLVenueURLCountry = "country";
inline const std::string VLVenueNameKeyShoppingCart = "venue";
inline const std::string VLVenueUrlKey = "url";
inline const std::string VLVenueUrlTypeKey = "type";
inline const std::string VLVenueUrlAnchorTextKey = "anchorText";
inline const std::string VLVenueURLTypeWebPage = "WEB_PAGE";

class VLVenue : public ns::Object, public ns::Coding {
public:
    using URLs = std::vector<std::shared_ptr<VLVenueURL>>;
    using Images = std::vector<std::shared_ptr<VLImage>>;

    // The plain init: an empty address and nothing else.
    VLVenue() : address_(std::make_shared<VLAddress>()) {}
    // The venue object of searches, the catalogue, suggestions and the event shapes.
    [[nodiscard]] static std::shared_ptr<VLVenue> initWithDictionary(const ns::Value& dictionary);
    // The "venue" of an event recommendation: adds "venueUrl" and a flat address.
    [[nodiscard]] static std::shared_ptr<VLVenue>
    initWithDictionaryForEventRecommendations(const ns::Value& dictionary);
    // A cart item that names its venue ("venue") and address directly.
    [[nodiscard]] static std::shared_ptr<VLVenue> initWithDictionaryForShoppingCartItem(const ns::Value& dictionary);
    // City, state and country only.
    [[nodiscard]] static std::shared_ptr<VLVenue> initWithDictionaryForSuggestions(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& venueId() const { return venueId_; }
    void setVenueId(std::optional<std::string> v) { venueId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& venueDescription() const { return venueDescription_; }
    void setVenueDescription(std::optional<std::string> v) { venueDescription_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Locale>& locale() const { return locale_; }
    void setLocale(std::optional<ns::Locale> v) { locale_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<cl::Location>& location() const { return location_; }
    // Keeps only valid coordinates: an invalid one leaves the previous location in place.
    void setLocation(std::shared_ptr<cl::Location> location);
    [[nodiscard]] const std::optional<ns::TimeZone>& timezone() const { return timezone_; }
    void setTimezone(std::optional<ns::TimeZone> v) { timezone_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLAddress>& address() const { return address_; }
    void setAddress(std::shared_ptr<VLAddress> v) { address_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& venueConfigId() const { return venueConfigId_; }
    void setVenueConfigId(std::optional<std::string> v) { venueConfigId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& phone() const { return phone_; }
    void setPhone(std::optional<std::string> v) { phone_ = std::move(v); }
    [[nodiscard]] const std::optional<URLs>& urls() const { return urls_; }
    // Keeps the web-page links that have an address; a web-page link whose text is the venue's name (any
    // case) sets venueUrlString.
    void setUrls(const std::optional<URLs>& urls);
    [[nodiscard]] const std::optional<Images>& images() const { return images_; }
    void setImages(std::optional<Images> v) { images_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& venueUrlString() const { return venueUrlString_; }
    void setVenueUrlString(std::optional<std::string> v) { venueUrlString_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& servicesNumber() const { return servicesNumber_; }
    void setServicesNumber(std::optional<std::string> v) { servicesNumber_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& webURI() const { return webURI_; }
    void setWebURI(std::optional<std::string> v) { webURI_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& localLaws() const { return localLaws_; }
    void setLocalLaws(std::optional<std::string> v) { localLaws_ = std::move(v); }
    [[nodiscard]] long long eventCount() const { return eventCount_; }
    void setEventCount(long long v) { eventCount_ = v; }

    // The regional configuration of the address's country and state.
    [[nodiscard]] std::shared_ptr<VLI18nConfiguration> configuration() const;
    [[nodiscard]] bool hasValidLocation() const;
    // The search-friendly form (device configuration's venueDomain + webURI) when asked and available, else
    // venueURLPath + id + "/"; nullopt without an id.
    [[nodiscard]] std::optional<std::string> webpageURLWithSEO(bool seo) const;
    [[nodiscard]] std::optional<std::string> webpageURL() const { return webpageURLWithSEO(true); }
    // The first primary image, else the first image.
    [[nodiscard]] std::shared_ptr<VLImage> primaryImage() const;

    [[nodiscard]] std::string className() const override { return "VLVenue"; }
    [[nodiscard]] std::string description() const override;
    // Equal ids; a venue without an id equals no venue.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLVenue> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    std::optional<std::string> venueId_;
    std::optional<std::string> name_;
    std::optional<std::string> venueDescription_;
    std::optional<ns::Locale> locale_;
    std::shared_ptr<cl::Location> location_;
    std::optional<ns::TimeZone> timezone_;
    std::shared_ptr<VLAddress> address_;
    std::optional<std::string> venueConfigId_;
    std::optional<std::string> phone_;
    std::optional<URLs> urls_;
    std::optional<Images> images_;
    std::optional<std::string> venueUrlString_;
    std::optional<std::string> servicesNumber_;
    std::optional<std::string> webURI_;
    std::optional<std::string> localLaws_;
    long long eventCount_ = 0;
};

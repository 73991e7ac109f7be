#pragma once
// One live event of the marketplace: identity, names, dates, venue, price summary, catalogue position,
// performers, images, web addresses and the flags that change how it is shown and sold. Built from every
// response that carries events, one initialiser per shape.

#include "VLCore/Models/VLAncestors.h"
#include "VLCore/Models/VLCategory.h"
#include "VLCore/Models/VLEventDisplayAttributes.h"
#include "VLCore/Models/VLGrouping.h"
#include "VLCore/Models/VLImage.h"
#include "VLCore/Models/VLMobileAttributes.h"
#include "VLCore/Models/VLPerformer.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Models/VLTicketTrait.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "Foundation/Core/ComparisonResult.h"
#include "Foundation/Core/Date.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/IO/URL.h"
#include "Foundation/Locale/Locale.h"
#include "Foundation/Locale/TimeZone.h"
#include "UIKit/Core/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {
class KeyedUnarchiver;
}

// Key of the event in the dictionaries that hand one over (event details, notifications).
inline const std::string VLEventObjectKey = "event";

class VLEvent : public ns::Object, public ns::Coding {
public:
    using Categories = std::vector<std::shared_ptr<VLCategory>>;
    using Groupings = std::vector<std::shared_ptr<VLGrouping>>;
    using Performers = std::vector<std::shared_ptr<VLPerformer>>;
    using Images = std::vector<std::shared_ptr<VLImage>>;
    using SeatTraits = std::vector<std::shared_ptr<VLTicketTrait>>;
    using Messages = std::vector<ns::Value>;

    VLEvent() = default;

    // --- Response shapes ---
    // The default shape: catalogue event search, inventory metadata, favourites, and the common part of
    // every other shape.
    [[nodiscard]] static std::shared_ptr<VLEvent> initWithDictionary(const ns::Value& dictionary);
    // The catalogue service's event (price summary at the top level, messages, seat traits).
    [[nodiscard]] static std::shared_ptr<VLEvent> initWithDictionaryForCatalog(const ns::Value& dictionary);
    // The whole blended event-detail response ("event", "venueConfiguration", "sectionZoneMetas").
    [[nodiscard]] static std::shared_ptr<VLEvent> initWithDictionaryForEventDetailBFN(const ns::Value& response);
    // The whole newer event-detail response ("event", "venueConfigurations").
    [[nodiscard]] static std::shared_ptr<VLEvent> initWithDictionaryForEventDetailBFE(const ns::Value& response);
    // Events of an order response whose events come from search / from the catalogue.
    [[nodiscard]] static std::shared_ptr<VLEvent> initWithDictionaryForMyTicketsBFN(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLEvent> initWithDictionaryForMyTicketsCatalogBFN(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLEvent>
    initWithDictionaryForEventRecommendations(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLEvent> initWithDictionaryForSuggestion(const ns::Value& dictionary);
    // The "event" object of a cart item (id under "eventId", venue fields at the top level).
    [[nodiscard]] static std::shared_ptr<VLEvent> initWithDictionaryForShoppingCartItem(const ns::Value& dictionary);

    // Recommendation algorithm name → value (1 to 9); built once.
    [[nodiscard]] static const std::map<std::string, long, std::less<>>& algorithmTypeEnumMapping();

    // --- Stored properties ---
    [[nodiscard]] const std::optional<std::string>& eventId() const { return eventId_; }
    void setEventId(std::optional<std::string> v) { eventId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& eventDescription() const { return eventDescription_; }
    void setEventDescription(std::optional<std::string> v) { eventDescription_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Locale>& locale() const { return locale_; }
    void setLocale(std::optional<ns::Locale> v) { locale_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::TimeZone>& timeZone() const { return timeZone_; }
    void setTimeZone(std::optional<ns::TimeZone> v) { timeZone_ = std::move(v); }
    // The zone screens format the event's dates in; GMT unless a caller set one.
    [[nodiscard]] ns::TimeZone displayTimeZone() const;
    void setDisplayTimeZone(std::optional<ns::TimeZone> v) { displayTimeZone_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& urlPath() const { return urlPath_; }
    void setUrlPath(std::optional<std::string> v) { urlPath_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& webURI() const { return webURI_; }
    void setWebURI(std::optional<std::string> v) { webURI_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& externalWebURI() const { return externalWebURI_; }
    void setExternalWebURI(std::optional<std::string> v) { externalWebURI_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& sourceId() const { return sourceId_; }
    void setSourceId(std::optional<std::string> v) { sourceId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& MOTEventDescription() const { return MOTEventDescription_; }
    void setMOTEventDescription(std::optional<std::string> v) { MOTEventDescription_ = std::move(v); }
    // "Parking" marks a parking-only event.
    [[nodiscard]] const std::optional<std::string>& systemType() const { return systemType_; }
    void setSystemType(std::optional<std::string> v) { systemType_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& gameType() const { return gameType_; }
    void setGameType(std::optional<std::string> v) { gameType_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::URL>& bannerImageURL() const { return bannerImageURL_; }
    void setBannerImageURL(std::optional<ns::URL> v) { bannerImageURL_ = std::move(v); }
    // The banner address as text; only the order shapes fill it.
    [[nodiscard]] const std::optional<std::string>& bannerImageUrl() const { return bannerImageUrl_; }
    void setImageURL(std::optional<ns::URL> v) { imageURL_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& trackingPageName() const { return trackingPageName_; }
    void setTrackingPageName(std::optional<std::string> v) { trackingPageName_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& clickToken() const { return clickToken_; }
    void setClickToken(std::optional<std::string> v) { clickToken_ = std::move(v); }
    // 0 none, else a value of algorithmTypeEnumMapping().
    [[nodiscard]] long algorithmType() const { return algorithmType_; }
    void setAlgorithmType(long v) { algorithmType_ = v; }
    [[nodiscard]] const std::optional<ns::Date>& dateUTC() const { return dateUTC_; }
    void setDateUTC(std::optional<ns::Date> v) { dateUTC_ = v; }
    // The venue's wall-clock start, stored as the instant its digits denote in GMT.
    [[nodiscard]] const std::optional<ns::Date>& dateLocal() const { return dateLocal_; }
    void setDateLocal(std::optional<ns::Date> v) { dateLocal_ = v; }
    [[nodiscard]] const std::optional<ns::Date>& dateOnSale() const { return dateOnSale_; }
    void setDateOnSale(std::optional<ns::Date> v) { dateOnSale_ = v; }
    [[nodiscard]] const std::shared_ptr<VLEventDisplayAttributes>& displayAttributes() const {
        return displayAttributes_;
    }
    void setDisplayAttributes(std::shared_ptr<VLEventDisplayAttributes> v) { displayAttributes_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLMobileAttributes>& mobileAttributes() const { return mobileAttributes_; }
    void setMobileAttributes(std::shared_ptr<VLMobileAttributes> v) { mobileAttributes_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLVenue>& venue() const { return venue_; }
    void setVenue(std::shared_ptr<VLVenue> v) { venue_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLTicketInfo>& ticketInfo() const { return ticketInfo_; }
    void setTicketInfo(std::shared_ptr<VLTicketInfo> v) { ticketInfo_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Value>& distance() const { return distance_; }
    void setDistance(std::optional<ns::Value> v) { distance_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLAncestors>& ancestors() const { return ancestors_; }
    // Also hands the ancestors to the performers that have none.
    void setAncestors(std::shared_ptr<VLAncestors> ancestors);
    [[nodiscard]] const std::optional<Categories>& categories() const { return categories_; }
    void setCategories(std::optional<Categories> v) { categories_ = std::move(v); }
    [[nodiscard]] const std::optional<Groupings>& groupings() const { return groupings_; }
    // Keeps only groupings with a name.
    void setGroupings(const std::optional<Groupings>& groupings);
    [[nodiscard]] const std::optional<Performers>& performers() const { return performers_; }
    // One performer per id; also sets the primary performer and the acts.
    void setPerformers(const std::optional<Performers>& performers);
    void setPrimaryAndSecondaryActWithPerformers(const Performers& performers);
    [[nodiscard]] const std::shared_ptr<VLPerformer>& primaryPerformer() const { return primaryPerformer_; }
    [[nodiscard]] const std::optional<std::string>& primaryAct_US() const { return primaryAct_US_; }
    [[nodiscard]] const std::optional<std::string>& secondaryAct_US() const { return secondaryAct_US_; }
    [[nodiscard]] const std::optional<Images>& images() const { return images_; }
    void setImages(std::optional<Images> v) { images_ = std::move(v); }
    [[nodiscard]] const std::optional<std::map<std::string, std::string>>& dynamicAttributes() const {
        return dynamicAttributes_;
    }
    void setDynamicAttributes(std::optional<std::map<std::string, std::string>> v) {
        dynamicAttributes_ = std::move(v);
    }
    [[nodiscard]] const std::optional<SeatTraits>& seatTraits() const { return seatTraits_; }
    void setSeatTraits(std::optional<SeatTraits> v) { seatTraits_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLVenueConfiguration>& venueConfiguration() const {
        return venueConfiguration_;
    }
    void setVenueConfiguration(std::shared_ptr<VLVenueConfiguration> v) { venueConfiguration_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Value>& sectionData() const { return sectionData_; }
    void setSectionData(std::optional<ns::Value> v) { sectionData_ = std::move(v); }
    // Each a dictionary with "header" and "message".
    [[nodiscard]] const std::optional<Messages>& buyerEventMessages() const { return buyerEventMessages_; }
    void setBuyerEventMessages(std::optional<Messages> v) { buyerEventMessages_ = std::move(v); }
    [[nodiscard]] const std::optional<Messages>& sellerEventMessages() const { return sellerEventMessages_; }
    void setSellerEventMessages(std::optional<Messages> v) { sellerEventMessages_ = std::move(v); }

    // --- Derived values ---
    // The name, or the description when the acts are still to be announced; HTML entities decoded.
    [[nodiscard]] std::optional<std::string> title() const;
    [[nodiscard]] std::string eventName() const;
    [[nodiscard]] std::optional<std::string> eventTitle() const;
    [[nodiscard]] static std::optional<std::string> getCleanName(const std::optional<std::string>& name);
    // 1 sports, 2 concerts, 3 theatre, 0 other.
    [[nodiscard]] long type() const;
    [[nodiscard]] std::optional<std::string> productId() const;
    // The event's and the ancestors' categories with a non-zero id; cached on first read.
    [[nodiscard]] const Categories& allCategories() const;
    void setAllCategories(std::optional<Categories> v) { allCategories_ = std::move(v); }
    // The category ids joined with ","; cached once worked out.
    [[nodiscard]] std::optional<std::string> genreIds() const;
    void setGenreIds(std::optional<std::string> v) { genreIds_ = std::move(v); }
    [[nodiscard]] std::optional<std::string> primaryPerformerId() const;
    [[nodiscard]] std::optional<std::string> primaryGroupingId() const;
    [[nodiscard]] bool isParkingOnly() const;
    [[nodiscard]] bool requireTicketFaceValueInSellFlow() const;
    [[nodiscard]] bool allowSale() const;
    [[nodiscard]] bool shouldShowAllInPrice() const;
    [[nodiscard]] bool useInteractiveMap() const;
    [[nodiscard]] bool hasSeatView() const;
    [[nodiscard]] bool hasInteractiveMap() const;
    [[nodiscard]] std::optional<ns::Value> getSectionData() const { return sectionData_; }
    [[nodiscard]] std::optional<ns::Decimal> minPrice() const;
    [[nodiscard]] std::optional<ns::Decimal> maxPrice() const;
    [[nodiscard]] bool isEventFromRecommendedSet() const;
    [[nodiscard]] bool liabilityWaiver() const;
    [[nodiscard]] std::optional<std::string> imageURLString() const;
    [[nodiscard]] std::shared_ptr<VLImage> primaryImage() const;
    [[nodiscard]] std::optional<std::string> webpageURLStringWithSEO() const;
    [[nodiscard]] std::optional<std::string> webpageURLStringWithoutSEO() const;
    [[nodiscard]] bool shouldRedirectToPrimaryWeb() const;
    [[nodiscard]] std::optional<std::string> primaryURL() const;
    [[nodiscard]] std::optional<std::string> venueCountryCode() const;
    [[nodiscard]] bool shouldRedirectToSecondaryWeb() const;
    // The group label for marketing analytics ("GCF"); the empty text when none applies.
    [[nodiscard]] std::string gcf() const;
    [[nodiscard]] std::optional<std::string> secondaryURL() const;

    // --- Grouping view ---
    [[nodiscard]] bool containsGroupingType(std::string_view groupingId) const;
    [[nodiscard]] bool isMLB() const;
    [[nodiscard]] bool isNFL() const;
    [[nodiscard]] bool hasPartnerConfig() const;
    [[nodiscard]] bool hasPartnerSupport() const;
    [[nodiscard]] std::shared_ptr<VLPerformer> homeTeam() const;
    [[nodiscard]] std::shared_ptr<VLPerformer> awayTeam() const;

    // --- Venue-map view ---
    // "https://www.<host>/data/venue_maps/<venue id>/<static image>"; nullopt when an input is missing.
    [[nodiscard]] std::optional<ns::URL> venueMapURLForHost(const std::optional<std::string>& host) const;

    // --- Date view ---
    [[nodiscard]] std::optional<ns::Date> dateAndTimeIfAvailable() const;
    [[nodiscard]] std::optional<ns::Date> dateIfAvailable() const;
    [[nodiscard]] std::optional<ns::Date> timeIfAvailable() const;

    // --- Image view ---
    [[nodiscard]] std::optional<std::string> thumbnailSSLURL() const;
    // 0: 195×106, 1: 500×271, 2: 1000×542, else zero.
    [[nodiscard]] static ui::Size CGSizeForImageSize(long imageSize);
    [[nodiscard]] std::string urlStringForViewFromSectionForId(std::string_view sectionId, long imageSize) const;
    // The primary image's address, else a stock image of the event's category chosen once and kept.
    [[nodiscard]] std::optional<ns::URL> imageURL() const;
    [[nodiscard]] std::optional<ns::URL> generateImageURL() const { return generateImageURLWithSmallerSize(true); }
    [[nodiscard]] std::optional<ns::URL> generateImageURLWithSmallerSize(bool smaller) const;
    [[nodiscard]] static std::string getSmallerImageSizeForImageURLString(std::string_view urlString);
    [[nodiscard]] static unsigned long getImageCountForEventCategory(long categoryId);

    // --- Identity and order ---
    [[nodiscard]] ns::ComparisonResult compare(const VLEvent& other) const;
    [[nodiscard]] ns::ComparisonResult compareByName(const VLEvent& other) const;

    [[nodiscard]] std::string className() const override { return "VLEvent"; }
    // Equal ids; an event without an id equals nothing.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLEvent> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    void readDefaultShape(const ns::Value& dictionary);
    void readCatalogShape(const ns::Value& dictionary);
    void readEventDetailEvent(const ns::Value& response);

    std::optional<std::string> eventId_;
    std::optional<std::string> name_;
    std::optional<std::string> eventDescription_;
    std::optional<ns::Locale> locale_;
    std::optional<ns::TimeZone> timeZone_;
    std::optional<ns::TimeZone> displayTimeZone_;
    std::optional<std::string> urlPath_;
    std::optional<std::string> webURI_;
    std::optional<std::string> externalWebURI_;
    std::optional<std::string> sourceId_;
    std::optional<std::string> MOTEventDescription_;
    std::optional<std::string> systemType_;
    std::optional<std::string> gameType_;
    std::optional<ns::URL> bannerImageURL_;
    std::optional<std::string> bannerImageUrl_;
    mutable std::optional<ns::URL> imageURL_;
    std::optional<std::string> trackingPageName_;
    std::optional<std::string> clickToken_;
    long algorithmType_ = 0;
    std::optional<ns::Date> dateUTC_;
    std::optional<ns::Date> dateLocal_;
    std::optional<ns::Date> dateOnSale_;
    std::shared_ptr<VLEventDisplayAttributes> displayAttributes_;
    std::shared_ptr<VLMobileAttributes> mobileAttributes_;
    std::shared_ptr<VLVenue> venue_;
    std::shared_ptr<VLTicketInfo> ticketInfo_;
    std::optional<ns::Value> distance_;
    std::shared_ptr<VLAncestors> ancestors_;
    std::optional<Categories> categories_;
    std::optional<Groupings> groupings_;
    std::optional<Performers> performers_;
    std::shared_ptr<VLPerformer> primaryPerformer_;
    std::optional<std::string> primaryAct_US_;
    std::optional<std::string> secondaryAct_US_;
    std::optional<Images> images_;
    std::optional<std::map<std::string, std::string>> dynamicAttributes_;
    std::optional<SeatTraits> seatTraits_;
    std::shared_ptr<VLVenueConfiguration> venueConfiguration_;
    std::optional<ns::Value> sectionData_;
    std::optional<Messages> buyerEventMessages_;
    std::optional<Messages> sellerEventMessages_;
    // Caches filled on first read; an event is used by one thread at a time.
    mutable std::optional<Categories> allCategories_;
    mutable std::optional<std::string> genreIds_;
};

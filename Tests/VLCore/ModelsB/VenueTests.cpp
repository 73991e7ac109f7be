#include "ModelsBTestSupport.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Models/VLVenueConfiguration.h"
#include "VLCore/Models/VLZone.h"

using namespace modelstest;

namespace {
class VenueTest : public ModelsTest {};

std::shared_ptr<VLVenueURL> link(std::optional<std::string> url, std::string type, std::optional<std::string> text) {
    auto result = std::make_shared<VLVenueURL>();
    result->setUrlString(std::move(url));
    result->setType(std::move(type));
    result->setAnchorText(std::move(text));
    return result;
}
} // namespace

TEST_F(VenueTest, ReadsTheVenueObject) {
    const auto venue = VLVenue::initWithDictionary(fixture("venue.json"));
    EXPECT_EQ(venue->venueId(), "4001");
    EXPECT_EQ(venue->name(), "Harbour Hall");
    EXPECT_EQ(venue->locale()->localeIdentifier(), "en_US");
    EXPECT_EQ(venue->timezone()->name(), "America/Chicago");
    EXPECT_EQ(venue->servicesNumber(), "555-0100");
    ASSERT_TRUE(venue->urls());
    ASSERT_EQ(venue->urls()->size(), 2u); // web pages with an address only
    EXPECT_EQ(venue->venueUrlString(), "https://hall.example.test/");
    EXPECT_EQ(venue->primaryImage()->url()->absoluteString(), "https://img.example.test/2.jpg");
    EXPECT_EQ(venue->address()->address1(), "1 Pier Road"); // the nested object wins over flat keys
    EXPECT_EQ(venue->address()->countryCode(), "US");
    EXPECT_EQ(venue->eventCount(), 12);
    ASSERT_TRUE(venue->hasValidLocation());
    EXPECT_DOUBLE_EQ(venue->location()->coordinate().latitude, 41.88);
    EXPECT_EQ(venue->localLaws(), "Resale above face value is not allowed.");
    EXPECT_TRUE(venue->configuration()->shouldPreselectIncludeFees()); // the US record

    const auto empty = VLVenue::initWithDictionary(ns::Value());
    ASSERT_TRUE(empty->address());
    EXPECT_FALSE(empty->venueId() || empty->urls() || empty->images() || empty->location() || empty->timezone());
}

TEST_F(VenueTest, FlatAddressAndLocationRules) {
    const auto flat = VLVenue::initWithDictionary(json(
        R"({"address1": "2 Quay", "city": "Wrong", "locality": "Portsmouth", "country": "gb", "latitude": 50.8})"));
    EXPECT_EQ(flat->address()->address1(), "2 Quay");
    EXPECT_EQ(flat->address()->city(), "Portsmouth");
    EXPECT_EQ(flat->address()->countryCode(), "GB");
    EXPECT_FALSE(flat->location()); // latitude without longitude
    EXPECT_FALSE(flat->hasValidLocation());

    EXPECT_FALSE(VLVenue::initWithDictionary(json(R"({"latitude": 95, "longitude": 10})"))->location());
    VLVenue venue;
    venue.setLocation(std::make_shared<cl::Location>(10, 20));
    venue.setLocation(std::make_shared<cl::Location>(10, 200)); // ignored
    EXPECT_DOUBLE_EQ(venue.location()->coordinate().longitude, 20);
    venue.setLocation(nullptr);
    EXPECT_FALSE(venue.location());
}

TEST_F(VenueTest, LinkFilter) {
    VLVenue venue;
    venue.setName("Harbour Hall");
    venue.setUrls(VLVenue::URLs{link("https://a.test", "WEB_PAGE", "Harbour Hall"),
                                link("https://b.test", "OTHER", "x"), link(std::nullopt, "WEB_PAGE", "harbour hall")});
    ASSERT_EQ(venue.urls()->size(), 1u);
    EXPECT_EQ(venue.urls()->front()->urlString(), "https://a.test");
    EXPECT_FALSE(venue.venueUrlString()); // a later matching link without address still sets it (to none)
    venue.setUrls(VLVenue::URLs{link("https://b.test", "OTHER", "Harbour Hall")});
    EXPECT_TRUE(venue.urls().has_value());
    EXPECT_TRUE(venue.urls()->empty());
    EXPECT_FALSE(venue.venueUrlString());
}

TEST_F(VenueTest, OtherShapes) {
    const auto recommendation = VLVenue::initWithDictionaryForEventRecommendations(json(
        R"({"name": "Hall", "urls": [{"url": "https://hall.test", "type": "WEB_PAGE", "anchorText": "hall"}],
            "venueUrl": "https://rec.test", "address2": "x", "city": "Bayport", "country": "us", "postalCode": "1"})"));
    EXPECT_EQ(recommendation->venueUrlString(), "https://rec.test");
    EXPECT_EQ(recommendation->address()->city(), "Bayport");
    EXPECT_FALSE(recommendation->address()->address2());

    const auto cart = VLVenue::initWithDictionaryForShoppingCartItem(
        json(R"({"name": "Event name", "address1": "3 Road", "zipCode": "99", "postalCode": "11", "country": "ca"})"));
    EXPECT_FALSE(cart->name());
    EXPECT_EQ(cart->address()->postalCode(), "99");
    EXPECT_EQ(cart->address()->countryCode(), "CA");
    EXPECT_EQ(VLVenue::initWithDictionaryForShoppingCartItem(json(R"({"venue": "Hall"})"))->name(), "Hall");

    const auto suggestion = VLVenue::initWithDictionaryForSuggestions(
        json(R"({"address1": "x", "city": "Bayport", "state": "IL", "country": "us"})"));
    EXPECT_FALSE(suggestion->address()->address1());
    EXPECT_EQ(suggestion->address()->state(), "IL");
}

TEST_F(VenueTest, WebPageAddressesAndIdentity) {
    VLVenue venue;
    EXPECT_FALSE(venue.webpageURLWithSEO(true));
    venue.setVenueId("4001");
    EXPECT_EQ(venue.webpageURL(), "https://www.example.test/venue/4001/");
    venue.setWebURI("/harbour-hall/");
    EXPECT_EQ(venue.webpageURL(), "https://www.example.test/harbour-hall/");
    EXPECT_EQ(venue.webpageURLWithSEO(false), "https://www.example.test/venue/4001/");

    auto other = std::make_shared<VLVenue>();
    other->setVenueId("4001");
    other->setName("Different");
    EXPECT_TRUE(venue.isEqual(other.get()));
    EXPECT_EQ(venue.hash(), other->hash());
    VLVenue noId;
    EXPECT_FALSE(noId.isEqual(&noId));
}

TEST_F(VenueTest, ArchiveKeepsArchivedFieldsOnly) {
    auto venue = VLVenue::initWithDictionary(fixture("venue.json"));
    venue->setVenueUrlString("https://kept.test/");
    venue->setPhone("555");
    const auto back = roundTrip(venue);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(venue.get()));
    EXPECT_EQ(back->name(), venue->name());
    EXPECT_EQ(back->locale()->localeIdentifier(), "en_US");
    EXPECT_EQ(back->timezone()->name(), "America/Chicago");
    EXPECT_TRUE(back->address()->isEqual(venue->address().get()));
    EXPECT_DOUBLE_EQ(back->location()->coordinate().longitude, -87.62);
    EXPECT_EQ(back->urls()->size(), 2u);
    EXPECT_EQ(back->venueUrlString(), "https://kept.test/");
    EXPECT_EQ(back->servicesNumber(), "555-0100");
    EXPECT_EQ(back->webURI(), "/harbour-hall/");
    EXPECT_EQ(back->eventCount(), 12);
    EXPECT_FALSE(back->images() || back->phone() || back->localLaws());
}

TEST_F(VenueTest, ConfigurationReadsFlagsVersionAndMap) {
    const auto configuration = VLVenueConfiguration::initWithDictionary(json(
        R"({"venueId": "4001", "id": "900", "description": "End stage", "venueConfigurationVersion": 7, "version": 3,
            "staticImageUrl": "900.png", "active": true, "isSectionMapped": "true", "generalAdmissionOnly": 0,
            "blendedIndicator": 1, "map": {"mapFormatId": 4, "viewFromSection": true, "rowScrubbing": true},
            "attributes": {"reco": {"showTicketRecoInd": true}}, "hasTicketRecommendation": false})"));
    EXPECT_EQ(configuration->version()->integerValue(), 7);
    EXPECT_TRUE(configuration->active() && configuration->isSectionMapped() && configuration->blendedIndicator());
    EXPECT_FALSE(configuration->generalAdmissionOnly());
    EXPECT_TRUE(configuration->showTicketRecommendation());
    ASSERT_TRUE(configuration->map());
    EXPECT_EQ(configuration->map()->format(), 4);
    EXPECT_TRUE(configuration->map()->viewFromSection());

    EXPECT_EQ(VLVenueConfiguration::initWithDictionary(json(R"({"version": 3})"))->version()->integerValue(), 3);
    EXPECT_TRUE(VLVenueConfiguration::initWithDictionary(json(R"({"hasTicketRecommendation": true})"))
                    ->showTicketRecommendation());

    const auto nothing = VLVenueConfiguration::initWithDictionary(ns::Value());
    ASSERT_TRUE(nothing);
    EXPECT_FALSE(nothing->venueId() || nothing->version() || nothing->map() || nothing->active());

    const auto back = roundTrip(configuration);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->version()->integerValue(), 7);
    EXPECT_EQ(back->venueConfigId(), "900");
    EXPECT_EQ(back->staticImageUrlString(), "900.png");
    EXPECT_TRUE(back->showTicketRecommendation() && back->isSectionMapped());
    EXPECT_EQ(back->map()->format(), 4);
    EXPECT_TRUE(back->map()->rowScrubbing());
}

TEST_F(VenueTest, MapFormatTable) {
    struct Case {
        const char* json;
        long format;
        long type;
    } cases[] = {{R"({"mapFormatId": 4})", 4, 0},
                 {R"({"mapFormatId": 5})", 5, 0},
                 {R"({"mapFormatId": 2})", 2, 2},
                 {R"({"mapFormatId": 9})", 0, 0},
                 {R"({})", 0, 0},
                 {R"({"mapFormatId": "1"})", 1, 1}};
    for (const auto& c : cases) {
        const auto map = VLVenueMap::initWithDictionary(json(c.json));
        EXPECT_EQ(map->format(), c.format) << c.json;
        EXPECT_EQ(map->type(), c.type) << c.json;
    }
    const auto catalogue = VLVenueConfiguration::initWithDictionaryForConfigurationInCatalogVenueResponse(
        json(R"({"name": "Concert", "configId": "12", "type": "END", "venueId": "x"})"));
    EXPECT_EQ(catalogue->venueConfigId(), "12");
    EXPECT_FALSE(catalogue->venueId());
}

TEST_F(VenueTest, ZonesCompareById) {
    VLZone a, b, anyZone, c, none;
    a.setZoneId("7");
    a.setZoneName("Floor");
    b.setZoneId("7");
    b.setZoneName("Lower");
    anyZone.setZoneId("");
    c.setZoneId("");
    EXPECT_TRUE(a.isEqual(&b));
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_TRUE(anyZone.isEqual(&c));
    EXPECT_FALSE(none.isEqual(&none));
}

TEST_F(VenueTest, DebugTextsOfEmptyAndFullModels) {
    const auto full = VLVenue::initWithDictionary(fixture("venue.json"));
    EXPECT_NE(full->description().find("venueId: 4001"), std::string::npos);
    EXPECT_NE(full->description().find("HARBOUR HALL"), std::string::npos);
    const auto configuration = VLVenueConfiguration::initWithDictionary(json(R"({"map": {"mapFormatId": 4}})"));
    EXPECT_NE(configuration->description().find("format: 4"), std::string::npos);
    for (const auto& object : std::vector<std::shared_ptr<ns::Object>>{
             std::make_shared<VLVenue>(), VLVenue::initWithDictionary(ns::Value()), std::make_shared<VLVenueURL>(),
             std::make_shared<VLVenueConfiguration>(), std::make_shared<VLVenueMap>(), std::make_shared<VLAddress>()}) {
        EXPECT_FALSE(object->description().empty()) << object->className();
    }
}

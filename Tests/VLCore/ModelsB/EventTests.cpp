#include "ModelsBTestSupport.h"

#include "VLCore/Models/VLEvent.h"

using namespace modelstest;

namespace {

class EventTest : public ModelsTest {};

std::shared_ptr<VLPerformer> performer(const std::string& id, const std::string& name) {
    auto result = std::make_shared<VLPerformer>();
    result->setPerformerId(id);
    result->setName(name);
    return result;
}

std::vector<std::optional<std::string>> ids(const VLEvent::Performers& performers) {
    std::vector<std::optional<std::string>> out;
    for (const auto& p : performers) {
        out.push_back(p->performerId());
    }
    return out;
}

std::shared_ptr<VLCategory> category(const std::string& id) {
    return VLCategory::initWithID(id);
}

} // namespace

TEST_F(EventTest, DefaultShape) {
    const auto event = VLEvent::initWithDictionary(fixture("event.json"));
    EXPECT_EQ(event->eventId(), "1000001");
    EXPECT_EQ(event->name(), "Harbour Lions vs Bay Stars");
    EXPECT_EQ(event->locale()->localeIdentifier(), "en_US");
    EXPECT_EQ(event->timeZone()->name(), "America/Chicago");
    EXPECT_EQ(event->urlPath(), "harbour-lions-vs-bay-stars/event/1000001");
    EXPECT_EQ(event->bannerImageURL()->absoluteString(), "https://img.example.test/banner.jpg");
    EXPECT_FALSE(event->bannerImageUrl());
    EXPECT_DOUBLE_EQ(event->distance()->doubleValue(), 12.5);
    EXPECT_EQ(event->dateUTC()->timeIntervalSince1970(), 1804984200);
    EXPECT_EQ(event->dateLocal()->timeIntervalSince1970(), 1804966200); // wall-clock digits read in GMT
    EXPECT_EQ(event->dateOnSale()->timeIntervalSince1970(), 1796119200);
    EXPECT_EQ(event->systemType(), "Main");
    EXPECT_EQ(event->gameType(), "REGULAR_SEASON");
    EXPECT_EQ(event->algorithmType(), 3);
    EXPECT_EQ(event->MOTEventDescription(), "Buy tickets");
    EXPECT_EQ(event->sourceId(), "12");

    const auto& address = event->venue()->address();
    EXPECT_EQ(address->address1(), "1 Pier Road"); // the event's flat venue fields win
    EXPECT_EQ(address->address2(), "Gate 4");
    EXPECT_EQ(address->city(), "Bayport");
    EXPECT_EQ(address->state(), "IL");
    EXPECT_EQ(event->venueCountryCode(), "US");

    EXPECT_EQ(event->ticketInfo()->totalTickets(), 812);
    EXPECT_EQ(event->minPrice(), ns::Decimal::fromString("25.5")); // the US preselects prices with fees
    EXPECT_TRUE(event->displayAttributes()->hideTime() && event->displayAttributes()->integratedEvent());
    EXPECT_TRUE(event->mobileAttributes()->enableApplePassbook() && event->allowSale());

    ASSERT_EQ(event->groupings()->size(), 2u); // the unnamed grouping is dropped, top-level ones ignored
    EXPECT_TRUE(event->isNFL());
    EXPECT_FALSE(event->isMLB());
    EXPECT_EQ(event->primaryGroupingId(), "999");
    EXPECT_EQ(event->categories()->size(), 2u);

    EXPECT_EQ(ids(*event->performers()), (std::vector<std::optional<std::string>>{"7001", "7002"}));
    EXPECT_EQ(event->primaryAct_US(), "Harbour Lions");
    EXPECT_EQ(event->secondaryAct_US(), "Bay Stars");
    EXPECT_EQ(event->primaryPerformerId(), "7001");
    EXPECT_EQ(event->eventTitle(), "Harbour Lions");
    EXPECT_EQ(event->homeTeam()->performerId(), "7001");
    EXPECT_EQ(event->awayTeam()->performerId(), "7002");

    EXPECT_EQ(event->title(), "Harbour Lions vs Bay Stars");
    EXPECT_EQ(event->type(), 1);
    EXPECT_EQ(event->productId(), "NFL");
    EXPECT_EQ(event->genreIds(), "28,32");
    EXPECT_EQ(event->allCategories().size(), 3u); // own 32, then ancestors 28 and 32; repeats kept
    EXPECT_TRUE(event->liabilityWaiver());
    EXPECT_EQ(*event->dynamicAttributes(), (std::map<std::string, std::string>{{"liabilityWaiver", "TRUE"}}));
    EXPECT_EQ(event->thumbnailSSLURL(), "https://img.example.test/e/s-l200.jpg");
    EXPECT_EQ(event->imageURL()->absoluteString(), "https://img.example.test/e/s-l1600.jpg");
    EXPECT_EQ(event->webpageURLStringWithSEO(), "https://www.example.test/harbour-lions-vs-bay-stars");
    EXPECT_EQ(event->webpageURLStringWithoutSEO(), "https://www.example.test/event/1000001/");
    EXPECT_FALSE(event->dateAndTimeIfAvailable() || event->timeIfAvailable());
    EXPECT_EQ(event->dateIfAvailable(), event->dateLocal());
}

TEST_F(EventTest, DatesAndGroupingsEdgeCases) {
    struct Case {
        const char* local;
        std::optional<double> seconds;
    } cases[] = {{"2027-03-13T19:30:00-05:00", 1804966200},
                 {"2027-03-13T19:30:00", 1804966200},
                 {"2027-03-13T19:30:00.123Z", 1804966200},
                 {"2027-03-13", std::nullopt},
                 {"not a date at all, honestly", std::nullopt}};
    for (const auto& c : cases) {
        auto dictionary = ns::Value::object({{"eventDateLocal", c.local}});
        const auto date = VLEvent::initWithDictionary(dictionary)->dateLocal();
        EXPECT_EQ(date ? std::optional<double>(date->timeIntervalSince1970()) : std::nullopt, c.seconds) << c.local;
    }
    const auto noAncestors = VLEvent::initWithDictionary(json(R"({"groupings": [{"id": "81", "name": "League"}]})"));
    EXPECT_FALSE(noAncestors->groupings());
    EXPECT_TRUE(noAncestors->dynamicAttributes() && noAncestors->dynamicAttributes()->empty());
    EXPECT_FALSE(noAncestors->timeZone());
    EXPECT_TRUE(VLEvent::initWithDictionary(json(R"({"timezone": "Mars/Olympus"})"))->timeZone() == std::nullopt);
}

TEST_F(EventTest, NumericIdsReadAsText) {
    // The server sometimes sends catalogue ids as numbers; the rules that read them as text must still hold.
    const auto event = VLEvent::initWithDictionary(json(R"({"id": 12345678901, "name": "Game",
        "venue": {"id": 55, "name": "Park"},
        "ancestors": {"categories": [{"id": 28, "name": "Sports"}], "groupings": [{"id": 121, "name": "NFL"}]},
        "performersCollection": [{"id": 7, "name": "Home"}, {"id": 7, "name": "Again"}, {"id": 8, "name": "Away"}]})"));
    EXPECT_EQ(event->eventId(), "12345678901");
    EXPECT_EQ(event->venue()->venueId(), "55");
    EXPECT_EQ(event->primaryPerformerId(), "7");
    EXPECT_EQ(event->secondaryAct_US(), "Away");
    EXPECT_EQ(ids(*event->performers()), (std::vector<std::optional<std::string>>{"7", "8"}));
    EXPECT_EQ(event->primaryGroupingId(), "121");
    EXPECT_EQ(event->genreIds(), "28");
    EXPECT_EQ(event->type(), 1);
    EXPECT_EQ(event->productId(), "NFL");
    EXPECT_TRUE(event->isEqual(VLEvent::initWithDictionary(json(R"({"id": "12345678901"})")).get()));
}

TEST_F(EventTest, PerformersSetterKeepsOnePerIdAndTheActs) {
    VLEvent event;
    const auto a = performer("1", "A"), b = performer("1", "B"), c = performer("2", "C");
    event.setPerformers(VLEvent::Performers{a, b, c});
    EXPECT_EQ(ids(*event.performers()), (std::vector<std::optional<std::string>>{"1", "2"}));
    EXPECT_EQ(event.primaryPerformer(), a);
    EXPECT_EQ(event.primaryAct_US(), "A");
    EXPECT_EQ(event.secondaryAct_US(), "C");
    event.setPerformers(VLEvent::Performers{performer("3", "D")});
    EXPECT_EQ(event.primaryAct_US(), "D");
    EXPECT_EQ(event.secondaryAct_US(), "C"); // one performer leaves the secondary act in place
    event.setPerformers(VLEvent::Performers{});
    EXPECT_FALSE(event.primaryPerformer());
}

TEST_F(EventTest, AncestorsReachPerformersWithoutTheirOwn) {
    VLEvent event;
    auto ancestors = std::make_shared<VLAncestors>();
    ancestors->setCategories(VLAncestors::Categories{category("28")});
    event.setAncestors(ancestors);
    const auto own = performer("1", "Own");
    own->setAncestors(std::make_shared<VLAncestors>());
    const auto bare = performer("2", "Bare");
    event.setPerformers(VLEvent::Performers{own, bare});
    EXPECT_EQ(bare->ancestors(), ancestors);
    EXPECT_NE(own->ancestors(), ancestors);
    // A performer with ancestry of its own is kept in the list.
    EXPECT_EQ(ids(*event.performers()), (std::vector<std::optional<std::string>>{"1", "2"}));

    VLEvent later;
    const auto lonely = performer("3", "Lonely");
    later.setPerformers(VLEvent::Performers{lonely});
    later.setAncestors(ancestors);
    EXPECT_EQ(lonely->ancestors(), ancestors);
}

TEST_F(EventTest, TitleTypeAndProduct) {
    VLEvent event;
    event.setName("Home vs Away");
    event.setEventDescription("Final &amp; Decider");
    event.setPerformers(VLEvent::Performers{performer("1", "tbd"), performer("2", "Away")});
    EXPECT_EQ(event.title(), "Final & Decider");
    event.setPerformers(VLEvent::Performers{performer("1", "Home"), performer("2", "TBD TBD")});
    EXPECT_EQ(event.title(), "Final & Decider");
    event.setPerformers(VLEvent::Performers{performer("1", "Home"), performer("2", "Away")});
    EXPECT_EQ(event.title(), "Home vs Away");
    EXPECT_EQ(VLEvent().eventName(), "");

    struct Case {
        std::vector<std::string> ancestorIds;
        std::vector<std::string> ownIds;
        std::vector<std::string> groupingIds;
        long type;
        std::optional<std::string> product;
    } cases[] = {
        {{"5", "28"}, {}, {"999", "121"}, 1, "NFL"}, {{"5"}, {"1"}, {}, 0, "Concerts"}, {{}, {"174"}, {}, 3, "Theater"},
        {{"28"}, {}, {"999"}, 1, std::nullopt},      {{"1"}, {}, {}, 2, "Concerts"},    {{}, {}, {}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        VLEvent e;
        if (!c.ancestorIds.empty()) {
            auto ancestors = std::make_shared<VLAncestors>();
            VLAncestors::Categories list;
            for (const auto& id : c.ancestorIds) {
                list.push_back(category(id));
            }
            ancestors->setCategories(list);
            e.setAncestors(ancestors);
        }
        VLEvent::Categories own;
        for (const auto& id : c.ownIds) {
            own.push_back(category(id));
        }
        e.setCategories(own);
        VLEvent::Groupings groupings;
        for (const auto& id : c.groupingIds) {
            auto grouping = std::make_shared<VLGrouping>();
            grouping->setGroupingId(id);
            groupings.push_back(grouping);
        }
        e.setGroupings(groupings);
        EXPECT_EQ(e.type(), c.type) << c.ancestorIds.size() << c.ownIds.size();
        EXPECT_EQ(e.productId(), c.product) << c.ancestorIds.size() << c.ownIds.size();
    }
}

TEST_F(EventTest, CachesAndSmallRules) {
    VLEvent event;
    event.setCategories(VLEvent::Categories{category("0"), category("1"), category("1")});
    EXPECT_EQ(event.allCategories().size(), 2u);
    EXPECT_EQ(event.genreIds(), "0,1,1");
    event.setCategories(VLEvent::Categories{});
    EXPECT_EQ(event.allCategories().size(), 2u); // cached
    EXPECT_EQ(event.genreIds(), "0,1,1");
    EXPECT_FALSE(VLEvent().genreIds());

    for (const auto& [algorithm, recommended] : std::vector<std::pair<std::string, bool>>{
             {"BOUGHT_ALSO_BOUGHT", true}, {"GEO_POPULAR", false}, {"INCLUDE_EVENTS", true}, {"UNKNOWN", false}}) {
        EXPECT_EQ(
            VLEvent::initWithDictionary(ns::Value::object({{"algorithm", algorithm}}))->isEventFromRecommendedSet(),
            recommended)
            << algorithm;
    }
    EXPECT_TRUE(VLEvent().allowSale());
    EXPECT_EQ(VLEvent().displayTimeZone().name(), "GMT");
    VLEvent parking;
    parking.setSystemType("Parking");
    EXPECT_TRUE(parking.isParkingOnly());
    EXPECT_FALSE(VLEvent().webpageURLStringWithoutSEO());
    parking.setEventId("5");
    parking.setWebURI("");
    EXPECT_EQ(parking.webpageURLStringWithSEO(), "https://www.example.test/event/5/");
}

TEST_F(EventTest, RedirectRules) {
    auto event = VLEvent::initWithDictionary(fixture("event.json"));
    EXPECT_FALSE(event->shouldRedirectToPrimaryWeb() || event->primaryURL() || event->secondaryURL());
    event->venue()->address()->setCountryCode("FR");
    EXPECT_EQ(event->secondaryURL(), "https://www.example.test/sell/1000001");
    event->setSourceId("77");
    EXPECT_EQ(event->primaryURL(), "https://primary.example.test/e/1000001");
    EXPECT_FALSE(event->secondaryURL());
    VLLocale::testWithDeviceRegion("GB");
    EXPECT_TRUE(event->requireTicketFaceValueInSellFlow() == false); // the venue's own country decides
    event->venue()->address()->setCountryCode("GB");
    EXPECT_TRUE(event->requireTicketFaceValueInSellFlow());
    EXPECT_EQ(event->minPrice(), ns::Decimal::fromString("20")); // GB shows prices without fees
}

TEST_F(EventTest, IdentityAndOrder) {
    auto a = VLEvent::initWithDictionary(json(R"({"id": "1", "name": "b", "eventDateLocal": "2027-01-01T10:00:00"})"));
    auto b = VLEvent::initWithDictionary(json(R"({"id": "1", "name": "A", "eventDateLocal": "2027-01-01T10:00:00"})"));
    auto later =
        VLEvent::initWithDictionary(json(R"({"id": "2", "name": "a", "eventDateLocal": "2027-01-02T10:00:00"})"));
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(VLEvent().isEqual(std::make_shared<VLEvent>().get()));
    EXPECT_EQ(a->compare(*later), ns::NSOrderedAscending);
    EXPECT_EQ(a->compare(*b), ns::NSOrderedDescending);           // same date: by name, caseless
    EXPECT_EQ(later->compareByName(*b), ns::NSOrderedDescending); // same name: by date
}

TEST_F(EventTest, ArchiveKeepsTheTwentyKeys) {
    auto event = VLEvent::initWithDictionary(fixture("event.json"));
    event->setVenueConfiguration(
        VLVenueConfiguration::initWithDictionary(json(R"({"id": "77", "map": {"mapFormatId": 4}})")));
    const auto back = roundTrip(event);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(event.get()));
    EXPECT_EQ(back->name(), event->name());
    EXPECT_EQ(back->eventDescription(), event->eventDescription());
    EXPECT_EQ(back->locale()->localeIdentifier(), "en_US");
    EXPECT_EQ(back->urlPath(), event->urlPath());
    EXPECT_EQ(back->dateLocal(), event->dateLocal());
    EXPECT_EQ(back->dateUTC(), event->dateUTC());
    EXPECT_EQ(back->dateOnSale(), event->dateOnSale());
    EXPECT_TRUE(back->displayAttributes()->hideTime());
    EXPECT_TRUE(back->mobileAttributes()->velbrinMobileTicket());
    EXPECT_TRUE(back->venue()->isEqual(event->venue().get()));
    EXPECT_EQ(back->ticketInfo()->totalTickets(), 812);
    EXPECT_EQ(back->distance(), event->distance());
    EXPECT_EQ(back->ancestors()->categories()->size(), 2u);
    EXPECT_EQ(back->categories()->size(), 2u);
    EXPECT_EQ(back->groupings()->size(), 2u);
    EXPECT_EQ(ids(*back->performers()), (std::vector<std::optional<std::string>>{"7001", "7002"}));
    EXPECT_EQ(back->secondaryAct_US(), "Bay Stars");
    EXPECT_EQ(back->images()->size(), 1u);
    EXPECT_TRUE(back->hasInteractiveMap());
    EXPECT_EQ(back->sourceId(), "12");
    EXPECT_FALSE(back->timeZone() || back->webURI() || back->externalWebURI() || back->dynamicAttributes() ||
                 back->systemType() || back->bannerImageURL());
    EXPECT_FALSE(back->liabilityWaiver());
}

TEST_F(EventTest, ResponseShapes) {
    const auto detail = fixture("event_detail.json");
    const auto catalog = VLEvent::initWithDictionaryForCatalog(detail["event"]);
    ASSERT_EQ(catalog->buyerEventMessages()->size(), 1u);
    EXPECT_FALSE(catalog->sellerEventMessages());
    EXPECT_EQ(ids(*catalog->performers()), (std::vector<std::optional<std::string>>{"8001"}));
    EXPECT_EQ(catalog->ticketInfo()->minPrice(), ns::Decimal::fromString("10"));
    EXPECT_EQ(catalog->venue()->address()->city(), "Riverton"); // no flat-field overrides in this shape
    EXPECT_EQ(catalog->seatTraits()->size(), 1u);

    const auto bfn = VLEvent::initWithDictionaryForEventDetailBFN(detail);
    EXPECT_EQ(bfn->ticketInfo()->totalTickets(), 42);
    EXPECT_FALSE(bfn->ticketInfo()->minPrice());
    EXPECT_EQ(bfn->venueConfiguration()->venueConfigId(), "77");
    EXPECT_TRUE(bfn->hasInteractiveMap() && bfn->hasSeatView());
    EXPECT_EQ((*bfn->sectionData())["101"].stringValue(), "Lower");

    const auto bfe = VLEvent::initWithDictionaryForEventDetailBFE(detail);
    EXPECT_EQ(bfe->venueConfiguration()->venueConfigId(), "78");
    EXPECT_EQ((*bfe->sectionData())["A"].stringValue(), "Z1");
    EXPECT_FALSE(bfe->hasInteractiveMap());
    const auto emptyList = VLEvent::initWithDictionaryForEventDetailBFE(
        json(R"({"event": {"id": "1"}, "venueConfigurations": {"venueConfiguration": []}})"));
    ASSERT_TRUE(emptyList->venueConfiguration());
    EXPECT_FALSE(emptyList->venueConfiguration()->venueConfigId() || emptyList->sectionData());
    EXPECT_FALSE(VLEvent::initWithDictionaryForEventDetailBFN(ns::Value())->eventId());

    const auto myTickets = VLEvent::initWithDictionaryForMyTicketsBFN(fixture("event.json"));
    EXPECT_EQ(myTickets->bannerImageUrl(), myTickets->bannerImageURL()->absoluteString());
    EXPECT_EQ(VLEvent::initWithDictionaryForMyTicketsCatalogBFN(json(R"({"bannerImageUrl": "https://b.test/x"})"))
                  ->bannerImageUrl(),
              "https://b.test/x");

    const auto unnamed = VLEvent::initWithDictionaryForEventRecommendations(
        json(R"({"ancestors": {"groupings": [{"id": "121", "name": "Pro"}]}, "groupings": [{"id": "81"}]})"));
    EXPECT_TRUE(unnamed->isNFL() && !unnamed->isMLB());
    const auto named = VLEvent::initWithDictionaryForEventRecommendations(
        json(R"({"ancestors": {"groupings": [{"id": "121", "name": "Pro"}]}, "groupings": [{"id": "81", "name": "B"}],
                 "clickToken": "tok", "venue": {"name": "V", "venueUrl": "https://v.test", "city": "C"}})"));
    EXPECT_TRUE(named->isMLB() && !named->isNFL());
    EXPECT_EQ(named->clickToken(), "tok");
    EXPECT_EQ(named->venue()->venueUrlString(), "https://v.test");

    const auto suggestion = VLEvent::initWithDictionaryForSuggestion(
        json(R"({"eventUrl": "e", "performers": [{"id": "1", "name": "Solo"}]})"));
    EXPECT_FALSE(suggestion->urlPath());
    EXPECT_EQ(suggestion->primaryAct_US(), "Solo");

    const auto cart = VLEvent::initWithDictionaryForShoppingCartItem(json(
        R"({"id": "9", "name": "Cart Show Tickets", "venue": "Old Theatre", "city": "Riverton", "country": "gb"})"));
    EXPECT_FALSE(cart->eventId());
    EXPECT_EQ(cart->name(), "Cart Show");
    EXPECT_EQ(cart->venue()->name(), "Old Theatre");
    EXPECT_EQ(cart->venueCountryCode(), "GB");
}

TEST_F(EventTest, VenueMapAndSectionViews) {
    auto event = VLEvent::initWithDictionaryForEventDetailBFN(fixture("event_detail.json"));
    EXPECT_EQ(event->venueMapURLForHost("velbrin.test")->absoluteString(),
              "https://www.velbrin.test/data/venue_maps/4002/77%20map.png");
    EXPECT_FALSE(event->venueMapURLForHost(std::nullopt));
    EXPECT_FALSE(VLEvent().venueMapURLForHost("velbrin.test"));

    struct Case {
        long size;
        std::string text;
    } cases[] = {{0, "195x106"}, {1, "500x271"}, {2, "1000x542"}, {3, "0x0"}};
    for (const auto& c : cases) {
        EXPECT_NE(event->urlStringForViewFromSectionForId("101", c.size)
                      .find("/sectionviews/venues/4002/config/77/" + c.text + "/101.jpg"),
                  std::string::npos)
            << c.size;
    }
    EXPECT_EQ(VLEvent::getSmallerImageSizeForImageURLString("https://i.test/s-l1600.jpg"), "https://i.test/s-w500.jpg");
    EXPECT_EQ(VLEvent::getSmallerImageSizeForImageURLString("https://i.test/a.jpg"), "https://i.test/a.jpg");
}

TEST_F(EventTest, StockImages) {
    VLEvent concert;
    concert.setCategories(VLEvent::Categories{category("99999"), category("1")});
    for (int i = 0; i < 200; ++i) {
        const auto url = concert.generateImageURL()->absoluteString();
        EXPECT_EQ(url.find("promotions/scratch/1/img_8_S.jpg"), std::string::npos);
        ASSERT_NE(url.find("/promotions/scratch/1/img_"), std::string::npos) << url;
    }
    VLEvent unknown;
    unknown.setCategories(VLEvent::Categories{category("99998"), category("99999")});
    EXPECT_NE(unknown.generateImageURL()->absoluteString().find("/99998/img_1_S.jpg"), std::string::npos);
    VLEvent none;
    auto ancestors = std::make_shared<VLAncestors>();
    ancestors->setCategories(VLAncestors::Categories{category("174")});
    none.setAncestors(ancestors);
    EXPECT_NE(none.generateImageURL()->absoluteString().find("/3/img_"), std::string::npos); // the type stands in
    const auto kept = none.imageURL();
    EXPECT_EQ(none.imageURL(), kept); // chosen once
}

TEST_F(EventTest, PartnerSupportFollowsTheLeagueAndBlacklist) {
    auto branded = VLPerformer::initWithDictionary(
        json(R"({"id": "1", "name": "Branded", "dynamicAttributes": [{"name": "partnerConfig",
                 "value": "{\"baseURL\": \"a.test\", \"name\": \"league\"}"}]})"));
    ASSERT_TRUE(branded->partnerConfig());
    const auto eventIn = [&branded](std::vector<std::string> groupingIds) {
        auto event = std::make_shared<VLEvent>();
        VLEvent::Groupings groupings;
        for (const auto& id : groupingIds) {
            auto grouping = std::make_shared<VLGrouping>();
            grouping->setGroupingId(id);
            groupings.push_back(grouping);
        }
        event->setGroupings(groupings);
        event->setPerformers(VLEvent::Performers{branded});
        return event;
    };
    struct Case {
        std::vector<std::string> groupings;
        std::string region;
        bool support;
    } cases[] = {{{"81"}, "US", true},
                 {{"81"}, "GB", false},
                 {{"121"}, "GB", true},
                 {{"81", "121"}, "GB", false},
                 {{"115"}, "US", false}};
    for (const auto& c : cases) {
        VLLocale::testWithDeviceRegion(c.region);
        EXPECT_EQ(eventIn(c.groupings)->hasPartnerSupport(), c.support) << c.groupings.front() << c.region;
    }
    VLEvent plain;
    plain.setPerformers(VLEvent::Performers{performer("2", "Plain")});
    EXPECT_FALSE(plain.hasPartnerConfig());
}

TEST_F(EventTest, DisplayAttributeShapes) {
    const auto all = json(R"({"isHidden": true, "hiddenInd": false, "hideEventDate": 1, "hideEventTime": "true",
                              "integratedEventInd": true})");
    const auto plain = VLEventDisplayAttributes::initWithDictionary(all);
    EXPECT_TRUE(plain->isHidden() && plain->hideDate() && plain->hideTime() && plain->integratedEvent());
    const auto catalog = VLEventDisplayAttributes::initWithDictionaryForCatalog(all);
    EXPECT_FALSE(catalog->isHidden());
    EXPECT_TRUE(catalog->integratedEvent());
    const auto suggestion = VLEventDisplayAttributes::initWithDictionaryForSuggestion(all);
    EXPECT_TRUE(suggestion->isHidden());
    EXPECT_FALSE(suggestion->integratedEvent());
    const auto back = roundTrip(plain);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isHidden() && back->hideDate() && back->hideTime() && back->integratedEvent());
}

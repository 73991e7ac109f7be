// The sandbox marketplace's sample events and listings, fetched over https from the in-process sandbox,
// read into the core models: every event and listing builds, with its required fields and with ids that
// agree across the answers that carry them.

#include "Foundation/Net/NetTestSupport.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketSeat.h"
#include "VLCore/VLCoreLibrary.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace nettest;

namespace {

class SandboxModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLCore::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("GMT");
        session_ = sandboxSession();
    }
    void TearDown() override {
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
        ns::setCurrentTimeZoneNameForTesting(std::nullopt);
    }

    ns::Value get(const std::string& path) {
        const Outcome outcome = load(*session_, ns::URLRequest(appURL(path)));
        EXPECT_FALSE(outcome.error) << path;
        EXPECT_TRUE(outcome.response && outcome.response->statusCode() == 200) << path;
        auto value = ns::Value::parseJSON(outcome.text());
        EXPECT_TRUE(value.has_value()) << path;
        return value.value_or(ns::Value());
    }

    // Every event of the catalogue search, page by page (the sandbox caps a page at 35).
    std::vector<ns::Value> allEvents() {
        std::vector<ns::Value> events;
        long found = 0;
        do {
            const ns::Value page =
                get("/search/catalog/events/v3/?start=" + std::to_string(events.size()) + "&rows=35");
            found = page["numFound"].integerValue();
            const auto elements = page["events"].elements();
            if (elements.empty()) {
                break;
            }
            events.insert(events.end(), elements.begin(), elements.end());
        } while (static_cast<long>(events.size()) < found);
        EXPECT_EQ(static_cast<long>(events.size()), found);
        return events;
    }

    std::shared_ptr<ns::URLSession> session_;
};

std::vector<std::string> performerIds(const std::optional<VLEvent::Performers>& performers) {
    std::vector<std::string> ids;
    for (const auto& performer : performers.value_or(VLEvent::Performers{})) {
        ids.push_back(performer->performerId().value_or(""));
    }
    return ids;
}

TEST_F(SandboxModelsTest, CatalogueEventsReadWithTheirVenuesAndPerformers) {
    const auto events = allEvents();
    ASSERT_GE(events.size(), 40u);
    std::set<std::string> eventIds;
    std::map<std::string, std::shared_ptr<VLVenue>> venues;
    for (const auto& raw : events) {
        const auto event = VLEvent::initWithDictionary(raw);
        const std::string id = event->eventId().value_or("");
        SCOPED_TRACE("event " + id);
        ASSERT_FALSE(id.empty());
        EXPECT_TRUE(eventIds.insert(id).second) << "ids are unique";
        EXPECT_EQ(id, raw["id"].stringValue());
        EXPECT_TRUE(event->name() && !event->name()->empty());
        EXPECT_TRUE(event->dateUTC());
        EXPECT_TRUE(event->dateLocal());
        ASSERT_TRUE(event->ticketInfo());
        ASSERT_TRUE(event->venue());
        EXPECT_EQ(event->venue()->venueId(), raw["venue"]["id"].stringValue());
        EXPECT_TRUE(event->venue()->name());
        EXPECT_TRUE(event->venue()->hasValidLocation());
        ASSERT_TRUE(event->performers() && !event->performers()->empty());
        std::set<std::string> rawPerformers;
        for (const auto& performer : raw["performersCollection"].elements()) {
            rawPerformers.insert(performer["id"].stringValue());
        }
        const auto ids = performerIds(event->performers());
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), rawPerformers);
        EXPECT_EQ(event->primaryPerformer(), event->performers()->front());
        EXPECT_TRUE(event->title());
        EXPECT_TRUE(event->imageURL());

        // The catalogue's own answer for the event, and the event page's blended answer, name the same
        // event, venue and performers.
        const auto catalogue = VLEvent::initWithDictionaryForCatalog(get("/catalog/events/v3/" + id));
        EXPECT_TRUE(catalogue->isEqual(event.get()));
        ASSERT_TRUE(catalogue->venue());
        EXPECT_TRUE(catalogue->venue()->isEqual(event->venue().get()));
        EXPECT_EQ(performerIds(catalogue->performers()), ids);
        EXPECT_TRUE(catalogue->minPrice());
        const auto detail =
            VLEvent::initWithDictionaryForEventDetailBFN(get("/bfn/v1.4/ios/events/blended?eventID=" + id));
        EXPECT_TRUE(detail->isEqual(event.get()));
        ASSERT_TRUE(detail->venueConfiguration());
        EXPECT_EQ(detail->venueConfiguration()->venueConfigId(), event->venue()->venueConfigId());
        EXPECT_EQ(detail->venueConfiguration()->venueId(), event->venue()->venueId());

        const auto data = ns::KeyedArchiver::archivedDataWithRootObject(event);
        ASSERT_TRUE(data);
        const auto decoded = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLEvent>(*data);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(decoded->isEqual(event.get()));
        EXPECT_EQ(performerIds(decoded->performers()), ids);
        venues.emplace(id, event->venue());
    }

    // Each venue and performer the events name is one the catalogue answers for.
    std::set<std::string> venueIds;
    std::set<std::string> performerIdsSeen;
    for (const auto& raw : events) {
        venueIds.insert(raw["venue"]["id"].stringValue());
        for (const auto& performer : raw["performersCollection"].elements()) {
            performerIdsSeen.insert(performer["id"].stringValue());
        }
    }
    for (const auto& id : venueIds) {
        const auto venue = VLVenue::initWithDictionary(get("/catalog/venues/v3/" + id));
        EXPECT_EQ(venue->venueId(), id);
        EXPECT_TRUE(venue->name()) << id;
    }
    for (const auto& id : performerIdsSeen) {
        const auto performer = VLPerformer::initWithDictionary(get("/catalog/performers/v3/" + id));
        EXPECT_EQ(performer->performerId(), id);
        EXPECT_TRUE(performer->name()) << id;
    }
}

TEST_F(SandboxModelsTest, ListingsReadIntoRowsAndTicketsOfTheirEvent) {
    std::size_t rowsRead = 0;
    std::size_t ticketsRead = 0;
    for (const auto& raw : allEvents()) {
        const std::string eventId = raw["id"].stringValue();
        SCOPED_TRACE("event " + eventId);
        const ns::Value answer = get("/search/inventory/v2/listings?eventId=" + eventId + "&start=0&rows=1000");
        EXPECT_EQ(answer["eventId"].stringValue(), eventId);
        for (const auto& element : answer["listing"].elements()) {
            const auto row = VLBlendedListing::initWithDictionary(element);
            ++rowsRead;
            // As the search managers do: the row's event is the answer's.
            row->setEventId(answer["eventId"].stringValue());
            ASSERT_TRUE(row->price());
            ASSERT_TRUE(row->seats() && !row->seats()->empty());
            EXPECT_EQ(row->quantity(), element["seats"].size());
            EXPECT_TRUE(row->sectionId());
            const auto listingIds = row->ticketIds();
            ASSERT_FALSE(listingIds.empty());
            ASSERT_TRUE(row->tickets());
            EXPECT_EQ(row->tickets()->size(), listingIds.size());

            for (const auto& listingId : listingIds) {
                SCOPED_TRACE("listing " + listingId);
                const auto ticket = VLTicket::initWithDictionaryForListings(get("/inventory/listings/v2/" + listingId));
                ++ticketsRead;
                EXPECT_EQ(ticket->ticketId(), listingId);
                EXPECT_EQ(ticket->eventId(), eventId);
                EXPECT_GT(ticket->quantity(), 0u);
                EXPECT_TRUE(ticket->price());
                EXPECT_FALSE(ticket->quantitiesAvailable().empty());
                const auto single = VLBlendedListing::initBlendedListingWithTicket(ticket);
                ASSERT_TRUE(single);
                EXPECT_EQ(single->ticketIds(), std::vector<std::string>{listingId});
                EXPECT_EQ(single->eventId(), eventId);

                const auto data = ns::KeyedArchiver::archivedDataWithRootObject(ticket);
                ASSERT_TRUE(data);
                const auto decoded = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLTicket>(*data);
                ASSERT_TRUE(decoded);
                EXPECT_EQ(decoded->ticketId(), listingId);
                EXPECT_EQ(decoded->eventId(), eventId);
            }
        }
    }
    EXPECT_GE(rowsRead, 60u);
    EXPECT_GE(ticketsRead, 60u);
}

} // namespace

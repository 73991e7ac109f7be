// Feeds arbitrary JSON, and mutations of the event fixtures, to every event initialiser (one per response
// shape), reads the derived values and round-trips the archive: no input may crash, throw or lose a field.

#include "FuzzSupport.h"

#include "VLCore/Models/VLEvent.h"

#include <cstddef>
#include <cstdint>

namespace {

void readEvent(const std::shared_ptr<VLEvent>& event, bool archive = false) {
    (void)event->title();
    (void)event->eventName();
    (void)event->eventTitle();
    (void)event->type();
    (void)event->productId();
    (void)event->allCategories();
    (void)event->genreIds();
    (void)event->primaryPerformerId();
    (void)event->primaryGroupingId();
    (void)event->isParkingOnly();
    (void)event->requireTicketFaceValueInSellFlow();
    (void)event->allowSale();
    (void)event->shouldShowAllInPrice();
    (void)event->hasSeatView();
    (void)event->hasInteractiveMap();
    (void)event->minPrice();
    (void)event->maxPrice();
    (void)event->isEventFromRecommendedSet();
    (void)event->liabilityWaiver();
    (void)event->webpageURLStringWithSEO();
    (void)event->primaryURL();
    (void)event->secondaryURL();
    (void)event->isMLB();
    (void)event->hasPartnerSupport();
    (void)event->homeTeam();
    (void)event->awayTeam();
    (void)event->venueMapURLForHost("velbrin.localhost");
    (void)event->dateAndTimeIfAvailable();
    (void)event->dateIfAvailable();
    (void)event->timeIfAvailable();
    (void)event->thumbnailSSLURL();
    (void)event->urlStringForViewFromSectionForId("101", 1);
    (void)event->imageURL();
    (void)event->generateImageURLWithSmallerSize(false);
    (void)event->compare(VLEvent());
    (void)event->compareByName(*event);
    (void)event->hash();
    if (event->performers()) {
        for (const auto& performer : *event->performers()) {
            (void)performer->isAwayTeam();
            (void)performer->webpageURL();
        }
    }
    if (event->venue()) {
        (void)event->venue()->webpageURL();
        (void)event->venue()->hasValidLocation();
    }
    if (archive) {
        vlfuzz::checkArchiveRoundTrip(event);
    }
}

void readEvents(const ns::Value& value) {
    // The shapes differ in what they read, not in what they archive: two round trips cover the archive.
    readEvent(VLEvent::initWithDictionary(value), true);
    readEvent(VLEvent::initWithDictionaryForCatalog(value), true);
    readEvent(VLEvent::initWithDictionaryForEventDetailBFN(value));
    readEvent(VLEvent::initWithDictionaryForEventDetailBFE(value));
    readEvent(VLEvent::initWithDictionaryForMyTicketsBFN(value));
    readEvent(VLEvent::initWithDictionaryForMyTicketsCatalogBFN(value));
    readEvent(VLEvent::initWithDictionaryForEventRecommendations(value));
    readEvent(VLEvent::initWithDictionaryForSuggestion(value));
    readEvent(VLEvent::initWithDictionaryForShoppingCartItem(value));
}

void readValue(const ns::Value& value) {
    readEvents(value);
    // A search answer: each element of its event list.
    const ns::Value events = value["events"];
    if (events.isArray()) {
        for (const auto& element : events.elements()) {
            readEvents(element);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = vlfuzz::setUp();
    (void)ready;
    static const auto fixtures = vlfuzz::loadFixtures(
        {"VLCore/event.json", "VLCore/event_detail.json", "VLCore/venue.json", "VLCore/performer.json"});
    vlfuzz::feed(data, size, fixtures, readValue);
    return 0;
}

// Feeds arbitrary JSON, and mutations of the venue fixtures, to the venue initialisers, reads the derived
// values and round-trips the archive: no input may crash, throw or lose a field.

#include "FuzzSupport.h"

#include "VLCore/Models/VLVenue.h"

#include <cstddef>
#include <cstdint>

namespace {

void readVenue(const std::shared_ptr<VLVenue>& venue, bool archive = false) {
    (void)venue->configuration();
    (void)venue->hasValidLocation();
    (void)venue->webpageURLWithSEO(true);
    (void)venue->webpageURLWithSEO(false);
    (void)venue->primaryImage();
    (void)venue->description();
    (void)venue->hash();
    (void)venue->isEqual(venue.get());
    if (venue->address()) {
        (void)venue->address()->addressString();
        (void)venue->address()->oneLineSummary();
        (void)venue->address()->isEqual(venue->address()->copy().get());
    }
    if (archive) {
        vlfuzz::checkArchiveRoundTrip(venue);
    }
}

void readValue(const ns::Value& value) {
    // The two shapes that fill the most archived fields carry the archive checks.
    readVenue(VLVenue::initWithDictionary(value), true);
    readVenue(VLVenue::initWithDictionaryForEventRecommendations(value), true);
    readVenue(VLVenue::initWithDictionaryForShoppingCartItem(value));
    readVenue(VLVenue::initWithDictionaryForSuggestions(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = vlfuzz::setUp();
    (void)ready;
    static const auto fixtures = vlfuzz::loadFixtures({"VLCore/venue.json", "VLCore/event.json"});
    vlfuzz::feed(data, size, fixtures, readValue);
    return 0;
}

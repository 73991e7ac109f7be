// Feeds arbitrary JSON, and mutations of the performer fixtures, to the performer initialisers, reads the
// derived values and round-trips the archive: no input may crash, throw or lose a field.

#include "FuzzSupport.h"

#include "VLCore/Models/VLPerformer.h"

#include <cstddef>
#include <cstdint>

namespace {

void readPerformer(const std::shared_ptr<VLPerformer>& performer, bool archive = false) {
    (void)performer->primaryImage();
    (void)performer->imageURLString();
    (void)performer->thumbnailSSLURL();
    (void)performer->isGroupingId();
    (void)performer->isCategoryId();
    (void)performer->isTeamId();
    (void)performer->isPerformerId();
    (void)performer->categoryTypeId();
    (void)performer->isTeam();
    (void)performer->webpageURLWithSEO(true);
    (void)performer->webpageURLWithSEO(false);
    (void)performer->compare(VLPerformer());
    (void)performer->hasHomeAway();
    (void)performer->isAwayTeam();
    (void)performer->shouldUseMLBLayout();
    (void)performer->shouldUseNFLLayout();
    (void)performer->shouldUsePartnerSportsLayout();
    (void)performer->partnerColor();
    (void)performer->partnerSquareLogoUrl();
    (void)performer->isHomeAway();
    (void)performer->description();
    (void)performer->hash();
    (void)performer->isEqual(performer.get());
    if (archive) {
        vlfuzz::checkArchiveRoundTrip(performer);
    }
}

void readValue(const ns::Value& value) {
    // The default shape fills every archived field; the others read a subset of it.
    readPerformer(VLPerformer::initWithDictionary(value), true);
    readPerformer(VLPerformer::initWithDictionaryForSuggestion(value));
    readPerformer(VLPerformer::initWithDictionaryForRecommendations(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = vlfuzz::setUp();
    (void)ready;
    static const auto fixtures = vlfuzz::loadFixtures({"VLCore/performer.json", "VLCore/event.json"});
    vlfuzz::feed(data, size, fixtures, readValue);
    return 0;
}

// The venue-map view of an event: the address of the venue's static seat-map image.
#include "VLCore/Models/VLEvent.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"

std::optional<ns::URL> VLEvent::venueMapURLForHost(const std::optional<std::string>& host) const {
    const auto venueId = venue_ ? venue_->venueId() : std::nullopt;
    const auto image = venueConfiguration_ ? venueConfiguration_->staticImageUrlString() : std::nullopt;
    if (!host || !venueId || !image) {
        return std::nullopt;
    }
    const std::string text = ns::format("https://www.%@/data/venue_maps/%@/%@", *host, *venueId, *image);
    return ns::URL::URLWithString(ns::text::addingPercentEncodingForQuery(text));
}

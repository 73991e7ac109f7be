#include "Source/Models/VLListing.h"

#include "VLCore/Models/VLDateHelpers.h"

#include "VLUtilities/Core/VLDictionary.h"

std::shared_ptr<VLListing> VLListing::initWithDictionary(const ns::Value& dictionary) {
    auto listing = std::make_shared<VLListing>();
    listing->listingId_ = VLDictionary::stringValueForKey(dictionary, "id").value_or("");
    listing->eventDescription_ = VLDictionary::stringValueForKey(dictionary, "eventDescription");
    listing->eventDate_ =
        VLDateHelpers::dateFromDateTimeStringNoTimezone(VLDictionary::stringValueForKey(dictionary, "eventDate"));
    listing->venueDescription_ = VLDictionary::stringValueForKey(dictionary, "venueDescription");
    return listing;
}

// Feeds arbitrary JSON, and mutations of the listing fixtures, to the listing-row initialisers (a row of the
// listings search, and a row of one inventory listing) and to the listing initialisers beneath them, reads
// the values the event page shows and round-trips the listing's archive: no input may crash or throw.

#include "FuzzSupport.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLFulfillmentWindow.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"

#include <cstddef>
#include <cstdint>

namespace {

void readTicket(const std::shared_ptr<VLTicket>& ticket, bool archive) {
    (void)ticket->row();
    (void)ticket->seatNumbers();
    (void)ticket->quantitiesAvailable();
    (void)ticket->canSplitTickets();
    (void)ticket->smallestAvailableQuantity();
    (void)ticket->canPurchase(2);
    (void)ticket->isMobileTransfer();
    (void)ticket->localizedRowInfo();
    (void)ticket->uniqueTicketNumbers();
    (void)ticket->faceValuesCountedForCountryCode("US", std::nullopt, "US");
    (void)ticket->localizedFaceValueInfoForCountryCode("GB", std::nullopt);
    (void)ticket->containsParkingPass();
    (void)ticket->hasComments();
    (void)ticket->perTicketAmount();
    (void)ticket->description();
    (void)ticket->hash();
    if (archive) {
        // The delivery choices are written for readers of the cache but, as designed, not read back.
        vlfuzz::checkArchiveRoundTrip(ticket, {"VLTicket.deliveryMethods"});
    }
}

void readRow(const std::shared_ptr<VLBlendedListing>& row) {
    if (!row) {
        return;
    }
    static const auto configuration = VLI18nConfigurationManager::sharedInstance()->configurationForCountryCode("US");
    (void)row->sectionId();
    (void)row->sectionName();
    (void)row->row();
    (void)row->localizedRowInfo();
    (void)row->seatNumbers();
    (void)row->instantDownload();
    (void)row->isMobileTransfer();
    (void)row->ticketIdsString();
    (void)row->valueBar();
    (void)row->personalizedRankBar();
    (void)row->canPurchase(1);
    (void)row->canPurchase(row->quantity());
    (void)row->localizedSeatsInfoForQuantity(2, false, configuration);
    (void)row->localizedSeatsInfoForQuantity(row->quantity(), true, configuration);
    (void)row->isAllListingGA();
    (void)row->shouldHideSeats();
    (void)row->fulfillmentWindows();
    (void)row->selectedFulfillmentWindow();
    (void)row->serviceFeeForQuantity(3);
    (void)row->isAllTicketWithFulfillmentWindow();
    (void)row->containsParkingPass();
    (void)row->shouldShowAssurixRestrictiveMessage(row->listingAttributeList());
    for (const auto& ticket : row->tickets().value_or(std::vector<std::shared_ptr<VLTicket>>{})) {
        readTicket(ticket, false);
    }
}

void readValue(const ns::Value& value) {
    readRow(VLBlendedListing::initWithDictionary(value));
    // A listings search answer: each element of its row list.
    const ns::Value rows = value["listing"];
    if (rows.isArray()) {
        for (const auto& element : rows.elements()) {
            readRow(VLBlendedListing::initWithDictionary(element));
        }
    }

    const auto ticket = VLTicket::initWithDictionaryForListings(value);
    // A list of delivery windows for the listing, as the listing page hands them over.
    if (value.isArray()) {
        std::vector<std::shared_ptr<VLFulfillmentWindow>> windows;
        for (const auto& element : value.elements()) {
            windows.push_back(VLFulfillmentWindow::initWithDictionary(element));
        }
        ticket->setFulfillmentWindows(windows);
    }
    readTicket(ticket, true);
    readRow(VLBlendedListing::initBlendedListingWithTicket(ticket));
    readTicket(VLTicket::initWithDictionaryForMultiTickets(value), false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = vlfuzz::setUp();
    (void)ready;
    static const auto fixtures = vlfuzz::loadFixtures(
        {"VLCore/listing_rows.json", "VLCore/listing_inventory.json", "VLCore/fulfillment_windows.json"});
    vlfuzz::feed(data, size, fixtures, readValue);
    return 0;
}

#include "Source/Screens/VLPageScreens.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLRequest.h"
#include "VLNetwork/VLURL.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLVenue.h"

#include "HTTP/ResponseObject.h"

#include "Foundation/Core/Format.h"

namespace {

std::string describeEvent(const std::shared_ptr<VLEvent>& event) {
    if (!event) {
        return {};
    }
    std::string text = "Event " + event->eventId().value_or("?");
    if (event->venue() && event->venue()->name()) {
        text += " at " + *event->venue()->name();
    }
    return text;
}

} // namespace

VLRoutedPage::VLRoutedPage(std::string pageClass, std::string subject, std::string detail)
    : VLPendingScreen(std::move(subject)), pageClass_(std::move(pageClass)) {
    setDetail(std::move(detail));
    setTitle(this->subject());
}

VLTicketDetailsViewController::VLTicketDetailsViewController() : VLPendingScreen("Tickets") {}

void VLTicketDetailsViewController::setEvent(const std::shared_ptr<VLEvent>& event) {
    event_ = event;
    if (event && event->name()) {
        setSubject(*event->name());
        setTitle(*event->name());
    }
    describe();
}

void VLTicketDetailsViewController::setTicket(const std::shared_ptr<VLBlendedListing>& listing, bool) {
    ticket_ = listing;
    describe();
}

void VLTicketDetailsViewController::setDesiredQuantity(long long quantity) {
    desiredQuantity_ = quantity;
    describe();
}

void VLTicketDetailsViewController::close() {
    if (auto delegate = delegate_.lock()) {
        delegate->ticketDetailsVCDidClose(*this);
    }
}

void VLTicketDetailsViewController::describe() {
    std::string detail = describeEvent(event_);
    if (ticket_) {
        detail += "\nSection " + ticket_->sectionName().value_or("?");
    }
    if (desiredQuantity_ > 0) {
        detail += ns::format("\n%@ tickets wanted.", desiredQuantity_);
    }
    setDetail(detail);
}

VLGuestOrderLookupViewController::VLGuestOrderLookupViewController() : VLPendingScreen("Find your order") {}

namespace {

void fetchCatalogObject(const std::string& path, VLCatalogLookup::Success success, VLCatalogLookup::Failure failure) {
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, path));
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success = std::move(success)](const http::ResponseObject& response) {
            if (success) {
                success(response.json() ? *response.json() : ns::Value());
            }
        },
        std::move(failure));
}

} // namespace

void VLCatalogLookup::getPerformerById(const std::string& performerId, Success success, Failure failure) {
    fetchCatalogObject("/catalog/performers/v3/" + performerId, std::move(success), std::move(failure));
}

void VLCatalogLookup::getVenueById(const std::string& venueId, Success success, Failure failure) {
    fetchCatalogObject("/catalog/venues/v3/" + venueId, std::move(success), std::move(failure));
}

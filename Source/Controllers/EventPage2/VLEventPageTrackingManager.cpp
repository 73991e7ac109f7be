#include "Source/Controllers/EventPage2/VLEventPageTrackingManager.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/Models/VLTrackingNewRelicClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLCategory.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLGrouping.h"
#include "VLCore/Models/VLPerformer.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"

namespace {

const std::string kEventPageName = "Event";

std::string firstCategoryId(const VLEvent& event) {
    const auto& all = event.categories();
    return all && !all->empty() && all->front() ? all->front()->categoryId().value_or("") : "";
}

std::string firstGroupingId(const VLEvent& event) {
    const auto& all = event.groupings();
    return all && !all->empty() && all->front() ? all->front()->groupingId().value_or("") : "";
}

std::string firstPerformerId(const VLEvent& event) {
    const auto& all = event.performers();
    return all && !all->empty() && all->front() ? all->front()->performerId().value_or("") : "";
}

} // namespace

std::shared_ptr<VLEventPageTrackingManager> VLEventPageTrackingManager::sharedInstance() {
    return vl::shared<VLEventPageTrackingManager>();
}

void VLEventPageTrackingManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLEventPageTrackingManager>();
}

void VLEventPageTrackingManager::click(const std::string& action, const std::string& area, ns::Value extra) {
    extra.set(kTrackingProp61, action);
    extra.set(kTrackingProp62, area);
    VLTrackingClient::sharedClient()->queueImpressionByKey("", extra);
}

void VLEventPageTrackingManager::trackingForViewDidload() {
    std::string date;
    if (event_ && event_->dateLocal()) {
        date = ns::format("%@", event_->dateLocal()->timeIntervalSince1970());
    }
    (void)VLTrackingNewRelicClient::recordBreadcrumb(
        "Event page", ns::Value::object({{"eventId", event_ ? event_->eventId().value_or("") : ""},
                                         {"eventName", event_ ? event_->name().value_or("") : ""},
                                         {"eventDate", date}}));
}

void VLEventPageTrackingManager::trackingForGoBackAction() {
    click("click: Back", "Event Header");
}

void VLEventPageTrackingManager::trackingForGoToTicketDetailPage(const std::shared_ptr<VLBlendedListing>& listing) {
    const std::string ids = listing ? listing->ticketIdsString() : "";
    click(ns::format("click: Listing %@", ids), "Event Listings",
          ns::Value::object({{kTrackingEVar36, ids}, {kTrackingEVar49, listing ? listing->valuePercentage() : 0}}));
}

void VLEventPageTrackingManager::trackingForFilterError() {
    click("Page View: Filter Error", "Event Filter and Sort");
}

void VLEventPageTrackingManager::trackingForShowEmptyInventoryPage() {
    ns::Value values = ns::Value::object();
    if (event_) {
        values.set(kTrackingProp2, firstCategoryId(*event_));
        values.set(kTrackingProp3, firstGroupingId(*event_));
        values.set(kTrackingProp4, firstPerformerId(*event_));
    }
    click("Page view: Event", "Event zero inventory", values);
}

void VLEventPageTrackingManager::trackingForPageViewWithAdditionalParameters(const ns::Value& parameters) {
    ns::Value values = ns::Value::object({{kTrackingPageName, kEventPageName},
                                          {kTrackingProp61, "PageView: Event"},
                                          {kTrackingTrackType, kTrackingTrackState}});
    if (event_) {
        values.set(kTrackingProp2, firstCategoryId(*event_));
        values.set(kTrackingProp3, firstGroupingId(*event_));
        values.set(kTrackingProp4, firstPerformerId(*event_));
        if (const auto& configuration = event_->venueConfiguration()) {
            values.set(kTrackingEVar8, configuration->venueId().value_or(""));
        }
    }
    for (const auto& [key, value] : parameters.members()) {
        values.set(key, value);
    }
    VLTrackingClient::sharedClient()->queueImpressionByKey(kEventPageName, values);
}

void VLEventPageTrackingManager::trackingForSectionMapWithSectionIDs(const std::string& sectionId,
                                                                     bool didSelectSection,
                                                                     bool isSelectSectionsByZone) {
    const std::string kind = isSelectSectionsByZone ? "Zone" : "Section";
    const std::string venueId =
        event_ && event_->venueConfiguration() ? event_->venueConfiguration()->venueId().value_or("") : std::string();
    click(ns::format(didSelectSection ? "click: Select %@: %@" : "click: Deselect %@: %@", kind, sectionId),
          ns::format("Event Map %@", kind), ns::Value::object({{kTrackingEVar8, venueId}}));
}

void VLEventPageTrackingManager::trackSectionZoneToggleClickZone() {
    click("click: zone", "Event section zone reset");
}

void VLEventPageTrackingManager::trackSectionZoneToggleClickSection() {
    click("click: section", "Event section zone reset");
}

void VLEventPageTrackingManager::trackSectionZoneToggleClickReset() {
    click("Click: reset", "Event section zone reset");
}

void VLEventPageTrackingManager::trackSectionZoneToggleExpandOpen() {
    click("Click: section zone reset open", "Event section zone reset");
}

void VLEventPageTrackingManager::trackSectionZoneToggleClickClose() {
    click("click: close", "Event section zone reset");
}

void VLEventPageTrackingManager::trackingForQuantity(long quantity, bool isReduce) {
    const std::string pageName = "Event Details: Toggle Splitscreen: QtyQuestionOverlay";
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        pageName,
        ns::Value::object(
            {{kTrackingPageName, ns::Value(pageName)},
             {kTrackingProp11, ns::Value("Event Details: Toggle Splitscreen")},
             {"prop36", ns::Value(ns::format("Selected Quantity: %ld", quantity))},
             {kTrackingProp61, ns::Value(ns::format("%s: %s Quantity", pageName.c_str(), isReduce ? "Reduce" : "Add"))},
             {kTrackingProp62, ns::Value(pageName)},
             {kTrackingProp63, ns::Value("Event Details")}}));
}

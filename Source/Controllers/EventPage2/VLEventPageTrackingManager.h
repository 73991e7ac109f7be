#pragma once
// The event page's analytics: page load breadcrumb, page view, clicks on the header, listings, filters and the
// vector seat map. Keeps the event it reports about.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <string>

class VLEvent;
class VLBlendedListing;

class VLEventPageTrackingManager : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLEventPageTrackingManager> sharedInstance();
    static void resetSharedInstanceForTesting();

    void setupWithEvent(const std::shared_ptr<VLEvent>& event) { event_ = event; }
    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }

    void trackingForViewDidload();
    void trackingForGoBackAction();
    void trackingForGoToTicketDetailPage(const std::shared_ptr<VLBlendedListing>& listing);
    void trackingForFilterError();
    void trackingForShowEmptyInventoryPage();
    void trackingForPageViewWithAdditionalParameters(const ns::Value& parameters);
    void trackingForSectionMapWithSectionIDs(const std::string& sectionId, bool didSelectSection,
                                             bool isSelectSectionsByZone);
    void trackSectionZoneToggleClickZone();
    void trackSectionZoneToggleClickSection();
    void trackSectionZoneToggleClickReset();
    void trackSectionZoneToggleExpandOpen();
    void trackSectionZoneToggleClickClose();
    // A step of the quantity stepper (reduce: the minus button).
    void trackingForQuantity(long quantity, bool isReduce);

    [[nodiscard]] std::string className() const override { return "VLEventPageTrackingManager"; }

private:
    void click(const std::string& action, const std::string& area, ns::Value extra = ns::Value::object());
    std::shared_ptr<VLEvent> event_;
};

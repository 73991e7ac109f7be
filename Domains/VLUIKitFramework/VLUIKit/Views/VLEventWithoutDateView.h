#pragma once
// One event as a list row without a date panel: the name (one or two lines), the time with place and
// venue, and the tickets-left line followed by the "from" price. Rebuilds its texts when the locale
// changes.

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

class VLEvent;

class VLEventWithoutDateView : public ui::View, public ui::NibLoadable<VLEventWithoutDateView>, public ui::NibAwakable {
public:
    [[nodiscard]] std::string className() const override { return "VLEventWithoutDateView"; }
    // The interface file's builder (called by VLUIKit::registerLibraryHooks).
    static void registerInterfaceFile();

    void awakeFromNib() override;
    void setEvent(std::shared_ptr<VLEvent> event, long pageType, bool includeAvailabilityAndPrice);
    void setupView();
    // The hook by which a subclass moves the price to the right-hand label.
    [[nodiscard]] virtual bool shouldRightAlignPrice() const { return false; }
    [[nodiscard]] ui::AttributedString priceString() const;
    [[nodiscard]] static ui::TextAttributes textAttributes();
    void layoutSubviews() override;

    [[nodiscard]] const std::shared_ptr<ui::Label>& eventLabel() const { return eventLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& timeAndVenueLabel() const { return timeAndVenueLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& availabilityLabel() const { return availabilityLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& eventHeightConstraint() const { return eventHeightConstraint_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& timeVenueLabelConstraint() const { return timeVenueLabelConstraint_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& priceLabelWidthContraint() const { return priceLabelWidthContraint_; }
    [[nodiscard]] long originalPriceLabelWidthContraint() const { return originalPriceLabelWidthContraint_; }
    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }
    [[nodiscard]] long pageType() const { return pageType_; }
    [[nodiscard]] bool includeAvailabilityAndPrice() const { return includeAvailabilityAndPrice_; }

private:
    void setupEvent();
    void setupTimeAndVenue();
    void setupAvailability();
    void setupPrice();
    void adjustEventLabelConstraints();

    std::shared_ptr<ui::Label> eventLabel_;
    std::shared_ptr<ui::Label> timeAndVenueLabel_;
    std::shared_ptr<ui::Label> availabilityLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    ui::LayoutConstraintPtr eventHeightConstraint_;
    ui::LayoutConstraintPtr timeVenueLabelConstraint_;
    ui::LayoutConstraintPtr priceLabelWidthContraint_;
    long originalPriceLabelWidthContraint_ = 0;
    std::shared_ptr<VLEvent> event_;
    long pageType_ = 0;
    bool includeAvailabilityAndPrice_ = true;
};

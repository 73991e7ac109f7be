#include "VLUIKit/Views/VLEventWithoutDateView.h"

#include "VLUIKit/Categories/VLEvent+VLUIKit.h"

#include "VLCore/Models/VLEvent.h"

#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Core/Layout.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include <cmath>

namespace {

constexpr long kPageTypeTimeOnly = 3;
constexpr double kPriceLabelWidth = 80;
constexpr double kEdge = 15;

} // namespace

void VLEventWithoutDateView::registerInterfaceFile() {
    ui::Nib::registerClass<VLEventWithoutDateView>([](VLEventWithoutDateView& view) {
        view.setFrame({0, 0, 320, 100});
        view.setBackgroundColor(ui::Color::whiteColor());
        view.eventLabel_ = std::make_shared<ui::Label>();
        view.timeAndVenueLabel_ = std::make_shared<ui::Label>();
        view.availabilityLabel_ = std::make_shared<ui::Label>();
        view.priceLabel_ = std::make_shared<ui::Label>();
        view.priceLabel_->setTextAlignment(ui::TextAlignmentRight);
        view.eventHeightConstraint_ = view.eventLabel_->heightAnchor().constraintEqualToConstant(24);
        view.timeVenueLabelConstraint_ =
            view.timeAndVenueLabel_->topAnchor().constraintEqualToAnchor(view.eventLabel_->bottomAnchor(), 2);
        view.priceLabelWidthContraint_ = view.priceLabel_->widthAnchor().constraintEqualToConstant(kPriceLabelWidth);
        ui::Layout()
            .add(view, {view.eventLabel_, view.timeAndVenueLabel_, view.availabilityLabel_, view.priceLabel_})
            .pin(view.eventLabel_, view, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal,
                 {.top = 12, .leading = kEdge, .trailing = kEdge})
            .add(view.eventHeightConstraint_)
            .add(view.timeVenueLabelConstraint_)
            .pin(view.timeAndVenueLabel_, view, ui::LayoutEdgesHorizontal, {.leading = kEdge, .trailing = kEdge})
            .below(view.availabilityLabel_, view.timeAndVenueLabel_, 6)
            .pin(view.availabilityLabel_, view, ui::LayoutEdgeLeading, {.leading = kEdge})
            .add(view.priceLabel_->leadingAnchor().constraintGreaterThanOrEqualToAnchor(
                view.availabilityLabel_->trailingAnchor(), 8))
            .pin(view.priceLabel_, view, ui::LayoutEdgeTrailing, {.trailing = kEdge})
            .centerY(view.priceLabel_, view.availabilityLabel_)
            .add(view.priceLabelWidthContraint_)
            .activate();
    });
}

void VLEventWithoutDateView::awakeFromNib() {
    originalPriceLabelWidthContraint_ = static_cast<long>(priceLabelWidthContraint_->constant());
    pageType_ = 0;
    includeAvailabilityAndPrice_ = true;
    eventLabel_->setTextColor(VLColor::velbrinSlateColor());
    eventLabel_->setFont(VLFont::semiboldVelbrinFontOfSize(14.0));
    timeAndVenueLabel_->setTextColor(VLColor::velbrinSlateColor());
    timeAndVenueLabel_->setFont(VLFont::velBrinFontOfSize(12.0));
    auto self = std::static_pointer_cast<VLEventWithoutDateView>(shared_from_this());
    ns::NotificationCenter::defaultCenter()->addObserver(
        self,
        [weak = std::weak_ptr<VLEventWithoutDateView>(self)](const ns::Notification&) {
            if (auto view = weak.lock()) {
                view->setupView();
            }
        },
        VLEventDidChangeUIStringsNotification);
    eventLabel_->setAccessibilityIdentifier("EventLabel");
    timeAndVenueLabel_->setAccessibilityIdentifier("TimeAndVenueLabel");
    availabilityLabel_->setAccessibilityIdentifier("AvailabilityLabel");
    priceLabel_->setAccessibilityIdentifier("PriceLabel");
}

void VLEventWithoutDateView::setEvent(std::shared_ptr<VLEvent> event, long pageType, bool includeAvailabilityAndPrice) {
    event_ = std::move(event);
    pageType_ = pageType;
    includeAvailabilityAndPrice_ = includeAvailabilityAndPrice;
    setupView();
}

void VLEventWithoutDateView::setupView() {
    if (event_) {
        setupEvent();
        setupTimeAndVenue();
        setupAvailability();
        setupPrice();
    } else {
        eventLabel_->setText("");
        timeAndVenueLabel_->setText("");
        availabilityLabel_->setText("");
        priceLabel_->setText("");
        priceLabelWidthContraint_->setConstant(0);
    }
    setNeedsUpdateConstraints();
    setNeedsLayout();
}

ui::TextAttributes VLEventWithoutDateView::textAttributes() {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3.0;
    paragraph.alignment = ui::TextAlignmentLeft;
    return {.font = VLFont::mediumVelbrinFontOfSize(14.0),
            .foregroundColor = VLColor::velbrinSlateColor(),
            .paragraphStyle = paragraph};
}

ui::AttributedString VLEventWithoutDateView::priceString() const {
    return includeAvailabilityAndPrice_ && event_ ? VLEventUIKit::priceString(*event_) : ui::AttributedString();
}

void VLEventWithoutDateView::setupEvent() {
    eventLabel_->setAttributedText(ui::AttributedString(event_->name().value_or(""), textAttributes()));
    eventLabel_->setLineBreakMode(ui::LineBreakByWordWrapping);
    eventLabel_->setNumberOfLines(2);
}

void VLEventWithoutDateView::setupTimeAndVenue() {
    timeAndVenueLabel_->setText(pageType_ == kPageTypeTimeOnly ? VLEventUIKit::timeString(*event_)
                                                               : VLEventUIKit::timeAndVenueString(*event_));
}

void VLEventWithoutDateView::setupAvailability() {
    if (!includeAvailabilityAndPrice_) {
        availabilityLabel_->setText("");
        availabilityLabel_->setHidden(true);
        return;
    }
    ui::AttributedString text = VLEventUIKit::availabilityString(*event_);
    if (!shouldRightAlignPrice()) {
        text.append("   ");
        text.appendAttributedString(priceString());
    }
    availabilityLabel_->setAttributedText(text);
    availabilityLabel_->setHidden(false);
}

void VLEventWithoutDateView::setupPrice() {
    if (includeAvailabilityAndPrice_ && shouldRightAlignPrice()) {
        priceLabel_->setAttributedText(priceString());
        priceLabel_->setHidden(false);
        priceLabelWidthContraint_->setConstant(static_cast<double>(originalPriceLabelWidthContraint_));
    } else {
        priceLabel_->setText("");
        priceLabel_->setHidden(true);
        priceLabelWidthContraint_->setConstant(0);
    }
}

void VLEventWithoutDateView::adjustEventLabelConstraints() {
    const double measured = ui::AttributedString(eventLabel_->text(), textAttributes()).size().width;
    const double room = bounds().size.width - VLView::left(*eventLabel_) - 10.0;
    const double lines = measured > room ? 2 : 1;
    eventHeightConstraint_->setConstant(lines * std::ceil(eventLabel_->font().lineHeight()) + 6.0);
    timeVenueLabelConstraint_->setConstant(lines > 1 ? 3.0 : 2.0);
}

void VLEventWithoutDateView::layoutSubviews() {
    adjustEventLabelConstraints();
    ui::View::layoutSubviews();
}

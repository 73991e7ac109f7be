#include "Source/Views/VLTicketDisclosuresAndFeaturesCell.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controls/TableView.h"
#include "UIKit/Core/Layout.h"

void VLTicketDisclosuresAndFeaturesCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLTicketDisclosuresAndFeaturesCell>([](VLTicketDisclosuresAndFeaturesCell& cell) {
        cell.setFrame({0, 0, 375, 120});
        auto heading = std::make_shared<ui::Label>();
        heading->setAccessibilityIdentifier("DisclosuresHeaderLabel");
        // The heading and the list keep their own heights; a taller row goes to the notice.
        heading->setContentHuggingPriority(ui::LayoutPriorityDefaultHigh + 1, ui::LayoutConstraintAxisVertical);
        ui::Layout()
            .add(cell.contentView(), {heading})
            .pin(heading, cell.contentView(), ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop,
                 {.top = 15, .leading = 15, .trailing = 15})
            .activate();
        cell.headerLabel_ = heading;
    });
}

std::shared_ptr<VLTicketDisclosuresAndFeaturesCell> VLTicketDisclosuresAndFeaturesCell::make() {
    return VLView::nibInstance<VLTicketDisclosuresAndFeaturesCell>();
}

double VLTicketDisclosuresAndFeaturesCell::cellHeight() const {
    return ui::TableViewAutomaticDimension;
}

void VLTicketDisclosuresAndFeaturesCell::setDisclosures(std::vector<std::shared_ptr<VLTicketTrait>> disclosures) {
    // A later list replaces the one shown (the list view keeps its rows when the trait ids are the same);
    // the set-up never adds a second notice.
    disclosures_ = std::move(disclosures);
    setupUI();
}

void VLTicketDisclosuresAndFeaturesCell::setupUI() {
    auto content = contentView();
    auto heading = headerLabel();
    if (!heading) {
        return;
    }
    heading->setText(VLString::localized("velbrin_order_details_info_drawer_ticket_info_features"));
    heading->setFont(VLFont::mediumVelbrinFontOfSize(15));
    heading->setTextColor(VLColor::velbrinGray50Color());
    heading->setNumberOfLines(0);

    if (disclosuresListView_) {
        disclosuresListView_->setDisclosures(disclosures_);
    } else {
        disclosuresListView_ = std::make_shared<VLDisclosuresListView>();
        disclosuresListView_->setAccessibilityIdentifier("DisclosuresListView");
        disclosuresListView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        disclosuresListView_->setContentHuggingPriority(ui::LayoutPriorityDefaultHigh + 1,
                                                        ui::LayoutConstraintAxisVertical);
        disclosuresListView_->setDisclosures(disclosures_);
        content->addSubview(disclosuresListView_);
        disclosuresListViewBottomConstraint_ =
            disclosuresListView_->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor(), -15);
        ui::Layout()
            .add(disclosuresListView_->topAnchor().constraintEqualToAnchor(heading->bottomAnchor(), 5))
            .add(disclosuresListView_->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor()))
            .add(disclosuresListView_->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor()))
            .add(disclosuresListViewBottomConstraint_)
            .activate();
    }

    if (!attendeeInfoView_ && attendeeMessage_ && !attendeeMessage_->empty()) {
        attendeeInfoView_ = VLView::nibInstance<VLDisclosureInfoView>();
        if (attendeeInfoView_) {
            attendeeInfoView_->setupUIWithMessage(*attendeeMessage_);
            attendeeInfoView_->setType(0);
            attendeeInfoView_->setAccessibilityIdentifier("AttendeeInfoView");
            attendeeInfoView_->setTranslatesAutoresizingMaskIntoConstraints(false);
            content->addSubview(attendeeInfoView_);
            ui::Layout layout;
            layout.add(attendeeInfoView_->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 15))
                .add(attendeeInfoView_->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor(), -15))
                .add(attendeeInfoView_->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor(), -15))
                .add(attendeeInfoView_->heightAnchor().constraintGreaterThanOrEqualToConstant(100));
            layout.activate();
            noticeToHeadingConstraint_ =
                attendeeInfoView_->topAnchor().constraintEqualToAnchor(heading->bottomAnchor(), 5);
        }
    }

    if (attendeeInfoView_) {
        disclosuresListViewBottomConstraint_->setActive(false);
        // The notice sits 5 points under the list. Tying the list's bottom to 5 points below the notice's
        // top, as the older code did, let the notice cover the list's last line. Without groups the notice
        // hangs from the heading instead.
        const bool hasGroups = !disclosuresListView_->groupedDisclosures().empty();
        if (hasGroups && !listToNoticeConstraint_) {
            listToNoticeConstraint_ =
                attendeeInfoView_->topAnchor().constraintEqualToAnchor(disclosuresListView_->bottomAnchor(), 5);
        }
        if (listToNoticeConstraint_) {
            listToNoticeConstraint_->setActive(hasGroups);
        }
        if (noticeToHeadingConstraint_) {
            noticeToHeadingConstraint_->setActive(!hasGroups);
        }
    } else {
        disclosuresListViewBottomConstraint_->setActive(true);
    }
    content->layoutIfNeeded();
}

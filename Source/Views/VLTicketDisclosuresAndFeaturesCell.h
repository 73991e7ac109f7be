#pragma once
// The row of the listing detail and the older review order that lists a listing's features and disclosures
// under a heading and, when the listing needs attendee details, a boxed attendee notice below them. The
// cell sizes itself.

#include "Source/Views/VLDisclosuresListView.h"

#include "VLUIKit/Views/VLDisclosureInfoView.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"

#include <memory>
#include <string>
#include <vector>

class VLTicketTrait;

class VLTicketDisclosuresAndFeaturesCell : public ui::TableViewCell,
                                           public ui::NibLoadable<VLTicketDisclosuresAndFeaturesCell> {
public:
    static void registerInterfaceFile();
    // The cell from its interface file (what `new` gives).
    [[nodiscard]] static std::shared_ptr<VLTicketDisclosuresAndFeaturesCell> make();
    [[nodiscard]] std::string className() const override { return "VLTicketDisclosuresAndFeaturesCell"; }

    // Set before the first setDisclosures.
    void setAttendeeMessage(std::optional<std::string> message) { attendeeMessage_ = std::move(message); }
    [[nodiscard]] const std::optional<std::string>& attendeeMessage() const { return attendeeMessage_; }
    void setDisclosures(std::vector<std::shared_ptr<VLTicketTrait>> disclosures);
    [[nodiscard]] const std::vector<std::shared_ptr<VLTicketTrait>>& disclosures() const { return disclosures_; }
    [[nodiscard]] double cellHeight() const;
    void setupUI();

    [[nodiscard]] std::shared_ptr<ui::Label> headerLabel() const { return headerLabel_.lock(); }
    [[nodiscard]] const std::shared_ptr<VLDisclosureInfoView>& attendeeInfoView() const { return attendeeInfoView_; }
    [[nodiscard]] const std::shared_ptr<VLDisclosuresListView>& disclosuresListView() const {
        return disclosuresListView_;
    }
    [[nodiscard]] const ui::LayoutConstraintPtr& disclosuresListViewBottomConstraint() const {
        return disclosuresListViewBottomConstraint_;
    }

private:
    std::weak_ptr<ui::Label> headerLabel_;
    std::shared_ptr<VLDisclosureInfoView> attendeeInfoView_;
    std::shared_ptr<VLDisclosuresListView> disclosuresListView_;
    ui::LayoutConstraintPtr disclosuresListViewBottomConstraint_;
    ui::LayoutConstraintPtr listToNoticeConstraint_;
    ui::LayoutConstraintPtr noticeToHeadingConstraint_;
    std::vector<std::shared_ptr<VLTicketTrait>> disclosures_;
    std::optional<std::string> attendeeMessage_;
    bool setUp_ = false;
};

#pragma once
// One row of the event page's listing list: section, a row/quantity/instant-delivery line, the price each
// (drawn by the dollar-display experiment for US dollars), a five-segment best-value bar, up to seven
// feature icons, the own-listing mark and a shimmering placeholder while the list loads.

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class VLBlendedListing;

class VLEventPageSeatCell : public ui::TableViewCell,
                            public ui::NibLoadable<VLEventPageSeatCell>,
                            public ui::NibAwakable {
public:
    static constexpr double kRowHeight = 84;
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLEventPageSeatCell"; }

    void awakeFromNib() override;
    void setupBestValueContainer();
    void setupCellWithTicket(const std::shared_ptr<VLBlendedListing>& ticket, bool isAllInPrice, bool hideBestValue,
                             bool eventIsGeneralAdmissionOnly, bool showSellerTraitIcon, bool showRowAndSeat);
    [[nodiscard]] bool isUsersOwnListing() const { return usersOwnListing_; }
    void setUsersOwnListing(bool own);
    void setImageForBestValueBarForValue(long value);
    void prepareForReuse() override;
    void highlightCell(bool highlight);
    void setupCellWithLoadingState();

    [[nodiscard]] const std::shared_ptr<ui::Label>& sectionLabel() const { return sectionLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& rowAndTicketNumberLabel() const { return rowAndTicketNumberLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& eachLabel() const { return eachLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& colorView() const { return colorView_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& valueBarLabel() const { return valueBarLabel_; }
    [[nodiscard]] const std::vector<std::shared_ptr<ui::ImageView>>& attributeImagesArray() const {
        return attributeImagesArray_;
    }
    [[nodiscard]] const std::shared_ptr<ui::View>& bestValueContainer() const { return bestValueContainer_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& yourListingLabel() const { return yourListingLabel_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& ownListingLabelZeroHeight() const {
        return ownListingLabelZeroHeight_;
    }
    [[nodiscard]] const ui::LayoutConstraintPtr& ownListingToSectionConstraint() const {
        return ownListingToSectionConstraint_;
    }
    [[nodiscard]] const ui::LayoutConstraintPtr& colorViewPartialHeightConstraint() const {
        return colorViewPartialHeightConstraint_;
    }
    [[nodiscard]] const ui::LayoutConstraintPtr& colorViewFullHeightConstraint() const {
        return colorViewFullHeightConstraint_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<ui::ImageView>>& barImageViews() const { return barImageViews_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& loadingContainer() const { return loadingContainer_; }
    [[nodiscard]] const std::string& ticketId() const { return ticketId_; }

private:
    void setupIcons(const VLBlendedListing& ticket, bool showSellerTraitIcon);
    void setupPrice(const VLBlendedListing& ticket);

    std::shared_ptr<ui::Label> sectionLabel_, rowAndTicketNumberLabel_, priceLabel_, eachLabel_, valueBarLabel_,
        yourListingLabel_;
    std::shared_ptr<ui::View> colorView_, bestValueContainer_, loadingContainer_;
    std::array<std::shared_ptr<ui::ImageView>, 7> slots_;
    std::vector<std::shared_ptr<ui::ImageView>> attributeImagesArray_;
    std::vector<std::shared_ptr<ui::ImageView>> barImageViews_;
    ui::LayoutConstraintPtr ownListingLabelZeroHeight_, ownListingToSectionConstraint_,
        colorViewPartialHeightConstraint_, colorViewFullHeightConstraint_;
    bool usersOwnListing_ = false;
    std::string ticketId_;
};

#pragma once
// A row of the seats screen's listing list: section, a row/quantity/instant-delivery line, the price each,
// a five-segment value bar, up to seven feature icons, the own-listing label, and a strip in the colour of
// the listing's section on the seat map (the screen colours it and highlights rows through it).

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLBlendedListing;

class VLSeatCell : public ui::TableViewCell, public ui::NibLoadable<VLSeatCell>, public ui::NibAwakable {
public:
    static constexpr std::size_t kIconSlots = 7;
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLSeatCell"; }
    void awakeFromNib() override;
    void prepareForReuse() override;

    // The all-in flag does not change what this row shows.
    void setupCellWithTicket(const std::shared_ptr<VLBlendedListing>& ticket, bool isAllInPrice, bool hideBestValue,
                             bool eventIsGeneralAdmissionOnly, bool showSellerTraitIcon);
    [[nodiscard]] bool isUsersOwnListing() const { return usersOwnListing_; }
    void setUsersOwnListing(bool own);
    void drawBestValueBarForValue(long value);
    void setupColorViewWithColor(const std::optional<ui::Color>& color);
    void setupColorViewWithColor(const std::optional<ui::Color>& color, double alpha);
    void highlightCell(bool highlight);

    [[nodiscard]] std::shared_ptr<ui::Label> sectionLabel() const { return sectionLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> rowAndTicketNumberLabel() const { return rowAndTicketNumberLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> priceLabel() const { return priceLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> eachLabel() const { return eachLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> colorView() const { return colorView_.lock(); }
    [[nodiscard]] const std::optional<ui::Color>& cellColor() const { return cellColor_; }
    [[nodiscard]] std::shared_ptr<ui::Label> valueBarLabel() const { return valueBarLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> listingAttributeImage(std::size_t slot) const {
        return slot < slots_.size() ? slots_[slot].lock() : nullptr;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<ui::ImageView>>& attributeImagesArray() const {
        return attributeImagesArray_;
    }
    [[nodiscard]] std::shared_ptr<ui::View> bestValueContainer() const { return bestValueContainer_.lock(); }
    [[nodiscard]] const std::vector<std::shared_ptr<ui::ImageView>>& bestValueSegments() const { return segments_; }
    [[nodiscard]] std::shared_ptr<ui::Label> yourListingLabel() const { return yourListingLabel_.lock(); }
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
    // Id of the first ticket of the listing shown; empty when it has none.
    [[nodiscard]] const std::string& ticketId() const { return ticketId_; }

private:
    std::weak_ptr<ui::Label> sectionLabel_, rowAndTicketNumberLabel_, priceLabel_, eachLabel_, valueBarLabel_,
        yourListingLabel_;
    std::weak_ptr<ui::View> colorView_, bestValueContainer_;
    std::array<std::weak_ptr<ui::ImageView>, kIconSlots> slots_;
    std::vector<std::shared_ptr<ui::ImageView>> attributeImagesArray_;
    std::vector<std::shared_ptr<ui::ImageView>> segments_;
    std::optional<ui::Color> cellColor_;
    ui::LayoutConstraintPtr ownListingLabelZeroHeight_, ownListingToSectionConstraint_,
        colorViewPartialHeightConstraint_, colorViewFullHeightConstraint_;
    bool usersOwnListing_ = false;
    std::string ticketId_;
};

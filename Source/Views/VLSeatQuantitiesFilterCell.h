#pragma once
// The quantity row of the seats screen's full filter page: a caption over a quantity button row. Each tap
// goes to the delegate at once; the filter page reads the chosen quantity when the buyer applies.

#include "Source/Views/VLQuantitiesFilterView.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Nib.h"

#include <memory>
#include <string>
#include <vector>

// Height of the quantity row inside the cell.
inline constexpr double VLQuantityHeight = 30.0;

class VLSeatQuantitiesFilterCellDelegate {
public:
    virtual ~VLSeatQuantitiesFilterCellDelegate() = default;
    virtual void updateFilterQuantity(long long quantity) = 0;
};

class VLSeatQuantitiesFilterCell : public ui::TableViewCell,
                                   public VLQuantitiesFilterViewDelegate,
                                   public ui::NibLoadable<VLSeatQuantitiesFilterCell>,
                                   public ui::NibAwakable {
public:
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLSeatQuantitiesFilterCell"; }
    void awakeFromNib() override;

    void setQuantitiesAvailable(std::vector<long long> quantities, long long selectedQuantity);
    void filterTicketWithQuantity(long long quantity) override;

    [[nodiscard]] const std::vector<long long>& quantitiesAvailable() const { return quantitiesAvailable_; }
    [[nodiscard]] const std::shared_ptr<VLQuantitiesFilterView>& quantitiesFilterView() const {
        return quantitiesFilterView_;
    }
    [[nodiscard]] long long selectedQuantity() const { return selectedQuantity_; }
    [[nodiscard]] std::shared_ptr<VLSeatQuantitiesFilterCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLSeatQuantitiesFilterCellDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] std::shared_ptr<ui::Label> quantityLabel() const { return quantityLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> containerView() const { return containerView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> topSeperator() const { return topSeperator_.lock(); }

private:
    std::vector<long long> quantitiesAvailable_;
    std::shared_ptr<VLQuantitiesFilterView> quantitiesFilterView_;
    std::weak_ptr<ui::Label> quantityLabel_;
    std::weak_ptr<ui::View> containerView_;
    std::weak_ptr<ui::View> topSeperator_;
    long long selectedQuantity_ = 0;
    std::weak_ptr<VLSeatQuantitiesFilterCellDelegate> delegate_;
};

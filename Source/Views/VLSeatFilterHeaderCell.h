#pragma once
// The listing-table row of the seats screen that summarises the active filter. It keeps the filter and the
// fee settings and hands them to its summary view at every layout pass, so a changed filter shows once the
// table lays the cell out again.

#include "Source/Views/VLSeatFilterHeaderView.h"

#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Nib.h"

#include <memory>
#include <string>

class VLSeatFilterParameter;

class VLSeatFilterHeaderCell : public ui::TableViewCell,
                               public ui::NibLoadable<VLSeatFilterHeaderCell>,
                               public ui::NibAwakable {
public:
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLSeatFilterHeaderCell"; }
    void awakeFromNib() override;
    void layoutSubviews() override;

    void setupWithFilterParameter(std::shared_ptr<VLSeatFilterParameter> filter, bool shouldShowFeeNotIncluded);
    void setFeesIncludedString(std::string text);

    [[nodiscard]] const std::shared_ptr<VLSeatFilterHeaderView>& headerView() const { return headerView_; }
    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParameter() const { return filterParameter_; }
    [[nodiscard]] bool shouldShowFeeNotIncluded() const { return shouldShowFeeNotIncluded_; }
    [[nodiscard]] const std::string& feesIncludedString() const { return feesIncludedString_; }

private:
    std::shared_ptr<VLSeatFilterHeaderView> headerView_;
    std::shared_ptr<VLSeatFilterParameter> filterParameter_;
    bool shouldShowFeeNotIncluded_ = false;
    std::string feesIncludedString_;
};

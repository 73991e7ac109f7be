#pragma once
// One row of the location picker's table: a pin icon and the place's text, coloured by the row's state
// (the selected place, a place that can be chosen, a recent place). No place means the device's current
// position.

#include "VLCore/Models/VLLocationModel.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Nib.h"

#include <memory>
#include <string>

enum VLLocationPickerResultCellState : long {
    VLLocationPickerResultCellStateSelected = 0,
    VLLocationPickerResultCellStateSelectable = 1,
    VLLocationPickerResultCellStateRecent = 2,
};

class VLLocationPickerResultCell : public ui::TableViewCell,
                                   public ui::NibLoadable<VLLocationPickerResultCell>,
                                   public ui::NibAwakable {
public:
    VLLocationPickerResultCell() : ui::TableViewCell(ui::Rect{}) {}
    [[nodiscard]] std::string className() const override { return "VLLocationPickerResultCell"; }

    static void registerInterfaceFile();
    [[nodiscard]] static std::shared_ptr<ui::Nib> defaultNib();
    [[nodiscard]] static std::string cellIdentifier() { return "VLLocationPickerResultCell"; }

    void awakeFromNib() override;
    // Any other state keeps the icon and colour as they were.
    void setLocationModel(const std::shared_ptr<VLLocationModel>& model, long state);

    [[nodiscard]] const std::shared_ptr<VLLocationModel>& locationModel() const { return locationModel_; }
    [[nodiscard]] bool showExtendedCityInfo() const { return showExtendedCityInfo_; }
    void setShowExtendedCityInfo(bool show) { showExtendedCityInfo_ = show; }

    [[nodiscard]] std::shared_ptr<ui::ImageView> iconImageView() const { return iconImageView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> locationLabel() const { return locationLabel_.lock(); }

private:
    std::weak_ptr<ui::ImageView> iconImageView_;
    std::weak_ptr<ui::Label> locationLabel_;
    std::shared_ptr<VLLocationModel> locationModel_;
    bool showExtendedCityInfo_ = false;
};

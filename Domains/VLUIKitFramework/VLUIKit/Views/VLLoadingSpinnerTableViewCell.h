#pragma once
// A loading row with a large centred spinner of a given colour (white unless told).

#include "UIKit/Controls/ActivityIndicatorView.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Color.h"

#include <memory>
#include <string>

class VLLoadingSpinnerTableViewCell : public ui::TableViewCell {
public:
    VLLoadingSpinnerTableViewCell() : VLLoadingSpinnerTableViewCell(ui::Rect{}) {}
    explicit VLLoadingSpinnerTableViewCell(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLLoadingSpinnerTableViewCell"; }

    [[nodiscard]] const std::shared_ptr<ui::ActivityIndicatorView>& spinner() const { return spinner_; }
    [[nodiscard]] const ui::Color& activityIndicatorColor() const { return activityIndicatorColor_; }
    void setActivityIndicatorColor(const ui::Color& color);
    // A dequeued cell spins again.
    void prepareForReuse() override;

private:
    std::shared_ptr<ui::ActivityIndicatorView> spinner_;
    ui::Color activityIndicatorColor_;
};

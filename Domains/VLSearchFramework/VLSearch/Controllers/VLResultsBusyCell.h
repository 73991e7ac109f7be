#pragma once
// The loading row of the results table: a small dark spinner beside a label. The UI kit's busy cell is not
// part of the build yet; this stands in for the one style the results screen uses (dark, small, labelled).

#include "UIKit/Controls/ActivityIndicatorView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <string>
#include <string_view>

inline constexpr double VLSearchResultsBusyCellHeight = 44.0;

class VLResultsBusyCell : public ui::TableViewCell {
public:
    VLResultsBusyCell();
    [[nodiscard]] static std::shared_ptr<VLResultsBusyCell> darkSmallStyleBusyCellWithLabel(std::string_view text);
    [[nodiscard]] std::string className() const override { return "VLResultsBusyCell"; }

    [[nodiscard]] const std::shared_ptr<ui::Label>& label() const { return label_; }
    [[nodiscard]] const std::shared_ptr<ui::ActivityIndicatorView>& spinner() const { return spinner_; }

private:
    std::shared_ptr<ui::Label> label_ = std::make_shared<ui::Label>();
    std::shared_ptr<ui::ActivityIndicatorView> spinner_ =
        std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyleGray);
};

// A plain cell whose separator runs the table's full width.
class VLResultsZeroInsetCell : public ui::TableViewCell {
public:
    VLResultsZeroInsetCell();
    [[nodiscard]] std::string className() const override { return "VLResultsZeroInsetCell"; }
};

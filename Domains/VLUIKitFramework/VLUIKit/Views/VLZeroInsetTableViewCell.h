#pragma once
// A table cell whose layout margins stay zero, so its content and separator line up with the table's edge.

#include "UIKit/Controls/TableViewCell.h"

#include <string>
#include <string_view>

class VLZeroInsetTableViewCell : public ui::TableViewCell {
public:
    explicit VLZeroInsetTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyleDefault,
                                      std::string_view reuseIdentifier = "");
    explicit VLZeroInsetTableViewCell(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLZeroInsetTableViewCell"; }

    void layoutMarginsDidChange() override;

private:
    void zeroMargins();
    bool zeroing_ = false;
};

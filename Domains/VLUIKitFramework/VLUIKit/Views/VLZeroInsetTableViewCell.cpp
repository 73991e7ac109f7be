#include "VLUIKit/Views/VLZeroInsetTableViewCell.h"

VLZeroInsetTableViewCell::VLZeroInsetTableViewCell(ui::TableViewCellStyle style, std::string_view reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
    zeroMargins();
}

VLZeroInsetTableViewCell::VLZeroInsetTableViewCell(const ui::Rect& frame) : ui::TableViewCell(frame) {
    zeroMargins();
}

void VLZeroInsetTableViewCell::zeroMargins() {
    setPreservesSuperviewLayoutMargins(false);
    setInsetsLayoutMarginsFromSafeArea(false);
    setLayoutMargins({0, 0, 0, 0});
}

void VLZeroInsetTableViewCell::layoutMarginsDidChange() {
    ui::TableViewCell::layoutMarginsDidChange();
    // Whatever sets them (the table, a caller), the margins go back to zero.
    if (zeroing_) {
        return;
    }
    const ui::EdgeInsets margins = layoutMargins();
    if (margins.top != 0 || margins.left != 0 || margins.bottom != 0 || margins.right != 0) {
        zeroing_ = true;
        setLayoutMargins({0, 0, 0, 0});
        zeroing_ = false;
    }
}

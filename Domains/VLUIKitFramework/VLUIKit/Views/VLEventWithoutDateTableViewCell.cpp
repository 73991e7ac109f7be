#include "VLUIKit/Views/VLEventWithoutDateTableViewCell.h"

#include "Foundation/Core/Assert.h"
#include "VLUtilities/UI/VLView.h"

namespace {
// Page type with which the row shows time, place and venue.
constexpr long kPageTypeWithoutDate = 4;
} // namespace

VLEventWithoutDateTableViewCell::VLEventWithoutDateTableViewCell(ui::TableViewCellStyle style,
                                                                 std::string_view reuseIdentifier)
    : VLEventBaseTableViewCell(style, reuseIdentifier) {
    setupUI();
}

void VLEventWithoutDateTableViewCell::setupUI() {
    eventView_ = VLView::nibInstance<VLEventWithoutDateView>();
    VL_ASSERT(eventView_ != nullptr, "VLEventWithoutDateView has no interface file (VLUIKit::registerLibraryHooks)");
    const ui::Size size = contentView()->bounds().size;
    eventView_->setFrame({{0, 0}, size});
    eventView_->setUserInteractionEnabled(false);
    eventView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    contentView()->addSubview(eventView_);
}

void VLEventWithoutDateTableViewCell::setupCell() {
    eventView_->setEvent(event(), kPageTypeWithoutDate, true);
}

void VLEventWithoutDateTableViewCell::layoutSubviews() {
    VLView::setHeight(*eventView_, contentView()->bounds().size.height);
    VLEventBaseTableViewCell::layoutSubviews();
}

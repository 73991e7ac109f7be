#include "Source/Views/VLSeatFilterHeaderCell.h"

#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLUtilities/UI/VLView.h"

void VLSeatFilterHeaderCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLSeatFilterHeaderCell>([](VLSeatFilterHeaderCell& cell) {
        cell.setFrame({0, 0, 375, 44});
        cell.setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    });
}

void VLSeatFilterHeaderCell::awakeFromNib() {
    headerView_ = VLView::nibInstance<VLSeatFilterHeaderView>();
    if (headerView_) {
        contentView()->addSubview(headerView_);
    }
}

void VLSeatFilterHeaderCell::setupWithFilterParameter(std::shared_ptr<VLSeatFilterParameter> filter,
                                                      bool shouldShowFeeNotIncluded) {
    filterParameter_ = std::move(filter);
    shouldShowFeeNotIncluded_ = shouldShowFeeNotIncluded;
}

void VLSeatFilterHeaderCell::setFeesIncludedString(std::string text) {
    feesIncludedString_ = std::move(text);
    if (headerView_) {
        headerView_->setFeesIncludedString(feesIncludedString_);
    }
}

void VLSeatFilterHeaderCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    if (!headerView_) {
        return;
    }
    headerView_->setFrame(contentView()->frame());
    headerView_->setupWithFilterParam(filterParameter_, shouldShowFeeNotIncluded_);
    headerView_->setFeesIncludedString(feesIncludedString_);
}

#include "VLSearch/Controllers/VLResultsNoResultsView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include <algorithm>

namespace {
constexpr double kPad = 24;
constexpr double kSideInset = 20;
constexpr double kLine = 1;
} // namespace

VLResultsNoResultsView::VLResultsNoResultsView() {
    setBackgroundColor(VLColor::velbrinWhiteColor());
    setAccessibilityIdentifier("NoResultsView");
    messageLabel_->setFont(VLFont::velBrinFontOfSize(15));
    messageLabel_->setTextColor(VLColor::velBrinDarkGrayTextColor());
    messageLabel_->setTextAlignment(ui::TextAlignmentCenter);
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setAccessibilityIdentifier("NoResultsMessage");
    for (const auto& line : {topSeparator_, bottomSeparator_}) {
        line->setBackgroundColor(VLColor::velBrinSectionSeparatorColor());
        addSubview(line);
    }
    addSubview(messageLabel_);
    setFrame(ui::Rect{0, 0, 320, heightForWidth(320)});
}

void VLResultsNoResultsView::addTitleView(const std::shared_ptr<ui::View>& titleView) {
    if (titleView_) {
        titleView_->removeFromSuperview();
    }
    titleView_ = titleView;
    if (titleView_) {
        addSubview(titleView_);
    }
    setNeedsLayout();
}

void VLResultsNoResultsView::setMessage(const std::string& message) {
    messageLabel_->setText(message);
    setNeedsLayout();
}

std::string VLResultsNoResultsView::message() const {
    return messageLabel_->text();
}

void VLResultsNoResultsView::setTopSeparatorHidden(bool hidden) {
    topSeparator_->setHidden(hidden);
}

void VLResultsNoResultsView::setBottomSeparatorHidden(bool hidden) {
    bottomSeparator_->setHidden(hidden);
}

double VLResultsNoResultsView::heightForWidth(double width) const {
    const double title = titleView_ ? titleView_->frame().size.height : 0;
    const double text = messageLabel_->sizeThatFits(ui::Size{std::max(0.0, width - 2 * kSideInset), 10000}).height;
    return title + kPad + text + kPad;
}

void VLResultsNoResultsView::setWidth(double width) {
    setFrame(ui::Rect{frame().origin.x, frame().origin.y, width, heightForWidth(width)});
}

void VLResultsNoResultsView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    double y = 0;
    if (titleView_) {
        titleView_->setFrame(ui::Rect{0, 0, b.size.width, titleView_->frame().size.height});
        y = titleView_->frame().size.height;
    }
    topSeparator_->setFrame(ui::Rect{0, y, b.size.width, kLine});
    const double textWidth = std::max(0.0, b.size.width - 2 * kSideInset);
    const double text = messageLabel_->sizeThatFits(ui::Size{textWidth, 10000}).height;
    messageLabel_->setFrame(ui::Rect{kSideInset, y + kPad, textWidth, text});
    bottomSeparator_->setFrame(ui::Rect{0, b.size.height - kLine, b.size.width, kLine});
}

#include "UIKit/Controls/TableViewHeaderFooterView.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/SubviewSlot.h"

#include <algorithm>

namespace ui {

TableViewHeaderFooterView::TableViewHeaderFooterView(std::string_view reuseIdentifier)
    : View(Rect{0, 0, 320, 28}), reuseIdentifier_(reuseIdentifier), contentView_(std::make_shared<View>(bounds())) {
    addSubview(contentView_);
}

std::shared_ptr<Label> TableViewHeaderFooterView::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        textLabel_->setFont(Font::systemFontOfSize(13));
        textLabel_->setTextColor(Color::secondaryLabelColor());
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

std::shared_ptr<Label> TableViewHeaderFooterView::detailTextLabel() {
    if (!detailTextLabel_) {
        detailTextLabel_ = std::make_shared<Label>();
        detailTextLabel_->setFont(Font::systemFontOfSize(12));
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

void TableViewHeaderFooterView::setBackgroundView(std::shared_ptr<View> view) {
    replaceSubview(*this, backgroundView_, std::move(view), 0);
    setNeedsLayout();
}

void TableViewHeaderFooterView::layoutSubviews() {
    View::layoutSubviews();
    const Rect b = bounds();
    contentView_->setFrame(b);
    if (backgroundView_) {
        backgroundView_->setFrame(b);
    }
    if (textLabel_) {
        const double h = textLabel_->sizeThatFits({b.size.width, 0}).height;
        textLabel_->setFrame({16, std::max(0.0, b.size.height - h - 6), std::max(0.0, b.size.width - 32), h});
    }
}

} // namespace ui

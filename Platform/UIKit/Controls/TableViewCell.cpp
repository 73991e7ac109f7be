#include "UIKit/Controls/TableViewCell.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/SubviewSlot.h"
#include "UIKit/Core/LayoutTypes.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kDefaultHeight = 44;
constexpr double kAccessoryWidth = 38;
constexpr double kMargin = 16;
constexpr double kImageGap = 15;
} // namespace

TableViewCell::TableViewCell(TableViewCellStyle style, std::string_view reuseIdentifier)
    : View(Rect{0, 0, 320, kDefaultHeight}), style_(style), reuseIdentifier_(reuseIdentifier) {
    setUp();
}

TableViewCell::TableViewCell(const Rect& frame) : View(frame) {
    setUp();
}

void TableViewCell::setUp() {
    contentView_ = std::make_shared<View>(bounds());
    addSubview(contentView_);
    setBackgroundColor(Color::whiteColor());
}

std::shared_ptr<Label> TableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        textLabel_->setFont(Font::systemFontOfSize(17));
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

std::shared_ptr<Label> TableViewCell::detailTextLabel() {
    if (style_ == TableViewCellStyleDefault) {
        return nullptr;
    }
    if (!detailTextLabel_) {
        detailTextLabel_ = std::make_shared<Label>();
        const bool small = style_ == TableViewCellStyleSubtitle || style_ == TableViewCellStyleValue2;
        detailTextLabel_->setFont(Font::systemFontOfSize(small ? 12 : 17));
        detailTextLabel_->setTextColor(style_ == TableViewCellStyleValue1 ? Color::secondaryLabelColor()
                                                                          : Color::labelColor());
        if (style_ == TableViewCellStyleValue1) {
            detailTextLabel_->setTextAlignment(TextAlignmentRight);
        }
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

std::shared_ptr<ImageView> TableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        contentView_->addSubview(imageView_);
        setNeedsLayout();
    }
    return imageView_;
}

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    accessoryType_ = type;
    setNeedsLayout();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
    replaceSubview(*this, accessoryView_, std::move(view));
    setNeedsLayout();
}

void TableViewCell::setBackgroundView(std::shared_ptr<View> view) {
    replaceSubview(*this, backgroundView_, std::move(view), 0);
    setNeedsLayout();
}

std::shared_ptr<View> TableViewCell::selectedBackgroundView() {
    if (!selectedBackgroundView_) {
        selectedBackgroundView_ = std::make_shared<View>();
        selectedBackgroundView_->setBackgroundColor(Color::systemGray4Color());
        updateSelectionLook();
    }
    return selectedBackgroundView_;
}

void TableViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    if (selectedBackgroundView_) {
        selectedBackgroundView_->removeFromSuperview();
    }
    selectedBackgroundView_ = std::move(view);
    updateSelectionLook();
}

bool TableViewCell::showsSelection() const {
    return (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyleNone;
}

void TableViewCell::updateSelectionLook() {
    const bool show = showsSelection();
    if (show && !selectedBackgroundView_) {
        (void)selectedBackgroundView(); // makes the default one, which comes back here
        return;
    }
    if (selectedBackgroundView_) {
        if (show && selectedBackgroundView_->superviewPointer() != this) {
            // Above the background view, below the content.
            const std::size_t index = backgroundView_ ? 1 : 0;
            insertSubview(selectedBackgroundView_, index);
            selectedBackgroundView_->setFrame(bounds());
        } else if (!show && selectedBackgroundView_->superviewPointer() == this) {
            selectedBackgroundView_->removeFromSuperview();
        }
    }
    for (const auto& label : {textLabel_, detailTextLabel_}) {
        if (label) {
            label->setHighlighted(show);
        }
    }
    if (imageView_) {
        imageView_->setHighlighted(show);
    }
}

void TableViewCell::setSelected(bool selected, bool) {
    selected_ = selected;
    updateSelectionLook();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
    highlighted_ = highlighted;
    updateSelectionLook();
}

void TableViewCell::setEditing(bool editing, bool) {
    editing_ = editing;
    setNeedsLayout();
}

void TableViewCell::setSeparatorInset(const EdgeInsets& insets) {
    separatorInset_ = insets;
    setNeedsDisplay();
}

void TableViewCell::setIndentationLevel(long level) {
    indentationLevel_ = level;
    setNeedsLayout();
}

void TableViewCell::setIndentationWidth(double width) {
    indentationWidth_ = width;
    setNeedsLayout();
}

void TableViewCell::prepareForReuse() {
    // Looks are reset by the table (selection, highlight); content is the subclass's business.
    setAlpha(1);
    setHidden(false);
}

double TableViewCell::accessoryWidth() const {
    if (accessoryView_) {
        return accessoryView_->frame().size.width + kMargin;
    }
    return accessoryType_ == TableViewCellAccessoryNone ? 0 : kAccessoryWidth;
}

double TableViewCell::preferredHeightForWidth(double width) {
    const double contentWidth = std::max(0.0, width - accessoryWidth());
    bool constrained = !contentView_->constraints().empty();
    for (const auto& sub : contentView_->subviews()) {
        constrained = constrained || !sub->translatesAutoresizingMaskIntoConstraints();
    }
    if (constrained) {
        const Size fitting = contentView_->systemLayoutSizeFittingSize(
            {contentWidth, LayoutFittingCompressedSize.height}, LayoutPriorityRequired, LayoutPriorityFittingSizeLevel);
        return std::ceil(fitting.height);
    }
    if (textLabel_ || detailTextLabel_) {
        double labels = 0;
        const double textWidth = std::max(0.0, contentWidth - 2 * kMargin);
        if (textLabel_ && !textLabel_->text().empty()) {
            labels += textLabel_->sizeThatFits({textWidth, 0}).height;
        }
        if (detailTextLabel_ && !detailTextLabel_->text().empty() && style_ == TableViewCellStyleSubtitle) {
            labels += detailTextLabel_->sizeThatFits({textWidth, 0}).height;
        }
        return std::max(kDefaultHeight, std::ceil(labels + 2 * 11));
    }
    const Size fits = sizeThatFits({width, 0});
    return fits.height > 0 ? fits.height : kDefaultHeight;
}

void TableViewCell::layoutSubviews() {
    View::layoutSubviews();
    const Rect b = bounds();
    if (backgroundView_) {
        backgroundView_->setFrame(b);
    }
    if (selectedBackgroundView_ && selectedBackgroundView_->superviewPointer() == this) {
        selectedBackgroundView_->setFrame(b);
    }
    const double accessory = accessoryWidth();
    contentView_->setFrame({0, 0, std::max(0.0, b.size.width - accessory), b.size.height});
    if (accessoryView_) {
        const Rect a = accessoryView_->frame();
        accessoryView_->setFrame(
            {b.size.width - kMargin - a.size.width, (b.size.height - a.size.height) / 2, a.size.width, a.size.height});
    }

    // The built-in styles' labels and image.
    const Rect content = contentView_->bounds();
    double x = kMargin + static_cast<double>(indentationLevel_) * indentationWidth_;
    if (imageView_ && imageView_->image()) {
        const Size s = imageView_->image()->size();
        imageView_->setFrame({x, (content.size.height - s.height) / 2, s.width, s.height});
        x += s.width + kImageGap;
    }
    const double right = content.size.width - kMargin;
    const double width = std::max(0.0, right - x);
    const Size textSize = textLabel_ ? textLabel_->sizeThatFits({width, 0}) : Size::zero();
    const Size detailSize = detailTextLabel_ ? detailTextLabel_->sizeThatFits({width, 0}) : Size::zero();
    switch (style_) {
    case TableViewCellStyleDefault:
        if (textLabel_) {
            textLabel_->setFrame({x, 0, width, content.size.height});
        }
        break;
    case TableViewCellStyleSubtitle: {
        const double top = (content.size.height - textSize.height - detailSize.height) / 2;
        if (textLabel_) {
            textLabel_->setFrame({x, top, width, textSize.height});
        }
        if (detailTextLabel_) {
            detailTextLabel_->setFrame({x, top + textSize.height, width, detailSize.height});
        }
        break;
    }
    case TableViewCellStyleValue1: {
        const double detailWidth = std::min(detailSize.width, width);
        if (detailTextLabel_) {
            detailTextLabel_->setFrame({right - detailWidth, 0, detailWidth, content.size.height});
        }
        if (textLabel_) {
            textLabel_->setFrame({x, 0, std::max(0.0, width - detailWidth - 8), content.size.height});
        }
        break;
    }
    case TableViewCellStyleValue2: {
        const double titleWidth = std::min(width, 91.0);
        if (textLabel_) {
            textLabel_->setTextAlignment(TextAlignmentRight);
            textLabel_->setFrame({x, 0, titleWidth, content.size.height});
        }
        if (detailTextLabel_) {
            detailTextLabel_->setFrame(
                {x + titleWidth + 6, 0, std::max(0.0, width - titleWidth - 6), content.size.height});
        }
        break;
    }
    }
}

} // namespace ui

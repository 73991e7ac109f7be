#include "UIKit/Controls/PickerView.h"

#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/LayoutTypes.h"

#include <algorithm>

namespace ui {

PickerView::PickerView() : PickerView(Rect::zero()) {}

PickerView::PickerView(const Rect& frame) : View(frame) {}

void PickerView::setDataSource(std::weak_ptr<PickerViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    loaded_ = false;
    setNeedsLayout();
}

void PickerView::setDelegate(std::weak_ptr<PickerViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    setNeedsDisplay();
}

void PickerView::loadIfNeeded() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    auto ds = dataSource();
    const long components = ds ? std::max(0L, ds->numberOfComponentsInPickerView(*this)) : 0;
    rowCounts_.assign(static_cast<std::size_t>(components), 0);
    selected_.resize(static_cast<std::size_t>(components), 0);
    for (long c = 0; c < components; ++c) {
        rowCounts_[static_cast<std::size_t>(c)] = std::max(0L, ds->numberOfRowsInComponent(*this, c));
        auto& sel = selected_[static_cast<std::size_t>(c)];
        sel = std::clamp(sel, 0L, std::max(0L, rowCounts_[static_cast<std::size_t>(c)] - 1));
    }
}

long PickerView::numberOfComponents() {
    loadIfNeeded();
    return static_cast<long>(rowCounts_.size());
}

long PickerView::numberOfRowsInComponent(long component) {
    loadIfNeeded();
    return component >= 0 && component < numberOfComponents() ? rowCounts_[static_cast<std::size_t>(component)] : 0;
}

void PickerView::reloadAllComponents() {
    loaded_ = false;
    loadIfNeeded();
    setNeedsDisplay();
}

void PickerView::reloadComponent(long component) {
    loadIfNeeded();
    auto ds = dataSource();
    if (!ds || component < 0 || component >= numberOfComponents()) {
        return;
    }
    const auto c = static_cast<std::size_t>(component);
    rowCounts_[c] = std::max(0L, ds->numberOfRowsInComponent(*this, component));
    selected_[c] = std::clamp(selected_[c], 0L, std::max(0L, rowCounts_[c] - 1));
    setNeedsDisplay();
}

long PickerView::selectedRowInComponent(long component) {
    loadIfNeeded();
    if (component < 0 || component >= numberOfComponents() || rowCounts_[static_cast<std::size_t>(component)] == 0) {
        return -1;
    }
    return selected_[static_cast<std::size_t>(component)];
}

void PickerView::selectRow(long row, long component, bool) {
    loadIfNeeded();
    if (component < 0 || component >= numberOfComponents()) {
        return;
    }
    const auto c = static_cast<std::size_t>(component);
    selected_[c] = std::clamp(row, 0L, std::max(0L, rowCounts_[c] - 1));
    setNeedsDisplay();
}

void PickerView::userSelectRow(long row, long component) {
    if (component < 0 || component >= numberOfComponents() || row < 0 || row >= numberOfRowsInComponent(component)) {
        return;
    }
    selectRow(row, component);
    if (auto d = delegate()) {
        d->didSelectRow(*this, row, component);
    }
}

std::optional<std::string> PickerView::titleForRow(long row, long component) {
    auto d = delegate();
    if (!d) {
        return std::nullopt;
    }
    if (auto attributed = d->attributedTitleForRow(*this, row, component)) {
        return attributed->string();
    }
    return d->titleForRow(*this, row, component);
}

double PickerView::rowHeightForComponent(long component) {
    auto d = delegate();
    return (d ? d->rowHeightForComponent(*this, component) : std::nullopt).value_or(kDefaultRowHeight);
}

Size PickerView::intrinsicContentSize() const {
    return {ViewNoIntrinsicMetric, kDefaultHeight};
}

void PickerView::draw(GraphicsContext& context, const Rect&) {
    const long components = numberOfComponents();
    if (components == 0) {
        return;
    }
    constexpr double kInset = 8;
    const Rect b = bounds();
    const double rowHeight = rowHeightForComponent(0);
    const double middle = b.origin.y + b.size.height / 2;
    context.setFillColor(Color::colorWithRGB(0x767680, 0.12));
    context.fillPath(BezierPath::bezierPathWithRoundedRect(
        {b.origin.x + kInset, middle - rowHeight / 2, b.size.width - 2 * kInset, rowHeight}, 8));
    const double width = (b.size.width - 2 * kInset) / static_cast<double>(components);
    const Font font = Font::systemFontOfSize(21);
    ParagraphStyle centred;
    centred.alignment = TextAlignmentCenter;
    const long visible = static_cast<long>(b.size.height / rowHeight / 2);
    for (long c = 0; c < components; ++c) {
        const long selected = selectedRowInComponent(c);
        for (long offset = -visible; offset <= visible && selected >= 0; ++offset) {
            const long row = selected + offset;
            if (row < 0 || row >= numberOfRowsInComponent(c)) {
                continue;
            }
            const auto title = titleForRow(row, c);
            if (!title) {
                continue;
            }
            const double fade = 1 - 0.22 * static_cast<double>(offset < 0 ? -offset : offset);
            TextAttributes attributes;
            attributes.font = font;
            attributes.foregroundColor = Color::labelColor().colorWithAlphaComponent(std::max(0.15, fade));
            attributes.paragraphStyle = centred;
            const double top = middle - rowHeight / 2 + static_cast<double>(offset) * rowHeight +
                               (rowHeight - font.lineHeight()) / 2;
            context.drawAttributedString(AttributedString(*title, attributes),
                                         {b.origin.x + kInset + width * static_cast<double>(c), top, width,
                                          font.lineHeight()});
        }
    }
}

} // namespace ui

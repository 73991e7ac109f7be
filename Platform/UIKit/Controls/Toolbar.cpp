#include "UIKit/Controls/Toolbar.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutTypes.h"

#include <algorithm>

namespace ui {

namespace {
constexpr double kEdgeMargin = 16;
constexpr double kItemGap = 8;
} // namespace

Toolbar::Toolbar() : Toolbar(Rect::zero()) {}

Toolbar::Toolbar(const Rect& frame) : View(frame) {}

void Toolbar::setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    items_ = std::move(items);
    refreshItems();
}

void Toolbar::refreshItems() {
    for (const auto& view : itemViews_) {
        if (view) {
            view->removeFromSuperview();
        }
    }
    itemViews_.clear();
    for (const auto& item : items_) {
        std::shared_ptr<View> view;
        if (item->isSpace()) {
            itemViews_.push_back(nullptr);
            continue;
        }
        if (item->customView()) {
            view = item->customView();
        } else {
            auto button = Button::buttonWithType(ButtonTypeSystem);
            button->setTitle(item->title(), ControlStateNormal);
            if (item->image()) {
                button->setImage(item->image(), ControlStateNormal);
            }
            if (item->style() == BarButtonItemStyleDone) {
                button->titleLabel()->setFont(Font::boldSystemFontOfSize(17));
            } else {
                button->titleLabel()->setFont(Font::systemFontOfSize(17));
            }
            if (item->tintColor()) {
                button->setTintColor(item->tintColor());
            }
            if (item->titleTextColor()) {
                button->setTitleColor(item->titleTextColor(), ControlStateNormal);
            }
            button->setEnabled(item->isEnabled());
            button->setAccessibilityIdentifier(item->accessibilityIdentifier());
            std::weak_ptr<BarButtonItem> weak = item;
            button->addTarget(
                {},
                [weak] {
                    if (auto i = weak.lock()) {
                        i->sendAction();
                    }
                },
                ControlEventTouchUpInside);
            view = button;
        }
        addSubview(view);
        itemViews_.push_back(view);
    }
    setNeedsLayout();
}

std::shared_ptr<View> Toolbar::viewForItem(const BarButtonItem& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == &item) {
            return itemViews_[i];
        }
    }
    return nullptr;
}

Size Toolbar::intrinsicContentSize() const {
    return {ViewNoIntrinsicMetric, kHeight};
}

void Toolbar::layoutSubviews() {
    View::layoutSubviews();
    const Rect b = bounds();
    std::vector<double> widths(items_.size(), 0);
    double fixed = 0;
    long flexible = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = items_[i];
        if (item->systemItem() == BarButtonSystemItemFlexibleSpace) {
            ++flexible;
            continue;
        }
        if (item->systemItem() == BarButtonSystemItemFixedSpace) {
            widths[i] = item->width();
        } else if (itemViews_[i]) {
            const Size s = item->customView() ? itemViews_[i]->frame().size : itemViews_[i]->intrinsicContentSize();
            widths[i] = item->width() > 0 ? item->width() : s.width;
        }
        fixed += widths[i];
    }
    const double gaps = items_.empty() ? 0 : kItemGap * static_cast<double>(items_.size() - 1);
    const double spare = std::max(0.0, b.size.width - 2 * kEdgeMargin - fixed - gaps);
    double x = kEdgeMargin;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const double w = items_[i]->systemItem() == BarButtonSystemItemFlexibleSpace
                             ? (flexible > 0 ? spare / static_cast<double>(flexible) : 0)
                             : widths[i];
        if (itemViews_[i]) {
            const double h = items_[i]->customView() ? itemViews_[i]->frame().size.height : b.size.height;
            itemViews_[i]->setFrame({x, (b.size.height - h) / 2, w, h});
        }
        x += w + kItemGap;
    }
}

} // namespace ui

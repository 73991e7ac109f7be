#include "UIKit/Controllers/TabBar.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"

#include <algorithm>

namespace ui {
namespace {
const Color kDefaultBarColor = Color::colorWithWhite(0.97, 1);
const Color kUnselectedColor = Color::colorWithWhite(0.6, 1);
constexpr double kBadgeSize = 18;
} // namespace

TabBar::TabBar() : View(Rect{0, 0, 390, kHeight}) {
    setBackgroundColor(kDefaultBarColor);
}

std::shared_ptr<TabBarItem> TabBar::selectedItem() const {
    return selected_ && *selected_ < items_.size() ? items_[*selected_] : nullptr;
}

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items, bool) {
    for (const auto& item : items_) {
        item->setChangeHandler(nullptr);
    }
    items_ = std::move(items);
    for (const auto& item : items_) {
        item->setChangeHandler([this] { reloadItems(); });
    }
    reloadItems();
}

void TabBar::setSelectedIndex(std::optional<std::size_t> index) {
    selected_ = index;
    refreshSelection();
}

void TabBar::setBarTintColor(std::optional<Color> color) {
    barTintColor_ = color;
    setBackgroundColor(color.value_or(kDefaultBarColor));
}

void TabBar::setUnselectedItemTintColor(std::optional<Color> color) {
    unselectedItemTintColor_ = color;
    refreshSelection();
}

void TabBar::reloadItems() {
    for (auto& b : buttons_) {
        b->removeFromSuperview();
    }
    for (auto& l : badges_) {
        l->removeFromSuperview();
    }
    buttons_.clear();
    badges_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = items_[i];
        auto button = std::make_shared<Button>(ButtonTypeCustom);
        button->setTitle(item->title(), ControlStateNormal);
        button->setImage(item->image(), ControlStateNormal);
        button->setImage(item->selectedImage(), ControlStateSelected);
        button->titleLabel()->setFont(Font::systemFontOfSize(10, FontWeightMedium));
        button->setEnabled(item->isEnabled());
        button->setAccessibilityIdentifier(item->accessibilityIdentifier());
        button->setAccessibilityLabel(item->accessibilityLabel().empty() ? item->title() : item->accessibilityLabel());
        button->addTarget({}, std::function<void()>([this, i] {
                              if (selectionHandler_) {
                                  selectionHandler_(i);
                              }
                          }),
                          ControlEventTouchUpInside);
        addSubview(button);
        buttons_.push_back(button);

        auto badge = std::make_shared<Label>();
        badge->setFont(Font::systemFontOfSize(13));
        badge->setTextAlignment(TextAlignmentCenter);
        badge->setTextColor(Color::whiteColor());
        badge->setBackgroundColor(item->badgeColor().value_or(Color::systemRedColor()));
        badge->setClipsToBounds(true);
        badge->setText(item->badgeValue().value_or(""));
        badge->setHidden(!item->badgeValue().has_value());
        badge->setUserInteractionEnabled(false);
        addSubview(badge);
        badges_.push_back(badge);
    }
    refreshSelection();
    setNeedsLayout();
}

void TabBar::refreshSelection() {
    const Color selectedColor = tintColor();
    const Color unselected = unselectedItemTintColor_.value_or(kUnselectedColor);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const bool selected = selected_ && *selected_ == i;
        buttons_[i]->setSelected(selected);
        buttons_[i]->setTitleColor(selected ? selectedColor : unselected, ControlStateNormal);
        buttons_[i]->setTitleColor(selected ? selectedColor : unselected, ControlStateSelected);
        buttons_[i]->setTintColor(selected ? selectedColor : unselected);
    }
    setNeedsDisplay();
}

void TabBar::layoutSubviews() {
    View::layoutSubviews();
    if (buttons_.empty()) {
        return;
    }
    const Rect b = bounds();
    const double width = b.size.width / static_cast<double>(buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Rect frame{width * static_cast<double>(i), 0, width, kHeight};
        buttons_[i]->setFrame(frame);
        const auto& badge = badges_[i];
        if (!badge->isHidden()) {
            const double w = std::max(kBadgeSize, badge->sizeThatFits({100, kBadgeSize}).width + 10);
            badge->setFrame({frame.midX() + 6, 4, w, kBadgeSize});
            badge->layer()->setCornerRadius(kBadgeSize / 2);
        }
    }
}

} // namespace ui

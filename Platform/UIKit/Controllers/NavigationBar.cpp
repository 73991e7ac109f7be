#include "UIKit/Controllers/NavigationBar.h"

#include "Foundation/Core/SharedState.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"

#include <algorithm>

namespace ui {
namespace {
constexpr double kSideMargin = 8;
constexpr double kItemSpacing = 8;
} // namespace

NavigationBar::NavigationBar() : View(Rect{0, 0, 390, kHeight}) {
    setBackgroundColor(Color::colorWithWhite(0.97, 1));
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::systemFontOfSize(17, FontWeightSemibold));
    titleLabel_->setTextAlignment(TextAlignmentCenter);
    titleLabel_->setAccessibilityIdentifier("NavigationBarTitle");
    addSubview(titleLabel_);
    backButton_ = std::make_shared<Button>(ButtonTypeSystem);
    backButton_->setAccessibilityIdentifier("BackButton");
    backButton_->setHidden(true);
    backButton_->addTarget({}, std::function<void()>([this] {
                               if (backAction_) {
                                   backAction_();
                               }
                           }),
                           ControlEventTouchUpInside);
    addSubview(backButton_);
    applyAppearance();
}

namespace {
std::shared_ptr<NavigationBar>& appearanceSlot() {
    static std::shared_ptr<NavigationBar> proxy;
    return proxy;
}
} // namespace

std::shared_ptr<NavigationBar> NavigationBar::appearance() {
    ns::enlistSharedState<&NavigationBar::resetAppearanceForTesting>("ui::NavigationBar::appearance");
    if (!appearanceSlot()) {
        appearanceSlot() = std::make_shared<NavigationBar>();
    }
    return appearanceSlot();
}

void NavigationBar::resetAppearanceForTesting() {
    appearanceSlot().reset();
}

void NavigationBar::applyAppearance() {
    const auto& proxy = appearanceSlot();
    if (!proxy) {
        return; // none set yet, or this is the proxy being made
    }
    if (proxy->barTintColor_) {
        setBarTintColor(proxy->barTintColor_);
    }
    if (proxy->ownTintColor()) {
        setTintColor(proxy->ownTintColor());
    }
    translucent_ = proxy->translucent_;
    barStyle_ = proxy->barStyle_;
    shadowImage_ = proxy->shadowImage_;
    backgroundImage_ = proxy->backgroundImage_;
    backIndicatorImage_ = proxy->backIndicatorImage_;
    setTitleTextAttributes(proxy->titleTextAttributes_);
}

std::shared_ptr<NavigationItem> NavigationBar::topItem() const {
    return items_.empty() ? nullptr : items_.back();
}

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool) {
    for (const auto& item : items_) {
        item->setChangeHandler(nullptr);
    }
    items_ = std::move(items);
    if (auto top = topItem()) {
        top->setChangeHandler([this] { reloadItems(); });
    }
    if (auto back = backItem()) {
        back->setChangeHandler([this] { reloadItems(); });
    }
    reloadItems();
}

void NavigationBar::setBarTintColor(std::optional<Color> color) {
    barTintColor_ = color;
    setBackgroundColor(color ? *color : Color::colorWithWhite(0.97, 1));
}

void NavigationBar::setTitleTextAttributes(BarTitleTextAttributes attributes) {
    titleTextAttributes_ = std::move(attributes);
    reloadItems();
}

std::string NavigationBar::backButtonTitle() const {
    auto back = backItem();
    if (!back) {
        return {};
    }
    if (back->backBarButtonItem()) {
        return back->backBarButtonItem()->title();
    }
    if (!back->backButtonTitle().empty()) {
        return back->backButtonTitle();
    }
    return back->title().empty() ? "Back" : back->title();
}

std::shared_ptr<View> NavigationBar::viewForItem(const std::shared_ptr<BarButtonItem>& item) {
    if (item->customView()) {
        return item->customView();
    }
    auto button = std::make_shared<Button>(ButtonTypeSystem);
    if (item->image()) {
        button->setImage(item->image(), ControlStateNormal);
    } else {
        button->setTitle(item->title(), ControlStateNormal);
        if (item->style() == BarButtonItemStyleDone) {
            button->titleLabel()->setFont(Font::systemFontOfSize(17, FontWeightSemibold));
        }
    }
    if (item->tintColor()) {
        button->setTintColor(item->tintColor());
    }
    button->setEnabled(item->isEnabled());
    button->setAccessibilityIdentifier(item->accessibilityIdentifier());
    button->setAccessibilityLabel(item->accessibilityLabel().empty() ? item->title() : item->accessibilityLabel());
    std::weak_ptr<BarButtonItem> weak = item;
    button->addTarget({}, std::function<void()>([weak] {
                          if (auto i = weak.lock()) {
                              i->sendAction();
                          }
                      }),
                      ControlEventTouchUpInside);
    button->sizeToFit();
    return button;
}

void NavigationBar::reloadItems() {
    for (auto& v : leftViews_) {
        v->removeFromSuperview();
    }
    for (auto& v : rightViews_) {
        v->removeFromSuperview();
    }
    if (titleView_) {
        titleView_->removeFromSuperview();
        titleView_.reset();
    }
    leftViews_.clear();
    rightViews_.clear();
    auto top = topItem();
    titleLabel_->setText(top ? top->title() : "");
    titleLabel_->setFont(titleTextAttributes_.font.value_or(Font::systemFontOfSize(17, FontWeightSemibold)));
    titleLabel_->setTextColor(titleTextAttributes_.foregroundColor);
    if (top && top->titleView()) {
        titleView_ = top->titleView();
        addSubview(titleView_);
        titleLabel_->setHidden(true);
    } else {
        titleLabel_->setHidden(false);
    }
    const bool showBack = backItem() && top && !top->hidesBackButton() &&
                          (top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton());
    backButton_->setHidden(!showBack);
    if (showBack) {
        const std::string title = backButtonTitle();
        backButton_->setTitle("‹ " + title, ControlStateNormal);
        backButton_->setAccessibilityLabel(title.empty() ? "Back" : title);
        backButton_->sizeToFit();
    }
    if (top) {
        for (const auto& item : top->leftBarButtonItems()) {
            leftViews_.push_back(viewForItem(item));
            addSubview(leftViews_.back());
        }
        for (const auto& item : top->rightBarButtonItems()) {
            rightViews_.push_back(viewForItem(item));
            addSubview(rightViews_.back());
        }
    }
    setNeedsLayout();
    setNeedsDisplay();
}

void NavigationBar::layoutSubviews() {
    View::layoutSubviews();
    const Rect b = bounds();
    double left = kSideMargin;
    if (!backButton_->isHidden()) {
        const Size s = backButton_->sizeThatFits(b.size);
        backButton_->setFrame({left, (b.size.height - s.height) / 2, s.width, s.height});
        left += s.width + kItemSpacing;
    }
    for (const auto& v : leftViews_) {
        const Size s = v->bounds().size.width > 0 ? v->bounds().size : v->sizeThatFits(b.size);
        v->setFrame({left, (b.size.height - s.height) / 2, s.width, s.height});
        left += s.width + kItemSpacing;
    }
    double right = b.size.width - kSideMargin;
    for (const auto& v : rightViews_) {
        const Size s = v->bounds().size.width > 0 ? v->bounds().size : v->sizeThatFits(b.size);
        right -= s.width;
        v->setFrame({right, (b.size.height - s.height) / 2, s.width, s.height});
        right -= kItemSpacing;
    }
    // The title stays centred on the bar while it fits between the items.
    const double side = std::max(left, b.size.width - right);
    const double width = std::max(0.0, b.size.width - 2 * side);
    const Rect titleRect{side, 0, width, b.size.height};
    titleLabel_->setFrame(titleRect);
    if (titleView_) {
        Size s = titleView_->bounds().size;
        if (s.width <= 0 || s.height <= 0) {
            s = titleView_->intrinsicContentSize();
        }
        s.width = std::min(s.width > 0 ? s.width : width, width);
        s.height = std::min(s.height > 0 ? s.height : b.size.height, b.size.height);
        titleView_->setFrame({(b.size.width - s.width) / 2, (b.size.height - s.height) / 2, s.width, s.height});
    }
}

} // namespace ui

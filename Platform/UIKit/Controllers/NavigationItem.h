#pragma once
// What a screen shows in the navigation bar while it is on top: title or title view, the back button
// used by the screen pushed over it, and the left and right bar button items.

#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Core/ReferenceType.h"
#include "UIKit/Core/View.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum NavigationItemLargeTitleDisplayMode : long {
    NavigationItemLargeTitleDisplayModeAutomatic = 0,
    NavigationItemLargeTitleDisplayModeAlways = 1,
    NavigationItemLargeTitleDisplayModeNever = 2,
};

class NavigationItem : public ns::Object, private ReferenceType {
public:
    NavigationItem() = default;
    explicit NavigationItem(std::string_view title) : title_(title) {}
    [[nodiscard]] std::string className() const override { return "UINavigationItem"; }

    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(std::string_view title);
    [[nodiscard]] const std::shared_ptr<View>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<View> view);
    [[nodiscard]] const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string_view prompt) { prompt_ = prompt; }
    [[nodiscard]] const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return backBarButtonItem_; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    [[nodiscard]] bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides, bool animated = false);
    [[nodiscard]] bool leftItemsSupplementBackButton() const { return leftItemsSupplementBackButton_; }
    void setLeftItemsSupplementBackButton(bool value) { leftItemsSupplementBackButton_ = value; }

    [[nodiscard]] std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    [[nodiscard]] const std::vector<std::shared_ptr<BarButtonItem>>& leftBarButtonItems() const { return left_; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    [[nodiscard]] std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    [[nodiscard]] const std::vector<std::shared_ptr<BarButtonItem>>& rightBarButtonItems() const { return right_; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

    [[nodiscard]] NavigationItemLargeTitleDisplayMode largeTitleDisplayMode() const { return largeTitleDisplayMode_; }
    void setLargeTitleDisplayMode(NavigationItemLargeTitleDisplayMode mode) { largeTitleDisplayMode_ = mode; }
    [[nodiscard]] const std::string& backButtonTitle() const { return backButtonTitle_; }
    void setBackButtonTitle(std::string_view title) {
        backButtonTitle_ = title;
        changed();
    }

    // The bar showing the item listens here to refresh itself.
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

private:
    void changed() {
        if (changeHandler_) {
            changeHandler_();
        }
    }

    std::string title_;
    std::shared_ptr<View> titleView_;
    std::string prompt_;
    std::shared_ptr<BarButtonItem> backBarButtonItem_;
    bool hidesBackButton_ = false;
    bool leftItemsSupplementBackButton_ = false;
    std::vector<std::shared_ptr<BarButtonItem>> left_;
    std::vector<std::shared_ptr<BarButtonItem>> right_;
    NavigationItemLargeTitleDisplayMode largeTitleDisplayMode_ = NavigationItemLargeTitleDisplayModeAutomatic;
    std::string backButtonTitle_;
    std::function<void()> changeHandler_;
};

} // namespace ui

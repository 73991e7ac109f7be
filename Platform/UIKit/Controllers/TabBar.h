#pragma once
// The bar of tabs at the bottom of a tab bar controller: one button per item with its image, title and
// badge; the selected one is tinted. A tap on a button reports the index to the controller.

#include "UIKit/Controllers/TabBarItem.h"
#include "UIKit/Core/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class Button;
class Label;

class TabBar : public View {
public:
    static constexpr double kHeight = 49;

    TabBar();
    [[nodiscard]] std::string className() const override { return "UITabBar"; }

    [[nodiscard]] const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<TabBarItem>> items, bool animated = false);
    [[nodiscard]] std::shared_ptr<TabBarItem> selectedItem() const;
    void setSelectedIndex(std::optional<std::size_t> index);

    [[nodiscard]] const std::optional<Color>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<Color> color);
    [[nodiscard]] const std::optional<Color>& unselectedItemTintColor() const { return unselectedItemTintColor_; }
    void setUnselectedItemTintColor(std::optional<Color> color);
    [[nodiscard]] bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    // One button per item, in order.
    [[nodiscard]] const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }
    // Badge labels, one per item (hidden without a badge value).
    [[nodiscard]] const std::vector<std::shared_ptr<Label>>& badgeLabels() const { return badges_; }

    // Called with the index of a tapped button.
    void setSelectionHandler(std::function<void(std::size_t)> handler) { selectionHandler_ = std::move(handler); }
    void reloadItems();

    void layoutSubviews() override;
    void tintColorDidChange() override { refreshSelection(); }

private:
    void refreshSelection();

    std::vector<std::shared_ptr<TabBarItem>> items_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::vector<std::shared_ptr<Label>> badges_;
    std::optional<std::size_t> selected_;
    std::optional<Color> barTintColor_;
    std::optional<Color> unselectedItemTintColor_;
    bool translucent_ = true;
    std::function<void(std::size_t)> selectionHandler_;
};

} // namespace ui

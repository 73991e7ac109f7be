#pragma once
// A bar of bar button items laid out left to right; flexible spaces share the width left over. Each item
// shows as a button (or its custom view) whose tap sends the item's action.

#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <vector>

namespace ui {

enum BarStyle : long { BarStyleDefault = 0, BarStyleBlack = 1 };

class Toolbar : public View {
public:
    Toolbar();
    explicit Toolbar(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UIToolbar"; }

    [[nodiscard]] const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    // Rebuilds the item views after items changed their titles or images.
    void refreshItems();
    // The view showing an item (null for spaces and items not on the bar).
    [[nodiscard]] std::shared_ptr<View> viewForItem(const BarButtonItem& item) const;

    [[nodiscard]] BarStyle barStyle() const { return barStyle_; }
    void setBarStyle(BarStyle style) { barStyle_ = style; }
    [[nodiscard]] const std::optional<Color>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<Color> color) { barTintColor_ = std::move(color); }
    [[nodiscard]] bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool value) { translucent_ = value; }

    static constexpr double kHeight = 44;
    [[nodiscard]] Size intrinsicContentSize() const override;
    [[nodiscard]] Size sizeThatFits(Size size) const override { return {size.width, kHeight}; }
    void layoutSubviews() override;

private:
    std::vector<std::shared_ptr<BarButtonItem>> items_;
    std::vector<std::shared_ptr<View>> itemViews_; // parallel to items_, null for spaces
    BarStyle barStyle_ = BarStyleDefault;
    std::optional<Color> barTintColor_;
    bool translucent_ = true;
};

} // namespace ui

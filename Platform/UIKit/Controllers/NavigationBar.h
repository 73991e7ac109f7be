#pragma once
// The bar at the top of a navigation stack: shows the top item's title (or title view), a back button
// naming the item below, and the bar button items; tapping back asks its navigation controller to pop.

#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controls/Toolbar.h"
#include "UIKit/Core/Font.h"
#include "UIKit/Core/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class Button;
class Label;

// Title text attributes of a bar (font and colour of the title).
struct BarTitleTextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    bool operator==(const BarTitleTextAttributes&) const = default;
};

class NavigationBar : public View {
public:
    static constexpr double kHeight = 44;

    NavigationBar();
    [[nodiscard]] std::string className() const override { return "UINavigationBar"; }

    // What bars made from now on start with: the look (tints, translucency, style, images, title
    // attributes) set on it is copied into every new bar, whose own setters then win.
    [[nodiscard]] static std::shared_ptr<NavigationBar> appearance();
    static void resetAppearanceForTesting();

    [[nodiscard]] const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated = false);
    [[nodiscard]] std::shared_ptr<NavigationItem> topItem() const;
    [[nodiscard]] std::shared_ptr<NavigationItem> backItem() const;

    [[nodiscard]] const std::optional<Color>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<Color> color);
    [[nodiscard]] bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }
    [[nodiscard]] BarStyle barStyle() const { return barStyle_; }
    void setBarStyle(BarStyle style) { barStyle_ = style; }
    [[nodiscard]] const BarTitleTextAttributes& titleTextAttributes() const { return titleTextAttributes_; }
    void setTitleTextAttributes(BarTitleTextAttributes attributes);
    [[nodiscard]] bool prefersLargeTitles() const { return prefersLargeTitles_; }
    void setPrefersLargeTitles(bool value) { prefersLargeTitles_ = value; }
    [[nodiscard]] const std::shared_ptr<Image>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::shared_ptr<Image> image) { shadowImage_ = std::move(image); }
    [[nodiscard]] const std::shared_ptr<Image>& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(std::shared_ptr<Image> image) { backgroundImage_ = std::move(image); }
    [[nodiscard]] const std::shared_ptr<Image>& backIndicatorImage() const { return backIndicatorImage_; }
    void setBackIndicatorImage(std::shared_ptr<Image> image) { backIndicatorImage_ = std::move(image); }

    // The views showing the top item (rebuilt when the items change).
    [[nodiscard]] const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    [[nodiscard]] const std::shared_ptr<Button>& backButton() const { return backButton_; }
    [[nodiscard]] const std::vector<std::shared_ptr<View>>& leftItemViews() const { return leftViews_; }
    [[nodiscard]] const std::vector<std::shared_ptr<View>>& rightItemViews() const { return rightViews_; }
    // Title the back button shows for the item below the top.
    [[nodiscard]] std::string backButtonTitle() const;

    // Called when the back button is tapped (the navigation controller pops).
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }
    // Refreshes the shown views from the top item.
    void reloadItems();

    void layoutSubviews() override;
    [[nodiscard]] Size sizeThatFits(Size size) const override { return {size.width, kHeight}; }

private:
    void applyAppearance();
    std::shared_ptr<View> viewForItem(const std::shared_ptr<BarButtonItem>& item);

    std::vector<std::shared_ptr<NavigationItem>> items_;
    std::optional<Color> barTintColor_;
    bool translucent_ = true;
    BarStyle barStyle_ = BarStyleDefault;
    BarTitleTextAttributes titleTextAttributes_;
    bool prefersLargeTitles_ = false;
    std::shared_ptr<Image> shadowImage_;
    std::shared_ptr<Image> backgroundImage_;
    std::shared_ptr<Image> backIndicatorImage_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Button> backButton_;
    std::shared_ptr<View> titleView_;
    std::vector<std::shared_ptr<View>> leftViews_;
    std::vector<std::shared_ptr<View>> rightViews_;
    std::function<void()> backAction_;
};

} // namespace ui

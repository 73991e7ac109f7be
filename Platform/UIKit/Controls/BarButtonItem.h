#pragma once
// An item of a navigation bar or toolbar: a title, an image, a system item or a custom view, with one
// target-action that the bar (or a test) fires through sendAction().

#include "Foundation/Core/Object.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/ReferenceType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class Image;
class View;

enum BarButtonItemStyle : long {
    BarButtonItemStylePlain = 0,
    BarButtonItemStyleBordered = 1,
    BarButtonItemStyleDone = 2,
};

enum BarButtonSystemItem : long {
    BarButtonSystemItemDone = 0,
    BarButtonSystemItemCancel,
    BarButtonSystemItemEdit,
    BarButtonSystemItemSave,
    BarButtonSystemItemAdd,
    BarButtonSystemItemFlexibleSpace,
    BarButtonSystemItemFixedSpace,
    BarButtonSystemItemCompose,
    BarButtonSystemItemReply,
    BarButtonSystemItemAction,
    BarButtonSystemItemOrganize,
    BarButtonSystemItemBookmarks,
    BarButtonSystemItemSearch,
    BarButtonSystemItemRefresh,
    BarButtonSystemItemStop,
    BarButtonSystemItemCamera,
    BarButtonSystemItemTrash,
    BarButtonSystemItemPlay,
    BarButtonSystemItemPause,
    BarButtonSystemItemRewind,
    BarButtonSystemItemFastForward,
    BarButtonSystemItemUndo,
    BarButtonSystemItemRedo,
    BarButtonSystemItemPageCurl,
    BarButtonSystemItemClose,
};

class BarButtonItem : public ns::Object, private ReferenceType {
public:
    using Action = std::function<void(BarButtonItem& sender)>;

    BarButtonItem() = default;
    BarButtonItem(std::string title, BarButtonItemStyle style, std::weak_ptr<ns::Object> target = {},
                  Action action = nullptr);
    BarButtonItem(std::shared_ptr<Image> image, BarButtonItemStyle style, std::weak_ptr<ns::Object> target = {},
                  Action action = nullptr);
    BarButtonItem(BarButtonSystemItem systemItem, std::weak_ptr<ns::Object> target = {}, Action action = nullptr);
    explicit BarButtonItem(std::shared_ptr<View> customView);

    [[nodiscard]] std::string className() const override { return "UIBarButtonItem"; }

    [[nodiscard]] static std::shared_ptr<BarButtonItem> flexibleSpaceItem();
    [[nodiscard]] static std::shared_ptr<BarButtonItem> fixedSpaceItem(double width);

    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(std::string_view title) { title_ = title; }
    [[nodiscard]] const std::shared_ptr<Image>& image() const { return image_; }
    void setImage(std::shared_ptr<Image> image) { image_ = std::move(image); }
    [[nodiscard]] BarButtonItemStyle style() const { return style_; }
    void setStyle(BarButtonItemStyle style) { style_ = style; }
    // The system item it was made from, if any.
    [[nodiscard]] std::optional<BarButtonSystemItem> systemItem() const { return systemItem_; }
    [[nodiscard]] bool isSpace() const;
    [[nodiscard]] const std::shared_ptr<View>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<View> view) { customView_ = std::move(view); }
    [[nodiscard]] double width() const { return width_; }
    void setWidth(double width) { width_ = width; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] const std::optional<Color>& tintColor() const { return tintColor_; }
    void setTintColor(std::optional<Color> color) { tintColor_ = std::move(color); }
    // The title's colour in the normal state (the foreground colour of its title text attributes); none
    // follows the tint.
    [[nodiscard]] const std::optional<Color>& titleTextColor() const { return titleTextColor_; }
    void setTitleTextColor(std::optional<Color> color) { titleTextColor_ = std::move(color); }
    [[nodiscard]] long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    [[nodiscard]] const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string_view id) { accessibilityIdentifier_ = id; }
    [[nodiscard]] const std::string& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::string_view label) { accessibilityLabel_ = label; }

    [[nodiscard]] std::shared_ptr<ns::Object> target() const { return target_.lock(); }
    void setTarget(std::weak_ptr<ns::Object> target);
    [[nodiscard]] bool hasAction() const { return static_cast<bool>(action_); }
    void setAction(Action action) { action_ = std::move(action); }
    void setAction(std::function<void()> action);

    // Fires the action as a tap on the item would: nothing when disabled, when there is no action, or when a
    // target was given and has gone away. Returns whether the action ran.
    bool sendAction();

private:
    std::string title_;
    std::shared_ptr<Image> image_;
    BarButtonItemStyle style_ = BarButtonItemStylePlain;
    std::optional<BarButtonSystemItem> systemItem_;
    std::shared_ptr<View> customView_;
    double width_ = 0;
    bool enabled_ = true;
    std::optional<Color> tintColor_;
    std::optional<Color> titleTextColor_;
    long tag_ = 0;
    std::string accessibilityIdentifier_;
    std::string accessibilityLabel_;
    std::weak_ptr<ns::Object> target_;
    bool hasTarget_ = false;
    Action action_;
};

} // namespace ui

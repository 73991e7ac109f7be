#pragma once
// A screen's entry in the tab bar: title, unselected and selected images, badge, tag and the
// accessibility identifier the tab's button carries.

#include "UIKit/Core/Color.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/ReferenceType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class TabBarItem : public ns::Object, private ReferenceType {
public:
    TabBarItem() = default;
    TabBarItem(std::string_view title, std::shared_ptr<Image> image, std::shared_ptr<Image> selectedImage = nullptr)
        : title_(title), image_(std::move(image)), selectedImage_(std::move(selectedImage)) {}
    TabBarItem(std::string_view title, std::shared_ptr<Image> image, long tag)
        : title_(title), image_(std::move(image)), tag_(tag) {}
    [[nodiscard]] std::string className() const override { return "UITabBarItem"; }

    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(std::string_view title) {
        title_ = title;
        changed();
    }
    [[nodiscard]] const std::shared_ptr<Image>& image() const { return image_; }
    void setImage(std::shared_ptr<Image> image) {
        image_ = std::move(image);
        changed();
    }
    // Falls back to the image when none was set.
    [[nodiscard]] std::shared_ptr<Image> selectedImage() const { return selectedImage_ ? selectedImage_ : image_; }
    void setSelectedImage(std::shared_ptr<Image> image) {
        selectedImage_ = std::move(image);
        changed();
    }
    [[nodiscard]] const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(std::optional<std::string> value) {
        badgeValue_ = std::move(value);
        changed();
    }
    [[nodiscard]] const std::optional<Color>& badgeColor() const { return badgeColor_; }
    void setBadgeColor(std::optional<Color> color) {
        badgeColor_ = std::move(color);
        changed();
    }
    [[nodiscard]] long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        enabled_ = enabled;
        changed();
    }
    [[nodiscard]] const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string_view id) {
        accessibilityIdentifier_ = id;
        changed();
    }
    [[nodiscard]] const std::string& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::string_view label) {
        accessibilityLabel_ = label;
        changed();
    }

    // The tab bar listens here to refresh its button.
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

private:
    void changed() {
        if (changeHandler_) {
            changeHandler_();
        }
    }

    std::string title_;
    std::shared_ptr<Image> image_;
    std::shared_ptr<Image> selectedImage_;
    std::optional<std::string> badgeValue_;
    std::optional<Color> badgeColor_;
    long tag_ = 0;
    bool enabled_ = true;
    std::string accessibilityIdentifier_;
    std::string accessibilityLabel_;
    std::function<void()> changeHandler_;
};

} // namespace ui

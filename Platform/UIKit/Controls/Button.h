#pragma once
// A tappable control with a title and an image, each set per control state (falling back to the normal
// state), an optional background image, and content, title and image edge insets.

#include "UIKit/Controls/Control.h"
#include "UIKit/Core/AttributedString.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class Image;
class ImageView;
class Label;

enum ButtonType : long {
    ButtonTypeCustom = 0,
    ButtonTypeSystem = 1,
    ButtonTypeDetailDisclosure = 2,
    ButtonTypeInfoLight = 3,
    ButtonTypeInfoDark = 4,
    ButtonTypeContactAdd = 5,
    ButtonTypeClose = 7,
};

class Button : public Control {
public:
    explicit Button(ButtonType type = ButtonTypeCustom);
    explicit Button(const Rect& frame, ButtonType type = ButtonTypeCustom);

    [[nodiscard]] static std::shared_ptr<Button> buttonWithType(ButtonType type);
    [[nodiscard]] std::string className() const override { return "UIButton"; }

    [[nodiscard]] ButtonType buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, ControlState state);
    [[nodiscard]] std::optional<std::string> titleForState(ControlState state) const;
    void setAttributedTitle(std::optional<AttributedString> title, ControlState state);
    [[nodiscard]] std::optional<AttributedString> attributedTitleForState(ControlState state) const;
    void setTitleColor(std::optional<Color> color, ControlState state);
    [[nodiscard]] std::optional<Color> titleColorForState(ControlState state) const;
    void setImage(std::shared_ptr<Image> image, ControlState state);
    [[nodiscard]] std::shared_ptr<Image> imageForState(ControlState state) const;
    // Virtual so that a button kind can prepare its images (stretch them) whoever sets them.
    virtual void setBackgroundImage(std::shared_ptr<Image> image, ControlState state);
    [[nodiscard]] std::shared_ptr<Image> backgroundImageForState(ControlState state) const;

    // Values for the current state.
    [[nodiscard]] std::optional<std::string> currentTitle() const { return titleForState(state()); }
    [[nodiscard]] std::optional<AttributedString> currentAttributedTitle() const {
        return attributedTitleForState(state());
    }
    [[nodiscard]] Color currentTitleColor() const;
    [[nodiscard]] std::shared_ptr<Image> currentImage() const { return imageForState(state()); }
    [[nodiscard]] std::shared_ptr<Image> currentBackgroundImage() const { return backgroundImageForState(state()); }

    // The label and image view showing the current title and image (always present; hidden when empty).
    [[nodiscard]] const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    [[nodiscard]] const std::shared_ptr<ImageView>& imageView() const { return imageView_; }
    [[nodiscard]] const std::shared_ptr<ImageView>& backgroundImageView() const { return backgroundView_; }

    [[nodiscard]] const EdgeInsets& contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(const EdgeInsets& insets);
    [[nodiscard]] const EdgeInsets& titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(const EdgeInsets& insets);
    [[nodiscard]] const EdgeInsets& imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(const EdgeInsets& insets);
    [[nodiscard]] bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
    void setAdjustsImageWhenHighlighted(bool value) { adjustsImageWhenHighlighted_ = value; }
    [[nodiscard]] bool adjustsImageWhenDisabled() const { return adjustsImageWhenDisabled_; }
    void setAdjustsImageWhenDisabled(bool value) { adjustsImageWhenDisabled_ = value; }

    // Where the parts go inside `bounds` (the platform's rect-for-bounds family).
    [[nodiscard]] Rect contentRectForBounds(const Rect& bounds) const;
    [[nodiscard]] virtual Rect titleRectForContentRect(const Rect& contentRect) const;
    [[nodiscard]] virtual Rect imageRectForContentRect(const Rect& contentRect) const;

    [[nodiscard]] Size intrinsicContentSize() const override;
    [[nodiscard]] Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;
    void tintColorDidChange() override;
    [[nodiscard]] std::string accessibilityLabel() const override;

protected:
    void stateDidChange() override;

private:
    template <class T> using PerState = std::map<unsigned long, T>;
    template <class T> static std::optional<T> lookup(const PerState<T>& map, ControlState state);
    void updateContent();
    [[nodiscard]] Size titleSize() const;
    [[nodiscard]] Size imageSize() const;
    void setUp();

    ButtonType type_;
    PerState<std::string> titles_;
    PerState<AttributedString> attributedTitles_;
    PerState<Color> titleColors_;
    PerState<std::shared_ptr<Image>> images_;
    PerState<std::shared_ptr<Image>> backgroundImages_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<ImageView> backgroundView_;
    EdgeInsets contentEdgeInsets_;
    EdgeInsets titleEdgeInsets_;
    EdgeInsets imageEdgeInsets_;
    bool adjustsImageWhenHighlighted_ = true;
    bool adjustsImageWhenDisabled_ = true;
};

} // namespace ui

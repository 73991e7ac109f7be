#pragma once
// A small coloured banner with a message, a close button and an optional icon or apply-code button. It only
// lays itself out and animates in; its owner decides what it says, wires the apply-code button and removes it
// when told of the close button.

#include "UIKit/Core/View.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Color;
class Image;
class ImageView;
class Label;
} // namespace ui

class VLUrgencyContainer;

class VLUrgencyContainerDelegate {
public:
    virtual ~VLUrgencyContainerDelegate() = default;
    virtual void closeUrgencyContainer(VLUrgencyContainer& container) = 0;
};

class VLUrgencyContainer : public ui::View {
public:
    [[nodiscard]] std::string className() const override { return "VLUrgencyContainer"; }

    // Each set-up acts only on the first call (while there is no message label yet).
    void setupWithText(const std::string& text, const ui::Color& backgroundColor);
    void setupWithText(const std::string& text, std::shared_ptr<ui::Image> icon, const ui::Color& backgroundColor);
    void setupWithText(const std::string& text, const std::string& applyCodeButtonText,
                       const ui::Color& backgroundColor);
    void animateIn();
    void closeButtonPressed();

    [[nodiscard]] std::shared_ptr<VLUrgencyContainerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLUrgencyContainerDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] std::shared_ptr<ui::View> backgroundView() const { return backgroundView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> textLabel() const { return textLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> iconView() const { return iconView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> closeButton() const { return closeButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> applyCodeButton() const { return applyCodeButton_.lock(); }

private:
    // The shared first steps; false when the banner was set up before.
    bool setupCommon(const std::string& text, const ui::Color& backgroundColor);
    void activateFormats(std::initializer_list<const char*> formats);

    std::weak_ptr<VLUrgencyContainerDelegate> delegate_;
    std::weak_ptr<ui::View> backgroundView_;
    std::weak_ptr<ui::Label> textLabel_;
    std::weak_ptr<ui::ImageView> iconView_;
    std::weak_ptr<ui::Button> closeButton_;
    std::weak_ptr<ui::Button> applyCodeButton_;
};

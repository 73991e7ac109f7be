#pragma once
// A button with a ticked state that a tap toggles, showing "checkbox_on" or "checkbox_off".

#include "UIKit/Controls/Button.h"

#include <memory>

class VLCheckbox;

class VLCheckboxDelegate {
public:
    virtual ~VLCheckboxDelegate() = default;
    // After each toggle by the user.
    virtual void checkboxDidToggleWithState(VLCheckbox& checkbox, bool state) {}
};

class VLCheckbox : public ui::Button {
public:
    VLCheckbox();
    [[nodiscard]] std::string className() const override { return "VLCheckbox"; }

    [[nodiscard]] bool isOn() const { return on_; }
    // Changes the state and the image without telling the delegate.
    void setOn(bool on);
    void toggle();

    // "checkbox_on" and "checkbox_off" of the library's bundle, on first use. Setting one only stores it: the
    // shown image changes at the next setOn.
    [[nodiscard]] std::shared_ptr<ui::Image> activatedImage();
    [[nodiscard]] std::shared_ptr<ui::Image> deactivatedImage();
    void setActivatedImage(std::shared_ptr<ui::Image> image) { activatedImage_ = std::move(image); }
    void setDeactivatedImage(std::shared_ptr<ui::Image> image) { deactivatedImage_ = std::move(image); }

    [[nodiscard]] std::shared_ptr<VLCheckboxDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLCheckboxDelegate> delegate) { delegate_ = std::move(delegate); }

    void sendActionsForControlEvents(ui::ControlEvents events) override;

private:
    void updateImage();

    bool on_ = false;
    std::shared_ptr<ui::Image> activatedImage_;
    std::shared_ptr<ui::Image> deactivatedImage_;
    std::weak_ptr<VLCheckboxDelegate> delegate_;
};

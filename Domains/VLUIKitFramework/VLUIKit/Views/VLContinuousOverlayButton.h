#pragma once
// A tappable label that paints a circle or a band behind its text; neighbouring buttons with start,
// middle and end bands read as one continuous highlighted range (the calendar's day buttons).

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Color.h"

#include <any>
#include <memory>
#include <string>

namespace ui {
class GestureRecognizer;
}

// The mark drawn behind a day.
enum VLContinuousOverlayType : unsigned long {
    VLContinuousOverlayTypeNone = 0,
    VLContinuousOverlayTypeSingle = 1, // a circle
    VLContinuousOverlayTypeStart = 2,  // a band with a rounded left end
    VLContinuousOverlayTypeMiddle = 3, // a band across the whole width
    VLContinuousOverlayTypeEnd = 4,    // a band with a rounded right end
};

class VLContinuousOverlayButton;

class VLContinuousOverlayButtonDelegate {
public:
    virtual ~VLContinuousOverlayButtonDelegate() = default;
    virtual void userDidSelectButton(VLContinuousOverlayButton& button) = 0;
};

class VLContinuousOverlayButton : public ui::Label {
public:
    VLContinuousOverlayButton();
    explicit VLContinuousOverlayButton(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLContinuousOverlayButton"; }

    [[nodiscard]] VLContinuousOverlayType overlayType() const { return overlayType_; }
    void setOverlayType(VLContinuousOverlayType type);
    // Vertical margin of the bands; margin of the circle on all sides.
    [[nodiscard]] double inset() const { return inset_; }
    void setInset(double inset);
    [[nodiscard]] const ui::Color& overlayColor() const { return overlayColor_; }
    void setOverlayColor(const ui::Color& color);

    // The caller's payload (the calendar keeps the day's ns::Date here).
    [[nodiscard]] const std::any& userInfo() const { return userInfo_; }
    void setUserInfo(std::any info) { userInfo_ = std::move(info); }

    [[nodiscard]] std::shared_ptr<VLContinuousOverlayButtonDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLContinuousOverlayButtonDelegate> delegate) { delegate_ = std::move(delegate); }
    // Made when the button first moves to a superview (a view takes recognisers once it is owned).
    [[nodiscard]] const std::shared_ptr<ui::GestureRecognizer>& tapGesture() const { return tapGesture_; }

    void pressedSelf();
    void draw(ui::GraphicsContext& context, const ui::Rect& rect) override;
    void didMoveToSuperview() override;

private:
    void setup();

    VLContinuousOverlayType overlayType_ = VLContinuousOverlayTypeNone;
    double inset_ = 0;
    ui::Color overlayColor_ = ui::Color::clearColor();
    std::any userInfo_;
    std::weak_ptr<VLContinuousOverlayButtonDelegate> delegate_;
    std::shared_ptr<ui::GestureRecognizer> tapGesture_;
};

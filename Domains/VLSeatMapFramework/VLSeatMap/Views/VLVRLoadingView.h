#pragma once
// The animated view shown while the 360-degree picture loads: rings with two radiation images turning in
// opposite directions, a 360 mark, and a message beside them.

#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class ImageView;
class Label;
} // namespace ui

class VLVRLoadingView : public ui::View {
public:
    explicit VLVRLoadingView(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLVRLoadingView"; }

    void startAnimation();
    // An image view of the image's size, sized by constraints (its mask translation off).
    [[nodiscard]] std::shared_ptr<ui::ImageView> imageViewForImageNamed(std::string_view name);
    // An endless cumulative turn of the view's layer to the end angle (radians) in `duration` seconds.
    void addRotationTo(const std::shared_ptr<ui::View>& view, double endAngle, double duration);

    std::shared_ptr<ui::ImageView> ringsImageView;
    std::shared_ptr<ui::ImageView> dashedImageView;
    std::shared_ptr<ui::ImageView> solidImageView;
    [[nodiscard]] const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }

private:
    void setupUI();
    std::shared_ptr<ui::Label> messageLabel_;
};

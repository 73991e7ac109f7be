#pragma once
// An image shown full-screen over a darkened backdrop: it grows from a thumbnail's frame to fill its
// superview, can be pinched between 1× and 2×, and on a tap shrinks back to the thumbnail and fades out.

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/Geometry.h"

#include <memory>
#include <string>

namespace ui {
class GestureRecognizer;
class PinchGestureRecognizer;
class TapGestureRecognizer;
} // namespace ui

class VLZoomableImageView : public ui::ImageView {
public:
    VLZoomableImageView();
    explicit VLZoomableImageView(const ui::Rect& frame);
    explicit VLZoomableImageView(std::shared_ptr<ui::Image> image,
                                 std::shared_ptr<ui::Image> highlightedImage = nullptr);
    [[nodiscard]] std::string className() const override { return "VLZoomableImageView"; }

    // The black backdrop under the image in the superview, made on first use (nullptr without a superview).
    [[nodiscard]] std::shared_ptr<ui::View> blackoutView();
    [[nodiscard]] const std::shared_ptr<ui::PinchGestureRecognizer>& pinchGesture() const { return pinchGesture_; }
    [[nodiscard]] const std::shared_ptr<ui::TapGestureRecognizer>& tapGesture() const { return tapGesture_; }
    [[nodiscard]] const ui::Rect& startEndFrame() const { return startEndFrame_; }

    void enablePinchToZoom(bool enable);
    void enableTapToExpand(bool enable);
    // The frame is in the superview's coordinates.
    void expandFromFrame(const ui::Rect& frame);
    void shrinkToFrame(const ui::Rect& frame);
    void pinch(ui::PinchGestureRecognizer& recognizer);
    void tap(ui::GestureRecognizer& recognizer);
    // A tap waits until the pinch has failed.
    [[nodiscard]] bool
    gestureRecognizerShouldRequireFailureOfGestureRecognizer(const ui::GestureRecognizer& recognizer,
                                                             const ui::GestureRecognizer& other) const;

    void willMoveToSuperview(const std::shared_ptr<ui::View>& newSuperview) override;
    void didMoveToSuperview() override;

private:
    void setup();

    std::weak_ptr<ui::View> blackoutView_;
    std::shared_ptr<ui::PinchGestureRecognizer> pinchGesture_;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture_;
    ui::Rect startEndFrame_;
};

#pragma once
// Shows an image (or its highlighted variant) scaled by the view's content mode, or cycles through animation
// frames. Frames are chosen from the clock when asked, so no timer runs while nothing draws.

#include "UIKit/Core/Image.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <vector>

namespace ui {

class ImageView : public View {
public:
    ImageView();
    explicit ImageView(const Rect& frame);
    explicit ImageView(std::shared_ptr<Image> image, std::shared_ptr<Image> highlightedImage = nullptr);

    [[nodiscard]] std::string className() const override { return "UIImageView"; }

    [[nodiscard]] const std::shared_ptr<Image>& image() const { return image_; }
    virtual void setImage(std::shared_ptr<Image> image);
    [[nodiscard]] const std::shared_ptr<Image>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::shared_ptr<Image> image);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    [[nodiscard]] const std::vector<std::shared_ptr<Image>>& animationImages() const { return animationImages_; }
    void setAnimationImages(std::vector<std::shared_ptr<Image>> images);
    // Seconds for one cycle; 0 means 1/30 s per frame.
    [[nodiscard]] double animationDuration() const;
    void setAnimationDuration(double seconds) { animationDuration_ = seconds; }
    // 0 repeats for ever.
    [[nodiscard]] long animationRepeatCount() const { return animationRepeatCount_; }
    void setAnimationRepeatCount(long count) { animationRepeatCount_ = count; }
    void startAnimating();
    void stopAnimating();
    // True from startAnimating until stopAnimating or the last repeat has run.
    [[nodiscard]] bool isAnimating() const;
    // Index of the animation frame on screen now (nullopt when not animating).
    [[nodiscard]] std::optional<std::size_t> currentAnimationFrame() const;
    // What the renderer draws: the current animation frame, else the (highlighted) image.
    [[nodiscard]] std::shared_ptr<Image> displayedImage() const;

    [[nodiscard]] Size intrinsicContentSize() const override;
    [[nodiscard]] Size sizeThatFits(Size size) const override;
    // Where the image lands inside the bounds under the content mode.
    [[nodiscard]] Rect imageRect() const;
    // Where an image of `imageSize` lands inside `bounds` under `mode` (the renderer places layer contents
    // with it too).
    [[nodiscard]] static Rect imageRect(ViewContentMode mode, const Rect& bounds, Size imageSize);

private:
    std::shared_ptr<Image> image_;
    std::shared_ptr<Image> highlightedImage_;
    bool highlighted_ = false;
    std::vector<std::shared_ptr<Image>> animationImages_;
    double animationDuration_ = 0;
    long animationRepeatCount_ = 0;
    std::optional<double> animationStart_; // seconds of the clock
};

} // namespace ui

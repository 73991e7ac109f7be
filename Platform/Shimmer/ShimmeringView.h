#pragma once
// A placeholder effect: while shimmering, the content view shows at the shimmering opacity under a bright
// diagonal band, the look of content still loading. Turning shimmering on fades in over the begin-fade
// duration. Headless, the band rests where a sweep would start.

#include "UIKit/Core/View.h"

#include <memory>
#include <string>

namespace shimmer {

class ShimmeringView : public ui::View {
public:
    ShimmeringView();
    explicit ShimmeringView(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "FBShimmeringView"; }

    [[nodiscard]] bool isShimmering() const { return shimmering_; }
    void setShimmering(bool shimmering);
    [[nodiscard]] double shimmeringBeginFadeDuration() const { return beginFadeDuration_; }
    void setShimmeringBeginFadeDuration(double seconds) { beginFadeDuration_ = seconds; }
    // Opacity of the content while shimmering (1: not dimmed).
    [[nodiscard]] double shimmeringOpacity() const { return opacity_; }
    void setShimmeringOpacity(double opacity);
    // The view whose pixels shimmer; fills the shimmering view.
    [[nodiscard]] const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    void setContentView(std::shared_ptr<ui::View> view);

    void layoutSubviews() override;

private:
    void setup();
    void apply(bool animated);

    bool shimmering_ = false;
    double beginFadeDuration_ = 0.1;
    double opacity_ = 0.5;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::View> band_;
};

} // namespace shimmer

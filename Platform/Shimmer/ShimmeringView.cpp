#include "Shimmer/ShimmeringView.h"

#include "UIKit/Core/Color.h"
#include "UIKit/Core/GraphicsContext.h"

namespace shimmer {

namespace {

// The bright band: clear, half-white, clear across its width.
class Band : public ui::View {
public:
    Band() {
        setOpaque(false);
        setUserInteractionEnabled(false);
    }
    [[nodiscard]] std::string className() const override { return "ShimmerBand"; }
    void draw(ui::GraphicsContext& context, const ui::Rect&) override {
        const ui::Rect b = bounds();
        context.drawLinearGradient(
            {ui::Color::colorWithWhite(1, 0), ui::Color::colorWithWhite(1, 0.55), ui::Color::colorWithWhite(1, 0)},
            {0, 0.5, 1}, {b.origin.x, b.origin.y}, {b.origin.x + b.size.width, b.origin.y});
    }
};

constexpr double kBandShare = 0.35;

} // namespace

ShimmeringView::ShimmeringView() {
    setup();
}

ShimmeringView::ShimmeringView(const ui::Rect& frame) : ui::View(frame) {
    setup();
}

void ShimmeringView::setup() {
    band_ = std::make_shared<Band>();
    band_->setHidden(true);
    addSubview(band_);
}

void ShimmeringView::setShimmering(bool shimmering) {
    if (shimmering_ == shimmering) {
        return;
    }
    shimmering_ = shimmering;
    apply(true);
}

void ShimmeringView::setShimmeringOpacity(double opacity) {
    opacity_ = opacity;
    apply(false);
}

void ShimmeringView::setContentView(std::shared_ptr<ui::View> view) {
    if (contentView_) {
        contentView_->removeFromSuperview();
    }
    contentView_ = std::move(view);
    if (contentView_) {
        // The content moves into this view and fills it, whatever placed it before.
        insertSubviewBelowSubview(contentView_, band_);
        contentView_->setTranslatesAutoresizingMaskIntoConstraints(true);
        contentView_->setFrame(bounds());
    }
    apply(false);
    setNeedsLayout();
}

void ShimmeringView::apply(bool animated) {
    auto change = [this] {
        band_->setHidden(!shimmering_);
        if (contentView_) {
            contentView_->setAlpha(shimmering_ ? opacity_ : 1.0);
        }
    };
    if (animated && shimmering_ && beginFadeDuration_ > 0) {
        ui::View::animateWithDuration(beginFadeDuration_, change);
    } else {
        change();
    }
}

void ShimmeringView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    if (contentView_) {
        contentView_->setFrame(b);
    }
    band_->setFrame({{b.origin.x + b.size.width * 0.2, b.origin.y}, {b.size.width * kBandShare, b.size.height}});
}

} // namespace shimmer

#include "VLSeatMap/Views/VLVRLoadingView.h"

#include "VLSeatMap/VLSeatViewResources.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/BasicAnimation.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

VLVRLoadingView::VLVRLoadingView(const ui::Rect& frame) : ui::View(frame) {
    setupUI();
}

std::shared_ptr<ui::ImageView> VLVRLoadingView::imageViewForImageNamed(std::string_view name) {
    auto image = VLSeatViewResources::imageNamed(name);
    auto view = std::make_shared<ui::ImageView>(image);
    const ui::Size size = image ? image->size() : ui::Size{};
    view->setFrame({0, 0, size.width, size.height});
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->widthAnchor().constraintEqualToConstant(size.width)->setActive(true);
    view->heightAnchor().constraintEqualToConstant(size.height)->setActive(true);
    return view;
}

void VLVRLoadingView::setupUI() {
    setBackgroundColor(VLColor::velbrinSlateColor());
    auto rings = imageViewForImageNamed("VRLoading-rings");
    auto solid = imageViewForImageNamed("VRLoading-solid-radiation");
    auto dashed = imageViewForImageNamed("VRLoading-dash-radiation");
    auto mark = imageViewForImageNamed("VRLoading-360");
    rings->setAccessibilityIdentifier("VRLoadingRings");
    double largestWidth = 0;
    double largestHeight = 0;
    for (const auto& view : {rings, solid, dashed, mark}) {
        largestWidth = std::max(largestWidth, view->frame().size.width);
        largestHeight = std::max(largestHeight, view->frame().size.height);
    }
    const double ringsWidth = rings->frame().size.width;
    const double leading = std::floor((largestWidth - ringsWidth) / 2) - std::floor(largestWidth / 10);

    auto message = std::make_shared<ui::Label>();
    const ui::Font font = VLFont::velBrinFontOfSize(30);
    message->setFont(font);
    message->setBackgroundColor(VLColor::velbrinSlateColor());
    message->setTextColor(ui::Color::whiteColor());
    message->setNumberOfLines(2);
    message->setMinimumScaleFactor(0.5);
    message->setAdjustsFontSizeToFitWidth(true);
    message->setText(VLSeatViewResources::localizedString("velbrin_loading_vr_experience"));
    message->setAccessibilityIdentifier("VRLoadingMessage");
    const double messageHeight = 2 * font.lineHeight();

    ui::Layout layout;
    layout.add(*this, {rings, message})
        .add(rings->centerYAnchor().constraintEqualToAnchor(centerYAnchor()))
        .add(rings->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), leading))
        .add(rings, {solid, dashed, mark})
        .center(solid, rings)
        .center(dashed, rings)
        .center(mark, rings)
        .add(message->centerYAnchor().constraintEqualToAnchor(centerYAnchor()))
        .height(message, messageHeight)
        // Plus 16 past the safe trailing edge, and over the rings by a third of their width, as designed.
        .add(message->trailingAnchor().constraintEqualToAnchor(safeAreaLayoutGuide()->trailingAnchor(), 16))
        .add(message->leadingAnchor().constraintEqualToAnchor(rings->trailingAnchor(), -0.33 * ringsWidth));
    layout.activate();

    ringsImageView = rings;
    dashedImageView = dashed;
    solidImageView = solid;
    messageLabel_ = message;
}

void VLVRLoadingView::startAnimation() {
    addRotationTo(solidImageView, 2 * std::numbers::pi, 3);
    addRotationTo(dashedImageView, -2 * std::numbers::pi, 5);
}

void VLVRLoadingView::addRotationTo(const std::shared_ptr<ui::View>& view, double endAngle, double duration) {
    if (!view) {
        return;
    }
    auto rotation = ui::BasicAnimation::animationWithKeyPath("transform.rotation.z");
    rotation->toValue = endAngle;
    rotation->cumulative = true;
    rotation->duration = duration;
    rotation->repeatCount = static_cast<double>(static_cast<float>(std::numeric_limits<std::int64_t>::max()));
    view->layer()->addAnimation(rotation);
}

#include "VLUIKit/Views/VLShimmeringView.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/LayoutConstraint.h"

namespace VLShimmeringView {

namespace {

void pinToEdges(ui::View& view, ui::View& container) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activateConstraints({
        view.topAnchor().constraintEqualToAnchor(container.topAnchor()),
        view.bottomAnchor().constraintEqualToAnchor(container.bottomAnchor()),
        view.leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()),
        view.trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()),
    });
}

} // namespace

std::shared_ptr<shimmer::ShimmeringView> customShimmerView() {
    auto view = std::make_shared<shimmer::ShimmeringView>();
    view->setShimmeringBeginFadeDuration(0.2);
    view->setShimmeringOpacity(1.0);
    view->setShimmering(true);
    return view;
}

std::shared_ptr<shimmer::ShimmeringView> addShimmeringViewToContainer(const std::shared_ptr<ui::View>& container,
                                                                      const std::shared_ptr<ui::Image>& image) {
    auto shimmerView = customShimmerView();
    container->addSubview(shimmerView);
    pinToEdges(*shimmerView, *container);
    auto imageView = std::make_shared<ui::ImageView>(image);
    container->addSubview(imageView);
    pinToEdges(*imageView, *container);
    shimmerView->setContentView(imageView);
    return shimmerView;
}

} // namespace VLShimmeringView

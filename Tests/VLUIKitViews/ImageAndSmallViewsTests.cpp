#include "ViewsTestSupport.h"

#include "VLUIKit/Views/ImageView/VLCircularBlackoutView.h"
#include "VLUIKit/Views/ImageView/VLZoomableImageView.h"
#include "VLUIKit/Views/VLBusyCell.h"
#include "VLUIKit/Views/VLContinuousOverlayButton.h"
#include "VLUIKit/Views/VLImageViewCollectionViewCell.h"
#include "VLUIKit/Views/VLLoadingSpinnerTableViewCell.h"
#include "VLUIKit/Views/VLSemiScrollableScrollView.h"
#include "VLUIKit/Views/VLShimmeringView.h"
#include "VLUIKit/Views/VLZeroInsetTableViewCell.h"

#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/PinchGestureRecognizer.h"
#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include <cmath>

namespace vlviews_test {
namespace {

class ZoomableImageTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        container = std::make_shared<ui::View>();
        show(container, {0, 0, 390, 844});
        image = std::make_shared<VLZoomableImageView>();
        container->addSubview(image);
    }
    std::shared_ptr<ui::View> container;
    std::shared_ptr<VLZoomableImageView> image;
};

TEST_F(ZoomableImageTest, ExpandsFromTheThumbnailAndShrinksBackOnATap) {
    const ui::Rect thumbnail{20, 300, 80, 110};
    image->setUserInteractionEnabled(true);
    image->expandFromFrame(thumbnail);
    EXPECT_EQ(image->startEndFrame(), thumbnail);
    EXPECT_EQ(image->frame(), container->bounds());
    auto backdrop = image->blackoutView();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_DOUBLE_EQ(backdrop->alpha(), 0.75);
    EXPECT_EQ(container->subviews().size(), 2u);
    EXPECT_EQ(container->subviews()[0], backdrop) << "the backdrop sits under the image";
    EXPECT_EQ(image->contentMode(), ui::ViewContentModeScaleAspectFit);

    ASSERT_TRUE(ui::testing::tap(image));
    ui::testing::waitForAnimations();
    EXPECT_EQ(image->frame(), thumbnail);
    EXPECT_DOUBLE_EQ(backdrop->alpha(), 0);
    EXPECT_DOUBLE_EQ(image->alpha(), 0);
    EXPECT_FALSE(image->isUserInteractionEnabled());

    image->removeFromSuperview();
    EXPECT_EQ(backdrop->superview(), nullptr) << "the backdrop goes with the image";
}

TEST_F(ZoomableImageTest, PinchStaysBetweenOneAndTwoTimes) {
    image->setFrame({0, 0, 200, 200});
    ui::PinchGestureRecognizer pinch;
    struct Step {
        double scale;
        double expected;
    };
    for (const auto& step : {Step{1.5, 1.5}, Step{2.0, 2.0}, Step{0.25, 1.0}, Step{1.2, 1.2}}) {
        pinch.setScale(step.scale);
        image->pinch(pinch);
        EXPECT_NEAR(image->transform().a, step.expected, 1e-9) << step.scale;
        EXPECT_DOUBLE_EQ(pinch.scale(), 1.0);
    }
    EXPECT_TRUE(
        image->gestureRecognizerShouldRequireFailureOfGestureRecognizer(*image->tapGesture(), *image->pinchGesture()));
    EXPECT_FALSE(
        image->gestureRecognizerShouldRequireFailureOfGestureRecognizer(*image->pinchGesture(), *image->tapGesture()));
    image->enablePinchToZoom(false);
    image->enableTapToExpand(false);
    EXPECT_FALSE(image->pinchGesture()->isEnabled());
    EXPECT_FALSE(image->tapGesture()->isEnabled());
}

// Alpha of the pixel at a point of a view rendered alone.
double alphaAt(const std::shared_ptr<ui::View>& view, ui::Point p) {
    const auto bitmap = render::ViewRenderer::renderBitmap(view, 1);
    return bitmap->colorAt(static_cast<int>(p.x), static_cast<int>(p.y)).alpha();
}

TEST_F(ViewsTest, BlackoutLeavesAClearCircleUnderItsTopPad) {
    auto blackout = std::make_shared<VLCircularBlackoutView>(ui::Rect{0, 0, 320, 400});
    blackout->setHorizontalPad(40);
    blackout->setTopPad(20);
    blackout->setBlackoutColor(ui::Color::colorWithWhite(0, 0.8));
    blackout->setBorderColor(ui::Color::whiteColor());
    blackout->setBorderWidth(2);
    EXPECT_DOUBLE_EQ(blackout->radius(), 120);
    EXPECT_FALSE(blackout->isOpaque());
    EXPECT_NEAR(alphaAt(blackout, {160, 140}), 0, 0.01) << "the centre (160, 140) is clear";
    EXPECT_NEAR(alphaAt(blackout, {10, 10}), 0.8, 0.02);
    EXPECT_NEAR(alphaAt(blackout, {160, 380}), 0.8, 0.02);
    EXPECT_NEAR(alphaAt(blackout, {160, 20}), 1.0, 0.05) << "the ring at the circle's top";
}

TEST_F(ViewsTest, OverlayButtonPaintsCirclesAndBands) {
    auto paint = [](VLContinuousOverlayType type, ui::Point p) {
        auto button = std::make_shared<VLContinuousOverlayButton>(ui::Rect{0, 0, 40, 40});
        button->setInset(5);
        button->setOverlayColor(ui::Color::colorWithRGB(0xE8336D));
        button->setOverlayType(type);
        return alphaAt(button, p);
    };
    // A circle of diameter 30 centred in the 40-point button.
    EXPECT_GT(paint(VLContinuousOverlayTypeSingle, {20, 20}), 0.9);
    EXPECT_LT(paint(VLContinuousOverlayTypeSingle, {7, 7}), 0.1);
    EXPECT_LT(paint(VLContinuousOverlayTypeSingle, {20, 3}), 0.1);
    // The middle band: 30 high across the whole width.
    EXPECT_GT(paint(VLContinuousOverlayTypeMiddle, {1, 20}), 0.9);
    EXPECT_GT(paint(VLContinuousOverlayTypeMiddle, {39, 6}), 0.9);
    EXPECT_LT(paint(VLContinuousOverlayTypeMiddle, {20, 3}), 0.1);
    // Start: round on the left, square to the right edge; end the other way.
    EXPECT_LT(paint(VLContinuousOverlayTypeStart, {7, 7}), 0.1);
    EXPECT_GT(paint(VLContinuousOverlayTypeStart, {38, 7}), 0.9);
    EXPECT_GT(paint(VLContinuousOverlayTypeEnd, {2, 7}), 0.9);
    EXPECT_LT(paint(VLContinuousOverlayTypeEnd, {33, 7}), 0.1);
    EXPECT_LT(paint(VLContinuousOverlayTypeNone, {20, 20}), 0.1);
}

TEST_F(ViewsTest, BusyCellPlacesItsSpinnerAndLabel) {
    VLBusyCell plain;
    plain.setFrame({0, 0, 320, 60});
    plain.layoutIfNeeded();
    const auto spinner = plain.spinner()->frame();
    EXPECT_DOUBLE_EQ(spinner.origin.x, std::floor((320 - spinner.size.width) / 2));
    EXPECT_DOUBLE_EQ(spinner.origin.y, std::floor((60 - spinner.size.height) / 2));
    EXPECT_TRUE(plain.spinner()->isAnimating());
    EXPECT_EQ(plain.label(), nullptr);
    EXPECT_EQ(plain.layoutMargins(), (ui::EdgeInsets{0, 0, 0, 0}));

    auto labelled = VLBusyCell::darkSmallStyleBusyCellWithLabel("Loading listings");
    labelled->setFrame({0, 0, 320, 60});
    labelled->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(labelled->spinner()->frame().origin.x, 10);
    const auto label = labelled->label()->frame();
    EXPECT_DOUBLE_EQ(label.origin.x, 10 + labelled->spinner()->frame().size.width + 10);
    EXPECT_EQ(labelled->label()->font(), VLFont::boldVelbrinFontOfSize(12));
}

TEST_F(ViewsTest, SpinnerCellSpinsAgainAfterReuseAndZeroInsetCellsKeepNoMargins) {
    VLLoadingSpinnerTableViewCell cell({0, 0, 320, 60});
    EXPECT_EQ(cell.spinner()->color(), ui::Color::whiteColor());
    cell.setActivityIndicatorColor(ui::Color::blackColor());
    EXPECT_EQ(cell.spinner()->color(), ui::Color::blackColor());
    cell.spinner()->stopAnimating();
    cell.prepareForReuse();
    EXPECT_TRUE(cell.spinner()->isAnimating());
    EXPECT_FALSE(cell.spinner()->isHidden());

    VLZeroInsetTableViewCell zero;
    zero.setLayoutMargins({8, 16, 8, 16});
    EXPECT_EQ(zero.layoutMargins(), (ui::EdgeInsets{0, 0, 0, 0}));
}

TEST_F(ViewsTest, SemiScrollableScrollViewLetsTapsOnItsEmptyPartsThrough) {
    auto behind = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    int behindTaps = 0;
    behind->addTarget(
        std::weak_ptr<ns::Object>{}, [&behindTaps](ui::Control&) { ++behindTaps; }, ui::ControlEventTouchUpInside);
    auto host = std::make_shared<ui::View>();
    show(host, {0, 0, 390, 844});
    host->addSubview(behind);
    behind->setFrame({0, 0, 390, 844});
    auto scroll = std::make_shared<VLSemiScrollableScrollView>(ui::Rect{0, 400, 390, 444});
    auto card = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    int cardTaps = 0;
    card->addTarget(
        std::weak_ptr<ns::Object>{}, [&cardTaps](ui::Control&) { ++cardTaps; }, ui::ControlEventTouchUpInside);
    card->setFrame({0, 200, 390, 200});
    scroll->addSubview(card);
    host->addSubview(scroll);
    window->layoutWindowIfNeeded();

    EXPECT_TRUE(ui::testing::tapAt(window, {195, 450}));
    EXPECT_EQ(behindTaps, 1);
    EXPECT_TRUE(ui::testing::tapAt(window, {195, 700}));
    EXPECT_EQ(cardTaps, 1);
    EXPECT_EQ(behindTaps, 1);
}

TEST_F(ViewsTest, ShimmerPlaceholderFillsItsContainer) {
    auto container = std::make_shared<ui::View>();
    show(container, {0, 0, 300, 80});
    auto picture = ui::Image::imageWithSize({10, 10}, 1, true, [](ui::GraphicsContext&) {});
    auto shimmer = VLShimmeringView::addShimmeringViewToContainer(container, picture);
    window->layoutWindowIfNeeded();
    EXPECT_TRUE(shimmer->isShimmering());
    EXPECT_DOUBLE_EQ(shimmer->shimmeringBeginFadeDuration(), 0.2);
    EXPECT_DOUBLE_EQ(shimmer->shimmeringOpacity(), 1.0);
    EXPECT_EQ(shimmer->frame(), container->bounds());
    ASSERT_NE(shimmer->contentView(), nullptr);
    EXPECT_EQ(shimmer->contentView()->frame(), container->bounds());
    EXPECT_EQ(std::dynamic_pointer_cast<ui::ImageView>(shimmer->contentView())->image(), picture);

    auto cell = VLView::nibInstance<VLImageViewCollectionViewCell>();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->imageView(), nullptr);
    EXPECT_EQ(cell->imageView()->superview(), cell->contentView());
}

} // namespace
} // namespace vlviews_test

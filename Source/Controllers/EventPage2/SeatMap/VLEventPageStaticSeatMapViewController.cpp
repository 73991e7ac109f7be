#include "Source/Controllers/EventPage2/SeatMap/VLEventPageStaticSeatMapViewController.h"

#include "VLUIKit/Views/ProgressHUD/VLProgressHUD.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Core/Image.h"

void VLEventPageStaticSeatMapViewController::loadView() {
    // The interface file: a zooming scroll view filling the screen with the image view as its content.
    auto root = std::make_shared<ui::View>();
    root->setFrame({0, 0, 375, 300});
    root->setBackgroundColor(ui::Color::whiteColor());
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->setFrame(root->bounds());
    scroll->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    scroll->setMinimumZoomScale(1);
    scroll->setMaximumZoomScale(kMaximumZoomScale);
    scroll->setShowsHorizontalScrollIndicator(false);
    scroll->setAccessibilityIdentifier("StaticSeatMapScrollView");
    auto image = std::make_shared<ui::ImageView>();
    image->setFrame(scroll->bounds());
    image->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    image->setContentMode(ui::ViewContentModeScaleAspectFit);
    image->setAccessibilityIdentifier("StaticSeatMapImageView");
    scroll->addSubview(image);
    root->addSubview(scroll);
    setView(root);
    scrollView_ = scroll;
    imageView_ = image;
}

void VLEventPageStaticSeatMapViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    if (auto scroll = scrollView()) {
        ui::setRoles(*scroll, this);
    }
    if (auto service = serviceDelegate()) {
        service->viewControllerReadyForService(selfAs<ui::ViewController>());
    }
}

bool VLEventPageStaticSeatMapViewController::loadWithSeatmapImage(const std::shared_ptr<ui::Image>& image) {
    (void)view();
    if (auto imageView = this->imageView()) {
        imageView->setImage(image);
    }
    if (auto service = seatMapServiceDelegate()) {
        service->didLoadSeatmap(selfAs<ui::ViewController>(), true);
    }
    return true;
}

void VLEventPageStaticSeatMapViewController::showLoader() {
    VLProgressHUD::presentSpinnerInView(view());
}

void VLEventPageStaticSeatMapViewController::hideLoader() {
    VLProgressHUD::removeSpinnerFromView(view());
}

std::shared_ptr<ui::View> VLEventPageStaticSeatMapViewController::viewForZoomingInScrollView(ui::ScrollView&) {
    return imageView();
}

#pragma once
// The seat map of an event whose venue has no interactive map: the venue's picture in a zooming scroll view,
// without sections, selection or price bubble.

#include "Source/Controllers/EventPage2/SeatMap/VLSeatMapDisplayable.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/ScrollViewDelegate.h"

#include <memory>
#include <string>

namespace ui {
class ImageView;
class ScrollView;
} // namespace ui

class VLEventPageStaticSeatMapViewController : public ui::ViewController,
                                               public ui::ScrollViewDelegate,
                                               public VLSeatMapDisplayable {
public:
    static constexpr double kMaximumZoomScale = 4;

    [[nodiscard]] std::string className() const override { return "VLEventPageStaticSeatMapViewController"; }
    void loadView() override;
    void viewDidLoad() override;

    bool loadWithSeatmapImage(const std::shared_ptr<ui::Image>& image) override;
    void showLoader() override;
    void hideLoader() override;
    std::shared_ptr<ui::View> viewForZoomingInScrollView(ui::ScrollView& scrollView) override;

    [[nodiscard]] std::shared_ptr<VLEventPageSeatMapBasicProvider> seatMapServiceDelegate() const {
        return serviceDelegateAs<VLEventPageSeatMapBasicProvider>();
    }
    [[nodiscard]] std::shared_ptr<ui::ScrollView> scrollView() const { return scrollView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> imageView() const { return imageView_.lock(); }

private:
    std::weak_ptr<ui::ScrollView> scrollView_;
    std::weak_ptr<ui::ImageView> imageView_;
};

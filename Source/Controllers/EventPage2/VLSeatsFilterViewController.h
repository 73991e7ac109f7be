#pragma once
// The least of the listing filter page: the quantity (fewer, more) and the price range slider over the
// filter's current price bounds, applied together; closing leaves the filter as it was.

#include "Source/Controllers/EventPage2/Filter/VLEventPageQuantityFilterSheetViewController.h"
#include "Source/Controllers/EventPage2/Views/VLRangeSlider.h"

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>

class VLSeatsFilterViewController : public ui::ViewController, public VLRangeSliderDelegate {
public:
    explicit VLSeatsFilterViewController(std::shared_ptr<VLSeatFilterParameter> filter);
    [[nodiscard]] std::string className() const override { return "VLSeatsFilterViewController"; }
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void setDelegate(std::weak_ptr<VLEventPageQuantityFilterSheetViewControllerDelegate> d) {
        delegate_ = std::move(d);
    }
    void changeQuantity(long step);
    void apply();
    void close();
    void updateWithMin(long min, long max) override;

    [[nodiscard]] long quantity() const { return quantity_; }
    [[nodiscard]] const std::shared_ptr<VLRangeSlider>& slider() const { return slider_; }

private:
    void showQuantity();
    std::shared_ptr<VLSeatFilterParameter> filter_;
    std::weak_ptr<VLEventPageQuantityFilterSheetViewControllerDelegate> delegate_;
    std::shared_ptr<VLRangeSlider> slider_;
    std::shared_ptr<ui::Label> quantityLabel_, minLabel_, maxLabel_;
    long quantity_ = 0;
    bool sliderReady_ = false;
};

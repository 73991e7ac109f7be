#include "VLSeatMap/Views/VLSeatMapBestValueBar.h"

#include "VLUtilities/UI/VLColor.h"

std::shared_ptr<VLSeatMapBestValueBar> VLSeatMapBestValueBar::init() {
    auto bar = std::make_shared<VLSeatMapBestValueBar>();
    bar->setAxis(ui::LayoutConstraintAxisHorizontal);
    bar->setSpacing(2);
    bar->setDistribution(ui::StackViewDistributionFillEqually);
    for (int i = 0; i < 5; ++i) {
        auto segment = std::make_shared<ui::View>();
        bar->addArrangedSubview(segment);
        bar->bars_.push_back(std::move(segment));
    }
    return bar;
}

void VLSeatMapBestValueBar::setBarValue(unsigned long value) {
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        bars_[i]->setBackgroundColor(i <= value ? VLColor::velbrinPinkColor() : VLColor::velbrinGray30Color());
    }
}

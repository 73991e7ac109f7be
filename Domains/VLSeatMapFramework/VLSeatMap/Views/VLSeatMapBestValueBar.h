#pragma once
// The five-segment best-value bar of the price bubble: value v fills v + 1 segments pink from the left.

#include "UIKit/Core/StackView.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <vector>

class VLSeatMapBestValueBar : public ui::StackView {
public:
    [[nodiscard]] static std::shared_ptr<VLSeatMapBestValueBar> init();
    [[nodiscard]] std::string className() const override { return "VLSeatMapBestValueBar"; }

    void setBarValue(unsigned long value);
    [[nodiscard]] const std::vector<std::shared_ptr<ui::View>>& bars() const { return bars_; }

private:
    std::vector<std::shared_ptr<ui::View>> bars_;
};

#pragma once
// A screen that slides a sheet up from the bottom of its own view and back down. The subclass sizes the
// sheet; whoever added this screen's view owns the screen (sliding out only takes the view away).

#include "UIKit/Controllers/ViewController.h"

#include <memory>

class VLModalViewController : public ui::ViewController {
public:
    static constexpr double kSlideInDuration = 0.35;
    static constexpr double kSlideOutDuration = 0.2;

    [[nodiscard]] std::string className() const override { return "VLModalViewController"; }

    void slideIn();
    void slideOut();

    [[nodiscard]] const std::shared_ptr<ui::View>& actionSheetView() const { return actionSheetView_; }
    void setActionSheetView(std::shared_ptr<ui::View> view) { actionSheetView_ = std::move(view); }

private:
    std::shared_ptr<ui::View> actionSheetView_;
};

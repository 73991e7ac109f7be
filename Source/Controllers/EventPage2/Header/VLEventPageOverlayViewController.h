#pragma once
// A transparent full-page layer over the event page that shows the first-time tooltip about the event info
// button. It neither shows nor catches touches until the tooltip shows, and touches pass through the tooltip.

#include "Source/Controllers/EventPage2/VLServiceProvider.h"

#include "VLUIKit/Views/VLToolTip.h"

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>

class VLEventPageOverlayViewControllerDelegate : public virtual VLServiceProvider {
public:
    virtual void tooltipDismissed() = 0;
};

class VLEventPageOverlayViewController : public ui::ViewController, public VLToolTipDelegate, public VLServiceable {
public:
    static constexpr double kMaxTooltipWidth = 325;
    static constexpr double kDismissAfterSeconds = 3;

    // The tip's pending dismissal holds the tip: cancel it so the tip does not outlive the overlay.
    ~VLEventPageOverlayViewController() override;
    [[nodiscard]] std::string className() const override { return "VLEventPageOverlayViewController"; }
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void showTooltip();
    void hideTooltip();
    void tooltipDidDismiss(VLToolTip& tooltip) override;

    // Width of the bubble and distance of its arrow for an overlay of the given width.
    [[nodiscard]] static double tooltipWidthForViewWidth(double viewWidth);
    [[nodiscard]] static double arrowOffsetForTooltipWidth(double width) { return width / 2 - 15 + 5; }

    [[nodiscard]] bool didAppear() const { return didAppear_; }
    [[nodiscard]] const std::string& message() const { return message_; }
    void setMessage(std::string message) { message_ = std::move(message); }
    [[nodiscard]] const std::shared_ptr<VLToolTip>& toolTipView() const { return toolTipView_; }

private:
    bool didAppear_ = false;
    std::string message_;
    std::shared_ptr<VLToolTip> toolTipView_;
};

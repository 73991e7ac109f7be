#pragma once
// A shared-element push and pop: an image of one view of the screen being left flies to its place on the
// screen being shown while the rest of the screen being left fades out. Both screens adopt
// VLHeroViewAnimatable; the vending delegate hands the animator out only for such pairs.

#include "Foundation/Core/Object.h"
#include "UIKit/Controllers/ViewControllerContextTransitioning.h"
#include "UIKit/Controls/ImageView.h"

#include <memory>

class VLHeroViewAnimatable {
public:
    virtual ~VLHeroViewAnimatable() = default;
    // Asked of the screen being left (nullptr: the whole screen flies).
    [[nodiscard]] virtual std::shared_ptr<ui::View> getHeroView() = 0;
    [[nodiscard]] virtual ui::Rect getHeroViewInitialFrame() = 0;
    // Asked of the screen being shown.
    [[nodiscard]] virtual ui::Rect getHeroViewFinalFrame() = 0;
    [[nodiscard]] virtual double transitionTime() = 0;
    // Optional hooks.
    virtual void customizePushTransitionView(ui::ImageView& view, const ui::Rect& origin, const ui::Rect& target) {}
    virtual void customizePopTransitionView(ui::ImageView& view, const ui::Rect& origin, const ui::Rect& target) {}
    virtual void additionalAnimationActions() {}
    virtual void prepareForPopAnimation() {}
    virtual void prepareForPushAnimation() {}
    virtual void popAnimationCompleteActions() {}
    virtual void pushAnimationCompleteActions() {}
};

class VLHeroViewTransitionAnimator : public ns::Object, public ui::ViewControllerAnimatedTransitioning {
public:
    static constexpr double kDuration = 0.4;
    static constexpr double kTabBarFadeDuration = 0.2;

    [[nodiscard]] std::string className() const override { return "VLHeroViewTransitionAnimator"; }

    // The platform's figure; the flight itself lasts the screen's transitionTime.
    [[nodiscard]] double transitionDuration(const std::shared_ptr<ui::ViewControllerContextTransitioning>&) override {
        return kDuration;
    }
    void animateTransition(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override;
    void push(const std::shared_ptr<ui::ViewController>& shown, const std::shared_ptr<ui::ViewController>& left,
              const std::shared_ptr<ui::ViewControllerContextTransitioning>& context);
    void pop(const std::shared_ptr<ui::ViewController>& left, const std::shared_ptr<ui::ViewController>& shown,
             const std::shared_ptr<ui::ViewControllerContextTransitioning>& context);
    // An image of the view at scale 1.
    [[nodiscard]] static std::shared_ptr<ui::Image> getSnapshotFromView(ui::View& view);

    [[nodiscard]] long navigationControllerOperation() const { return navigationControllerOperation_; }
    void setNavigationControllerOperation(long operation) { navigationControllerOperation_ = operation; }

private:
    long navigationControllerOperation_ = 0;
};

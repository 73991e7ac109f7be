#pragma once
// Shows any content view as a popup over a container view: dims the container, springs the content up from
// below the bottom edge into the middle, and closes with a short lift, a drop and a fade, also when the user
// taps outside the content.

#include "UIKit/Controllers/GestureRecognizer.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/View.h"

#include <functional>
#include <memory>

class VLPopupView : public ui::View {
public:
    // Black at alpha 0.5.
    [[nodiscard]] static ui::Color dimmingColor();

    // Hidden and transparent until shown; the content waits just below the container's bottom edge.
    VLPopupView(std::shared_ptr<ui::View> contentView, const std::shared_ptr<ui::View>& containerView);
    [[nodiscard]] std::string className() const override { return "VLPopupView"; }

    template <class T = VLPopupView>
    [[nodiscard]] static std::shared_ptr<T> popupWithContentView(std::shared_ptr<ui::View> contentView,
                                                                 const std::shared_ptr<ui::View>& containerView) {
        return std::make_shared<T>(std::move(contentView), containerView);
    }

    // Adds the popup over the container and brings the content into the middle; nothing without a content
    // or a container.
    void show();
    void dismiss(bool animated);
    // Removes the popup, then runs the completion when set.
    void dismissAndNotify();
    // Closes with animation when the tap lies outside the content.
    void tappedOnView(ui::GestureRecognizer& recognizer);

    void didMoveToSuperview() override;

    [[nodiscard]] const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    void setContentView(std::shared_ptr<ui::View> view) { contentView_ = std::move(view); }
    [[nodiscard]] std::shared_ptr<ui::View> containerView() const { return containerView_.lock(); }
    void setContainerView(const std::shared_ptr<ui::View>& view) { containerView_ = view; }
    [[nodiscard]] const ui::LayoutConstraintPtr& topConstraint() const { return topConstraint_; }
    void setTopConstraint(ui::LayoutConstraintPtr constraint) { topConstraint_ = std::move(constraint); }
    [[nodiscard]] const std::function<void()>& didFinishDismissingCompletion() const { return completion_; }
    void setDidFinishDismissingCompletion(std::function<void()> completion) { completion_ = std::move(completion); }

private:
    std::shared_ptr<ui::View> contentView_;
    std::weak_ptr<ui::View> containerView_;
    ui::LayoutConstraintPtr topConstraint_;
    std::function<void()> completion_;
    std::shared_ptr<ui::GestureRecognizer> tapRecognizer_;
};

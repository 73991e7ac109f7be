#pragma once
// A small in-app banner: a rounded, shadowed card with a multi-line text that drops in from above the top
// edge of a host view, stays for 3 seconds and fades away, or tells its delegate and fades away at once when
// tapped.

#include "Foundation/Core/Object.h"
#include "UIKit/Controllers/GestureRecognizer.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/View.h"

#include <memory>

class VLNotificationView;

class VLNotificationViewDelegate {
public:
    virtual ~VLNotificationViewDelegate() = default;
    virtual void didPressNotificationView(VLNotificationView& view) = 0;
};

class VLNotificationView : public ui::View {
public:
    static constexpr double kVisibleSeconds = 3;
    static constexpr double kFadeDuration = 0.3;

    VLNotificationView();
    explicit VLNotificationView(const ui::Rect& frame);
    ~VLNotificationView() override;
    [[nodiscard]] std::string className() const override { return "VLNotificationView"; }

    // Made on first use: no mask translation, as many lines as the text needs. The owner sets its text.
    [[nodiscard]] std::shared_ptr<ui::Label> bodyLabel();
    void setBodyLabel(std::shared_ptr<ui::Label> label) { bodyLabel_ = std::move(label); }

    [[nodiscard]] const std::shared_ptr<ns::Object>& userInfo() const { return userInfo_; }
    void setUserInfo(std::shared_ptr<ns::Object> userInfo) { userInfo_ = std::move(userInfo); }

    [[nodiscard]] std::shared_ptr<VLNotificationViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLNotificationViewDelegate> delegate) { delegate_ = std::move(delegate); }

    void didMoveToSuperview() override;
    void pressedNotification();
    // Adds the banner 5 points inside the host's sides and drops it to `spaceFromTop` below the host's top;
    // it dismisses itself 3 seconds later.
    void presentOnView(const std::shared_ptr<ui::View>& host, double spaceFromTop);
    // Cancels the pending timed dismissal, fades out and leaves the host.
    void dismiss();

    // The constraint that moves the banner down from above the host (null before presenting).
    [[nodiscard]] const ui::LayoutConstraintPtr& topConstraint() const { return topConstraint_; }

private:
    void setup();

    std::shared_ptr<ui::Label> bodyLabel_;
    std::shared_ptr<ns::Object> userInfo_;
    std::weak_ptr<VLNotificationViewDelegate> delegate_;
    ui::LayoutConstraintPtr topConstraint_;
    std::shared_ptr<ui::GestureRecognizer> tapRecognizer_;
};

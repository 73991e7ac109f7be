#pragma once
// The round friends bubble over the seat map: an icon, a pink badge with the number of friends interested in
// the event and, the first time for the event on this device, a tooltip. A tap asks the host for the sheet.

#include "VLUIKit/Views/VLToolTip.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/View.h"

#include "Foundation/Core/Value.h"

#include <memory>
#include <string>

class VLEvent;

class VLSocialPresenceViewDelegate {
public:
    virtual ~VLSocialPresenceViewDelegate() = default;
    virtual void onTapSocialPresenceViews() = 0;
};

inline const std::string VLSocialPresenceToolTipHasShownKey = "VLSocialPresenceToolTipHasShown";

class VLSocialPresenceView : public ui::View {
public:
    explicit VLSocialPresenceView(const ui::Rect& frame);
    ~VLSocialPresenceView() override;
    [[nodiscard]] static std::shared_ptr<VLSocialPresenceView> initWithFrame(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLSocialPresenceView"; }

    // Counts only: nothing visible changes until the roll ends. Missing keys read as 0.
    void setCountsDictionary(const ns::Value& counts);
    [[nodiscard]] const ns::Value& countsDictionary() const { return countsDictionary_; }

    void animateRollingToPoint(ui::Point point);
    void animateBadgeViews();
    void setupToolTip();
    void onTapBubbleViews();
    void trackPageLoad();
    void trackTooltipLoad();
    void trackClickIcon();

    [[nodiscard]] const std::shared_ptr<ui::Label>& badgeLabel() const { return badgeLabel_; }
    [[nodiscard]] const std::shared_ptr<VLToolTip>& toolTipView() const { return toolTipView_; }
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& socialPresenceIcon() const { return socialPresenceIcon_; }
    [[nodiscard]] long interestedCount() const { return interestedCount_; }
    [[nodiscard]] long goingCount() const { return goingCount_; }
    [[nodiscard]] long totalCount() const { return totalCount_; }
    [[nodiscard]] std::shared_ptr<VLSocialPresenceViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLSocialPresenceViewDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }
    void setEvent(std::shared_ptr<VLEvent> event) { event_ = std::move(event); }

    // The tooltip's size for a text: its own width at height 36, or width 175 and the wrapped height.
    [[nodiscard]] static ui::Size toolTipContentSize(const ui::AttributedString& text);
    [[nodiscard]] std::string toolTipKey() const;

protected:
    void didMoveToSuperview() override;

private:
    void setupUI();
    void showToolTipIfFirstTime();

    std::shared_ptr<ui::Label> badgeLabel_;
    std::shared_ptr<VLToolTip> toolTipView_;
    std::shared_ptr<ui::ImageView> socialPresenceIcon_;
    long interestedCount_ = 0;
    long goingCount_ = 0;
    long totalCount_ = 0;
    std::weak_ptr<VLSocialPresenceViewDelegate> delegate_;
    ns::Value countsDictionary_;
    std::shared_ptr<VLEvent> event_;
    bool tapWired_ = false;
};

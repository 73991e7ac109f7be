#pragma once
// The seats screen's navigation title on a phone: a plain event label while the screen's event header and
// toolbar are open; the event's title with an info line and an arrow while they are closed. A tap asks the
// screen to open or close them.

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

class VLSeatNavigationTitleViewDelegate {
public:
    virtual ~VLSeatNavigationTitleViewDelegate() = default;
    virtual void showOrHideEventHeaderAndToolBar() {}
};

class VLSeatNavigationTitleView : public ui::View,
                                  public ui::NibLoadable<VLSeatNavigationTitleView>,
                                  public ui::NibAwakable {
public:
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLSeatNavigationTitleView"; }
    void awakeFromNib() override;

    void loadWithEventTitle(const std::string& title);
    [[nodiscard]] bool showEventHeader() const { return showEventHeader_; }
    void setShowEventHeader(bool show);
    // The tap action.
    void showEventInfoDetail();

    [[nodiscard]] std::shared_ptr<VLSeatNavigationTitleViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLSeatNavigationTitleViewDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] std::shared_ptr<ui::Label> eventLabel() const { return eventLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> titleLabel() const { return titleLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> infoLabel() const { return infoLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> arrowImageView() const { return arrowImageView_.lock(); }

private:
    std::weak_ptr<ui::Label> eventLabel_, titleLabel_, infoLabel_;
    std::weak_ptr<ui::ImageView> arrowImageView_;
    std::weak_ptr<ui::Button> tapArea_;
    bool showEventHeader_ = false;
    std::weak_ptr<VLSeatNavigationTitleViewDelegate> delegate_;
};

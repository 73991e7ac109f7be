#pragma once
// The older seats screen's zero-inventory view: the same screen as the newer page's, in a scroll view, with
// the older look, and a short-screen layout for views under 300 points high.

#include "Source/Controllers/EventPage2/Empty/VLZeroInventoryViews.h"

#include "UIKit/Controls/ScrollView.h"

#include <memory>
#include <string>

class VLNoInventoryEventViewDelegate {
public:
    virtual ~VLNoInventoryEventViewDelegate() = default;
    virtual void createNotification() = 0;
    virtual void deleteNotification() = 0;
    virtual void offerTickets() = 0;
};

class VLNoInventoryEventView : public ui::ScrollView {
public:
    static constexpr double kShortScreenHeight = 300;

    // The view as its interface file makes it, already awake.
    [[nodiscard]] static std::shared_ptr<VLNoInventoryEventView> loadFromNib();
    [[nodiscard]] std::string className() const override { return "VLNoInventoryEventView"; }
    [[nodiscard]] static VLZeroInventoryStyle style();

    [[nodiscard]] bool eventNotified() const { return eventNotified_; }
    void setEventNotified(bool notified);
    void showNotifiedView(bool notified);
    void removeLoadingView();
    void animationForTicketImage();
    void hideButtonsAndMessage();
    void updateConstraintsForLabel();

    void createNotification();
    void deleteNotification(const std::shared_ptr<ns::Object>& sender);
    void offerTickets();

    [[nodiscard]] std::shared_ptr<VLNoInventoryEventViewDelegate> noInventoryDelegate() const {
        return noInventoryDelegate_.lock();
    }
    void setNoInventoryDelegate(std::weak_ptr<VLNoInventoryEventViewDelegate> delegate) {
        noInventoryDelegate_ = std::move(delegate);
    }
    [[nodiscard]] std::shared_ptr<ui::View> contentView() const { return contentView_.lock(); }
    [[nodiscard]] const VLZeroInventoryViews& outlets() const { return views_; }

private:
    void awakeFromNib();

    std::weak_ptr<VLNoInventoryEventViewDelegate> noInventoryDelegate_;
    bool eventNotified_ = false;
    std::weak_ptr<ui::View> contentView_;
    VLZeroInventoryViews views_;
};

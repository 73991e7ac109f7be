#pragma once
// The bottom sheet of friends going to or interested in the event: a going/interested list for a linked user
// with friends, a share prompt for a linked user without, a connect prompt for a user who has not linked the
// social network. It rises over a dimmed background and tells its host when it has closed.

#include "Source/Controllers/EventPage2/SocialPresence/VLFriend.h"
#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceViews.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"
#include "VLUIKit/Views/SegmentedControl/VLSegmentedControl.h"

#include "UIKit/Controllers/GestureRecognizerDelegate.h"
#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDataSource.h"
#include "UIKit/Controls/CollectionViewDelegateFlowLayout.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLEvent;

// Every operation is optional: nullopt means the host does not implement it.
class VLSocialPresenceFriendsViewControllerDelegate {
public:
    virtual ~VLSocialPresenceFriendsViewControllerDelegate() = default;
    virtual void tapViewToCancel() {}
    virtual void tapShareButton() {}
    virtual void showSocialPresence() {}
    virtual void tapFacebookConnect() {}
};

class VLSocialPresenceFriendsViewController : public VLBaseViewController,
                                              public ui::CollectionViewDataSource,
                                              public ui::CollectionViewDelegateFlowLayout,
                                              public VLSegmentedControlDelegate,
                                              public ui::GestureRecognizerDelegate,
                                              public VLSocialPresenceConnectFaceBookViewDelegate,
                                              public VLSocialPresenceShareViewDelegate {
public:
    enum class Mode { List, Share, Connect };

    VLSocialPresenceFriendsViewController() = default;
    [[nodiscard]] std::string className() const override { return "VLSocialPresenceFriendsViewController"; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void setupUI();
    void setupSegmentedControl();
    void animateViewUp();
    void animateViewDown();
    [[nodiscard]] double safeAreaInsetBottom() const;
    [[nodiscard]] double optionalHeightOnScreen();
    [[nodiscard]] ui::Rect frameForIndexPath(const ui::IndexPath& indexPath);
    void setFullSize();
    [[nodiscard]] Mode mode() const;

    // Collection view.
    long numberOfSectionsInCollectionView(ui::CollectionView& cv) override { return 2; }
    long numberOfItemsInSection(ui::CollectionView& cv, long section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                   const ui::IndexPath& indexPath) override;
    std::shared_ptr<ui::CollectionReusableView>
    viewForSupplementaryElementOfKind(ui::CollectionView& cv, const std::string& kind,
                                      const ui::IndexPath& indexPath) override;
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                   const ui::IndexPath& indexPath) override;
    std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                              long section) override {
        return 0.0;
    }
    std::optional<ui::Size> referenceSizeForHeaderInSection(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                            long section) override;
    std::optional<ui::Size> referenceSizeForFooterInSection(ui::CollectionView& cv, ui::CollectionViewLayout& layout,
                                                            long section) override;
    void didSelectItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) override;
    void didEndDisplayingSupplementaryView(ui::CollectionView& cv, ui::CollectionReusableView& view,
                                           const std::string& kind, const ui::IndexPath& indexPath) override;
    void configureCell(VLSocialPresenceFriendsCollectionViewCell& cell, const VLFriendPtr& data);

    // Scrolling and touches.
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
    void scrollViewWillEndDragging(ui::ScrollView& scrollView, ui::Point velocity,
                                   ui::Point& targetContentOffset) override;
    std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer,
                                                            const ui::Touch& touch) override;

    void didSelectSegmentAtIndex(unsigned long index) override;
    void fbButtonClicked() override;
    void laterButtonClicked() override;
    void shareButtonClicked() override;
    void tapViewToCancel();

    std::string trackingPageName() override { return "Social Presence"; }
    void trackPageLoad();
    void trackWithProp61(const std::string& prop61);

    // Properties.
    [[nodiscard]] const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
    [[nodiscard]] const std::shared_ptr<VLSegmentedControl>& segmentedControl() const { return segmentedControl_; }
    [[nodiscard]] bool isToShareFromFB() const { return isToShareFromFB_; }
    [[nodiscard]] bool isFacebookUser() const { return isFacebookUser_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& collectionViewTop() const { return collectionViewTop_; }
    [[nodiscard]] unsigned long selectedIndex() const { return selectedIndex_; }
    [[nodiscard]] const std::vector<VLFriendPtr>& collectionViewDatasource() const { return collectionViewDatasource_; }
    [[nodiscard]] std::shared_ptr<VLSocialPresenceFriendsViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<VLSocialPresenceFriendsViewControllerDelegate> d) { delegate_ = std::move(d); }
    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }
    void setEvent(std::shared_ptr<VLEvent> event) { event_ = std::move(event); }
    [[nodiscard]] const std::vector<VLFriendPtr>& goingPeople() const { return goingPeople_; }
    void setGoingPeople(std::vector<VLFriendPtr> people) { goingPeople_ = std::move(people); }
    [[nodiscard]] const VLFriendSet& interestedPeople() const { return interestedPeople_; }
    void setInterestedPeople(VLFriendSet people) { interestedPeople_ = std::move(people); }

private:
    [[nodiscard]] std::string kindForReports(const char* list, const char* share, const char* connect) const;
    [[nodiscard]] std::vector<VLFriendPtr> interestedList() const;

    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<VLSegmentedControl> segmentedControl_;
    bool isToShareFromFB_ = true;
    bool isFacebookUser_ = false;
    ui::LayoutConstraintPtr collectionViewTop_;
    ui::LayoutConstraintPtr collectionViewLeadingConstraint_;
    ui::LayoutConstraintPtr collectionViewTrailingConstraint_;
    unsigned long selectedIndex_ = 0;
    std::vector<VLFriendPtr> collectionViewDatasource_;
    std::weak_ptr<VLSocialPresenceFriendsViewControllerDelegate> delegate_;
    std::shared_ptr<VLEvent> event_;
    std::vector<VLFriendPtr> goingPeople_;
    VLFriendSet interestedPeople_;
    std::shared_ptr<ui::TapGestureRecognizer> backgroundTap_;
};

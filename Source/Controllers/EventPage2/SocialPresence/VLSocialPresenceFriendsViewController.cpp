#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceFriendsViewController.h"

#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceTracking.h"
#include "Source/Services/VLFacebookManager.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLViewController.h"

#include "UIKit/Controllers/PanGestureRecognizer.h"
#include "UIKit/Controllers/Touch.h"
#include "UIKit/Controls/CollectionViewFlowLayout.h"
#include "UIKit/Controls/CollectionViewLayoutAttributes.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"
#include "UIKit/Core/ShapeLayer.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Format.h"

#include <algorithm>

namespace {

const std::string kHeaderIdentifier = "VLSocialPresenceHeader";
const std::string kFooterIdentifier = "VLSocialPresenceFooter";
constexpr double kSegmentHeight = 59;
constexpr double kListHeaderHeight = 60;
constexpr double kRowEstimate = 60;

template <class T> std::shared_ptr<T> lockAs(const std::weak_ptr<ns::Object>& weak) {
    return std::dynamic_pointer_cast<T>(weak.lock());
}

} // namespace

void VLSocialPresenceFriendsViewController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setAccessibilityIdentifier("SocialPresenceFriendsView");
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect::zero(), layout);
    collectionView_->setBackgroundColor(ui::Color::clearColor());
    collectionView_->setAccessibilityIdentifier("SocialPresenceCollectionView");
    // The sheet starts below the screen; the top constraint raises it.
    collectionViewTop_ = collectionView_->topAnchor().constraintEqualToAnchor(root->topAnchor(), 0);
    collectionViewLeadingConstraint_ =
        collectionView_->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 0);
    collectionViewTrailingConstraint_ =
        collectionView_->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), 0);
    ui::Layout()
        .add(root, {collectionView_})
        .add(collectionViewTop_)
        .add(collectionViewLeadingConstraint_)
        .add(collectionViewTrailingConstraint_)
        .add(collectionView_->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor(), 0))
        .activate();
    setView(root);
}

void VLSocialPresenceFriendsViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    setupUI();
    isFacebookUser_ = VLUser::currentUser()->isFacebookUser();
    isToShareFromFB_ = goingPeople_.size() + interestedPeople_.count() == 0;
    selectedIndex_ = 0;
    collectionViewDatasource_ = !goingPeople_.empty() ? goingPeople_ : interestedList();
}

void VLSocialPresenceFriendsViewController::setupUI() {
    auto self = selfAs<VLSocialPresenceFriendsViewController>();
    collectionView_->registerClass<VLSocialPresenceFriendsCollectionViewCell>(
        VLSocialPresenceFriendsCollectionViewCell::cellIdentifier);
    collectionView_->registerSupplementaryClass<VLSocialPresenceSectionCollectionReusableView>(
        ui::CollectionElementKindSectionHeader, kHeaderIdentifier);
    collectionView_->registerSupplementaryClass<ui::CollectionReusableView>(ui::CollectionElementKindSectionFooter,
                                                                            kFooterIdentifier);
    if (auto flow = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(collectionView_->collectionViewLayout())) {
        flow->setSectionHeadersPinToVisibleBounds(true);
    }
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
    view()->setBackgroundColor(ui::Color::clearColor());
    backgroundTap_ = std::make_shared<ui::TapGestureRecognizer>();
    std::weak_ptr<ns::Object> weak = weakSelf();
    backgroundTap_->addTarget([weak](ui::GestureRecognizer&) {
        if (auto sheet = lockAs<VLSocialPresenceFriendsViewController>(weak)) {
            sheet->tapViewToCancel();
        }
    });
    backgroundTap_->setDelegate(self);
    view()->addGestureRecognizer(backgroundTap_);
}

std::vector<VLFriendPtr> VLSocialPresenceFriendsViewController::interestedList() const {
    return interestedPeople_.allObjects();
}

VLSocialPresenceFriendsViewController::Mode VLSocialPresenceFriendsViewController::mode() const {
    if (!isFacebookUser_) {
        return Mode::Connect;
    }
    return isToShareFromFB_ ? Mode::Share : Mode::List;
}

double VLSocialPresenceFriendsViewController::safeAreaInsetBottom() const {
    return VLViewController::applicationSafeAreaInsets().bottom;
}

double VLSocialPresenceFriendsViewController::optionalHeightOnScreen() {
    // 399, not 400.
    return std::min(0.75 * view()->bounds().size.height, 399.0);
}

void VLSocialPresenceFriendsViewController::viewWillAppear(bool animated) {
    VLBaseViewController::viewWillAppear(animated);
    collectionViewTop_->setConstant(view()->bounds().size.height);
    trackPageLoad();
}

void VLSocialPresenceFriendsViewController::viewDidAppear(bool animated) {
    VLBaseViewController::viewDidAppear(animated);
    const double inset = safeAreaInsetBottom();
    double y = 0;
    switch (mode()) {
    case Mode::List:
        y = optionalHeightOnScreen();
        break;
    case Mode::Share:
        y = 110 +
            VLSocialPresenceShareView::heightForContentWithBottomInset(inset, collectionView_->bounds().size.width);
        break;
    case Mode::Connect:
        y = 110 + VLSocialPresenceConnectFaceBookView::heightForContentWithBottomInset(inset) + inset;
        break;
    }
    auto self = selfAs<VLSocialPresenceFriendsViewController>();
    const double x = view()->frame().origin.x;
    ui::View::animateWithDuration(
        0,
        [self, x, y] {
            self->collectionView_->setContentOffset({x, y});
        },
        [self](bool) { self->animateViewUp(); });
    if (segmentedControl_) {
        segmentedControl_->syncButtonFonts();
    }
}

void VLSocialPresenceFriendsViewController::animateViewUp() {
    auto self = selfAs<VLSocialPresenceFriendsViewController>();
    ui::View::animateWithDuration(0.3, [self] {
        self->collectionViewTop_->setConstant(100 + self->safeAreaInsetBottom());
        self->view()->setBackgroundColor(ui::Color::blackColor().colorWithAlphaComponent(0.5));
        self->view()->layoutIfNeeded();
    });
}

void VLSocialPresenceFriendsViewController::animateViewDown() {
    view()->layoutIfNeeded();
    collectionViewTop_->setConstant(view()->bounds().size.height);
    auto self = selfAs<VLSocialPresenceFriendsViewController>();
    ui::View::animateWithDuration(
        0.3,
        [self] {
            self->view()->setBackgroundColor(ui::Color::clearColor());
            self->view()->layoutIfNeeded();
        },
        [self](bool) {
            if (auto d = self->delegate()) {
                d->tapViewToCancel();
            }
        });
}

ui::Rect VLSocialPresenceFriendsViewController::frameForIndexPath(const ui::IndexPath& indexPath) {
    const auto attributes = collectionView_->layoutAttributesForItemAtIndexPath(indexPath);
    return attributes ? attributes->frame() : ui::Rect::zero();
}

void VLSocialPresenceFriendsViewController::setFullSize() {
    collectionViewLeadingConstraint_->setConstant(0);
    collectionViewTrailingConstraint_->setConstant(0);
}

// ---- Content ---------------------------------------------------------------------------------------

long VLSocialPresenceFriendsViewController::numberOfItemsInSection(ui::CollectionView&, long section) {
    if (section == 0) {
        return 1;
    }
    return mode() == Mode::List ? static_cast<long>(collectionViewDatasource_.size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell>
VLSocialPresenceFriendsViewController::cellForItemAtIndexPath(ui::CollectionView& cv, const ui::IndexPath& indexPath) {
    auto cell = cv.dequeueReusableCellAs<VLSocialPresenceFriendsCollectionViewCell>(
        VLSocialPresenceFriendsCollectionViewCell::cellIdentifier, indexPath);
    if (indexPath.section == 0) {
        // The spacer: taps on it close the sheet.
        cell->contentArea()->setBackgroundColor(ui::Color::clearColor());
        configureCell(*cell, nullptr);
        cell->setAccessibilityIdentifier("SocialPresenceSpacer");
        return cell;
    }
    cell->contentArea()->setBackgroundColor(ui::Color::whiteColor());
    cell->setAccessibilityIdentifier("SocialPresenceFriendCell");
    const auto item = static_cast<std::size_t>(indexPath.item());
    configureCell(*cell, item < collectionViewDatasource_.size() ? collectionViewDatasource_[item] : nullptr);
    return cell;
}

void VLSocialPresenceFriendsViewController::configureCell(VLSocialPresenceFriendsCollectionViewCell& cell,
                                                          const VLFriendPtr& data) {
    cell.setupData(data);
}

std::shared_ptr<ui::CollectionReusableView> VLSocialPresenceFriendsViewController::viewForSupplementaryElementOfKind(
    ui::CollectionView& cv, const std::string& kind, const ui::IndexPath& indexPath) {
    auto self = selfAs<VLSocialPresenceFriendsViewController>();
    if (kind == ui::CollectionElementKindSectionHeader && indexPath.section == 1) {
        auto header = cv.dequeueReusableSupplementaryView(kind, kHeaderIdentifier, indexPath);
        // The header comes with its place already given, so the rounded mask fits it.
        if (const auto attributes = cv.layoutAttributesForSupplementaryElementOfKind(kind, indexPath)) {
            header->setFrame(attributes->frame());
        }
        for (const auto& sub : header->subviews()) {
            sub->removeFromSuperview();
        }
        header->setBackgroundColor(ui::Color::whiteColor());
        auto mask = std::make_shared<ui::ShapeLayer>();
        mask->setPath(ui::BezierPath::bezierPathWithRoundedRect(
            header->bounds(), ui::RectCornerTopLeft | ui::RectCornerTopRight, {5, 5}));
        header->layer()->setMask(mask);
        switch (mode()) {
        case Mode::List: {
            if (!segmentedControl_) {
                setupSegmentedControl();
            }
            ui::Layout()
                .add(header, {segmentedControl_})
                .pin(segmentedControl_, header, ui::LayoutEdgeTop | ui::LayoutEdgeLeading)
                .width(segmentedControl_, header)
                .height(segmentedControl_, kSegmentHeight)
                .activate();
            break;
        }
        case Mode::Share: {
            auto share = VLSocialPresenceShareView::nibInstance();
            share->setFrame(header->frame());
            share->setDelegate(self);
            ui::Layout().add(header, {share}).pin(share, header).activate();
            share->updateMessageLabel();
            break;
        }
        case Mode::Connect: {
            auto connect = VLSocialPresenceConnectFaceBookView::nibInstance();
            connect->setDelegate(self);
            ui::Layout().add(header, {connect}).pin(connect, header).activate();
            break;
        }
        }
        return header;
    }
    if (kind == ui::CollectionElementKindSectionFooter && indexPath.section == 1) {
        auto footer = cv.dequeueReusableSupplementaryView(kind, kFooterIdentifier, indexPath);
        footer->setBackgroundColor(ui::Color::whiteColor());
        return footer;
    }
    VL_ASSERT(false, "Must return a cell from viewForSupplementaryElementOfKind: %@ %@", kind, indexPath);
    return nullptr;
}

std::optional<ui::Size> VLSocialPresenceFriendsViewController::sizeForItemAtIndexPath(ui::CollectionView& cv,
                                                                                      ui::CollectionViewLayout&,
                                                                                      const ui::IndexPath& indexPath) {
    const double width = cv.bounds().size.width;
    if (indexPath.section == 0) {
        return ui::Size{width, view()->bounds().size.height};
    }
    const auto item = static_cast<std::size_t>(indexPath.item());
    if (item >= collectionViewDatasource_.size()) {
        return ui::Size{width, kRowEstimate};
    }
    const double height =
        VLSocialPresenceFriendsCollectionViewCell::heightForContent(collectionViewDatasource_[item]->fullName());
    return ui::Size{width, height + (item == 0 ? 15 : 0)};
}

std::optional<ui::Size>
VLSocialPresenceFriendsViewController::referenceSizeForHeaderInSection(ui::CollectionView& cv,
                                                                       ui::CollectionViewLayout&, long section) {
    if (section == 0) {
        return ui::Size{0, 0};
    }
    const double width = cv.bounds().size.width;
    switch (mode()) {
    case Mode::List:
        return ui::Size{width, kListHeaderHeight};
    case Mode::Share:
        return ui::Size{width, VLSocialPresenceShareView::heightForContentWithBottomInset(0, width)};
    case Mode::Connect:
        return ui::Size{width,
                        VLSocialPresenceConnectFaceBookView::heightForContentWithBottomInset(safeAreaInsetBottom())};
    }
    return ui::Size{0, 0};
}

std::optional<ui::Size>
VLSocialPresenceFriendsViewController::referenceSizeForFooterInSection(ui::CollectionView& cv,
                                                                       ui::CollectionViewLayout&, long section) {
    if (section == 0 || mode() != Mode::List) {
        return ui::Size{0, 0};
    }
    const double width = cv.bounds().size.width;
    const double optional = optionalHeightOnScreen();
    const double rows = 60.0 * static_cast<double>(collectionViewDatasource_.size());
    if (optional > rows) {
        return ui::Size{width, optional - safeAreaInsetBottom() - 60 - rows};
    }
    return ui::Size{width, 20};
}

void VLSocialPresenceFriendsViewController::didSelectItemAtIndexPath(ui::CollectionView&,
                                                                     const ui::IndexPath& indexPath) {
    if (indexPath.section == 0) {
        tapViewToCancel();
    }
}

void VLSocialPresenceFriendsViewController::didEndDisplayingSupplementaryView(ui::CollectionView& cv,
                                                                              ui::CollectionReusableView&,
                                                                              const std::string& kind,
                                                                              const ui::IndexPath& indexPath) {
    // The header left through the bottom: the sheet was flicked down.
    if (kind == ui::CollectionElementKindSectionHeader && indexPath.section == 1 && cv.bounds().size.height > 5 &&
        cv.contentOffset().y < 200) {
        tapViewToCancel();
    }
}

// ---- Scrolling and touches -------------------------------------------------------------------------

void VLSocialPresenceFriendsViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (scrollView.contentOffset().y < safeAreaInsetBottom() + 400) {
        scrollView.setPagingEnabled(true);
    }
}

void VLSocialPresenceFriendsViewController::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
    scrollView.setPagingEnabled(false);
    auto pan = std::dynamic_pointer_cast<ui::PanGestureRecognizer>(scrollView.panGestureRecognizer());
    if (pan && pan->velocityInView(scrollView.selfAs<ui::View>()).y < 0) {
        trackWithProp61("Click: Expand List");
    }
}

void VLSocialPresenceFriendsViewController::scrollViewWillEndDragging(ui::ScrollView& scrollView, ui::Point velocity,
                                                                      ui::Point&) {
    if (velocity.y < 0) {
        scrollView.setPagingEnabled(true);
        trackWithProp61("Click: Collapse List Slide");
    }
}

std::optional<bool> VLSocialPresenceFriendsViewController::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&,
                                                                                               const ui::Touch& touch) {
    auto touched = touch.view();
    if (touched && (touched == collectionView_ || touched->isDescendantOfView(collectionView_))) {
        collectionView_->setPagingEnabled(false);
        return false;
    }
    return true;
}

// ---- Actions ---------------------------------------------------------------------------------------

void VLSocialPresenceFriendsViewController::setupSegmentedControl() {
    const double width = collectionView_->bounds().size.width;
    segmentedControl_ = std::make_shared<VLSegmentedControl>(ui::Rect{0, 0, width, kSegmentHeight});
    std::vector<std::string> titles;
    if (!goingPeople_.empty()) {
        titles.push_back(VLString::localized("velbrin_explore_going"));
    }
    if (interestedPeople_.count() > 0) {
        titles.push_back(VLString::localized("velbrin_explore_interested"));
    }
    segmentedControl_->setNormalFont(VLFont::boldVelbrinFontOfSize(18));
    segmentedControl_->setSelectedFont(VLFont::boldVelbrinFontOfSize(18));
    segmentedControl_->setUnderlineHeight(5);
    segmentedControl_->setNormalTitleColor(VLColor::velbrinGray30Color());
    segmentedControl_->setSelectedTitleColor(VLColor::velbrinSlateColor());
    segmentedControl_->setupWithTitles(titles, static_cast<VLSegmentType>(0));
    segmentedControl_->setDelegate(selfAs<VLSocialPresenceFriendsViewController>());
    segmentedControl_->selectIndex(selectedIndex_);
    segmentedControl_->setAccessibilityIdentifier("SocialPresenceSegmentedControl");
    auto separator = std::make_shared<ui::View>(ui::Rect{20, kSegmentHeight, width - 40, 1});
    separator->setBackgroundColor(VLColor::velbrinGray20Color());
    segmentedControl_->addSubview(separator);
}

void VLSocialPresenceFriendsViewController::didSelectSegmentAtIndex(unsigned long index) {
    selectedIndex_ = index;
    std::string click;
    if (index == 0) {
        collectionViewDatasource_ = goingPeople_;
        click = "Click Going";
    } else {
        collectionViewDatasource_ = interestedList();
        click = "Click Interested";
    }
    collectionView_->reloadData();
    trackWithProp61(click);
}

void VLSocialPresenceFriendsViewController::tapViewToCancel() {
    animateViewDown();
    std::string kind = "Share";
    if (goingPeople_.size() + interestedPeople_.count() > 0) {
        kind = "List";
    }
    if (!VLUser::currentUser()->isFacebookUser()) {
        kind = "FB Connect";
    }
    trackWithProp61(ns::format("Click: Collapse %@ Background Tap", kind));
}

void VLSocialPresenceFriendsViewController::laterButtonClicked() {
    animateViewDown();
    trackWithProp61("Click: Maybe later");
}

void VLSocialPresenceFriendsViewController::shareButtonClicked() {
    animateViewDown();
    if (auto d = delegate()) {
        d->tapShareButton();
    }
    trackWithProp61("Click: Share to friends");
}

void VLSocialPresenceFriendsViewController::fbButtonClicked() {
    if (auto d = delegate()) {
        d->tapFacebookConnect();
    }
    tapViewToCancel();
    std::weak_ptr<ns::Object> weak = weakSelf();
    const auto report = [weak](const std::optional<std::string>& prop61) {
        if (auto sheet = lockAs<VLSocialPresenceFriendsViewController>(weak)) {
            if (prop61) {
                sheet->trackName(sheet->trackingPageName(), prop61, "Link to facebook in Social Presence");
            }
        }
    };
    VLFacebookManager::sharedInstance()->connectWithFacebookFrom(
        selfAs<ui::ViewController>(),
        [weak, report] {
            report("FB Link: link success");
            if (auto sheet = lockAs<VLSocialPresenceFriendsViewController>(weak)) {
                if (auto d = sheet->delegate()) {
                    d->showSocialPresence();
                }
            }
        },
        [weak, report](long code, const std::string& message) {
            switch (code) {
            case 0:
            case 1:
                report("FB Link: link failure fb account already linked");
                break;
            case 2:
                break;
            default:
                report("FB Link: link failure unknown");
                break;
            }
            // An empty message (a cancel) shows nothing.
            VLAlertView::showSimpleAlert(message);
            if (auto sheet = lockAs<VLSocialPresenceFriendsViewController>(weak)) {
                if (auto d = sheet->delegate()) {
                    d->showSocialPresence();
                }
            }
        });
    trackWithProp61("Click: Connect with FB");
}

// ---- Reports ---------------------------------------------------------------------------------------

std::string VLSocialPresenceFriendsViewController::kindForReports(const char* list, const char* share,
                                                                  const char* connect) const {
    std::string kind = share;
    if (goingPeople_.size() + interestedPeople_.count() > 0) {
        kind = list;
    }
    if (!isFacebookUser_) {
        kind = connect;
    }
    return kind;
}

void VLSocialPresenceFriendsViewController::trackPageLoad() {
    std::string prop61 = "Page View: Event Page SP Share";
    std::string prop62 = "Event Page SP Share";
    VLFriendSet everyone;
    everyone.addObjectsFromArray(interestedPeople_.allObjects());
    everyone.addObjectsFromArray(goingPeople_);
    if (everyone.count() > 0) {
        prop61 = ns::format("Page View: Event Page SP List badge %li, going %li, interested %li",
                            static_cast<long>(everyone.count()), static_cast<long>(goingPeople_.size()),
                            static_cast<long>(interestedPeople_.count()));
        prop62 = "Event Page SP List";
    }
    if (!isFacebookUser_) {
        prop61 = "Page View: Event Page SP FB Connect";
        prop62 = "Event Page SP FB Connect";
    }
    VLSocialPresenceTracking::track(event_, prop61, prop62);
}

void VLSocialPresenceFriendsViewController::trackWithProp61(const std::string& prop61) {
    VLSocialPresenceTracking::track(
        event_, prop61, kindForReports("Event Page SP List", "Event Page SP Share", "Event Page SP FB Connect"));
}

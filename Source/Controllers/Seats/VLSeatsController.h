#pragma once
// The older seats screen, only as far as it hosts the social presence bubble and friends sheet over its seat
// map, the one-time messaging interstitial on choosing a quantity, its filter and sort bar and its
// zero-inventory view.

#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceFriendsViewController.h"
#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceView.h"
#include "Source/Controllers/EventPage2/VLEventPageViewContainer.h"
#include "Source/Controllers/Seats/VLEventFilterView.h"
#include "Source/Controllers/Seats/VLNoInventoryEventView.h"

#include "VLNetwork/VLRequest.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class VLEvent;
class VLSeatFilterParameter;

class VLSeatsController : public VLBaseViewController,
                          public VLSocialPresenceViewDelegate,
                          public VLSocialPresenceFriendsViewControllerDelegate,
                          public VLEventFilterViewDelegate,
                          public VLNoInventoryEventViewDelegate,
                          public VLEventPageRoutingViewControllerProtocol {
public:
    explicit VLSeatsController(std::shared_ptr<VLEvent> event);
    [[nodiscard]] std::string className() const override { return "VLSeatsController"; }

    void loadView() override;
    void viewDidAppear(bool animated) override;

    // Social presence.
    void loadDataFromSocialBFN();
    void onTapSocialPresenceViews() override;
    void tapViewToCancel() override;
    void tapShareButton() override;
    void showSocialPresence() override;
    void tapFacebookConnect() override;

    // The quantity choice: the messaging interstitial first when it is due; `rest` is the rest of the choice.
    void selectQuanity(long quantity, std::function<void()> rest);
    [[nodiscard]] static bool shouldShowMessageInterstitial(long quantity);

    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& seatMapView() const { return seatMapView_; }
    [[nodiscard]] const std::shared_ptr<VLSocialPresenceView>& socialPresenceView() const {
        return socialPresenceView_;
    }
    [[nodiscard]] const std::shared_ptr<VLSocialPresenceFriendsViewController>&
    socialPresenceFriendsViewController() const {
        return socialPresenceFriendsViewController_;
    }

    // Filter and sort bar (VLSeatsController+FilterPage.cpp).
    void setSortType(long sortType);
    [[nodiscard]] long sortType() const;
    void setupFilterBar();
    void setupFilterView();
    void removeShimmeringView();
    std::optional<bool> loadFilterPage() override;
    std::optional<bool> loadSortPage() override;
    [[nodiscard]] const std::shared_ptr<VLEventFilterView>& filterBar() const { return filterBar_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& filterBarContainer() const { return filterBarContainer_; }
    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParameter() const { return filterParameter_; }
    void setFilterParameter(std::shared_ptr<VLSeatFilterParameter> filter) { filterParameter_ = std::move(filter); }
    // The quantity preselect picker opens with the screen: the bar shows its placeholder until it is left.
    [[nodiscard]] bool showsQuantityPreselect() const { return showsQuantityPreselect_; }
    void setShowsQuantityPreselect(bool value) { showsQuantityPreselect_ = value; }
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    void setIsLoading(bool value) { isLoading_ = value; }

    // Zero inventory (VLSeatsController+UIHelper.cpp).
    void showEmptyInventoryPage();
    [[nodiscard]] bool shouldShowEmptyInventoryPage() const;
    void createNotification() override;
    void deleteNotification() override;
    void offerTickets() override;
    [[nodiscard]] const std::shared_ptr<VLNoInventoryEventView>& noInventoryEventView() const {
        return noInventoryEventView_;
    }
    [[nodiscard]] bool usedForPriceRecommendation() const { return usedForPriceRecommendation_; }
    void setUsedForPriceRecommendation(bool value) { usedForPriceRecommendation_ = value; }
    std::shared_ptr<ui::ViewController> routingViewController() override { return selfAs<ui::ViewController>(); }

private:
    void showSocialPresenceViews();
    void addEmptyInventoryView();

    std::shared_ptr<VLEvent> event_;
    std::shared_ptr<ui::View> seatMapView_;
    std::shared_ptr<VLSocialPresenceView> socialPresenceView_;
    std::shared_ptr<VLSocialPresenceFriendsViewController> socialPresenceFriendsViewController_;
    bool seatMapShown_ = false;

    std::shared_ptr<ui::View> filterBarContainer_;
    std::shared_ptr<VLEventFilterView> filterBar_;
    std::shared_ptr<VLSeatFilterParameter> filterParameter_;
    mutable std::mutex sortLock_;
    long sortType_ = 0;
    bool showsQuantityPreselect_ = false;
    bool isLoading_ = false;
    std::shared_ptr<VLNoInventoryEventView> noInventoryEventView_;
    bool usedForPriceRecommendation_ = false;
};

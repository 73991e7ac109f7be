#pragma once
// The older seats screen, only as far as it hosts the social presence bubble and friends sheet over its seat
// map and the one-time messaging interstitial on choosing a quantity.

#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceFriendsViewController.h"
#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceView.h"

#include "VLNetwork/VLRequest.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include <functional>
#include <memory>
#include <string>

class VLEvent;

class VLSeatsController : public VLBaseViewController,
                          public VLSocialPresenceViewDelegate,
                          public VLSocialPresenceFriendsViewControllerDelegate {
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

private:
    void showSocialPresenceViews();

    std::shared_ptr<VLEvent> event_;
    std::shared_ptr<ui::View> seatMapView_;
    std::shared_ptr<VLSocialPresenceView> socialPresenceView_;
    std::shared_ptr<VLSocialPresenceFriendsViewController> socialPresenceFriendsViewController_;
    bool seatMapShown_ = false;
};

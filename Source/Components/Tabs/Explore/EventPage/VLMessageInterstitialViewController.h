#pragma once
// The one-time invitation to pick seats together with friends in the messaging extension: a short video from
// cloud storage, a message, a check-it-out button that opens the extension's short link and a no-thanks
// button. Writes "VLMessageInterstitialShown" when released, so it shows once per installation.

#include "AVFoundation/Player.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"

#include "Foundation/IO/Data.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

inline const std::string VLMessageInterstitialShownKey = "VLMessageInterstitialShown";

class VLMessageInterstitialViewController : public ui::ViewController {
public:
    inline static const std::string videoPath = "ios/assets/videos/imsg_interstitial.mp4";
    static constexpr std::size_t maximumDownloadSize = 1048576;
    inline static const std::string localFileName = "imsg_interstitial.mp4";

    VLMessageInterstitialViewController() = default;
    ~VLMessageInterstitialViewController() override;
    [[nodiscard]] std::string className() const override { return "VLMessageInterstitialViewController"; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

    void downloadVideo();
    void setupVideoWithData(const std::optional<ns::Data>& data);
    void playVideo();
    void pauseVideo();
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void addKVO();
    void removeKVO();
    void observeReadyForDisplay();
    void okAction();
    void noThanksAction();

    [[nodiscard]] const std::shared_ptr<av::Player>& avPlayer() const { return avPlayer_; }
    [[nodiscard]] const std::shared_ptr<av::PlayerLayer>& videoLayer() const { return videoLayer_; }
    [[nodiscard]] std::shared_ptr<ui::View> videoView() const { return videoView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> videoPlaceholderView() const { return videoPlaceholderView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> messageLabel() const { return messageLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> okButton() const { return okButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> noThanksButton() const { return noThanksButton_.lock(); }
    [[nodiscard]] bool kvoAdded() const { return kvoAdded_; }

private:
    std::shared_ptr<av::Player> avPlayer_;
    std::shared_ptr<av::PlayerLayer> videoLayer_;
    std::weak_ptr<ui::View> videoView_;
    std::weak_ptr<ui::ImageView> videoPlaceholderView_;
    std::weak_ptr<ui::Label> messageLabel_;
    std::weak_ptr<ui::Button> okButton_;
    std::weak_ptr<ui::Button> noThanksButton_;
    bool kvoAdded_ = false;
    long kvoToken_ = 0;
    bool observingApplication_ = false;
};

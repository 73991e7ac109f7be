#include "Source/Components/Tabs/Explore/EventPage/VLMessageInterstitialViewController.h"

#include "Source/VLAppSettings.h"

#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/Application.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Dispatch/OperationQueue.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/URL.h"
#include "Foundation/IO/UserDefaults.h"

#include <filesystem>

namespace {

template <class T> std::shared_ptr<T> lockAs(const std::weak_ptr<ns::Object>& weak) {
    return std::dynamic_pointer_cast<T>(weak.lock());
}

} // namespace

VLMessageInterstitialViewController::~VLMessageInterstitialViewController() {
    removeKVO();
    if (observingApplication_) {
        ns::NotificationCenter::defaultCenter()->removeObserver(this);
    }
    ns::UserDefaults::standardUserDefaults()->setBool(true, VLMessageInterstitialShownKey);
}

// The screen's layout: the video area with its placeholder on top, the message and the two buttons below.
void VLMessageInterstitialViewController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::whiteColor());
    root->setAccessibilityIdentifier("VLMessageInterstitialView");
    auto video = std::make_shared<ui::View>();
    video->setBackgroundColor(VLColor::velBrinDividerColor());
    video->setClipsToBounds(true);
    video->setAccessibilityIdentifier("MessageInterstitialVideoView");
    auto placeholder = std::make_shared<ui::ImageView>(ui::Image::imageNamed("imsg-interstitial-placeholder"));
    placeholder->setContentMode(ui::ViewContentModeCenter);
    placeholder->setBackgroundColor(VLColor::velBrinDividerColor());
    placeholder->setAccessibilityIdentifier("MessageInterstitialPlaceholder");
    auto message = std::make_shared<ui::Label>();
    message->setNumberOfLines(0);
    message->setTextAlignment(ui::TextAlignmentCenter);
    message->setAccessibilityIdentifier("MessageInterstitialMessageLabel");
    auto ok = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    VLButton::setButtonType(*ok, 1);
    ok->setAccessibilityIdentifier("MessageInterstitialOkButton");
    auto noThanks = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    VLButton::setButtonType(*noThanks, 4);
    noThanks->setAccessibilityIdentifier("MessageInterstitialNoThanksButton");
    auto safe = root->safeAreaLayoutGuide();
    ui::Layout()
        .add(root, {video, placeholder, message, ok, noThanks})
        .pin(video, safe, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {.top = 40, .leading = 20, .trailing = 20})
        .pin(placeholder, video)
        .below(message, video, 30)
        .pin(message, safe, ui::LayoutEdgesHorizontal, {.leading = 30, .trailing = 30})
        .pin(noThanks, safe, ui::LayoutEdgeBottom | ui::LayoutEdgesHorizontal,
             {.leading = 20, .bottom = 20, .trailing = 20})
        .height(noThanks, 44)
        .add(ok->bottomAnchor().constraintEqualToAnchor(noThanks->topAnchor(), -12))
        .pin(ok, safe, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .height(ok, 44)
        .activate();
    // The clip is 16:9.
    ui::Layout().add(video->heightAnchor().constraintEqualToAnchor(video->widthAnchor(), 9.0 / 16.0, 0)).activate();
    videoView_ = video;
    videoPlaceholderView_ = placeholder;
    messageLabel_ = message;
    okButton_ = ok;
    noThanksButton_ = noThanks;
    ui::onTap(*ok, this, [](VLMessageInterstitialViewController& self) { self.okAction(); });
    ui::onTap(*noThanks, this, [](VLMessageInterstitialViewController& self) { self.noThanksAction(); });
    setView(root);
}

void VLMessageInterstitialViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    if (auto label = messageLabel()) {
        label->setText(VLString::localized("velbrin_explore_get_seats_voting_with_imessage"));
        label->setFont(VLFont::velBrinFontOfSize(20));
        label->setTextColor(VLColor::velbrinSlateColor());
    }
    if (auto ok = okButton()) {
        ok->setTitle(VLString::localized("velbrin_explore_check_it_out"), ui::ControlStateNormal);
        ok->layer()->setCornerRadius(2);
    }
    if (auto noThanks = noThanksButton()) {
        noThanks->setTitle(VLString::localized("velbrin_generic_no_thanks"), ui::ControlStateNormal);
    }
    downloadVideo();
}

void VLMessageInterstitialViewController::viewWillLayoutSubviews() {
    ui::ViewController::viewWillLayoutSubviews();
    if (auto video = videoView(); video && videoLayer_) {
        videoLayer_->setFrame(video->bounds());
    }
}

void VLMessageInterstitialViewController::downloadVideo() {
    std::weak_ptr<ns::Object> weak = weakSelf();
    VLFirebaseManager::sharedManager()->storageReferenceForChild(
        videoPath, maximumDownloadSize, [weak](const std::optional<ns::Data>& data, const ns::ErrorPtr& error) {
            if (error) {
                VL_LOG_ERROR("Failed to download imsg video with error %@", error->localizedDescription());
                return;
            }
            ns::OperationQueue::mainQueue()->addOperationWithBlock([weak, data] {
                if (auto self = lockAs<VLMessageInterstitialViewController>(weak)) {
                    self->setupVideoWithData(data);
                }
            });
        });
}

void VLMessageInterstitialViewController::setupVideoWithData(const std::optional<ns::Data>& data) {
    if (!data) {
        return;
    }
    const std::string path = (std::filesystem::path(ns::FileManager::temporaryDirectory()) / localFileName).string();
    if (!data->writeToFile(path, true)) {
        return;
    }
    avPlayer_ = av::Player::playerWithURL(ns::URL::fileURLWithPath(path));
    // The picture stays on the last frame.
    avPlayer_->setActionAtItemEnd(av::PlayerActionAtItemEndNone);
    videoLayer_ = av::PlayerLayer::playerLayerWithPlayer(avPlayer_);
    videoLayer_->setVideoGravity(av::AVLayerVideoGravityResizeAspect);
    videoLayer_->setShouldRasterize(true);
    if (auto video = videoView()) {
        video->layer()->addSublayer(videoLayer_);
        videoLayer_->setFrame(video->bounds());
    }
    addKVO();
    playVideo();
    if (!observingApplication_) {
        observingApplication_ = true;
        auto center = ns::NotificationCenter::defaultCenter();
        auto self = selfAs<VLMessageInterstitialViewController>();
        center->addObserver(
            self, [this](const ns::Notification&) { applicationWillResignActive(); },
            ui::UIApplicationWillResignActiveNotification);
        center->addObserver(
            self, [this](const ns::Notification&) { applicationDidBecomeActive(); },
            ui::UIApplicationDidBecomeActiveNotification);
    }
}

void VLMessageInterstitialViewController::playVideo() {
    if (avPlayer_) {
        avPlayer_->seekToTime(0);
        avPlayer_->play();
    }
}

void VLMessageInterstitialViewController::pauseVideo() {
    if (avPlayer_) {
        avPlayer_->pause();
    }
}

void VLMessageInterstitialViewController::applicationWillResignActive() {
    pauseVideo();
}

void VLMessageInterstitialViewController::applicationDidBecomeActive() {
    // From the beginning again.
    playVideo();
}

void VLMessageInterstitialViewController::addKVO() {
    if (!videoLayer_) {
        return;
    }
    kvoAdded_ = true;
    std::weak_ptr<ns::Object> weak = weakSelf();
    kvoToken_ = videoLayer_->observeReadyForDisplay([weak] {
        if (auto self = lockAs<VLMessageInterstitialViewController>(weak)) {
            self->observeReadyForDisplay();
        }
    });
}

void VLMessageInterstitialViewController::removeKVO() {
    if (!kvoAdded_) {
        return;
    }
    if (videoLayer_) {
        videoLayer_->stopObservingReadyForDisplay(kvoToken_);
    }
    kvoAdded_ = false;
}

void VLMessageInterstitialViewController::observeReadyForDisplay() {
    if (!videoLayer_ || !videoLayer_->isReadyForDisplay()) {
        return;
    }
    std::weak_ptr<ns::Object> weak = weakSelf();
    ns::OperationQueue::mainQueue()->addOperationWithBlock([weak] {
        if (auto self = lockAs<VLMessageInterstitialViewController>(weak)) {
            if (auto placeholder = self->videoPlaceholderView()) {
                placeholder->setHidden(true);
            }
        }
    });
}

void VLMessageInterstitialViewController::okAction() {
    const auto url = ns::URL::URLWithString(VLAppSettings::current().messagingShortLink);
    auto application = ui::Application::sharedApplication();
    if (!url || !application->canOpenURL(*url)) {
        return;
    }
    std::weak_ptr<ns::Object> weak = weakSelf();
    application->openURL(*url, ns::Value(), [weak](bool) {
        if (auto self = lockAs<VLMessageInterstitialViewController>(weak)) {
            self->dismiss(true);
        }
    });
}

void VLMessageInterstitialViewController::noThanksAction() {
    dismiss(true);
}

#include "AVFoundation/Player.h"

#include "Foundation/Dispatch/DispatchQueue.h"

#include <algorithm>

namespace av {

namespace {

constexpr double kTickInterval = 1.0 / 30;

// Observers of a player or a layer, by token.
template <class Block> long addTo(std::map<long, Block>& observers, long& nextToken, Block block) {
    const long token = nextToken++;
    observers.emplace(token, std::move(block));
    return token;
}

template <class Block> void callAll(const std::map<long, Block>& observers) {
    // A copy: an observer may remove itself.
    const auto copy = observers;
    for (const auto& [token, block] : copy) {
        if (block) {
            block();
        }
    }
}

} // namespace

std::shared_ptr<Player> Player::playerWithURL(const ns::URL& url) {
    auto player = std::make_shared<Player>(url);
    player->start();
    return player;
}

Player::Player(ns::URL url) : url_(std::move(url)) {}

Player::~Player() {
    if (timer_) {
        timer_->invalidate();
    }
}

void Player::start() {
    std::weak_ptr<ns::Object> weak = weakSelf();
    const std::string path = url_.isFileURL() ? url_.path() : std::string();
    ns::DispatchQueue::global()->async([weak, path] {
        DecodedVideo video;
        if (path.empty()) {
            video.error = "only file URLs are played";
        } else {
            video = decodeVideoFile(path);
        }
        ns::DispatchQueue::main()->async([weak, video = std::move(video)]() mutable {
            if (auto self = std::dynamic_pointer_cast<Player>(weak.lock())) {
                self->decoded(std::move(video));
            }
        });
    });
}

void Player::decoded(DecodedVideo video) {
    video_ = std::move(video);
    status_ = video_.frames.empty() ? PlayerStatusFailed : PlayerStatusReadyToPlay;
    anchor_ = ns::Clock::current()->now();
    shownFrame_ = frameIndexAt(currentTime());
    notify();
}

double Player::currentTime() const {
    if (rate_ == 0) {
        return position_;
    }
    const double elapsed = ns::Clock::seconds(ns::Clock::current()->now() - anchor_);
    const double time = position_ + elapsed * rate_;
    return video_.duration > 0 && status_ == PlayerStatusReadyToPlay ? std::min(time, video_.duration) : time;
}

void Player::play() {
    if (rate_ != 0) {
        return;
    }
    // A player that has not decoded yet starts its clock when the pictures arrive.
    anchor_ = ns::Clock::current()->now();
    rate_ = 1;
    std::weak_ptr<ns::Object> weak = weakSelf();
    timer_ = ns::Timer::scheduledTimerWithTimeInterval(kTickInterval, true, [weak](ns::Timer&) {
        if (auto self = std::dynamic_pointer_cast<Player>(weak.lock())) {
            self->tick();
        }
    });
}

void Player::pause() {
    if (rate_ == 0) {
        return;
    }
    position_ = currentTime();
    rate_ = 0;
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

void Player::seekToTime(double seconds) {
    position_ = std::max(0.0, seconds);
    anchor_ = ns::Clock::current()->now();
    const std::size_t frame = frameIndexAt(position_);
    if (frame != shownFrame_) {
        shownFrame_ = frame;
        notify();
    }
}

void Player::tick() {
    if (status_ != PlayerStatusReadyToPlay) {
        anchor_ = ns::Clock::current()->now();
        return;
    }
    const double time = currentTime();
    if (time >= video_.duration) {
        // The end: "none" and "pause" both keep the last picture; only pausing changes the rate.
        position_ = video_.duration;
        anchor_ = ns::Clock::current()->now();
        if (actionAtItemEnd_ == PlayerActionAtItemEndPause) {
            pause();
        }
    }
    const std::size_t frame = frameIndexAt(std::min(time, video_.duration));
    if (frame != shownFrame_) {
        shownFrame_ = frame;
        notify();
    }
}

std::size_t Player::frameIndexAt(double time) const {
    const auto& frames = video_.frames;
    if (frames.empty()) {
        return 0;
    }
    const auto after = std::upper_bound(frames.begin(), frames.end(), time,
                                        [](double t, const VideoFrame& frame) { return t < frame.time; });
    return after == frames.begin() ? 0 : static_cast<std::size_t>(after - frames.begin() - 1);
}

std::shared_ptr<ui::Image> Player::currentImage() const {
    if (video_.frames.empty()) {
        return nullptr;
    }
    return video_.frames[std::min(shownFrame_, video_.frames.size() - 1)].image;
}

long Player::addObserver(Observer observer) {
    return addTo(observers_, nextToken_, std::move(observer));
}

void Player::removeObserver(long token) {
    observers_.erase(token);
}

void Player::notify() {
    callAll(observers_);
}

// ---- Layer -----------------------------------------------------------------------------------------

std::shared_ptr<PlayerLayer> PlayerLayer::playerLayerWithPlayer(std::shared_ptr<Player> player) {
    auto layer = std::make_shared<PlayerLayer>();
    layer->player_ = std::move(player);
    layer->setContentsGravity(ui::kCAGravityResizeAspect);
    if (layer->player_) {
        std::weak_ptr<ns::Object> weak = layer->weakSelf();
        layer->playerToken_ = layer->player_->addObserver([weak] {
            if (auto self = std::dynamic_pointer_cast<PlayerLayer>(weak.lock())) {
                self->playerChanged();
            }
        });
        layer->playerChanged();
    }
    return layer;
}

PlayerLayer::~PlayerLayer() {
    if (player_ && playerToken_) {
        player_->removeObserver(playerToken_);
    }
}

void PlayerLayer::setVideoGravity(const std::string& gravity) {
    videoGravity_ = gravity;
    if (gravity == AVLayerVideoGravityResizeAspectFill) {
        setContentsGravity(ui::kCAGravityResizeAspectFill);
    } else if (gravity == AVLayerVideoGravityResize) {
        setContentsGravity(ui::kCAGravityResize);
    } else {
        setContentsGravity(ui::kCAGravityResizeAspect);
    }
}

void PlayerLayer::playerChanged() {
    auto image = player_ ? player_->currentImage() : nullptr;
    setContents(image);
    const bool ready = image != nullptr;
    if (ready != readyForDisplay_) {
        readyForDisplay_ = ready;
        callAll(readyObservers_);
    }
}

long PlayerLayer::observeReadyForDisplay(ReadyObserver observer) {
    return addTo(readyObservers_, nextToken_, std::move(observer));
}

void PlayerLayer::stopObservingReadyForDisplay(long token) {
    readyObservers_.erase(token);
}

} // namespace av

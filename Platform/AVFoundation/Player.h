#pragma once
// The video player and its layer. A player decodes its file whole on a background queue (small clips only),
// then plays it against ns::Clock on the main run loop, so tests drive playback with a manual clock. The layer
// shows the player's current picture and says when it has one to show (ready for display).

#include "AVFoundation/VideoDecoder.h"

#include "UIKit/Core/Layer.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/Timer.h"
#include "Foundation/IO/URL.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace av {

enum PlayerStatus : long { PlayerStatusUnknown = 0, PlayerStatusReadyToPlay = 1, PlayerStatusFailed = 2 };
enum PlayerActionAtItemEnd : long {
    PlayerActionAtItemEndAdvance = 0,
    PlayerActionAtItemEndPause = 1,
    PlayerActionAtItemEndNone = 2,
};

inline const std::string AVLayerVideoGravityResizeAspect = "AVLayerVideoGravityResizeAspect";
inline const std::string AVLayerVideoGravityResizeAspectFill = "AVLayerVideoGravityResizeAspectFill";
inline const std::string AVLayerVideoGravityResize = "AVLayerVideoGravityResize";

class Player : public ns::Object {
public:
    using Observer = std::function<void()>;

    // Starts decoding a file URL at once; call on the main thread.
    [[nodiscard]] static std::shared_ptr<Player> playerWithURL(const ns::URL& url);
    ~Player() override;
    [[nodiscard]] std::string className() const override { return "AVPlayer"; }

    void play();
    void pause();
    void seekToTime(double seconds);
    [[nodiscard]] float rate() const { return rate_; }
    [[nodiscard]] double currentTime() const;
    [[nodiscard]] double duration() const { return video_.duration; }
    [[nodiscard]] PlayerStatus status() const { return status_; }
    [[nodiscard]] const std::string& errorDescription() const { return video_.error; }
    [[nodiscard]] PlayerActionAtItemEnd actionAtItemEnd() const { return actionAtItemEnd_; }
    void setActionAtItemEnd(PlayerActionAtItemEnd action) { actionAtItemEnd_ = action; }
    // The picture at the current time; null until decoded.
    [[nodiscard]] std::shared_ptr<ui::Image> currentImage() const;
    [[nodiscard]] std::size_t frameCount() const { return video_.frames.size(); }

    // Runs on the main thread after every change of picture or status.
    long addObserver(Observer observer);
    void removeObserver(long token);

    explicit Player(ns::URL url);

private:
    void start();
    void decoded(DecodedVideo video);
    void tick();
    void notify();
    [[nodiscard]] std::size_t frameIndexAt(double time) const;

    ns::URL url_;
    DecodedVideo video_;
    PlayerStatus status_ = PlayerStatusUnknown;
    PlayerActionAtItemEnd actionAtItemEnd_ = PlayerActionAtItemEndPause;
    float rate_ = 0;
    double position_ = 0;           // seconds, at anchor_ while playing
    ns::Clock::TimePoint anchor_{}; // when position_ was taken
    std::shared_ptr<ns::Timer> timer_;
    std::size_t shownFrame_ = 0;
    std::map<long, Observer> observers_;
    long nextToken_ = 1;
};

class PlayerLayer : public ui::Layer {
public:
    using ReadyObserver = std::function<void()>;

    [[nodiscard]] static std::shared_ptr<PlayerLayer> playerLayerWithPlayer(std::shared_ptr<Player> player);
    ~PlayerLayer() override;
    [[nodiscard]] std::string className() const override { return "AVPlayerLayer"; }

    [[nodiscard]] const std::shared_ptr<Player>& player() const { return player_; }
    [[nodiscard]] const std::string& videoGravity() const { return videoGravity_; }
    void setVideoGravity(const std::string& gravity);
    // Whether the layer has a picture of the player to show.
    [[nodiscard]] bool isReadyForDisplay() const { return readyForDisplay_; }
    // The explicit change signal of isReadyForDisplay (main thread).
    long observeReadyForDisplay(ReadyObserver observer);
    void stopObservingReadyForDisplay(long token);

    PlayerLayer() = default;

private:
    void playerChanged();

    std::shared_ptr<Player> player_;
    long playerToken_ = 0;
    std::string videoGravity_ = AVLayerVideoGravityResizeAspect;
    bool readyForDisplay_ = false;
    std::map<long, ReadyObserver> readyObservers_;
    long nextToken_ = 1;
};

} // namespace av

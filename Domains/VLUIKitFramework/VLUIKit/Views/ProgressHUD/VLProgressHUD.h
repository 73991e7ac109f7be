#pragma once
// The process-wide spinner a screen centres in a view while it waits for a request. One spinner exists; it
// shows in one view or none. Callable from any thread: the work is queued on the main queue in call order.

#include "UIKit/Controls/ImageView.h"

#include <memory>

class VLProgressHUD {
public:
    static constexpr unsigned long kFrameCount = 37;

    // Centres the spinner in `view` (moving it from any other view) and fades it in over 0.3 s.
    static void presentSpinnerInView(const std::shared_ptr<ui::View>& view);
    // There is one spinner: removes it from wherever it shows.
    static void removeSpinnerFromView(const std::shared_ptr<ui::View>& view);
    static void removeSpinner();

    // The spinner, made on first use (main thread).
    [[nodiscard]] static std::shared_ptr<ui::ImageView> spinner();
};

#pragma once
// Shows a ui::Window in an SDL2 window when a display is present: redraws what changed when the tree changes, turns
// mouse presses and drags into touches and keys into text input, backspace and return. Runs on the main
// thread alongside ns::RunLoop::main().

#include "UIKit/Controllers/Window.h"

#include <cstdint>
#include <memory>

namespace render {

class RetainedRenderer;

class WindowHost {
public:
    explicit WindowHost(std::shared_ptr<ui::Window> window);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Whether a display can be opened (X11 or Wayland).
    [[nodiscard]] static bool displayAvailable();

    // Opens the SDL window at the screen scale (capped to fit the display); false without a display.
    bool open();
    [[nodiscard]] bool isOpen() const { return sdlWindow_ != nullptr; }
    // Handles waiting input and redraws if the tree changed; false once the window was closed.
    bool pump();
    // Draws now, whether or not anything changed.
    void redraw();
    // Pumps from the main run loop about 60 times a second until the window closes.
    void run();
    void close();

    [[nodiscard]] std::uint64_t frameCount() const { return frames_; }
    // Size of the SDL window in pixels.
    [[nodiscard]] int pixelWidth() const { return width_; }
    [[nodiscard]] int pixelHeight() const { return height_; }
    // Pixels per point of the shown window.
    [[nodiscard]] double scale() const { return scale_; }

private:
    void schedulePump();
    void touch(long phase, double x, double y);

    std::shared_ptr<ui::Window> window_;
    // Keeps the last frame and draws only what changed in the tree since.
    std::unique_ptr<RetainedRenderer> frameRenderer_;
    void* sdlWindow_ = nullptr;
    void* renderer_ = nullptr;
    void* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double scale_ = 1;
    std::uint64_t frames_ = 0;
    std::uint64_t lastChange_ = ~0ULL;
    std::shared_ptr<ns::Object> activeTouch_;
    bool closed_ = false;
    // Scheduled pumps hold it weakly, so one left on the run loop does nothing once the host is gone.
    std::shared_ptr<int> pumpToken_ = std::make_shared<int>(0);
};

} // namespace render

#include "Render/Draw/WindowHost.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Render/Draw/RetainedRenderer.h"
#include "UIKit/Controllers/Event.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/Touch.h"
#include "UIKit/Controls/TextInput.h"
#include "UIKit/Core/Layer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace render {
namespace {

SDL_Window* asWindow(void* p) {
    return static_cast<SDL_Window*>(p);
}
SDL_Renderer* asRenderer(void* p) {
    return static_cast<SDL_Renderer*>(p);
}
SDL_Texture* asTexture(void* p) {
    return static_cast<SDL_Texture*>(p);
}

std::shared_ptr<ui::TextInput> keyInput() {
    return std::dynamic_pointer_cast<ui::TextInput>(ui::Responder::currentFirstResponder());
}

} // namespace

WindowHost::WindowHost(std::shared_ptr<ui::Window> window) : window_(std::move(window)) {}

WindowHost::~WindowHost() {
    close();
}

bool WindowHost::displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

bool WindowHost::open() {
    if (sdlWindow_ || !displayAvailable() || !window_) {
        return sdlWindow_ != nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const ui::Rect bounds = window_->bounds();
    scale_ = ui::Screen::mainScreen()->scale();
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) {
        // Fit the display: a phone screen at scale 3 is taller than most monitors.
        scale_ = std::min(scale_, std::max(1.0, std::floor((mode.h - 80) / bounds.size.height)));
    }
    width_ = static_cast<int>(std::lround(bounds.size.width * scale_));
    height_ = static_cast<int>(std::lround(bounds.size.height * scale_));
    sdlWindow_ = SDL_CreateWindow("Velbrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, 0);
    if (!sdlWindow_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = SDL_CreateRenderer(asWindow(sdlWindow_), -1, SDL_RENDERER_SOFTWARE);
    texture_ = renderer_ ? SDL_CreateTexture(asRenderer(renderer_), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width_, height_)
                         : nullptr;
    if (!texture_) {
        close();
        return false;
    }
    SDL_StartTextInput();
    closed_ = false;
    redraw();
    return true;
}

void WindowHost::close() {
    if (texture_) {
        SDL_DestroyTexture(asTexture(texture_));
        texture_ = nullptr;
    }
    if (renderer_) {
        SDL_DestroyRenderer(asRenderer(renderer_));
        renderer_ = nullptr;
    }
    if (sdlWindow_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(asWindow(sdlWindow_));
        sdlWindow_ = nullptr;
        // Video stays initialised: quitting it unloads the X11 libraries SDL opened, with their caches.
    }
    closed_ = true;
    frameRenderer_.reset();
}

void WindowHost::redraw() {
    if (!texture_) {
        return;
    }
    window_->layoutWindowIfNeeded();
    if (!frameRenderer_) {
        frameRenderer_ = std::make_unique<RetainedRenderer>(window_, scale_);
    }
    const ui::Image::Bitmap* bitmap = &frameRenderer_->render();
    // Cairo's premultiplied ARGB32 over an opaque white page is what the screen shows.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_, 0xFFFFFFFFu);
    const int rows = std::min(height_, bitmap->height), cols = std::min(width_, bitmap->width);
    for (int y = 0; y < rows; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(bitmap->pixels.data() + y * bitmap->stride);
        for (int x = 0; x < cols; ++x) {
            const std::uint32_t p = src[x];
            const std::uint32_t a = p >> 24;
            auto over = [&](int shift) {
                const std::uint32_t c = (p >> shift) & 0xFF;
                return (c + (255 - a)) & 0xFF;
            };
            pixels[static_cast<std::size_t>(y) * width_ + x] =
                0xFF000000u | (over(16) << 16) | (over(8) << 8) | over(0);
        }
    }
    SDL_UpdateTexture(asTexture(texture_), nullptr, pixels.data(), width_ * 4);
    SDL_RenderClear(asRenderer(renderer_));
    SDL_RenderCopy(asRenderer(renderer_), asTexture(texture_), nullptr, nullptr);
    SDL_RenderPresent(asRenderer(renderer_));
    ++frames_;
    lastChange_ = window_->changeCount() + ui::Layer::changeCount();
}

void WindowHost::touch(long phase, double x, double y) {
    std::shared_ptr<ui::Touch> t = std::static_pointer_cast<ui::Touch>(activeTouch_);
    if (phase == ui::TouchPhaseBegan) {
        t = std::make_shared<ui::Touch>();
        activeTouch_ = t;
    }
    if (!t) {
        return;
    }
    t->setPhase(static_cast<ui::TouchPhase>(phase));
    t->setWindowLocation({x / scale_, y / scale_});
    t->setTimestamp(ns::Clock::seconds(ns::Clock::current()->now().time_since_epoch()));
    window_->sendEvent(std::make_shared<ui::Event>(ui::TouchSet{t}, t->timestamp()));
    if (phase == ui::TouchPhaseEnded || phase == ui::TouchPhaseCancelled) {
        activeTouch_.reset();
    }
}

bool WindowHost::pump() {
    if (!sdlWindow_) {
        return false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            close();
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                close();
                return false;
            }
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                lastChange_ = ~0ULL;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                touch(ui::TouchPhaseBegan, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (activeTouch_ && (event.motion.state & SDL_BUTTON_LMASK)) {
                touch(ui::TouchPhaseMoved, event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                touch(ui::TouchPhaseEnded, event.button.x, event.button.y);
            }
            break;
        case SDL_TEXTINPUT:
            if (auto input = keyInput()) {
                input->insertText(event.text.text);
            }
            break;
        case SDL_KEYDOWN:
            if (auto input = keyInput()) {
                if (event.key.keysym.sym == SDLK_BACKSPACE) {
                    input->deleteBackward();
                } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                    input->insertText("\n"); // the return key of single-line inputs
                }
            }
            break;
        default:
            break;
        }
    }
    window_->layoutWindowIfNeeded();
    if (window_->changeCount() + ui::Layer::changeCount() != lastChange_) {
        redraw();
    }
    return true;
}

void WindowHost::schedulePump() {
    ns::RunLoop::main().scheduleAfter(1.0 / 60, [this, token = std::weak_ptr<int>(pumpToken_)] {
        if (token.expired()) {
            return;
        }
        if (pump()) {
            schedulePump();
        } else {
            ns::RunLoop::main().stop();
        }
    });
}

void WindowHost::run() {
    if (!open()) {
        return;
    }
    schedulePump();
    ns::RunLoop::main().run();
}

} // namespace render

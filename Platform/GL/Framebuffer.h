#pragma once
// An offscreen framebuffer of the current context: an RGBA colour texture and a 16-bit depth buffer, in
// place of a window's back buffer. readPixels() hands the picture back top row first.

#include <cstdint>
#include <string>
#include <vector>

namespace gl {

// Unpremultiplied RGBA bytes, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    struct RGBA {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        friend bool operator==(const RGBA&, const RGBA&) = default;
    };
    // (0, 0) is the top left pixel.
    [[nodiscard]] RGBA at(int x, int y) const;
};

class Framebuffer {
public:
    // Needs a current context; `error` tells why the framebuffer is incomplete (isComplete() false).
    Framebuffer(int width, int height, std::string* error = nullptr);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    [[nodiscard]] bool isComplete() const { return complete_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // The colour texture, for drawing what was drawn here into another buffer.
    [[nodiscard]] unsigned colourTexture() const { return colour_; }
    // Draws go here, with the viewport over the whole buffer.
    void bind();
    // What was drawn, after every command before it ran.
    [[nodiscard]] Pixels readPixels();

private:
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    bool complete_ = false;
};

} // namespace gl

#pragma once
// The headset's lens correction: each eye is first drawn into an offscreen buffer of its area's size, then
// drawn onto its area through a barrel distortion, so that the pincushion of the viewer's lens shows it
// straight again; outside the lens's circle the area stays black, and the picture darkens towards the rim.
// Needs the GL context current; main thread only.

#include "UIKit/Core/Geometry.h"

#include <memory>

namespace gl {
class Framebuffer;
class Program;
} // namespace gl

namespace stereo {

class LensCorrection {
public:
    LensCorrection();
    ~LensCorrection();
    LensCorrection(const LensCorrection&) = delete;
    LensCorrection& operator=(const LensCorrection&) = delete;

    // Distortion coefficients of the radius r (0 at the lens centre, 1 at the middle of the area's nearer
    // edge): a point drawn at r shows what the eye's picture holds at r * (1 + k1 r^2 + k2 r^4).
    static constexpr double kK1 = 0.22;
    static constexpr double kK2 = 0.24;
    // Where a point at `r` of the corrected picture takes its colour from in the eye's picture.
    [[nodiscard]] static double sourceRadius(double r) { return r * (1 + kK1 * r * r + kK2 * r * r * r * r); }

    // Binds a buffer of `width` by `height` pixels for the eye's own drawing; false when GL cannot make one.
    bool beginEye(int width, int height);
    // Draws the eye's picture, corrected, into `area` (pixels, GL's bottom-left origin) of the framebuffer
    // that was bound before beginEye, which the caller binds again first.
    void finishEye(ui::Rect area);

private:
    bool prepareProgram();

    std::unique_ptr<gl::Framebuffer> buffer_;
    std::unique_ptr<gl::Program> program_;
    bool programFailed_ = false;
};

} // namespace stereo

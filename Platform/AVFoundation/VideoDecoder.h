#pragma once
// Decodes a short video file whole into pictures with their times, with GStreamer (any container and codec
// the installed plug-ins read). For clips small enough to hold in memory; runs on the caller's thread.

#include "UIKit/Core/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace av {

struct VideoFrame {
    double time = 0; // seconds from the start
    std::shared_ptr<ui::Image> image;
};

struct DecodedVideo {
    std::vector<VideoFrame> frames; // in time order
    double duration = 0;
    std::string error; // why nothing was decoded; empty on success
};

[[nodiscard]] DecodedVideo decodeVideoFile(const std::string& path);

} // namespace av

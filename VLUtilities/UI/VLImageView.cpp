#include "VLUtilities/UI/VLImageView.h"

#include "Foundation/Dispatch/DispatchQueue.h"

#include <vector>

namespace VLImageView {

std::string frameImageName(std::string_view baseName, long index) {
    return std::string(baseName) + "_" + std::to_string(index);
}

long setAnimationImagesWithBaseName(ui::ImageView& imageView, std::string_view baseName, long imageCount,
                                    bool useLastImageWhenDone) {
    std::vector<std::shared_ptr<ui::Image>> frames;
    for (long index = 0; index < imageCount; ++index) {
        // Only frames that exist: a missing one comes back as a placeholder and is left out.
        if (auto frame = ui::Image::imageNamed(frameImageName(baseName, index)); frame && !frame->isPlaceholder()) {
            frames.push_back(std::move(frame));
        }
    }
    if (useLastImageWhenDone && !frames.empty()) {
        imageView.setImage(frames.back());
    }
    const auto count = static_cast<long>(frames.size());
    imageView.setAnimationImages(std::move(frames));
    return count;
}

void startAnimatingWithCompletion(ui::ImageView& imageView, std::function<void()> completion) {
    if (imageView.animationImages().empty()) {
        if (completion) {
            ns::DispatchQueue::main()->async(std::move(completion));
        }
        return;
    }
    imageView.setAnimationRepeatCount(1);
    imageView.startAnimating();
    if (completion) {
        ns::DispatchQueue::main()->after(imageView.animationDuration(), std::move(completion));
    }
}

} // namespace VLImageView

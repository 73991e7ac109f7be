#include "Source/Controllers/UIStoryboard+Static.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

#include <map>
#include <mutex>

namespace {

struct Scenes {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, VLStoryboard::Maker> makers;
};

Scenes& scenes() {
    static ns::NeverDestroyed<Scenes> all;
    return *all;
}

} // namespace

std::shared_ptr<ui::ViewController>
VLStoryboard::instantiateViewControllerWithIdentifier(const std::string& identifier) const {
    VLStoryboard::Maker maker;
    {
        std::lock_guard lock(scenes().mutex);
        const auto it = scenes().makers.find({name_, identifier});
        if (it == scenes().makers.end()) {
            return nullptr;
        }
        maker = it->second;
    }
    return maker ? maker() : nullptr;
}

void VLStoryboard::registerScene(const std::string& storyboard, const std::string& identifier, Maker maker) {
    std::lock_guard lock(scenes().mutex);
    scenes().makers[{storyboard, identifier}] = std::move(maker);
}

namespace UIStoryboardStatic {

VLStoryboard onboardingStoryboard() {
    return VLStoryboard::storyboardWithName("VLOnboardingStoryboard");
}

VLStoryboard wordCloudStoryboard() {
    return VLStoryboard::storyboardWithName("VLWordCloudStoryboard");
}

} // namespace UIStoryboardStatic

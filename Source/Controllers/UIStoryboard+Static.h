#pragma once
// Storyboards by name: the interface files that hold several screens under identifiers. Here a storyboard
// is a named table of screen makers, filled by the code that owns each screen; the two the onboarding opens
// have their own accessors.

#include <functional>
#include <memory>
#include <string>

namespace ui {
class ViewController;
}

class VLStoryboard {
public:
    using Maker = std::function<std::shared_ptr<ui::ViewController>()>;

    [[nodiscard]] static VLStoryboard storyboardWithName(std::string name) { return VLStoryboard(std::move(name)); }
    [[nodiscard]] const std::string& name() const { return name_; }
    // A new screen of the identifier; none when the storyboard has no such scene.
    [[nodiscard]] std::shared_ptr<ui::ViewController>
    instantiateViewControllerWithIdentifier(const std::string& identifier) const;
    // Adds (or replaces) the scene of an identifier in the named storyboard.
    static void registerScene(const std::string& storyboard, const std::string& identifier, Maker maker);

private:
    explicit VLStoryboard(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

namespace UIStoryboardStatic {
// "VLOnboardingStoryboard" and "VLWordCloudStoryboard" of the main bundle.
[[nodiscard]] VLStoryboard onboardingStoryboard();
[[nodiscard]] VLStoryboard wordCloudStoryboard();
} // namespace UIStoryboardStatic

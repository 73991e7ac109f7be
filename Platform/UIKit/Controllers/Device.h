#pragma once
// The machine the app runs on: idiom (settable for tests), model and system names, and the per-install
// vendor identifier. The system reports itself as "Linux" with the kernel release as its version.

#include "UIKit/Core/TraitCollection.h"

#include <memory>
#include <string>

namespace ui {

enum DeviceOrientation : long {
    DeviceOrientationUnknown = 0,
    DeviceOrientationPortrait = 1,
    DeviceOrientationPortraitUpsideDown = 2,
    DeviceOrientationLandscapeLeft = 3,
    DeviceOrientationLandscapeRight = 4,
    DeviceOrientationFaceUp = 5,
    DeviceOrientationFaceDown = 6,
};

inline const std::string UIDeviceOrientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";

// Orientation of the interface: landscape left is the device turned right, and the other way round.
enum InterfaceOrientation : long {
    InterfaceOrientationUnknown = 0,
    InterfaceOrientationPortrait = 1,
    InterfaceOrientationPortraitUpsideDown = 2,
    InterfaceOrientationLandscapeLeft = 4,
    InterfaceOrientationLandscapeRight = 3,
};

class Device {
public:
    [[nodiscard]] static std::shared_ptr<Device> currentDevice();
    static void resetSharedInstanceForTesting();

    [[nodiscard]] UserInterfaceIdiom userInterfaceIdiom() const { return idiom_; }
    // Also updates the traits of views outside any window.
    void setUserInterfaceIdiom(UserInterfaceIdiom idiom);
    [[nodiscard]] DeviceOrientation orientation() const { return orientation_; }
    // Tests and the window host turn the device; while notifications are generated, a change posts
    // UIDeviceOrientationDidChangeNotification (no object).
    void setOrientation(DeviceOrientation orientation);
    // Nested: each begin needs its end.
    void beginGeneratingDeviceOrientationNotifications() { ++generatingOrientation_; }
    void endGeneratingDeviceOrientationNotifications() {
        if (generatingOrientation_ > 0) {
            --generatingOrientation_;
        }
    }
    [[nodiscard]] bool isGeneratingDeviceOrientationNotifications() const { return generatingOrientation_ > 0; }

    [[nodiscard]] const std::string& model() const { return model_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    // "Linux".
    [[nodiscard]] const std::string& systemName() const { return systemName_; }
    // Kernel release, major.minor ("6.1").
    [[nodiscard]] const std::string& systemVersion() const { return systemVersion_; }
    void setSystemVersion(std::string version) { systemVersion_ = std::move(version); }
    // Hardware identifier the system reports (the machine name, "x86_64").
    [[nodiscard]] const std::string& machine() const { return machine_; }
    // Made on first use and kept for the life of the process.
    [[nodiscard]] std::string identifierForVendor();

    Device();

private:
    UserInterfaceIdiom idiom_ = UserInterfaceIdiomPhone;
    DeviceOrientation orientation_ = DeviceOrientationPortrait;
    int generatingOrientation_ = 0;
    std::string model_ = "Desktop";
    std::string name_;
    std::string systemName_ = "Linux";
    std::string systemVersion_;
    std::string machine_;
    std::string identifierForVendor_;
};

} // namespace ui

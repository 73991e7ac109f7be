#pragma once
// The devices screens are laid out for: screen bounds, scale, the safe area of a full-screen window, idiom,
// orientation and size classes, set together so they never disagree. The built-in phone (390×844 at scale
// 3, portrait) is the default; tests switch with ui::testing::runScreen or ScopedDeviceProfile.

#include "UIKit/Controllers/Device.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/TraitCollection.h"

#include <string>

namespace ui {

struct DeviceProfile {
    std::string name;
    Size screenSize; // points, in this orientation
    double scale = 3;
    EdgeInsets safeArea;
    UserInterfaceIdiom idiom = UserInterfaceIdiomPhone;
    DeviceOrientation orientation = DeviceOrientationPortrait;
    UserInterfaceSizeClass horizontalSizeClass = UserInterfaceSizeClassCompact;
    UserInterfaceSizeClass verticalSizeClass = UserInterfaceSizeClassRegular;

    // 375×667 at scale 2, no notch.
    [[nodiscard]] static DeviceProfile smallPhone(DeviceOrientation orientation = DeviceOrientationPortrait);
    // The built-in 390×844 phone at scale 3.
    [[nodiscard]] static DeviceProfile phone(DeviceOrientation orientation = DeviceOrientationPortrait);
    // 430×932 at scale 3; regular width in landscape.
    [[nodiscard]] static DeviceProfile largePhone(DeviceOrientation orientation = DeviceOrientationPortrait);
    // 820×1180 at scale 2; regular in both directions.
    [[nodiscard]] static DeviceProfile tablet(DeviceOrientation orientation = DeviceOrientationPortrait);

    [[nodiscard]] bool isLandscape() const;
    // The traits views outside any window (and windows) see under this profile.
    [[nodiscard]] TraitCollectionPtr traitCollection() const;

    // Makes this the machine the app runs on: main screen, device and current traits. Windows made after
    // take its size and safe area.
    void apply() const;
    // The profile last applied (the built-in phone until then).
    [[nodiscard]] static const DeviceProfile& current();
    static void resetToDefault();
};

// Applies a profile for its lifetime and puts back the one before.
class ScopedDeviceProfile {
public:
    explicit ScopedDeviceProfile(const DeviceProfile& profile);
    ~ScopedDeviceProfile();
    ScopedDeviceProfile(const ScopedDeviceProfile&) = delete;
    ScopedDeviceProfile& operator=(const ScopedDeviceProfile&) = delete;

private:
    DeviceProfile previous_;
};

} // namespace ui

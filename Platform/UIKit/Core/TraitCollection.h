#pragma once
// The environment a view is shown in: device idiom, size classes, appearance and scale. Windows and
// controllers set it; views inherit their window's.

#include "Foundation/Core/Object.h"

#include <memory>
#include <string>

namespace ui {

enum UserInterfaceIdiom : long {
    UserInterfaceIdiomUnspecified = -1,
    UserInterfaceIdiomPhone = 0,
    UserInterfaceIdiomPad = 1,
};
enum UserInterfaceSizeClass : long {
    UserInterfaceSizeClassUnspecified = 0,
    UserInterfaceSizeClassCompact = 1,
    UserInterfaceSizeClassRegular = 2,
};
enum UserInterfaceStyle : long {
    UserInterfaceStyleUnspecified = 0,
    UserInterfaceStyleLight = 1,
    UserInterfaceStyleDark = 2,
};
enum ForceTouchCapability : long {
    ForceTouchCapabilityUnknown = 0,
    ForceTouchCapabilityUnavailable = 1,
    ForceTouchCapabilityAvailable = 2,
};
enum UserInterfaceLayoutDirection : long {
    UserInterfaceLayoutDirectionLeftToRight = 0,
    UserInterfaceLayoutDirectionRightToLeft = 1,
};

class TraitCollection : public ns::Object {
public:
    [[nodiscard]] std::string className() const override { return "UITraitCollection"; }
    [[nodiscard]] std::string description() const override;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;

    UserInterfaceIdiom userInterfaceIdiom = UserInterfaceIdiomPhone;
    UserInterfaceSizeClass horizontalSizeClass = UserInterfaceSizeClassCompact;
    UserInterfaceSizeClass verticalSizeClass = UserInterfaceSizeClassRegular;
    UserInterfaceStyle userInterfaceStyle = UserInterfaceStyleLight;
    ForceTouchCapability forceTouchCapability = ForceTouchCapabilityUnavailable;
    UserInterfaceLayoutDirection layoutDirection = UserInterfaceLayoutDirectionLeftToRight;
    double displayScale = 3;

    // Traits of views outside any window (the device's, set by the screen and device stand-ins).
    [[nodiscard]] static std::shared_ptr<const TraitCollection> current();
    static void setCurrent(std::shared_ptr<const TraitCollection> traits);
};

using TraitCollectionPtr = std::shared_ptr<const TraitCollection>;

} // namespace ui

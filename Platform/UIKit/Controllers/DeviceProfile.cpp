#include "UIKit/Controllers/DeviceProfile.h"

#include "Foundation/Core/SharedState.h"
#include "UIKit/Controllers/Screen.h"

namespace ui {

namespace {

// One device in both orientations; landscape turns the screen and the notch to the sides.
struct Hardware {
    const char* name;
    Size portrait;
    double scale;
    EdgeInsets portraitSafeArea;
    EdgeInsets landscapeSafeArea;
    UserInterfaceIdiom idiom;
    UserInterfaceSizeClass landscapeWidth;
};

bool isLandscape(DeviceOrientation orientation) {
    return orientation == DeviceOrientationLandscapeLeft || orientation == DeviceOrientationLandscapeRight;
}

DeviceProfile make(const Hardware& h, DeviceOrientation orientation) {
    const bool landscape = isLandscape(orientation);
    const bool pad = h.idiom == UserInterfaceIdiomPad;
    DeviceProfile p;
    p.name = std::string(h.name) + (landscape ? ".landscape" : ".portrait");
    p.screenSize = landscape ? Size{h.portrait.height, h.portrait.width} : h.portrait;
    p.scale = h.scale;
    p.safeArea = landscape ? h.landscapeSafeArea : h.portraitSafeArea;
    p.idiom = h.idiom;
    p.orientation = orientation;
    p.horizontalSizeClass =
        pad ? UserInterfaceSizeClassRegular : (landscape ? h.landscapeWidth : UserInterfaceSizeClassCompact);
    p.verticalSizeClass = pad || !landscape ? UserInterfaceSizeClassRegular : UserInterfaceSizeClassCompact;
    return p;
}

DeviceProfile& storage() {
    static DeviceProfile profile = DeviceProfile::phone();
    return profile;
}

// Dropped with the screen, device and traits it set (they come back as the built-in phone), so that it never
// names a profile they no longer show.
void resetCurrent() {
    storage() = DeviceProfile::phone();
}

DeviceProfile& currentStorage() {
    ns::enlistSharedState<&resetCurrent>("ui::DeviceProfile::current");
    return storage();
}

} // namespace

// Name, portrait size, scale, safe area in portrait and in landscape, idiom, width class in landscape.
// clang-format off
const Hardware kSmallPhone{"smallPhone", {375, 667},  2, {20, 0, 0, 0}, {},              UserInterfaceIdiomPhone,
                           UserInterfaceSizeClassCompact};
const Hardware kPhone{     "phone",      {390, 844},  3, {47, 0, 34, 0}, {0, 47, 21, 47}, UserInterfaceIdiomPhone,
                           UserInterfaceSizeClassCompact};
const Hardware kLargePhone{"largePhone", {430, 932},  3, {59, 0, 34, 0}, {0, 59, 21, 59}, UserInterfaceIdiomPhone,
                           UserInterfaceSizeClassRegular};
const Hardware kTablet{    "tablet",     {820, 1180}, 2, {24, 0, 20, 0}, {24, 0, 20, 0}, UserInterfaceIdiomPad,
                           UserInterfaceSizeClassRegular};
// clang-format on

DeviceProfile DeviceProfile::smallPhone(DeviceOrientation orientation) {
    return make(kSmallPhone, orientation);
}

DeviceProfile DeviceProfile::phone(DeviceOrientation orientation) {
    return make(kPhone, orientation);
}

DeviceProfile DeviceProfile::largePhone(DeviceOrientation orientation) {
    return make(kLargePhone, orientation);
}

DeviceProfile DeviceProfile::tablet(DeviceOrientation orientation) {
    return make(kTablet, orientation);
}

bool DeviceProfile::isLandscape() const {
    return ui::isLandscape(orientation);
}

TraitCollectionPtr DeviceProfile::traitCollection() const {
    auto traits = std::make_shared<TraitCollection>();
    traits->userInterfaceIdiom = idiom;
    traits->horizontalSizeClass = horizontalSizeClass;
    traits->verticalSizeClass = verticalSizeClass;
    traits->displayScale = scale;
    return traits;
}

void DeviceProfile::apply() const {
    auto screen = Screen::mainScreen();
    screen->setBounds({{0, 0}, screenSize});
    screen->setScale(scale);
    screen->setSafeAreaInsets(safeArea);
    auto device = Device::currentDevice();
    device->setUserInterfaceIdiom(idiom);
    device->setOrientation(orientation);
    // After the idiom, which sets traits of its own.
    TraitCollection::setCurrent(traitCollection());
    currentStorage() = *this;
}

const DeviceProfile& DeviceProfile::current() {
    return currentStorage();
}

void DeviceProfile::resetToDefault() {
    phone().apply();
}

ScopedDeviceProfile::ScopedDeviceProfile(const DeviceProfile& profile) : previous_(DeviceProfile::current()) {
    profile.apply();
}

ScopedDeviceProfile::~ScopedDeviceProfile() {
    previous_.apply();
}

} // namespace ui

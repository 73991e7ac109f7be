#include "UIKit/Controllers/Device.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UUID.h"

#include <sys/utsname.h>

namespace ui {
namespace {
std::shared_ptr<Device>& storage() {
    static std::shared_ptr<Device> device;
    return device;
}
} // namespace

std::shared_ptr<Device> Device::currentDevice() {
    ns::enlistSharedState<&Device::resetSharedInstanceForTesting>("ui::Device");
    auto& device = storage();
    if (!device) {
        device = std::make_shared<Device>();
    }
    return device;
}

void Device::resetSharedInstanceForTesting() {
    storage().reset();
}

Device::Device() {
    utsname info{};
    if (uname(&info) == 0) {
        name_ = info.nodename;
        machine_ = info.machine;
        std::string release = info.release;
        // "6.1.0-13-amd64" → "6.1": the platform reports major.minor.
        const auto first = release.find('.');
        const auto second = first == std::string::npos ? first : release.find_first_not_of("0123456789", first + 1);
        systemVersion_ = release.substr(0, second);
    }
}

void Device::setUserInterfaceIdiom(UserInterfaceIdiom idiom) {
    idiom_ = idiom;
    auto traits = std::make_shared<TraitCollection>(*TraitCollection::current());
    traits->userInterfaceIdiom = idiom;
    const bool pad = idiom == UserInterfaceIdiomPad;
    traits->horizontalSizeClass = pad ? UserInterfaceSizeClassRegular : UserInterfaceSizeClassCompact;
    traits->verticalSizeClass = UserInterfaceSizeClassRegular;
    TraitCollection::setCurrent(std::move(traits));
}

void Device::setOrientation(DeviceOrientation orientation) {
    if (orientation == orientation_) {
        return;
    }
    orientation_ = orientation;
    if (generatingOrientation_ > 0) {
        ns::NotificationCenter::defaultCenter()->postNotificationName(UIDeviceOrientationDidChangeNotification);
    }
}

std::string Device::identifierForVendor() {
    if (identifierForVendor_.empty()) {
        identifierForVendor_ = ns::UUID().UUIDString();
    }
    return identifierForVendor_;
}

} // namespace ui

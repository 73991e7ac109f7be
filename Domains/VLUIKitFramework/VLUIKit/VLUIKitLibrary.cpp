#include "VLUIKit/VLUIKitLibrary.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "Foundation/Core/SharedState.h"
#include "UIKit/Core/Image.h"

#include <mutex>
#include <optional>

namespace VLUIKit {

namespace {

std::optional<std::once_flag>& once() {
    static std::optional<std::once_flag> flag{std::in_place};
    return flag;
}

// The interface-file builders are shared state that the test main resets; the next call registers them
// again. Runs only between tests, when no call is under way.
void rearm() {
    once().emplace();
}

} // namespace

void registerLibraryHooks() {
    ns::enlistSharedState<&rearm>("VLUIKit::registerLibraryHooks");
    std::call_once(*once(), [] { VLAlertView::registerInterfaceFile(); });
}

std::shared_ptr<ui::Image> imageNamed(std::string_view name) {
    // The library's images ship in the resources' shared Images folder.
    return ui::Image::imageNamed(name);
}

} // namespace VLUIKit

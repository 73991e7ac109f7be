#pragma once
// What the seats-screen cell tests share: a fixture with the kit's and the cells' interface files
// registered and animations off, a plain host screen to present from or to hold a view, and a table
// host that shows given cells one per row.

#include "Source/Views/VLSeatsViews.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Core/View.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace seats_cells_test {

class SeatsCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ui::View::setAnimationsEnabled(false);
        VLUIKit::registerLibraryHooks();
        VLSeatsViews::registerInterfaceFiles();
    }
    void TearDown() override {
        ns::RunLoop::main().runUntil([] { return false; }, 0.02);
        ui::Window::resetWindowsForTesting();
        ui::View::setAnimationsEnabled(true);
    }
};

// A white screen that holds whatever a test adds to its view.
class HostScreen : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "SeatsCellsHostScreen"; }
    void viewDidLoad() override { view()->setBackgroundColor(ui::Color::whiteColor()); }
};

// Runs `body` with a host screen on a phone window.
inline void onHost(const std::function<void(HostScreen&, const std::shared_ptr<ui::Window>&)>& body,
                   const ui::DeviceProfile& profile = ui::DeviceProfile::phone()) {
    auto host = std::make_shared<HostScreen>();
    ui::testing::runScreen(profile, host, [&](const std::shared_ptr<ui::Window>& window) { body(*host, window); });
}

} // namespace seats_cells_test

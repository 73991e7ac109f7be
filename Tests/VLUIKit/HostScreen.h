#pragma once
// A screen written like the app's, from which the tests show the kit's alerts and sheets as a person
// would: by tapping its buttons.

#include "VLUIKit/Transitions/BottomSheetPresentation/ActionSheetTransitionManager.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vluikit_test {

inline const ui::Color kHostBackground = ui::Color::colorWithRGB(0xF4F1EA);

class HostScreen : public ui::ViewController, public ActionSheetTransitioningDelegate {
public:
    [[nodiscard]] std::string className() const override { return "HostScreen"; }
    void viewDidLoad() override;

    void actionSheetDidDismiss(ActionSheetTransitionManager& manager) override;

    // What the alert's and the sheet's blocks did, in order.
    std::vector<std::string> log;
    // The sheet's rows: share (image before), transfer (image after), delete (no image).
    static inline const std::vector<std::string> kSheetRows{"Share", "Transfer", "Delete"};

private:
    void showRemoveAlert();
    void showSheet();
};

// A key window showing a new host screen, the alert view's default container.
struct HostWindow {
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<HostScreen> host;
    static HostWindow make();
};

// A test on a fresh host window that is the alert view's default container, animations off.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Lets the main queue run what was posted to it.
    static void settle();
    static std::shared_ptr<VLAlertView> waitForAlert();
    static bool waitForNoAlert();

    HostWindow app;
};

} // namespace vluikit_test

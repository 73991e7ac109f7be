#pragma once
// A screen written like the app's, from which the tests show the kit's alerts and sheets as a person
// would: by tapping its buttons.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace vluikit_test {

inline const ui::Color kHostBackground = ui::Color::colorWithRGB(0xF4F1EA);

class HostScreen : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "HostScreen"; }
    void viewDidLoad() override;

    // What the alert's and the sheet's blocks did, in order.
    std::vector<std::string> log;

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

} // namespace vluikit_test

#pragma once
// Shared by the filter bar, preset date and wrapper tests: a host screen that carries a bar at its top,
// a recording bar delegate and readers of the interactions the bars report.

#include "LocationTestSupport.h"

#include "VLLocation/Controllers/VLLocationAndDateViewController/VLBaseLocationAndDateViewController.h"

#include "VLTracking/VLTrackingConstants.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Testing/UITesting.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace locationtest {

// Records what a bar tells its host; presents and dismisses only when asked to.
struct BarHost : VLLocationAndDateViewControllerDelegate {
    void selectedLocation() override { log.push_back("selectedLocation"); }
    void selectedDate() override { log.push_back("selectedDate"); }
    bool displayViewController(const std::shared_ptr<ui::ViewController>& controller) override {
        if (!presents) {
            return false;
        }
        log.push_back("display " + controller->className());
        return true;
    }
    bool dismissViewController(const std::shared_ptr<ui::ViewController>& controller) override {
        if (!dismisses) {
            return false;
        }
        log.push_back("dismiss " + (controller ? controller->className() : std::string("nil")));
        return true;
    }
    std::optional<std::string> trackingPageName() override { return pageName; }

    std::optional<std::string> pageName = std::string("Host page");
    bool presents = false;
    bool dismisses = false;
    std::vector<std::string> log;
};

// A plain screen with bars as children, one under the other from the top.
class BarScreen : public ui::ViewController {
public:
    explicit BarScreen(std::vector<std::shared_ptr<ui::ViewController>> bars) : bars_(std::move(bars)) {}
    [[nodiscard]] std::string className() const override { return "BarScreen"; }
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::colorWithRGB(0xF7F7F9));
        double top = 60;
        for (const auto& bar : bars_) {
            addChildViewController(bar);
            const double height = bar->view()->frame().size.height;
            bar->view()->setFrame({{0, top}, {view()->bounds().size.width, height}});
            bar->view()->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth);
            view()->addSubview(bar->view());
            top += height + 20;
        }
    }

private:
    std::vector<std::shared_ptr<ui::ViewController>> bars_;
};

// The interactions reported so far: prop61 (the type and its detail) and prop62 (the detail) of each.
inline std::vector<std::pair<std::string, std::string>> interactions() {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& dispatch : TealiumHelper::shared()->tracker().recordedDispatches()) {
        found.emplace_back(dispatch.dataLayer[kTrackingProp61].stringValue(),
                           dispatch.dataLayer[kTrackingProp62].stringValue());
    }
    return found;
}

} // namespace locationtest

#pragma once
// The base of the application's screens: the custom-header question its navigation controller asks, and the
// page name the screen is tracked under.

#include "UIKit/Controllers/ViewController.h"

#include <string>

// A screen that may draw its own header: the navigation controller hides its bar while such a screen that
// answers YES is shown.
class VLCustomHeaderProtocol {
public:
    virtual ~VLCustomHeaderProtocol() = default;
    [[nodiscard]] virtual bool shouldUseCustomHeader() const = 0;
};

class VLBaseViewController : public ui::ViewController, public VLCustomHeaderProtocol {
public:
    [[nodiscard]] std::string className() const override { return "VLBaseViewController"; }
    [[nodiscard]] bool shouldUseCustomHeader() const override { return shouldUseCustomHeader_; }
    void setShouldUseCustomHeader(bool value) { shouldUseCustomHeader_ = value; }
    // The name tracking reports the screen under (the class name unless a screen says otherwise).
    [[nodiscard]] virtual std::string trackingPageName() const { return className(); }

    void viewWillAppear(bool animated) override;

private:
    bool shouldUseCustomHeader_ = false;
};

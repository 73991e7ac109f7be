#pragma once
// The Home header's location and date bar: the plain pair of buttons on white, 40 points high.

#include "VLLocation/Controllers/VLLocationAndDateViewController/VLBaseLocationAndDateViewController.h"

#include <memory>
#include <string>

class VLHomeLocationAndDateViewController : public VLBaseLocationAndDateViewController {
public:
    [[nodiscard]] static std::shared_ptr<VLHomeLocationAndDateViewController>
    initWithDelegate(const std::shared_ptr<VLLocationAndDateViewControllerDelegate>& delegate);
    [[nodiscard]] std::string className() const override { return "VLHomeLocationAndDateViewController"; }

    // The height its host gives it.
    [[nodiscard]] static double viewHeight() { return 40; }

    void loadView() override;
    void viewDidLoad() override;
    void setupButton(ui::Button& button);

protected:
    void buildInterface() override;
};

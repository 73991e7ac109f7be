#pragma once
// A plain screen showing one multi-line text on white under the navigation bar's title: the caller fills the
// label and pushes the screen. Older screens know it as VLTextViewController.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/Label.h"

#include <memory>
#include <vector>

class TextViewController : public ui::ViewController {
public:
    TextViewController() = default;
    [[nodiscard]] std::string className() const override { return "VLTextViewController"; }

    // The text shown; callers set its text, colour and font.
    [[nodiscard]] const std::shared_ptr<ui::Label>& label() const { return label_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The label's pins, made once at the first layout (empty before).
    [[nodiscard]] const std::vector<ui::LayoutConstraintPtr>& labelConstraints() const { return labelConstraints_; }

private:
    const std::shared_ptr<ui::Label> label_ = std::make_shared<ui::Label>();
    std::vector<ui::LayoutConstraintPtr> labelConstraints_;
};

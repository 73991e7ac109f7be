#include "VLUIKit/Controllers/TextViewController/TextViewController.h"

#include "VLUtilities/UI/VLColor.h"

void TextViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(VLColor::velbrinWhiteColor());
    label_->setTranslatesAutoresizingMaskIntoConstraints(false);
    label_->setNumberOfLines(0);
    view()->addSubview(label_);
}

void TextViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // Pinned once, after the first layout pass; later passes (rotation, size changes) keep these pins. No
    // bottom pin: the label takes its natural height from the top down.
    if (!labelConstraints_.empty()) {
        return;
    }
    const std::map<std::string, std::shared_ptr<ui::View>> views{{"label", label_}};
    for (const char* format : {"H:|-15-[label]-15-|", "V:|-20-[label]"}) {
        auto made = ui::LayoutConstraint::constraintsWithVisualFormat(format, 0, {}, views);
        ui::LayoutConstraint::activateConstraints(made);
        labelConstraints_.insert(labelConstraints_.end(), made.begin(), made.end());
    }
}

#include "VLUIKit/Views/VLLoadingSpinnerTableViewCell.h"

#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/UI/VLColor.h"

VLLoadingSpinnerTableViewCell::VLLoadingSpinnerTableViewCell(const ui::Rect& frame) : ui::TableViewCell(frame) {
    activityIndicatorColor_ = VLColor::velbrinWhiteColor();
    setTranslatesAutoresizingMaskIntoConstraints(false);
    contentView()->setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(ui::Color::clearColor());
    contentView()->setBackgroundColor(ui::Color::clearColor());
    spinner_ = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyleWhiteLarge);
    spinner_->setColor(activityIndicatorColor_);
    spinner_->setHidesWhenStopped(false);
    spinner_->setTranslatesAutoresizingMaskIntoConstraints(false);
    contentView()->addSubview(spinner_);
    const auto& content = contentView();
    ui::LayoutConstraint::activateConstraints({
        spinner_->centerXAnchor().constraintEqualToAnchor(content->centerXAnchor()),
        spinner_->centerYAnchor().constraintEqualToAnchor(content->centerYAnchor()),
        spinner_->topAnchor().constraintEqualToAnchor(content->topAnchor(), 10.0),
        spinner_->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor(), -10.0),
    });
    spinner_->startAnimating();
}

void VLLoadingSpinnerTableViewCell::setActivityIndicatorColor(const ui::Color& color) {
    activityIndicatorColor_ = color;
    spinner_->setColor(color);
}

void VLLoadingSpinnerTableViewCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    spinner_->startAnimating();
}

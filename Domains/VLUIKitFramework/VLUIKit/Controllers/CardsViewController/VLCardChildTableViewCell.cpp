#include "VLUIKit/Controllers/CardsViewController/VLCardChildTableViewCell.h"

#include "VLUIKit/Controllers/CardsViewController/VLCardChildViewController.h"
#include "VLUIKit/VLUIKitLibrary.h"

#include "Foundation/Core/Format.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/Core/VLStringsBundle.h"
#include "VLUtilities/Core/VLStringsManager.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

namespace {

// item1.attr1 == item2.attr2 + constant (item2 null: a fixed size).
ui::LayoutConstraintPtr equal(const ui::View& item1, ui::LayoutAttribute attr1, const ui::View* item2,
                              ui::LayoutAttribute attr2, double constant = 0) {
    return ui::LayoutConstraint::constraintWithItem(&item1, attr1, ui::LayoutRelationEqual, item2, attr2, 1, constant);
}

ui::LayoutConstraintPtr size(const ui::View& item, ui::LayoutAttribute attr, double value) {
    return equal(item, attr, nullptr, ui::LayoutAttributeNotAnAttribute, value);
}

} // namespace

void VLCardChildTableViewCell::setIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (auto veil = disableView()) {
        veil->setHidden(enabled);
    }
}

void VLCardChildTableViewCell::setIsComplete(bool complete) {
    isComplete_ = complete;
    if (auto state = stateImageView()) {
        state->setHighlighted(complete);
        state->setAccessibilityIdentifier(complete ? "StepCompleteImageView" : "");
    }
}

void VLCardChildTableViewCell::setupWithController(VLCardChildViewController& card, long row) {
    // The order matters: the texts pin to the state image, the step label and the bottom separator, and
    // the veil, made last, lies on top.
    setupStateImage();
    setupSeparators();
    setupStep(row);
    setupTitleLabel(card.controllerTitle());
    setupDescriptionLabel(card.controllerDescription());
    setAccessibilityIdentifier(card.controllerAccessibilityIdentifier().value_or(""));
    setIsComplete(card.isComplete());
    setupDisableView();
    layoutIfNeeded();
}

void VLCardChildTableViewCell::setupStateImage() {
    if (stateImageView()) {
        return;
    }
    auto state = std::make_shared<ui::ImageView>(VLUIKit::imageNamed("edit_icon"));
    state->setHighlightedImage(VLUIKit::imageNamed("success_filled"));
    state->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(state);
    addConstraints({size(*state, ui::LayoutAttributeWidth, 32), size(*state, ui::LayoutAttributeHeight, 32),
                    equal(*state, ui::LayoutAttributeRight, this, ui::LayoutAttributeRight, -20),
                    equal(*state, ui::LayoutAttributeCenterY, this, ui::LayoutAttributeCenterY)});
    stateImageView_ = state;
}

void VLCardChildTableViewCell::setupSeparators() {
    if (topSeparator()) {
        return;
    }
    auto line = [this](ui::LayoutAttribute edge, double offset) {
        auto separator = std::make_shared<ui::View>();
        separator->setBackgroundColor(VLColor::velbrinGray30Color());
        separator->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(separator);
        addConstraints({equal(*separator, ui::LayoutAttributeLeading, this, ui::LayoutAttributeLeading, 16),
                        equal(*separator, ui::LayoutAttributeTrailing, this, ui::LayoutAttributeTrailing, -16),
                        equal(*separator, edge, this, edge, offset), size(*separator, ui::LayoutAttributeHeight, 1)});
        return separator;
    };
    topSeparator_ = line(ui::LayoutAttributeTop, 0);
    // Its lower edge lies a point below the cell, where the next row's top line covers it.
    bottomSeparator_ = line(ui::LayoutAttributeBottom, 1);
}

std::shared_ptr<ui::Label> VLCardChildTableViewCell::makeLabel(const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setNumberOfLines(0);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(label);
    return label;
}

void VLCardChildTableViewCell::setupStep(long row) {
    auto step = stepLabel();
    if (!step) {
        step = makeLabel(VLFont::boldVelBrinFontOfSize(12), VLColor::velbrinPinkColor());
        addConstraints({equal(*step, ui::LayoutAttributeTop, this, ui::LayoutAttributeTop, 15),
                        equal(*step, ui::LayoutAttributeLeading, this, ui::LayoutAttributeLeading, 16),
                        equal(*step, ui::LayoutAttributeRight, this, ui::LayoutAttributeRight, 16)});
        stepLabel_ = step;
    }
    const std::string format =
        VLStringsManager::sharedManager()->stringsBundle()->localizedStringForKey("velbrin_uikit_step", "");
    step->setText(ns::localizedFormat(format, row + 1));
}

void VLCardChildTableViewCell::setupTitleLabel(const std::string& text) {
    auto title = titleLabel();
    if (!title) {
        title = makeLabel(VLFont::boldVelBrinFontOfSize(14), VLColor::velbrinSlateColor());
        addConstraints(
            {equal(*title, ui::LayoutAttributeTop, stepLabel().get(), ui::LayoutAttributeBottom, 10),
             equal(*title, ui::LayoutAttributeLeading, this, ui::LayoutAttributeLeading, 16),
             equal(*title, ui::LayoutAttributeTrailing, stateImageView().get(), ui::LayoutAttributeLeading, -42)});
        titleLabel_ = title;
    }
    title->setText(text);
}

void VLCardChildTableViewCell::setupDescriptionLabel(const std::string& text) {
    auto description = descriptionLabel();
    if (!description) {
        description = makeLabel(VLFont::velBrinFontOfSize(13), VLColor::velbrinGray70Color());
        addConstraints({equal(*description, ui::LayoutAttributeTop, titleLabel().get(), ui::LayoutAttributeBottom, 5),
                        equal(*description, ui::LayoutAttributeLeading, this, ui::LayoutAttributeLeading, 16),
                        equal(*description, ui::LayoutAttributeTrailing, stateImageView().get(),
                              ui::LayoutAttributeLeading, -42)});
        equal(*description, ui::LayoutAttributeBottom, bottomSeparator().get(), ui::LayoutAttributeTop, -16)
            ->setActive(true);
        descriptionLabel_ = description;
    }
    description->setText(text);
}

void VLCardChildTableViewCell::setupDisableView() {
    if (disableView()) {
        return;
    }
    auto veil = std::make_shared<ui::View>(bounds());
    veil->setBackgroundColor(ui::Color::whiteColor());
    veil->setAlpha(0.7);
    veil->setHidden(true);
    veil->setAccessibilityIdentifier("CardDisableView");
    veil->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(veil);
    addConstraints({equal(*veil, ui::LayoutAttributeLeading, this, ui::LayoutAttributeLeading),
                    equal(*veil, ui::LayoutAttributeTrailing, this, ui::LayoutAttributeTrailing),
                    equal(*veil, ui::LayoutAttributeTop, this, ui::LayoutAttributeTop),
                    equal(*veil, ui::LayoutAttributeBottom, this, ui::LayoutAttributeBottom)});
    disableView_ = veil;
}

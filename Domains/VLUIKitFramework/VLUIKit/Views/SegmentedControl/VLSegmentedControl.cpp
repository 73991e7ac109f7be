#include "VLUIKit/Views/SegmentedControl/VLSegmentedControl.h"

#include "Foundation/Core/Format.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/AttributedString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kScrollableSpacing = 35.0;
constexpr double kTitlePadding = 10.0;
constexpr double kUnderlineAnimation = 0.3;

} // namespace

VLSegmentedControl::VLSegmentedControl() {
    setDefaults();
}

VLSegmentedControl::VLSegmentedControl(const ui::Rect& frame) : ui::View(frame) {
    setDefaults();
}

void VLSegmentedControl::setDefaults() {
    setFontSize(14.0);
    selectedUnderlineColor_ = VLColor::velbrinPinkColor();
    underlineHeight_ = 4.0;
    sideBuffer_ = 20.0;
    selectedIndex_ = ns::NSNotFound;
    setBackgroundColor(ui::Color::whiteColor());
    normalTitleColor_ = VLColor::velBrinDarkGrayTextColor();
    selectedTitleColor_ = VLColor::velBrinDarkGrayTextColor();
}

void VLSegmentedControl::setFontSize(double size) {
    fontSize_ = size;
    normalFont_ = VLFont::velBrinFontOfSize(size);
    selectedFont_ = VLFont::boldVelbrinFontOfSize(size);
}

void VLSegmentedControl::setupWithTitles(const std::vector<std::string>& titles, VLSegmentType segmentType) {
    segmentType_ = segmentType;
    setupUI();
    buttons_.clear();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto button = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        button->setAccessibilityIdentifier(ns::format("SegmentedButton%lu", static_cast<unsigned long>(i)));
        setupButton(*button, titles[i], fontSize_);
        ui::on(*button, ui::ControlEventTouchUpInside, this, [](VLSegmentedControl& self, ui::Control& sender) {
            self.didSelectSegment(static_cast<ui::Button&>(sender));
        });
        buttons_.push_back(std::move(button));
    }
    layoutButtons();
    layoutIfNeeded();
    syncButtonFonts();
}

void VLSegmentedControl::setupUI() {
    if (buttonContainer_) {
        return;
    }
    std::shared_ptr<ui::View> parent = std::static_pointer_cast<ui::View>(shared_from_this());
    if (segmentType_ == VLSegmentTypeScrollable) {
        scrollView_ = std::make_shared<ui::ScrollView>();
        scrollView_->setShowsHorizontalScrollIndicator(false);
        scrollView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(scrollView_);
        ui::LayoutConstraint::activateConstraints({
            scrollView_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
            scrollView_->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
            scrollView_->topAnchor().constraintEqualToAnchor(topAnchor()),
            scrollView_->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
        });
        parent = scrollView_;
    }
    buttonContainer_ = std::make_shared<ui::StackView>();
    buttonContainer_->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(buttonContainer_);
    // Inside the scroll view the row keeps its natural width (its trailing edge ends the content).
    auto trailing =
        scrollView_
            ? buttonContainer_->trailingAnchor().constraintLessThanOrEqualToAnchor(parent->trailingAnchor(),
                                                                                   -sideBuffer_)
            : buttonContainer_->trailingAnchor().constraintEqualToAnchor(parent->trailingAnchor(), -sideBuffer_);
    if (scrollView_) {
        trailing->setPriority(ui::LayoutPriorityDefaultLow);
    }
    ui::LayoutConstraint::activateConstraints({
        buttonContainer_->leadingAnchor().constraintEqualToAnchor(parent->leadingAnchor(), sideBuffer_),
        trailing,
        buttonContainer_->topAnchor().constraintEqualToAnchor(parent->topAnchor()),
        buttonContainer_->heightAnchor().constraintEqualToAnchor(parent->heightAnchor()),
        buttonContainer_->bottomAnchor().constraintEqualToAnchor(parent->bottomAnchor()),
    });
    underline_ = std::make_shared<ui::View>();
    underline_->setBackgroundColor(selectedUnderlineColor_);
    underline_->setTranslatesAutoresizingMaskIntoConstraints(false);
    buttonContainer_->addSubview(underline_);
    underlineWidthConstraint_ = underline_->widthAnchor().constraintEqualToConstant(0);
    underlineHeightConstraint_ = underline_->heightAnchor().constraintEqualToConstant(underlineHeight_);
    underlineLeadingConstraint_ =
        underline_->leadingAnchor().constraintEqualToAnchor(buttonContainer_->leadingAnchor(), 0);
    ui::LayoutConstraint::activateConstraints({
        underlineWidthConstraint_,
        underlineHeightConstraint_,
        underlineLeadingConstraint_,
        underline_->bottomAnchor().constraintEqualToAnchor(buttonContainer_->bottomAnchor()),
    });
}

void VLSegmentedControl::layoutButtons() {
    buttonContainer_->setAxis(ui::LayoutConstraintAxisHorizontal);
    const bool scrollable = segmentType_ == VLSegmentTypeScrollable;
    if (scrollable) {
        buttonContainer_->setAlignment(ui::StackViewAlignmentLeading);
        buttonContainer_->setDistribution(ui::StackViewDistributionFill);
        buttonContainer_->setSpacing(kScrollableSpacing);
    } else {
        buttonContainer_->setAlignment(ui::StackViewAlignmentFill);
        buttonContainer_->setDistribution(ui::StackViewDistributionFillEqually);
    }
    for (const auto& button : buttons_) {
        button->setContentHuggingPriority(scrollable ? ui::LayoutPriorityRequired : ui::LayoutPriorityDefaultLow,
                                          ui::LayoutConstraintAxisHorizontal);
        button->setContentCompressionResistancePriority(ui::LayoutPriorityRequired, ui::LayoutConstraintAxisHorizontal);
        buttonContainer_->addArrangedSubview(button);
        button->heightAnchor().constraintEqualToAnchor(buttonContainer_->heightAnchor())->setActive(true);
    }
    if (scrollable) {
        auto spacer = std::make_shared<ui::View>();
        spacer->setBackgroundColor(ui::Color::redColor());
        buttonContainer_->addArrangedSubview(spacer);
        spacer->widthAnchor().constraintGreaterThanOrEqualToConstant(0)->setActive(true);
    }
}

void VLSegmentedControl::layoutSubviews() {
    ui::View::layoutSubviews();
    if (scrollView_ && buttonContainer_) {
        scrollView_->layoutIfNeeded();
        scrollView_->setContentSize({buttonContainer_->frame().size.width + 2 * sideBuffer_, bounds().size.height});
    }
}

void VLSegmentedControl::syncButtonFonts() {
    double best = std::numeric_limits<double>::max();
    for (const auto& button : buttons_) {
        const double width = button->frame().size.width;
        if (width == 0) {
            return;
        }
        const std::string title = button->currentTitle().value_or(
            button->currentAttributedTitle() ? button->currentAttributedTitle()->string() : std::string());
        const ui::Size label = button->titleLabel()->frame().size;
        for (double size = fontSize_; size >= 1.0; size -= 1.0) {
            const ui::AttributedString text(title, {.font = ui::Font::boldSystemFontOfSize(size)});
            const ui::Rect measured = text.boundingRectWithSize(
                {width - kTitlePadding, std::numeric_limits<float>::max()}, ui::StringDrawingUsesLineFragmentOrigin);
            if (measured.size.width <= label.width && measured.size.height <= label.height) {
                best = std::min(best, size);
                break;
            }
        }
    }
    if (best == std::numeric_limits<double>::max()) {
        return;
    }
    setFontSize(best);
    for (const auto& button : buttons_) {
        const auto attributed = button->attributedTitleForState(ui::ControlStateNormal);
        setupButton(*button, attributed ? attributed->string() : std::string(), fontSize_);
    }
}

void VLSegmentedControl::setupButton(ui::Button& button, const std::string& title, double) {
    button.setAttributedTitle(ui::AttributedString(title, {.font = normalFont_, .foregroundColor = normalTitleColor_}),
                              ui::ControlStateNormal);
    button.setAttributedTitle(
        ui::AttributedString(title, {.font = selectedFont_, .foregroundColor = selectedTitleColor_}),
        ui::ControlStateSelected);
}

void VLSegmentedControl::didSelectSegment(ui::Button& button) {
    if (button.isSelected()) {
        return;
    }
    const auto found = std::find_if(buttons_.begin(), buttons_.end(),
                                    [&button](const auto& candidate) { return candidate.get() == &button; });
    if (found == buttons_.end()) {
        return;
    }
    const auto index = static_cast<unsigned long>(found - buttons_.begin());
    selectIndex(index);
    if (auto d = delegate()) {
        d->didSelectSegmentAtIndex(index);
    }
    if (segmentType_ == VLSegmentTypeScrollable && scrollView_) {
        scrollView_->scrollRectToVisible(button.convertRectToView(button.bounds(), scrollView_.get()), true);
    }
}

void VLSegmentedControl::selectIndex(unsigned long index) {
    if (index == selectedIndex_ || index >= buttons_.size()) {
        return;
    }
    selectedIndex_ = index;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setSelected(i == index);
    }
    const auto& selected = buttons_[index];
    underlineLeadingConstraint_->setConstant(selected->frame().origin.x);
    underlineWidthConstraint_->setConstant(selected->frame().size.width);
    underlineHeightConstraint_->setConstant(underlineHeight_);
    ui::View::animateWithDuration(kUnderlineAnimation, [this] { layoutIfNeeded(); });
}

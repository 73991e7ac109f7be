#include "Source/Controllers/EventPage2/VLSeatsSortViewController.h"

#include "Source/Controllers/EventPage2/VLEventPageSortType.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/StackView.h"

VLSeatsSortViewController::VLSeatsSortViewController(bool generalAdmission, bool showBestValue, long sortType,
                                                     Choice choice)
    : generalAdmission_(generalAdmission), showBestValue_(showBestValue), sortType_(sortType),
      choice_(std::move(choice)) {
    setTitle("Sort");
}

std::string VLSeatsSortViewController::titleForSortType(long sortType) {
    const auto key = VLEventPageListingSortTitleKey(sortType);
    return key.empty() ? std::string() : VLString::localized(key);
}

void VLSeatsSortViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::whiteColor());
    auto stack = ui::vstack({}, {.spacing = 8, .alignment = ui::StackViewAlignmentLeading});
    for (long type = VLEventPageListingSortTypeBestValue; type <= VLEventPageListingSortTypeRow; ++type) {
        // No best value where the venue shows no recommendations, no row order for general admission.
        if ((type == VLEventPageListingSortTypeBestValue && !showBestValue_) ||
            (type == VLEventPageListingSortTypeRow && generalAdmission_)) {
            continue;
        }
        auto button = ui::Button::buttonWithType(ui::ButtonTypeSystem);
        button->setAccessibilityIdentifier("SortOption" + std::to_string(type));
        button->setTitle((type == sortType_ ? "✓ " : "") + titleForSortType(type), ui::ControlStateNormal);
        button->setTitleColor(VLColor::velbrinSlateColor(), ui::ControlStateNormal);
        ui::onTap(*button, this, [type](VLSeatsSortViewController& self) { self.choose(type); });
        stack->addArrangedSubview(button);
    }
    ui::Layout()
        .add(view(), {stack})
        .pin(stack, view()->safeAreaLayoutGuide(), ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal,
             {.top = 24, .leading = 24, .trailing = 24})
        .activate();
}

void VLSeatsSortViewController::choose(long sortType) {
    sortType_ = sortType;
    auto choice = choice_;
    dismiss(true);
    if (choice) {
        choice(sortType);
    }
}

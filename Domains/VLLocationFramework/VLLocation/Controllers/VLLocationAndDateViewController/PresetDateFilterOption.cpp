#include "VLLocation/Controllers/VLLocationAndDateViewController/PresetDateFilterOption.h"

#include "VLLocation/VLLocationLibrary.h"

#include "VLUtilities/Core/VLStringsBundle.h"

namespace {

const char* titleKey(PresetDateFilterOption::Case value) {
    switch (value) {
    case PresetDateFilterOption::allDates:
        return "velbrin_utility_all_dates";
    case PresetDateFilterOption::today:
        return "velbrin_location_date_range_today";
    case PresetDateFilterOption::thisWeekend:
        return "velbrin_location_date_range_this_weekend";
    case PresetDateFilterOption::thisMonth:
        return "velbrin_location_date_range_this_month";
    case PresetDateFilterOption::custom:
        return "velbrin_location_date_range_custom";
    }
    return "";
}

} // namespace

const std::array<PresetDateFilterOption, 5>& PresetDateFilterOption::allCases() {
    static const std::array<PresetDateFilterOption, 5> cases{
        PresetDateFilterOption{allDates}, PresetDateFilterOption{today}, PresetDateFilterOption{thisWeekend},
        PresetDateFilterOption{thisMonth}, PresetDateFilterOption{custom}};
    return cases;
}

std::string PresetDateFilterOption::actionTitle() const {
    return VLStringsBundle::strings()->localizedStringForKey(titleKey(value));
}

std::string PresetDateFilterOption::trackingValue() const {
    switch (value) {
    case allDates:
        return "All Dates";
    case today:
        return "Today";
    case thisWeekend:
        return "This Weekend";
    case thisMonth:
        return "This Month";
    case custom:
        return "Custom Dates";
    }
    return "";
}

std::optional<std::string> PresetDateFilterOption::actionImageName() const {
    return value == custom ? std::optional<std::string>("calendarIcon") : std::nullopt;
}

ActionSheetViewController::ImagePosition PresetDateFilterOption::imagePosition() const {
    return value == custom ? ActionSheetViewController::ImagePosition::trailing
                           : ActionSheetViewController::ImagePosition::leading;
}

std::shared_ptr<ns::Bundle> PresetDateFilterOption::bundle() {
    static const std::shared_ptr<ns::Bundle> resolved = VLLocation::bundle();
    return resolved;
}

std::optional<PresetDateFilterOption> PresetDateFilterOption::initFrom(std::string_view title) {
    for (const auto& option : allCases()) {
        if (option.actionTitle() == title) {
            return option;
        }
    }
    return std::nullopt;
}

ActionSheetViewController::ActionPtr
PresetDateFilterOption::makeAction(ActionSheetViewController::Action::OnSelect handler) const {
    return std::make_shared<ActionSheetViewController::Action>(actionTitle(), actionImageName(), bundle(),
                                                               imagePosition(), std::move(handler));
}

std::vector<ActionSheetViewController::ActionPtr>
PresetDateFilterOption::makeActions(const ActionSheetViewController::Action::OnSelect& handler) {
    std::vector<ActionSheetViewController::ActionPtr> actions;
    for (const auto& option : allCases()) {
        actions.push_back(option.makeAction(handler));
    }
    return actions;
}

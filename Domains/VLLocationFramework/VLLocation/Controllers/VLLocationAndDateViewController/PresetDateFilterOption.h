#pragma once
// The fixed choices of the date button's sheet: all dates, today, this weekend, this month (each stores a
// preset range at once) and custom (opens the calendar). Declaration order is the sheet's row order.

#include "VLUIKit/Controllers/ActionSheetViewController/ActionSheetViewController.h"

#include "Foundation/IO/Bundle.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PresetDateFilterOption {
    enum Case : long { allDates = 0, today, thisWeekend, thisMonth, custom };

    Case value = allDates;

    [[nodiscard]] static const std::array<PresetDateFilterOption, 5>& allCases();
    // The localised title of the case's key.
    [[nodiscard]] std::string actionTitle() const;
    // The fixed English value analytics receive.
    [[nodiscard]] std::string trackingValue() const;
    [[nodiscard]] std::optional<std::string> actionImageName() const;
    [[nodiscard]] ActionSheetViewController::ImagePosition imagePosition() const;
    // The location library's bundle (it holds "calendarIcon"); resolved once.
    [[nodiscard]] static std::shared_ptr<ns::Bundle> bundle();

    // The first case, in declaration order, whose title equals `title`.
    [[nodiscard]] static std::optional<PresetDateFilterOption> initFrom(std::string_view title);
    [[nodiscard]] ActionSheetViewController::ActionPtr
    makeAction(ActionSheetViewController::Action::OnSelect handler) const;
    [[nodiscard]] static std::vector<ActionSheetViewController::ActionPtr>
    makeActions(const ActionSheetViewController::Action::OnSelect& handler);

    friend bool operator==(const PresetDateFilterOption&, const PresetDateFilterOption&) = default;
};

template <> struct std::hash<PresetDateFilterOption> {
    std::size_t operator()(const PresetDateFilterOption& option) const noexcept {
        return std::hash<long>{}(option.value);
    }
};

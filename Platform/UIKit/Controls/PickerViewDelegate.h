#pragma once
// What a picker view asks its delegate for each row (title, attributed title or view, sizes) and tells it
// when the user picks a row. std::nullopt and null mean "not implemented".

#include "UIKit/Core/AttributedString.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class PickerView;
class View;

class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;

    virtual std::optional<std::string> titleForRow(PickerView& pickerView, long row, long component) {
        return std::nullopt;
    }
    virtual std::optional<AttributedString> attributedTitleForRow(PickerView& pickerView, long row, long component) {
        return std::nullopt;
    }
    virtual std::shared_ptr<View> viewForRow(PickerView& pickerView, long row, long component,
                                             const std::shared_ptr<View>& reusingView) {
        return nullptr;
    }
    virtual std::optional<double> widthForComponent(PickerView& pickerView, long component) { return std::nullopt; }
    virtual std::optional<double> rowHeightForComponent(PickerView& pickerView, long component) { return std::nullopt; }
    virtual void didSelectRow(PickerView& pickerView, long row, long component) {}
};

} // namespace ui

#pragma once
// Where a picker view gets its wheels (components) and their rows.

namespace ui {

class PickerView;

class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual long numberOfComponentsInPickerView(PickerView& pickerView) = 0;
    virtual long numberOfRowsInComponent(PickerView& pickerView, long component) = 0;
};

} // namespace ui

#include "VLUIKit/Controllers/DatePickerController/VLDatePickerController.h"

void VLDatePickerController::loadView() {
    setView(
        VLDatePickerView::instanceWithDateRange(startingDateRange_, locale_, timeZone_, singleSelection_, delegate_));
}

std::shared_ptr<VLDatePickerView> VLDatePickerController::pickerView() const {
    return std::dynamic_pointer_cast<VLDatePickerView>(viewIfLoaded());
}

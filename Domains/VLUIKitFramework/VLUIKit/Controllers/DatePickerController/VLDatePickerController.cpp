#include "VLUIKit/Controllers/DatePickerController/VLDatePickerController.h"

void VLDatePickerController::loadView() {
    setView(
        VLDatePickerView::instanceWithDateRange(startingDateRange_, locale_, timeZone_, singleSelection_, delegate_));
}

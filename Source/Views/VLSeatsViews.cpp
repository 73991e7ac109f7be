#include "Source/Views/VLSeatsViews.h"

#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLSeatSortTableViewCell.h"

namespace VLSeatsViews {

void registerInterfaceFiles() {
    VLSeatSortTableViewCell::registerInterfaceFile();
}

} // namespace VLSeatsViews

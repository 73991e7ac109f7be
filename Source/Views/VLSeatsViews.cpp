#include "Source/Views/VLSeatsViews.h"

#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLSeatSortTableViewCell.h"
#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoVenueCell.h"
#include "Source/Views/VLQuantitiesFilterView.h"
#include "Source/Views/VLSeatCell.h"
#include "Source/Views/VLSeatDeliveryFilterCell.h"
#include "Source/Views/VLSeatFilterHeaderCell.h"
#include "Source/Views/VLSeatFilterHeaderView.h"
#include "Source/Views/VLSeatNavigationTitleView.h"
#include "Source/Views/VLSeatQuantitiesFilterCell.h"
#include "Source/Views/VLTicketDisclosuresAndFeaturesCell.h"

namespace VLSeatsViews {

void registerInterfaceFiles() {
    VLSeatSortTableViewCell::registerInterfaceFile();
    VLQuantitiesFilterView::registerInterfaceFile();
    VLSeatQuantitiesFilterCell::registerInterfaceFile();
    VLSeatDeliveryFilterCell::registerInterfaceFile();
    VLSeatCell::registerInterfaceFile();
    VLSeatNavigationTitleView::registerInterfaceFile();
    VLTicketDisclosuresAndFeaturesCell::registerInterfaceFile();
    VLEventInfoVenueCell::registerInterfaceFile();
    VLSeatFilterHeaderView::registerInterfaceFile();
    VLSeatFilterHeaderCell::registerInterfaceFile();
}

} // namespace VLSeatsViews

#include "VLUIKit/Views/VLEventBaseTableViewCell.h"

#include "VLCore/Models/VLEvent.h"

VLEventBaseTableViewCell::VLEventBaseTableViewCell(ui::TableViewCellStyle style, std::string_view reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {}

void VLEventBaseTableViewCell::setEvent(std::shared_ptr<VLEvent> event, long pageType,
                                        bool includeAvailabilityAndPrice) {
    event_ = std::move(event);
    pageType_ = pageType;
    includeAvailabilityAndPrice_ = includeAvailabilityAndPrice;
    setupCell();
}

void VLEventBaseTableViewCell::setEditing(bool editing, bool animated) {
    ui::TableViewCell::setEditing(editing, animated);
    setMultipleSelectionBackgroundView(editing ? std::make_shared<ui::View>() : nullptr);
}

#pragma once
// The base of every event row: it holds the event, the kind of page showing it and whether the tickets-left
// and price line shows, and leaves the filling to its subclass.

#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <string>
#include <string_view>

class VLEvent;

class VLEventBaseTableViewCell : public ui::TableViewCell {
public:
    explicit VLEventBaseTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyleDefault,
                                      std::string_view reuseIdentifier = "");
    [[nodiscard]] std::string className() const override { return "VLEventBaseTableViewCell"; }

    // Stores the three values, then fills the cell.
    void setEvent(std::shared_ptr<VLEvent> event, long pageType, bool includeAvailabilityAndPrice);
    virtual void setupCell() = 0;
    [[nodiscard]] static double cellHeight() { return 100.0; }
    // Selected rows in multi-selection editing show no highlight.
    void setEditing(bool editing, bool animated) override;

    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }
    [[nodiscard]] long pageType() const { return pageType_; }
    [[nodiscard]] bool includeAvailabilityAndPrice() const { return includeAvailabilityAndPrice_; }

private:
    std::shared_ptr<VLEvent> event_;
    long pageType_ = 0;
    bool includeAvailabilityAndPrice_ = true;
};

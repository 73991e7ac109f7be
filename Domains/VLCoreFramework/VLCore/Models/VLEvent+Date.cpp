// The date view of an event: its local date when the display attributes allow it to be shown.
#include "VLCore/Models/VLEvent.h"

std::optional<ns::Date> VLEvent::dateAndTimeIfAvailable() const {
    if (displayAttributes_ && (displayAttributes_->hideDate() || displayAttributes_->hideTime())) {
        return std::nullopt;
    }
    return dateLocal_;
}

std::optional<ns::Date> VLEvent::dateIfAvailable() const {
    return displayAttributes_ && displayAttributes_->hideDate() ? std::nullopt : dateLocal_;
}

std::optional<ns::Date> VLEvent::timeIfAvailable() const {
    return displayAttributes_ && displayAttributes_->hideTime() ? std::nullopt : dateLocal_;
}

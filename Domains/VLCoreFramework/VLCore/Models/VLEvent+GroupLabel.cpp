// The event's group label for marketing analytics.

#include "VLCore/Models/VLEvent.h"

#include "VLCore/Presentation/VLEventGroupLabel.h"

std::string VLEvent::gcf() const {
    return VLEventGroupLabel::gcf(*this);
}

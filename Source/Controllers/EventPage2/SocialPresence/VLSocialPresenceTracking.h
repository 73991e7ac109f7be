#pragma once
// The impression the social presence bubble and sheet send: the empty key and six variables about the event.

#include <memory>
#include <string>

class VLEvent;

namespace VLSocialPresenceTracking {

void track(const std::shared_ptr<VLEvent>& event, const std::string& prop61, const std::string& prop62);

} // namespace VLSocialPresenceTracking

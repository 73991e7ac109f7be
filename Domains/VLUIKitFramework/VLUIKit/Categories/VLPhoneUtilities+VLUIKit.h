#pragma once
// Phone calls from the app: ask before dialling a number, and say so when the device cannot call.

#include <string>
#include <string_view>

namespace VLPhoneUtilitiesVLUIKit {

// Whether the open-URL handler can open "tel://".
[[nodiscard]] bool isCallingSupported();
// An alert showing the number with Cancel and Call; Call opens "tel://" and the number's digits. Without
// calling support, the not-supported message instead.
void callNumber(std::string_view number);
// The call centre of the device country's regional configuration.
void callCustomerServiceForCurrentCountry();

} // namespace VLPhoneUtilitiesVLUIKit

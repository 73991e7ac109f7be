#pragma once
// The router's installed hooks, as its own sources read them.

#include "Source/Controllers/VLHandleLaunchURL.h"

namespace VLHandleLaunchURLHooks {
[[nodiscard]] VLHandleLaunchURL::WebpagePresenter webpagePresenter();
} // namespace VLHandleLaunchURLHooks

#pragma once
// Pins locale, zone and clock for the utilities suites (the locale suites' fixture), and resets the
// shared services between tests.

#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Locale/LocaleTestSupport.h"

namespace vlutiltest {

class PinnedTest : public nslocaletest::PinnedLocaleTest {};
using nslocaletest::utc;

} // namespace vlutiltest

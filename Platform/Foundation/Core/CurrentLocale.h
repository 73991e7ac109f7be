#pragma once
// The process-wide current locale identifier and time zone name. ns::Locale and ns::TimeZone build on
// these; tests pin them with the setters.

#include <functional>
#include <optional>
#include <string>

namespace ns {

// "en_US"-style identifier: the test override, else LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8" gives
// "de_DE"), else "en_US". "C" and "POSIX" count as unset.
[[nodiscard]] std::string currentLocaleIdentifier();
// nullopt restores the environment's locale.
void setCurrentLocaleIdentifierForTesting(std::optional<std::string> identifier);

// Posted on the default notification centre, on the changing thread, when the current locale changes.
inline const std::string NSCurrentLocaleDidChangeNotification = "NSCurrentLocaleDidChangeNotification";
// Called (outside any lock) after the current locale identifier has changed; the notification centre
// installs the poster of NSCurrentLocaleDidChangeNotification here, as the layer below it cannot post.
void setCurrentLocaleDidChangeHandler(std::function<void()> handler);

// Olson name ("Europe/Berlin"): the test override, else TZ, else the target of /etc/localtime (or
// /etc/timezone), else "GMT".
[[nodiscard]] std::string currentTimeZoneName();
void setCurrentTimeZoneNameForTesting(std::optional<std::string> name);

// Bumped on every change of either override, so caches of formatters can notice.
[[nodiscard]] unsigned long currentLocaleGeneration();

} // namespace ns

#include "Foundation/Core/CurrentLocale.h"

#include "Foundation/Core/SharedState.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace ns {

namespace {

struct State {
    std::mutex mutex;
    std::optional<std::string> locale;
    std::optional<std::string> timeZone;
    std::atomic<unsigned long> generation{0};
    std::function<void()> localeDidChange;
};

State& state() {
    static State s;
    return s;
}

std::string localeFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) {
            continue;
        }
        std::string v(value);
        // "de_DE.UTF-8@euro" → "de_DE"
        if (auto cut = v.find_first_of(".@"); cut != std::string::npos) {
            v.resize(cut);
        }
        if (v.empty() || v == "C" || v == "POSIX") {
            continue;
        }
        return v;
    }
    return "en_US";
}

std::string timeZoneFromSystem() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string_view v(tz);
        if (v.front() == ':') {
            v.remove_prefix(1);
        }
        constexpr std::string_view zoneinfo = "zoneinfo/";
        if (auto at = v.find(zoneinfo); at != std::string_view::npos) {
            v.remove_prefix(at + zoneinfo.size());
        }
        if (!v.empty()) {
            return std::string(v);
        }
    }
    char buffer[512];
    const ssize_t n = ::readlink("/etc/localtime", buffer, sizeof buffer - 1);
    if (n > 0) {
        std::string_view target(buffer, static_cast<std::size_t>(n));
        constexpr std::string_view zoneinfo = "zoneinfo/";
        if (auto at = target.find(zoneinfo); at != std::string_view::npos) {
            return std::string(target.substr(at + zoneinfo.size()));
        }
    }
    std::ifstream file("/etc/timezone");
    std::string line;
    if (file && std::getline(file, line) && !line.empty()) {
        return line;
    }
    return "GMT";
}

} // namespace

std::string currentLocaleIdentifier() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.locale) {
            return *s.locale;
        }
    }
    return localeFromEnvironment();
}

static void resetOverrides() {
    setCurrentLocaleIdentifierForTesting(std::nullopt);
    setCurrentTimeZoneNameForTesting(std::nullopt);
}

void setCurrentLocaleIdentifierForTesting(std::optional<std::string> identifier) {
    enlistSharedState<&resetOverrides>("ns::currentLocaleIdentifier");
    auto& s = state();
    const std::string before = currentLocaleIdentifier();
    std::function<void()> handler;
    {
        std::lock_guard lock(s.mutex);
        s.locale = std::move(identifier);
        ++s.generation;
        handler = s.localeDidChange;
    }
    if (handler && currentLocaleIdentifier() != before) {
        handler();
    }
}

void setCurrentLocaleDidChangeHandler(std::function<void()> handler) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.localeDidChange = std::move(handler);
}

std::string currentTimeZoneName() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.timeZone) {
            return *s.timeZone;
        }
    }
    return timeZoneFromSystem();
}

void setCurrentTimeZoneNameForTesting(std::optional<std::string> name) {
    enlistSharedState<&resetOverrides>("ns::currentLocaleIdentifier");
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.timeZone = std::move(name);
    ++s.generation;
}

unsigned long currentLocaleGeneration() {
    return state().generation.load();
}

} // namespace ns

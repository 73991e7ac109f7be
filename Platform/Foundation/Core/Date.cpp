#include "Foundation/Core/Date.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>

namespace ns {

namespace {

std::mutex& providerMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const std::function<double()>>& providerSlot() {
    static NeverDestroyed<std::shared_ptr<const std::function<double()>>> slot;
    return *slot;
}

} // namespace

double systemTimeSince1970() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

static void resetNowProvider() {
    setNowProviderForTesting(nullptr);
}

void setNowProviderForTesting(std::function<double()> provider) {
    enlistSharedState<&resetNowProvider>("ns::Date::now");
    std::lock_guard lock(providerMutex());
    providerSlot() = provider ? std::make_shared<const std::function<double()>>(std::move(provider)) : nullptr;
}

Date Date::now() {
    std::shared_ptr<const std::function<double()>> provider;
    {
        std::lock_guard lock(providerMutex());
        provider = providerSlot();
    }
    return Date(provider ? (*provider)() : systemTimeSince1970());
}

Date Date::dateWithTimeIntervalSinceReferenceDate(double seconds) {
    return Date(seconds + NSTimeIntervalSince1970);
}

Date Date::distantPast() {
    return Date(-62135769600.0);
}

Date Date::distantFuture() {
    return Date(64092211200.0);
}

double Date::timeIntervalSinceReferenceDate() const {
    return seconds_ - NSTimeIntervalSince1970;
}

double Date::timeIntervalSinceNow() const {
    return seconds_ - now().seconds_;
}

ComparisonResult Date::compare(const Date& other) const {
    return compareValues(seconds_, other.seconds_);
}

std::string Date::description() const {
    // ICU's Gregorian calendar switches to Julian before 1582 as the platform's does, so the distant
    // past prints as year 1.
    thread_local std::unique_ptr<icu::SimpleDateFormat> formatter = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto f = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString("yyyy-MM-dd HH:mm:ss Z"),
                                                         icu::Locale("en_US_POSIX"), status);
        f->adoptTimeZone(icu::TimeZone::createTimeZone("GMT"));
        return U_SUCCESS(status) ? std::move(f) : nullptr;
    }();
    if (!formatter || !std::isfinite(seconds_)) {
        return std::to_string(seconds_);
    }
    icu::UnicodeString out;
    formatter->format(std::floor(seconds_) * 1000.0, out);
    std::string result;
    out.toUTF8String(result);
    return result;
}

std::size_t Date::hash() const {
    return std::hash<double>{}(seconds_ == 0 ? 0.0 : seconds_);
}

} // namespace ns

#include "CoreLocation/LocationSource.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/UserDefaults.h"

#include <algorithm>

namespace cl {

namespace {

ns::SharedSlot<LocationSource>& slot() {
    static ns::NeverDestroyed<ns::SharedSlot<LocationSource>> storage;
    return *storage;
}

// A whole decimal number, blanks around it allowed ("+41.9" reads too).
std::optional<double> number(std::string_view text) {
    return ns::text::parseDouble(ns::text::trimmingWhitespace(text));
}

} // namespace

std::shared_ptr<LocationSource> LocationSource::shared() {
    ns::enlistSharedState<&LocationSource::resetSharedForTesting>("cl::LocationSource");
    return slot().get([] { return std::make_shared<LocationSource>(); });
}

void LocationSource::resetSharedForTesting() {
    slot().reset();
}

std::optional<LocationCoordinate2D> LocationSource::parseCoordinate(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto latitude = number(text.substr(0, comma));
    const auto longitude = number(text.substr(comma + 1));
    if (!latitude || !longitude) {
        return std::nullopt;
    }
    const LocationCoordinate2D coordinate{*latitude, *longitude};
    if (!LocationCoordinate2DIsValid(coordinate)) {
        return std::nullopt;
    }
    return coordinate;
}

bool LocationSource::configureFromLaunch(const std::vector<std::string>& arguments) {
    std::optional<LocationCoordinate2D> found;
    constexpr std::string_view option = "--location";
    for (std::size_t i = 0; i < arguments.size() && !found; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == option && i + 1 < arguments.size()) {
            found = parseCoordinate(arguments[i + 1]);
        } else if (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=') {
            found = parseCoordinate(argument.substr(option.size() + 1));
        }
    }
    if (!found) {
        if (auto setting = ns::UserDefaults::standardUserDefaults()->stringForKey(LocationSourcePositionDefaultsKey)) {
            found = parseCoordinate(*setting);
        }
    }
    if (!found) {
        return false;
    }
    std::lock_guard lock(mutex_);
    position_ = found;
    if (status_ == kCLAuthorizationStatusNotDetermined) {
        status_ = kCLAuthorizationStatusAuthorizedWhenInUse;
    }
    return true;
}

AuthorizationStatus LocationSource::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool LocationSource::locationServicesEnabled() const {
    std::lock_guard lock(mutex_);
    return servicesEnabled_;
}

void LocationSource::setLocationServicesEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    servicesEnabled_ = enabled;
}

std::optional<LocationCoordinate2D> LocationSource::position() const {
    std::lock_guard lock(mutex_);
    return position_;
}

void LocationSource::setPromptAnswer(std::optional<AuthorizationStatus> answer) {
    std::lock_guard lock(mutex_);
    promptAnswer_ = answer;
}

std::optional<AuthorizationStatus> LocationSource::promptAnswer() const {
    std::lock_guard lock(mutex_);
    return promptAnswer_;
}

bool LocationSource::isPromptShowing() const {
    std::lock_guard lock(mutex_);
    return promptShowing_;
}

int LocationSource::promptCount() const {
    std::lock_guard lock(mutex_);
    return promptCount_;
}

void LocationSource::add(const std::shared_ptr<LocationManager>& manager) {
    std::lock_guard lock(mutex_);
    std::erase_if(managers_, [](const auto& weak) { return weak.expired(); });
    const bool known =
        std::any_of(managers_.begin(), managers_.end(), [&](const auto& weak) { return weak.lock() == manager; });
    if (!known) {
        managers_.push_back(manager);
    }
}

std::vector<std::shared_ptr<LocationManager>> LocationSource::liveManagers() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<LocationManager>> live;
    for (const auto& weak : managers_) {
        if (auto strong = weak.lock()) {
            live.push_back(std::move(strong));
        }
    }
    return live;
}

} // namespace cl

#include "CoreLocation/LocationManager.h"

#include "CoreLocation/LocationSource.h"

#include "Foundation/Dispatch/DispatchQueue.h"

namespace cl {

namespace {

bool isPermitted(AuthorizationStatus status) {
    return status == kCLAuthorizationStatusAuthorizedAlways || status == kCLAuthorizationStatusAuthorizedWhenInUse;
}

// Callbacks come on a later turn of the main run loop, as the platform's do; a manager that is gone by
// then hears nothing.
template <class F> void later(LocationManager& manager, F f) {
    ns::DispatchQueue::main()->async(
        [weak = std::weak_ptr<LocationManager>(manager.selfAs<LocationManager>()), f = std::move(f)] {
            if (auto strong = weak.lock()) {
                f(*strong);
            }
        });
}

} // namespace

void LocationManager::setDelegate(const std::shared_ptr<LocationManagerDelegate>& delegate) {
    delegate_ = delegate;
    LocationSource::shared()->add(selfAs<LocationManager>());
}

AuthorizationStatus LocationManager::authorizationStatus() {
    return LocationSource::shared()->authorizationStatus();
}

bool LocationManager::locationServicesEnabled() {
    return LocationSource::shared()->locationServicesEnabled();
}

void LocationManager::requestWhenInUseAuthorization() {
    auto source = LocationSource::shared();
    source->add(selfAs<LocationManager>());
    if (source->authorizationStatus() == kCLAuthorizationStatusNotDetermined && source->locationServicesEnabled()) {
        source->showPrompt();
    }
}

void LocationManager::requestLocation() {
    auto source = LocationSource::shared();
    source->add(selfAs<LocationManager>());
    if (!source->locationServicesEnabled() || !isPermitted(source->authorizationStatus())) {
        later(*this, [](LocationManager& self) { self.deliverFailure(kCLErrorDenied); });
    } else if (auto position = source->position()) {
        auto location = std::make_shared<const Location>(*position);
        later(*this, [location](LocationManager& self) { self.deliverPosition(location); });
    } else {
        later(*this, [](LocationManager& self) { self.deliverFailure(kCLErrorLocationUnknown); });
    }
}

void LocationManager::startUpdatingLocation() {
    auto source = LocationSource::shared();
    source->add(selfAs<LocationManager>());
    updating_ = true;
    if (!source->locationServicesEnabled() || !isPermitted(source->authorizationStatus())) {
        later(*this, [](LocationManager& self) { self.deliverFailure(kCLErrorDenied); });
    } else if (auto position = source->position()) {
        auto location = std::make_shared<const Location>(*position);
        later(*this, [location](LocationManager& self) {
            if (self.updating_) {
                self.deliverPosition(location);
            }
        });
    }
}

void LocationManager::stopUpdatingLocation() {
    updating_ = false;
}

void LocationManager::deliverPosition(const std::shared_ptr<const Location>& position) {
    lastLocation_ = position;
    if (auto delegate = delegate_.lock()) {
        delegate->didUpdateLocations(*this, {position});
    }
}

void LocationManager::deliverFailure(long code) {
    if (auto delegate = delegate_.lock()) {
        delegate->didFailWithError(*this, ns::Error::make(kCLErrorDomain, code));
    }
}

void LocationManager::deliverStatus(AuthorizationStatus status) {
    if (auto delegate = delegate_.lock()) {
        delegate->didChangeAuthorizationStatus(*this, status);
    }
}

// --- LocationSource ------------------------------------------------------------------------------------

void LocationSource::setAuthorizationStatus(AuthorizationStatus status) {
    {
        std::lock_guard lock(mutex_);
        status_ = status;
        promptShowing_ = false;
    }
    for (const auto& manager : liveManagers()) {
        later(*manager, [status](LocationManager& self) { self.deliverStatus(status); });
    }
}

void LocationSource::setPosition(std::optional<LocationCoordinate2D> position) {
    {
        std::lock_guard lock(mutex_);
        position_ = position;
    }
    if (!position || !locationServicesEnabled() || !isPermitted(authorizationStatus())) {
        return;
    }
    auto location = std::make_shared<const Location>(*position);
    for (const auto& manager : liveManagers()) {
        later(*manager, [location](LocationManager& self) {
            if (self.isUpdatingLocation()) {
                self.deliverPosition(location);
            }
        });
    }
}

void LocationSource::showPrompt() {
    std::optional<AuthorizationStatus> answer;
    {
        std::lock_guard lock(mutex_);
        if (promptShowing_) {
            return;
        }
        promptShowing_ = true;
        ++promptCount_;
        answer = promptAnswer_;
    }
    if (answer) {
        // The person taps at once, but the answer still comes after the request returns.
        ns::DispatchQueue::main()->async([weak = std::weak_ptr<LocationSource>(shared()), status = *answer] {
            if (auto source = weak.lock()) {
                source->answerPrompt(status);
            }
        });
    }
}

bool LocationSource::answerPrompt(AuthorizationStatus answer) {
    {
        std::lock_guard lock(mutex_);
        if (!promptShowing_) {
            return false;
        }
    }
    setAuthorizationStatus(answer);
    return true;
}

} // namespace cl

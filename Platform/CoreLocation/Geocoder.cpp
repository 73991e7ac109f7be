#include "CoreLocation/Geocoder.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <mutex>

namespace cl {

namespace {

constexpr double kNearbyMetres = 50000;

struct Places {
    std::mutex mutex;
    std::vector<std::shared_ptr<Placemark>> list;
};

Places& places() {
    static ns::NeverDestroyed<Places> storage;
    return *storage;
}

void resetPlaces() {
    std::lock_guard lock(places().mutex);
    places().list.clear();
}

} // namespace

void Geocoder::setKnownPlaces(std::vector<std::shared_ptr<Placemark>> list) {
    ns::enlistSharedState<&resetPlaces>("cl::Geocoder::knownPlaces");
    std::lock_guard lock(places().mutex);
    places().list = std::move(list);
}

std::vector<std::shared_ptr<Placemark>> Geocoder::knownPlaces() {
    std::lock_guard lock(places().mutex);
    return places().list;
}

void Geocoder::reverseGeocodeLocation(const std::shared_ptr<Location>& location, Completion completion) {
    if (pending_) {
        if (completion) {
            completion({}, ns::Error::make(kCLErrorDomain, kCLErrorGeocodeCanceled));
        }
        return;
    }
    pending_ = completion ? std::move(completion) : [](const auto&, const auto&) {};
    std::shared_ptr<Placemark> nearest;
    double best = kNearbyMetres;
    for (const auto& place : knownPlaces()) {
        if (!location || !place->location) {
            continue;
        }
        const double distance = location->distanceFromLocation(*place->location);
        if (distance <= best) {
            best = distance;
            nearest = place;
        }
    }
    const auto generation = ++generation_;
    // The geocoder is kept alive until it has answered, as the platform keeps its request.
    ns::DispatchQueue::main()->async([self = selfAs<Geocoder>(), generation, nearest] {
        if (self->generation_ != generation || !self->pending_) {
            return;
        }
        if (nearest) {
            self->finish({nearest}, nullptr);
        } else {
            self->finish({}, ns::Error::make(kCLErrorDomain, kCLErrorGeocodeFoundNoResult));
        }
    });
}

void Geocoder::cancelGeocode() {
    if (pending_) {
        ++generation_;
        finish({}, ns::Error::make(kCLErrorDomain, kCLErrorGeocodeCanceled));
    }
}

void Geocoder::finish(const std::vector<std::shared_ptr<Placemark>>& placemarks, const ns::ErrorPtr& error) {
    auto completion = std::move(pending_);
    pending_ = nullptr;
    completion(placemarks, error);
}

} // namespace cl

#include "VLLocation/DataStore/NotifCenterSelectedLocationDataStore.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include "VLCore/Models/VLSearchDateRange.h"

#include "Rx/NotificationStream.h"
#include "Rx/Observable+Combine.h"
#include "Rx/Observable+Transform.h"

namespace {

// The value at subscription, then a fresh read at each notice.
template <class T, class Read>
rx::Observable<T> readAtSubscriptionAndOnNotice(const std::shared_ptr<ns::NotificationCenter>& center,
                                                const std::string& name, Read read) {
    using Stream = rx::Observable<T>;
    auto first = Stream::deferred([read] { return Stream::just(read()); });
    auto changes = rx::notifications(center, name).map([read](const ns::Notification&) { return read(); });
    return Stream::concat({first, changes});
}

} // namespace

NotifCenterSelectedLocationDataStore::NotifCenterSelectedLocationDataStore(
    std::shared_ptr<ns::NotificationCenter> notificationCenter)
    : name_(VLUserLocationDidUpdateNotification), notificationCenter_(std::move(notificationCenter)) {}

rx::Observable<std::shared_ptr<VLLocationModel>> NotifCenterSelectedLocationDataStore::observe() {
    return readAtSubscriptionAndOnNotice<std::shared_ptr<VLLocationModel>>(
        notificationCenter_, name_, [] { return VLLocationManager::chosenLocation(); });
}

NotifCenterSelectedDateRangeDataStore::NotifCenterSelectedDateRangeDataStore(
    std::shared_ptr<ns::NotificationCenter> notificationCenter)
    : name_(VLSearchDatesNewSelectionNotification), notificationCenter_(std::move(notificationCenter)) {}

rx::Observable<std::shared_ptr<VLDateRange>> NotifCenterSelectedDateRangeDataStore::observe() {
    return readAtSubscriptionAndOnNotice<std::shared_ptr<VLDateRange>>(
        notificationCenter_, name_, [] { return VLSearchDateRange::sharedDateRange(); });
}

NotifCenterSelectedFilterOptionDataStore::NotifCenterSelectedFilterOptionDataStore(
    const std::shared_ptr<ns::NotificationCenter>& notificationCenter)
    : NotifCenterSelectedFilterOptionDataStore(NotifCenterSelectedLocationDataStore(notificationCenter).observe(),
                                               NotifCenterSelectedDateRangeDataStore(notificationCenter).observe()) {}

NotifCenterSelectedFilterOptionDataStore::NotifCenterSelectedFilterOptionDataStore(
    rx::Observable<std::shared_ptr<VLLocationModel>> locationObservable,
    rx::Observable<std::shared_ptr<VLDateRange>> dateObservable)
    : locationObservable_(std::move(locationObservable)), dateObservable_(std::move(dateObservable)) {}

rx::Observable<SelectedFilterOption> NotifCenterSelectedFilterOptionDataStore::observe() {
    return rx::combineLatest(
        locationObservable_, dateObservable_,
        [](const std::shared_ptr<VLLocationModel>& location, const std::shared_ptr<VLDateRange>& dates) {
            return SelectedFilterOption{location, dates};
        });
}

#pragma once
// The selections read from their owners (the location manager, the search date range) at subscription
// and again at each of their notices on a notification centre; the notice's object is not used.

#include "VLLocation/DataStore/SelectedLocationDataStore.h"

#include "Foundation/IO/NotificationCenter.h"

#include <memory>
#include <string>

class NotifCenterSelectedLocationDataStore : public SelectedLocationDataStore {
public:
    explicit NotifCenterSelectedLocationDataStore(std::shared_ptr<ns::NotificationCenter> notificationCenter);
    [[nodiscard]] rx::Observable<std::shared_ptr<VLLocationModel>> observe() override;

private:
    std::string name_;
    std::shared_ptr<ns::NotificationCenter> notificationCenter_;
};

// Main thread: the date range may only be read there.
class NotifCenterSelectedDateRangeDataStore : public SelectedDateRangeDataStore {
public:
    explicit NotifCenterSelectedDateRangeDataStore(std::shared_ptr<ns::NotificationCenter> notificationCenter);
    [[nodiscard]] rx::Observable<std::shared_ptr<VLDateRange>> observe() override;

private:
    std::string name_;
    std::shared_ptr<ns::NotificationCenter> notificationCenter_;
};

// The latest of both once each has given a value, again at every change of either.
class NotifCenterSelectedFilterOptionDataStore : public SelectedFilterOptionDataStore {
public:
    explicit NotifCenterSelectedFilterOptionDataStore(
        const std::shared_ptr<ns::NotificationCenter>& notificationCenter = ns::NotificationCenter::defaultCenter());
    NotifCenterSelectedFilterOptionDataStore(rx::Observable<std::shared_ptr<VLLocationModel>> locationObservable,
                                             rx::Observable<std::shared_ptr<VLDateRange>> dateObservable);
    [[nodiscard]] rx::Observable<SelectedFilterOption> observe() override;

private:
    rx::Observable<std::shared_ptr<VLLocationModel>> locationObservable_;
    rx::Observable<std::shared_ptr<VLDateRange>> dateObservable_;
};

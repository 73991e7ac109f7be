#pragma once
// The app-wide selections as streams, for the newer feature code: the chosen location, the search date
// range and the pair of both. Each stream gives the current value at subscription, then one value per
// change notice; it never completes or fails.

#include "VLCore/Models/VLDateRange.h"
#include "VLCore/Models/VLLocationModel.h"

#include "Rx/Observable.h"

#include <memory>
#include <utility>

// Null means all locations.
class SelectedLocationDataStore {
public:
    virtual ~SelectedLocationDataStore() = default;
    [[nodiscard]] virtual rx::Observable<std::shared_ptr<VLLocationModel>> observe() = 0;
};

class SelectedDateRangeDataStore {
public:
    virtual ~SelectedDateRangeDataStore() = default;
    [[nodiscard]] virtual rx::Observable<std::shared_ptr<VLDateRange>> observe() = 0;
};

using SelectedFilterOption = std::pair<std::shared_ptr<VLLocationModel>, std::shared_ptr<VLDateRange>>;

class SelectedFilterOptionDataStore {
public:
    virtual ~SelectedFilterOptionDataStore() = default;
    [[nodiscard]] virtual rx::Observable<SelectedFilterOption> observe() = 0;
};

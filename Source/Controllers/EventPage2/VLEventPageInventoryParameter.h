#pragma once
// The request for one page of an event's listings: filter, sort type, paging, sections and zones, blending
// and personalised rank. A plain value object; the data controller, the 3-D view's inventory and the
// price-alert zone selection each build their own.

#include "Source/Controllers/EventPage2/VLEventPageSortType.h"

#include "VLCore/Models/VLSeatFilterParameter.h"

#include "Foundation/Core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLEventPageInventoryParameter : public ns::Object {
public:
    using Ids = std::optional<std::vector<std::string>>;
    static constexpr unsigned long long kDefaultNumberOfRow = 100;

    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParameter() const { return filterParameter_; }
    void setFilterParameter(std::shared_ptr<VLSeatFilterParameter> v) { filterParameter_ = std::move(v); }
    [[nodiscard]] long sortType() const { return sortType_; }
    void setSortType(long v) { sortType_ = v; }
    [[nodiscard]] unsigned long long start() const { return start_; }
    void setStart(unsigned long long v) { start_ = v; }
    [[nodiscard]] unsigned long long numberOfRow() const { return numberOfRow_; }
    void setNumberOfRow(unsigned long long v) { numberOfRow_ = v; }
    [[nodiscard]] const Ids& selectedSectionIds() const { return selectedSectionIds_; }
    void setSelectedSectionIds(Ids v) { selectedSectionIds_ = std::move(v); }
    // The event page never fills it: a zone chosen on the map arrives as its section ids.
    [[nodiscard]] const Ids& selectedZoneIds() const { return selectedZoneIds_; }
    void setSelectedZoneIds(Ids v) { selectedZoneIds_ = std::move(v); }
    [[nodiscard]] bool shouldApplyBlendedLogic() const { return shouldApplyBlendedLogic_; }
    void setShouldApplyBlendedLogic(bool v) { shouldApplyBlendedLogic_ = v; }
    [[nodiscard]] bool usePersonalizedRank() const { return usePersonalizedRank_; }
    void setUsePersonalizedRank(bool v) { usePersonalizedRank_ = v; }

    void resetStart() { start_ = 0; }
    // Back to the unfiltered state; nothing without a filter.
    void resetFilterParameter() {
        if (filterParameter_) {
            filterParameter_->resetFilter();
        }
    }

    [[nodiscard]] std::string className() const override { return "VLEventPageInventoryParameter"; }

private:
    std::shared_ptr<VLSeatFilterParameter> filterParameter_;
    long sortType_ = VLEventPageListingSortTypeBestValue;
    unsigned long long start_ = 0;
    unsigned long long numberOfRow_ = kDefaultNumberOfRow;
    Ids selectedSectionIds_;
    Ids selectedZoneIds_;
    bool shouldApplyBlendedLogic_ = false;
    bool usePersonalizedRank_ = false;
};

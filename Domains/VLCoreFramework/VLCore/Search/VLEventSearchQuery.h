#pragma once
// The query of the catalogue's event search: completes the caller's rules with the default statuses,
// paging, the page-size cap and the search switches, and carries the event-search vocabulary.

#include "VLCore/Search/VLSearchQuery.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Parameter names of the event search.
inline const std::string VLSearchEventKeySort = "sort";
inline const std::string VLSearchEventKeyDate = "dateLocal";
inline const std::string VLSearchEventKeyMinAvailableTickets = "minAvailableTickets";

class VLEventSearchQuery : public VLSearchQuery {
public:
    using StatusValues = std::map<long, std::string>;

    // Without defaults.
    [[nodiscard]] static std::shared_ptr<VLEventSearchQuery> query();
    // A completed copy of the rules (the caller's dictionary is not changed).
    [[nodiscard]] static std::shared_ptr<VLEventSearchQuery> initWithRules(const ns::Value& rules);

    VLEventSearchQuery() = default;

    void setup() override;
    void setupEventStatuses();
    // "status" from the texts of the numbers joined with " |"; unknown numbers are logged and skipped.
    void setStatusQueryValues(const std::vector<long>& statuses);

    [[nodiscard]] const StatusValues& statusValues() const { return statusValues_; }
    void setStatusValues(StatusValues v) { statusValues_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLEventSearchQuery"; }

protected:
    [[nodiscard]] std::shared_ptr<VLSearchQuery> makeEmpty() const override;
    void copyInto(VLSearchQuery& target) const override;

private:
    StatusValues statusValues_;
};

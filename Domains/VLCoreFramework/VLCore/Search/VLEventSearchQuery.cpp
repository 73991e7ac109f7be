#include "VLCore/Search/VLEventSearchQuery.h"

#include "VLCore/Search/VLSearchQueryExtension.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"

namespace {

ns::Value stringArray(std::initializer_list<const char*> names) {
    ns::Value list = ns::Value::array();
    for (const char* name : names) {
        list.append(name);
    }
    return list;
}

ns::Value eventSearchParameters() {
    ns::Value parameters = ns::Value::object();
    const auto add = [&](long number, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            parameters.set(name, number);
        }
    };
    add(0, {"q", "date", "dateLocal", "point", "radius", "units", "minAvailableTickets", "minPrice", "maxPrice",
            "performerSource", "sort", "fieldList", "start", "rows", "parking", "ir", "geoExpansion"});
    add(1, {"status", "performerRole"});
    add(3, {"id", "name", "venueId", "venue", "city", "state", "country", "postalCode", "gameType", "geoId", "geoName",
            "categoryId", "categoryName", "groupingId", "groupingName", "performerId", "performerName", "sourceId"});
    add(7, {"allowedViewingDomain"});
    return parameters;
}

} // namespace

std::shared_ptr<VLEventSearchQuery> VLEventSearchQuery::query() {
    return create<VLEventSearchQuery>();
}

std::shared_ptr<VLEventSearchQuery> VLEventSearchQuery::initWithRules(const ns::Value& rules) {
    ns::Value completed = rules.isObject() ? rules : ns::Value::object();
    if (!completed.contains("minAvailableTickets")) {
        completed.set("minAvailableTickets", 0);
    }
    if (!completed.contains("status")) {
        completed.set("status", stringArray({"Active", "Contingent"}));
    }
    if (!VLDictionary::numberValueForKeyPath(completed, "start")) {
        completed.set("start", 0);
    }
    long long rows = VLDictionary::integerValueForKeyPath(completed, "rows");
    if (rows == 0 || rows >= VLSearchQueryMaxResults) {
        rows = VLSearchQueryMaxResults;
    }
    completed.set("rows", rows);
    completed.set("ir", VLString::trueValue());
    if (!completed.contains("geoExpansion")) {
        completed.set("geoExpansion", VLString::falseValue());
    }

    auto q = query();
    q->setQueryFromRules(completed);
    return q;
}

void VLEventSearchQuery::setup() {
    VLSearchQuery::setup();
    setParameters(eventSearchParameters());
    setFieldList({"*",
                  "numFound",
                  "id",
                  "status",
                  "name",
                  "description",
                  "eventUrl",
                  "eventDateLocal",
                  "eventDateUTC",
                  "distance",
                  "bobId",
                  "venue",
                  "ticketInfo",
                  "ancestors",
                  "categoriesCollection",
                  "groupingsCollection",
                  "performersCollection",
                  "images",
                  "displayAttributes",
                  "mobileAttributes",
                  "eventAttributes",
                  "score"});
    setSortFields({"popularity", "status", "name", "eventDateLocal", "eventDateUtc", "distance", "venueName", "city",
                   "state", "country", "postalCode", "minPrice", "maxPrice", "totalTickets", "trending"});
    setupEventStatuses();
}

void VLEventSearchQuery::setupEventStatuses() {
    statusValues_ = {{1, "Active"},    {2, "Contingent"}, {3, "Cancelled"},
                     {4, "Completed"}, {5, "Postponed"},  {6, "Scheduled"}};
}

void VLEventSearchQuery::setStatusQueryValues(const std::vector<long>& statuses) {
    std::string text;
    for (const long status : statuses) {
        const auto found = statusValues_.find(status);
        if (found == statusValues_.end()) {
            VL_LOG_ERROR("Invalid event status: %@", status);
            continue;
        }
        text = VLSearchQueryExtension::orValue(text, found->second);
    }
    setQueryString(text, "status");
}

std::shared_ptr<VLSearchQuery> VLEventSearchQuery::makeEmpty() const {
    return std::make_shared<VLEventSearchQuery>();
}

void VLEventSearchQuery::copyInto(VLSearchQuery& target) const {
    VLSearchQuery::copyInto(target);
    if (auto* eventQuery = dynamic_cast<VLEventSearchQuery*>(&target)) {
        eventQuery->statusValues_ = statusValues_;
    }
}

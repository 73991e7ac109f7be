#pragma once
// The sandbox's sample catalogue, listings and static answers, read once from the data folder, with the
// searches the marketplace's catalogue services answer.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sandbox {

// Query parameters of a request, first value of each name.
using Query = std::multimap<std::string, std::string>;

class SampleData {
public:
    SampleData();
    ~SampleData();

    // Reads catalog.json, listings.json, venueconfigurations.json and routes.json from dir.
    [[nodiscard]] bool load(const std::string& dir, std::string& error);
    // Replaces each venue configuration's "sectionZoneMetas" by the seat map stored for it under
    // storageDir (shared/seatmap/<venue id>-<configuration id>.json.gz), where there is one.
    void attachSeatMaps(const std::string& storageDir);

    // Repeats the catalogue's events under new ids (from 10000001, dated a day apart after the last sample
    // event) until it holds `count` more events; for load tests and benchmarks only.
    void addSyntheticEvents(std::size_t count);
    // Gives a catalogue event without listings as many listings as its ticket information counts (sections of
    // its configuration, prices within its range, quantities summing to its tickets), so that its event page
    // pages through more than one page. Done at load for the large sample event.
    void addGeneratedListings(const std::string& eventId);

    // {"numFound","events"} for the event search rules (id, q, categoryId, groupingId, venueId,
    // performerId, status, point with radius and units "km" or "mi", start, rows).
    [[nodiscard]] nlohmann::json searchEvents(const Query& query) const;
    // One event in the catalogue shape (price summary at top level, messages, seat traits); nullopt
    // when unknown.
    [[nodiscard]] std::optional<nlohmann::json> catalogEvent(const std::string& id) const;
    [[nodiscard]] nlohmann::json catalogEvents(const std::string& commaSeparatedIds) const;
    [[nodiscard]] std::optional<nlohmann::json> blendedEvent(const std::string& id) const;
    [[nodiscard]] std::optional<nlohmann::json> venue(const std::string& id) const;
    [[nodiscard]] nlohmann::json searchVenues(const Query& query) const;
    [[nodiscard]] std::optional<nlohmann::json> performer(const std::string& id) const;
    [[nodiscard]] nlohmann::json searchPerformers(const Query& query) const;
    [[nodiscard]] nlohmann::json venueConfigurations(const Query& query) const;
    [[nodiscard]] nlohmann::json searchLocations(const Query& query) const;
    [[nodiscard]] nlohmann::json suggest(const Query& query) const;
    [[nodiscard]] std::optional<nlohmann::json> listings(const Query& query) const;
    // Recommended events for "userGuid" or "performerIds" (a comma list) near "latLong" within "radius"
    // km, "limit" of them: {"events","numFound","impressionToken"}.
    [[nodiscard]] nlohmann::json recommendedEvents(const Query& query) const;
    // Recommended performer groupings by "categoryId"/"groupingId" (comma lists), paged by "startIndex"
    // and "limit": {"results":{"groups","totalCount"}}.
    [[nodiscard]] nlohmann::json recommendedGroupings(const Query& query) const;
    // The upgrade offer for "listingId" of "eventId": the cheapest other listing above "currentPrice" with
    // at least "seatQuantity" tickets, {"listing":[{"listing": inventory listing}]}; an empty list when none.
    [[nodiscard]] nlohmann::json upsell(const Query& query) const;
    [[nodiscard]] std::optional<nlohmann::json> inventoryListing(const std::string& id) const;

    // Static answers of routes.json: "METHOD /path" to the JSON file (relative to the data folder) or an
    // inline body.
    [[nodiscard]] std::optional<nlohmann::json> staticAnswer(const std::string& method, const std::string& path) const;

private:
    [[nodiscard]] nlohmann::json publicEvent(const nlohmann::json& event) const;

    struct Store;
    std::unique_ptr<Store> store_;
};

} // namespace sandbox

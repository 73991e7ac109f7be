#include "Sandbox/SampleData.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

namespace sandbox {

using nlohmann::json;

struct SampleData::Store {
    std::string dir;
    json catalog = json::object();
    json listings = json::object();
    json configurations = json::object();
    std::map<std::string, json> routes;
};

namespace {

// The sample event with more listings than one page holds.
const std::string kLargeInventoryEvent = "9000011";

bool readJSON(const std::filesystem::path& path, json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    try {
        out = json::parse(in);
    } catch (const json::exception& e) {
        error = path.string() + ": " + e.what();
        return false;
    }
    return true;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '"' || c == '\t' || c == '+' || c == '\''; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// The client's or-lists look like "a |b"; plain comma lists are accepted too.
std::set<std::string> splitList(const std::string& text) {
    std::set<std::string> out;
    std::string current;
    for (char c : text) {
        if (c == '|' || c == ',') {
            if (auto item = trim(current); !item.empty()) {
                out.insert(item);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (auto item = trim(current); !item.empty()) {
        out.insert(item);
    }
    return out;
}

std::optional<std::string> first(const Query& query, const std::string& name) {
    auto it = query.find(name);
    if (it == query.end() || it->second.empty()) {
        return std::nullopt;
    }
    return it->second;
}

long number(const Query& query, const std::string& name, long fallback) {
    if (auto value = first(query, name)) {
        try {
            return std::stol(*value);
        } catch (...) {
        }
    }
    return fallback;
}

bool contains(const json& list, const std::set<std::string>& wanted) {
    if (!list.is_array()) {
        return false;
    }
    return std::any_of(list.begin(), list.end(),
                       [&](const json& v) { return v.is_string() && wanted.count(v.get<std::string>()) > 0; });
}

json page(const json& items, const Query& query, long maxRows) {
    const long start = std::max(0L, number(query, "start", 0));
    const long rows = std::clamp(number(query, "rows", maxRows), 0L, maxRows);
    json out = json::array();
    for (long i = start; i < static_cast<long>(items.size()) && i < start + rows; ++i) {
        out.push_back(items[static_cast<std::size_t>(i)]);
    }
    return out;
}

// The i-th hour from 2030 on, as "yyyy-MM-ddTHH:mm:ss+0000" on a calendar of 28-day months (valid dates,
// in order).
std::string syntheticDate(std::size_t i) {
    char text[64];
    std::snprintf(text, sizeof text, "%04zu-%02zu-%02zuT%02zu:00:00+0000", 2030 + i / (12 * 28 * 24),
                  i / (28 * 24) % 12 + 1, i / 24 % 28 + 1, i % 24);
    return text;
}

// The circle of a location search ("point" "lat,lon", "radius", "units" "km" or "mi"); venues outside it
// are left out and the rest carry their distance in the search's unit.
struct Circle {
    double latitude = 0;
    double longitude = 0;
    double radius = 0;
    bool miles = false;

    [[nodiscard]] double distanceTo(const json& venue) const {
        constexpr double kEarthKm = 6371.0;
        constexpr double kRadians = M_PI / 180.0;
        const double lat = venue.value("latitude", 0.0);
        const double lon = venue.value("longitude", 0.0);
        const double dLat = (lat - latitude) * kRadians;
        const double dLon = (lon - longitude) * kRadians;
        const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(latitude * kRadians) *
                                                                       std::cos(lat * kRadians) * std::sin(dLon / 2) *
                                                                       std::sin(dLon / 2);
        const double km = 2 * kEarthKm * std::asin(std::min(1.0, std::sqrt(h)));
        return miles ? km / 1.609344 : km;
    }
    [[nodiscard]] bool holds(const json& venue) const { return distanceTo(venue) <= radius; }
};

std::optional<Circle> circleOf(const std::optional<std::string>& point, const std::optional<std::string>& radius,
                               const std::optional<std::string>& units) {
    if (!point) {
        return std::nullopt;
    }
    Circle circle;
    if (std::sscanf(point->c_str(), "%lf,%lf", &circle.latitude, &circle.longitude) != 2) {
        return std::nullopt;
    }
    circle.miles = units && lower(*units) == "mi";
    // A point without a radius: the service's default of 100 (of the unit).
    circle.radius = 100;
    if (radius) {
        try {
            circle.radius = std::stod(*radius);
        } catch (...) {
        }
    }
    return circle;
}

} // namespace

// The inflated bytes of a gzip file; nullopt when it cannot be read or inflated.
static std::optional<std::string> gunzipFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

SampleData::SampleData() : store_(std::make_unique<Store>()) {}

void SampleData::attachSeatMaps(const std::string& storageDir) {
    if (storageDir.empty()) {
        return;
    }
    for (auto& [id, configuration] : store_->configurations["venueConfigurations"].items()) {
        const std::string name = configuration.value("venueId", "") + "-" + id + ".json.gz";
        const auto text = gunzipFile(std::filesystem::path(storageDir) / "shared" / "seatmap" / name);
        if (!text) {
            continue;
        }
        json document = json::parse(*text, nullptr, false);
        if (document.is_object()) {
            configuration["sectionZoneMetas"] = std::move(document);
        }
    }
}
SampleData::~SampleData() = default;

bool SampleData::load(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    store_->dir = dir;
    if (!readJSON(fs::path(dir) / "catalog.json", store_->catalog, error) ||
        !readJSON(fs::path(dir) / "listings.json", store_->listings, error) ||
        !readJSON(fs::path(dir) / "venueconfigurations.json", store_->configurations, error)) {
        return false;
    }
    json routes;
    if (fs::exists(fs::path(dir) / "routes.json")) {
        if (!readJSON(fs::path(dir) / "routes.json", routes, error)) {
            return false;
        }
        for (const auto& route : routes.value("routes", json::array())) {
            const std::string key = route.value("method", "GET") + " " + route.value("path", "");
            if (route.contains("file")) {
                json body;
                if (!readJSON(fs::path(dir) / route["file"].get<std::string>(), body, error)) {
                    return false;
                }
                store_->routes[key] = std::move(body);
            } else {
                store_->routes[key] = route.value("body", json::object());
            }
        }
    }
    addGeneratedListings(kLargeInventoryEvent);
    return true;
}

void SampleData::addGeneratedListings(const std::string& eventId) {
    json& all = store_->listings["events"];
    if (all.contains(eventId)) {
        return;
    }
    const json* event = nullptr;
    for (const auto& e : store_->catalog["events"]) {
        if (e["id"] == eventId) {
            event = &e;
        }
    }
    if (!event) {
        return;
    }
    const json& info = (*event)["ticketInfo"];
    const long count = info.value("totalListings", 0L);
    const long tickets = info.value("totalTickets", 0L);
    const std::string currency = info.value("currencyCode", "USD");
    const double low = info.value("minPrice", 0.0);
    const double high = info.value("maxPrice", low);
    const std::string configId = (*event)["venue"].value("venueConfigId", "");
    const json metas =
        store_->configurations["venueConfigurations"].value(configId, json::object()).value("sectionZoneMetas", json::object());
    std::vector<std::pair<std::string, json>> sections;
    for (const auto& [id, meta] : metas.items()) {
        sections.emplace_back(id, meta);
    }
    if (count <= 0 || sections.empty()) {
        return;
    }
    json rows = json::array();
    json sectionStats = json::array();
    json zoneStats = json::array();
    std::set<std::string> zones;
    for (const auto& [id, meta] : sections) {
        sectionStats.push_back({{"sectionId", id}, {"sectionName", meta.value("na", id)}});
        if (zones.insert(meta.value("zi", "")).second) {
            zoneStats.push_back({{"zoneId", meta.value("zi", "")}, {"zoneName", meta.value("z", "")}});
        }
    }
    std::set<long> quantities;
    long left = tickets;
    for (long i = 0; i < count; ++i) {
        const auto& [sectionId, meta] = sections[static_cast<std::size_t>(i) % sections.size()];
        // Quantities 1 to 6 that sum to the event's ticket count.
        const long remaining = count - i;
        const long quantity = std::clamp(left - (remaining - 1), 1L, std::min(6L, 1 + (i % 4)));
        left -= quantity;
        quantities.insert(quantity);
        const double price = std::round((low + (high - low) * static_cast<double>((i * 37) % count) / count) * 100) / 100;
        const std::string listingId = std::to_string(710000000 + std::stol(eventId) % 1000 * 1000 + i);
        const std::string row = std::string(1, static_cast<char>('A' + i % 20));
        json seats = json::array();
        for (long q = 0; q < quantity; ++q) {
            seats.push_back({{"seatId", listingId + "-" + std::to_string(q + 1)}, {"row", row},
                             {"seatNumber", std::to_string(q + 1)}, {"listingId", listingId}, {"isGA", false},
                             {"sectionId", sectionId}, {"sectionName", meta.value("na", sectionId)}});
        }
        rows.push_back({{"multipleListing", false}, {"price", {{"amount", price}, {"currency", currency}}},
                        {"displayPricePerTicket", {{"amount", price}, {"currency", currency}}},
                        {"valuePercentage", (i * 53) % 100}, {"pRankPct", 1.0 - static_cast<double>(i) / count},
                        {"isGA", false}, {"dirtyTicketInd", false}, {"sellerOwnInd", false},
                        {"listingAttributeCategoryList", json::array()}, {"listingAttributeList", json::array()},
                        {"sectionId", sectionId}, {"sectionName", meta.value("na", sectionId)},
                        {"sellerSectionName", meta.value("na", sectionId)}, {"row", row}, {"seats", seats},
                        {"quantity", quantity}, {"ticketSplit", 1}, {"splitOption", 0}, {"splitVector", "1"},
                        {"deliveryTypeList", json::array({2})},
                        {"deliveryMethodList", json::array({{{"id", 22}, {"name", "Instant Download"}, {"deliveryTypeId", 2}}})},
                        {"eventId", eventId}});
    }
    json quantitySummary = json::array();
    for (long q : quantities) {
        quantitySummary.push_back({{"quantity", q}});
    }
    all[eventId] = {{"search",
                     {{"eventId", eventId}, {"minQuantity", *quantities.begin()}, {"maxQuantity", *quantities.rbegin()},
                      {"totalTickets", tickets}, {"totalListings", count}, {"blendedEvent", true},
                      {"pRankPctScoreMissing", false}, {"listing", rows},
                      {"eventLevelStats",
                       {{"deliveryTypeSummary", json::array({{{"deliveryTypeId", 2}, {"totalListings", count}}})},
                        {"listingAttributeCategorySummary", json::array()},
                        {"quantitySummary", quantitySummary}}},
                      {"sectionStats", sectionStats}, {"zoneStats", zoneStats}}},
                    {"inventory", json::object()}};
}

json SampleData::publicEvent(const json& event) const {
    json out = event;
    out.erase("_index");
    return out;
}

json SampleData::searchEvents(const Query& query) const {
    const auto ids = splitList(first(query, "id").value_or(""));
    const auto categories = splitList(first(query, "categoryId").value_or(""));
    const auto groupings = splitList(first(query, "groupingId").value_or(""));
    const auto venues = splitList(first(query, "venueId").value_or(""));
    const auto performers = splitList(first(query, "performerId").value_or(""));
    const auto statuses = splitList(lower(first(query, "status").value_or("")));
    const std::string q = lower(trim(first(query, "q").value_or("")));
    const auto near = circleOf(first(query, "point"), first(query, "radius"), first(query, "units"));

    // Pointers while filtering and sorting: only the page is copied (the catalogue may hold many events).
    std::vector<const json*> matches;
    for (const auto& event : store_->catalog["events"]) {
        const json& index = event["_index"];
        if (!ids.empty() && !ids.count(event["id"].get<std::string>())) {
            continue;
        }
        if (!categories.empty() && !contains(index["categoryIds"], categories)) {
            continue;
        }
        if (!groupings.empty() && !contains(index["groupingIds"], groupings)) {
            continue;
        }
        if (!performers.empty() && !contains(index["performerIds"], performers)) {
            continue;
        }
        if (!venues.empty() && !venues.count(event["venue"]["id"].get<std::string>())) {
            continue;
        }
        if (!statuses.empty() && !statuses.count(lower(event.value("status", "Active")))) {
            continue;
        }
        if (near && !near->holds(event["venue"])) {
            continue;
        }
        if (!q.empty()) {
            std::string haystack =
                lower(event["name"].get<std::string>() + " " + event["venue"]["name"].get<std::string>() + " " +
                      event["venue"]["city"].get<std::string>());
            for (const auto& p : event["performersCollection"]) {
                haystack += ' ';
                haystack += lower(p["name"].get<std::string>());
            }
            if (haystack.find(q) == std::string::npos) {
                continue;
            }
        }
        matches.push_back(&event);
    }
    const std::string sort = lower(first(query, "sort").value_or("eventDateLocal asc"));
    if (sort.rfind("popularity desc", 0) == 0) {
        std::stable_sort(matches.begin(), matches.end(), [](const json* a, const json* b) {
            return a->value("popularity", 0) > b->value("popularity", 0);
        });
    } else {
        std::stable_sort(matches.begin(), matches.end(), [](const json* a, const json* b) {
            return (*a)["eventDateUTC"].get<std::string>() < (*b)["eventDateUTC"].get<std::string>();
        });
    }
    const long start = std::max(0L, number(query, "start", 0));
    const long rows = std::clamp(number(query, "rows", 35), 0L, 35L);
    json events = json::array();
    for (long i = start; i < static_cast<long>(matches.size()) && i < start + rows; ++i) {
        json event = publicEvent(*matches[static_cast<std::size_t>(i)]);
        if (near) {
            event["distance"] = near->distanceTo(event["venue"]);
        }
        events.push_back(std::move(event));
    }
    return json{{"numFound", matches.size()}, {"events", events}};
}

void SampleData::addSyntheticEvents(std::size_t count) {
    json& events = store_->catalog["events"];
    const std::size_t samples = events.size();
    if (samples == 0) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        json event = events[i % samples];
        const std::string id = std::to_string(10000001 + i);
        event["id"] = id;
        event["name"] = event["name"].get<std::string>() + " (" + std::to_string(i + 1) + ")";
        // Later than every sample event, an hour apart, so the date sort pages them in order.
        event["eventDateUTC"] = syntheticDate(i);
        event["eventDateLocal"] = syntheticDate(i);
        event["eventUrl"] = "https://www.velbrin.localhost/event/" + id;
        events.push_back(std::move(event));
    }
}

std::optional<json> SampleData::catalogEvent(const std::string& id) const {
    for (const auto& event : store_->catalog["events"]) {
        if (event["id"] == id) {
            json out = publicEvent(event);
            for (const char* key :
                 {"minPrice", "maxPrice", "minListPrice", "maxListPrice", "totalTickets", "currencyCode"}) {
                out[key] = event["ticketInfo"][key];
            }
            out["buyerMessages"] =
                json::array({{{"header", "Entry"}, {"message", "Doors open one hour before the start."}}});
            out["sellerMessages"] = json::array();
            out["seatTraits"] = store_->catalog["seatTraits"];
            return out;
        }
    }
    return std::nullopt;
}

json SampleData::catalogEvents(const std::string& commaSeparatedIds) const {
    json events = json::array();
    for (const auto& id : splitList(commaSeparatedIds)) {
        if (auto event = catalogEvent(id)) {
            events.push_back(std::move(*event));
        }
    }
    return json{{"events", events}};
}

std::optional<json> SampleData::blendedEvent(const std::string& id) const {
    auto event = catalogEvent(id);
    if (!event) {
        return std::nullopt;
    }
    (*event)["totalTicketCount"] = (*event)["totalTickets"];
    const std::string configId = (*event)["venue"].value("venueConfigId", "");
    json configuration = store_->configurations["venueConfigurations"].value(configId, json::object());
    json metas = configuration.value("sectionZoneMetas", json::object());
    json deliveries = json::array();
    for (const auto& type : store_->catalog["deliveryTypes"]) {
        deliveries.push_back(type);
    }
    json quantities = json::array();
    if (store_->listings["events"].contains(id)) {
        for (const auto& q : store_->listings["events"][id]["search"]["eventLevelStats"]["quantitySummary"]) {
            quantities.push_back(q["quantity"]);
        }
    }
    return json{{"event", *event},
                {"venueConfiguration", configuration},
                {"sectionZoneMetas", metas},
                {"filterAttributes",
                 {{"quantityFilter", {{"availableQuantities", quantities}}},
                  {"deliveryFilter", {{"availableDeliveryMethods", deliveries}}},
                  {"seatFeatureFilter", {{"availableTicketTraitCategories", {1, 2, 4, 6}}}}}}};
}

std::optional<json> SampleData::venue(const std::string& id) const {
    for (const auto& venue : store_->catalog["venues"]) {
        if (venue["id"] == id) {
            return venue;
        }
    }
    return std::nullopt;
}

json SampleData::searchVenues(const Query& query) const {
    const auto ids = splitList(first(query, "id").value_or(""));
    const std::string q = lower(trim(first(query, "q").value_or("")));
    json matches = json::array();
    for (const auto& venue : store_->catalog["venues"]) {
        if (!ids.empty() && !ids.count(venue["id"].get<std::string>())) {
            continue;
        }
        if (!q.empty() && lower(venue["name"].get<std::string>()).find(q) == std::string::npos) {
            continue;
        }
        matches.push_back(venue);
    }
    return json{{"numFound", matches.size()}, {"venues", page(matches, query, 100)}};
}

std::optional<json> SampleData::performer(const std::string& id) const {
    for (const auto& performer : store_->catalog["performers"]) {
        if (performer["id"] == id) {
            return performer;
        }
    }
    return std::nullopt;
}

json SampleData::searchPerformers(const Query& query) const {
    const auto ids = splitList(first(query, "id").value_or(""));
    const auto categories = splitList(first(query, "categoryId").value_or(""));
    const std::string q = lower(trim(first(query, "q").value_or("")));
    json matches = json::array();
    for (const auto& performer : store_->catalog["performers"]) {
        if (!ids.empty() && !ids.count(performer["id"].get<std::string>())) {
            continue;
        }
        if (!q.empty() && lower(performer["name"].get<std::string>()).find(q) == std::string::npos) {
            continue;
        }
        if (!categories.empty()) {
            bool found = false;
            for (const auto& c : performer["ancestors"]["categories"]) {
                found = found || categories.count(c["id"].get<std::string>()) > 0;
            }
            if (!found) {
                continue;
            }
        }
        matches.push_back(performer);
    }
    return json{{"results", {{"numFound", matches.size()}, {"performers", page(matches, query, 100)}}}};
}

json SampleData::venueConfigurations(const Query& query) const {
    std::string configId = first(query, "venueConfigId").value_or("");
    if (auto eventId = first(query, "eventId")) {
        if (auto event = catalogEvent(*eventId)) {
            configId = (*event)["venue"].value("venueConfigId", "");
        }
    }
    json list = json::array();
    const json& all = store_->configurations["venueConfigurations"];
    if (all.contains(configId)) {
        list.push_back(all[configId]);
    }
    return json{{"venueConfiguration", list}};
}

json SampleData::searchLocations(const Query& query) const {
    const std::string q = lower(trim(first(query, "q").value_or("")));
    json matches = json::array();
    for (const auto& location : store_->catalog["locations"]) {
        if (!q.empty() && lower(location["city"].get<std::string>()).find(q) == std::string::npos) {
            continue;
        }
        matches.push_back(location);
    }
    // Most populous first, as the service answers.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const json& a, const json& b) { return a.value("population", 0) > b.value("population", 0); });
    return json{{"locations", page(matches, query, 50)}};
}

json SampleData::suggest(const Query& query) const {
    Query search;
    search.emplace("q", first(query, "term").value_or(first(query, "q").value_or("")));
    search.emplace("rows", std::to_string(number(query, "eventRows", 10)));
    json events = searchEvents(search);
    for (auto& event : events["events"]) {
        event["url"] = event["eventUrl"];
        event["performers"] = event["performersCollection"];
    }
    Query byName;
    byName.emplace("q", search.find("q")->second);
    byName.emplace("rows", std::to_string(number(query, "perfRows", 3)));
    json performers = searchPerformers(byName)["results"];
    byName.find("rows")->second = std::to_string(number(query, "venueRows", 3));
    json venues = searchVenues(byName);
    return json{{"totalPerformersFound", performers["numFound"]},
                {"totalVenuesFound", venues["numFound"]},
                {"totalEventsFound", events["numFound"]},
                {"performers", performers["performers"]},
                {"venues", venues["venues"]},
                {"events", events["events"]}};
}

std::optional<json> SampleData::listings(const Query& query) const {
    const std::string eventId = first(query, "eventId").value_or("");
    const json& all = store_->listings["events"];
    if (!all.contains(eventId)) {
        if (catalogEvent(eventId)) {
            return json{{"eventId", eventId}, {"totalTickets", 0}, {"totalListings", 0}, {"listing", json::array()}};
        }
        return std::nullopt;
    }
    json doc = all[eventId]["search"];
    json rows = json::array();
    const long quantity = number(query, "quantity", 0);
    for (const auto& row : doc["listing"]) {
        if (quantity > 0 && row.value("quantity", 0) < quantity) {
            continue;
        }
        rows.push_back(row);
    }
    doc["listing"] = page(rows, query, 1000);
    return doc;
}

std::optional<json> SampleData::inventoryListing(const std::string& id) const {
    for (const auto& [eventId, doc] : store_->listings["events"].items()) {
        if (doc["inventory"].contains(id)) {
            json listing = doc["inventory"][id];
            // The same path is read as the buyer's listing, the seller's {"listing":...} and the
            // {"products":...} of the messaging extension: one answer carries all three.
            listing["listing"] = doc["inventory"][id];
            return listing;
        }
    }
    return std::nullopt;
}

json SampleData::recommendedEvents(const Query& query) const {
    const auto performers = splitList(first(query, "performerIds").value_or(""));
    Query search;
    if (auto latLong = first(query, "latLong")) {
        search.emplace("point", *latLong);
        search.emplace("radius", first(query, "radius").value_or("0"));
        search.emplace("units", "km");
    }
    search.emplace("sort", "popularity desc");
    const std::string startDate = first(query, "startDate").value_or("");
    const std::string endDate = first(query, "endDate").value_or("~");
    const long limit = std::clamp(number(query, "limit", 20), 0L, 100L);
    json events = json::array();
    std::size_t found = 0;
    // Every matching event, not only the first page of the search.
    for (long start = 0;; start += 35) {
        search.erase("start");
        search.emplace("start", std::to_string(start));
        json page = searchEvents(search);
        for (auto& event : page["events"]) {
            const auto eventPerformers = event.value("performersCollection", json::array());
            bool wanted = performers.empty();
            for (const auto& p : eventPerformers) {
                wanted = wanted || performers.count(p.value("id", "")) > 0;
            }
            const std::string date = event.value("eventDateUTC", "").substr(0, 16);
            if (!wanted || date < startDate || date > endDate) {
                continue;
            }
            ++found;
            if (static_cast<long>(events.size()) < limit) {
                event["clickToken"] = "click-" + event.value("id", "");
                event["algorithm"] = "sandbox-popular";
                events.push_back(std::move(event));
            }
        }
        if (start + 35 >= page["numFound"].get<long>()) {
            break;
        }
    }
    const std::string user = first(query, "userGuid").value_or("anonymous");
    return json{{"events", events}, {"numFound", found}, {"impressionToken", "impression-" + user}};
}

json SampleData::recommendedGroupings(const Query& query) const {
    const auto categories = splitList(first(query, "categoryId").value_or(""));
    const auto groupings = splitList(first(query, "groupingId").value_or(""));
    const auto idsIn = [](const json& list) {
        std::set<std::string> ids;
        for (const auto& item : list.is_array() ? list : json::array()) {
            ids.insert(item.value("id", ""));
        }
        return ids;
    };
    const auto meets = [](const std::set<std::string>& have, const std::set<std::string>& wanted) {
        return wanted.empty() ||
               std::any_of(wanted.begin(), wanted.end(), [&](const std::string& id) { return have.count(id) > 0; });
    };
    json groups = json::array();
    for (const auto& performer : store_->catalog["performers"]) {
        const json ancestors = performer.value("ancestors", json::object());
        if (!meets(idsIn(ancestors.value("categories", json::array())), categories) ||
            !meets(idsIn(ancestors.value("groupings", json::array())), groupings)) {
            continue;
        }
        json group = performer;
        group["type"] = "performer";
        group["count"] = performer.value("eventCount", 0);
        groups.push_back(std::move(group));
    }
    // Leagues come without ancestors (the client gives them the category it asked for).
    if (categories.empty() || categories.count("28")) {
        for (const auto& grouping : store_->catalog["groupings"]) {
            if (!groupings.empty() && !groupings.count(grouping.value("id", ""))) {
                continue;
            }
            groups.push_back({{"id", grouping["id"]},
                              {"name", grouping["name"]},
                              {"type", "grouping"},
                              {"count", 0},
                              {"images", json::array()}});
        }
    }
    const long start = std::max(0L, number(query, "startIndex", 0));
    const long limit = std::clamp(number(query, "limit", 20), 0L, 100L);
    json page = json::array();
    for (long i = start; i < static_cast<long>(groups.size()) && i < start + limit; ++i) {
        page.push_back(groups[static_cast<std::size_t>(i)]);
    }
    return json{{"results", {{"groups", page}, {"totalCount", groups.size()}}}};
}

json SampleData::upsell(const Query& query) const {
    const std::string eventId = first(query, "eventId").value_or("");
    const std::string listingId = first(query, "listingId").value_or("");
    const long quantity = std::max(1L, number(query, "seatQuantity", 1));
    double current = 0;
    try {
        current = std::stod(first(query, "currentPrice").value_or("0"));
    } catch (...) {
    }
    const json& all = store_->listings["events"];
    const json* best = nullptr;
    if (all.contains(eventId)) {
        for (const auto& [id, listing] : all[eventId]["inventory"].items()) {
            const double price = listing["buyerSeesPerProduct"].value("amount", 0.0);
            if (id == listingId || listing.value("quantity", 0) < quantity || price <= current) {
                continue;
            }
            if (!best || price < (*best)["buyerSeesPerProduct"].value("amount", 0.0)) {
                best = &listing;
            }
        }
    }
    json offers = json::array();
    if (best && number(query, "numberOfListings", 1) > 0) {
        offers.push_back({{"listing", *best}, {"algorithmId", first(query, "algorithmId").value_or("1")}});
    }
    return json{{"listing", offers}};
}

std::optional<json> SampleData::staticAnswer(const std::string& method, const std::string& path) const {
    auto it = store_->routes.find(method + " " + path);
    if (it == store_->routes.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace sandbox

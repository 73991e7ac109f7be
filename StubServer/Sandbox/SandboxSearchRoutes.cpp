#include "Sandbox/SandboxSearchRoutes.h"

#include "Sandbox/RouteHelpers.h"
#include "Sandbox/SampleData.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <thread>

namespace sandbox {

using nlohmann::json;

namespace {

// Longest delay an override may ask for, so that a test can't hold a server thread for long.
constexpr long kMaxDelayMs = 2000;

void notFound(httplib::Response& res, const std::string& message) {
    sendJSON(res, {{"errors", json::array({{{"code", "RESOURCE_NOT_FOUND"}, {"message", message}}})}}, 404);
}

std::set<std::string> commaList(const std::string& text) {
    std::set<std::string> out;
    std::string item;
    for (const char c : text + ",") {
        if (c == ',' || c == '|') {
            if (!item.empty()) {
                out.insert(item);
            }
            item.clear();
        } else if (c != ' ') {
            item += c;
        }
    }
    return out;
}

std::string textOf(const json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_number() ? value.dump() : std::string();
}

bool anyIn(const json& list, const std::set<std::string>& wanted) {
    return list.is_array() &&
           std::any_of(list.begin(), list.end(), [&](const json& v) { return wanted.count(textOf(v)) > 0; });
}

class Routes {
public:
    Routes(const SampleData& data, const std::string& dataDir) : data_(data) {
        std::ifstream in(std::filesystem::path(dataDir) / "eventpage.json", std::ios::binary);
        if (in) {
            overrides_ = json::parse(in, nullptr, false).value("answers", json::object());
        }
        if (!overrides_.is_object()) {
            overrides_ = json::object();
        }
    }

    // The override of one route of a made-up event: true when it answered; `id` becomes the event whose
    // answer stands in ("as").
    bool overridden(std::string& id, const std::string& route, httplib::Response& res) const {
        if (!overrides_.contains(id) || !overrides_[id].contains(route)) {
            return false;
        }
        const json& answer = overrides_[id][route];
        const long delay = std::clamp(answer.value("delayMs", 0L), 0L, kMaxDelayMs);
        if (delay > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        }
        if (answer.contains("as")) {
            id = answer["as"].get<std::string>();
            return false;
        }
        if (answer.contains("status")) {
            const int status = answer["status"].get<int>();
            sendJSON(res,
                     {{"errors",
                       json::array({{{"code", "SANDBOX_FAULT"}, {"message", "Answered " + std::to_string(status)}}})}},
                     status);
            return true;
        }
        sendJSON(res, answer.value("body", json::object()));
        return true;
    }

    // The event page's filter attributes and the event's ticket count, from the blended answer.
    [[nodiscard]] std::optional<json> filterMetadata(const std::string& id) const {
        auto blended = data_.blendedEvent(id);
        if (!blended) {
            return std::nullopt;
        }
        json filter = (*blended)["filterAttributes"];
        filter["totalTickets"] = (*blended)["event"].value("totalTickets", 0);
        return filter;
    }

    // The event content: the catalogue event with its ticket count and the venue configuration list.
    [[nodiscard]] std::optional<json> content(const std::string& id) const {
        auto blended = data_.blendedEvent(id);
        if (!blended) {
            return std::nullopt;
        }
        return json{{"event", (*blended)["event"]},
                    {"venueConfigurations", {{"venueConfiguration", json::array({(*blended)["venueConfiguration"]})}}}};
    }

    // Home games list the team first, away games second; an empty side is left out.
    [[nodiscard]] json teamEvents(const std::string& performerId) const {
        Query query;
        query.emplace("performerId", performerId);
        json home = json::array();
        json away = json::array();
        const json found = data_.searchEvents(query);
        for (const auto& event : found["events"]) {
            const json& performers = event["performersCollection"];
            const bool first = !performers.empty() && textOf(performers[0]["id"]) == performerId;
            (first ? home : away).push_back(event);
        }
        json results = json::object();
        if (!home.empty()) {
            results["homeEvents"] = home;
        }
        if (!away.empty()) {
            results["awayEvents"] = away;
        }
        return json{{"results", results}};
    }

    // The listings search: the page of the sample answer after the filters and the sort, with the
    // event-level statistics as they are.
    [[nodiscard]] std::optional<json> listings(const Query& query) const {
        Query all;
        for (const auto& [name, value] : query) {
            if (name != "start" && name != "rows") {
                all.emplace(name, value);
            }
        }
        auto doc = data_.listings(all);
        if (!doc) {
            return std::nullopt;
        }
        const auto param = [&](const std::string& name) {
            const auto it = query.find(name);
            return it == query.end() ? std::string() : it->second;
        };
        const auto number = [&](const std::string& name, long fallback) {
            try {
                return std::stol(param(name));
            } catch (...) {
                return fallback;
            }
        };
        const long quantity = number("quantity", 0);
        const long priceMin = number("priceMin", -1);
        const long priceMax = number("priceMax", -1);
        const auto delivery = commaList(param("deliveryTypeList"));
        const auto features = commaList(param("listingAttributeCategoryList"));
        const auto excluded = commaList(param("excludeListingAttributeCategoryList"));
        const auto sections = commaList(param("sectionIdList"));
        const auto zones = commaList(param("zoneIdList"));
        json metas = json::object();
        if (!zones.empty()) {
            Query byEvent;
            byEvent.emplace("eventId", param("eventId"));
            const json configurations = data_.venueConfigurations(byEvent)["venueConfiguration"];
            if (!configurations.empty()) {
                metas = configurations[0].value("sectionZoneMetas", json::object());
            }
        }
        json rows = json::array();
        for (const auto& row : (*doc)["listing"]) {
            const double price = row["price"].value("amount", 0.0);
            const std::string section = textOf(row["sectionId"]);
            // A listing offers the quantity when it holds at least that many seats.
            if ((quantity > 0 && row.value("quantity", 0L) < quantity) || (priceMin >= 0 && price < priceMin) || (priceMax >= 0 && price > priceMax) ||
                (!delivery.empty() && !anyIn(row["deliveryTypeList"], delivery)) ||
                (!features.empty() && !anyIn(row["listingAttributeCategoryList"], features)) ||
                (!excluded.empty() && anyIn(row["listingAttributeCategoryList"], excluded)) ||
                (!sections.empty() && !sections.count(section)) ||
                (!zones.empty() && !(metas.contains(section) && zones.count(textOf(metas[section]["zi"]))))) {
                continue;
            }
            rows.push_back(row);
        }
        const std::string sort = param("sort");
        const auto byPrice = [](const json& a, const json& b) {
            return a["price"].value("amount", 0.0) < b["price"].value("amount", 0.0);
        };
        if (sort.rfind("price asc", 0) == 0) {
            std::stable_sort(rows.begin(), rows.end(), byPrice);
        } else if (sort.rfind("quality desc", 0) == 0) {
            // Best seat: the lower row first, the cheaper of a row first.
            std::stable_sort(rows.begin(), rows.end(), [&](const json& a, const json& b) {
                const auto ra = textOf(a["row"]), rb = textOf(b["row"]);
                return ra != rb ? ra < rb : byPrice(a, b);
            });
        } else if (sort.rfind("row asc", 0) == 0) {
            std::stable_sort(rows.begin(), rows.end(),
                             [](const json& a, const json& b) { return textOf(a["row"]) < textOf(b["row"]); });
        } else if (sort.find("value desc") != std::string::npos) {
            std::stable_sort(rows.begin(), rows.end(), [](const json& a, const json& b) {
                return a.value("valuePercentage", 0) > b.value("valuePercentage", 0);
            });
        }
        const long start = std::max(0L, number("start", 0));
        const long count = std::clamp(number("rows", 1000), 0L, 1000L);
        json page = json::array();
        for (long i = start; i < static_cast<long>(rows.size()) && i < start + count; ++i) {
            page.push_back(rows[static_cast<std::size_t>(i)]);
        }
        (*doc)["listing"] = page;
        return doc;
    }

    const SampleData& data_;
    json overrides_;
};

// A route of one event: the override of `route` for the id, else what `answer` gives for it (404 for
// nothing).
using IdOf = std::function<std::string(const httplib::Request&)>;
using Answer = std::function<std::optional<json>(const std::string& id, const httplib::Request& req)>;

httplib::Server::Handler eventRoute(std::shared_ptr<const Routes> routes, std::string route, IdOf idOf, Answer answer) {
    return [routes = std::move(routes), route = std::move(route), idOf = std::move(idOf),
            answer = std::move(answer)](const httplib::Request& req, httplib::Response& res) {
        std::string id = idOf(req);
        if (routes->overridden(id, route, res)) {
            return;
        }
        if (auto body = answer(id, req)) {
            sendJSON(res, *body);
        } else {
            notFound(res, "Event not found");
        }
    };
}

IdOf parameter(std::string name) {
    return [name = std::move(name)](const httplib::Request& req) { return req.get_param_value(name); };
}

std::string pathId(const httplib::Request& req) {
    return req.matches[1];
}

} // namespace

void installSearchRoutes(httplib::Server& s, const SampleData& data, const std::string& dataDir) {
    auto routes = std::make_shared<const Routes>(data, dataDir);
    s.Get(R"(/bfn/[^/]+/ios/landingpages/teamEvents/?)", [routes](const httplib::Request& req, httplib::Response& res) {
        std::string id = req.get_param_value("performerId");
        if (!routes->overridden(id, "team", res)) {
            sendJSON(res, routes->teamEvents(id));
        }
    });
    s.Get(R"(/recommendations/core/v2/events/?)", [&data](const httplib::Request& req, httplib::Response& res) {
        sendJSON(res, data.recommendedEvents(queryOf(req)));
    });
    s.Get(R"(/bfn/[^/]+/ios/browse/details/getBrowseRecoEventGroup/?)",
          [&data](const httplib::Request& req, httplib::Response& res) {
              sendJSON(res, data.recommendedGroupings(queryOf(req)));
          });
    s.Get(R"(/marketplacedynamics/core/v1/alternatelistings/upsell/?)",
          [&data](const httplib::Request& req, httplib::Response& res) { sendJSON(res, data.upsell(queryOf(req))); });
    s.Get(R"(/inventory/metadata/v1/?)",
          eventRoute(routes, "metadata", parameter("eventId"), [&data](const std::string& id, const httplib::Request&) {
              Query query;
              query.emplace("id", id);
              const json found = data.searchEvents(query)["events"];
              return found.empty() ? std::nullopt : std::optional<json>(found[0]);
          }));
    s.Get(R"(/exp-buy/event/([^/]*)/content/v1/?)",
          eventRoute(routes, "content", pathId,
                     [routes](const std::string& id, const httplib::Request&) { return routes->content(id); }));
    s.Get(R"(/exp-buy/event/([^/]*)/meta/filter/v0/?)",
          eventRoute(routes, "filter", pathId,
                     [routes](const std::string& id, const httplib::Request&) { return routes->filterMetadata(id); }));
    s.Get(R"(/bfn/[^/]+/ios/events/blended/?)",
          eventRoute(routes, "blended", parameter("eventID"),
                     [&data](const std::string& id, const httplib::Request&) { return data.blendedEvent(id); }));
    s.Get(R"(/search/inventory/v2/listings/?)",
          eventRoute(routes, "listings", parameter("eventId"),
                     [routes](const std::string& id, const httplib::Request& req) {
                         // The listings of the event whose answer stands in.
                         Query query = queryOf(req);
                         query.erase("eventId");
                         query.emplace("eventId", id);
                         return routes->listings(query);
                     }));
}

} // namespace sandbox

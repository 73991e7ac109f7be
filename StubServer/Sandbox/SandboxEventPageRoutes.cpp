#include "Sandbox/SandboxEventPageRoutes.h"

#include "Sandbox/RouteHelpers.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace sandbox {

using nlohmann::json;

namespace {

constexpr std::size_t kAlertsPerEvent = 9;
const std::string kEndedEvent = "9000036";

struct AlertStore {
    std::mutex mutex;
    long nextId = 5000001;
    std::map<std::string, std::map<std::string, json>> byUser; // guid -> id -> alert
};

json refusal(const std::string& description) {
    return {{"priceAlert",
             {{"errors",
               {{"error", json::array({{{"code", "PRICE_ALERT_REFUSED"},
                                        {"errorDescription", description},
                                        {"message", description}}})}}}}}};
}

} // namespace

void installEventPageRoutes(httplib::Server& s) {
    auto store = std::make_shared<AlertStore>();
    const std::string collection = R"(/user/customers/v1/([^/]+)/pricealerts/?)";
    s.Get(collection, [store](const httplib::Request& req, httplib::Response& res) {
        const std::string event = req.get_param_value("eventId");
        json alerts = json::array();
        std::lock_guard lock(store->mutex);
        for (const auto& [id, alert] : store->byUser[req.matches[1]]) {
            if (event.empty() || alert.value("eventId", "") == event) {
                alerts.push_back(alert);
            }
        }
        sendJSON(res, {{"priceAlerts", alerts}});
    });
    s.Post(collection, [store](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        const json request = body.is_object() ? body.value("priceAlert", json::object()) : json::object();
        if (!request.is_object() || !request.contains("eventId")) {
            sendJSON(res, refusal("INVALID_REQUEST"), 400);
            return;
        }
        const std::string event =
            request["eventId"].is_string() ? request["eventId"].get<std::string>() : request["eventId"].dump();
        if (event == kEndedEvent) {
            sendJSON(res, refusal("EXPIRED_OR_INACTIVE_EVENT"), 400);
            return;
        }
        std::lock_guard lock(store->mutex);
        auto& alerts = store->byUser[req.matches[1]];
        std::size_t sameEvent = 0;
        for (const auto& [id, alert] : alerts) {
            sameEvent += alert.value("eventId", "") == event ? 1 : 0;
        }
        if (sameEvent >= kAlertsPerEvent) {
            sendJSON(res, refusal("MAX_PRICEALERTS_PEREVENT_LIMIT_OR_MAX_TOTAL_PRICEALERTS_LIMIT_REACHED"), 400);
            return;
        }
        json alert = request;
        alert["eventId"] = event;
        alert["priceAlertId"] = std::to_string(store->nextId++);
        alert["status"] = "ACTIVE";
        alerts[alert["priceAlertId"].get<std::string>()] = alert;
        sendJSON(res, {{"priceAlert", alert}}, 201);
    });
    s.Delete(R"(/user/customers/v1/([^/]+)/pricealerts/([^/]+)/?)",
             [store](const httplib::Request& req, httplib::Response& res) {
                 std::lock_guard lock(store->mutex);
                 auto& alerts = store->byUser[req.matches[1]];
                 if (alerts.erase(req.matches[2]) == 0) {
                     sendJSON(res, refusal("PRICE_ALERT_NOT_FOUND"), 404);
                     return;
                 }
                 res.status = 204;
             });
}

} // namespace sandbox

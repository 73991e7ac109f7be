#include "Sandbox/SandboxCurrencyRoutes.h"

#include "Sandbox/RouteHelpers.h"

#include <map>

namespace sandbox {

namespace {

// Units of each currency for one US dollar (made-up values).
const std::map<std::string, double>& perDollar() {
    static const std::map<std::string, double> rates{
        {"USD", 1.0}, {"EUR", 0.8}, {"GBP", 0.75}, {"CAD", 1.25}, {"CHF", 0.9}};
    return rates;
}

} // namespace

void installCurrencyRoutes(httplib::Server& server) {
    server.Get("/fx/exchange/v1/daily", [](const httplib::Request& req, httplib::Response& res) {
        const std::string from = req.get_param_value("from");
        const std::string to = req.get_param_value("to");
        const auto a = perDollar().find(from);
        const auto b = perDollar().find(to);
        if (a == perDollar().end() || b == perDollar().end()) {
            sendJSON(res, {{"code", "NOT_FOUND"}, {"message", "Unknown currency"}}, 404);
            return;
        }
        sendJSON(res, {{"id", from + "-" + to},
                       {"from", from},
                       {"to", to},
                       {"amount", b->second / a->second},
                       {"date", "2026-12-18"}});
    });
}

} // namespace sandbox

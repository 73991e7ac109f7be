#pragma once
// What every route file of the sandbox needs: a request's query as the sample data takes it, and a JSON
// answer. Include from route sources only (it pulls in the HTTP and JSON libraries).

#include "Sandbox/SampleData.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace sandbox {

inline Query queryOf(const httplib::Request& req) {
    Query out;
    for (const auto& [name, value] : req.params) {
        out.emplace(name, value);
    }
    return out;
}

// Text that isn't UTF-8 is replaced rather than thrown on, so a bad sample still answers.
inline void sendJSON(httplib::Response& res, const nlohmann::json& body, int status = 200) {
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

} // namespace sandbox

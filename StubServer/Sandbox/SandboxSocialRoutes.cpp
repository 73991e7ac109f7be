#include "Sandbox/SandboxSocialRoutes.h"

#include "Sandbox/RouteHelpers.h"

namespace sandbox {

using nlohmann::json;

namespace {

json person(const char* first, const char* last, const char* guid, bool picture) {
    json p = {{"firstName", first}, {"lastName", last}, {"guid", guid}};
    if (picture) {
        p["profileImageUrl"] = std::string("https://static.velbrin.localhost/images/people/") + guid + ".jpg";
    }
    return p;
}

json docFor(const std::string& eventId) {
    if (eventId == "9000001") {
        return {{"eventId", eventId},
                {"follows", json::array({person("Ada", "Lovelace", "friend-ada", false),
                                         person("Grace", "Hopper", "friend-grace", true)})},
                {"purchases", json::array({person("Alan", "Turing", "friend-alan", false),
                                           person("Edsger", "Dijkstra", "friend-edsger", false),
                                           person("Barbara", "Liskov", "friend-barbara", false)})},
                // Ada both follows and viewed: counted once among the interested.
                {"views", json::array({person("Ada", "Lovelace", "friend-ada", false),
                                       person("Katherine", "Johnson", "friend-katherine", false)})}};
    }
    if (eventId == "9000002") {
        return {{"eventId", eventId},
                {"follows", json::array({person("Grace", "Hopper", "friend-grace", true)})},
                {"purchases", json::array()},
                {"views", json::array()}};
    }
    return nullptr;
}

} // namespace

void installSocialRoutes(httplib::Server& server) {
    server.Get(R"(/bfn/[^/]+/ios/social/event/([^/]*)/?)", [](const httplib::Request& req, httplib::Response& res) {
        const std::string eventId = req.matches[1];
        if (eventId == "sandbox-fault") {
            sendJSON(res, {{"errors", json::array({{{"code", "SERVICE_UNAVAILABLE"}, {"message", "Try later"}}})}},
                     503);
            return;
        }
        if (eventId == "sandbox-malformed") {
            sendJSON(res, {{"response",
                            {{"docs", json::array({{{"follows", "nobody"},
                                                    {"purchases", json::array({42, "x", nullptr, {{"firstName", 7}}})},
                                                    {"views", {{"guid", "g"}}}}})}}}});
            return;
        }
        json docs = json::array();
        if (req.has_param("userGuid") && !req.get_param_value("userGuid").empty()) {
            if (json doc = docFor(eventId); !doc.is_null()) {
                docs.push_back(std::move(doc));
            }
        }
        sendJSON(res, {{"response", {{"numFound", docs.size()}, {"docs", docs}}}});
    });
}

} // namespace sandbox

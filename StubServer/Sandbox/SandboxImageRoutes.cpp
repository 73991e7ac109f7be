#include "Sandbox/SandboxImageRoutes.h"

#include "Sandbox/RouteHelpers.h"
#include "Sandbox/SandboxPictures.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace sandbox {
namespace {

// Pictures are made once per id and size; the cache is bounded so a client cannot grow it without end.
std::string cachedSectionView(const std::string& venue, const std::string& section, int width, int height) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, int, int>, std::string> cache;
    const auto key = std::make_tuple(venue, section, width, height);
    {
        std::lock_guard lock(mutex);
        if (const auto found = cache.find(key); found != cache.end()) {
            return found->second;
        }
    }
    std::string picture = sectionViewJPEG(venue, section, width, height);
    std::lock_guard lock(mutex);
    if (cache.size() > 64) {
        cache.clear();
    }
    cache.emplace(key, picture);
    return picture;
}

void sendImage(httplib::Response& res, std::string bytes, const char* type) {
    res.status = 200;
    res.set_content(std::move(bytes), type);
}

} // namespace

void installImageRoutes(httplib::Server& server) {
    server.Get(
        R"(/sectionviews/venues/([A-Za-z0-9_.~-]+)/config/([A-Za-z0-9_.~-]+)/(\d{1,5})x(\d{1,5})/([A-Za-z0-9_.~-]+)\.jpg)",
        [](const httplib::Request& req, httplib::Response& res) {
            const std::string section = req.matches[5];
            if (section == "missing") {
                sendJSON(res, {{"error", "No section view for " + req.path}}, 404);
                return;
            }
            if (section == "notanimage") {
                res.set_content("this is not a picture", "image/jpeg");
                return;
            }
            sendImage(res,
                      cachedSectionView(req.matches[1], section, std::stoi(req.matches[3]), std::stoi(req.matches[4])),
                      "image/jpeg");
        });
    server.Get(
        R"(/seatmaps/venues/([A-Za-z0-9_.~-]+)/config/([A-Za-z0-9_.~-]+)/([A-Za-z0-9_.~-]+)/2d/maptiles/8-0-0\.jpg)",
        [](const httplib::Request& req, httplib::Response& res) {
            static const std::string tile = mapTileJPEG("");
            sendImage(res, tile, "image/jpeg");
        });
    server.Get(R"(/velbrin-product/image/upload/Seatmaps/([A-Za-z0-9_.~-]+)/field\.png)",
               [](const httplib::Request& req, httplib::Response& res) {
                   static const std::string field = fieldPNG("");
                   sendImage(res, field, "image/png");
               });
    server.Get("/storage/shared/images/map/map-placeholder.jpg", [](const httplib::Request&, httplib::Response& res) {
        static const std::string placeholder = mapPlaceholderJPEG();
        sendImage(res, placeholder, "image/jpeg");
    });
}

} // namespace sandbox

#include "Sandbox/SandboxMapRoutes.h"

#include "Sandbox/RouteHelpers.h"
#include "Sandbox/SandboxPictures.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace sandbox {

void installMapRoutes(httplib::Server& server, std::string storageDir) {
    server.Get(R"(/velbrin-product/image/upload/Seatmaps/([0-9]{1,12})/field\.png)",
               [storageDir](const httplib::Request& req, httplib::Response& res) {
                   // The id is digits only (the pattern), so the path stays inside the storage folder.
                   const std::string configId = req.matches[1];
                   std::ifstream in(std::filesystem::path(storageDir) / "venuemaps" / (configId + ".png"),
                                    std::ios::binary);
                   std::string bytes;
                   if (in) {
                       bytes.assign(std::istreambuf_iterator<char>(in), {});
                   }
                   if (bytes.empty()) {
                       static const std::string field = fieldPNG("");
                       bytes = field;
                   }
                   res.status = 200;
                   res.set_content(std::move(bytes), "image/png");
               });
}

} // namespace sandbox

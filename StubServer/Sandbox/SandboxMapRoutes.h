#pragma once
// The venue map image of the vector seat map, made at build time from the stored seat map
// (`velbrin-make-section-tiles`): GET /velbrin-product/image/upload/Seatmaps/<configuration>/field.png answers
// <storage>/venuemaps/<configuration>.png, or the generic field when the configuration has no seat map. The
// sections' tilesets themselves are storage objects (/storage/tilesets/vlmapz.<configuration>-sections/...).

#include <string>

namespace httplib {
class Server;
}

namespace sandbox {

// Registered before the image routes, whose generic field it stands in front of.
void installMapRoutes(httplib::Server& server, std::string storageDir);

} // namespace sandbox

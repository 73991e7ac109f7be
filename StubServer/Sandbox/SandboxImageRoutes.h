#pragma once
// Routes of the static-image and media hosts and of cloud storage's map placeholder, answered with the
// made-up pictures of SandboxPictures.h:
//   GET /sectionviews/venues/<venue>/config/<config>/<W>x<H>/<section>.jpg   the view from a section
//   GET /seatmaps/venues/<venue>/config/<config>/<version>/2d/maptiles/8-0-0.jpg   a map background tile
//   GET /velbrin-product/image/upload/Seatmaps/<config>/field.png   the interactive map background
//   GET /storage/shared/images/map/map-placeholder.jpg   the no-seat-map placeholder
// A section id "missing" answers 404 and "notanimage" answers text, for the client's failure tests.

namespace httplib {
class Server;
}

namespace sandbox {

void installImageRoutes(httplib::Server& server);

} // namespace sandbox

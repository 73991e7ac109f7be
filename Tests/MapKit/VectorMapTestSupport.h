#pragma once
// Tiles made in the test: squares of a source layer in web-mercator tile (10, 512, 511), which holds the
// coordinates 0 to 0.35 degrees, served by a loader of the test's own.

#include "MapKit/VectorMapView.h"
#include "MapKit/VectorTile.h"

#include "Foundation/Dispatch/DispatchQueue.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace vmaptest {

inline constexpr int kZoom = 10;
inline constexpr int kTileX = 512;
inline constexpr int kTileY = 511;

// A coordinate in the units of the test tile.
inline ui::Point tilePoint(double lat, double lon) {
    const auto p = vmap::webMercatorTilePosition(lat, lon, kZoom);
    return {(p.x - kTileX) * 4096, (p.y - kTileY) * 4096};
}

// A square section from (lat0, lon0) to (lat1, lon1).
inline vmap::VectorTileFeature square(const std::string& id, double lat0, double lon0, double lat1, double lon1) {
    vmap::VectorTileFeature f;
    f.type = vmap::VectorTileGeometryType::Polygon;
    f.attributes.emplace("sectionId", ns::Value(id));
    f.attributes.emplace("sectionCenterX", ns::Value((lon0 + lon1) / 2));
    f.attributes.emplace("sectionCenterY", ns::Value((lat0 + lat1) / 2));
    f.rings.push_back({tilePoint(lat1, lon0), tilePoint(lat1, lon1), tilePoint(lat0, lon1), tilePoint(lat0, lon0)});
    return f;
}

inline std::string tileBytes(const std::string& layerName, std::vector<vmap::VectorTileFeature> features) {
    vmap::VectorTile tile;
    tile.layers.push_back({layerName, 4096, std::move(features)});
    return vmap::encodeVectorTile(tile);
}

inline std::string tilesetJSON(const std::string& bounds = "[0, 0, 0.35, 0.35]") {
    return R"({"tiles": ["{z}/{x}/{y}.mvt"], "maxzoom": 10, "bounds": )" + bounds + "}";
}

// Answers from a table of address to bytes on a later turn of the main queue; other addresses fail.
struct Server {
    std::map<std::string, std::string> files;
    std::vector<std::string> requested;
    void install() {
        vmap::MapView::setResourceLoader([this](const std::string& url, auto done) {
            requested.push_back(url);
            auto found = files.find(url);
            std::optional<std::string> bytes;
            if (found != files.end()) {
                bytes = found->second;
            }
            ns::DispatchQueue::main()->async([done, bytes] { done(bytes, bytes ? "" : "status 404"); });
        });
    }
    ~Server() { vmap::MapView::setResourceLoader(nullptr); }
};

} // namespace vmaptest

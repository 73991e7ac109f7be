// Writes, for each seat map of the storage folder (shared/seatmap/<venue>-<configuration>.json.gz), the
// vector tileset of its sections and the venue map image that the vector seat map lays under them:
//   tilesets/vlmapz.<configuration>-sections/tileset.json and .../<z>/<x>/<y>.mvt
//   venuemaps/<configuration>.png
// Map space (4096 by 4096 units, y down) is laid on 0 to 0.4096 degrees of latitude and longitude, one unit
// a ten-thousandth of a degree, north up. Each section is stored whole in the one tile that holds its
// centre (coordinates may run past the tile's edges), so that no section is drawn twice.
// Usage: velbrin-make-section-tiles <storage folder>

#include "MapKit/VectorTile.h"
#include "UIKit/Core/SVGPath.h"

#include <cairo.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kZoom = 10;
constexpr std::uint32_t kExtent = 4096;
constexpr double kDegreesPerUnit = 0.0001;
constexpr double kMapUnits = 4096;
constexpr int kImageSize = 1024;
constexpr std::uintmax_t kLargestSeatMap = 1 << 20; // the client refuses bigger ones too

std::string readGzip(const fs::path& path) {
    std::string out;
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) {
        return out;
    }
    char buffer[65536];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    gzclose(file);
    return out;
}

// Rings of map-space points, curves sampled.
std::vector<std::vector<ui::Point>> rings(const ui::BezierPath& path) {
    std::vector<std::vector<ui::Point>> out;
    ui::Point last{};
    auto add = [&](ui::Point p) {
        if (out.empty()) {
            out.emplace_back();
        }
        out.back().push_back(p);
        last = p;
    };
    for (const auto& e : path.elements()) {
        switch (e.type) {
        case ui::BezierPath::ElementType::MoveTo:
            out.emplace_back();
            add(e.points[0]);
            break;
        case ui::BezierPath::ElementType::LineTo:
            add(e.points[0]);
            break;
        case ui::BezierPath::ElementType::QuadCurveTo: {
            const auto p0 = last;
            for (int i = 1; i <= 8; ++i) {
                const double t = i / 8.0;
                const double u = 1 - t;
                add({u * u * p0.x + 2 * u * t * e.points[0].x + t * t * e.points[1].x,
                     u * u * p0.y + 2 * u * t * e.points[0].y + t * t * e.points[1].y});
            }
            break;
        }
        case ui::BezierPath::ElementType::CurveTo: {
            const auto p0 = last;
            for (int i = 1; i <= 12; ++i) {
                const double t = i / 12.0;
                const double u = 1 - t;
                add({u * u * u * p0.x + 3 * u * u * t * e.points[0].x + 3 * u * t * t * e.points[1].x +
                         t * t * t * e.points[2].x,
                     u * u * u * p0.y + 3 * u * u * t * e.points[0].y + 3 * u * t * t * e.points[1].y +
                         t * t * t * e.points[2].y});
            }
            break;
        }
        case ui::BezierPath::ElementType::Close:
            if (!out.empty() && !out.back().empty()) {
                last = out.back().front();
            }
            break;
        }
    }
    std::erase_if(out, [](const auto& ring) { return ring.size() < 3; });
    return out;
}

struct LatLon {
    double lat;
    double lon;
};

LatLon toCoordinate(ui::Point p) {
    return {(kMapUnits - p.y) * kDegreesPerUnit, p.x * kDegreesPerUnit};
}

ui::Point tilePosition(LatLon c) {
    return vmap::webMercatorTilePosition(c.lat, c.lon, kZoom);
}

bool writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool makeVenue(const fs::path& storage, const std::string& configId, const nlohmann::json& doc) {
    std::map<std::pair<int, int>, vmap::VectorTileLayer> tiles;
    const std::string layerName = configId + "-sections";

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kImageSize, kImageSize);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_paint(cr);
    cairo_scale(cr, kImageSize / kMapUnits, kImageSize / kMapUnits);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    std::uint64_t nextId = 1;
    for (const auto& [sectionId, section] : doc.items()) {
        if (sectionId == "bbox" || sectionId.empty() || !section.is_object() || !section.contains("p") ||
            !section["p"].is_string()) {
            continue;
        }
        const auto path = ui::bezierPathFromSVGPathData(section["p"].get<std::string>());
        if (!path) {
            std::fprintf(stderr, "make-section-tiles: %s: section %s has bad path data\n", configId.c_str(),
                         sectionId.c_str());
            continue;
        }
        const auto shape = rings(*path);
        if (shape.empty()) {
            continue;
        }
        const auto box = path->pathBoundingBox();
        const ui::Point middle{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        const auto centre = toCoordinate(middle);
        const auto at = tilePosition(centre);
        const int tx = static_cast<int>(std::floor(at.x));
        const int ty = static_cast<int>(std::floor(at.y));

        vmap::VectorTileFeature feature;
        feature.identifier = nextId++;
        feature.type = vmap::VectorTileGeometryType::Polygon;
        feature.attributes.emplace("sectionId", ns::Value(sectionId));
        feature.attributes.emplace("sectionCenterX", ns::Value(centre.lon));
        feature.attributes.emplace("sectionCenterY", ns::Value(centre.lat));
        for (const auto& ring : shape) {
            std::vector<ui::Point> tileRing;
            for (const auto& p : ring) {
                const auto t = tilePosition(toCoordinate(p));
                tileRing.push_back({(t.x - tx) * kExtent, (t.y - ty) * kExtent});
            }
            feature.rings.push_back(std::move(tileRing));
            cairo_move_to(cr, ring.front().x, ring.front().y);
            for (std::size_t i = 1; i < ring.size(); ++i) {
                cairo_line_to(cr, ring[i].x, ring[i].y);
            }
            cairo_close_path(cr);
        }
        cairo_set_source_rgb(cr, 0.86, 0.86, 0.87);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.62, 0.62, 0.64);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);

        auto& layer = tiles[{tx, ty}];
        layer.name = layerName;
        layer.extent = kExtent;
        layer.features.push_back(std::move(feature));
    }
    cairo_destroy(cr);
    const auto imagePath = storage / "venuemaps" / (configId + ".png");
    fs::create_directories(imagePath.parent_path());
    const bool imageWritten = cairo_surface_write_to_png(surface, imagePath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!imageWritten) {
        return false;
    }

    const auto south = toCoordinate({0, kMapUnits});
    const auto north = toCoordinate({kMapUnits, 0});
    // Every tile of the bounds is written, the empty ones too, so that a reader finds no gaps.
    const auto northWest = tilePosition({north.lat, south.lon});
    const auto southEast = tilePosition({south.lat, north.lon});
    for (int x = static_cast<int>(std::floor(northWest.x)); x < static_cast<int>(std::ceil(southEast.x)); ++x) {
        for (int y = static_cast<int>(std::floor(northWest.y)); y < static_cast<int>(std::ceil(southEast.y)); ++y) {
            tiles.try_emplace({x, y}, vmap::VectorTileLayer{layerName, kExtent, {}});
        }
    }
    const fs::path folder = storage / "tilesets" / ("vlmapz." + configId + "-sections");
    fs::remove_all(folder);
    for (auto& [key, layer] : tiles) {
        vmap::VectorTile tile;
        tile.layers.push_back(std::move(layer));
        const auto file =
            folder / std::to_string(kZoom) / std::to_string(key.first) / (std::to_string(key.second) + ".mvt");
        if (!writeFile(file, vmap::encodeVectorTile(tile))) {
            return false;
        }
    }
    const nlohmann::json description = {
        {"tilejson", "2.2.0"},
        {"name", "vlmapz." + configId + "-sections"},
        {"tiles", {"{z}/{x}/{y}.mvt"}},
        {"minzoom", kZoom},
        {"maxzoom", kZoom},
        {"bounds", {south.lon, south.lat, north.lon, north.lat}},
        {"vector_layers",
         {{{"id", layerName},
           {"fields", {{"sectionId", "String"}, {"sectionCenterX", "Number"}, {"sectionCenterY", "Number"}}}}}},
    };
    return writeFile(folder / "tileset.json", description.dump(2) + "\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velbrin-make-section-tiles <storage folder>\n");
        return 2;
    }
    const fs::path storage = argv[1];
    const std::regex name(R"((\d+)-(\d+)\.json\.gz)");
    int made = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(storage / "shared" / "seatmap", ec)) {
        std::smatch match;
        const auto file = entry.path().filename().string();
        if (!std::regex_match(file, match, name) || entry.file_size() > kLargestSeatMap) {
            continue;
        }
        auto doc = nlohmann::json::parse(readGzip(entry.path()), nullptr, false);
        if (!doc.is_object()) {
            std::fprintf(stderr, "make-section-tiles: %s is not a seat map\n", file.c_str());
            return 1;
        }
        if (!makeVenue(storage, match[2].str(), doc)) {
            std::fprintf(stderr, "make-section-tiles: could not write the tiles of %s\n", file.c_str());
            return 1;
        }
        ++made;
    }
    if (ec || made == 0) {
        std::fprintf(stderr, "make-section-tiles: no seat maps in %s\n", (storage / "shared" / "seatmap").c_str());
        return 1;
    }
    // The mark the build waits for.
    return writeFile(storage / "tilesets" / "made", std::to_string(made) + "\n") ? 0 : 1;
}

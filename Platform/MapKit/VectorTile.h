#pragma once
// The open vector-tile encoding (protobuf): layers of features, each feature with attributes and a
// geometry of integer tile coordinates (0..extent, y down). Decoding refuses malformed bytes as a whole
// with a reason instead of throwing; the writer is what the sandbox and tests make tiles with.

#include "UIKit/Core/Geometry.h"

#include "Foundation/Core/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vmap {

enum class VectorTileGeometryType : int { Unknown = 0, Point = 1, LineString = 2, Polygon = 3 };

struct VectorTileFeature {
    std::optional<std::uint64_t> identifier;
    VectorTileGeometryType type = VectorTileGeometryType::Unknown;
    std::map<std::string, ns::Value, std::less<>> attributes;
    // Points: one ring per point; lines: one ring per line; polygons: exterior and interior rings as
    // stored (exterior clockwise, holes anticlockwise in tile coordinates), unclosed.
    std::vector<std::vector<ui::Point>> rings;
};

struct VectorTileLayer {
    std::string name;
    std::uint32_t extent = 4096;
    std::vector<VectorTileFeature> features;
};

struct VectorTile {
    std::vector<VectorTileLayer> layers;
    [[nodiscard]] const VectorTileLayer* layerNamed(std::string_view name) const;
};

// Web-mercator position of a coordinate in tiles of zoom `z` (x east, y south from the north edge), latitude held
// within the projection's ±85.05 degrees. Tiles, the map's camera and the tile makers all place points with it.
[[nodiscard]] ui::Point webMercatorTilePosition(double latitude, double longitude, double z);
// The inverse: the latitude and longitude (in that order) of a position in tiles of zoom `z`.
[[nodiscard]] std::pair<double, double> webMercatorCoordinate(ui::Point position, double z);

// nullopt with `error` set when the bytes are not a tile (bad wire data, a geometry command that runs
// past its data, a tag pointing outside the layer's keys or values).
[[nodiscard]] std::optional<VectorTile> decodeVectorTile(std::string_view bytes, std::string* error = nullptr);

// Encodes `tile`; attribute values that are strings, booleans, integers or doubles are kept, others are
// left out. Ring points are rounded to whole tile units.
[[nodiscard]] std::string encodeVectorTile(const VectorTile& tile);

} // namespace vmap

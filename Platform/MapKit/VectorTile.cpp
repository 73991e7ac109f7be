#include "MapKit/VectorTile.h"

#include <protozero/pbf_builder.hpp>
#include <protozero/pbf_message.hpp>
#include <protozero/pbf_writer.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace vmap {
namespace {

// Field numbers of the open tile format.
enum class TileField : protozero::pbf_tag_type { layers = 3 };
enum class LayerField : protozero::pbf_tag_type {
    name = 1,
    features = 2,
    keys = 3,
    values = 4,
    extent = 5,
    version = 15
};
enum class FeatureField : protozero::pbf_tag_type { id = 1, tags = 2, type = 3, geometry = 4 };
enum class ValueField : protozero::pbf_tag_type {
    string_value = 1,
    float_value = 2,
    double_value = 3,
    int_value = 4,
    uint_value = 5,
    sint_value = 6,
    bool_value = 7
};

constexpr std::uint32_t kMoveTo = 1;
constexpr std::uint32_t kLineTo = 2;
constexpr std::uint32_t kClosePath = 7;

struct DecodeError : std::exception {
    explicit DecodeError(std::string r) : reason(std::move(r)) {}
    std::string reason;
};

ns::Value decodeValue(protozero::pbf_message<ValueField> message) {
    ns::Value value;
    while (message.next()) {
        switch (message.tag()) {
        case ValueField::string_value:
            value = ns::Value(std::string(message.get_view()));
            break;
        case ValueField::float_value:
            value = ns::Value(static_cast<double>(message.get_float()));
            break;
        case ValueField::double_value:
            value = ns::Value(message.get_double());
            break;
        case ValueField::int_value:
            value = ns::Value(static_cast<long long>(message.get_int64()));
            break;
        case ValueField::uint_value:
            value = ns::Value(static_cast<unsigned long long>(message.get_uint64()));
            break;
        case ValueField::sint_value:
            value = ns::Value(static_cast<long long>(message.get_sint64()));
            break;
        case ValueField::bool_value:
            value = ns::Value(message.get_bool());
            break;
        default:
            message.skip();
            break;
        }
    }
    return value;
}

std::vector<std::vector<ui::Point>> decodeGeometry(const std::vector<std::uint32_t>& data) {
    std::vector<std::vector<ui::Point>> rings;
    std::int64_t x = 0;
    std::int64_t y = 0;
    auto it = data.begin();
    const auto end = data.end();
    while (it != end) {
        const std::uint32_t command = *it++;
        const std::uint32_t id = command & 0x7;
        const std::uint32_t count = command >> 3;
        if (id == kClosePath) {
            if (rings.empty()) {
                throw DecodeError("close-path before any move-to");
            }
            continue;
        }
        if (id != kMoveTo && id != kLineTo) {
            throw DecodeError("unknown geometry command " + std::to_string(id));
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            if (it == end) {
                throw DecodeError("geometry command runs past its data");
            }
            x += protozero::decode_zigzag32(*it++);
            if (it == end) {
                throw DecodeError("geometry command runs past its data");
            }
            y += protozero::decode_zigzag32(*it++);
            if (id == kMoveTo) {
                rings.emplace_back();
            } else if (rings.empty()) {
                throw DecodeError("line-to before any move-to");
            }
            rings.back().push_back({static_cast<double>(x), static_cast<double>(y)});
        }
    }
    return rings;
}

VectorTileLayer decodeLayer(protozero::pbf_message<LayerField> message) {
    VectorTileLayer layer;
    std::vector<std::string> keys;
    std::vector<ns::Value> values;
    struct RawFeature {
        std::optional<std::uint64_t> id;
        std::vector<std::uint32_t> tags;
        VectorTileGeometryType type = VectorTileGeometryType::Unknown;
        std::vector<std::vector<ui::Point>> rings;
    };
    std::vector<RawFeature> raw;
    while (message.next()) {
        switch (message.tag()) {
        case LayerField::name:
            layer.name = std::string(message.get_view());
            break;
        case LayerField::keys:
            keys.emplace_back(message.get_view());
            break;
        case LayerField::values:
            values.push_back(decodeValue(message.get_message()));
            break;
        case LayerField::extent:
            layer.extent = message.get_uint32();
            break;
        case LayerField::features: {
            RawFeature feature;
            protozero::pbf_message<FeatureField> fm = message.get_message();
            std::vector<std::uint32_t> geometry;
            while (fm.next()) {
                switch (fm.tag()) {
                case FeatureField::id:
                    feature.id = fm.get_uint64();
                    break;
                case FeatureField::tags: {
                    auto range = fm.get_packed_uint32();
                    feature.tags.assign(range.begin(), range.end());
                    break;
                }
                case FeatureField::type:
                    feature.type = static_cast<VectorTileGeometryType>(fm.get_enum());
                    break;
                case FeatureField::geometry: {
                    auto range = fm.get_packed_uint32();
                    geometry.assign(range.begin(), range.end());
                    break;
                }
                default:
                    fm.skip();
                    break;
                }
            }
            feature.rings = decodeGeometry(geometry);
            raw.push_back(std::move(feature));
            break;
        }
        default:
            message.skip();
            break;
        }
    }
    if (layer.extent == 0) {
        throw DecodeError("layer \"" + layer.name + "\" has extent 0");
    }
    for (auto& r : raw) {
        if (r.tags.size() % 2 != 0) {
            throw DecodeError("odd number of tags in layer \"" + layer.name + "\"");
        }
        VectorTileFeature feature;
        feature.identifier = r.id;
        feature.type = r.type;
        feature.rings = std::move(r.rings);
        for (std::size_t i = 0; i < r.tags.size(); i += 2) {
            if (r.tags[i] >= keys.size() || r.tags[i + 1] >= values.size()) {
                throw DecodeError("tag outside the keys or values of layer \"" + layer.name + "\"");
            }
            feature.attributes.insert_or_assign(keys[r.tags[i]], values[r.tags[i + 1]]);
        }
        layer.features.push_back(std::move(feature));
    }
    return layer;
}

std::uint32_t command(std::uint32_t id, std::uint32_t count) {
    return (id & 0x7) | (count << 3);
}

} // namespace

ui::Point webMercatorTilePosition(double latitude, double longitude, double z) {
    constexpr double limit = 85.05112878;
    const double n = std::exp2(z);
    const double lat = std::clamp(latitude, -limit, limit) * std::numbers::pi / 180;
    return {(longitude + 180) / 360 * n, (1 - std::log(std::tan(lat) + 1 / std::cos(lat)) / std::numbers::pi) / 2 * n};
}

std::pair<double, double> webMercatorCoordinate(ui::Point position, double z) {
    const double n = std::exp2(z);
    return {std::atan(std::sinh(std::numbers::pi * (1 - 2 * position.y / n))) * 180 / std::numbers::pi,
            position.x / n * 360 - 180};
}

const VectorTileLayer* VectorTile::layerNamed(std::string_view name) const {
    for (const auto& layer : layers) {
        if (layer.name == name) {
            return &layer;
        }
    }
    return nullptr;
}

std::optional<VectorTile> decodeVectorTile(std::string_view bytes, std::string* error) {
    try {
        VectorTile tile;
        protozero::pbf_message<TileField> message(bytes.data(), bytes.size());
        while (message.next()) {
            if (message.tag() == TileField::layers) {
                tile.layers.push_back(decodeLayer(message.get_message()));
            } else {
                message.skip();
            }
        }
        return tile;
    } catch (const DecodeError& e) {
        if (error) {
            *error = e.reason;
        }
    } catch (const protozero::exception& e) {
        if (error) {
            *error = std::string("bad tile data: ") + e.what();
        }
    }
    return std::nullopt;
}

std::string encodeVectorTile(const VectorTile& tile) {
    std::string out;
    protozero::pbf_builder<TileField> tileWriter(out);
    for (const auto& layer : tile.layers) {
        std::vector<std::string> keys;
        std::vector<ns::Value> values;
        auto indexOfKey = [&](const std::string& key) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (keys[i] == key) {
                    return static_cast<std::uint32_t>(i);
                }
            }
            keys.push_back(key);
            return static_cast<std::uint32_t>(keys.size() - 1);
        };
        auto indexOfValue = [&](const ns::Value& value) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (values[i].isEqual(value) && values[i].type() == value.type()) {
                    return static_cast<std::uint32_t>(i);
                }
            }
            values.push_back(value);
            return static_cast<std::uint32_t>(values.size() - 1);
        };
        protozero::pbf_builder<LayerField> layerWriter(tileWriter, TileField::layers);
        layerWriter.add_uint32(LayerField::version, 2);
        layerWriter.add_string(LayerField::name, layer.name);
        for (const auto& feature : layer.features) {
            std::vector<std::uint32_t> tags;
            for (const auto& [key, value] : feature.attributes) {
                if (!value.isString() && !value.isBool() && !value.isNumber()) {
                    continue;
                }
                tags.push_back(indexOfKey(key));
                tags.push_back(indexOfValue(value));
            }
            std::vector<std::uint32_t> geometry;
            std::int64_t cx = 0;
            std::int64_t cy = 0;
            auto delta = [&](ui::Point p) {
                const auto x = static_cast<std::int64_t>(std::llround(p.x));
                const auto y = static_cast<std::int64_t>(std::llround(p.y));
                geometry.push_back(protozero::encode_zigzag32(static_cast<std::int32_t>(x - cx)));
                geometry.push_back(protozero::encode_zigzag32(static_cast<std::int32_t>(y - cy)));
                cx = x;
                cy = y;
            };
            for (const auto& ring : feature.rings) {
                if (ring.empty()) {
                    continue;
                }
                geometry.push_back(command(kMoveTo, 1));
                delta(ring.front());
                if (ring.size() > 1) {
                    geometry.push_back(command(kLineTo, static_cast<std::uint32_t>(ring.size() - 1)));
                    for (std::size_t i = 1; i < ring.size(); ++i) {
                        delta(ring[i]);
                    }
                }
                if (feature.type == VectorTileGeometryType::Polygon) {
                    geometry.push_back(command(kClosePath, 1));
                }
            }
            protozero::pbf_builder<FeatureField> featureWriter(layerWriter, LayerField::features);
            if (feature.identifier) {
                featureWriter.add_uint64(FeatureField::id, *feature.identifier);
            }
            featureWriter.add_packed_uint32(FeatureField::tags, tags.begin(), tags.end());
            featureWriter.add_enum(FeatureField::type, static_cast<int>(feature.type));
            featureWriter.add_packed_uint32(FeatureField::geometry, geometry.begin(), geometry.end());
        }
        for (const auto& key : keys) {
            layerWriter.add_string(LayerField::keys, key);
        }
        for (const auto& value : values) {
            protozero::pbf_builder<ValueField> valueWriter(layerWriter, LayerField::values);
            if (value.isString()) {
                valueWriter.add_string(ValueField::string_value, value.stringValue());
            } else if (value.isBool()) {
                valueWriter.add_bool(ValueField::bool_value, value.boolValue());
            } else if (value.isIntegral()) {
                valueWriter.add_sint64(ValueField::sint_value, static_cast<std::int64_t>(value.integerValue()));
            } else {
                valueWriter.add_double(ValueField::double_value, value.doubleValue());
            }
        }
        layerWriter.add_uint32(LayerField::extent, layer.extent);
    }
    return out;
}

} // namespace vmap

#include "MapKit/VectorStyle.h"

#include "Foundation/IO/URL.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vmap {
namespace {

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string replaceAll(std::string text, std::string_view what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

// The web-mercator tile of a coordinate at zoom z.
TileID tileOf(cl::LocationCoordinate2D c, int z) {
    const auto p = webMercatorTilePosition(c.latitude, c.longitude, z);
    const int last = (1 << z) - 1;
    return {z, std::clamp(static_cast<int>(std::floor(p.x)), 0, last),
            std::clamp(static_cast<int>(std::floor(p.y)), 0, last)};
}

std::string& baseURLStorage() {
    static std::string base; // none until the app sets it
    return base;
}

} // namespace

std::shared_ptr<Predicate> Predicate::predicateWithFormat(std::string_view format, std::vector<std::string> arguments) {
    auto predicate = std::make_shared<Predicate>();
    std::string_view op;
    std::size_t at = std::string_view::npos;
    for (std::string_view candidate : {std::string_view(" IN "), std::string_view(" == ")}) {
        if ((at = format.find(candidate)) != std::string_view::npos) {
            op = candidate;
            break;
        }
    }
    if (at == std::string_view::npos || trim(format.substr(at + op.size())) != "%@") {
        return nullptr;
    }
    predicate->key_ = trim(format.substr(0, at));
    predicate->op_ = op == " IN " ? Operator::In : Operator::Equal;
    if (predicate->key_.empty() || (predicate->op_ == Operator::Equal && arguments.size() != 1)) {
        return nullptr;
    }
    predicate->values_ = std::move(arguments);
    return predicate;
}

bool Predicate::evaluate(const std::map<std::string, ns::Value, std::less<>>& attributes) const {
    const auto found = attributes.find(key_);
    if (found == attributes.end() || !found->second.isString()) {
        return false;
    }
    const auto& value = found->second.stringValue();
    return std::find(values_.begin(), values_.end(), value) != values_.end();
}

void Source::changed() const {
    if (auto sink = sink_.lock()) {
        sink->styleDidChange();
    }
}

void ImageSource::setImage(std::shared_ptr<ui::Image> image) {
    image_ = std::move(image);
    changed();
}

void VectorTileSource::setTilesetBaseURL(std::string url) {
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    baseURLStorage() = std::move(url);
}

const std::string& VectorTileSource::tilesetBaseURL() {
    return baseURLStorage();
}

std::string VectorTileSource::resolvedConfigurationURL() const {
    const std::string_view scheme = kTilesetURLScheme;
    if (configurationURL_.starts_with(scheme)) {
        return tilesetBaseURL() + configurationURL_.substr(scheme.size()) + "/tileset.json";
    }
    return configurationURL_;
}

void VectorTileSource::attach(const std::shared_ptr<StyleChangeSink>& sink) {
    Source::attach(sink);
    if (!sink || started_) {
        return;
    }
    started_ = true;
    pending_ = 1;
    const auto url = resolvedConfigurationURL();
    sink->loadResource(url, [weak = std::weak_ptr<VectorTileSource>(selfAs<VectorTileSource>()),
                             url](std::optional<std::string> bytes, std::string error) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (bytes) {
            self->didLoadDescription(url, *bytes);
        } else {
            self->errors_.insert(self->errors_.begin(), "tileset " + url + ": " + error);
        }
        self->finishOne();
    });
}

void VectorTileSource::didLoadDescription(const std::string& baseURL, const std::string& bytes) {
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    const auto fail = [&](const std::string& why) {
        errors_.insert(errors_.begin(), "tileset " + baseURL + ": " + why);
    };
    if (!json.is_object() || !json.contains("tiles") || !json["tiles"].is_array() || json["tiles"].empty() ||
        !json["tiles"][0].is_string()) {
        fail("no tile addresses");
        return;
    }
    const int maxzoom = json.value("maxzoom", 0);
    if (maxzoom < 0 || maxzoom > 22) {
        fail("zoom out of range");
        return;
    }
    CoordinateBounds bounds{{-85, -180}, {85, 180}};
    if (json.contains("bounds") && json["bounds"].is_array() && json["bounds"].size() == 4) {
        const auto& b = json["bounds"];
        if (!b[0].is_number() || !b[1].is_number() || !b[2].is_number() || !b[3].is_number()) {
            fail("bad bounds");
            return;
        }
        bounds = {{b[1].get<double>(), b[0].get<double>()}, {b[3].get<double>(), b[2].get<double>()}};
    }
    // Corners nudged inwards, so that bounds ending on a tile's edge do not ask for the tile beyond it.
    constexpr double inward = 1e-9;
    const auto first = tileOf({bounds.ne.latitude - inward, bounds.sw.longitude + inward}, maxzoom);
    const auto last = tileOf({bounds.sw.latitude + inward, bounds.ne.longitude - inward}, maxzoom);
    const long count = static_cast<long>(last.x - first.x + 1) * (last.y - first.y + 1);
    if (count > kMaximumTileCount) {
        fail("too many tiles (" + std::to_string(count) + ")");
        return;
    }
    const auto base = ns::URL::URLWithString(baseURL);
    const auto sink = sink_.lock();
    if (!sink) {
        return;
    }
    const std::string templ = json["tiles"][0].get<std::string>();
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            const TileID id{maxzoom, x, y};
            std::string address =
                replaceAll(replaceAll(replaceAll(templ, "{z}", std::to_string(id.z)), "{x}", std::to_string(id.x)),
                           "{y}", std::to_string(id.y));
            const auto resolved = base ? ns::URL::URLWithString(address, *base) : ns::URL::URLWithString(address);
            if (!resolved) {
                fail("bad tile address " + address);
                continue;
            }
            ++pending_;
            sink->loadResource(resolved->absoluteString(),
                               [weak = std::weak_ptr<VectorTileSource>(selfAs<VectorTileSource>()), id,
                                address](std::optional<std::string> tileBytes, std::string error) {
                                   auto self = weak.lock();
                                   if (!self) {
                                       return;
                                   }
                                   std::string why;
                                   if (!tileBytes) {
                                       why = error;
                                   } else if (auto tile = decodeVectorTile(*tileBytes, &why)) {
                                       self->tiles_[id] = std::move(*tile);
                                       self->changed();
                                   }
                                   if (!why.empty()) {
                                       self->errors_.insert(self->errors_.begin(), "tile " + address + ": " + why);
                                   }
                                   self->finishOne();
                               });
        }
    }
}

void VectorTileSource::finishOne() {
    if (--pending_ == 0) {
        loaded_ = true;
        changed();
    }
}

void StyleLayer::setVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        changed();
    }
}

void StyleLayer::changed() const {
    if (auto sink = sink_.lock()) {
        sink->styleDidChange();
    }
}

void BackgroundStyleLayer::setBackgroundColor(StyleValue<ui::Color> value) {
    backgroundColor_ = std::move(value);
    changed();
}

void VectorStyleLayer::setSourceLayerIdentifier(std::string identifier) {
    sourceLayer_ = std::move(identifier);
    changed();
}

void VectorStyleLayer::setPredicate(std::shared_ptr<Predicate> predicate) {
    predicate_ = std::move(predicate);
    changed();
}

void FillStyleLayer::setFillColor(StyleValue<ui::Color> value) {
    fillColor_ = std::move(value);
    changed();
}

void LineStyleLayer::setLineColor(StyleValue<ui::Color> value) {
    lineColor_ = std::move(value);
    changed();
}

void LineStyleLayer::setLineWidth(StyleValue<double> value) {
    lineWidth_ = std::move(value);
    changed();
}

std::shared_ptr<Source> Style::sourceWithIdentifier(std::string_view identifier) const {
    for (const auto& source : sources_) {
        if (source->identifier() == identifier) {
            return source;
        }
    }
    return nullptr;
}

bool Style::addSource(const std::shared_ptr<Source>& source) {
    if (!source || sourceWithIdentifier(source->identifier())) {
        return false;
    }
    sources_.push_back(source);
    source->attach(sink_.lock());
    changed();
    return true;
}

std::shared_ptr<StyleLayer> Style::layerWithIdentifier(std::string_view identifier) const {
    for (const auto& layer : layers_) {
        if (layer->identifier() == identifier) {
            return layer;
        }
    }
    return nullptr;
}

bool Style::accepts(const std::shared_ptr<StyleLayer>& layer) const {
    return layer && !layerWithIdentifier(layer->identifier());
}

bool Style::addLayer(const std::shared_ptr<StyleLayer>& layer) {
    if (!accepts(layer)) {
        return false;
    }
    layers_.push_back(layer);
    layer->attach(sink_.lock());
    changed();
    return true;
}

bool Style::insertLayerAbove(const std::shared_ptr<StyleLayer>& layer, const std::shared_ptr<StyleLayer>& sibling) {
    if (!accepts(layer)) {
        return false;
    }
    const auto at = std::find(layers_.begin(), layers_.end(), sibling);
    layers_.insert(at == layers_.end() ? at : at + 1, layer);
    layer->attach(sink_.lock());
    changed();
    return true;
}

void Style::removeLayer(const std::shared_ptr<StyleLayer>& layer) {
    if (std::erase(layers_, layer) > 0) {
        layer->attach(nullptr);
        changed();
    }
}

void Style::changed() const {
    if (auto sink = sink_.lock()) {
        sink->styleDidChange();
    }
}

} // namespace vmap

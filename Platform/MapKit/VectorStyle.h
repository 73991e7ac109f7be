#pragma once
// The vector map's style: sources (an image laid on a coordinate quadrilateral, a vector tileset) and
// layers drawn bottom to top (background, raster, fill, line). A fill or line layer reads one source
// layer of its vector source and draws the features its predicate accepts; paint values are constants.
// Every change asks the map that shows the style to draw again. Main thread.

#include "CoreLocation/LocationCoordinate2D.h"
#include "MapKit/VectorTile.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Image.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace vmap {

struct CoordinateBounds {
    cl::LocationCoordinate2D sw;
    cl::LocationCoordinate2D ne;
    // Edges included.
    [[nodiscard]] bool contains(cl::LocationCoordinate2D c) const {
        return c.latitude >= sw.latitude && c.latitude <= ne.latitude && c.longitude >= sw.longitude &&
               c.longitude <= ne.longitude;
    }
};

struct CoordinateQuad {
    cl::LocationCoordinate2D topLeft;
    cl::LocationCoordinate2D bottomLeft;
    cl::LocationCoordinate2D bottomRight;
    cl::LocationCoordinate2D topRight;
};

// A feature's attributes: "<key> IN %@" (the value is one of a list) or "<key> == %@".
class Predicate : public ns::Object {
public:
    enum class Operator { In, Equal };
    // Only the two forms above are understood; any other format gives nullptr.
    [[nodiscard]] static std::shared_ptr<Predicate> predicateWithFormat(std::string_view format,
                                                                        std::vector<std::string> arguments);
    [[nodiscard]] std::string className() const override { return "NSPredicate"; }
    [[nodiscard]] bool evaluate(const std::map<std::string, ns::Value, std::less<>>& attributes) const;
    [[nodiscard]] const std::string& key() const { return key_; }
    [[nodiscard]] const std::vector<std::string>& values() const { return values_; }
    [[nodiscard]] Operator op() const { return op_; }

private:
    std::string key_;
    Operator op_ = Operator::In;
    std::vector<std::string> values_;
};

// A paint value; this map takes constants only.
template <class T> class StyleValue {
public:
    [[nodiscard]] static StyleValue withConstantValue(T value) { return StyleValue(std::move(value)); }
    [[nodiscard]] const T& constantValue() const { return value_; }

private:
    explicit StyleValue(T value) : value_(std::move(value)) {}
    T value_;
};

class StyleChangeSink {
public:
    virtual ~StyleChangeSink() = default;
    virtual void styleDidChange() = 0;
    // A source added to a style shown by a map starts loading through it.
    virtual void loadResource(const std::string& url,
                              std::function<void(std::optional<std::string> bytes, std::string error)> done) = 0;
};

class Source : public ns::Object {
public:
    explicit Source(std::string identifier) : identifier_(std::move(identifier)) {}
    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    // Called by the style when it is added (sink set) or removed (sink cleared).
    virtual void attach(const std::shared_ptr<StyleChangeSink>& sink) { sink_ = sink; }

protected:
    void changed() const;
    std::weak_ptr<StyleChangeSink> sink_;

private:
    std::string identifier_;
};

class ImageSource : public Source {
public:
    ImageSource(std::string identifier, CoordinateQuad quad, std::shared_ptr<ui::Image> image)
        : Source(std::move(identifier)), quad_(quad), image_(std::move(image)) {}
    [[nodiscard]] std::string className() const override { return "ImageSource"; }
    [[nodiscard]] const CoordinateQuad& coordinates() const { return quad_; }
    [[nodiscard]] const std::shared_ptr<ui::Image>& image() const { return image_; }
    void setImage(std::shared_ptr<ui::Image> image);

private:
    CoordinateQuad quad_;
    std::shared_ptr<ui::Image> image_;
};

// One tile's worth of decoded features, addressed by zoom, column and row (rows from the north).
struct TileID {
    int z = 0;
    int x = 0;
    int y = 0;
    auto operator<=>(const TileID&) const = default;
};

// A tileset: its description (a JSON document with "tiles" URL templates with {z}, {x} and {y}, relative to
// the description's address or absolute, "maxzoom" and "bounds" [west, south, east, north]) is read from the
// configuration URL, then the tiles of its highest zoom that cover its bounds. Tileset URLs of the form
// "tileset://<name>" are read from the tileset server (`setTilesetBaseURL`): <base><name>/tileset.json.
class VectorTileSource : public Source {
public:
    static constexpr const char* kTilesetURLScheme = "tileset://";
    // At most this many tiles are read for one tileset, whatever its description says.
    static constexpr int kMaximumTileCount = 64;

    VectorTileSource(std::string identifier, std::string configurationURL)
        : Source(std::move(identifier)), configurationURL_(std::move(configurationURL)) {}
    [[nodiscard]] std::string className() const override { return "VectorTileSource"; }
    [[nodiscard]] const std::string& configurationURL() const { return configurationURL_; }

    // The tileset server's address, a setting of the app; ends with "/".
    static void setTilesetBaseURL(std::string url);
    [[nodiscard]] static const std::string& tilesetBaseURL();
    // The address the configuration URL stands for.
    [[nodiscard]] std::string resolvedConfigurationURL() const;

    void attach(const std::shared_ptr<StyleChangeSink>& sink) override;
    [[nodiscard]] const std::map<TileID, VectorTile>& tiles() const { return tiles_; }
    // Every tile asked for has arrived or failed.
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    // Why the tileset or a tile failed, last failure first; empty when nothing failed.
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }

private:
    void didLoadDescription(const std::string& baseURL, const std::string& bytes);
    void finishOne();

    std::string configurationURL_;
    std::map<TileID, VectorTile> tiles_;
    std::vector<std::string> errors_;
    int pending_ = 0;
    bool started_ = false;
    bool loaded_ = false;
};

class StyleLayer : public ns::Object {
public:
    explicit StyleLayer(std::string identifier) : identifier_(std::move(identifier)) {}
    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void attach(const std::shared_ptr<StyleChangeSink>& sink) { sink_ = sink; }

protected:
    void changed() const;

private:
    std::string identifier_;
    bool visible_ = true;
    std::weak_ptr<StyleChangeSink> sink_;
};

class BackgroundStyleLayer : public StyleLayer {
public:
    using StyleLayer::StyleLayer;
    [[nodiscard]] std::string className() const override { return "BackgroundStyleLayer"; }
    [[nodiscard]] const StyleValue<ui::Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(StyleValue<ui::Color> value);

private:
    StyleValue<ui::Color> backgroundColor_ = StyleValue<ui::Color>::withConstantValue(ui::Color::blackColor());
};

class RasterStyleLayer : public StyleLayer {
public:
    RasterStyleLayer(std::string identifier, std::shared_ptr<ImageSource> source)
        : StyleLayer(std::move(identifier)), source_(std::move(source)) {}
    [[nodiscard]] std::string className() const override { return "RasterStyleLayer"; }
    [[nodiscard]] const std::shared_ptr<ImageSource>& source() const { return source_; }

private:
    std::shared_ptr<ImageSource> source_;
};

// Fill and line layers: one source layer of a vector source, filtered by a predicate (none: every feature).
class VectorStyleLayer : public StyleLayer {
public:
    VectorStyleLayer(std::string identifier, std::shared_ptr<VectorTileSource> source)
        : StyleLayer(std::move(identifier)), source_(std::move(source)) {}
    [[nodiscard]] const std::shared_ptr<VectorTileSource>& source() const { return source_; }
    [[nodiscard]] const std::string& sourceLayerIdentifier() const { return sourceLayer_; }
    void setSourceLayerIdentifier(std::string identifier);
    [[nodiscard]] const std::shared_ptr<Predicate>& predicate() const { return predicate_; }
    void setPredicate(std::shared_ptr<Predicate> predicate);
    [[nodiscard]] bool accepts(const VectorTileFeature& feature) const {
        return !predicate_ || predicate_->evaluate(feature.attributes);
    }

private:
    std::shared_ptr<VectorTileSource> source_;
    std::string sourceLayer_;
    std::shared_ptr<Predicate> predicate_;
};

class FillStyleLayer : public VectorStyleLayer {
public:
    using VectorStyleLayer::VectorStyleLayer;
    [[nodiscard]] std::string className() const override { return "FillStyleLayer"; }
    [[nodiscard]] const StyleValue<ui::Color>& fillColor() const { return fillColor_; }
    void setFillColor(StyleValue<ui::Color> value);

private:
    StyleValue<ui::Color> fillColor_ = StyleValue<ui::Color>::withConstantValue(ui::Color::blackColor());
};

class LineStyleLayer : public VectorStyleLayer {
public:
    using VectorStyleLayer::VectorStyleLayer;
    [[nodiscard]] std::string className() const override { return "LineStyleLayer"; }
    [[nodiscard]] const StyleValue<ui::Color>& lineColor() const { return lineColor_; }
    void setLineColor(StyleValue<ui::Color> value);
    [[nodiscard]] const StyleValue<double>& lineWidth() const { return lineWidth_; }
    void setLineWidth(StyleValue<double> value);

private:
    StyleValue<ui::Color> lineColor_ = StyleValue<ui::Color>::withConstantValue(ui::Color::blackColor());
    StyleValue<double> lineWidth_ = StyleValue<double>::withConstantValue(1.0);
};

class Style : public ns::Object {
public:
    explicit Style(std::weak_ptr<StyleChangeSink> sink) : sink_(std::move(sink)) {}
    [[nodiscard]] std::string className() const override { return "Style"; }

    [[nodiscard]] std::shared_ptr<Source> sourceWithIdentifier(std::string_view identifier) const;
    // A source whose identifier the style already holds is refused (returns false), as is a null one.
    bool addSource(const std::shared_ptr<Source>& source);
    [[nodiscard]] const std::vector<std::shared_ptr<Source>>& sources() const { return sources_; }

    [[nodiscard]] std::shared_ptr<StyleLayer> layerWithIdentifier(std::string_view identifier) const;
    // On top. A layer whose identifier the style already holds is refused (false).
    bool addLayer(const std::shared_ptr<StyleLayer>& layer);
    // Directly above `sibling`; on top when the sibling is not in the style.
    bool insertLayerAbove(const std::shared_ptr<StyleLayer>& layer, const std::shared_ptr<StyleLayer>& sibling);
    void removeLayer(const std::shared_ptr<StyleLayer>& layer);
    // Bottom to top.
    [[nodiscard]] const std::vector<std::shared_ptr<StyleLayer>>& layers() const { return layers_; }

private:
    bool accepts(const std::shared_ptr<StyleLayer>& layer) const;
    void changed() const;

    std::weak_ptr<StyleChangeSink> sink_;
    std::vector<std::shared_ptr<Source>> sources_;
    std::vector<std::shared_ptr<StyleLayer>> layers_;
};

} // namespace vmap

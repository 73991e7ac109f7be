#include "MapKit/VectorMapView.h"

#include "UIKit/Controllers/PanGestureRecognizer.h"
#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Layer.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/URL.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLSession.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vmap {
namespace {

constexpr double kTileSize = 512;
constexpr double kMaxLatitude = 85.05112878;

double worldSize(double zoom) {
    return kTileSize * std::exp2(zoom);
}

MapView::ResourceLoader& loaderStorage() {
    static MapView::ResourceLoader loader;
    return loader;
}

void loadWithSession(const std::string& url,
                     std::function<void(std::optional<std::string> bytes, std::string error)> done) {
    const auto address = ns::URL::URLWithString(url);
    if (!address) {
        ns::DispatchQueue::main()->async([done = std::move(done), url] { done(std::nullopt, "bad address " + url); });
        return;
    }
    auto task = ns::URLSession::sharedSession()->dataTaskWithURL(
        *address, [done = std::move(done)](const std::optional<ns::Data>& data, const ns::HTTPURLResponsePtr& response,
                                           const ns::ErrorPtr& error) {
            std::optional<std::string> bytes;
            std::string why;
            if (error) {
                why = error->localizedDescription();
            } else if (!response || response->statusCode() < 200 || response->statusCode() > 299) {
                why = "status " + std::to_string(response ? response->statusCode() : 0);
            } else {
                bytes = data ? data->toString() : std::string();
            }
            ns::DispatchQueue::main()->async([done, bytes = std::move(bytes), why] { done(bytes, why); });
        });
    task->resume();
}

// Distance from p to the segment ab.
double segmentDistance(ui::Point p, ui::Point a, ui::Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool nearOutline(const ui::BezierPath& path, ui::Point p, double tolerance) {
    ui::Point start{};
    ui::Point last{};
    for (const auto& element : path.elements()) {
        switch (element.type) {
        case ui::BezierPath::ElementType::MoveTo:
            start = last = element.points[0];
            break;
        case ui::BezierPath::ElementType::LineTo:
            if (segmentDistance(p, last, element.points[0]) <= tolerance) {
                return true;
            }
            last = element.points[0];
            break;
        case ui::BezierPath::ElementType::Close:
            if (segmentDistance(p, last, start) <= tolerance) {
                return true;
            }
            last = start;
            break;
        default:
            break;
        }
    }
    return false;
}

std::shared_ptr<Style> builtInStyle(const std::string& url, const std::weak_ptr<StyleChangeSink>& sink) {
    auto style = std::make_shared<Style>(sink);
    if (url == kDarkStyleURL || url == kLightStyleURL) {
        auto background = std::make_shared<BackgroundStyleLayer>("background");
        background->setBackgroundColor(
            StyleValue<ui::Color>::withConstantValue(url == kDarkStyleURL ? ui::Color::colorWithRed(0.13, 0.13, 0.14)
                                                                          : ui::Color::colorWithRed(0.95, 0.95, 0.93)));
        style->addLayer(background);
    }
    return style;
}

} // namespace

void PointAnnotation::setCoordinate(cl::LocationCoordinate2D coordinate) {
    coordinate_ = coordinate;
    if (onMove_) {
        onMove_();
    }
}

void CalloutView::presentCalloutFromRect(const ui::Rect& rect, const std::shared_ptr<ui::View>& view,
                                         const ui::Rect& /*constrainedRect*/, bool /*animated*/) {
    const auto annotation = representedObject();
    if (!view || !annotation || !annotation->title()) {
        return;
    }
    if (superview() != view) {
        view->addSubview(selfAs<CalloutView>());
    }
    const auto size = bounds().size;
    setFrame({{rect.origin.x + rect.size.width / 2 - size.width / 2, rect.origin.y - size.height}, size});
}

void CalloutView::dismissCalloutAnimated(bool /*animated*/) {
    removeFromSuperview();
}

std::optional<ns::Value> Feature::attributeForKey(std::string_view key) const {
    const auto found = attributes_.find(key);
    if (found == attributes_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void MapView::setResourceLoader(ResourceLoader loader) {
    loaderStorage() = std::move(loader);
}

std::shared_ptr<MapView> MapView::initWithFrame(const ui::Rect& frame, std::string styleURL) {
    auto map = std::make_shared<MapView>();
    map->setFrame(frame);
    map->setClipsToBounds(true);
    map->styleURL_ = std::move(styleURL);
    map->logoView_ = std::make_shared<ui::ImageView>();
    map->logoView_->setFrame({{8, frame.size.height - 28}, {80, 20}});
    map->logoView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleTopMargin);
    map->compassView_ = std::make_shared<ui::ImageView>();
    map->compassView_->setFrame({{frame.size.width - 48, 8}, {40, 40}});
    map->compassView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleLeftMargin);
    map->compassView_->setHidden(true); // shown only while the map is rotated
    map->attributionButton_ = ui::Button::buttonWithType(ui::ButtonTypeInfoLight);
    map->attributionButton_->setFrame({{frame.size.width - 30, frame.size.height - 30}, {22, 22}});
    map->attributionButton_->setAutoresizingMask(ui::ViewAutoresizingFlexibleLeftMargin |
                                                 ui::ViewAutoresizingFlexibleTopMargin);
    for (const auto& view :
         {std::static_pointer_cast<ui::View>(map->logoView_), std::static_pointer_cast<ui::View>(map->compassView_),
          std::static_pointer_cast<ui::View>(map->attributionButton_)}) {
        map->addSubview(view);
    }
    // The style arrives later, as a downloaded one would.
    ns::DispatchQueue::main()->async([weak = std::weak_ptr<MapView>(map)] {
        if (auto self = weak.lock()) {
            self->loadStyle();
        }
    });
    return map;
}

void MapView::loadStyle() {
    if (style_) {
        return;
    }
    style_ = builtInStyle(styleURL_, std::static_pointer_cast<StyleChangeSink>(selfAs<MapView>()));
    setNeedsDisplay();
    if (auto delegate = delegate_.lock()) {
        delegate->didFinishLoadingStyle(*this, style_);
    }
}

void MapView::styleDidChange() {
    setNeedsDisplay();
}

void MapView::loadResource(const std::string& url,
                           std::function<void(std::optional<std::string> bytes, std::string error)> done) {
    if (const auto& loader = loaderStorage()) {
        loader(url, std::move(done));
    } else {
        loadWithSession(url, std::move(done));
    }
}

double MapView::clampZoom(double zoom) const {
    return std::clamp(zoom, minimumZoom_, maximumZoom_);
}

void MapView::applyCamera(const MapCamera& camera, bool animated) {
    center_ = {std::clamp(camera.centerCoordinate.latitude, -kMaxLatitude, kMaxLatitude),
               camera.centerCoordinate.longitude};
    zoom_ = clampZoom(camera.zoomLevel);
    setNeedsDisplay();
    setNeedsLayout();
    if (auto delegate = delegate_.lock()) {
        delegate->regionDidChangeAnimated(*this, animated);
    }
}

void MapView::setCamera(const MapCamera& camera, bool animated) {
    applyCamera(camera, animated);
}

void MapView::setCenterCoordinate(cl::LocationCoordinate2D center, bool animated) {
    applyCamera({center, zoom_}, animated);
}

void MapView::setCenterCoordinate(cl::LocationCoordinate2D center, double zoomLevel, bool animated) {
    applyCamera({center, zoomLevel}, animated);
}

void MapView::setZoomLevel(double zoomLevel, bool animated) {
    applyCamera({center_, zoomLevel}, animated);
}

void MapView::setMinimumZoomLevel(double level) {
    minimumZoom_ = std::min(level, maximumZoom_);
    if (zoom_ < minimumZoom_) {
        applyCamera({center_, zoom_}, false);
    }
}

void MapView::setMaximumZoomLevel(double level) {
    maximumZoom_ = std::max(level, minimumZoom_);
    if (zoom_ > maximumZoom_) {
        applyCamera({center_, zoom_}, false);
    }
}

ui::Point MapView::worldPoint(cl::LocationCoordinate2D c) const {
    const auto p = webMercatorTilePosition(c.latitude, c.longitude, 0);
    const double size = worldSize(zoom_);
    return {p.x * size, p.y * size};
}

ui::Point MapView::convertCoordinateToPointToView(cl::LocationCoordinate2D coordinate,
                                                  const std::shared_ptr<ui::View>& view) const {
    const auto p = worldPoint(coordinate);
    const auto c = worldPoint(center_);
    const ui::Point local{p.x - c.x + bounds().size.width / 2, p.y - c.y + bounds().size.height / 2};
    return view ? convertPointToView(local, view) : local;
}

cl::LocationCoordinate2D MapView::convertPointToCoordinateFromView(ui::Point point,
                                                                   const std::shared_ptr<ui::View>& view) const {
    const auto local = view ? convertPointFromView(point, view) : point;
    const auto c = worldPoint(center_);
    const double size = worldSize(zoom_);
    const double x = local.x - bounds().size.width / 2 + c.x;
    const double y = local.y - bounds().size.height / 2 + c.y;
    const auto [lat, lon] = webMercatorCoordinate({x / size, y / size}, 0);
    return {lat, lon};
}

void MapView::setVisibleCoordinateBounds(const CoordinateBounds& bounds, bool animated) {
    const auto size = this->bounds().size;
    const cl::LocationCoordinate2D middle{(bounds.sw.latitude + bounds.ne.latitude) / 2,
                                          (bounds.sw.longitude + bounds.ne.longitude) / 2};
    double zoom = maximumZoom_;
    if (size.width > 0 && size.height > 0) {
        // Measured at zoom 0, then scaled: the view must hold the bounds' projected width and height.
        const auto saved = zoom_;
        zoom_ = 0;
        const auto sw = worldPoint(bounds.sw);
        const auto ne = worldPoint(bounds.ne);
        zoom_ = saved;
        const double w = std::abs(ne.x - sw.x);
        const double h = std::abs(sw.y - ne.y);
        if (w > 0 || h > 0) {
            zoom = std::min(w > 0 ? std::log2(size.width / w) : maximumZoom_,
                            h > 0 ? std::log2(size.height / h) : maximumZoom_);
        }
    }
    applyCamera({middle, zoom}, animated);
}

CoordinateBounds MapView::visibleCoordinateBounds() const {
    const auto size = bounds().size;
    const auto topLeft = convertPointToCoordinateFromView({0, 0}, nullptr);
    const auto bottomRight = convertPointToCoordinateFromView({size.width, size.height}, nullptr);
    return {{bottomRight.latitude, topLeft.longitude}, {topLeft.latitude, bottomRight.longitude}};
}

void MapView::askToMove(const MapCamera& camera) {
    MapCamera next{camera.centerCoordinate, clampZoom(camera.zoomLevel)};
    if (auto delegate = delegate_.lock(); delegate && !delegate->shouldChangeFromCamera(*this, this->camera(), next)) {
        return;
    }
    applyCamera(next, false);
}

void MapView::panBy(double dx, double dy) {
    const auto size = bounds().size;
    askToMove({convertPointToCoordinateFromView({size.width / 2 - dx, size.height / 2 - dy}, nullptr), zoom_});
}

void MapView::zoomBy(double scale) {
    if (scale > 0) {
        askToMove({center_, zoom_ + std::log2(scale)});
    }
}

ui::BezierPath MapView::featurePath(const TileID& id, std::uint32_t extent, const VectorTileFeature& feature) const {
    const double scale = std::exp2(zoom_ - id.z) * kTileSize;
    const auto c = worldPoint(center_);
    const double ox = bounds().size.width / 2 - c.x;
    const double oy = bounds().size.height / 2 - c.y;
    ui::BezierPath path;
    for (const auto& ring : feature.rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const ui::Point p{(id.x + ring[i].x / extent) * scale + ox, (id.y + ring[i].y / extent) * scale + oy};
            if (i == 0) {
                path.moveToPoint(p);
            } else {
                path.addLineToPoint(p);
            }
        }
        if (feature.type == VectorTileGeometryType::Polygon && !ring.empty()) {
            path.closePath();
        }
    }
    return path;
}

// Visits the features each listed fill or line layer draws, bottom layer first.
template <class Visit> void MapView::forEachDrawnFeature(const std::set<std::string>& layers, Visit visit) const {
    if (!style_) {
        return;
    }
    for (const auto& layer : style_->layers()) {
        auto vector = std::dynamic_pointer_cast<VectorStyleLayer>(layer);
        if (!vector || !vector->isVisible() || !vector->source() ||
            (!layers.empty() && !layers.contains(layer->identifier()))) {
            continue;
        }
        for (const auto& [id, tile] : vector->source()->tiles()) {
            const auto* sourceLayer = tile.layerNamed(vector->sourceLayerIdentifier());
            if (!sourceLayer) {
                continue;
            }
            for (const auto& feature : sourceLayer->features) {
                if (vector->accepts(feature)) {
                    visit(*vector, feature, featurePath(id, sourceLayer->extent, feature));
                }
            }
        }
    }
}

std::vector<std::shared_ptr<Feature>> MapView::visibleFeaturesAtPoint(ui::Point point,
                                                                      const std::set<std::string>& layers) const {
    std::vector<std::shared_ptr<Feature>> found;
    forEachDrawnFeature(
        layers, [&](const VectorStyleLayer& layer, const VectorTileFeature& feature, const ui::BezierPath& path) {
            bool hit = false;
            if (const auto* line = dynamic_cast<const LineStyleLayer*>(&layer)) {
                hit = nearOutline(path, point, std::max(line->lineWidth().constantValue() / 2, 2.0));
            } else if (feature.type == VectorTileGeometryType::Polygon) {
                hit = path.containsPoint(point, false);
            }
            if (hit) {
                found.push_back(std::make_shared<Feature>(layer.identifier(), feature));
            }
        });
    std::reverse(found.begin(), found.end()); // topmost first
    return found;
}

std::vector<std::shared_ptr<Feature>> MapView::visibleFeaturesInRect(const ui::Rect& rect,
                                                                     const std::set<std::string>& layers) const {
    std::vector<std::shared_ptr<Feature>> found;
    forEachDrawnFeature(
        layers, [&](const VectorStyleLayer& layer, const VectorTileFeature& feature, const ui::BezierPath& path) {
            if (!path.isEmpty() && path.bounds().intersects(rect)) {
                found.push_back(std::make_shared<Feature>(layer.identifier(), feature));
            }
        });
    std::reverse(found.begin(), found.end());
    return found;
}

void MapView::draw(ui::GraphicsContext& context, const ui::Rect& /*rect*/) {
    const ui::Rect all{{0, 0}, bounds().size};
    if (!style_) {
        context.setFillColor(ui::Color::colorWithRed(0.93, 0.93, 0.93));
        context.fillRect(all);
        return;
    }
    for (const auto& layer : style_->layers()) {
        if (!layer->isVisible()) {
            continue;
        }
        if (auto background = std::dynamic_pointer_cast<BackgroundStyleLayer>(layer)) {
            context.setFillColor(background->backgroundColor().constantValue());
            context.fillRect(all);
        } else if (auto raster = std::dynamic_pointer_cast<RasterStyleLayer>(layer)) {
            // The quadrilateral is taken as the rectangle of its top-left and bottom-right corners.
            if (raster->source() && raster->source()->image()) {
                const auto& quad = raster->source()->coordinates();
                const auto a = convertCoordinateToPointToView(quad.topLeft, nullptr);
                const auto b = convertCoordinateToPointToView(quad.bottomRight, nullptr);
                context.drawImage(*raster->source()->image(), {{std::min(a.x, b.x), std::min(a.y, b.y)},
                                                               {std::abs(b.x - a.x), std::abs(b.y - a.y)}});
            }
        } else if (std::dynamic_pointer_cast<VectorStyleLayer>(layer)) {
            forEachDrawnFeature(
                {layer->identifier()},
                [&](const VectorStyleLayer& vector, const VectorTileFeature& feature, const ui::BezierPath& path) {
                    if (const auto* fill = dynamic_cast<const FillStyleLayer*>(&vector)) {
                        if (feature.type == VectorTileGeometryType::Polygon) {
                            context.setFillColor(fill->fillColor().constantValue());
                            context.fillPath(path);
                        }
                    } else if (const auto* line = dynamic_cast<const LineStyleLayer*>(&vector)) {
                        context.setStrokeColor(line->lineColor().constantValue());
                        context.setLineWidth(line->lineWidth().constantValue());
                        context.strokePath(path);
                    }
                });
        }
    }
}

void MapView::addAnnotation(const std::shared_ptr<PointAnnotation>& annotation) {
    if (!annotation || viewForAnnotation(annotation)) {
        return;
    }
    std::shared_ptr<AnnotationView> view;
    if (auto delegate = delegate_.lock()) {
        view = delegate->viewForAnnotation(*this, annotation);
    }
    if (!view) {
        view = std::make_shared<AnnotationView>("pin");
        view->setBounds({{0, 0}, {12, 12}});
        view->setBackgroundColor(ui::Color::colorWithRed(0.85, 0.2, 0.3));
        view->layer()->setCornerRadius(6);
    }
    view->setAnnotation(annotation);
    insertSubview(view, 0);
    annotation->setOnMove([weak = std::weak_ptr<MapView>(selfAs<MapView>())] {
        if (auto self = weak.lock()) {
            self->setNeedsLayout();
        }
    });
    placed_.push_back({annotation, view});
    setNeedsLayout();
}

void MapView::removeAnnotation(const std::shared_ptr<PointAnnotation>& annotation) {
    if (!annotation) {
        return;
    }
    if (selected_.lock() == annotation) {
        deselectAnnotation(annotation, false);
    }
    std::erase_if(placed_, [&](const Placed& placed) {
        if (placed.annotation != annotation) {
            return false;
        }
        placed.view->removeFromSuperview();
        placed.view->setAnnotation(nullptr);
        reusable_[placed.view->reuseIdentifier()].push_back(placed.view);
        annotation->setOnMove(nullptr);
        return true;
    });
}

std::vector<std::shared_ptr<PointAnnotation>> MapView::annotations() const {
    std::vector<std::shared_ptr<PointAnnotation>> list;
    for (const auto& placed : placed_) {
        list.push_back(placed.annotation);
    }
    return list;
}

std::shared_ptr<AnnotationView> MapView::viewForAnnotation(const std::shared_ptr<PointAnnotation>& annotation) const {
    for (const auto& placed : placed_) {
        if (placed.annotation == annotation) {
            return placed.view;
        }
    }
    return nullptr;
}

std::shared_ptr<AnnotationView> MapView::dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier) {
    auto found = reusable_.find(identifier);
    if (found == reusable_.end() || found->second.empty()) {
        return nullptr;
    }
    auto view = found->second.back();
    found->second.pop_back();
    return view;
}

void MapView::selectAnnotation(const std::shared_ptr<PointAnnotation>& annotation, bool moveIntoView,
                               bool animateSelection, std::function<void()> completion) {
    if (!annotation || !viewForAnnotation(annotation)) {
        return;
    }
    if (auto previous = selected_.lock(); previous && previous != annotation) {
        deselectAnnotation(previous, false);
    }
    selected_ = annotation;
    if (moveIntoView) {
        const auto p = convertCoordinateToPointToView(annotation->coordinate(), nullptr);
        if (!ui::Rect{{0, 0}, bounds().size}.contains(p)) {
            applyCamera({annotation->coordinate(), zoom_}, animateSelection);
        }
    }
    auto delegate = delegate_.lock();
    if (delegate && delegate->annotationCanShowCallout(*this, annotation)) {
        auto callout = delegate->calloutViewForAnnotation(*this, annotation);
        if (!callout) {
            callout = std::make_shared<CalloutView>();
            callout->setBackgroundColor(ui::Color::whiteColor());
            callout->setBounds({{0, 0}, {120, 32}});
            callout->setRepresentedObject(annotation);
        }
        if (callout_ && callout_ != callout) {
            callout_->dismissCalloutAnimated(false);
        }
        callout_ = callout;
        auto tap = std::make_shared<ui::TapGestureRecognizer>();
        tap->addTarget([weak = std::weak_ptr<MapView>(selfAs<MapView>())](ui::GestureRecognizer&) {
            auto self = weak.lock();
            if (!self || !self->callout_) {
                return;
            }
            auto tapped = self->callout_->representedObject();
            if (auto d = self->delegate_.lock(); d && tapped) {
                d->tapOnCalloutForAnnotation(*self, tapped);
            }
        });
        callout_->addGestureRecognizer(tap);
        presentCallout(animateSelection);
    }
    if (completion) {
        completion();
    }
}

void MapView::presentCallout(bool animated) {
    auto annotation = selected_.lock();
    if (!callout_ || !annotation) {
        return;
    }
    const auto p = convertCoordinateToPointToView(annotation->coordinate(), nullptr);
    callout_->presentCalloutFromRect({p, {0, 0}}, selfAs<MapView>(), {{0, 0}, bounds().size}, animated);
}

void MapView::deselectAnnotation(const std::shared_ptr<PointAnnotation>& annotation, bool animated) {
    if (!annotation || selected_.lock() != annotation) {
        return;
    }
    selected_.reset();
    if (callout_) {
        callout_->dismissCalloutAnimated(animated);
        callout_ = nullptr;
    }
}

std::vector<std::shared_ptr<PointAnnotation>> MapView::selectedAnnotations() const {
    if (auto selected = selected_.lock()) {
        return {selected};
    }
    return {};
}

void MapView::placeAnnotations() {
    for (const auto& placed : placed_) {
        placed.view->setCenter(convertCoordinateToPointToView(placed.annotation->coordinate(), nullptr));
    }
    presentCallout();
}

void MapView::layoutSubviews() {
    ui::View::layoutSubviews();
    placeAnnotations();
}

void MapView::didMoveToSuperview() {
    ui::View::didMoveToSuperview();
    if (superview() && !gesturesWired_) {
        wireGestures();
    }
}

void MapView::wireGestures() {
    gesturesWired_ = true;
    const std::weak_ptr<MapView> weak = selfAs<MapView>();
    auto doubleTap = std::make_shared<ui::TapGestureRecognizer>();
    doubleTap->setNumberOfTapsRequired(2);
    doubleTap->addTarget([weak](ui::GestureRecognizer& g) {
        if (auto self = weak.lock(); self && g.state() == ui::GestureRecognizerStateEnded) {
            self->zoomBy(2);
        }
    });
    addGestureRecognizer(doubleTap);
    auto singleTap = std::make_shared<ui::TapGestureRecognizer>();
    singleTap->requireGestureRecognizerToFail(doubleTap);
    singleTap->addTarget([weak](ui::GestureRecognizer& g) {
        auto self = weak.lock();
        if (self && g.state() == ui::GestureRecognizerStateEnded) {
            if (auto selected = self->selected_.lock()) {
                self->deselectAnnotation(selected, true);
            }
        }
    });
    addGestureRecognizer(singleTap);
    auto pan = std::make_shared<ui::PanGestureRecognizer>();
    pan->addTarget([weak](ui::GestureRecognizer& g) {
        auto self = weak.lock();
        auto* recognizer = dynamic_cast<ui::PanGestureRecognizer*>(&g);
        if (!self || !recognizer) {
            return;
        }
        const auto t = recognizer->translationInView(self);
        recognizer->setTranslation({0, 0}, self);
        self->panBy(t.x, t.y);
    });
    addGestureRecognizer(pan);
}

} // namespace vmap

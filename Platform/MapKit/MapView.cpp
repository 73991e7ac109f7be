#include "MapKit/MapView.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"

#include "Foundation/Dispatch/DispatchQueue.h"

#include <algorithm>
#include <cmath>

namespace mk {

namespace {

constexpr double kMetresPerDegree = 111319.49; // along a meridian, on average
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

} // namespace

MapView::MapView() {
    setClipsToBounds(true);
    setBackgroundColor(ui::Color::colorWithRGB(0xE8EEF2));
}

void MapView::setRegion(const CoordinateRegion& region, bool animated) {
    region_ = region;
    region_.span.latitudeDelta = std::min(region.span.latitudeDelta, 180.0);
    region_.span.longitudeDelta = std::min(region.span.longitudeDelta, 360.0);
    setNeedsDisplay();
    setNeedsLayout();
    if (auto delegate = delegate_.lock()) {
        delegate->regionDidChangeAnimated(*this, animated);
    }
}

CoordinateRegion MapView::regionThatFits(const CoordinateRegion& region) const {
    const auto size = bounds().size;
    CoordinateRegion fitted = region;
    fitted.span.latitudeDelta = std::min(region.span.latitudeDelta, 180.0);
    fitted.span.longitudeDelta = fitted.span.latitudeDelta * size.width / size.height;
    if (fitted.span.longitudeDelta > 360.0) {
        fitted.span.latitudeDelta *= 360.0 / fitted.span.longitudeDelta;
        fitted.span.longitudeDelta = 360.0;
    }
    if (!std::isfinite(fitted.span.longitudeDelta)) {
        fitted.center = {NAN, NAN};
    }
    return fitted;
}

void MapView::zoom(double scale) {
    if (!(scale > 0)) {
        return;
    }
    auto region = region_;
    region.span.latitudeDelta /= scale;
    region.span.longitudeDelta /= scale;
    setRegion(region, false);
}

void MapView::pan(double dx, double dy) {
    const auto size = bounds().size;
    auto region = region_;
    region.center.longitude -= dx * region_.span.longitudeDelta / size.width;
    region.center.latitude += dy * region_.span.latitudeDelta / size.height;
    region.center.latitude = std::clamp(region.center.latitude, -90.0, 90.0);
    setRegion(region, false);
}

cl::LocationCoordinate2D MapView::convertPointToCoordinateFromView(ui::Point point, const ui::View* view) const {
    const auto local = view && view != this ? convertPointFromView(point, view) : point;
    const auto size = bounds().size;
    return {region_.center.latitude + (size.height / 2 - local.y) * region_.span.latitudeDelta / size.height,
            region_.center.longitude + (local.x - size.width / 2) * region_.span.longitudeDelta / size.width};
}

ui::Point MapView::convertCoordinateToPointToView(cl::LocationCoordinate2D coordinate, const ui::View* view) const {
    const auto size = bounds().size;
    const ui::Point local{
        size.width / 2 + (coordinate.longitude - region_.center.longitude) * size.width / region_.span.longitudeDelta,
        size.height / 2 - (coordinate.latitude - region_.center.latitude) * size.height / region_.span.latitudeDelta};
    return view && view != this ? convertPointToView(local, view) : local;
}

void MapView::addAnnotation(const std::shared_ptr<PointAnnotation>& annotation) {
    auto pin = std::make_shared<AnnotationView>(annotation);
    pin->setFrame({{0, 0}, {12, 12}});
    addSubview(pin);
    annotationViews_.push_back(pin);
    setNeedsLayout();
    if (auto delegate = delegate_.lock()) {
        delegate->didAddAnnotationViews(*this, {pin});
    }
}

void MapView::removeAnnotation(const std::shared_ptr<PointAnnotation>& annotation) {
    std::erase_if(annotationViews_, [&](const std::shared_ptr<AnnotationView>& pin) {
        if (pin->annotation() != annotation) {
            return false;
        }
        pin->removeFromSuperview();
        return true;
    });
}

std::vector<std::shared_ptr<PointAnnotation>> MapView::annotations() const {
    std::vector<std::shared_ptr<PointAnnotation>> list;
    for (const auto& pin : annotationViews_) {
        list.push_back(pin->annotation());
    }
    return list;
}

std::shared_ptr<AnnotationView> MapView::viewForAnnotation(const std::shared_ptr<PointAnnotation>& annotation) const {
    for (const auto& pin : annotationViews_) {
        if (pin->annotation() == annotation) {
            return pin;
        }
    }
    return nullptr;
}

void MapView::addOverlay(const std::shared_ptr<Circle>& overlay) {
    overlays_.push_back(overlay);
    setNeedsDisplay();
}

void MapView::removeOverlay(const std::shared_ptr<Circle>& overlay) {
    std::erase(overlays_, overlay);
    setNeedsDisplay();
}

void MapView::finishRendering(bool fullyRendered) {
    fullyRendered_ = fullyRendered_ || fullyRendered;
    if (auto delegate = delegate_.lock()) {
        delegate->didFinishRenderingMap(*this, fullyRendered);
    }
}

void MapView::didMoveToWindow() {
    ui::View::didMoveToWindow();
    if (!window() || renderingScheduled_) {
        return;
    }
    renderingScheduled_ = true;
    ns::DispatchQueue::main()->async([weak = std::weak_ptr<MapView>(selfAs<MapView>())] {
        if (auto map = weak.lock()) {
            map->finishRendering(true);
        }
    });
}

void MapView::layoutSubviews() {
    ui::View::layoutSubviews();
    for (const auto& pin : annotationViews_) {
        const auto point = convertCoordinateToPointToView(pin->annotation()->coordinate(), nullptr);
        pin->setCenter(point);
    }
}

void MapView::draw(ui::GraphicsContext& context, const ui::Rect& rect) {
    (void)rect;
    const auto size = bounds().size;
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    // Graticule: a line every 10, 1 or 0.1 degrees, whichever gives a handful across the view.
    const double step = std::pow(10.0, std::floor(std::log10(std::max(region_.span.latitudeDelta, 1e-6) / 2)));
    context.setStrokeColor(ui::Color::colorWithRGB(0xC5D1DA));
    context.setLineWidth(1);
    const auto topLeft = convertPointToCoordinateFromView({0, 0}, nullptr);
    const auto bottomRight = convertPointToCoordinateFromView({size.width, size.height}, nullptr);
    for (double lat = std::ceil(bottomRight.latitude / step) * step; lat <= topLeft.latitude; lat += step) {
        const double y = convertCoordinateToPointToView({lat, 0}, nullptr).y;
        ui::BezierPath line;
        line.moveToPoint({0, y});
        line.addLineToPoint({size.width, y});
        context.strokePath(line);
    }
    for (double lon = std::ceil(topLeft.longitude / step) * step; lon <= bottomRight.longitude; lon += step) {
        const double x = convertCoordinateToPointToView({0, lon}, nullptr).x;
        ui::BezierPath line;
        line.moveToPoint({x, 0});
        line.addLineToPoint({x, size.height});
        context.strokePath(line);
    }
    // Circles: an ellipse of the ground radius in degrees (longitude degrees shrink with the latitude).
    for (const auto& circle : overlays_) {
        const double latDegrees = circle->radius() / kMetresPerDegree;
        const double lonDegrees =
            latDegrees / std::max(std::cos(circle->coordinate().latitude * kRadiansPerDegree), 1e-6);
        const auto centre = convertCoordinateToPointToView(circle->coordinate(), nullptr);
        const double rx = lonDegrees * size.width / region_.span.longitudeDelta;
        const double ry = latDegrees * size.height / region_.span.latitudeDelta;
        const auto oval = ui::BezierPath::bezierPathWithOvalInRect({{centre.x - rx, centre.y - ry}, {2 * rx, 2 * ry}});
        context.setFillColor(ui::Color::colorWithRGB(0xE0457B, 0.2));
        context.fillPath(oval);
        context.setStrokeColor(ui::Color::colorWithRGB(0xE0457B));
        context.setLineWidth(2);
        context.strokePath(oval);
    }
}

} // namespace mk

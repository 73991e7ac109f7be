#pragma once
// A map without tiles: a region (centre and span in degrees) laid over the view as a plain projection
// (degrees of latitude and longitude are linear in points), pins for annotations and circles for
// overlays, drawn by the renderer as a graticule. Region changes, added pins and the rendering reach a
// weakly held delegate. Main thread.

#include "CoreLocation/LocationCoordinate2D.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mk {

struct CoordinateSpan {
    double latitudeDelta = 0;
    double longitudeDelta = 0;
};

struct CoordinateRegion {
    cl::LocationCoordinate2D center;
    CoordinateSpan span;
};

[[nodiscard]] inline CoordinateRegion CoordinateRegionMake(cl::LocationCoordinate2D center, CoordinateSpan span) {
    return {center, span};
}

class PointAnnotation : public ns::Object {
public:
    PointAnnotation(cl::LocationCoordinate2D coordinate, std::optional<std::string> title = std::nullopt)
        : coordinate_(coordinate), title_(std::move(title)) {}
    [[nodiscard]] std::string className() const override { return "MKPointAnnotation"; }
    [[nodiscard]] const cl::LocationCoordinate2D& coordinate() const { return coordinate_; }
    void setCoordinate(cl::LocationCoordinate2D coordinate) { coordinate_ = coordinate; }
    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }

private:
    cl::LocationCoordinate2D coordinate_;
    std::optional<std::string> title_;
};

// The pin of one annotation.
class AnnotationView : public ui::View {
public:
    explicit AnnotationView(std::shared_ptr<PointAnnotation> annotation) : annotation_(std::move(annotation)) {}
    [[nodiscard]] std::string className() const override { return "MKAnnotationView"; }
    [[nodiscard]] const std::shared_ptr<PointAnnotation>& annotation() const { return annotation_; }
    [[nodiscard]] bool canShowCallout() const { return canShowCallout_; }
    void setCanShowCallout(bool value) { canShowCallout_ = value; }

private:
    std::shared_ptr<PointAnnotation> annotation_;
    bool canShowCallout_ = true;
};

// A circle of a ground radius around a coordinate.
class Circle : public ns::Object {
public:
    Circle(cl::LocationCoordinate2D center, double radiusMetres) : center_(center), radius_(radiusMetres) {}
    [[nodiscard]] std::string className() const override { return "MKCircle"; }
    [[nodiscard]] const cl::LocationCoordinate2D& coordinate() const { return center_; }
    [[nodiscard]] double radius() const { return radius_; }

private:
    cl::LocationCoordinate2D center_;
    double radius_;
};

class MapView;

class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;
    virtual void regionDidChangeAnimated(MapView& /*mapView*/, bool /*animated*/) {}
    virtual void didAddAnnotationViews(MapView& /*mapView*/,
                                       const std::vector<std::shared_ptr<AnnotationView>>& /*views*/) {}
    virtual void didFinishRenderingMap(MapView& /*mapView*/, bool /*fullyRendered*/) {}
};

class MapView : public ui::View {
public:
    MapView();
    [[nodiscard]] std::string className() const override { return "MKMapView"; }

    [[nodiscard]] std::shared_ptr<MapViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<MapViewDelegate>& delegate) { delegate_ = delegate; }

    [[nodiscard]] const CoordinateRegion& region() const { return region_; }
    // Spans are held within the world (180 by 360 degrees); the delegate hears of the change at once.
    void setRegion(const CoordinateRegion& region, bool animated);
    // The region with the longitude span that the view's aspect gives the latitude span (NaN without a
    // height, as the view cannot show anything then).
    [[nodiscard]] CoordinateRegion regionThatFits(const CoordinateRegion& region) const;
    // A pinch: both spans divided by `scale` (2 zooms in twice), around the same centre.
    void zoom(double scale);
    // A pan by points of the view.
    void pan(double dx, double dy);

    // Points of `view` (null: this view) to coordinates and back.
    [[nodiscard]] cl::LocationCoordinate2D convertPointToCoordinateFromView(ui::Point point,
                                                                            const ui::View* view) const;
    [[nodiscard]] ui::Point convertCoordinateToPointToView(cl::LocationCoordinate2D coordinate,
                                                           const ui::View* view) const;

    void addAnnotation(const std::shared_ptr<PointAnnotation>& annotation);
    void removeAnnotation(const std::shared_ptr<PointAnnotation>& annotation);
    [[nodiscard]] std::vector<std::shared_ptr<PointAnnotation>> annotations() const;
    [[nodiscard]] std::shared_ptr<AnnotationView>
    viewForAnnotation(const std::shared_ptr<PointAnnotation>& annotation) const;
    void addOverlay(const std::shared_ptr<Circle>& overlay);
    void removeOverlay(const std::shared_ptr<Circle>& overlay);
    [[nodiscard]] const std::vector<std::shared_ptr<Circle>>& overlays() const { return overlays_; }

    // The map finishes rendering on the run-loop turn after it first goes on screen; tests can report a
    // rendering of their own (a partial one, say).
    void finishRendering(bool fullyRendered);
    [[nodiscard]] bool isFullyRendered() const { return fullyRendered_; }

    void didMoveToWindow() override;
    void layoutSubviews() override;
    void draw(ui::GraphicsContext& context, const ui::Rect& rect) override;

private:
    std::weak_ptr<MapViewDelegate> delegate_;
    CoordinateRegion region_{{0, 0}, {180, 360}};
    std::vector<std::shared_ptr<AnnotationView>> annotationViews_;
    std::vector<std::shared_ptr<Circle>> overlays_;
    bool renderingScheduled_ = false;
    bool fullyRendered_ = false;
};

} // namespace mk

#pragma once
// The vector map: a camera (centre and zoom level on web-mercator tiles of 512 points) with a minimum and a
// maximum zoom, a style loaded from a style URL one run-loop turn after the view is made, point annotations
// whose callout is a view the delegate may supply, queries of the features drawn at a point or in a
// rectangle, and a delegate told when the style has loaded, asked before a gesture moves the camera and told
// after the camera moved. Drags pan, double taps zoom in; rotation is off when asked. Main thread.

#include "CoreLocation/LocationCoordinate2D.h"
#include "MapKit/VectorStyle.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {
class TapGestureRecognizer;
class PanGestureRecognizer;
} // namespace ui

namespace vmap {

inline constexpr const char* kDarkStyleURL = "style://dark";
inline constexpr const char* kLightStyleURL = "style://light";

struct MapCamera {
    cl::LocationCoordinate2D centerCoordinate;
    double zoomLevel = 0;
};

class PointAnnotation : public ns::Object {
public:
    [[nodiscard]] std::string className() const override { return "PointAnnotation"; }
    [[nodiscard]] const cl::LocationCoordinate2D& coordinate() const { return coordinate_; }
    void setCoordinate(cl::LocationCoordinate2D coordinate);
    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    // The map that shows the annotation follows its moves.
    void setOnMove(std::function<void()> onMove) { onMove_ = std::move(onMove); }

private:
    cl::LocationCoordinate2D coordinate_;
    std::optional<std::string> title_;
    std::function<void()> onMove_;
};

class AnnotationView : public ui::View {
public:
    explicit AnnotationView(std::string reuseIdentifier) : reuseIdentifier_(std::move(reuseIdentifier)) {}
    [[nodiscard]] std::string className() const override { return "AnnotationView"; }
    [[nodiscard]] const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    [[nodiscard]] std::shared_ptr<PointAnnotation> annotation() const { return annotation_.lock(); }
    void setAnnotation(const std::shared_ptr<PointAnnotation>& annotation) { annotation_ = annotation; }

private:
    std::string reuseIdentifier_;
    std::weak_ptr<PointAnnotation> annotation_;
};

// A callout over an annotation. The map presents it from the annotation's rectangle and presents it again
// whenever the annotation or the camera moves, so it stays anchored.
class CalloutView : public ui::View {
public:
    [[nodiscard]] std::string className() const override { return "CalloutView"; }
    [[nodiscard]] std::shared_ptr<PointAnnotation> representedObject() const { return representedObject_.lock(); }
    void setRepresentedObject(const std::shared_ptr<PointAnnotation>& annotation) { representedObject_ = annotation; }
    // Adds itself to `view` with its bottom centre on the top centre of `rect`, unless the represented
    // annotation has no title (then it stays away).
    virtual void presentCalloutFromRect(const ui::Rect& rect, const std::shared_ptr<ui::View>& view,
                                        const ui::Rect& constrainedRect, bool animated);
    virtual void dismissCalloutAnimated(bool animated);

private:
    std::weak_ptr<PointAnnotation> representedObject_;
};

// A feature drawn by the map, as a query returns it.
class Feature : public ns::Object {
public:
    Feature(std::string layerIdentifier, const VectorTileFeature& feature)
        : layerIdentifier_(std::move(layerIdentifier)), attributes_(feature.attributes),
          identifier_(feature.identifier) {}
    [[nodiscard]] std::string className() const override { return "Feature"; }
    [[nodiscard]] std::optional<ns::Value> attributeForKey(std::string_view key) const;
    [[nodiscard]] const std::map<std::string, ns::Value, std::less<>>& attributes() const { return attributes_; }
    [[nodiscard]] const std::optional<std::uint64_t>& identifier() const { return identifier_; }
    // The style layer it was drawn by.
    [[nodiscard]] const std::string& layerIdentifier() const { return layerIdentifier_; }

private:
    std::string layerIdentifier_;
    std::map<std::string, ns::Value, std::less<>> attributes_;
    std::optional<std::uint64_t> identifier_;
};

class MapView;

class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;
    virtual void didFinishLoadingStyle(MapView& /*mapView*/, const std::shared_ptr<Style>& /*style*/) {}
    // Asked before a gesture moves the camera; false keeps the old camera.
    virtual bool shouldChangeFromCamera(MapView& /*mapView*/, const MapCamera& /*oldCamera*/,
                                        const MapCamera& /*newCamera*/) {
        return true;
    }
    virtual void regionDidChangeAnimated(MapView& /*mapView*/, bool /*animated*/) {}
    // nullptr: the map's own small pin.
    virtual std::shared_ptr<AnnotationView> viewForAnnotation(MapView& /*mapView*/,
                                                              const std::shared_ptr<PointAnnotation>& /*annotation*/) {
        return nullptr;
    }
    virtual bool annotationCanShowCallout(MapView& /*mapView*/,
                                          const std::shared_ptr<PointAnnotation>& /*annotation*/) {
        return false;
    }
    // nullptr: a plain callout with the annotation's title.
    virtual std::shared_ptr<CalloutView>
    calloutViewForAnnotation(MapView& /*mapView*/, const std::shared_ptr<PointAnnotation>& /*annotation*/) {
        return nullptr;
    }
    virtual void tapOnCalloutForAnnotation(MapView& /*mapView*/,
                                           const std::shared_ptr<PointAnnotation>& /*annotation*/) {}
};

class MapView : public ui::View, public StyleChangeSink {
public:
    using ResourceLoader = std::function<void(
        const std::string& url, std::function<void(std::optional<std::string> bytes, std::string error)>)>;

    [[nodiscard]] static std::shared_ptr<MapView> initWithFrame(const ui::Rect& frame, std::string styleURL);
    MapView() = default;
    [[nodiscard]] std::string className() const override { return "MapView"; }

    // Where the map reads tilesets and tiles; by default the shared URL session (answers on the main queue,
    // a status other than 2xx is a failure). Tests may serve bytes of their own.
    static void setResourceLoader(ResourceLoader loader);

    [[nodiscard]] std::shared_ptr<MapViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<MapViewDelegate>& delegate) { delegate_ = delegate; }
    [[nodiscard]] const std::string& styleURL() const { return styleURL_; }
    // nullptr until the style has loaded.
    [[nodiscard]] const std::shared_ptr<Style>& style() const { return style_; }

    // Camera. Setting it directly asks no one; zoom levels are held within the minimum and maximum.
    [[nodiscard]] MapCamera camera() const { return {center_, zoom_}; }
    void setCamera(const MapCamera& camera, bool animated);
    [[nodiscard]] cl::LocationCoordinate2D centerCoordinate() const { return center_; }
    void setCenterCoordinate(cl::LocationCoordinate2D center, bool animated);
    void setCenterCoordinate(cl::LocationCoordinate2D center, double zoomLevel, bool animated);
    [[nodiscard]] double zoomLevel() const { return zoom_; }
    void setZoomLevel(double zoomLevel, bool animated);
    [[nodiscard]] double minimumZoomLevel() const { return minimumZoom_; }
    void setMinimumZoomLevel(double level);
    [[nodiscard]] double maximumZoomLevel() const { return maximumZoom_; }
    void setMaximumZoomLevel(double level);
    // The camera that shows the bounds whole in the view (the zoom no higher than the maximum).
    void setVisibleCoordinateBounds(const CoordinateBounds& bounds, bool animated = false);
    [[nodiscard]] CoordinateBounds visibleCoordinateBounds() const;
    [[nodiscard]] bool isRotateEnabled() const { return rotateEnabled_; }
    void setRotateEnabled(bool enabled) { rotateEnabled_ = enabled; }
    // Gestures: a drag by (dx, dy) points and a pinch by `scale` around the view's centre; each asks the
    // delegate first. Public so that hosts and tests can move the map as a person would.
    void panBy(double dx, double dy);
    void zoomBy(double scale);

    [[nodiscard]] const std::shared_ptr<ui::ImageView>& logoView() const { return logoView_; }
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& compassView() const { return compassView_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& attributionButton() const { return attributionButton_; }

    [[nodiscard]] ui::Point convertCoordinateToPointToView(cl::LocationCoordinate2D coordinate,
                                                           const std::shared_ptr<ui::View>& view) const;
    [[nodiscard]] cl::LocationCoordinate2D
    convertPointToCoordinateFromView(ui::Point point, const std::shared_ptr<ui::View>& view) const;

    // Features drawn under a point or within a rectangle of this view, topmost layer first; only the named
    // style layers (empty: every fill and line layer), visible ones, features their predicates accept.
    [[nodiscard]] std::vector<std::shared_ptr<Feature>>
    visibleFeaturesAtPoint(ui::Point point, const std::set<std::string>& styleLayerIdentifiers) const;
    [[nodiscard]] std::vector<std::shared_ptr<Feature>>
    visibleFeaturesInRect(const ui::Rect& rect, const std::set<std::string>& styleLayerIdentifiers) const;

    // Annotations.
    void addAnnotation(const std::shared_ptr<PointAnnotation>& annotation);
    void removeAnnotation(const std::shared_ptr<PointAnnotation>& annotation);
    [[nodiscard]] std::vector<std::shared_ptr<PointAnnotation>> annotations() const;
    // Selecting shows the callout when the delegate allows it; moving into view centres the map on the
    // annotation when it lies outside the view.
    void selectAnnotation(const std::shared_ptr<PointAnnotation>& annotation, bool moveIntoView, bool animateSelection,
                          std::function<void()> completion);
    void deselectAnnotation(const std::shared_ptr<PointAnnotation>& annotation, bool animated);
    [[nodiscard]] std::vector<std::shared_ptr<PointAnnotation>> selectedAnnotations() const;
    [[nodiscard]] std::shared_ptr<AnnotationView>
    dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier);
    [[nodiscard]] std::shared_ptr<AnnotationView>
    viewForAnnotation(const std::shared_ptr<PointAnnotation>& annotation) const;
    [[nodiscard]] const std::shared_ptr<CalloutView>& calloutView() const { return callout_; }

    // StyleChangeSink
    void styleDidChange() override;
    void loadResource(const std::string& url,
                      std::function<void(std::optional<std::string> bytes, std::string error)> done) override;

    void layoutSubviews() override;
    void draw(ui::GraphicsContext& context, const ui::Rect& rect) override;
    void didMoveToSuperview() override;

private:
    struct Placed {
        std::shared_ptr<PointAnnotation> annotation;
        std::shared_ptr<AnnotationView> view;
    };
    void loadStyle();
    void applyCamera(const MapCamera& camera, bool animated);
    void askToMove(const MapCamera& camera);
    [[nodiscard]] double clampZoom(double zoom) const;
    [[nodiscard]] ui::Point worldPoint(cl::LocationCoordinate2D c) const;
    [[nodiscard]] ui::BezierPath featurePath(const TileID& id, std::uint32_t extent,
                                             const VectorTileFeature& feature) const;
    template <class Visit> void forEachDrawnFeature(const std::set<std::string>& layers, Visit visit) const;
    void placeAnnotations();
    void presentCallout(bool animated = false);
    void wireGestures();

    std::weak_ptr<MapViewDelegate> delegate_;
    std::string styleURL_;
    std::shared_ptr<Style> style_;
    cl::LocationCoordinate2D center_{0, 0};
    double zoom_ = 0;
    double minimumZoom_ = 0;
    double maximumZoom_ = 22;
    bool rotateEnabled_ = true;
    bool gesturesWired_ = false;
    std::shared_ptr<ui::ImageView> logoView_;
    std::shared_ptr<ui::ImageView> compassView_;
    std::shared_ptr<ui::Button> attributionButton_;
    std::vector<Placed> placed_;
    std::map<std::string, std::vector<std::shared_ptr<AnnotationView>>> reusable_;
    std::weak_ptr<PointAnnotation> selected_;
    std::shared_ptr<CalloutView> callout_;
};

} // namespace vmap

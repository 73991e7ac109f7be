#pragma once
// The vector seat map of the event page: the venue image on a fixed square of the map's coordinate space
// (4096 map units over 0.4096 degrees, one unit 0.0001 degree), the venue configuration's sections as
// polygons of a vector tileset painted by availability and selection, taps that select single sections or
// whole zones and report them to the seat-map bridge, and the highlighted listing's price in a callout over
// its section. It keeps its base screen's toggle, view-from-section panel and price bubble content, and
// hides the base screen's own layer map.

#include "Source/Controllers/EventPage2/VLEventPageSeatMapViewController.h"

#include "MapKit/VectorMapView.h"

#include <array>
#include <map>
#include <mutex>
#include <set>

class VLEventPageMBBubbleView;

class VLEventPageMBSeatMapViewController : public VLEventPageSeatMapViewController, public vmap::MapViewDelegate {
public:
    static constexpr double kMapSpan = 0.4096;
    static constexpr cl::LocationCoordinate2D kHomeCenter{0.2049, 0.2049};
    static constexpr double kInitialZoomLevel = 9;
    static constexpr double kMinimumZoomLevel = 8.5;
    static inline const vmap::CoordinateBounds kCameraBounds{{0, 0}, {0.4, 0.4}};
    static constexpr const char* kBackgroundImageSourceId = "backGroundImage";
    static constexpr const char* kVectorTileSourceId = "vectorTileSource";
    static constexpr const char* kBackgroundLayerId = "backGroundLayer";
    static constexpr const char* kBackgroundImageLayerId = "backGroundImage-layer";
    static constexpr const char* kAvailableLayerId = "polygon-regions";
    static constexpr const char* kSelectedLayerId = "polygonSelected";
    static constexpr const char* kOutlineLayerId = "section-outline";
    static constexpr const char* kAnnotationReuseIdentifier = "reusedAnnotationView";
    static constexpr const char* kMarkerTitle = "Bubble View";

    [[nodiscard]] std::string className() const override { return "VLEventPageMBSeatMapViewController"; }

    // Properties.
    [[nodiscard]] long mode() const override { return mode_; }
    void setMode(long mode) override;
    [[nodiscard]] const std::shared_ptr<vmap::MapView>& mapView() const { return mapView_; }
    [[nodiscard]] const std::shared_ptr<ui::Image>& seatMapInteractiveImage() const { return seatMapInteractiveImage_; }
    // Empty stands for none known (nil).
    [[nodiscard]] const std::vector<std::string>& availableSectionsToHighlight() const {
        return availableSectionsToHighlight_;
    }
    [[nodiscard]] const std::vector<std::string>& selectedSectionSectionIds() const {
        return selectedSectionSectionIds_;
    }
    [[nodiscard]] const std::vector<std::string>& selectedZoneSectionIds() const { return selectedZoneSectionIds_; }
    [[nodiscard]] const std::set<std::string>& selectedZoneSetIds() const { return selectedZoneSetIds_; }
    [[nodiscard]] const std::optional<std::string>& firstOnListSectionId() const { return firstOnListSectionId_; }
    [[nodiscard]] const vmap::CoordinateBounds& withinVisibility() const { return withinVisibility_; }
    [[nodiscard]] const std::shared_ptr<VLEventPageMBBubbleView>& mapboxToolTipView() const {
        return mapboxToolTipView_;
    }
    [[nodiscard]] const std::shared_ptr<vmap::PointAnnotation>& oneMarker() const { return oneMarker_; }
    // Section id to [centre latitude, centre longitude].
    [[nodiscard]] const std::map<std::string, std::array<float, 2>>& centerPointDict() const {
        return centerPointDict_;
    }

    // Calls of the bridge.
    bool loadWithSeatmapImage(const std::shared_ptr<ui::Image>& image) override;
    void updateWithAvailableSections(const std::vector<std::string>& sectionIds) override;
    void highlightSection(const std::optional<std::string>& sectionId,
                          const std::shared_ptr<VLTicket>& ticket) override;
    void updatePriceBubbleWithPrice(const std::string& price, unsigned long bestValue,
                                    const std::optional<std::string>& rowText, const std::string& rowId,
                                    const std::string& sectionId) override;

    // Map and layers.
    void initMap();
    [[nodiscard]] static ui::Color availableSectionsColor();
    [[nodiscard]] static ui::Color selectedSectionsColor();
    std::shared_ptr<vmap::VectorTileSource> getSectionVectorSourceFromMapWithId(const std::string& identifier);
    std::shared_ptr<vmap::FillStyleLayer>
    getSectionFillLayerFromMapWithId(const std::string& identifier,
                                     const std::shared_ptr<vmap::VectorTileSource>& source);
    void paintSection(const std::string& layerIdentifier, const std::vector<std::string>& sectionsArray,
                      const ui::Color& color);
    void changeOpacityBasedOnArray(const std::vector<std::string>& sectionIds);
    void clearLayers();
    void clearAvailableLayer();
    void noTickets();
    void hideVFS() override;

    // Selection.
    void handleMapTap(ui::GestureRecognizer& recognizer);
    void multiSelectTapped(const std::string& sectionId);
    void didChangeSelectedSections();
    void didChangeSelectedZones();
    void didSelectZonesBySectionIds(const std::optional<std::vector<std::string>>& sectionIds);
    void clearSelectedSectionsToggleView(bool toggleView);
    [[nodiscard]] bool isZoneSelectedWith(const std::optional<std::string>& zoneId) const;
    void showBubbleView(bool show);
    void loadCenterPointForSections();
    void setupAnnotationBubbleView(const std::string& sectionId);

    // Toggle.
    void didPressToggleButtonInSectionZoneToggleView(VLSectionZoneToggleView& view, bool willExpand) override;
    void didPressSectionButtonInSectionZoneToggleView(VLSectionZoneToggleView& view) override;
    void didPressZoneButtonInSectionZoneToggleView(VLSectionZoneToggleView& view) override;
    void didPressResetButtonInSectionZoneToggleView(VLSectionZoneToggleView& view) override;

    // Map delegate.
    void didFinishLoadingStyle(vmap::MapView& mapView, const std::shared_ptr<vmap::Style>& style) override;
    bool shouldChangeFromCamera(vmap::MapView& mapView, const vmap::MapCamera& oldCamera,
                                const vmap::MapCamera& newCamera) override;
    std::shared_ptr<vmap::AnnotationView>
    viewForAnnotation(vmap::MapView& mapView, const std::shared_ptr<vmap::PointAnnotation>& annotation) override;
    bool annotationCanShowCallout(vmap::MapView& mapView,
                                  const std::shared_ptr<vmap::PointAnnotation>& annotation) override;
    std::shared_ptr<vmap::CalloutView>
    calloutViewForAnnotation(vmap::MapView& mapView, const std::shared_ptr<vmap::PointAnnotation>& annotation) override;
    void tapOnCalloutForAnnotation(vmap::MapView& mapView,
                                   const std::shared_ptr<vmap::PointAnnotation>& annotation) override;

private:
    [[nodiscard]] std::string venueConfigId() const;
    [[nodiscard]] std::string sourceLayerName() const { return venueConfigId() + "-sections"; }
    [[nodiscard]] std::shared_ptr<vmap::Predicate> sectionPredicate(const std::vector<std::string>& sectionIds) const;
    void report(const std::optional<std::vector<std::string>>& sectionIds);

    long mode_ = 0;
    std::shared_ptr<vmap::MapView> mapView_;
    std::shared_ptr<ui::Image> seatMapInteractiveImage_;
    std::vector<std::string> availableSectionsToHighlight_;
    std::vector<std::string> selectedSectionSectionIds_;
    std::vector<std::string> selectedZoneSectionIds_;
    std::set<std::string> selectedZoneSetIds_;
    std::optional<std::string> firstOnListSectionId_;
    vmap::CoordinateBounds withinVisibility_{};
    std::shared_ptr<VLEventPageMBBubbleView> mapboxToolTipView_;
    std::shared_ptr<vmap::PointAnnotation> oneMarker_;
    std::map<std::string, std::array<float, 2>> centerPointDict_;
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer_;
    // Guards the stores of the available sections while the style loads.
    std::mutex lock_;
};

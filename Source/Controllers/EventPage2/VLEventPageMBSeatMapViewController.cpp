#include "Source/Controllers/EventPage2/VLEventPageMBSeatMapViewController.h"

#include "Source/Controllers/EventPage2/VLEventPageMBBubbleView.h"
#include "Source/VLAppSettings.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLVenueConfiguration.h"
#include "VLSeatMap/Views/VLSeatMapBubbleView.h"

#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <algorithm>

namespace {

std::shared_ptr<vmap::StyleLayer> layerOf(const std::shared_ptr<vmap::MapView>& map, const char* identifier) {
    const auto style = map ? map->style() : nullptr;
    return style ? style->layerWithIdentifier(identifier) : nullptr;
}

} // namespace

std::string VLEventPageMBSeatMapViewController::venueConfigId() const {
    const auto event = this->event();
    const auto configuration = event ? event->venueConfiguration() : nullptr;
    return configuration ? configuration->venueConfigId().value_or("") : "";
}

ui::Color VLEventPageMBSeatMapViewController::availableSectionsColor() {
    // Worked out in single precision, as the design's colour is.
    return ui::Color::colorWithRed(static_cast<float>(197) / 255.0f, static_cast<float>(139) / 255.0f,
                                   static_cast<float>(231) / 255.0f, 0.5);
}

ui::Color VLEventPageMBSeatMapViewController::selectedSectionsColor() {
    return ui::Color::colorWithRed(26 / 255.0, 199 / 255.0, 199 / 255.0, 0.5);
}

bool VLEventPageMBSeatMapViewController::loadWithSeatmapImage(const std::shared_ptr<ui::Image>& image) {
    initMap();
    seatMapInteractiveImage_ = image;
    return true;
}

void VLEventPageMBSeatMapViewController::initMap() {
    if (vmap::VectorTileSource::tilesetBaseURL().empty()) {
        vmap::VectorTileSource::setTilesetBaseURL(VLAppSettings::current().mapTilesetURL);
    }
    const auto root = view();
    if (mapView_) {
        // Built once by the bridge; a second image replaces the map rather than stacking another.
        mapView_->removeFromSuperview();
        oneMarker_ = nullptr;
        mapboxToolTipView_ = nullptr;
    }
    mapView_ = vmap::MapView::initWithFrame(root->bounds(), vmap::kDarkStyleURL);
    mapView_->setCenterCoordinate(kHomeCenter, kInitialZoomLevel, false);
    mapView_->setMinimumZoomLevel(kMinimumZoomLevel);
    mapView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    mapView_->setTintColor(ui::Color::darkGrayColor());
    mapView_->setDelegate(std::dynamic_pointer_cast<vmap::MapViewDelegate>(selfAs<ui::ViewController>()));
    mapView_->logoView()->setHidden(true);
    mapView_->compassView()->setHidden(true);
    mapView_->setRotateEnabled(false);
    for (const auto& subview : mapView_->subviews()) {
        if (std::dynamic_pointer_cast<ui::Button>(subview)) {
            subview->setAlpha(0);
        }
    }
    for (const auto& subview : root->subviews()) {
        if (subview->frame().size == ui::Size{4096, 4096}) {
            subview->setHidden(true);
            break;
        }
    }
    if (const auto& bubble = bubbleView(); bubble && contentViewCopy()) {
        const auto& content = contentViewCopy();
        bubble->setTranslatesAutoresizingMaskIntoConstraints(false);
        ui::LayoutConstraint::activateConstraints({
            bubble->topAnchor().constraintEqualToAnchor(content->topAnchor()),
            bubble->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor()),
            bubble->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor()),
            bubble->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor()),
        });
    }
    root->addSubview(mapView_);
    tapRecognizer_ = std::make_shared<ui::TapGestureRecognizer>();
    tapRecognizer_->addTarget(selfAs<ns::Object>(), [weak = std::weak_ptr<ui::ViewController>(
                                                         selfAs<ui::ViewController>())](ui::GestureRecognizer& g) {
        if (auto self = std::dynamic_pointer_cast<VLEventPageMBSeatMapViewController>(weak.lock());
            self && g.state() == ui::GestureRecognizerStateEnded) {
            self->handleMapTap(g);
        }
    });
    for (const auto& recognizer : mapView_->gestureRecognizers()) {
        if (std::dynamic_pointer_cast<ui::TapGestureRecognizer>(recognizer)) {
            recognizer->setEnabled(false);
        }
    }
    mapView_->addGestureRecognizer(tapRecognizer_);
    selectedSectionSectionIds_.clear();
    selectedZoneSectionIds_.clear();
    selectedZoneSetIds_.clear();
    centerPointDict_.clear();
    mapView_->setVisibleCoordinateBounds(kCameraBounds);
    withinVisibility_ = kCameraBounds;
}

void VLEventPageMBSeatMapViewController::didFinishLoadingStyle(vmap::MapView& mapView,
                                                               const std::shared_ptr<vmap::Style>& style) {
    mapView.setVisibleCoordinateBounds(kCameraBounds);
    const vmap::CoordinateQuad quad{{kMapSpan, 0}, {0, 0}, {0, kMapSpan}, {kMapSpan, kMapSpan}};
    auto imageSource = std::make_shared<vmap::ImageSource>(kBackgroundImageSourceId, quad, seatMapInteractiveImage_);
    style->addSource(imageSource);
    auto raster = std::make_shared<vmap::RasterStyleLayer>(kBackgroundImageLayerId, imageSource);
    auto background = std::make_shared<vmap::BackgroundStyleLayer>(kBackgroundLayerId);
    background->setBackgroundColor(vmap::StyleValue<ui::Color>::withConstantValue(ui::Color::whiteColor()));
    style->addLayer(background);
    style->addLayer(raster);
    style->addSource(std::make_shared<vmap::VectorTileSource>(kVectorTileSourceId,
                                                              std::string(vmap::VectorTileSource::kTilesetURLScheme) +
                                                                  "vlmapz." + venueConfigId() + "-sections"));
    std::vector<std::string> available;
    {
        std::lock_guard guard(lock_);
        available = availableSectionsToHighlight_;
    }
    if (!available.empty()) {
        paintSection(kAvailableLayerId, available, availableSectionsColor());
    }
    view()->sendSubviewToBack(mapView_);
}

bool VLEventPageMBSeatMapViewController::shouldChangeFromCamera(vmap::MapView& mapView,
                                                                const vmap::MapCamera& /*oldCamera*/,
                                                                const vmap::MapCamera& newCamera) {
    if (withinVisibility_.contains(newCamera.centerCoordinate)) {
        return true;
    }
    mapView.setCenterCoordinate(kHomeCenter, true);
    return false;
}

void VLEventPageMBSeatMapViewController::updateWithAvailableSections(const std::vector<std::string>& sectionIds) {
    if (sectionIds.empty()) {
        noTickets();
        return;
    }
    if (!mapView_ || !mapView_->style()) {
        std::lock_guard guard(lock_);
        if (availableSectionsToHighlight_.empty()) {
            availableSectionsToHighlight_ = sectionIds;
        }
        return;
    }
    if (mode_ == 0) {
        const std::set<std::string> listed(sectionIds.begin(), sectionIds.end());
        const std::set<std::string> selected(selectedSectionSectionIds_.begin(), selectedSectionSectionIds_.end());
        // A list no longer than the one painted (say, narrowed to the user's own selection) leaves the
        // available sections as they are.
        if (availableSectionsToHighlight_.size() < sectionIds.size() && listed != selected) {
            {
                std::lock_guard guard(lock_);
                availableSectionsToHighlight_ = sectionIds;
            }
            paintSection(kAvailableLayerId, sectionIds, availableSectionsColor());
        }
    } else if (mode_ == 1) {
        if (!selectedZoneSectionIds_.empty()) {
            changeOpacityBasedOnArray(selectedZoneSectionIds_);
            return;
        }
        {
            std::lock_guard guard(lock_);
            if (availableSectionsToHighlight_.empty()) {
                availableSectionsToHighlight_ = sectionIds;
            }
        }
        paintSection(kAvailableLayerId, sectionIds, availableSectionsColor());
    }
}

std::shared_ptr<vmap::Predicate>
VLEventPageMBSeatMapViewController::sectionPredicate(const std::vector<std::string>& sectionIds) const {
    return vmap::Predicate::predicateWithFormat("sectionId IN %@", sectionIds);
}

std::shared_ptr<vmap::VectorTileSource>
VLEventPageMBSeatMapViewController::getSectionVectorSourceFromMapWithId(const std::string& identifier) {
    const auto style = mapView_ ? mapView_->style() : nullptr;
    if (!style) {
        return nullptr;
    }
    if (auto existing = style->sourceWithIdentifier(identifier)) {
        return std::dynamic_pointer_cast<vmap::VectorTileSource>(existing);
    }
    auto source = std::make_shared<vmap::VectorTileSource>(
        identifier, std::string(vmap::VectorTileSource::kTilesetURLScheme) + "vlmapz." + venueConfigId() + "-sections");
    style->addSource(source);
    return source;
}

std::shared_ptr<vmap::FillStyleLayer> VLEventPageMBSeatMapViewController::getSectionFillLayerFromMapWithId(
    const std::string& identifier, const std::shared_ptr<vmap::VectorTileSource>& source) {
    const auto style = mapView_ ? mapView_->style() : nullptr;
    if (!style) {
        return nullptr;
    }
    if (auto existing = style->layerWithIdentifier(identifier)) {
        return std::dynamic_pointer_cast<vmap::FillStyleLayer>(existing);
    }
    auto layer = std::make_shared<vmap::FillStyleLayer>(identifier, source);
    style->addLayer(layer);
    return layer;
}

void VLEventPageMBSeatMapViewController::paintSection(const std::string& layerIdentifier,
                                                      const std::vector<std::string>& sectionsArray,
                                                      const ui::Color& color) {
    const auto source = getSectionVectorSourceFromMapWithId(kVectorTileSourceId);
    if (!source) {
        return;
    }
    const auto layer = getSectionFillLayerFromMapWithId(layerIdentifier, source);
    if (!layer) {
        return;
    }
    layer->setSourceLayerIdentifier(sourceLayerName());
    layer->setPredicate(sectionPredicate(sectionsArray));
    layer->setFillColor(vmap::StyleValue<ui::Color>::withConstantValue(color));
    layer->setVisible(true);
}

void VLEventPageMBSeatMapViewController::changeOpacityBasedOnArray(const std::vector<std::string>& sectionIds) {
    const auto style = mapView_ ? mapView_->style() : nullptr;
    const auto source =
        style ? std::dynamic_pointer_cast<vmap::VectorTileSource>(style->sourceWithIdentifier(kVectorTileSourceId))
              : nullptr;
    if (!source) {
        return;
    }
    auto selected = std::dynamic_pointer_cast<vmap::FillStyleLayer>(style->layerWithIdentifier(kSelectedLayerId));
    const bool selectedIsNew = !selected;
    if (selectedIsNew) {
        selected = std::make_shared<vmap::FillStyleLayer>(kSelectedLayerId, source);
    }
    selected->setSourceLayerIdentifier(sourceLayerName());
    selected->setPredicate(sectionPredicate(sectionIds));
    selected->setFillColor(vmap::StyleValue<ui::Color>::withConstantValue(selectedSectionsColor()));
    if (selectedIsNew) {
        style->addLayer(selected);
    }
    selected->setVisible(true);

    auto outline = std::dynamic_pointer_cast<vmap::LineStyleLayer>(style->layerWithIdentifier(kOutlineLayerId));
    const bool outlineIsNew = !outline;
    if (outlineIsNew) {
        outline = std::make_shared<vmap::LineStyleLayer>(kOutlineLayerId, source);
    }
    outline->setPredicate(sectionPredicate(sectionIds));
    outline->setLineColor(vmap::StyleValue<ui::Color>::withConstantValue(ui::Color::blackColor()));
    outline->setLineWidth(vmap::StyleValue<double>::withConstantValue(2));
    outline->setSourceLayerIdentifier(sourceLayerName());
    if (outlineIsNew) {
        style->insertLayerAbove(outline, selected);
    }
    outline->setVisible(true);
}

void VLEventPageMBSeatMapViewController::clearLayers() {
    for (const char* identifier : {kSelectedLayerId, kOutlineLayerId}) {
        if (auto layer = layerOf(mapView_, identifier)) {
            layer->setVisible(false);
        }
    }
}

void VLEventPageMBSeatMapViewController::clearAvailableLayer() {
    if (auto layer = layerOf(mapView_, kAvailableLayerId)) {
        layer->setVisible(false);
    }
}

void VLEventPageMBSeatMapViewController::noTickets() {
    {
        std::lock_guard guard(lock_);
        availableSectionsToHighlight_.clear();
    }
    selectedSectionSectionIds_.clear();
    selectedZoneSectionIds_.clear();
    selectedZoneSetIds_.clear();
    clearLayers();
    clearAvailableLayer();
    showBubbleView(false);
    firstOnListSectionId_.reset();
}

void VLEventPageMBSeatMapViewController::hideVFS() {
    VLEventPageSeatMapViewController::hideVFS();
}

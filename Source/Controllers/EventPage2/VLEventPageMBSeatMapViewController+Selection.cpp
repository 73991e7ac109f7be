// Taps on the vector seat map, the section and zone selection, what is reported to the bridge, the toggle's
// buttons and the price callout of the highlighted listing.

#include "Source/Controllers/EventPage2/VLEventPageMBBubbleView.h"
#include "Source/Controllers/EventPage2/VLEventPageMBSeatMapViewController.h"
#include "Source/Controllers/EventPage2/VLEventPageTrackingManager.h"

#include "VLSeatMap/Models/VLSeatMapModel.h"
#include "VLSeatMap/Models/VLSeatMapUserConfig.h"
#include "VLSeatMap/Views/VLSeatMapBubbleView.h"

#include "UIKit/Controllers/GestureRecognizer.h"

#include <algorithm>

namespace {

bool contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

std::shared_ptr<VLEventPageTrackingManager> tracking() {
    return VLEventPageTrackingManager::sharedInstance();
}

} // namespace

void VLEventPageMBSeatMapViewController::handleMapTap(ui::GestureRecognizer& recognizer) {
    if (!mapView_) {
        return;
    }
    const auto point = recognizer.locationInView(mapView_);
    const auto features = mapView_->visibleFeaturesAtPoint(point, {kAvailableLayerId});
    if (features.empty()) {
        return;
    }
    const auto sectionId = features.front()->attributeForKey("sectionId");
    if (sectionId && sectionId->isString()) {
        multiSelectTapped(sectionId->stringValue());
    }
}

void VLEventPageMBSeatMapViewController::multiSelectTapped(const std::string& sectionId) {
    if (mode_ == 0) {
        if (contains(selectedSectionSectionIds_, sectionId)) {
            std::erase(selectedSectionSectionIds_, sectionId);
            tracking()->trackingForSectionMapWithSectionIDs(sectionId, false, false);
            if (selectedSectionSectionIds_.empty()) {
                clearSelectedSectionsToggleView(true);
                return;
            }
        } else {
            selectedSectionSectionIds_.push_back(sectionId);
            tracking()->trackingForSectionMapWithSectionIDs(sectionId, true, false);
        }
        didChangeSelectedSections();
        changeOpacityBasedOnArray(selectedSectionSectionIds_);
        return;
    }
    if (mode_ != 1) {
        return;
    }
    const auto provider = seatMapServiceDelegate();
    const auto model = provider ? provider->seatMapData() : nullptr;
    auto candidates = selectedZoneSectionIds_;
    if (!contains(candidates, sectionId)) {
        candidates.push_back(sectionId);
    }
    // Kept in the model's section order, so what is reported reads as the map does.
    std::vector<std::string> zoneSections =
        model ? model->sectionIdsInTheSameZoneAsSectionIds(candidates) : std::vector<std::string>{};
    std::erase_if(zoneSections,
                  [seen = std::set<std::string>()](const std::string& id) mutable { return !seen.insert(id).second; });
    const std::set<std::string> available(availableSectionsToHighlight_.begin(), availableSectionsToHighlight_.end());
    std::optional<std::string> tappedZone;
    if (model) {
        for (const auto& section : model->sections()) {
            if (section && section->sectionId() == sectionId) {
                tappedZone = section->zoneId();
                break;
            }
        }
    }
    if (!isZoneSelectedWith(tappedZone)) {
        std::erase_if(zoneSections, [&](const std::string& id) { return !available.contains(id); });
        if (tappedZone) {
            selectedZoneSetIds_.insert(*tappedZone);
        }
        for (const auto& id : zoneSections) {
            if (!contains(selectedZoneSectionIds_, id)) {
                selectedZoneSectionIds_.push_back(id);
            }
        }
        changeOpacityBasedOnArray(zoneSections);
        didChangeSelectedZones();
        return;
    }
    tracking()->trackingForSectionMapWithSectionIDs(sectionId, false, true);
    selectedZoneSetIds_.erase(*tappedZone);
    if (selectedZoneSetIds_.empty()) {
        clearSelectedSectionsToggleView(true);
        return;
    }
    const auto removed = model->sectionIdsInTheSameZoneAsSectionIds({sectionId});
    for (const auto& id : removed) {
        std::erase(selectedZoneSectionIds_, id);
        std::erase(selectedSectionSectionIds_, id);
    }
    std::erase_if(zoneSections,
                  [&](const std::string& id) { return contains(removed, id) || !available.contains(id); });
    changeOpacityBasedOnArray(zoneSections);
    didChangeSelectedZones();
}

void VLEventPageMBSeatMapViewController::report(const std::optional<std::vector<std::string>>& sectionIds) {
    if (auto provider = seatMapServiceDelegate()) {
        provider->didChangeSelectedSections(sectionIds);
    }
}

void VLEventPageMBSeatMapViewController::didChangeSelectedSections() {
    if (const auto& toggle = sectionZoneToggleView()) {
        toggle->setAreSectionsOrZonesSelected(!selectedSectionSectionIds_.empty() || !selectedZoneSectionIds_.empty());
    }
    report(selectedSectionSectionIds_);
}

void VLEventPageMBSeatMapViewController::didChangeSelectedZones() {
    if (const auto& toggle = sectionZoneToggleView()) {
        toggle->setAreSectionsOrZonesSelected(!selectedSectionSectionIds_.empty() || !selectedZoneSectionIds_.empty());
    }
    report(selectedZoneSectionIds_);
}

void VLEventPageMBSeatMapViewController::didSelectZonesBySectionIds(
    const std::optional<std::vector<std::string>>& sectionIds) {
    report(sectionIds);
}

void VLEventPageMBSeatMapViewController::clearSelectedSectionsToggleView(bool /*toggleView*/) {
    selectedZoneSectionIds_.clear();
    selectedZoneSetIds_.clear();
    selectedSectionSectionIds_.clear();
    clearLayers();
    {
        std::lock_guard guard(lock_);
        availableSectionsToHighlight_.clear();
    }
    didChangeSelectedSections();
}

bool VLEventPageMBSeatMapViewController::isZoneSelectedWith(const std::optional<std::string>& zoneId) const {
    return zoneId && selectedZoneSetIds_.contains(*zoneId);
}

void VLEventPageMBSeatMapViewController::showBubbleView(bool show) {
    if (mapboxToolTipView_) {
        mapboxToolTipView_->setAlpha(show ? 1 : 0);
    }
}

void VLEventPageMBSeatMapViewController::setMode(long mode) {
    const auto provider = seatMapServiceDelegate();
    const auto model = provider ? provider->seatMapData() : nullptr;
    if (mode == 1) {
        if (selectedSectionSectionIds_.empty() && firstOnListSectionId_) {
            selectedSectionSectionIds_.push_back(*firstOnListSectionId_);
        }
        if (model) {
            for (const auto& id : selectedSectionSectionIds_) {
                if (auto zone = model->zoneDictionary().find(id); zone != model->zoneDictionary().end()) {
                    selectedZoneSetIds_.insert(zone->second);
                }
            }
            // Appended without looking at what is there: entering zone mode twice repeats ids, as designed.
            for (const auto& id : model->sectionIdsInTheSameZoneAsSectionIds(selectedSectionSectionIds_)) {
                if (contains(availableSectionsToHighlight_, id)) {
                    selectedZoneSectionIds_.push_back(id);
                }
            }
        }
        didSelectZonesBySectionIds(selectedZoneSectionIds_.empty()
                                       ? std::nullopt
                                       : std::optional<std::vector<std::string>>(selectedZoneSectionIds_));
    } else if (mode == 0) {
        clearSelectedSectionsToggleView(true);
    }
    mode_ = mode;
    if (auto config = provider ? provider->seatMapUserConfig() : nullptr) {
        config->setZoneMode(mode);
    }
}

void VLEventPageMBSeatMapViewController::didPressZoneButtonInSectionZoneToggleView(VLSectionZoneToggleView&) {
    setMode(1);
    hideVFS();
    tracking()->trackSectionZoneToggleClickZone();
}

void VLEventPageMBSeatMapViewController::didPressSectionButtonInSectionZoneToggleView(VLSectionZoneToggleView&) {
    setMode(0);
    tracking()->trackSectionZoneToggleClickSection();
}

void VLEventPageMBSeatMapViewController::didPressResetButtonInSectionZoneToggleView(VLSectionZoneToggleView&) {
    clearSelectedSectionsToggleView(true);
    tracking()->trackSectionZoneToggleClickReset();
}

void VLEventPageMBSeatMapViewController::didPressToggleButtonInSectionZoneToggleView(VLSectionZoneToggleView&,
                                                                                     bool willExpand) {
    if (willExpand) {
        tracking()->trackSectionZoneToggleExpandOpen();
    } else {
        tracking()->trackSectionZoneToggleClickClose();
    }
}

void VLEventPageMBSeatMapViewController::highlightSection(const std::optional<std::string>& sectionId,
                                                          const std::shared_ptr<VLTicket>& ticket) {
    if (!sectionId) {
        return;
    }
    if (mode_ != 1) {
        showPerspectiveWithTicket(ticket);
    }
    if (selectedSectionSectionIds_.empty() && selectedZoneSetIds_.empty()) {
        changeOpacityBasedOnArray({*sectionId});
    }
    setupAnnotationBubbleView(*sectionId);
    firstOnListSectionId_ = sectionId;
    scrollMapToRevealSection(*sectionId);
}

void VLEventPageMBSeatMapViewController::updatePriceBubbleWithPrice(const std::string& price, unsigned long bestValue,
                                                                    const std::optional<std::string>& rowText,
                                                                    const std::string& rowId,
                                                                    const std::string& sectionId) {
    VLEventPageSeatMapViewController::updatePriceBubbleWithPrice(price, bestValue, rowText, rowId, sectionId);
}

void VLEventPageMBSeatMapViewController::loadCenterPointForSections() {
    if (!mapView_) {
        return;
    }
    const auto features = mapView_->visibleFeaturesInRect(mapView_->bounds(), {kAvailableLayerId});
    // The query lists the topmost first; walked from the end so that the later feature of a section wins.
    for (auto it = features.rbegin(); it != features.rend(); ++it) {
        const auto id = (*it)->attributeForKey("sectionId");
        const auto x = (*it)->attributeForKey("sectionCenterX");
        const auto y = (*it)->attributeForKey("sectionCenterY");
        if (!id || !id->isString()) {
            continue;
        }
        const auto number = [](const std::optional<ns::Value>& value) {
            return value ? static_cast<float>(value->asDouble().value_or(0)) : 0.0f;
        };
        centerPointDict_[id->stringValue()] = {number(y), number(x)};
    }
}

void VLEventPageMBSeatMapViewController::setupAnnotationBubbleView(const std::string& sectionId) {
    if (centerPointDict_.empty()) {
        loadCenterPointForSections();
    }
    std::array<float, 2> point{0, 0};
    if (auto found = centerPointDict_.find(sectionId); found != centerPointDict_.end()) {
        point = found->second;
    }
    if (!(point[0] > 0) && !(point[1] > 0)) {
        return;
    }
    if (!mapView_) {
        return;
    }
    const cl::LocationCoordinate2D coordinate{point[0], point[1]};
    if (!oneMarker_) {
        oneMarker_ = std::make_shared<vmap::PointAnnotation>();
        oneMarker_->setTitle(std::string(kMarkerTitle));
        oneMarker_->setCoordinate(coordinate);
        mapView_->addAnnotation(oneMarker_);
        mapView_->selectAnnotation(oneMarker_, true, true, nullptr);
    }
    oneMarker_->setCoordinate(coordinate);
    showBubbleView(true);
}

std::shared_ptr<vmap::AnnotationView>
VLEventPageMBSeatMapViewController::viewForAnnotation(vmap::MapView& mapView,
                                                      const std::shared_ptr<vmap::PointAnnotation>& annotation) {
    if (!annotation) {
        return nullptr;
    }
    auto view = mapView.dequeueReusableAnnotationViewWithIdentifier(kAnnotationReuseIdentifier);
    if (!view) {
        view = std::make_shared<vmap::AnnotationView>(kAnnotationReuseIdentifier);
        view->setBounds({{0, 0}, {0, 0}});
    }
    view->setHidden(true);
    return view;
}

bool VLEventPageMBSeatMapViewController::annotationCanShowCallout(vmap::MapView&,
                                                                  const std::shared_ptr<vmap::PointAnnotation>&) {
    return true;
}

std::shared_ptr<vmap::CalloutView>
VLEventPageMBSeatMapViewController::calloutViewForAnnotation(vmap::MapView&,
                                                             const std::shared_ptr<vmap::PointAnnotation>& annotation) {
    auto callout = std::make_shared<VLEventPageMBBubbleView>();
    if (const auto& bubble = bubbleView()) {
        bubble->setDirection(VLSeatMapBubbleDirectionUp); // above the section, caret pointing at it
        callout->setBubbleViewContent(bubble->contentView());
    }
    callout->setRepresentedObject(annotation);
    mapboxToolTipView_ = callout;
    return callout;
}

void VLEventPageMBSeatMapViewController::tapOnCalloutForAnnotation(
    vmap::MapView& mapView, const std::shared_ptr<vmap::PointAnnotation>& annotation) {
    mapView.deselectAnnotation(annotation, true);
    if (oneMarker_) {
        mapView.removeAnnotation(oneMarker_);
    }
    oneMarker_ = nullptr;
}

#include "SeatMapSupport/SeatMapSamples.h"

#include "Sandbox/SandboxServer.h"

#include "VLUtilities/Core/VLData.h"

#include "UIKit/Core/Layer.h"

#include "Foundation/IO/Data.h"

#include <cmath>
#include <numbers>

namespace seatmapsamples {

std::string seatMapFilePath(const std::string& venueId, const std::string& configId) {
    return sandbox::SandboxServer::defaultStorageDir() + "/shared/seatmap/" + venueId + "-" + configId + ".json.gz";
}

std::optional<ns::Value> seatMapDocument(const std::string& venueId, const std::string& configId) {
    const auto packed = ns::Data::contentsOfFile(seatMapFilePath(venueId, configId));
    if (!packed) {
        return std::nullopt;
    }
    const auto text = VLData::gunzippedData(*packed);
    return text ? ns::Value::parseJSON(text->toString()) : std::nullopt;
}

VLSeatMapRenderConfigurationPtr sampleRenderConfiguration() {
    auto state = [](std::optional<ui::Color> fill, ui::Color stroke, double width) {
        auto config = std::make_shared<VLSeatMapSectionStateRenderConfiguration>();
        config->setFillColor(fill);
        config->setStrokeColor(stroke);
        config->setStrokeWidth(width);
        return config;
    };
    auto sections = std::make_shared<VLSeatMapSectionRenderConfiguration>();
    sections->setConfig(state(kUnavailableFill, kOutline, 6), VLSeatMapSectionStateUnavailable);
    sections->setConfig(state(std::nullopt, kOutline, 6), VLSeatMapSectionStateAvailable);
    sections->setConfig(state(kSelectedFill, ui::Color::colorWithRGB(0x2B3440), 10), VLSeatMapSectionStateSelected);
    auto config = std::make_shared<VLSeatMapRenderConfiguration>();
    config->setDefaultSectionConfig(sections);
    return config;
}

namespace {
ui::Point ringPoint(double start, int sectors, int index, double radius) {
    const double step = 2 * std::numbers::pi / sectors;
    const double angle = start + (index + 0.5) * step;
    return {2048 + radius * std::cos(angle), 2048 + radius * std::sin(angle)};
}
} // namespace

ui::Point arenaLowerPoint(int index, double radius) {
    return ringPoint(-std::numbers::pi / 2, 16, index, radius);
}

ui::Point arenaUpperPoint(int index, double radius) {
    return ringPoint(-std::numbers::pi / 2 + 0.1, 24, index, radius);
}

void SeatMapScreen::viewDidLoad() {
    view()->setBackgroundColor(kBackground);
    view()->setClipsToBounds(true);
    model_ = VLSeatMapModel::initWithDictionary(seatMapDocument(scene_.venueId, scene_.configId));
    mapHost_ = std::make_shared<ui::View>(ui::Rect(0, 0, VLSeatMapModelMapWidth, VLSeatMapModelMapHeight));
    view()->addSubview(mapHost_);
    mapLayer_ = VLSeatMapLayer::layer();
    mapLayer_->setMapDelegate(std::dynamic_pointer_cast<VLSeatMapLayerDelegate>(shared_from_this()));
    mapLayer_->setRenderConfig(sampleRenderConfiguration());
    mapHost_->layer()->addSublayer(mapLayer_);
    mapLayer_->setSvgString(model_->svgRepresentationWithFillColor("#3FA9FF"), model_->sectionDictionary());
    mapLayer_->layoutIfNeeded();
    mapLayer_->setRowLevelMode(false);
    std::vector<std::string> available = scene_.available;
    if (available.empty()) {
        for (const auto& section : model_->sections()) {
            available.push_back(section->sectionId().value_or(""));
        }
    }
    mapLayer_->setInitialSectionStateWithSectionIds(available);
    if (scene_.selected) {
        if (const auto layer = mapLayer_->layerAtSectionId(*scene_.selected)) {
            layer->setState(VLSeatMapSectionStateSelected);
        }
    }
    if (scene_.callout) {
        bubble_ = VLSeatMapBubbleView::initWithFrame(ui::Rect(0, 0, 4096, 4096), true, true);
        bubble_->setPriceText(scene_.callout->price);
        if (!scene_.callout->rowText.empty()) {
            bubble_->setRowText(scene_.callout->rowText);
        }
        if (scene_.callout->bestValue != 0) {
            bubble_->setBestValue(scene_.callout->bestValue);
        }
        mapHost_->addSubview(bubble_);
    }
}

void SeatMapScreen::viewDidLayoutSubviews() {
    const ui::Rect bounds = view()->bounds();
    zoom_ = scene_.zoom > 0 ? scene_.zoom : bounds.size.width / VLSeatMapModelMapWidth;
    const ui::Point focus = scene_.focus.value_or(ui::Point{2048, 2048});
    // The host turns about its centre: put the focus point at the screen's centre.
    mapHost_->setTransform(ui::AffineTransform::makeScale(zoom_, zoom_));
    mapHost_->setCenter({bounds.midX() + (2048 - focus.x) * zoom_, bounds.midY() + (2048 - focus.y) * zoom_});
    const bool rows = VLSeatMapLayer::wantsRowLevelModeAtZoomScale(zoom_);
    if (rows != mapLayer_->rowLevelMode()) {
        mapLayer_->setRowLevelMode(rows);
    }
    if (!bubble_) {
        return;
    }
    const auto& callout = *scene_.callout;
    const ui::Point centre{2048, 2048};
    std::optional<ui::Point> anchor;
    if (const auto section = mapLayer_->layerAtSectionId(callout.sectionId)) {
        anchor = section->tooltipPointForMapCenter(centre);
        if (callout.rowId && mapLayer_->rowLevelMode()) {
            if (const auto row = mapLayer_->layerAtSectionId(callout.sectionId, *callout.rowId)) {
                anchor = row->tooltipPointForMapCenter(centre);
            }
        }
    }
    bubble_->setHidden(!anchor);
    if (anchor) {
        bubble_->setDirection(callout.direction);
        bubble_->setPosition(*anchor);
        bubble_->contentView()->setTransform(ui::AffineTransform::makeScale(1 / zoom_, 1 / zoom_));
    }
}

bool SeatMapScreen::rowHasTicketAtSection(const std::string& sectionId, const std::string& rowId) {
    return scene_.rowsWithListings.contains({sectionId, rowId});
}

} // namespace seatmapsamples

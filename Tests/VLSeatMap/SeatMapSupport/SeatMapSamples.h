#pragma once
// The sandbox's generated seat maps and a small screen that shows one the way the event pages do: the map
// layer and the price bubble in a 4096 by 4096 host scaled to a zoom, row-level mode chosen from the zoom,
// a selected section with its rows, and a bubble on a section or row. Shared by the tests and the gallery.

#include "VLSeatMap/Layers/VLSeatMapLayer.h"
#include "VLSeatMap/Layers/VLSeatMapLayerDelegate.h"
#include "VLSeatMap/Models/VLSeatMapModel.h"
#include "VLSeatMap/Models/VLSeatMapRenderConfiguration.h"
#include "VLSeatMap/Views/VLSeatMapBubbleView.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/View.h"

#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace seatmapsamples {

// The look the samples use: unavailable grey, available in the section's colour, selected pink.
inline const ui::Color kUnavailableFill = ui::Color::colorWithRGB(0xD6D9DE);
inline const ui::Color kSelectedFill = ui::Color::colorWithRGB(0xE8336D);
inline const ui::Color kOutline = ui::Color::colorWithRGB(0xFFFFFF);
inline const ui::Color kBackground = ui::Color::colorWithRGB(0xFFFFFF);

// <storage>/shared/seatmap/<venue>-<config>.json.gz of the sandbox's generated objects.
[[nodiscard]] std::string seatMapFilePath(const std::string& venueId, const std::string& configId);
// That file gunzipped and parsed; nullopt when it is missing or unreadable.
[[nodiscard]] std::optional<ns::Value> seatMapDocument(const std::string& venueId, const std::string& configId);
[[nodiscard]] VLSeatMapRenderConfigurationPtr sampleRenderConfiguration();

// The arena in the round (venue 401): floor ring around the stage (a hole), a floor block, 16 lower and 24
// upper sectors around the centre.
inline const std::string kArenaVenue = "401";
inline const std::string kArenaConfig = "1401";
inline const std::string kArenaFloorRing = "40103";
inline const std::string kArenaFloorBlock = "40106";
inline const std::string kArenaLowerFirst = "40101";  // lower sector 0 (from 12 o'clock, clockwise)
inline const std::string kArenaLowerSecond = "40104"; // lower sector 1
inline const std::string kArenaUpperFirst = "40102";  // upper sector 0
// A point of the arena's lower sector `index` at `radius` from the centre (rows run 900 to 1300, six deep).
[[nodiscard]] ui::Point arenaLowerPoint(int index, double radius);
[[nodiscard]] ui::Point arenaUpperPoint(int index, double radius);

struct Callout {
    std::string sectionId;
    std::optional<std::string> rowId; // points at the row when the map shows rows
    std::string price;
    std::string rowText;
    unsigned long bestValue = 0;
    long direction = VLSeatMapBubbleDirectionUp;
};

struct Scene {
    std::string venueId = kArenaVenue;
    std::string configId = kArenaConfig;
    double zoom = 0;                    // 0: the whole map fits the screen's width
    std::optional<ui::Point> focus;     // map point at the screen's centre; the map's centre by default
    std::vector<std::string> available; // sections with listings; empty: every section
    std::optional<std::string> selected;
    std::set<std::pair<std::string, std::string>> rowsWithListings;
    std::optional<Callout> callout;
};

class SeatMapScreen : public ui::ViewController, public VLSeatMapLayerDelegate {
public:
    explicit SeatMapScreen(Scene scene) : scene_(std::move(scene)) {}
    [[nodiscard]] std::string className() const override { return "SeatMapScreen"; }
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    [[nodiscard]] bool rowHasTicketAtSection(const std::string& sectionId, const std::string& rowId) override;

    [[nodiscard]] const VLSeatMapLayerPtr& mapLayer() const { return mapLayer_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& mapHost() const { return mapHost_; }
    [[nodiscard]] const std::shared_ptr<VLSeatMapBubbleView>& bubble() const { return bubble_; }
    [[nodiscard]] const VLSeatMapModelPtr& model() const { return model_; }
    [[nodiscard]] double zoom() const { return zoom_; }

private:
    Scene scene_;
    VLSeatMapModelPtr model_;
    VLSeatMapLayerPtr mapLayer_;
    std::shared_ptr<ui::View> mapHost_;
    std::shared_ptr<VLSeatMapBubbleView> bubble_;
    double zoom_ = 1;
};

} // namespace seatmapsamples

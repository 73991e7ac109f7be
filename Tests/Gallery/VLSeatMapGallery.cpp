// The seat map: the sample arena with a selected section and its price bubble, the same zoomed into
// row-level mode, the end stage and the large stadium.

#include "Gallery.h"

#include "SeatMapSupport/SeatMapSamples.h"

#include "VLSeatMap/VLSeatMapLibrary.h"

namespace {

using namespace seatmapsamples;

std::function<std::shared_ptr<ui::ViewController>()> show(Scene scene) {
    return [scene] {
        VLSeatMap::registerLibraryHooks();
        return std::shared_ptr<ui::ViewController>(std::make_shared<SeatMapScreen>(scene));
    };
}

Scene arena() {
    Scene scene;
    scene.available = {kArenaFloorRing,  kArenaFloorBlock, kArenaLowerFirst, kArenaLowerSecond,
                       kArenaUpperFirst, "40102",          "40105",          "4010001",
                       "4010002",        "4010010",        "4010011",        "4010012"};
    scene.selected = kArenaLowerSecond;
    scene.rowsWithListings = {{kArenaLowerSecond, "B"}, {kArenaLowerSecond, "D"}, {kArenaLowerSecond, "E"}};
    scene.callout = Callout{kArenaLowerSecond, "D", "$125", "Row D", 3, VLSeatMapBubbleDirectionUp};
    return scene;
}

Scene arenaRows() {
    Scene scene = arena();
    scene.zoom = 0.5;
    scene.focus = arenaLowerPoint(1, 1100);
    return scene;
}

Scene endStage() {
    Scene scene;
    scene.venueId = "402";
    scene.configId = "1402";
    scene.available = {"40201", "40202", "40203", "40204", "40205", "40206", "4020003", "4020004"};
    scene.selected = "40203";
    scene.callout = Callout{"40203", std::nullopt, "$89", "", 1, VLSeatMapBubbleDirectionRight};
    return scene;
}

Scene stadium() {
    Scene scene;
    scene.venueId = "405";
    scene.configId = "1405";
    scene.selected = "40501";
    scene.callout = Callout{"40501", std::nullopt, "$64", "", 4, VLSeatMapBubbleDirectionDown};
    return scene;
}

gallery::Registrar arenaScreen{{"vlseatmap-arena", "VLSeatMap", show(arena()), nullptr}};
gallery::Registrar rowsScreen{{"vlseatmap-arena-rows", "VLSeatMap", show(arenaRows()), nullptr}};
gallery::Registrar endStageScreen{{"vlseatmap-end-stage", "VLSeatMap", show(endStage()), nullptr}};
gallery::Registrar stadiumScreen{{"vlseatmap-stadium", "VLSeatMap", show(stadium()), nullptr}};

} // namespace

// The vector seat map of the event page: the arena's sections painted by availability, two sections
// selected, and the highlighted listing's price in the callout over its section.

#include "Gallery.h"

#include "../Velbrin/EventPageMapSupport.h"

#include "Source/Controllers/EventPage2/VLEventPageMBSeatMapViewController.h"

#include "UIKit/Testing/UITesting.h"

namespace {

std::shared_ptr<eventpagemap::Bridge>& bridge() {
    static std::shared_ptr<eventpagemap::Bridge> kept;
    return kept;
}

std::shared_ptr<ui::ViewController> make() {
    eventpagemap::readTilesFromStorage();
    bridge() = std::make_shared<eventpagemap::Bridge>();
    auto screen = std::make_shared<VLEventPageMBSeatMapViewController>();
    screen->setServiceDelegate(bridge());
    return screen;
}

void stage(const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& controller) {
    auto screen = std::dynamic_pointer_cast<VLEventPageMBSeatMapViewController>(controller);
    std::vector<std::string> available;
    for (const auto& section : bridge()->model->sections()) {
        if (section->zoneId() != "3" || available.size() % 2 == 0) {
            available.push_back(*section->sectionId());
        }
    }
    screen->updateWithAvailableSections(available);
    screen->loadWithSeatmapImage(
        ui::Image::imageWithContentsOfFile(eventpagemap::storageDir() + "/venuemaps/1401.png"));
    ui::testing::runUntil([&] {
        auto map = screen->mapView();
        auto source = map && map->style() ? std::dynamic_pointer_cast<vmap::VectorTileSource>(
                                                map->style()->sourceWithIdentifier("vectorTileSource"))
                                          : nullptr;
        return source && source->isLoaded();
    });
    // Two lower-bowl sections chosen, and the cheapest listing in a third.
    screen->multiSelectTapped("40101");
    screen->multiSelectTapped("40104");
    screen->updatePriceBubbleWithPrice("$125", 3, std::string("Row D"), "D", "4010005");
    screen->highlightSection(std::string("4010005"), nullptr);
    gallery::settle();
}

gallery::Registrar mapScreen{{"eventpage-vector-map", "EventPage", make, stage}};

} // namespace

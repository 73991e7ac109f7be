// The vector seat map as the seat-map bridge and a buyer use it: the venue's sections served as tiles by the
// sandbox, painted by availability, selected by taps one by one or by zone and reported to the bridge, and
// the highlighted listing's price in a callout over its section.

#include "EventPageMapSupport.h"

#include "Source/Controllers/EventPage2/VLEventPageMBBubbleView.h"
#include "Source/Controllers/EventPage2/VLEventPageMBSeatMapViewController.h"

#include "VLCore/Models/VLVenueMap.h"
#include "VLSeatMap/Models/VLSeatMapModel.h"
#include "VLSeatMap/Models/VLSeatMapUserConfig.h"
#include "VLSeatMap/VLSeatMapLibrary.h"
#include "VLSeatMap/Views/VLSeatMapBubbleView.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "Foundation/Net/NetTestSupport.h"
#include "Foundation/Net/SandboxRouting.h"
#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace uit = ui::testing;
using Screen = VLEventPageMBSeatMapViewController;

namespace {

using eventpagemap::Bridge;

std::vector<std::string> predicateValues(const std::shared_ptr<vmap::MapView>& map, const char* layer) {
    auto found = std::dynamic_pointer_cast<vmap::VectorStyleLayer>(map->style()->layerWithIdentifier(layer));
    return found && found->predicate() ? found->predicate()->values() : std::vector<std::string>{"<none>"};
}

bool visible(const std::shared_ptr<vmap::MapView>& map, const char* layer) {
    const auto found = map->style()->layerWithIdentifier(layer);
    return found && found->isVisible();
}

class EventPageMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        vltest::routeClientsToSandbox();
        vmap::VectorTileSource::setTilesetBaseURL(eventpagemap::kTilesetBaseURL);
        ASSERT_FALSE(bridge->model->sections().empty()) << "no stored seat map for 401-1401";
        // Sections of the two bowls (the floor's ring has its centre in its hole), by zone in map order.
        for (const auto& section : bridge->model->sections()) {
            if (section->zoneId() != "1") {
                byZone[section->zoneId()].push_back(*section->sectionId());
            }
        }
        ASSERT_GE(byZone["2"].size(), 3u);
        ASSERT_GE(byZone["3"].size(), 3u);
        screen->setServiceDelegate(bridge);
        image = ui::Image::imageWithContentsOfFile(sandbox::SandboxServer::defaultStorageDir() + "/venuemaps/1401.png");
        ASSERT_TRUE(image);
    }

    // Shows the screen, hands it the image and waits until the style and the tiles are in.
    void show(const std::function<void(const std::shared_ptr<ui::Window>&)>& body,
              const std::vector<std::string>& availableFirst = {}) {
        uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>& w) {
            window = w;
            if (!availableFirst.empty()) {
                screen->updateWithAvailableSections(availableFirst);
            }
            screen->loadWithSeatmapImage(image);
            ASSERT_TRUE(uit::runUntil(
                [&] {
                    auto map = screen->mapView();
                    auto source = map && map->style() ? std::dynamic_pointer_cast<vmap::VectorTileSource>(
                                                            map->style()->sourceWithIdentifier("vectorTileSource"))
                                                      : nullptr;
                    return source && source->isLoaded();
                },
                20));
            screen->view()->layoutIfNeeded();
            body(w);
        });
    }

    // The window point of a section's centre, as the tiles give it (painted or not).
    ui::Point centreOf(const std::string& sectionId) {
        const auto map = screen->mapView();
        const auto source =
            std::dynamic_pointer_cast<vmap::VectorTileSource>(map->style()->sourceWithIdentifier("vectorTileSource"));
        for (const auto& [id, tile] : source->tiles()) {
            for (const auto& layer : tile.layers) {
                for (const auto& f : layer.features) {
                    if (f.attributes.at("sectionId").stringValue() == sectionId) {
                        const cl::LocationCoordinate2D c{f.attributes.at("sectionCenterY").doubleValue(),
                                                         f.attributes.at("sectionCenterX").doubleValue()};
                        return map->convertPointToView(map->convertCoordinateToPointToView(c, nullptr), window);
                    }
                }
            }
        }
        ADD_FAILURE() << "section " << sectionId << " is in no tile";
        return {};
    }
    void tapSection(const std::string& sectionId) { uit::tapAt(window, centreOf(sectionId)); }

    std::vector<std::string> available() const {
        std::vector<std::string> ids = byZone.at("2");
        ids.insert(ids.end(), byZone.at("3").begin(), byZone.at("3").end());
        return ids;
    }

    std::shared_ptr<Bridge> bridge = std::make_shared<Bridge>();
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    std::shared_ptr<ui::Image> image;
    std::shared_ptr<ui::Window> window;
    std::map<std::string, std::vector<std::string>> byZone;
};

} // namespace

TEST_F(EventPageMapTest, SectionsKnownBeforeTheStyleArePaintedWhenItLoads) {
    const std::vector<std::string> first{byZone["2"][0], byZone["2"][1]};
    show(
        [&](const std::shared_ptr<ui::Window>& w) {
            const auto map = screen->mapView();
            EXPECT_EQ(bridge->ready, 1);
            EXPECT_EQ(map->superview(), screen->view());
            EXPECT_EQ(screen->view()->subviews().front(), map); // under the toggle and the panel
            std::vector<std::string> order;
            for (const auto& layer : map->style()->layers()) {
                order.push_back(layer->identifier());
            }
            EXPECT_EQ(order, (std::vector<std::string>{"background", "backGroundLayer", "backGroundImage-layer",
                                                       "polygon-regions"}));
            EXPECT_EQ(predicateValues(map, "polygon-regions"), first);
            const auto source = std::dynamic_pointer_cast<vmap::VectorTileSource>(
                map->style()->sourceWithIdentifier("vectorTileSource"));
            EXPECT_EQ(source->configurationURL(), "tileset://vlmapz.1401-sections");
            EXPECT_TRUE(source->errors().empty()) << source->errors().front();
            EXPECT_NEAR(map->centerCoordinate().latitude, 0.2, 1e-9);
            EXPECT_GE(map->zoomLevel(), 8.5);
            EXPECT_TRUE(screen->contentViewCopy()->isHidden()); // the base screen's own map

            // Painted sections in the available colour over the venue image; others show the image's grey.
            const double scale = ui::Screen::mainScreen()->scale();
            const auto bitmap = render::ViewRenderer::renderBitmap(w, scale);
            const auto at = [&](const std::string& id) {
                const auto p = centreOf(id);
                return bitmap->colorAt(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
            };
            const auto painted = at(first[0]);
            const auto plain = at(byZone["3"][0]);
            EXPECT_GT(painted.blue() - painted.green(), 0.15) << "available section not purple";
            EXPECT_LT(std::abs(plain.blue() - plain.green()), 0.05) << "unlisted section painted";
        },
        first);
}

TEST_F(EventPageMapTest, AvailableListsRepaintAsTheModeSays) {
    show([&](const std::shared_ptr<ui::Window>&) {
        const auto map = screen->mapView();
        const auto all = available();
        const std::vector<std::string> few(all.begin(), all.begin() + 3);
        const std::vector<std::string> more(all.begin(), all.begin() + 6);
        screen->updateWithAvailableSections(more);
        EXPECT_EQ(predicateValues(map, "polygon-regions"), more);
        screen->updateWithAvailableSections(few); // not longer: kept
        EXPECT_EQ(predicateValues(map, "polygon-regions"), more);
        screen->updateWithAvailableSections(all);
        EXPECT_EQ(predicateValues(map, "polygon-regions"), all);

        // Zone mode without a zone selected repaints every list but remembers the first since it was emptied.
        screen->setMode(1);
        screen->updateWithAvailableSections(few);
        EXPECT_EQ(predicateValues(map, "polygon-regions"), few);
        EXPECT_EQ(screen->availableSectionsToHighlight(), all);

        // An empty list clears everything without a report.
        const auto reports = bridge->reports.size();
        screen->updateWithAvailableSections({});
        EXPECT_FALSE(visible(map, "polygon-regions"));
        EXPECT_TRUE(screen->availableSectionsToHighlight().empty());
        EXPECT_EQ(bridge->reports.size(), reports);
    });
}

TEST_F(EventPageMapTest, TapsSelectSectionsOneByOneAndTheLastTapClears) {
    const auto all = available();
    show([&](const std::shared_ptr<ui::Window>&) {
        const auto map = screen->mapView();
        screen->updateWithAvailableSections(all);
        const auto a = byZone["2"][0];
        const auto b = byZone["3"][1];
        tapSection(a);
        tapSection(b);
        ASSERT_EQ(bridge->reports.size(), 2u);
        EXPECT_EQ(bridge->reports[0], (std::vector<std::string>{a}));
        EXPECT_EQ(bridge->reports[1], (std::vector<std::string>{a, b}));
        EXPECT_EQ(predicateValues(map, "polygonSelected"), (std::vector<std::string>{a, b}));
        EXPECT_EQ(predicateValues(map, "section-outline"), (std::vector<std::string>{a, b}));
        EXPECT_TRUE(screen->sectionZoneToggleView()->areSectionsOrZonesSelected());
        // The outline lies directly above the selection, both above the available sections.
        const auto& layers = map->style()->layers();
        EXPECT_EQ(layers[layers.size() - 2]->identifier(), "polygonSelected");
        EXPECT_EQ(layers.back()->identifier(), "section-outline");

        // The listings narrowed to the selection come back as a shorter list: nothing is repainted.
        screen->updateWithAvailableSections({a, b});
        EXPECT_EQ(predicateValues(map, "polygon-regions"), all);

        tapSection(a);
        EXPECT_EQ(bridge->reports.back(), (std::vector<std::string>{b}));
        tapSection(b);
        EXPECT_EQ(bridge->reports.back(), (std::vector<std::string>{}));
        EXPECT_FALSE(visible(map, "polygonSelected"));
        EXPECT_FALSE(visible(map, "section-outline"));
        EXPECT_TRUE(screen->availableSectionsToHighlight().empty());
        EXPECT_FALSE(screen->sectionZoneToggleView()->areSectionsOrZonesSelected());

        // Only sections painted as available answer a tap.
        screen->updateWithAvailableSections({a});
        const auto count = bridge->reports.size();
        tapSection(b);
        EXPECT_EQ(bridge->reports.size(), count);
    });
}

TEST_F(EventPageMapTest, ZoneModeSelectsWholeZonesOfAvailableSections) {
    const auto zone2 = byZone["2"];
    const auto zone3 = byZone["3"];
    // Everything of zone 3 and all but the first section of zone 2 have listings.
    std::vector<std::string> listed(zone2.begin() + 1, zone2.end());
    listed.insert(listed.end(), zone3.begin(), zone3.end());
    show([&](const std::shared_ptr<ui::Window>&) {
        screen->updateWithAvailableSections(listed);
        ASSERT_TRUE(uit::tap(VLSectionZoneToggleView::kToggleButtonIdentifier));
        ASSERT_TRUE(uit::tap(VLSectionZoneToggleView::kZoneButtonIdentifier));
        EXPECT_EQ(screen->mode(), 1);
        EXPECT_EQ(bridge->config->zoneMode(), 1);
        EXPECT_EQ(bridge->reports.back(), std::nullopt); // nothing to convert

        tapSection(zone2[2]);
        const std::vector<std::string> zone2Listed(zone2.begin() + 1, zone2.end());
        EXPECT_EQ(bridge->reports.back(), zone2Listed);
        EXPECT_EQ(screen->selectedZoneSetIds(), (std::set<std::string>{"2"}));
        EXPECT_EQ(predicateValues(screen->mapView(), "polygonSelected"), zone2Listed);

        tapSection(zone3[0]);
        auto both = zone2Listed;
        both.insert(both.end(), zone3.begin(), zone3.end());
        EXPECT_EQ(bridge->reports.back(), both);

        tapSection(zone2[1]); // a section of a selected zone takes its zone away
        EXPECT_EQ(bridge->reports.back(), zone3);
        EXPECT_EQ(screen->selectedZoneSetIds(), (std::set<std::string>{"3"}));

        tapSection(zone3[2]);
        EXPECT_EQ(bridge->reports.back(), (std::vector<std::string>{}));
        EXPECT_TRUE(screen->selectedZoneSetIds().empty());

        // Back to sections (the cleared toggle collapsed): cleared and reported.
        ASSERT_TRUE(uit::tap(VLSectionZoneToggleView::kToggleButtonIdentifier));
        ASSERT_TRUE(uit::tap(VLSectionZoneToggleView::kSectionButtonIdentifier));
        EXPECT_EQ(screen->mode(), 0);
        EXPECT_EQ(bridge->config->zoneMode(), 0);
        EXPECT_EQ(bridge->reports.back(), (std::vector<std::string>{}));
    });
}

TEST_F(EventPageMapTest, EnteringZoneModeConvertsTheHighlightedListingsSection) {
    const auto all = available();
    show([&](const std::shared_ptr<ui::Window>&) {
        screen->updateWithAvailableSections(all);
        screen->highlightSection(byZone["3"][4], nullptr);
        screen->setMode(1);
        EXPECT_EQ(bridge->reports.back(), byZone["3"]);
        EXPECT_EQ(screen->selectedZoneSetIds(), (std::set<std::string>{"3"}));
        // Entering again appends the converted sections once more, as designed.
        screen->setMode(1);
        EXPECT_EQ(bridge->reports.back()->size(), 2 * byZone["3"].size());
        // The zone's sections show selected with the next list.
        screen->updateWithAvailableSections(all);
        EXPECT_TRUE(visible(screen->mapView(), "polygonSelected"));

        // Without a seat-map model a tap in zone mode adds nothing and reports the current selection.
        bridge->model = nullptr;
        const auto before = *bridge->reports.back();
        tapSection(byZone["2"][0]);
        EXPECT_EQ(bridge->reports.back(), before);
    });
}

TEST_F(EventPageMapTest, CalloutShowsTheHighlightedListingsPriceOverItsSection) {
    const auto all = available();
    show([&](const std::shared_ptr<ui::Window>& w) {
        const auto map = screen->mapView();
        screen->updateWithAvailableSections(all);
        const auto first = byZone["2"][3];
        screen->updatePriceBubbleWithPrice("$120", 3, std::string("Row F"), "F", first);
        screen->highlightSection(first, nullptr);
        ASSERT_TRUE(screen->oneMarker());
        EXPECT_EQ(screen->oneMarker()->title(), std::optional<std::string>("Bubble View"));
        const auto callout = screen->mapboxToolTipView();
        ASSERT_TRUE(callout && callout->superview() == map);
        EXPECT_EQ(callout->alpha(), 1);
        EXPECT_TRUE(uit::isTextVisible(callout, "$120"));
        EXPECT_TRUE(uit::isTextVisible(callout, "Row F"));
        EXPECT_FALSE(uit::isVisible(map->viewForAnnotation(screen->oneMarker())));
        // Nothing was selected, so the listing's section shows in the selected style, unreported.
        EXPECT_EQ(predicateValues(map, "polygonSelected"), (std::vector<std::string>{first}));
        EXPECT_TRUE(bridge->reports.empty());
        const auto anchor = [&] {
            return callout->convertPointToView({callout->bounds().size.width / 2, callout->bounds().size.height}, w);
        };
        EXPECT_NEAR(anchor().x, centreOf(first).x, 1);
        EXPECT_NEAR(anchor().y, centreOf(first).y, 1);

        // A selection keeps its colours while the callout follows the next listing.
        screen->multiSelectTapped(byZone["3"][0]);
        const auto next = byZone["3"][5];
        screen->highlightSection(next, nullptr);
        map->layoutIfNeeded();
        EXPECT_EQ(predicateValues(map, "polygonSelected"), (std::vector<std::string>{byZone["3"][0]}));
        EXPECT_NEAR(anchor().x, centreOf(next).x, 1);
        EXPECT_EQ(screen->firstOnListSectionId(), next);

        // A section without a centre leaves the callout where it is.
        const auto before = callout->frame();
        screen->highlightSection(std::string("no-such-section"), nullptr);
        EXPECT_EQ(callout->frame(), before);

        // No tickets hides the callout; a tap on it removes the marker.
        screen->updateWithAvailableSections({});
        EXPECT_EQ(callout->alpha(), 0);
        screen->updateWithAvailableSections(all);
        screen->highlightSection(next, nullptr);
        EXPECT_EQ(callout->alpha(), 1);
        const auto reports = bridge->reports.size();
        EXPECT_TRUE(uit::tap(callout));
        EXPECT_EQ(bridge->reports.size(), reports) << "the tap went through to the section under the callout";
        EXPECT_FALSE(screen->oneMarker());
        EXPECT_TRUE(map->annotations().empty());
    });
}

TEST_F(EventPageMapTest, PansThatLeaveTheVenueSnapBackHome) {
    show([&](const std::shared_ptr<ui::Window>&) {
        const auto map = screen->mapView();
        map->panBy(-40, 0); // a small pan stays
        EXPECT_GT(map->centerCoordinate().longitude, 0.2);
        map->panBy(-5000, 0);
        EXPECT_NEAR(map->centerCoordinate().latitude, 0.2049, 1e-9);
        EXPECT_NEAR(map->centerCoordinate().longitude, 0.2049, 1e-9);
        map->zoomBy(0.01);
        EXPECT_DOUBLE_EQ(map->zoomLevel(), 8.5);
        EXPECT_FALSE(map->isRotateEnabled());
        EXPECT_EQ(map->attributionButton()->alpha(), 0);
    });
}

TEST_F(EventPageMapTest, TheSandboxServesTheGeneratedVenueImage) {
    auto session = nettest::sandboxSession();
    const auto outcome = nettest::load(
        *session, ns::URLRequest(nettest::url(
                      "https://img.velbrin.localhost/velbrin-product/image/upload/Seatmaps/1401/field.png")));
    ASSERT_TRUE(outcome.data);
    const auto served = ui::Image::imageWithData(outcome.data->toString());
    ASSERT_TRUE(served);
    EXPECT_EQ(served->size(), image->size());
}

TEST_F(EventPageMapTest, HighlightedListingsOpenTheViewFromSectionOnlyInSectionMode) {
    VLSeatMap::registerLibraryHooks();
    auto venueMap = std::make_shared<VLVenueMap>();
    venueMap->setViewFromSection(true);
    bridge->event_->venueConfiguration()->setMap(venueMap);
    const auto all = available();
    show([&](const std::shared_ptr<ui::Window>&) {
        screen->updateWithAvailableSections(all);
        auto ticket = std::make_shared<VLTicket>();
        ticket->setSectionId(all[0]);
        screen->highlightSection(all[0], ticket);
        EXPECT_TRUE(screen->vfsView());
        ASSERT_TRUE(uit::tap(VLSectionZoneToggleView::kToggleButtonIdentifier));
        ASSERT_TRUE(uit::tap(VLSectionZoneToggleView::kZoneButtonIdentifier));
        EXPECT_FALSE(screen->vfsView()); // the zone button closes it
        ticket->setSectionId(all[1]);
        screen->highlightSection(all[1], ticket);
        EXPECT_FALSE(screen->vfsView());
    });
}

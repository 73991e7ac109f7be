// The seat-map layer: which paths become layers, look-ups, section states carried to rows, row-level mode,
// the hit test (inside, outside, holes, overlaps), layout in map units, the section and row paints, and row
// layers made on first need coming out as if made at once.

#include "SeatMapSupport/SeatMapSamples.h"

#include "VLSeatMap/Layers/VLSeatMapLayer.h"
#include "VLSeatMap/Models/VLSeatMapModel.h"

#include "Render/Draw/LayerDrawing.h"

#include "Foundation/Core/Value.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

const ui::Color kRed = ui::Color::colorWithRGB(0xFF0000);
const ui::Color kGreen = ui::Color::colorWithRGB(0x00FF00);
const ui::Color kGrey = ui::Color::colorWithRGB(0xD6D9DE);
const ui::Color kPink = ui::Color::colorWithRGB(0xE8336D);
const ui::Color kNavy = ui::Color::colorWithRGB(0x2B3440);

const char* const kDocument = R"({
    "A": {"c": "#FF0000", "zi": "z1", "row": {"AA": {"na": "AA"}, "bb": {"na": "bb"}}},
    "B": {"c": "#00FF00", "zi": "z2"},
    "C": {"c": "#0000FF", "zi": "z1", "row": {"R1": {}}},
    "D": {"c": "#00FFFF", "zi": "z3"},
    "E": {"zi": "z3"}})";

const char* const kSVG = R"(<?xml version="1.0" encoding="utf-8"?>
<svg>
<path d="M100 100 H300 V300 H100 Z" section="A"/>
<path d="M400 400 H800 V800 H400 Z M500 500 V700 H700 V500 Z" section="B"/>
<path d="M250 250 H350 V350 H250 Z" section="C"/>
<path d="M900 900 H950 V950 H900 Z" section="D"/>
<path d="M0 0 H10 V10 Z" section="missing"/>
<path d="M0 0 H10 V10 Z"/>
<path d="M0 0 H10 V10 Z" section="D" display="none"/>
<path d="M5 5" section="D"/>
<path d="M0 0 Q 5" section="D"/>
<path d="M20 0 V50" section="E"/>
<path d="M100 100 H300 V150 H100 Z" section="A" row="AA" />
<path d="M100 160 H300 V200 H100 Z" section="A" row="bb" />
<path d="M100 210 H300 V250 H100 Z" section="A" row="ZZ" />
<path d="M260 260 H340 V300 H260 Z" section="C" row="R1" />
</svg>)";

class Delegate : public VLSeatMapLayerDelegate {
public:
    bool rowHasTicketAtSection(const std::string& sectionId, const std::string& rowId) override {
        ++calls;
        return withTickets.contains({sectionId, rowId});
    }
    std::set<std::pair<std::string, std::string>> withTickets;
    int calls = 0;
};

VLSeatMapSectionStateRenderConfigurationPtr paint(std::optional<ui::Color> fill, std::optional<ui::Color> stroke,
                                                  double width, double opacity) {
    auto state = std::make_shared<VLSeatMapSectionStateRenderConfiguration>();
    state->setFillColor(fill);
    state->setStrokeColor(stroke);
    state->setStrokeWidth(width);
    state->setOpacity(opacity);
    return state;
}

class SeatMapLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto sections = std::make_shared<VLSeatMapSectionRenderConfiguration>();
        sections->setConfig(paint(kGrey, std::nullopt, 1, 0.8), 0);
        sections->setConfig(paint(std::nullopt, ui::Color::whiteColor(), 3, 1), 1);
        sections->setConfig(paint(kPink, kNavy, 5, 0.9), 2);
        auto config = std::make_shared<VLSeatMapRenderConfiguration>();
        config->setDefaultSectionConfig(sections);
        map->setRenderConfig(config);
        map->setMapDelegate(delegate);
        map->setSvgString(kSVG, model->sectionDictionary());
    }

    VLSeatMapRowLayerPtr row(const std::string& section, const std::string& id) {
        auto layer = map->layerAtSectionId(section, id);
        EXPECT_TRUE(layer) << section << "/" << id;
        return layer;
    }

    std::shared_ptr<VLSeatMapModel> model = VLSeatMapModel::initWithDictionary(ns::Value::parseJSON(kDocument));
    std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
    VLSeatMapLayerPtr map = VLSeatMapLayer::layer();
};

TEST_F(SeatMapLayerTest, UsablePathsBecomeLayersInDocumentOrder) {
    // The vertical line (zero width) counts; no section, unknown ids, display none, an empty box and bad
    // data do not.
    ASSERT_EQ(map->sectionLayers().size(), 5u);
    EXPECT_EQ(map->sectionPaths().size(), 5u);
    std::vector<std::string> order;
    for (const auto& layer : map->sectionLayers()) {
        order.push_back(*layer->section()->sectionId());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    // rowsLayer lowest, then the sections in order (later drawn on top).
    ASSERT_EQ(map->sublayers().size(), 6u);
    EXPECT_EQ(map->sublayers()[0], map->rowsLayer());
    EXPECT_EQ(map->sublayers()[1], map->sectionLayers()[0]);
    // A path with both a section and a row is only a row; a row its section lacks is dropped.
    EXPECT_EQ(map->rowsLayer()->sublayers().size(), 3u);
    EXPECT_EQ(map->sectionsContainingRowLayer(), (std::set<std::string, std::less<>>{"A", "C"}));
    EXPECT_FALSE(map->layerAtSectionId("A", "ZZ"));
    EXPECT_EQ(map->layerAtSectionId("A", "aa"), map->layerAtSectionId("A", "AA"));
    EXPECT_EQ(*row("A", "BB")->row()->rowId(), "bb");
    EXPECT_TRUE(map->hasRowLevelDataForSection("A"));
    EXPECT_FALSE(map->hasRowLevelDataForSection("D"));
    EXPECT_FALSE(map->hasRowLevelDataForSection(std::nullopt));
    EXPECT_FALSE(map->layerAtSectionId("missing"));
}

TEST_F(SeatMapLayerTest, HitTestFindsTheFirstOutlineHoldingThePoint) {
    struct Case {
        ui::Point point;
        const char* section; // nullptr: none
    };
    const Case cases[] = {
        {{200, 200}, "A"},     // inside
        {{320, 320}, "C"},     // only in C
        {{275, 275}, "A"},     // in both: the earlier in the document, though C is drawn on top
        {{450, 450}, "B"},     // in the ring
        {{600, 600}, nullptr}, // in the ring's hole
        {{2000, 2000}, nullptr}, {{-5, 200}, nullptr}, {{925, 925}, "D"},
    };
    for (const auto& c : cases) {
        const auto hit = map->layerContainingPoint(c.point);
        if (!c.section) {
            EXPECT_FALSE(hit) << c.point.x << "," << c.point.y;
        } else {
            ASSERT_TRUE(hit) << c.point.x << "," << c.point.y;
            EXPECT_EQ(*hit->section()->sectionId(), c.section);
        }
    }
    // States play no part.
    map->layerAtSectionId("A")->setState(0);
    EXPECT_EQ(map->layerContainingPoint({200, 200}), map->layerAtSectionId("A"));
}

TEST_F(SeatMapLayerTest, InitialStatesAndSelectionReachTheRows) {
    delegate->withTickets = {{"A", "AA"}};
    map->setInitialSectionStateWithSectionIds({"A", "B", "nowhere"});
    EXPECT_EQ(map->layerAtSectionId("A")->state(), 1);
    EXPECT_EQ(map->layerAtSectionId("B")->state(), 1);
    EXPECT_EQ(map->layerAtSectionId("C")->state(), 0);
    EXPECT_EQ(row("A", "AA")->state(), 1);
    EXPECT_EQ(row("C", "R1")->state(), 0);

    map->layerAtSectionId("A")->setState(VLSeatMapSectionStateSelected);
    EXPECT_EQ(row("A", "AA")->state(), 2);
    EXPECT_EQ(row("A", "bb")->state(), 0);
    EXPECT_EQ(map->selectedSectionIds(), (std::vector<std::string>{"A"}));
    map->layerAtSectionId("C")->setState(2);
    EXPECT_EQ(map->selectedSectionIds(), (std::vector<std::string>{"A", "C"}));

    map->layerAtSectionId("A")->setState(1);
    EXPECT_EQ(row("A", "AA")->state(), 1);
    EXPECT_EQ(row("A", "bb")->state(), 1);
    map->layerAtSectionId("A")->setState(5); // no row behaviour
    EXPECT_EQ(row("A", "bb")->state(), 1);

    map->showOnlySectionsWithSectionIds({"A", "C"});
    EXPECT_EQ(map->layerAtSectionId("B")->state(), 0);
    EXPECT_EQ(map->layerAtSectionId("C")->state(), 2);
    EXPECT_EQ(map->layerAtSectionId("A")->state(), 5);
}

TEST_F(SeatMapLayerTest, RowHasTicketNeedsBothIdsAndADelegate) {
    EXPECT_FALSE(map->rowHasTicketAtSection(std::nullopt, "AA"));
    EXPECT_FALSE(map->rowHasTicketAtSection("A", std::nullopt));
    EXPECT_EQ(delegate->calls, 0);
    delegate->withTickets = {{"A", "AA"}};
    EXPECT_TRUE(map->rowHasTicketAtSection("A", "AA"));
    map->setMapDelegate({});
    EXPECT_FALSE(map->rowHasTicketAtSection("A", "AA"));
}

TEST_F(SeatMapLayerTest, RowLevelModeClearsSectionsWithRowsAndShowsRowsWithListings) {
    delegate->withTickets = {{"A", "AA"}};
    map->setInitialSectionStateWithSectionIds({"A", "C", "D"});
    map->layerAtSectionId("A")->setState(2);
    map->setRowLevelMode(true);
    EXPECT_EQ(map->layerAtSectionId("A")->fillColor(), ui::Color::clearColor());
    EXPECT_EQ(map->layerAtSectionId("C")->fillColor(), ui::Color::clearColor());
    EXPECT_EQ(map->layerAtSectionId("D")->fillColor(), ui::Color::colorWithRGB(0x00FFFF)); // no rows: keeps it
    EXPECT_FALSE(row("A", "AA")->isHidden());
    EXPECT_TRUE(row("A", "bb")->isHidden()); // state 0 hides in both modes
    EXPECT_FALSE(row("C", "R1")->isHidden());

    // A row's state change shows in its paint, not its visibility, until the next switch.
    map->layerAtSectionId("A")->setState(1);
    EXPECT_TRUE(row("A", "bb")->isHidden());
    map->setRowLevelMode(true);
    EXPECT_FALSE(row("A", "bb")->isHidden());

    map->setRowLevelMode(false);
    EXPECT_EQ(map->layerAtSectionId("A")->fillColor(), kRed); // state 1 has no fill: the section's colour
    for (const auto& [id, rows] : map->rowDictionary()) {
        for (const auto& r : rows) {
            EXPECT_TRUE(r->isHidden());
        }
    }
}

TEST_F(SeatMapLayerTest, RowLevelModeFollowsTheZoomThreshold) {
    EXPECT_TRUE(VLSeatMapLayer::wantsRowLevelModeAtZoomScale(1.0 / 7));
    EXPECT_TRUE(VLSeatMapLayer::wantsRowLevelModeAtZoomScale(0.5));
    EXPECT_FALSE(VLSeatMapLayer::wantsRowLevelModeAtZoomScale(1.0 / 7.01));
    EXPECT_FALSE(VLSeatMapLayer::wantsRowLevelModeAtZoomScale(0));
}

TEST_F(SeatMapLayerTest, SectionPaintsFollowTheirStateConfiguration) {
    const auto a = map->layerAtSectionId("A");
    EXPECT_EQ(a->fillColor(), kGrey); // state 0 at build
    EXPECT_EQ(a->opacity(), 0.8);
    a->setState(2);
    EXPECT_EQ(a->fillColor(), kPink);
    EXPECT_EQ(a->strokeColor(), kNavy);
    EXPECT_EQ(a->lineWidth(), 5);
    EXPECT_EQ(a->opacity(), 0.9);
    a->setState(1);
    EXPECT_EQ(a->fillColor(), kRed);
    EXPECT_EQ(a->strokeColor(), ui::Color::whiteColor());
    // A state the configuration lacks keeps the paint, and the rows still follow.
    a->setState(3);
    EXPECT_EQ(a->fillColor(), kRed);
    EXPECT_EQ(a->lineWidth(), 3);
    // A section without a colour and a paint without a fill has no fill.
    map->layerAtSectionId("E")->setState(1);
    EXPECT_FALSE(map->layerAtSectionId("E")->fillColor());
}

TEST_F(SeatMapLayerTest, RowPaints) {
    const auto r = row("A", "AA");
    // State 0: the selected paint at half opacity.
    EXPECT_EQ(r->fillColor(), kPink);
    EXPECT_EQ(r->strokeColor(), kNavy);
    EXPECT_EQ(r->opacity(), 0.5);
    EXPECT_EQ(r->lineWidth(), 2);
    r->setState(1);
    EXPECT_EQ(r->fillColor(), kRed); // state 1 has no fill: the section's colour
    EXPECT_EQ(r->strokeColor(), ui::Color::blackColor());
    EXPECT_EQ(r->opacity(), 1);
    EXPECT_EQ(r->lineWidth(), 2);
    r->setState(2);
    EXPECT_EQ(r->strokeColor(), kNavy);
    EXPECT_EQ(r->opacity(), 0.9);
}

TEST_F(SeatMapLayerTest, LayoutPlacesEachLayerAtItsOutlinesBox) {
    map->layoutIfNeeded();
    const auto b = map->layerAtSectionId("B");
    EXPECT_TRUE(b->frame() == ui::Rect(400, 400, 400, 400));
    EXPECT_TRUE(b->path()->bounds() == ui::Rect(0, 0, 400, 400));
    EXPECT_TRUE(b->bezierPath().bounds() == ui::Rect(400, 400, 400, 400)); // the outline stays in map units
    EXPECT_EQ(b->position(), (ui::Point{600, 600}));
    EXPECT_TRUE(map->layerAtSectionId("E")->frame() == ui::Rect(20, 0, 0, 50));
    EXPECT_TRUE(row("C", "R1")->frame() == ui::Rect(260, 260, 80, 40));
    EXPECT_EQ(map->preferredFrameSize(), (ui::Size{950, 950}));
}

TEST_F(SeatMapLayerTest, RebuildsReplaceEverythingAndEmptyTextChangesNothing) {
    const auto before = map->layerAtSectionId("A");
    map->setSvgString("", model->sectionDictionary());
    map->setSvgString(std::nullopt, model->sectionDictionary());
    EXPECT_EQ(map->layerAtSectionId("A"), before);
    EXPECT_EQ(map->sectionLayers().size(), 5u);

    map->setSvgString("<svg><path d=\"M0 0 H5 V5 Z\" section=\"D\"/><path d=\"M10 10 H20 V20 Z\" section=\"D\"/></svg>",
                      model->sectionDictionary());
    EXPECT_FALSE(map->layerAtSectionId("A"));
    EXPECT_FALSE(map->layerAtSectionId("A", "AA"));
    EXPECT_FALSE(map->hasRowLevelDataForSection("A"));
    EXPECT_FALSE(before->superlayer());
    // Two outlines of one id: both drawn and hit, the look-up answers the later.
    ASSERT_EQ(map->sectionLayers().size(), 2u);
    EXPECT_EQ(map->layerAtSectionId("D"), map->sectionLayers()[1]);
    EXPECT_EQ(map->layerContainingPoint({2, 2}), map->sectionLayers()[0]);
    map->setInitialSectionStateWithSectionIds({"D"});
    EXPECT_EQ(map->sectionLayers()[0]->state(), 0);
    EXPECT_EQ(map->sectionLayers()[1]->state(), 1);
    EXPECT_EQ(map->sublayers().size(), 3u); // the new rows layer and two sections
}

TEST_F(SeatMapLayerTest, LayersInZonesAndTransforms) {
    std::vector<std::string> zoneOne;
    for (const auto& layer : map->layersInZones({"z1"})) {
        zoneOne.push_back(*layer->section()->sectionId());
    }
    EXPECT_EQ(zoneOne, (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(map->layersInZones({"none"}).empty());

    // A transform moves a section outline (rows are used as parsed).
    map->setSvgString("<svg><path d=\"M0 0 H10 V10 H0 Z\" section=\"B\" transform=\"translate(100 50) scale(2)\"/>"
                      "<path d=\"M0 0 H10 V10 H0 Z\" section=\"C\" row=\"R1\" transform=\"translate(100 50)\"/></svg>",
                      model->sectionDictionary());
    EXPECT_TRUE(map->layerAtSectionId("B")->bezierPath().bounds() == ui::Rect(100, 50, 20, 20));
    EXPECT_TRUE(map->layerAtSectionId("C", "R1")->bezierPath().bounds() == ui::Rect(0, 0, 10, 10));
}

// Row layers are made when first needed: after the same states and switches, a map whose rows were made at
// once and one whose rows wait for row-level mode have the same rows, paints, hits and pixels.
TEST(SeatMapLazyRowsTest, RowsMadeOnFirstNeedMatchRowsMadeAtOnce) {
    using namespace seatmapsamples;
    const auto model = VLSeatMapModel::initWithDictionary(seatMapDocument(kArenaVenue, kArenaConfig));
    ASSERT_GT(model->sections().size(), 10u);
    const auto svg = model->svgRepresentationWithFillColor("#3FA9FF");
    auto delegate = std::make_shared<Delegate>();
    delegate->withTickets = {{kArenaLowerFirst, "B"}, {kArenaLowerSecond, "A"}, {kArenaLowerSecond, "D"}};
    auto config = sampleRenderConfiguration();
    // A state with a paint but no outline colour keeps the outline of the state before it.
    auto partial = std::make_shared<VLSeatMapSectionStateRenderConfiguration>();
    partial->setFillColor(kRed);
    config->defaultSectionConfig()->setConfig(partial, 7);

    auto makeMap = [&](bool rowsAtOnce) {
        auto map = VLSeatMapLayer::layer();
        map->setRenderConfig(config);
        map->setMapDelegate(delegate);
        map->setSvgString(svg, model->sectionDictionary());
        if (rowsAtOnce) {
            EXPECT_FALSE(map->rowDictionary().empty());
        }
        map->layoutIfNeeded();
        map->setRowLevelMode(false);
        std::vector<std::string> available;
        for (std::size_t i = 0; i < model->sections().size(); i += 2) {
            available.push_back(*model->sections()[i]->sectionId());
        }
        map->setInitialSectionStateWithSectionIds(available);
        map->layerAtSectionId(kArenaLowerFirst)->setState(VLSeatMapSectionStateSelected);
        map->layerAtSectionId(kArenaLowerSecond)->setState(VLSeatMapSectionStateAvailable);
        map->layerAtSectionId(kArenaLowerSecond)->setState(7);
        map->layerAtSectionId(kArenaLowerSecond)->setState(VLSeatMapSectionStateSelected);
        map->layerAtSectionId(kArenaUpperFirst)->setState(VLSeatMapSectionStateAvailable);
        map->layerAtSectionId(kArenaUpperFirst)->setState(7);
        return map;
    };
    const auto early = makeMap(true);
    const auto lazy = makeMap(false);
    EXPECT_TRUE(early->rowLayersMade());
    EXPECT_FALSE(lazy->rowLayersMade());
    EXPECT_EQ(lazy->sectionsContainingRowLayer(), early->sectionsContainingRowLayer());
    EXPECT_TRUE(lazy->hasRowLevelDataForSection(kArenaLowerFirst));
    // Outside row-level mode nothing of the rows shows: the same pixels before the rows exist.
    auto render = [](VLSeatMapLayer& map) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 512);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        // The lower ring, where the rows are, fills the bitmap.
        cairo_scale(cr, 0.25, 0.25);
        cairo_translate(cr, -1024, -1024);
        render::drawLayerTree(cr, map);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const auto* data = cairo_image_surface_get_data(surface);
        std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(surface) * 512);
        cairo_surface_destroy(surface);
        return pixels;
    };
    EXPECT_TRUE(render(*early) == render(*lazy));
    EXPECT_FALSE(lazy->rowLayersMade());

    early->setRowLevelMode(true);
    lazy->setRowLevelMode(true);
    ASSERT_TRUE(lazy->rowLayersMade());
    ASSERT_EQ(lazy->rowsLayer()->sublayers().size(), early->rowsLayer()->sublayers().size());
    ASSERT_GT(lazy->rowsLayer()->sublayers().size(), 100u);
    int shown = 0;
    for (std::size_t i = 0; i < early->rowsLayer()->sublayers().size(); ++i) {
        const auto& a = dynamic_cast<const VLSeatMapRowLayer&>(*early->rowsLayer()->sublayers()[i]);
        const auto& b = dynamic_cast<const VLSeatMapRowLayer&>(*lazy->rowsLayer()->sublayers()[i]);
        SCOPED_TRACE(*a.section()->sectionId() + "/" + *a.row()->rowId());
        EXPECT_EQ(b.section(), a.section());
        EXPECT_EQ(b.row(), a.row());
        EXPECT_EQ(b.state(), a.state());
        EXPECT_EQ(b.fillColor(), a.fillColor());
        EXPECT_EQ(b.strokeColor(), a.strokeColor());
        EXPECT_EQ(b.lineWidth(), a.lineWidth());
        EXPECT_EQ(b.opacity(), a.opacity());
        EXPECT_EQ(b.isHidden(), a.isHidden());
        EXPECT_TRUE(b.frame() == a.frame());
        EXPECT_TRUE(b.path() && a.path() && *b.path() == *a.path());
        shown += a.isHidden() ? 0 : 1;
    }
    EXPECT_GT(shown, 10);
    for (const auto& [sectionId, rows] : early->rowDictionary()) {
        ASSERT_EQ(lazy->rowDictionary().at(sectionId).size(), rows.size());
        for (const auto& row : rows) {
            EXPECT_EQ(lazy->layerAtSectionId(sectionId, *row->row()->rowId())->row(), row->row());
        }
    }
    for (int y = 0; y < 4096; y += 64) {
        for (int x = 0; x < 4096; x += 64) {
            const auto a = early->layerContainingPoint({double(x), double(y)});
            const auto b = lazy->layerContainingPoint({double(x), double(y)});
            ASSERT_EQ(a ? a->section() : nullptr, b ? b->section() : nullptr) << x << "," << y;
        }
    }
    EXPECT_TRUE(render(*early) == render(*lazy));
    // The states keep reaching the made rows.
    lazy->layerAtSectionId(kArenaLowerSecond)->setState(VLSeatMapSectionStateAvailable);
    EXPECT_EQ(lazy->layerAtSectionId(kArenaLowerSecond, "B")->state(), VLSeatMapSectionStateAvailable);
}

} // namespace

#include "VectorMapTestSupport.h"

#include "MapKit/VectorMapView.h"
#include "MapKit/VectorTile.h"

#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>

using namespace vmaptest;

namespace {

constexpr const char* kLayer = "1401-sections";
constexpr const char* kBase = "https://maps.test/tilesets/";

struct Recorder : vmap::MapViewDelegate {
    int styleLoads = 0;
    bool allowMoves = true;
    std::vector<vmap::MapCamera> asked;
    std::vector<std::string> calloutTaps;
    void didFinishLoadingStyle(vmap::MapView&, const std::shared_ptr<vmap::Style>&) override { ++styleLoads; }
    bool shouldChangeFromCamera(vmap::MapView&, const vmap::MapCamera&, const vmap::MapCamera& next) override {
        asked.push_back(next);
        return allowMoves;
    }
    bool annotationCanShowCallout(vmap::MapView&, const std::shared_ptr<vmap::PointAnnotation>&) override {
        return true;
    }
    void tapOnCalloutForAnnotation(vmap::MapView&, const std::shared_ptr<vmap::PointAnnotation>& a) override {
        calloutTaps.push_back(a->title().value_or(""));
    }
};

class VectorMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        vmap::VectorTileSource::setTilesetBaseURL(kBase);
        server.files[std::string(kBase) + "venue/tileset.json"] = tilesetJSON();
        server.files[std::string(kBase) + "venue/10/512/511.mvt"] =
            tileBytes(kLayer, {square("A", 0.05, 0.05, 0.15, 0.15), square("B", 0.25, 0.25, 0.33, 0.33)});
        server.install();
        map = vmap::MapView::initWithFrame({{0, 0}, {300, 300}}, vmap::kDarkStyleURL);
        map->setCenterCoordinate({0.2, 0.2}, 9, false);
        map->setDelegate(recorder);
        ASSERT_TRUE(ui::testing::runUntil([&] { return map->style() != nullptr; }));
    }

    // A fill layer over the venue's source, filtered to `ids`.
    std::shared_ptr<vmap::FillStyleLayer> addFill(const std::string& id, std::vector<std::string> ids) {
        if (!source) {
            source = std::make_shared<vmap::VectorTileSource>("tiles", "tileset://venue");
            map->style()->addSource(source);
            EXPECT_TRUE(ui::testing::runUntil([&] { return source->isLoaded(); }));
        }
        auto layer = std::make_shared<vmap::FillStyleLayer>(id, source);
        layer->setSourceLayerIdentifier(kLayer);
        layer->setPredicate(vmap::Predicate::predicateWithFormat("sectionId IN %@", std::move(ids)));
        map->style()->addLayer(layer);
        return layer;
    }

    std::vector<std::string> idsAt(double lat, double lon, std::set<std::string> layers = {}) {
        std::vector<std::string> ids;
        for (const auto& f :
             map->visibleFeaturesAtPoint(map->convertCoordinateToPointToView({lat, lon}, nullptr), layers)) {
            ids.push_back(f->layerIdentifier() + ":" + f->attributeForKey("sectionId")->stringValue());
        }
        return ids;
    }

    Server server;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<vmap::MapView> map;
    std::shared_ptr<vmap::VectorTileSource> source;
};

} // namespace

TEST(VectorTileCodec, RoundTripKeepsLayersAttributesAndRings) {
    vmap::VectorTileFeature feature;
    feature.identifier = 7;
    feature.type = vmap::VectorTileGeometryType::Polygon;
    feature.attributes = {
        {"sectionId", ns::Value("101")}, {"x", ns::Value(0.25)}, {"n", ns::Value(-3)}, {"b", ns::Value(true)}};
    // An outer square with a hole wound the other way, one corner past the tile's edge.
    feature.rings = {{{0, 0}, {5000, 0}, {5000, 100}, {0, 100}}, {{10, 10}, {10, 20}, {20, 20}, {20, 10}}};
    vmap::VectorTile tile;
    tile.layers.push_back({"s", 512, {feature}});
    tile.layers.push_back({"empty", 4096, {}});

    std::string error;
    const auto decoded = vmap::decodeVectorTile(vmap::encodeVectorTile(tile), &error);
    ASSERT_TRUE(decoded) << error;
    ASSERT_EQ(decoded->layers.size(), 2u);
    const auto* layer = decoded->layerNamed("s");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->extent, 512u);
    ASSERT_EQ(layer->features.size(), 1u);
    const auto& got = layer->features[0];
    EXPECT_EQ(got.identifier, std::optional<std::uint64_t>(7));
    EXPECT_EQ(got.type, vmap::VectorTileGeometryType::Polygon);
    EXPECT_EQ(got.attributes.at("sectionId").stringValue(), "101");
    EXPECT_DOUBLE_EQ(got.attributes.at("x").doubleValue(), 0.25);
    EXPECT_EQ(got.attributes.at("n").integerValue(), -3);
    EXPECT_TRUE(got.attributes.at("b").boolValue());
    ASSERT_EQ(got.rings.size(), 2u);
    EXPECT_EQ(got.rings[0][1], (ui::Point{5000, 0}));
    EXPECT_EQ(got.rings[1][2], (ui::Point{20, 20}));
    EXPECT_EQ(decoded->layerNamed("empty")->features.size(), 0u);
}

TEST(VectorTileCodec, RefusesMalformedTilesWithAReason) {
    const std::string good = tileBytes("s", {square("A", 0.05, 0.05, 0.15, 0.15)});
    // A layer (field 3) holding one feature (field 2) whose tags (field 2, packed) name key 5 of none.
    const std::string badTag = std::string("\x1a\x08\x0a\x01s\x12\x03\x12\x01\x05", 11).substr(0, 11);
    // A feature whose geometry says "move to, 2 points" and holds one.
    const std::string shortGeometry = std::string("\x1a\x0b\x0a\x01s\x12\x06\x22\x03\x11\x02\x02", 13);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"tag outside the keys", badTag},
        {"geometry past its data", shortGeometry},
        {"not a tile", std::string("\xff\xff\xff", 3)},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(vmap::decodeVectorTile(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    EXPECT_TRUE(vmap::decodeVectorTile(good));
    EXPECT_TRUE(vmap::decodeVectorTile("")); // no layers is a tile
}

TEST(VectorPredicate, ReadsItsTwoFormsAndRefusesOthers) {
    const std::map<std::string, ns::Value, std::less<>> attributes{{"sectionId", ns::Value("7")}, {"n", ns::Value(7)}};
    struct Case {
        const char* format;
        std::vector<std::string> args;
        std::optional<bool> matches; // nullopt: refused
    } cases[] = {
        {"sectionId IN %@", {"1", "7"}, true},
        {"sectionId IN %@", {"1"}, false},
        {"sectionId IN %@", {}, false},
        {"sectionId == %@", {"7"}, true},
        {"n IN %@", {"7"}, false}, // numbers are not section ids
        {"missing IN %@", {"7"}, false},
        {"sectionId CONTAINS %@", {"7"}, std::nullopt},
        {"IN %@", {"7"}, std::nullopt},
        {"sectionId == %@", {"7", "8"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto p = vmap::Predicate::predicateWithFormat(c.format, c.args);
        if (!c.matches) {
            EXPECT_FALSE(p) << c.format;
            continue;
        }
        ASSERT_TRUE(p) << c.format;
        EXPECT_EQ(p->evaluate(attributes), *c.matches) << c.format;
    }
}

TEST_F(VectorMapTest, StyleArrivesOnceAndLayersKeepTheirOrder) {
    EXPECT_EQ(recorder->styleLoads, 1);
    ASSERT_TRUE(map->style()->layerWithIdentifier("background")); // the built-in style's own
    auto a = std::make_shared<vmap::BackgroundStyleLayer>("a");
    auto b = std::make_shared<vmap::BackgroundStyleLayer>("b");
    auto c = std::make_shared<vmap::BackgroundStyleLayer>("c");
    EXPECT_TRUE(map->style()->addLayer(a));
    EXPECT_TRUE(map->style()->addLayer(b));
    EXPECT_TRUE(map->style()->insertLayerAbove(c, a));
    EXPECT_FALSE(map->style()->addLayer(std::make_shared<vmap::BackgroundStyleLayer>("a")));
    std::vector<std::string> order;
    for (const auto& layer : map->style()->layers()) {
        order.push_back(layer->identifier());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"background", "a", "c", "b"}));
    EXPECT_FALSE(map->style()->addSource(std::make_shared<vmap::ImageSource>("i", vmap::CoordinateQuad{}, nullptr)) &&
                 map->style()->addSource(std::make_shared<vmap::ImageSource>("i", vmap::CoordinateQuad{}, nullptr)));
    ui::testing::runUntil([] { return false; }, 0.05);
    EXPECT_EQ(recorder->styleLoads, 1);
}

TEST_F(VectorMapTest, QueriesAnswerWhatEachLayerDrawsTopmostFirst) {
    auto available = addFill("available", {"A", "B"});
    auto selected = addFill("selected", {"B"});
    EXPECT_EQ(server.requested.size(), 2u); // the description, then its one tile
    EXPECT_EQ(idsAt(0.1, 0.1), (std::vector<std::string>{"available:A"}));
    EXPECT_EQ(idsAt(0.3, 0.3), (std::vector<std::string>{"selected:B", "available:B"}));
    EXPECT_EQ(idsAt(0.3, 0.3, {"available"}), (std::vector<std::string>{"available:B"}));
    EXPECT_TRUE(idsAt(0.2, 0.2).empty()); // between the squares
    selected->setVisible(false);
    EXPECT_EQ(idsAt(0.3, 0.3), (std::vector<std::string>{"available:B"}));
    available->setPredicate(vmap::Predicate::predicateWithFormat("sectionId IN %@", {"A"}));
    EXPECT_TRUE(idsAt(0.3, 0.3).empty());
    const auto all = map->visibleFeaturesInRect(map->bounds(), {"available"});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NEAR(all[0]->attributeForKey("sectionCenterY")->doubleValue(), 0.1, 1e-9);
}

TEST_F(VectorMapTest, TilesetFailuresAreKeptAndDrawNothing) {
    server.files[std::string(kBase) + "bad/tileset.json"] = tilesetJSON();
    server.files[std::string(kBase) + "bad/10/512/511.mvt"] = "not a tile";
    server.files[std::string(kBase) + "huge/tileset.json"] = tilesetJSON("[-180, -80, 180, 80]");
    server.files[std::string(kBase) + "odd/tileset.json"] = R"({"tiles": 5})";
    for (const char* name : {"bad", "huge", "odd", "missing"}) {
        auto failing = std::make_shared<vmap::VectorTileSource>(name, std::string("tileset://") + name);
        map->style()->addSource(failing);
        ASSERT_TRUE(ui::testing::runUntil([&] { return failing->isLoaded(); })) << name;
        EXPECT_FALSE(failing->errors().empty()) << name;
        EXPECT_TRUE(failing->tiles().empty()) << name;
        auto layer = std::make_shared<vmap::FillStyleLayer>(std::string("fill-") + name, failing);
        layer->setSourceLayerIdentifier(kLayer);
        map->style()->addLayer(layer);
    }
    EXPECT_TRUE(idsAt(0.1, 0.1).empty());
}

TEST_F(VectorMapTest, GesturesAskTheDelegateAndZoomStaysInItsLimits) {
    map->setMinimumZoomLevel(8.5);
    const auto before = map->camera();
    recorder->allowMoves = false;
    map->panBy(100, 0);
    ASSERT_EQ(recorder->asked.size(), 1u);
    EXPECT_LT(recorder->asked[0].centerCoordinate.longitude, before.centerCoordinate.longitude);
    EXPECT_EQ(map->centerCoordinate().longitude, before.centerCoordinate.longitude);
    recorder->allowMoves = true;
    map->zoomBy(0.1);
    EXPECT_DOUBLE_EQ(map->zoomLevel(), 8.5);
    map->setVisibleCoordinateBounds({{0, 0}, {0.4, 0.4}});
    const auto shown = map->visibleCoordinateBounds();
    EXPECT_NEAR(map->centerCoordinate().latitude, 0.2, 1e-6);
    EXPECT_LE(shown.sw.latitude, 1e-6);
    EXPECT_GE(shown.ne.longitude, 0.4 - 1e-6);
    // Points and coordinates convert both ways.
    const auto p = map->convertCoordinateToPointToView({0.1, 0.3}, nullptr);
    const auto back = map->convertPointToCoordinateFromView(p, nullptr);
    EXPECT_NEAR(back.latitude, 0.1, 1e-9);
    EXPECT_NEAR(back.longitude, 0.3, 1e-9);
}

TEST_F(VectorMapTest, CalloutFollowsItsAnnotationAndReportsTaps) {
    auto window = std::make_shared<ui::Window>(ui::Rect{{0, 0}, {300, 300}});
    window->addSubview(map);
    window->makeKeyAndVisible();
    auto titled = std::make_shared<vmap::PointAnnotation>();
    titled->setTitle(std::string("Price"));
    titled->setCoordinate({0.1, 0.1});
    auto untitled = std::make_shared<vmap::PointAnnotation>();
    untitled->setCoordinate({0.3, 0.3});
    map->addAnnotation(untitled);
    map->selectAnnotation(untitled, true, false, nullptr);
    ASSERT_TRUE(map->calloutView());
    EXPECT_FALSE(map->calloutView()->superview()); // no title, no callout on screen

    map->addAnnotation(titled);
    bool completed = false;
    map->selectAnnotation(titled, true, false, [&] { completed = true; });
    EXPECT_TRUE(completed);
    const auto callout = map->calloutView();
    ASSERT_TRUE(callout && callout->superview() == map);
    map->layoutIfNeeded();
    const auto anchor = map->convertCoordinateToPointToView({0.1, 0.1}, nullptr);
    EXPECT_NEAR(callout->frame().maxY(), anchor.y, 1e-6);
    titled->setCoordinate({0.2, 0.15});
    map->layoutIfNeeded();
    EXPECT_NEAR(callout->frame().maxY(), map->convertCoordinateToPointToView({0.2, 0.15}, nullptr).y, 1e-6);

    EXPECT_TRUE(ui::testing::tap(callout));
    EXPECT_EQ(recorder->calloutTaps, (std::vector<std::string>{"Price"}));
    map->deselectAnnotation(titled, false);
    EXPECT_FALSE(callout->superview());
    window->setHidden(true);
}

TEST_F(VectorMapTest, DrawsFillsOverTheBackground) {
    auto fill = addFill("available", {"A"});
    fill->setFillColor(vmap::StyleValue<ui::Color>::withConstantValue(ui::Color::colorWithRed(1, 0, 0)));
    auto window = std::make_shared<ui::Window>(ui::Rect{{0, 0}, {300, 300}});
    window->addSubview(map);
    window->makeKeyAndVisible();
    const auto bitmap = render::ViewRenderer::renderBitmap(window, 1);
    const auto inside = map->convertCoordinateToPointToView({0.1, 0.1}, nullptr);
    const auto outside = map->convertCoordinateToPointToView({0.3, 0.3}, nullptr);
    const auto red = bitmap->colorAt(static_cast<int>(inside.x), static_cast<int>(inside.y));
    const auto dark = bitmap->colorAt(static_cast<int>(outside.x), static_cast<int>(outside.y));
    EXPECT_GT(red.red(), 0.9);
    EXPECT_LT(red.green(), 0.1);
    EXPECT_LT(dark.red(), 0.3); // the dark style's background; B is not in the predicate
    EXPECT_GT(dark.alpha(), 0.9);
    window->setHidden(true);
}

// Sampling a path into points, the nearest sampled point, the curve functions and the tooltip point of a
// section or row layer.

#include "VLSeatMap/Layers/UIBezierPath+Points.h"
#include "VLSeatMap/Layers/VLSeatMapSectionLayer.h"

#include "UIKit/Core/SVGPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ui::BezierPath path(const char* data) {
    return ui::bezierPathFromSVGPathData(data).value();
}

TEST(SeatMapPointsTest, StraightEdgesAreSampledOnlyAtTheirEnds) {
    const auto square = path("M0 0 L10 0 L10 10 L0 10 Z");
    EXPECT_EQ(UIBezierPathPoints::points(square), (std::vector<ui::Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(UIBezierPathPoints::closestPointToPoint(square, {100, 100}), (ui::Point{10, 10}));
    // Equally near corners: the earlier wins, and edges are never sampled.
    EXPECT_EQ(UIBezierPathPoints::closestPointToPoint(square, {5, -1}), (ui::Point{0, 0}));
    EXPECT_EQ(UIBezierPathPoints::closestPointToPoint(ui::BezierPath(), {3, 4}), (ui::Point{3, 4}));
}

TEST(SeatMapPointsTest, CurvesAddNineteenSamplesAndTheirEnd) {
    const auto cubic = path("M0 0 C0 10 10 10 10 0");
    const auto points = UIBezierPathPoints::points(cubic);
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points[10], cubicBeizerPoint(0.5f, {0, 0}, {0, 10}, {10, 10}, {10, 0}));
    EXPECT_NEAR(points[10].x, 5, 1e-6);
    EXPECT_NEAR(points[10].y, 7.5, 1e-6);
    EXPECT_EQ(UIBezierPathPoints::points(path("M0 0 Q5 10 10 0")).size(), 21u);
    // A curve with no point before it contributes only its end point.
    std::vector<ui::Point> fromNothing;
    getPointsFromBezier(fromNothing, {ui::BezierPath::ElementType::QuadCurveTo, {{5, 10}, {10, 0}, {}}});
    EXPECT_EQ(fromNothing, (std::vector<ui::Point>{{10, 0}}));
    getPointsFromBezier(fromNothing, {ui::BezierPath::ElementType::Close, {}});
    EXPECT_EQ(fromNothing.size(), 1u);
}

TEST(SeatMapPointsTest, CurveFunctions) {
    EXPECT_FLOAT_EQ(quadBezier(0.5f, 0, 10, 0), 5);
    EXPECT_FLOAT_EQ(cubicBezier(0.25f, 0, 0, 0, 64), 1);
    EXPECT_EQ(quadBezierPoint(1, {1, 2}, {3, 4}, {5, 6}), (ui::Point{5, 6}));
    EXPECT_EQ(cubicBeizerPoint(0, {1, 2}, {3, 4}, {5, 6}, {7, 8}), (ui::Point{1, 2}));
}

TEST(SeatMapTooltipTest, ConvexOutlineAnswersItsCentre) {
    auto layer = std::make_shared<VLSeatMapSectionLayer>();
    layer->setBezierPath(path("M100 100 H300 V200 H100 Z"));
    layer->setFrame(layer->bezierPath().bounds());
    EXPECT_EQ(layer->tooltipPointForMapCenter({2048, 2048}), (ui::Point{200, 150}));
}

TEST(SeatMapTooltipTest, OutlineWithoutItsCentrePointsAtTheSideAwayFromTheMapCentre) {
    // A ring sector above the map centre (an arc curving round it): its box centre lies outside it.
    auto layer = std::make_shared<VLSeatMapSectionLayer>();
    layer->setBezierPath(path("M1048 2048 A1000 1000 0 0 1 3048 2048 L2848 2048 A800 800 0 0 0 1248 2048 Z"));
    layer->setFrame(layer->bezierPath().bounds());
    ASSERT_FALSE(layer->bezierPath().containsPoint(layer->position()));
    const ui::Point tip = layer->tooltipPointForMapCenter({2048, 2048});
    // On or inside the sector, at its top middle, facing away from the centre.
    EXPECT_NEAR(tip.x, 2048, 60);
    EXPECT_LT(tip.y, 1248 + 1);
    EXPECT_GT(tip.y, 1048 - 1);
}

} // namespace

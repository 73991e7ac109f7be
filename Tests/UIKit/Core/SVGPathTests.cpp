// SVG path data, transform lists and the <path> element reader, and the fill-rule hit test of paths and
// shape layers.

#include "UIKit/Core/SVGPath.h"
#include "UIKit/Core/ShapeLayer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Type = ui::BezierPath::ElementType;

ui::BezierPath parse(const std::string& data) {
    std::string error;
    auto path = ui::bezierPathFromSVGPathData(data, &error);
    EXPECT_TRUE(path) << data << ": " << error;
    return path.value_or(ui::BezierPath());
}

std::vector<Type> types(const ui::BezierPath& path) {
    std::vector<Type> out;
    for (const auto& e : path.elements()) {
        out.push_back(e.type);
    }
    return out;
}

ui::Point end(const ui::BezierPath::Element& e) {
    return e.type == Type::QuadCurveTo ? e.points[1] : e.type == Type::CurveTo ? e.points[2] : e.points[0];
}

void expectNear(ui::Point actual, ui::Point expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(SVGPathDataTest, AbsoluteAndRelativeFormsGiveTheSamePath) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"M10 20 L30 40 H50 V60 Z", "m10 20 l20 20 h20 v20 z"},
        {"M0 0 C10 0 20 10 20 20 S30 40 40 40", "m0 0 c10 0 20 10 20 20 s10 20 20 20"},
        {"M0 0 Q10 0 10 10 T20 20", "m0 0 q10 0 10 10 t10 10"},
        {"M0 0 A10 10 0 0 1 20 0", "m0 0 a10 10 0 0 1 20 0"},
    };
    for (const auto& [absolute, relative] : pairs) {
        const auto a = parse(absolute), r = parse(relative);
        ASSERT_EQ(a.elements().size(), r.elements().size()) << absolute;
        for (std::size_t i = 0; i < a.elements().size(); ++i) {
            EXPECT_EQ(a.elements()[i].type, r.elements()[i].type) << absolute;
            for (int k = 0; k < 3; ++k) {
                expectNear(r.elements()[i].points[k], a.elements()[i].points[k], 1e-9);
            }
        }
    }
}

TEST(SVGPathDataTest, ImplicitRepeatsAndCompactNumbers) {
    // Pairs after a move-to are line-tos (relative after m); numbers may run together.
    const auto path = parse("m1-2 3,4 5.5.5e1Z");
    EXPECT_EQ(types(path), (std::vector{Type::MoveTo, Type::LineTo, Type::LineTo, Type::Close}));
    expectNear(end(path.elements()[0]), {1, -2});
    expectNear(end(path.elements()[1]), {4, 2});
    expectNear(end(path.elements()[2]), {9.5, 7}); // 5.5 then .5e1
    const auto lines = parse("M0 0 L1 1 2 2 3 3");
    EXPECT_EQ(lines.elements().size(), 4u);
    const auto curves = parse("M0 0 C1 1 2 2 3 3 4 4 5 5 6 6");
    EXPECT_EQ(types(curves), (std::vector{Type::MoveTo, Type::CurveTo, Type::CurveTo}));
}

TEST(SVGPathDataTest, NumbersAreTheNearestDoubles) {
    // Short numbers take a quicker road than long ones or ones with an exponent: all must give exactly
    // the double nearest the decimal, as from_chars does.
    std::vector<std::string> numbers = {"0",
                                        "-0",
                                        "+12.5",
                                        ".5",
                                        "5.",
                                        "0.1",
                                        "2945.7",
                                        "1e3",
                                        "-2.5E-2",
                                        "123456789012345",
                                        "1234567890123456",
                                        "0.000000000000001",
                                        "999999999999999",
                                        "9007199254740993",
                                        "0.30000000000000004"};
    unsigned state = 12345;
    for (int i = 0; i < 2000; ++i) {
        state = state * 1103515245 + 12345;
        const unsigned whole = state % 5000;
        state = state * 1103515245 + 12345;
        const unsigned places = state % 5;
        state = state * 1103515245 + 12345;
        std::string fraction = std::to_string(state % 100000);
        fraction = std::string(5 - fraction.size(), '0') + fraction;
        numbers.push_back((i % 3 == 0 ? "-" : "") + std::to_string(whole) +
                          (places ? "." + fraction.substr(0, places) : ""));
    }
    for (const auto& number : numbers) {
        const auto path = parse("M" + number + " 0");
        ASSERT_EQ(path.elements().size(), 1u) << number;
        double expected = 0;
        const char* first = number.data() + (number[0] == '+' ? 1 : 0);
        std::from_chars(first, number.data() + number.size(), expected);
        expected += 0.0; // an absolute move adds the number to the origin: -0 becomes 0
        const double read = path.elements()[0].points[0].x;
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << number << " read as " << read;
    }
}

TEST(SVGPathDataTest, SmoothCurvesReflectTheLastControlPoint) {
    const auto cubic = parse("M0 0 C0 10 10 10 10 0 S20 -10 20 0");
    ASSERT_EQ(cubic.elements().size(), 3u);
    expectNear(cubic.elements()[2].points[0], {10, -10}); // reflection of (10,10) about (10,0)
    // Without a curve before it the first control point is the current point.
    const auto plain = parse("M5 5 S20 -10 20 0");
    expectNear(plain.elements()[1].points[0], {5, 5});
    const auto quad = parse("M0 0 Q5 10 10 0 T20 0");
    expectNear(quad.elements()[2].points[0], {15, -10});
}

TEST(SVGPathDataTest, ArcsBecomeCurvesOnTheEllipse) {
    // A half circle of radius 10 from (0,0) to (20,0) through (10,10) (sweep 1 turns clockwise on screen).
    const auto path = parse("M0 0 A10 10 0 0 1 20 0");
    ASSERT_GE(path.elements().size(), 3u);
    expectNear(end(path.elements().back()), {20, 0});
    for (const auto& p : path.flattened(8)) {
        EXPECT_NEAR(std::hypot(p.x - 10, p.y), 10, 0.05);
        EXPECT_LE(p.y, 1e-6); // clockwise on screen from (0,0): over the top, through (10,-10)
    }
    // The other sweep goes through the other half.
    for (const auto& p : parse("M0 0 A10 10 0 0 0 20 0").flattened(8)) {
        EXPECT_GE(p.y, -1e-6);
    }
    // Radii too small are scaled up; zero radii draw a line; an arc to the same point draws nothing.
    expectNear(end(parse("M0 0 A1 1 0 0 1 20 0").elements().back()), {20, 0});
    EXPECT_EQ(types(parse("M0 0 A0 5 0 0 1 20 0")), (std::vector{Type::MoveTo, Type::LineTo}));
    EXPECT_EQ(types(parse("M3 3 A5 5 0 1 1 3 3")), (std::vector{Type::MoveTo}));
    // Flags may touch the next number.
    EXPECT_EQ(parse("M0 0a10 10 0 0120 0").elements().size(), path.elements().size());
}

TEST(SVGPathDataTest, ADrawingCommandAfterCloseStartsAtTheSubpathStart) {
    const auto path = parse("M10 10 L20 10 L20 20 Z L0 0");
    EXPECT_EQ(types(path),
              (std::vector{Type::MoveTo, Type::LineTo, Type::LineTo, Type::Close, Type::MoveTo, Type::LineTo}));
    expectNear(path.elements()[4].points[0], {10, 10});
}

TEST(SVGPathDataTest, MalformedDataIsRefusedWithAReason) {
    for (const std::string bad : {"L10 10", "10 10", "M10", "M10 10 L", "M0 0 X1 2", "M0 0 Z 5 5",
                                  "M0 0 A1 1 0 2 0 3 3", "M 1e400 0", "M0 0 C1 2 3", "M0 0 L1,,2", "M0 0 L1 2 -"}) {
        std::string error;
        EXPECT_FALSE(ui::bezierPathFromSVGPathData(bad, &error)) << bad;
        EXPECT_NE(error.find("offset"), std::string::npos) << bad << ": " << error;
    }
    EXPECT_TRUE(ui::bezierPathFromSVGPathData("")->isEmpty());
    EXPECT_TRUE(ui::bezierPathFromSVGPathData(" \n\t")->isEmpty());
}

TEST(SVGTransformTest, FunctionsComposeRightmostFirst) {
    const auto translateScale = ui::affineTransformFromSVGTransform("translate(10,20) scale(2)");
    ASSERT_TRUE(translateScale);
    expectNear(translateScale->apply(ui::Point{1, 1}), {12, 22});
    const auto rotate = ui::affineTransformFromSVGTransform("rotate(90 10 10)");
    ASSERT_TRUE(rotate);
    expectNear(rotate->apply(ui::Point{20, 10}), {10, 20}, 1e-9);
    const auto matrix = ui::affineTransformFromSVGTransform("matrix(1 0 0 1 5 6)");
    expectNear(matrix->apply(ui::Point{0, 0}), {5, 6});
    expectNear(ui::affineTransformFromSVGTransform("skewX(45)")->apply(ui::Point{0, 10}), {10, 10}, 1e-9);
    EXPECT_FALSE(ui::affineTransformFromSVGTransform("spin(3)"));
    EXPECT_FALSE(ui::affineTransformFromSVGTransform("scale(1 2 3)"));
    EXPECT_FALSE(ui::affineTransformFromSVGTransform("translate(1"));
}

TEST(SVGDocumentTest, ReadsPathElementsInOrderAndLeavesOutBadOnes) {
    const std::string svg = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg>\n"
                            "<!-- <path d=\"M0 0 L1 1\" section=\"commented\"/> -->\n"
                            "<path d=\"M0 0 H10 V10 Z\" fill=\"#3FA9FF\" stroke-width=\"0\" section=\"A\"/>\n"
                            "<path d=\"M0 0 Q\" section=\"broken\"/>\n"
                            "<path d='M5 5 h1 v1 z' section='B' row='R1' transform='translate(1 1)' />\n"
                            "<path d=\"M0 0 h1\" section=\"C\" transform=\"turn(1)\"/>\n"
                            "<pathology d=\"M0 0 h1\"/>\n"
                            "<path d=\"M0 0 H10 V10 H0 Z M2 2 H8 V8 H2 Z\" fill-rule=\"evenodd\" section=\"D\"/>\n"
                            "</svg>";
    const auto document = ui::parseSVGPathElements(svg);
    ASSERT_EQ(document.paths.size(), 3u);
    EXPECT_EQ(document.paths[0].attributes.at("section"), "A");
    EXPECT_EQ(document.paths[0].attributes.at("fill"), "#3FA9FF");
    EXPECT_EQ(document.paths[1].attributes.at("row"), "R1");
    ASSERT_TRUE(document.paths[1].transform);
    EXPECT_TRUE(document.paths[1].path.bounds() == ui::Rect(5, 5, 1, 1)); // transform is not applied
    EXPECT_TRUE(document.paths[2].path.usesEvenOddFillRule);
    ASSERT_EQ(document.problems.size(), 2u);
    EXPECT_NE(document.problems[0].find("section=\"broken\""), std::string::npos);
    EXPECT_NE(document.problems[1].find("section=\"C\""), std::string::npos);
}

TEST(SVGDocumentTest, ARepeatedAttributeCountsOnceWithTheLastValue) {
    const auto document =
        ui::parseSVGPathElements("<svg><path d=\"M0 0 H1 V1 Z\" section=\"E\" d='M0 0 H10 V10 Z' section=\"F\"/>");
    ASSERT_EQ(document.paths.size(), 1u);
    EXPECT_TRUE(document.paths[0].path.bounds() == ui::Rect(0, 0, 10, 10));
    EXPECT_EQ(document.paths[0].attributes.size(), 1u);
    EXPECT_EQ(document.paths[0].attributes.at("section"), "F");
}

TEST(SVGHitTest, NonZeroAndEvenOddTreatHolesByTheirDirection) {
    // Outer square clockwise; inner square the same way (a hole only under even-odd) and the other way
    // (a hole under both rules).
    const auto sameWay = parse("M0 0 H100 V100 H0 Z M25 25 H75 V75 H25 Z");
    const auto otherWay = parse("M0 0 H100 V100 H0 Z M25 25 V75 H75 V25 Z");
    struct Case {
        const ui::BezierPath& path;
        bool evenOdd;
        ui::Point point;
        bool inside;
    };
    const Case cases[] = {
        {sameWay, false, {50, 50}, true},  {sameWay, true, {50, 50}, false},    {otherWay, false, {50, 50}, false},
        {otherWay, true, {50, 50}, false}, {sameWay, false, {10, 10}, true},    {sameWay, true, {10, 10}, true},
        {otherWay, false, {10, 90}, true}, {otherWay, false, {150, 50}, false}, {otherWay, true, {-1, 50}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path.containsPoint(c.point, c.evenOdd), c.inside)
            << c.point.x << "," << c.point.y << " evenOdd=" << c.evenOdd;
        ui::ShapeLayer layer;
        layer.setPath(c.path);
        layer.setFillRule(c.evenOdd ? ui::kCAFillRuleEvenOdd : ui::kCAFillRuleNonZero);
        EXPECT_EQ(layer.pathContainsPoint(c.point), c.inside);
    }
    EXPECT_FALSE(ui::ShapeLayer().pathContainsPoint({0, 0}));
}

} // namespace

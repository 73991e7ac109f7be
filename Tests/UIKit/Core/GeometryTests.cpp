#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Transform3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace ui;

namespace {
void expectPoint(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}
} // namespace

TEST(GeometryTest, RectHelpersFollowThePlatformRules) {
    const Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.insetBy(10, 5), Rect(20, 25, 80, 40));
    EXPECT_TRUE(r.insetBy(60, 0).isNull()); // insetting past the middle gives the null rect
    EXPECT_EQ(r.offsetBy(-10, 5), Rect(0, 25, 100, 50));
    EXPECT_EQ(r.unionWith(Rect(0, 0, 5, 5)), Rect(0, 0, 110, 70));
    EXPECT_EQ(r.unionWith(Rect::null()), r);
    EXPECT_EQ(r.intersection(Rect(100, 60, 50, 50)), Rect(100, 60, 10, 10));
    EXPECT_TRUE(r.intersection(Rect(500, 500, 1, 1)).isNull());
    EXPECT_FALSE(r.intersects(Rect(110, 20, 10, 10))); // touching edges do not intersect
    EXPECT_TRUE(r.contains(Point{10, 20}));
    EXPECT_FALSE(r.contains(Point{110, 20})); // max edge is outside
    EXPECT_TRUE(Rect(0, 0, 0, 10).isEmpty());
    EXPECT_EQ(Rect(10, 10, -5, -5).standardized(), Rect(5, 5, 5, 5));
    EXPECT_EQ(Rect(0.4, 0.6, 10.2, 10.1).integral(), Rect(0, 0, 11, 11));
    const auto [slice, rest] = r.divide(30, RectEdgeMaxX);
    EXPECT_EQ(slice, Rect(80, 20, 30, 50));
    EXPECT_EQ(rest, Rect(10, 20, 70, 50));
    EXPECT_EQ(r.inset(EdgeInsets{1, 2, 3, 4}), Rect(12, 21, 94, 46));
}

TEST(GeometryTest, AffineTransformsComposeInThePlatformOrder) {
    const auto t = AffineTransform::makeTranslation(10, 0).scaledBy(2, 2); // scale first, then translate
    expectPoint(t.apply(Point{1, 1}), {12, 2});
    const auto u = AffineTransform::makeScale(2, 2).concatenating(AffineTransform::makeTranslation(10, 0));
    expectPoint(u.apply(Point{1, 1}), {12, 2});
    const auto r = AffineTransform::makeRotation(std::numbers::pi / 2);
    expectPoint(r.apply(Point{1, 0}), {0, 1});
    expectPoint(t.inverted().apply(t.apply(Point{3, -7})), {3, -7});
    EXPECT_EQ(AffineTransform::makeScale(0, 1).inverted(), AffineTransform::makeScale(0, 1));
    const Rect box = r.apply(Rect(0, 0, 10, 20));
    EXPECT_NEAR(box.width(), 20, 1e-9);
    EXPECT_NEAR(box.height(), 10, 1e-9);
    const auto t3 = Transform3D::makeAffineTransform(t);
    EXPECT_TRUE(t3.isAffine());
    EXPECT_EQ(t3.affineTransform(), t);
    const auto rot = Transform3D::makeRotation(0.3, 0, 0, 1);
    const auto back = rot.concatenating(rot.inverted());
    EXPECT_NEAR(back.m11, 1, 1e-12);
    EXPECT_NEAR(back.m12, 0, 1e-12);
}

TEST(ColorTest, HexParsingAndEquality) {
    EXPECT_EQ(Color::colorWithHexString("#FF8000"), Color(1, 128 / 255.0, 0));
    EXPECT_EQ(Color::colorWithHexString("0x00ff0080"), Color(0, 1, 0, 128 / 255.0));
    EXPECT_EQ(Color::colorWithHexString("fff"), Color::whiteColor());
    EXPECT_FALSE(Color::colorWithHexString("#12345").has_value());
    EXPECT_FALSE(Color::colorWithHexString("zzzzzz").has_value());
    EXPECT_EQ(Color::colorWithRGB(0x336699).hexString(), "#336699");
    EXPECT_EQ(Color::redColor().withAlpha(0.5).hexString(), "#FF000080");
    EXPECT_EQ(Color::colorWithWhite(0.5), Color(0.5, 0.5, 0.5));
    EXPECT_NE(Color::clearColor(), Color::blackColor());
    double h = 0, s = 0, b = 0, a = 0;
    Color::colorWithHue(0.5, 1, 1).getHue(&h, &s, &b, &a);
    EXPECT_NEAR(h, 0.5, 1e-9);
    EXPECT_EQ(Color::colorWithHue(0.5, 1, 1), Color::cyanColor());
}

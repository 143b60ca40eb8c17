/*
 * Sets SVG path strings as the "d" attribute of a CElement and checks the points and GDI+ type
 * bytes that ParsePathData makes of them. Parse and ExpectNear serve the grammar table and the arc
 * test, which compare coordinates within a tolerance and types exactly. Two further tests use
 * CElement directly, one for a very long path and one for the number ClassifyPathData gives.
 */
#include "formats/CElement.h"

#include <gtest/gtest.h>
#include <cmath>

using Gdiplus::PointF;

namespace {

struct Parsed {
    std::vector<PointF> points;
    // One byte per point: 0 starts a figure, 1 ends a line, 3 belongs to a cubic curve, and 0x80
    // is added to the last point of a closed figure. So "L 50 20 Z" ends in 0x81, and Z adds no
    // point.
    std::vector<BYTE> types;
};

Parsed Parse(const char* d)
{
    CElement e(QStringLiteral("path"));
    e.AddAttribute("d", QString::fromUtf8(d));
    Parsed p;
    e.ParsePathData(p.points, p.types);
    return p;
}

void ExpectNear(const std::vector<PointF>& got, const std::vector<PointF>& want, const char* d)
{
    // Keeps the loop from indexing past want. A failed ASSERT leaves only this helper, so the
    // caller still goes on to compare the types.
    ASSERT_EQ(got.size(), want.size()) << d;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, 1e-3) << d << " point " << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, 1e-3) << d << " point " << i;
    }
}

TEST(SvgPathData, StandardGrammar)
{
    // The curve rows can be worked out by hand. In "M 0 0 Q 30 0 30 30" each cubic control lies
    // two thirds of the way from an end to 30,0, giving 20,0 and 30,10. S after control 10,10 and
    // end 10,0 starts with the mirrored 10,-10.
    struct Case {
        const char* d;
        std::vector<PointF> points;
        std::vector<BYTE> types;
    } const cases[] = {
        {"M 10 20 L 30 40 L 50 20 Z", {{10, 20}, {30, 40}, {50, 20}}, {0, 1, 0x81}},
        {"M10,20L30,40", {{10, 20}, {30, 40}}, {0, 1}},
        {"M 0 0 C 10 0 20 10 20 20", {{0, 0}, {10, 0}, {20, 10}, {20, 20}}, {0, 3, 3, 3}},
        {"M 0 0 H 10 V 10 H 0 Z", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 1, 1, 0x81}},
        {"M 0 0 H 10 M 20 20 L 30 30", {{0, 0}, {10, 0}, {20, 20}, {30, 30}}, {0, 1, 0, 1}},
        // A leading "m" is absolute; its further pairs are relative lines.
        {"m 10 10 5 5 l 5 5 5 5", {{10, 10}, {15, 15}, {20, 20}, {25, 25}}, {0, 1, 1, 1}},
        // Implicit repeats after M are lines; after C more curves.
        {"M0 0 10 0 10 10", {{0, 0}, {10, 0}, {10, 10}}, {0, 1, 1}},
        {"M0,0c1,0 2,0 3,0 1,0 2,0 3,0", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, {0, 3, 3, 3, 3, 3, 3}},
        // Exponents and "0.5.5".
        {"M1e2 0L0.5.5", {{100, 0}, {0.5f, 0.5f}}, {0, 1}},
        {"M1e-1-2E+1", {{0.1f, -20}}, {0}},
        // S mirrors the last cubic control point.
        {"M 0,0 C 0,10 10,10 10,0 S 20,-10 20,0", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}},
         {0, 3, 3, 3, 3, 3, 3}},
        // A quadratic curve is the cubic that traces it.
        {"M 0 0 Q 30 0 30 30", {{0, 0}, {20, 0}, {30, 10}, {30, 30}}, {0, 3, 3, 3}},
        {"M0 0Q10 0 10 10T20 20", {{0, 0}, {6.6667f, 0}, {10, 3.3333f}, {10, 10}, {10, 16.6667f}, {13.3333f, 20}, {20, 20}},
         {0, 3, 3, 3, 3, 3, 3}},
        // After a close the next segment starts a new figure at the old start.
        {"M0 0L10 0L10 10zl5 5", {{0, 0}, {10, 0}, {10, 10}, {0, 0}, {5, 5}}, {0, 1, 0x81, 0, 1}},
        // A zero radius is a straight line; a bad number ends the data there.
        {"M0 0A0 5 0 0 1 20 0", {{0, 0}, {20, 0}}, {0, 1}},
        {"M0 0L10 10L#", {{0, 0}, {10, 10}}, {0, 1}},
        {"", {}, {}},
        {"Z", {}, {}},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.d);
        ExpectNear(p.points, c.points, c.d);
        EXPECT_EQ(p.types, c.types) << c.d;
    }
}

TEST(SvgPathData, ArcsFollowTheirSweep)
{
    // Both arcs are half circles of radius 10 around 10,0. With y pointing down, sweep 1 passes
    // through 10,-10 and sweep 0 through 10,10.
    for (const auto& [sweep, throughY] : {std::pair{"1", -10.0f}, std::pair{"0", 10.0f}}) {
        const std::string d = std::string("M 0 0 A 10 10 0 0 ") + sweep + " 20 0";
        const Parsed p = Parse(d.c_str());
        // A start point and two cubics of three points each, so index 3 is the joint halfway round
        // and index 6 the end.
        ASSERT_EQ(p.points.size(), 7u) << d;
        EXPECT_EQ(p.types[0], 0);
        for (size_t i = 1; i < p.types.size(); ++i)
            EXPECT_EQ(p.types[i], 3);
        EXPECT_NEAR(p.points[3].X, 10.0f, 1e-3) << d;
        EXPECT_NEAR(p.points[3].Y, throughY, 1e-3) << d;
        EXPECT_NEAR(p.points[6].X, 20.0f, 1e-4);
    }
    // Radii too small for the chord grow to reach it.
    const Parsed p = Parse("M0 0a1 1 0 0 1 20 0z");
    ASSERT_FALSE(p.points.empty());
    EXPECT_NEAR(p.points.back().X, 20.0f, 1e-4);
    // A curve point, 3, with the close flag 0x80.
    EXPECT_EQ(p.types.back(), 0x83);
}

TEST(SvgPathData, GrowsPastAnyFixedTable)
{
    QString d = QStringLiteral("M0 0");
    for (int i = 0; i < 15000; ++i)
        d += QStringLiteral(" L%1 %2").arg(i).arg(i % 7);
    CElement e(QStringLiteral("path"));
    e.AddAttribute("d", d);
    std::vector<PointF> points;
    std::vector<BYTE> types;
    // 15,000 lines and the opening move. The first line ends at 0,0, where the path already
    // stands, and is still counted.
    EXPECT_EQ(e.ParsePathData(points, types), 15001);
}

TEST(SvgPathData, Classification)
{
    // The rows expect -1 for empty data, 4 for written line commands alone and 5 for C, S or Q
    // alone. Mixtures, a second move, drawing after Z, an arc, and bare pairs after M all expect
    // 13, even where the bare pairs draw only lines.
    struct Case {
        const char* d;
        int32_t kind;
    } const cases[] = {
        {"", -1},
        {"M0 0 L1 1 C1 1 2 2 3 3", 13},
        {"M0 0 C1 1 2 2 3 3 S4 4 5 5", 5},
        {"M0 0 Q1 1 2 2", 5},
        {"M0 0 L1 1 H5", 4},
        {"M0 0 L1 1 M2 2 L3 3", 13},
        {"M0 0 1 1 2 2", 13},
        {"M0 0 L1 1 Z L5 5", 13},
        {"M0 0 A1 1 0 0 1 2 2", 13},
    };
    for (const Case& c : cases) {
        CElement e(QStringLiteral("path"));
        e.AddAttribute("d", c.d);
        EXPECT_EQ(e.ClassifyPathData(), c.kind) << c.d;
    }
}

} // namespace

// The "5-Piece" segment charts: which cell and name each box of 833 shows, with and without
// the heading-row shift; the arrows of each arrowhead mode; one row or column; the corner radii
// of 836 and 837/838; the heading bold flag a paint stores.
#include "tests/table/ChartFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Gdiplus::GraphicsCall;
using Gdiplus::PointF;

namespace {

std::vector<GraphicsCall> Calls(const charts::Recorded& painted, const char* name)
{
    return painted.recorder.Named(QString::fromLatin1(name));
}

bool Holds(const GraphicsCall& call, PointF p)
{
    for (const PointF& q : call.points)
        if (std::fabs(p.X - q.X) <= 0.01f && std::fabs(p.Y - q.Y) <= 0.01f)
            return true;
    return false;
}

// Where a text's layout stands seen from the centre (300, 200) of a placed chart.
const char* PlaceOf(const Gdiplus::RectF& r)
{
    const float x = r.X + r.Width / 2 - 300, y = r.Y + r.Height / 2 - 200;
    if (std::fabs(x) < 50 && std::fabs(y) < 50)
        return "centre";
    if (std::fabs(x) > std::fabs(y))
        return x > 0 ? "right" : "left";
    return y > 0 ? "below" : "above";
}

void NameEverything(CTableObject& t)
{
    for (int32_t r = 0; r < t.m_nRows; ++r)
        for (int32_t c = 0; c < t.m_nColumns; ++c)
            t.SetCellText(r, c, QStringLiteral("c%1%2").arg(r).arg(c));
    for (int32_t r = 0; r < t.m_nRows; ++r)
        CopyToFixed(t.m_pRows[r].szName, QStringLiteral("row%1").arg(r));
    for (int32_t c = 0; c < t.m_nColumns; ++c)
        CopyToFixed(t.m_pColumns[c].szName, QStringLiteral("col%1").arg(c));
}

// The fills in the arrow colour.
std::vector<GraphicsCall> Arrows(const charts::Recorded& painted, COLORREF fill)
{
    std::vector<GraphicsCall> arrows;
    for (const GraphicsCall& call : Calls(painted, "FillPath"))
        if (call.brushColor == Gdiplus::Color::FromCOLORREF(fill).GetValue())
            arrows.push_back(call);
    return arrows;
}

} // namespace

TEST(SegmentCharts, HeadingBoxesTakeNamesAndCellsByPlace)
{
    const struct {
        bool bShift;
        const char* text;
        const char* place;
    } cases[] = {
        {false, "row0", "centre"}, {false, "c00", "centre"}, {false, "col1", "right"}, {false, "c01", "right"},
        {false, "col2", "left"},   {false, "c02", "left"},   {false, "row1", "below"}, {false, "c11", "below"},
        {false, "row2", "above"},  {false, "c12", "above"},
        // The heading-row shift moves the outer bodies one row down; strips and centre stay.
        {true, "row0", "centre"},  {true, "c00", "centre"},  {true, "col1", "right"},  {true, "c11", "right"},
        {true, "c12", "left"},     {true, "row1", "below"},  {true, "c21", "below"},   {true, "c22", "above"},
    };
    for (int32_t kind : {833, 836})
        for (const auto& c : cases) {
            auto t = charts::Placed(kind);
            t->m_bNoColumnHeadings = c.bShift;
            NameEverything(*t);
            auto painted = charts::Record(*t);
            int found = 0;
            for (const GraphicsCall& call : Calls(*painted, "DrawString"))
                if (call.text == QLatin1String(c.text)) {
                    ++found;
                    EXPECT_STREQ(PlaceOf(call.layout), c.place) << kind << " " << c.text << " " << c.bShift;
                }
            EXPECT_EQ(found, 1) << kind << " " << c.text << " " << c.bShift;
        }
}

TEST(SegmentCharts, FiveCellKindsShowCellsZeroToFourWhateverTheCounts)
{
    const char* places[] = {"centre", "right", "below", "left", "above"};
    for (int32_t kind : {834, 835, 837, 838, 839, 840, 841})
        for (int32_t columns : {5, 9}) {
            auto t = charts::Placed(kind);
            t->ResizeArrays(2, columns);
            for (int32_t k = 0; k < 5; ++k)
                t->SetCellText(0, k, QStringLiteral("k%1").arg(k));
            auto painted = charts::Record(*t);
            const auto texts = Calls(*painted, "DrawString");
            ASSERT_EQ(texts.size(), 5u) << kind;
            for (int32_t k = 0; k < 5; ++k) {
                EXPECT_EQ(texts[k].text, QStringLiteral("k%1").arg(k)) << kind;
                EXPECT_STREQ(PlaceOf(texts[k].layout), places[k]) << kind << " " << k;
            }
        }
}

TEST(SegmentCharts, ArrowheadModes)
{
    // 834 placed: the centre box's right edge E = 300 + 80; mode 1 ends at E + 3, 2 spans
    // E + 3 to E + 57, 3 starts its shaft at E + 15 and points out to E + 57.
    const struct {
        int32_t mode;
        size_t arrows, vertices;
        float left, right;
    } cases[] = {{0, 0, 0, 0, 0}, {1, 4, 7, 383, 425}, {2, 4, 10, 383, 437},
                 {3, 4, 7, 395, 437}, {4, 0, 0, 0, 0},  {7, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        auto t = charts::Placed(834);
        t->m_nTemplateStyle = c.mode;
        auto painted = charts::Record(*t);
        const auto arrows = Arrows(*painted, t->m_clrStripe1);
        ASSERT_EQ(arrows.size(), c.arrows) << c.mode;
        if (arrows.empty())
            continue;
        EXPECT_EQ(arrows[0].points.size(), c.vertices) << c.mode;
        const charts::Bounds right = charts::BoundsOf(arrows[0]);
        EXPECT_NEAR(right.left, c.left, 0.01f) << c.mode;
        EXPECT_NEAR(right.right, c.right, 0.01f) << c.mode;
        // The left arrow is the right one turned about the centre; the one below starts at the
        // centre box's bottom edge 200 + 46.67.
        const charts::Bounds left = charts::BoundsOf(arrows[1]);
        EXPECT_NEAR(left.right, 600 - c.left, 0.01f) << c.mode;
        const charts::Bounds below = charts::BoundsOf(arrows[2]);
        EXPECT_NEAR(below.top, 200 + 280.0f / 6 + (c.left - 380), 0.01f) << c.mode;
        // The tip: outward for mode 3, at the centre box for mode 1.
        if (c.mode == 3) {
            EXPECT_TRUE(Holds(arrows[0], PointF(437, 200)));
        } else if (c.mode == 1) {
            EXPECT_TRUE(Holds(arrows[0], PointF(383, 200)));
        }
    }
}

TEST(SegmentCharts, OneRowOrOneColumnDrawsTheCentreBoxOnly)
{
    for (int32_t kind : {833, 836})
        for (const auto& [rows, columns] : {std::pair{1, 3}, std::pair{3, 1}, std::pair{1, 1}}) {
            auto t = charts::Placed(kind);
            t->ResizeArrays(rows, columns);
            auto painted = charts::Record(*t);
            // The strip and the body of the centre box, then the four arrows.
            EXPECT_EQ(Calls(*painted, "FillPath").size(), 2u + 4u) << kind << " " << rows << "x" << columns;
            EXPECT_EQ(Arrows(*painted, t->m_clrColHeading).size(), 4u + 1u) << kind;
        }
}

TEST(SegmentCharts, CornerRadii)
{
    // 836: the radius is a quarter of the whole-number box height; 837 and 838 keep 20.
    const struct {
        int32_t kind, w, h;
        PointF corner; // where the top-left arc of the centre box starts
    } cases[] = {
        {836, 600, 400, PointF(220, 154 + 23)},
        {836, 1200, 800, PointF(420, 287 + 56)},
        {837, 600, 400, PointF(220, 200 - 140.0f / 3 + 20)},
        {837, 1200, 800, PointF(420, 400 - 340.0f / 3 + 20)},
        {838, 600, 400, PointF(220, 200 - 140.0f / 3 + 20)},
        {838, 1200, 800, PointF(420, 400 - 340.0f / 3 + 20)},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        t->m_rcBounds = CRect(0, 0, c.w, c.h);
        auto painted = charts::Record(*t);
        const auto fills = Calls(*painted, "FillPath");
        // 838 paints the box's shadow first.
        const GraphicsCall& box = fills[c.kind == 838 ? 1 : 0];
        EXPECT_TRUE(Holds(box, c.corner)) << c.kind << " " << c.w;
    }
}

TEST(SegmentCharts, HeadingKindsStoreTheBoldHeadingFlag)
{
    for (int32_t kind : {833, 836, 834}) {
        auto t = charts::Placed(kind);
        t->m_bColHeadingBold = 0;
        charts::Record(*t);
        EXPECT_EQ(t->m_bColHeadingBold, kind == 834 ? 0 : 1) << kind;
    }
}

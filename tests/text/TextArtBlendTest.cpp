// The blend from a text art to the one it is linked to, and the extrusion of warped text
// (back copy, side faces, the extruded outline), on recorded Graphics calls.
#include "TextArtFixture.h"
#include "core/BlendSteps.h"
#include "core/ColorHelpers.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace textart;
using Gdiplus::PointF;

namespace {

PointF Centre(const std::vector<PointF>& points)
{
    const Gdiplus::RectF b = BoundsOf(points);
    return PointF(b.X + b.Width / 2.0f, b.Y + b.Height / 2.0f);
}

// A source text art linked to a target on the page, with boxes of the given places and sizes.
struct BlendPair {
    BlendPair(const CRect& from, const CRect& to)
    {
        Prepare(*source);
        Prepare(*target);
        source->m_rcBounds = from;
        target->m_rcBounds = to;
        source->m_bLinkSource = TRUE;
        source->m_strLinkId = CString("L1");
        target->m_bLinkTarget = TRUE;
        target->m_strLinkId = CString("L1");
        target->m_clrFill = 0xFF0000;
        target->m_clrLine = 0x336699;
        page.m_objects.AddTail(source);
        page.m_objects.AddTail(target);
    }
    ~BlendPair()
    {
        page.m_objects.RemoveAll();
        delete source;
        delete target;
    }
    BlendPair(const BlendPair&) = delete;
    BlendPair& operator=(const BlendPair&) = delete;

    // The blend's calls for a plain rectangle outline standing for the filled text.
    std::vector<GraphicsCall> Blend(const Gdiplus::GraphicsPath* pGiven = nullptr)
    {
        Gdiplus::GraphicsPath path;
        const CRect& r = source->m_rcBounds;
        path.AddRectangle(Gdiplus::RectF(float(r.left), float(r.top), float(r.Width()), float(r.Height())));
        if (pGiven) {
            path.Reset();
            path.AddPath(pGiven, FALSE);
        }
        return Record([&](Gdiplus::Graphics& g) { source->DrawBlend(&g, &path); });
    }

    FakePageView page;
    CTextArtObject* source = new CTextArtObject;
    CTextArtObject* target = new CTextArtObject;
};

} // namespace

TEST(TextArtBlend, StepsFollowTheLargerCentreDistance)
{
    const struct {
        const char* name;
        CRect to;
        int steps;
    } cases[] = {
        {"100 across and 40 down", CRect(100, 40, 200, 90), 100},
        {"40 across and 100 down", CRect(40, 100, 140, 150), 100},
        {"the same centre", CRect(10, -5, 90, 55), 0},
        {"half a unit", CRect(1, 0, 100, 50), 0},
    };
    for (const auto& c : cases) {
        BlendPair pair(CRect(0, 0, 100, 50), c.to);
        pair.target->m_bNoOutline = TRUE;
        EXPECT_EQ(int(Named(pair.Blend(), "FillPath").size()), c.steps) << c.name;
    }
}

TEST(TextArtBlend, CopiesMoveResizeAndRecolourOntoTheTarget)
{
    // Ten steps from a 100 x 50 box to a 200 x 150 box whose centre lies 10 units right.
    BlendPair pair(CRect(0, 0, 100, 50), CRect(-40, -50, 160, 100));
    pair.source->m_clrFill = 0x0A14C8;  // red 200, green 20, blue 10
    pair.target->m_clrFill = 0x6E0015;  // red 21, green 0, blue 110
    pair.target->m_bNoOutline = TRUE;
    const auto fills = Named(pair.Blend(), "FillPath");
    ASSERT_EQ(fills.size(), 10u);
    // The first copy has the source's fill; the last is one step short of the target's:
    // steps of -17.9 red, -2 green, +10 blue, nine of them truncated to -161, -18, +90.
    EXPECT_EQ(fills.front().brushColor, 0xFFC8140Au);
    EXPECT_EQ(fills.back().brushColor, 0xFF270264u);
    // Each copy one step further on and larger; the last has the target's place and size.
    const PointF first = Centre(fills.front().points);
    EXPECT_NEAR(first.X, 51.0f, 1e-3f);
    EXPECT_NEAR(first.Y, 25.0f, 1e-3f);
    const PointF last = Centre(fills.back().points);
    EXPECT_NEAR(last.X, 60.0f, 1e-3f);
    EXPECT_NEAR(last.Y, 25.0f, 1e-3f);
    const auto& p = fills.back().points;
    EXPECT_NEAR(p[2].X - p[0].X, 200.0f, 1e-2f);
    EXPECT_NEAR(p[2].Y - p[0].Y, 150.0f, 1e-2f);
}

TEST(TextArtBlend, CopiesTurnFromTwiceTheRotationTowardsIt)
{
    // The source path carries the rotation already: the copies add 10 x (5 - k) / 5.
    BlendPair pair(CRect(0, 0, 100, 50), CRect(5, 0, 105, 50));
    pair.source->m_nRotation = 10;
    pair.target->m_nRotation = 77;  // the target's own rotation is not read
    pair.target->m_bNoOutline = TRUE;
    const auto fills = Named(pair.Blend(), "FillPath");
    ASSERT_EQ(fills.size(), 5u);
    const float added[] = {10.0f, 8.0f, 6.0f, 4.0f, 2.0f};
    for (size_t k = 0; k < fills.size(); ++k) {
        // The rectangle's top edge (points 0 and 1) turned by the added angle.
        const PointF a = fills[k].points[0], b = fills[k].points[1];
        const float degrees = std::atan2(b.Y - a.Y, b.X - a.X) * 180.0f / 3.14159265f;
        EXPECT_NEAR(degrees, added[k], 1e-3f) << k;
    }
    EXPECT_EQ(pair.target->m_nRotation, 77);
}

TEST(TextArtBlend, ABoxWithoutWidthOrHeightMovesWithoutScaling)
{
    // A source box of no width and no height: the first copy only moves, and every copy
    // stays finite.
    BlendPair pair(CRect(0, 0, 0, 0), CRect(40, 20, 140, 70));
    pair.target->m_bNoOutline = TRUE;
    Gdiplus::GraphicsPath text;
    const PointF tri[3] = {{0, 0}, {10, 0}, {10, 5}};
    text.AddPolygon(tri, 3);
    const auto fills = Named(pair.Blend(&text), "FillPath");
    ASSERT_EQ(fills.size(), 90u);
    for (const GraphicsCall& c : fills)
        for (const PointF& p : c.points)
            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    EXPECT_TRUE(SamePoints(fills.front().points, text.Points(), 1.0f, 0.5f));
}

TEST(TextArtBlend, OutlinesFollowTheTargetAndTheSourceLosesItsOwn)
{
    {
        BlendPair pair(CRect(0, 0, 100, 50), CRect(3, 0, 103, 50));
        const auto calls = pair.Blend();
        const auto strokes = Named(calls, "DrawPath");
        // The source path once, then each of the 3 copies, in the target's opaque line colour.
        ASSERT_EQ(strokes.size(), 4u);
        for (const GraphicsCall& s : strokes) {
            EXPECT_EQ(s.penColor, 0xFF996633u);
            EXPECT_EQ(s.penWidth, 1.0f);
        }
        EXPECT_TRUE(pair.source->m_bNoOutline);
    }
    {
        // Targets that hide their outline give unstroked copies; same centres still stroke the
        // source.
        BlendPair pair(CRect(0, 0, 100, 50), CRect(0, 0, 100, 50));
        EXPECT_EQ(Named(pair.Blend(), "DrawPath").size(), 1u);
        pair.target->m_bNoOutline = TRUE;
        EXPECT_TRUE(PaintCalls(pair.Blend()).empty());
    }
    {
        // Without a target (or with one of another kind) nothing is painted, but the source's
        // outline is gone from the next paint on.
        BlendPair pair(CRect(0, 0, 100, 50), CRect(50, 0, 150, 50));
        pair.target->m_strLinkId = CString("other");
        pair.source->m_bNoOutline = FALSE;
        EXPECT_TRUE(PaintCalls(pair.Blend()).empty());
        EXPECT_TRUE(pair.source->m_bNoOutline);
        const auto paints = PaintsOf(*pair.source);
        EXPECT_TRUE(Named(paints, "DrawPath").empty());
        EXPECT_EQ(Named(paints, "FillPath").size(), 1u);
    }
}

TEST(TextArtBlend, TheStandardAndWarpPaintersBlendAfterTheirFill)
{
    for (const int32_t style : {1, 22}) {
        BlendPair pair(CRect(0, 0, 100, 50), CRect(0, 0, 100, 50));
        pair.source->m_nArtStyle = style;
        pair.source->m_nArtSubStyle = 19;
        pair.target->m_rcBounds = CRect(20, 30, 120, 80);
        // The painters store the measured box first: the target lies a fixed distance away.
        // The warp painter stores the measured box after painting: the second paint blends
        // from it.
        PaintsOf(*pair.source);
        const auto paints = PaintsOf(*pair.source);
        const CRect box = pair.source->m_rcBounds;
        const int32_t steps = BlendPlan::Between(box, pair.target->m_rcBounds).steps;
        ASSERT_GT(steps, 0) << style;
        const auto fills = Named(paints, "FillPath");
        ASSERT_EQ(int(fills.size()), steps + 1) << style;
        EXPECT_EQ(fills[0].brushColor, 0xFFFF0000u) << "the text's own fill first";
        EXPECT_EQ(fills[1].brushColor, 0xFFFF0000u) << "then the first copy in the same colour";
        EXPECT_EQ(paints[1].name, "DrawPath") << "the text stroked in the target's colour";
        EXPECT_EQ(paints[1].penColor, 0xFF996633u);
    }
}

// ---------------------------------------------------------------------------- extrusion

namespace {

// The warped-text extrusion of a path: a rectangle and a Bezier figure.
struct Extruded {
    explicit Extruded(int32_t scale, BOOL filled = TRUE)
    {
        Prepare(art);
        art.m_rcBounds = CRect(20, 30, 220, 130);
        art.m_n3DScale = scale;
        art.m_n3DAxisX = 15;
        art.m_n3DAxisY = -10;
        art.m_bFilled = filled;
        art.m_clrFill2 = 0x102030;
        art.m_fLineWidth = 3.0f;
        front.AddLine(PointF(40, 50), PointF(120, 50));
        front.AddBezier(PointF(120, 50), PointF(140, 60), PointF(140, 90), PointF(120, 100));
        front.CloseFigure();
        calls = PaintCalls(Record([&](Gdiplus::Graphics& g) { art.DrawExtrusion(&front, &g); }));
    }
    CTextArtObject art;
    Gdiplus::GraphicsPath front;
    std::vector<GraphicsCall> calls;
};

} // namespace

TEST(TextArtExtrusion, TheBackCopyScalesAboutTheTopLeftCornerAndMovesByTheAxes)
{
    const struct {
        int32_t scale;
        float s;
    } cases[] = {{10, 1.0f}, {8, 0.8f}};
    for (const auto& c : cases) {
        Extruded e(c.scale);
        ASSERT_FALSE(e.calls.empty());
        const GraphicsCall& back = e.calls[0];
        EXPECT_EQ(back.name, "FillPath");
        EXPECT_EQ(back.brushColor, 0xFF302010u);
        const auto& F = e.front.Points();
        ASSERT_EQ(back.points.size(), F.size());
        for (size_t i = 0; i < F.size(); ++i) {
            EXPECT_NEAR(back.points[i].X, 20.0f + 15.0f + c.s * (F[i].X - 20.0f), 1e-3f) << c.scale;
            EXPECT_NEAR(back.points[i].Y, 30.0f - 10.0f + c.s * (F[i].Y - 30.0f), 1e-3f) << c.scale;
        }
    }
}

TEST(TextArtExtrusion, SideFacesPerSegmentAndAWireFrameWhenUnfilled)
{
    Extruded filled(10);
    // Back face, then line, Bezier, closing line and the figure's closing face, each filled
    // and stroked with the 1-pixel side pen.
    const auto fills = Named(filled.calls, "FillPath");
    const auto strokes = Named(filled.calls, "DrawPath");
    ASSERT_GE(fills.size(), 5u);
    ASSERT_GE(strokes.size(), 4u);
    EXPECT_EQ(strokes[0].penColor, 0xFF302010u);
    EXPECT_EQ(strokes[0].penWidth, 1.0f);
    // The Bezier segment's face: the front Bezier, then the back Bezier reversed.
    const auto face = std::find_if(fills.begin() + 1, fills.end(), [](const GraphicsCall& c) {
        return c.points.size() == 8u;
    });
    ASSERT_NE(face, fills.end());
    const GraphicsCall& bezier = *face;
    const PointF F[4] = {{120, 50}, {140, 60}, {140, 90}, {120, 100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bezier.points[i].X, F[i].X, 1e-3f);
        EXPECT_NEAR(bezier.points[4 + i].X, F[3 - i].X + 15.0f, 1e-3f);
        EXPECT_NEAR(bezier.points[4 + i].Y, F[3 - i].Y - 10.0f, 1e-3f);
    }
    EXPECT_EQ(bezier.types[1] & Gdiplus::PathPointTypePathTypeMask, Gdiplus::PathPointTypeBezier);
    EXPECT_EQ(bezier.types[5] & Gdiplus::PathPointTypePathTypeMask, Gdiplus::PathPointTypeBezier);

    Extruded wire(10, FALSE);
    // Unfilled: the back face is still filled; every side face is only stroked with the main pen.
    const auto wireStrokes = Named(wire.calls, "DrawPath");
    ASSERT_EQ(wire.calls[0].name, "FillPath");
    EXPECT_EQ(wire.calls[0].brushColor, 0xFF302010u);
    EXPECT_EQ(wire.calls[1].name, "DrawPath");
    EXPECT_EQ(wire.calls[1].penColor, 0xFF00FF00u);
    EXPECT_EQ(wire.calls[1].penWidth, 3.0f);
    EXPECT_EQ(wireStrokes.size(), strokes.size());
}

TEST(TextArtExtrusion, TheExtrudedOutlineHoldsTheSideFacesThenTheText)
{
    CTextArtObject art;
    Prepare(art);
    art.m_rcBounds = CRect(20, 30, 140, 80);
    art.m_n3DScale = 10;
    Gdiplus::GraphicsPath text;
    art.BuildPath(&text, Gdiplus::RectF(), 0.0f);  // the text laid out in the box
    Gdiplus::GraphicsPath extruded;
    art.BuildExtrudedPath(&extruded);
    const auto& T = text.Points();
    const auto& E = extruded.Points();
    ASSERT_GT(E.size(), T.size());
    // The text itself comes last, laid out in the stored box.
    const std::vector<PointF> tail(E.end() - std::ptrdiff_t(T.size()), E.end());
    EXPECT_TRUE(SamePoints(tail, T));
    // The side faces start at the first front point and reach its back copy, moved by the
    // axis values.
    EXPECT_NEAR(E[0].X, T[0].X, 1e-3f);
    EXPECT_NEAR(E[0].Y, T[0].Y, 1e-3f);
    const PointF back(T[0].X + 15.0f, T[0].Y - 10.0f);
    EXPECT_TRUE(std::any_of(E.begin(), E.end() - std::ptrdiff_t(T.size()), [&](const PointF& p) {
        return std::abs(p.X - back.X) < 1e-3f && std::abs(p.Y - back.Y) < 1e-3f;
    }));
    art.BuildExtrudedPath(nullptr);
}

// The symbol object: how faces build and paint, the glyph's size floor, resizing and moving,
// the point constructor's rectangle, the shadow strokes, the reflection's gap and perspective
// 5, clip mode 3, the copy's 3D model, the extrusion of cut Bezier runs and the bevel cache.
#include "libraries/CSymbolObject.h"

#include "core/ObjectStyleTypes.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/StringFormat.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// A closed rectangle outline of w x h at the origin, as a library record stores it.
std::unique_ptr<CSymbolObject> Box(float w, float h)
{
    const PointF pts[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const BYTE types[] = {0, 1, 1, 0x81};
    return std::make_unique<CSymbolObject>(pts, types, 4);
}

Gdiplus::GraphicsRecorder Record(CSymbolObject& s, void (CSymbolObject::*paint)(Gdiplus::Graphics&))
{
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    (s.*paint)(g);
    return recorder;
}

} // namespace

TEST(CSymbolObject, FacesBuildAndPaintByTheirSpelling)
{
    struct Case {
        const char* face;
        bool rectangle;   // BuildPath gives the plain rectangle
        bool character;   // the painter draws text
    } cases[] = {
        {"Symbol", true, true},
        {"symbol", true, true},
        {"SYMBOL", true, false},   // built as a rectangle, painted as a filled one
        {"Liberation Sans", false, false},
    };
    for (const Case& c : cases) {
        CSymbolObject s(CString(c.face), 'A');
        s.m_rcBounds = CRect(10, 10, 50, 40);
        s.m_clrFill = RGB(10, 200, 30);
        GraphicsPath path;
        s.BuildPath(&path);
        const bool rect = path.GetPointCount() == 4 && path.Points()[2].X == 40.0f && path.Points()[2].Y == 30.0f;
        EXPECT_EQ(rect, c.rectangle) << c.face;
        const Gdiplus::GraphicsRecorder r = Record(s, &CSymbolObject::PaintBody);
        EXPECT_EQ(r.Named("DrawString").size(), c.character ? 1u : 0u) << c.face;
        if (c.character) {
            const Gdiplus::GraphicsCall call = r.Named("DrawString")[0];
            EXPECT_EQ(call.fontFamily, "Symbol");
            EXPECT_EQ(call.fontSize, 30.0f);
            EXPECT_EQ(call.brushColor, 0xFF0AC81Eu);
            EXPECT_EQ(call.text, "A");
        } else {
            ASSERT_FALSE(r.Named("FillPath").empty()) << c.face;
            EXPECT_EQ(r.Named("FillPath")[0].brushColor, 0xFF0AC81Eu) << c.face;
        }
    }
}

TEST(CSymbolObject, ANarrowGlyphIsBuiltAtTheSmallestEmSizeCentred)
{
    CSymbolObject s(CString("Liberation Sans"), 'H');
    s.m_rcBounds = CRect(0, 0, 4, 40);
    GraphicsPath built;
    s.BuildPath(&built);
    const Gdiplus::FontFamily family(QStringLiteral("Liberation Sans"));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    GraphicsPath expected;
    const char16_t h = u'H';
    expected.AddString(&h, 1, &family, Gdiplus::FontStyleRegular, 6.0f, Gdiplus::RectF(0, 0, 4, 40), &format);
    ASSERT_GT(expected.GetPointCount(), 0);
    EXPECT_EQ(built.Points(), expected.Points());
    Gdiplus::RectF b;
    built.GetBounds(&b);
    EXPECT_NEAR(b.Y + b.Height / 2.0f, 20.0f, 2.0f);
    EXPECT_LT(b.Height, 6.0f);
    // The glyph is kept local in the base outline as well.
    EXPECT_EQ(s.m_path.Points(), expected.Points());
}

TEST(CSymbolObject, ThePointConstructorTakesTheIntegerExtent)
{
    const PointF pts[] = {{0, 0}, {99.7f, 10}, {50, 49.9f}};
    const BYTE types[] = {0, 1, 0x81};
    CSymbolObject s(pts, types, 3);
    EXPECT_EQ(s.m_rcBounds, CRect(0, 0, 99, 49));
    EXPECT_TRUE(s.m_bNoOutline);
    EXPECT_EQ(s.m_nShadowOffsetX, 6);
    EXPECT_EQ(s.m_ptPerspective[3].X, 99.0f);
    // Without arrays or with a count no record holds, no outline.
    EXPECT_EQ(CSymbolObject(pts, nullptr, 3).m_nPoints, 0);
    EXPECT_EQ(CSymbolObject(pts, types, 3001).m_nPoints, 0);
}

TEST(CSymbolObject, ResizingScalesThePointsAndAMoveOnlyMovesTheBounds)
{
    // The outline of 96 x 46 has a bounding rectangle of 100 x 50 (two units round it).
    std::unique_ptr<CSymbolObject> s = Box(96, 46);
    s->m_rcBounds = CRect(2, 2, 98, 48);
    GraphicsPath path;
    s->BuildPath(&path);
    ASSERT_EQ(s->GetBoundingRect(), CRect(0, 0, 100, 50));

    s->SetRect(10, 20, 110, 70);   // same size: a move
    EXPECT_EQ(s->m_rcBounds, CRect(12, 22, 108, 68));
    EXPECT_EQ(s->m_pPoints[2].X, 96.0f);

    s->BuildPath(&path);
    s->SetRect(10, 20, 210, 70);   // twice as wide
    EXPECT_EQ(s->m_pPoints[1].X, 192.0f);
    EXPECT_EQ(s->m_pPoints[2].Y, 46.0f);
    EXPECT_EQ(s->m_rcBounds, CRect(14, 22, 206, 68));
}

TEST(CSymbolObject, AnAxisWithoutExtentIsNotScaled)
{
    // A symbol whose outline and bounding rectangle have no width (a grouped one answers its
    // group rectangle) gets the new edges and keeps finite points.
    std::unique_ptr<CSymbolObject> s = Box(0, 40);
    s->m_bGrouped = TRUE;
    s->m_rcGroup = CRect(5, 5, 5, 45);
    s->SetRect(0, 0, 80, 80);
    for (int i = 0; i < s->m_nPoints; ++i) {
        EXPECT_TRUE(std::isfinite(s->m_pPoints[i].X) && std::isfinite(s->m_pPoints[i].Y));
    }
    EXPECT_EQ(s->m_pPoints[2].Y, 80.0f);
    EXPECT_EQ(s->m_rcBounds.left, 0);
    EXPECT_EQ(s->m_rcBounds.right, 80);
}

TEST(CSymbolObject, ASoftShadowStrokesWiderFirstAndADropShadowFills)
{
    std::unique_ptr<CSymbolObject> s = Box(50, 50);
    s->m_nEffect = 1;
    s->m_nShadowDir = 1;
    s->m_nShadowOffsetX = 3;
    s->m_nShadowOffsetY = 8;
    s->m_byShadowAlpha = 254;
    GraphicsPath path;
    s->BuildPath(&path);
    Gdiplus::GraphicsRecorder r;
    {
        Gdiplus::Graphics g(&r, 200, 200);
        s->DrawShadow(g, path);
    }
    const auto strokes = r.Named("DrawPath");
    ASSERT_EQ(strokes.size(), 3u);
    const float widths[] = {6, 4, 2};
    const uint32_t alphas[] = {254, 0, 2};   // a byte: it wraps past 255
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(strokes[size_t(i)].penWidth, widths[i]);
        EXPECT_EQ(strokes[size_t(i)].penColor >> 24, alphas[i]);
    }
    EXPECT_EQ(strokes[0].points[0].X, 3.0f);
    EXPECT_EQ(strokes[0].points[0].Y, 8.0f);

    s->m_nEffect = 2;
    s->m_nShadowDir = 2;
    r.Clear();
    {
        Gdiplus::Graphics g(&r, 200, 200);
        s->DrawShadow(g, path);
    }
    ASSERT_EQ(r.Named("FillPath").size(), 1u);
    EXPECT_EQ(r.Named("FillPath")[0].points[0].X, -3.0f);
}

TEST(CSymbolObject, TheReflectionLiesBelowByItsGapAndPerspectiveFiveHasNone)
{
    struct Case {
        int32_t style;
        int32_t perspective;
        float top;   // of the mirrored outline, local units; NAN: nothing painted
    } cases[] = {
        {1, 0, 52.0f}, {4, 0, 54.0f}, {8, 0, 56.0f}, {8, 5, NAN},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CSymbolObject> s = Box(40, 50);
        s->m_rcBounds.OffsetRect(100, 100);
        s->m_nEffect = 5;
        s->m_nEffectStyle = c.style;
        s->m_nPerspective = c.perspective;
        const Gdiplus::GraphicsRecorder r = Record(*s, &CSymbolObject::DrawReflection);
        const auto fills = r.Named("FillPath");
        if (std::isnan(c.top)) {
            EXPECT_TRUE(fills.empty()) << c.style;
            continue;
        }
        ASSERT_EQ(fills.size(), 1u) << c.style;
        float top = 1e9f;
        for (const PointF& p : fills[0].points)
            top = std::min(top, p.Y);
        EXPECT_EQ(top, c.top) << "style " << c.style;
        EXPECT_EQ(fills[0].worldToDevice.dy(), 100.0);
    }
}

TEST(CSymbolObject, ClipModeThreeSetsNoClip)
{
    for (int32_t mode : {3, 7, -1}) {
        std::unique_ptr<CSymbolObject> s = Box(20, 20);
        s->m_bClipByObject = TRUE;
        s->m_nClipMode = mode;
        s->m_strGroupId = CString("g");
        Gdiplus::GraphicsRecorder r;
        {
            Gdiplus::Graphics g(&r, 100, 100);
            s->ApplyClipByGroup(&g);
        }
        EXPECT_TRUE(r.Named("SetClip").empty()) << mode;
    }
}

TEST(CSymbolObject, ACopyOwnsItsArraysAndBuildsItsOwn3DModel)
{
    std::unique_ptr<CSymbolObject> s = Box(60, 30);
    s->m_n3DMode = 1;
    s->Build3DModel();
    const CSymbolObject copy(*s);
    EXPECT_NE(copy.m_strId, s->m_strId);
    EXPECT_NE(copy.m_pPoints, s->m_pPoints);
    EXPECT_EQ(copy.m_pPoints[2].X, 60.0f);
    EXPECT_NE(copy.m_p3DModel, nullptr);
    EXPECT_NE(copy.m_p3DModel, s->m_p3DModel);
    EXPECT_EQ(copy.m_hCacheBitmap, nullptr);
}

TEST(CSymbolObject, ExtrusionFacesCutBezierRunsAsLines)
{
    struct Case {
        const char* name;
        std::vector<BYTE> types;
        int faces;   // side figures before the closing one
    } cases[] = {
        {"a whole Bezier run", {0, 3, 3, 3}, 1},
        {"a run cut after one point", {0, 1, 3}, 2},
        {"a run cut after two points", {0, 3, 3}, 2},
        {"lines with close and marker flags", {0, 1, 0x81}, 2},
    };
    for (const Case& c : cases) {
        const PointF all[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        std::unique_ptr<CSymbolObject> s = Box(10, 10);
        s->m_n3DAxisX = 5;
        s->m_n3DAxisY = 7;
        GraphicsPath p(all, c.types.data(), int32_t(c.types.size()));
        s->BuildExtrudedPath(&p);
        // The moved copy, each side face, the closing face and the outline, as figures.
        int figures = 0;
        for (BYTE t : p.Types())
            figures += (t & Gdiplus::PathPointTypePathTypeMask) == 0 ? 1 : 0;
        EXPECT_EQ(figures, 1 + c.faces + 1 + 1) << c.name;
        EXPECT_EQ(p.Points()[0].X, 5.0f) << c.name;
        EXPECT_EQ(p.Points()[0].Y, 7.0f) << c.name;
    }
}

TEST(CSymbolObject, TheBevelPictureIsKeptWhileTheSizeStays)
{
    std::unique_ptr<CSymbolObject> s = Box(40, 30);
    s->m_nEffect = 11;
    s->m_nShadowOffsetX = 3;
    s->m_nShadowOffsetY = 4;
    s->m_clrFill = RGB(200, 40, 40);
    Gdiplus::Bitmap target(100, 100);
    for (int i = 0; i < 3; ++i) {
        Gdiplus::Graphics g(&target);
        s->DrawBevel(g);
    }
    EXPECT_EQ(s->m_nBevelBuilds, 1);
    Gdiplus::Color c;
    target.GetPixel(20, 15, &c);
    EXPECT_GT(c.GetR(), 150);
    EXPECT_GT(c.GetA(), 200);
    // A new size makes a new picture.
    s->m_pPoints[1].X = s->m_pPoints[2].X = 60.0f;
    Gdiplus::Graphics g(&target);
    s->DrawBevel(g);
    EXPECT_EQ(s->m_nBevelBuilds, 2);
}

// Every effect and fill type through Draw on a page's device context, for an outline and a
// font character: each paints something inside or below its rectangle and nothing far outside.
TEST(CSymbolObject, EveryEffectAndFillPaintsWithinItsPlace)
{
    const int32_t effects[] = {0, 1, 2, 3, 4, 5, 6, 11, 15, 16};
    const int32_t fills[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (bool glyph : {false, true}) {
        for (int32_t effect : effects) {
            for (int32_t fill : fills) {
                std::unique_ptr<CSymbolObject> s =
                    glyph ? std::make_unique<CSymbolObject>(CString("Liberation Sans"), 'M') : Box(60, 40);
                s->m_rcBounds = CRect(60, 50, 120, 90);
                s->m_nEffect = effect;
                s->m_nFillType = fill;
                s->m_nShadowDir = 1;
                s->m_nShadowOffsetX = s->m_nShadowOffsetY = 4;
                s->m_nEffectStyle = 1;
                s->m_clrFill = RGB(200, 30, 30);
                s->m_clrFill2 = RGB(30, 30, 200);
                s->m_nPattern = 3;
                s->m_gradient.nCount = 2;
                s->m_gradient.aColors[1] = 0xFF00FF00;
                s->m_gradient.aPositions[1] = 1.0f;
                s->m_fGradientRadius = 20.0f;
                s->m_ptGradientCenter = PointF(30, 20);
                QImage page(240, 200, QImage::Format_ARGB32_Premultiplied);
                page.fill(Qt::white);
                {
                    CDC dc;
                    dc.AttachImage(&page);
                    s->Draw(&dc);
                }
                int inside = 0, outside = 0;
                QPoint firstOutside;
                for (int y = 0; y < page.height(); ++y)
                    for (int x = 0; x < page.width(); ++x) {
                        if (page.pixel(x, y) == 0xFFFFFFFFu)
                            continue;
                        const bool near = x >= 30 && x < 200 && y >= 20 && y < 195;
                        if (!near && outside == 0)
                            firstOutside = QPoint(x, y);
                        (near ? inside : outside) += 1;
                    }
                // Without fill (type 0, or a texture that cannot be read) and without an outline
                // only the effects that paint on their own show.
                const bool paintsNothing = (fill == 0 || fill == 5) && s->m_bNoOutline && effect != 3 && effect != 4 && effect != 15 &&
                                           effect != 16 && effect != 6 && effect != 11 && effect != 1 && effect != 2;
                if (!paintsNothing) {
                    EXPECT_GT(inside, 0) << "glyph " << glyph << " effect " << effect << " fill " << fill;
                }
                EXPECT_EQ(outside, 0) << "glyph " << glyph << " effect " << effect << " fill " << fill << " at "
                                      << firstOutside.x() << ", " << firstOutside.y();
            }
        }
    }
}

#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Gdiplus;

namespace {

constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kBlack = 0xFF000000;

struct PixelProbe {
    int x, y;
    bool ink;
};

Bitmap PaintWhite(int w, int h, const std::function<void(Graphics&)>& paint)
{
    Bitmap bmp(w, h);
    {
        Graphics g(&bmp);
        g.Clear(Color(kWhite));
        paint(g);
    }
    return bmp;
}

void ExpectInk(const Bitmap& b, std::initializer_list<PixelProbe> probes)
{
    for (const PixelProbe& p : probes) {
        Color c;
        ASSERT_EQ(b.GetPixel(p.x, p.y, &c), Ok);
        EXPECT_EQ(c.GetValue() != kWhite, p.ink) << "pixel (" << p.x << ", " << p.y << ")";
    }
}

} // namespace

// {0, .2, .6, 1} on width 10 along y = 50 from left to right: fraction 0 at y = 45 (the
// pen's left walking east, y down). Bands cover rows 45-46 and 51-54; rows 47-50 stay white.
TEST(GraphicsStroke, CompoundPenPaintsItsBandsOnly)
{
    const Bitmap b = PaintWhite(120, 100, [](Graphics& g) {
        Pen pen(Color(kBlack), 10);
        const REAL bands[] = {0, .2f, .6f, 1};
        pen.SetCompoundArray(bands, 4);
        g.DrawLine(&pen, 10.0f, 50.0f, 110.0f, 50.0f);
    });
    ExpectInk(b, {{60, 44, false}, {60, 45, true}, {60, 46, true}, {60, 48, false}, {60, 50, false},
                  {60, 52, true}, {60, 54, true}, {60, 55, false}});
}

TEST(GraphicsStroke, ArrowCapOnOpenEndsOnly)
{
    const Bitmap b = PaintWhite(140, 140, [](Graphics& g) {
        Pen pen(Color(kBlack), 4);
        AdjustableArrowCap arrow(4, 4, TRUE);
        pen.SetCustomEndCap(&arrow);
        g.DrawLine(&pen, 10.0f, 30.0f, 110.0f, 30.0f);
        // The same pen round a closed rectangle draws no head.
        g.DrawRectangle(&pen, 20.0f, 70.0f, 80.0f, 40.0f);
    });
    // Head: tip at x = 110, base 16 back at x = 94, 16 across; the line is 4 wide.
    ExpectInk(b, {{100, 30, true}, {100, 25, true}, {96, 23, true}, {100, 22, false}, {60, 27, false},
                  {112, 30, false}, {60, 30, true}});
    // The rectangle's stroke is 2 either side of its edges and nothing more.
    ExpectInk(b, {{100, 90, true}, {104, 90, false}, {60, 70, true}, {60, 66, false}, {96, 90, false}});
}

// A closed figure has no ends, so no cap of any kind shows on it: an arrow-capped pen paints
// exactly what the same pen without caps paints, at any width and join.
TEST(GraphicsStroke, ClosedFiguresPaintAlikeWhateverTheCaps)
{
    const struct {
        REAL width;
        LineJoin join;
    } pens[] = {{1, LineJoinMiter}, {3, LineJoinRound}, {12, LineJoinRound}, {7, LineJoinBevel}};
    const auto paint = [](REAL width, LineJoin join, bool capped) {
        const Bitmap b = PaintWhite(160, 120, [&](Graphics& g) {
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            Pen pen(Color(kBlack), width);
            pen.SetLineJoin(join);
            AdjustableArrowCap arrow(4, 4, TRUE);
            if (capped) {
                pen.SetCustomEndCap(&arrow);
                pen.SetStartCap(LineCapRoundAnchor);
            }
            g.DrawEllipse(&pen, 20.0f, 15.0f, 70.0f, 45.0f);
            GraphicsPath figure;
            figure.AddArc(100.0f, 60.0f, 40.0f, 40.0f, 0.0f, 270.0f);
            figure.AddLine(120.0f, 60.0f, 140.0f, 110.0f);
            figure.CloseFigure();
            g.DrawPath(&pen, &figure);
        });
        return b.GetNativeImage()->copy();
    };
    for (const auto& p : pens) {
        SCOPED_TRACE(p.width);
        EXPECT_TRUE(paint(p.width, p.join, true) == paint(p.width, p.join, false));
    }
}

TEST(GraphicsStroke, SquareEndsWithFlatDashes)
{
    // Width 4, dash {3,1}: dashes 12 on, 4 off from x = 20; square ends reach 2 beyond.
    const Bitmap b = PaintWhite(100, 20, [](Graphics& g) {
        Pen pen(Color(kBlack), 4);
        pen.SetLineCap(LineCapSquare, LineCapSquare, DashCapFlat);
        pen.SetDashStyle(DashStyleDash);
        g.DrawLine(&pen, 20.0f, 10.0f, 76.0f, 10.0f);
    });
    ExpectInk(b, {{18, 10, true}, {17, 10, false}, {31, 10, true}, {33, 10, false}, {35, 10, false},
                  {36, 10, true}, {77, 10, true}, {79, 10, false}});
}

TEST(GraphicsStroke, GradientPenWithCompoundBandsUsesThePenBrush)
{
    const Bitmap b = PaintWhite(120, 40, [](Graphics& g) {
        LinearGradientBrush ramp(PointF(10, 0), PointF(110, 0), Color(0xFFFF0000), Color(0xFF0000FF));
        Pen pen(&ramp, 10);
        const REAL bands[] = {0, .3f, .7f, 1};
        pen.SetCompoundArray(bands, 4);
        g.DrawLine(&pen, 10.0f, 20.0f, 110.0f, 20.0f);
    });
    Color left, right, gap;
    b.GetPixel(12, 16, &left);
    b.GetPixel(108, 16, &right);
    b.GetPixel(60, 20, &gap);
    EXPECT_GT(left.GetR(), 200);
    EXPECT_LT(left.GetB(), 60);
    EXPECT_GT(right.GetB(), 200);
    EXPECT_LT(right.GetR(), 60);
    EXPECT_EQ(gap.GetValue(), kWhite);
}

// The combined clip is kept between calls; every change to it must show in the next draw.
TEST(GraphicsStroke, ClipChangesTakeEffectBetweenDraws)
{
    const Bitmap b = PaintWhite(40, 10, [](Graphics& g) {
        SolidBrush red{Color(0xFFFF0000)}, blue{Color(0xFF0000FF)}, green{Color(0xFF00FF00)}, black{Color(kBlack)};
        g.SetClip(RectF(0, 0, 10, 10));
        g.FillRectangle(&red, 0, 0, 40, 10);
        const GraphicsState s = g.Save();
        g.ResetClip();
        g.FillRectangle(&blue, 20, 0, 10, 10);
        g.Restore(s);
        g.FillRectangle(&green, 0, 0, 40, 10);
        g.TranslateClip(30.0f, 0.0f);
        g.FillRectangle(&black, 0, 0, 40, 5);
    });
    auto at = [&b](int x, int y) {
        Color c;
        b.GetPixel(x, y, &c);
        return c.GetValue();
    };
    EXPECT_EQ(at(5, 5), 0xFF00FF00u);
    EXPECT_EQ(at(15, 5), kWhite);
    EXPECT_EQ(at(25, 5), 0xFF0000FFu);
    EXPECT_EQ(at(35, 2), kBlack);
    EXPECT_EQ(at(35, 7), kWhite);
}

// Painter tests read every pen setting from the log, as it was when the call was made.
TEST(GraphicsStroke, RecorderKeepsThePenAsDrawn)
{
    GraphicsRecorder rec;
    Graphics g(&rec, 100, 100);
    Pen pen(Color(kBlack), 3);
    const REAL bands[] = {0, .3f, .7f, 1};
    pen.SetCompoundArray(bands, 4);
    pen.SetLineCap(LineCapRound, LineCapTriangle, DashCapRound);
    pen.SetLineJoin(LineJoinBevel);
    g.DrawLine(&pen, 0.0f, 0.0f, 50.0f, 0.0f);
    pen.SetLineJoin(LineJoinMiter);
    pen.SetWidth(9);
    SolidBrush brush{Color(0xFF336699)};
    g.FillRectangle(&brush, 1.0f, 2.0f, 3.0f, 4.0f);

    ASSERT_EQ(rec.Calls().size(), 2u);
    const GraphicsCall& line = rec.Calls()[0];
    ASSERT_NE(line.pen, nullptr);
    EXPECT_EQ(line.pen->GetLineJoin(), LineJoinBevel);
    EXPECT_EQ(line.pen->GetStartCap(), LineCapRound);
    EXPECT_EQ(line.pen->GetEndCap(), LineCapTriangle);
    EXPECT_EQ(line.pen->GetCompoundArrayCount(), 4);
    EXPECT_FLOAT_EQ(line.pen->GetWidth(), 3);
    EXPECT_EQ(line.brush, nullptr);
    const GraphicsCall& fill = rec.Calls()[1];
    EXPECT_EQ(fill.pen, nullptr);
    ASSERT_NE(fill.brush, nullptr);
    EXPECT_EQ(fill.brush->GetType(), BrushTypeSolidColor);
}

// A pen thinner than a device pixel still draws one pixel, with or without dashes and caps.
TEST(GraphicsStroke, SubpixelPensDrawOnePixel)
{
    for (LineCap cap : {LineCapFlat, LineCapTriangle}) {
        const Bitmap b = PaintWhite(60, 20, [cap](Graphics& g) {
            Pen pen(Color(kBlack), 0.3f);
            pen.SetLineCap(cap, cap, DashCapFlat);
            g.DrawLine(&pen, 5.0f, 10.0f, 55.0f, 10.0f);
            g.ScaleTransform(0.1f, 0.1f);
            Pen wide(Color(kBlack), 4); // 0.4 device pixels
            g.DrawLine(&wide, 50.0f, 150.0f, 550.0f, 150.0f);
        });
        ExpectInk(b, {{30, 10, true}, {30, 9, false}, {30, 11, false}, {30, 15, true}, {30, 14, false}});
    }
}

// Pixel centres on whole coordinates: a 1-unit line at y = 10 covers row 10 only, a 2-unit
// line rows 9 and 10, aliased; a 3-unit line filled as an outline (its start cap is a
// triangle) rows 9 to 11.
TEST(GraphicsStroke, AliasedLinesFollowThePixelGrid)
{
    struct Case {
        REAL width;
        LineCap cap;
        int firstRow, lastRow;
    };
    const Case cases[] = {{1, LineCapFlat, 10, 10}, {2, LineCapFlat, 9, 10}, {3, LineCapTriangle, 9, 11}};
    for (const Case& c : cases) {
        const Bitmap b = PaintWhite(60, 20, [&c](Graphics& g) {
            Pen pen(Color(kBlack), c.width);
            pen.SetLineCap(c.cap, LineCapFlat, DashCapFlat);
            g.DrawLine(&pen, 5.0f, 10.0f, 55.0f, 10.0f);
        });
        for (int y = 6; y <= 14; ++y) {
            Color px;
            b.GetPixel(30, y, &px);
            EXPECT_EQ(px.GetValue() != kWhite, y >= c.firstRow && y <= c.lastRow) << "width " << c.width << " row " << y;
        }
    }
}

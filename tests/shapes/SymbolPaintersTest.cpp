// The Symbol painters watched call by call: the pattern fill in place of the fill painters,
// who draws the shadow, the kinds that ignore the brush, the balloon's alternating shades, the
// stroked parts' pens, parts that turn with the outline, and what `m_path` keeps.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"
#include "support/FakePageView.h"
#include "tests/shapes/PainterRecording.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class SymbolPaintersTest : public PainterRecordingTest {
protected:
    static CDrawObject Symbol(int32_t kind, int32_t group = 4)
    {
        CDrawObject shape(group, 10, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(40, 120, 200), 0, 0, 120, 80);
        shape.m_rcBounds = CRect(0, 0, 120, 80);
        shape.m_rcShape = shape.m_rcBounds;
        shape.m_nFillType = 1;
        shape.m_clrFill2 = RGB(200, 60, 20);
        return shape;
    }
    // The calls as a comparable list: name, points, pen and brush colours.
    struct Seen {
        QString name;
        std::vector<PointF> points;
        ARGB pen, brush;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> Calls() const
    {
        std::vector<Seen> out;
        for (const GraphicsCall& c : m_recorder.Calls())
            out.push_back({c.name, c.points, c.penColor, c.brushColor});
        return out;
    }
    // The stroke widths of the drawing calls in the line colour, in order.
    std::vector<float> LineStrokes() const
    {
        std::vector<float> widths;
        for (const GraphicsCall& c : m_recorder.Named(QStringLiteral("DrawPath")))
            if (c.hasPen && c.penColor == 0xFF000000)
                widths.push_back(c.penWidth);
        return widths;
    }

};

TEST_F(SymbolPaintersTest, PatternFillReplacesEveryFillPainter)
{
    for (int32_t group : {4, 5})
        for (int32_t kind = 1; kind <= 30; ++kind) {
            SCOPED_TRACE(testing::Message() << "group " << group << " kind " << kind);
            CDrawObject shape = Symbol(kind, group);
            shape.m_nFillType = 6;
            m_recorder.Clear();
            PaintBody(shape);
            const auto painted = Calls();

            // The same as the pattern and the outline alone: no solid part, gradient or stroke
            // of a fill painter.
            CDrawObject alone = Symbol(kind, group);
            alone.m_nFillType = 6;
            m_recorder.Clear();
            alone.FillPattern(m_graphics);
            alone.DrawSymbol(&m_graphics, &m_pen);
            EXPECT_EQ(painted, Calls());
        }
}

TEST_F(SymbolPaintersTest, ShadowComesFromTheFillPainterWhenFilledAndFromBothWhenAnUnfilledFillRuns)
{
    const auto ownGeometry = [](int32_t kind) { return kind == 2 || kind == 5 || kind == 13 || kind == 14; };
    for (int32_t kind = 1; kind <= 30; ++kind) {
        // The scale's needle brings a shadow of its own.
        const int fromFill = ownGeometry(kind) ? 0 : kind == 11 ? 2 : 1;
        const struct {
            BOOL bFilled;
            int32_t nFillType;
            int fills, strokes;
        } cases[] = {
            {TRUE, 1, fromFill, 0},     // filled: the outline painter draws none
            {TRUE, 2, fromFill, 0},
            {FALSE, 1, 0, 1},           // no fill painter: the outline painter's
            {FALSE, 2, 0, fromFill + 1}, // the gradient runs the fill painter too
            {FALSE, 5, 0, fromFill + 1}, // and so does a texture
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " filled " << c.bFilled << " type " << c.nFillType);
            CDrawObject shape = Symbol(kind);
            PaintShadowed(shape, c.bFilled, c.nFillType);
            EXPECT_EQ(ShadowFills(), c.fills);
            EXPECT_EQ(ShadowStrokes(), c.strokes);
        }
    }
}

TEST_F(SymbolPaintersTest, UmbrellaMonitorAndBalloonLookTheSameUnderAnyBrush)
{
    Gdiplus::SolidBrush red{Color(0xFFFF0000)};
    Gdiplus::LinearGradientBrush gradient(RectF(0, 0, 120, 80), Color(0xFF0000FF), Color(0xFFFFFFFF),
                                          Gdiplus::LinearGradientModeHorizontal);
    Gdiplus::Brush* brushes[] = {&m_brush, &red, &gradient, nullptr};
    for (int32_t kind : {2, 5, 13}) {
        std::vector<std::vector<Seen>> looks;
        for (Gdiplus::Brush* brush : brushes) {
            CDrawObject shape = Symbol(kind);
            m_recorder.Clear();
            shape.FillSymbol(&m_graphics, brush);
            looks.push_back(Calls());
        }
        EXPECT_FALSE(looks[0].empty()) << kind;
        for (const auto& look : looks)
            EXPECT_EQ(look, looks[0]) << kind;
    }
    // The gift box has its own geometry but fills its faces with the brush.
    CDrawObject box = Symbol(14);
    m_recorder.Clear();
    box.FillSymbol(&m_graphics, &red);
    EXPECT_EQ(Count("FillPath", [](const GraphicsCall& c) { return c.brushColor == 0xFFFF0000; }), 5);
}

TEST_F(SymbolPaintersTest, PartsTakeTheObjectsColoursMadeOpaque)
{
    CDrawObject umbrella = Symbol(2);
    umbrella.m_byFillAlpha = 0x40;
    m_recorder.Clear();
    umbrella.FillSymbol(&m_graphics, nullptr);
    const auto fills = m_recorder.Named(QStringLiteral("FillPath"));
    ASSERT_EQ(fills.size(), 4u);
    // Shaft in the line colour, then the second fill, the fill and the second fill again.
    EXPECT_EQ(fills[0].brushColor, 0xFF000000);
    EXPECT_EQ(fills[1].brushColor, 0xFFC83C14);
    EXPECT_EQ(fills[2].brushColor, 0xFF2878C8);
    EXPECT_EQ(fills[3].brushColor, 0xFFC83C14);

    // The monitor: frame, screen, foot and neck, then the three buttons together.
    CDrawObject monitor = Symbol(5);
    m_recorder.Clear();
    monitor.FillSymbol(&m_graphics, nullptr);
    const auto parts = m_recorder.Named(QStringLiteral("FillPath"));
    ASSERT_EQ(parts.size(), 5u);
    const ARGB colours[] = {0xFF000000, 0xFF2878C8, 0xFF000000, 0xFF000000, 0xFFC83C14};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(parts[i].brushColor, colours[i]) << i;
    // The filled neck is 0.4 A1 wide (28.8 units), the outline's 0.3 A1 (21.6).
    EXPECT_FLOAT_EQ(parts[3].points[1].X - parts[3].points[0].X, 0.4f * 0.6f * 120);
    EXPECT_EQ(parts[4].points.size(), 3u * 13u);
}

TEST_F(SymbolPaintersTest, BalloonGoresAlternateDarkAndLightWhateverTheirFill)
{
    const ARGB light = 0xFF000000u | LightenColor(RGB(40, 120, 200), 30);
    const ARGB dark = 0xFF000000u | DarkenColor(RGB(200, 60, 20), 40);
    CDrawObject balloon = Symbol(13);
    m_recorder.Clear();
    balloon.FillSymbol(&m_graphics, nullptr);
    const auto gores = m_recorder.Named(QStringLiteral("FillPath"));
    ASSERT_EQ(gores.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(gores[i].brushColor, i % 2 == 0 ? dark : light) << i;
        EXPECT_EQ(gores[i].brushType, Gdiplus::BrushTypeLinearGradient) << i;
    }
    // A path gradient fills every gore with its own brush.
    balloon.m_nFillType = 3;
    m_recorder.Clear();
    balloon.FillSymbol(&m_graphics, nullptr);
    const auto radial = m_recorder.Named(QStringLiteral("FillPath"));
    ASSERT_EQ(radial.size(), 4u);
    for (const GraphicsCall& c : radial)
        EXPECT_EQ(c.brushType, Gdiplus::BrushTypePathGradient);
}

TEST_F(SymbolPaintersTest, StrokedPartsUseTheirFactorOfTheLineWidth)
{
    const struct {
        int32_t kind;
        BOOL bNoOutline;
        std::vector<float> widths;
    } cases[] = {
        {20, FALSE, {6.0f}},                   // the apple's stalk, three line widths
        {21, FALSE, {4.0f}},                   // the chili's, two
        {8, FALSE, {0.02f * 0.7f * 120.0f}},   // the coffee cup's handle, 0.02 A1 w
        {11, FALSE, {2.0f}},                   // the scale's needle
        {11, TRUE, {}},
        {12, FALSE, {2.0f, 6.0f, 2.0f}},       // the watch's rim, long ticks, short ticks
        {12, TRUE, {}},
        {1, FALSE, {}},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Symbol(c.kind);
        shape.m_fLineWidth = 2.0f;
        shape.m_bNoOutline = c.bNoOutline;
        m_recorder.Clear();
        shape.FillSymbol(&m_graphics, &m_brush);
        EXPECT_EQ(LineStrokes(), c.widths) << c.kind << " no outline " << c.bNoOutline;
        // Retraced ticks, hubs and handles end flat: no miter reaches beyond a line's end.
        for (const GraphicsCall& call : m_recorder.Named(QStringLiteral("DrawPath"))) {
            if (call.pen && call.penColor == 0xFF000000) {
                EXPECT_EQ(call.pen->GetLineJoin(), Gdiplus::LineJoinBevel) << c.kind;
            }
        }
    }
    // The watch's ticks: 13 long (every fifth of 61) and 48 short, each out and back (the
    // line back starts on the point it leaves, as GDI+ adds it).
    CDrawObject watch = Symbol(12);
    m_recorder.Clear();
    watch.FillSymbol(&m_graphics, &m_brush);
    const auto strokes = m_recorder.Named(QStringLiteral("DrawPath"));
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[1].points.size(), 13u * 4u);
    EXPECT_EQ(strokes[2].points.size(), 48u * 4u);
}

TEST_F(SymbolPaintersTest, PartsTurnAndFlipWithTheOutline)
{
    for (int32_t rotation : {0, 90, 30}) {
        SCOPED_TRACE(rotation);
        CDrawObject cup = Symbol(8);
        cup.m_nRotation = rotation;
        cup.m_bFlipH = rotation == 30;
        m_recorder.Clear();
        cup.FillSymbol(&m_graphics, &m_brush);
        cup.DrawSymbol(&m_graphics, &m_pen);
        const auto strokes = m_recorder.Named(QStringLiteral("DrawPath"));
        ASSERT_EQ(strokes.size(), 2u);
        // The handle is the outline's last figure: its stroke lies on it, turned or not.
        const std::vector<PointF>& handle = strokes[0].points;
        const std::vector<PointF>& outline = strokes[1].points;
        ASSERT_EQ(handle.size(), 8u);
        ASSERT_GE(outline.size(), handle.size());
        EXPECT_TRUE(std::equal(handle.begin(), handle.end(), outline.end() - 8));
        if (rotation != 0) {
            CDrawObject straight = Symbol(8);
            GraphicsPath unturned;
            straight.BuildSymbolPath(&unturned, 0, 0, 120, 80);
            EXPECT_FALSE(std::equal(handle.begin(), handle.end(), unturned.Points().end() - 8));
        }
    }
}

TEST_F(SymbolPaintersTest, KindsOutsideTheTablePaintNothing)
{
    for (int32_t kind : {0, 31, -1}) {
        CDrawObject shape = Symbol(kind);
        DropShadow(shape);
        m_recorder.Clear();
        PaintBody(shape);
        for (const GraphicsCall& c : m_recorder.Calls())
            EXPECT_TRUE(c.points.empty()) << kind << " " << c.name.toStdString();
        EXPECT_EQ(shape.m_path.GetPointCount(), 0) << kind;
    }
}

TEST_F(SymbolPaintersTest, OutlineKeepsWhatTheLastPainterPassedThroughTheEffects)
{
    // With the outline painted, the transformed outline.
    CDrawObject monitor = Symbol(5);
    PaintBody(monitor);
    CDrawObject built = Symbol(5);
    GraphicsPath outline;
    built.BuildSymbolPath(&outline, 0, 0, 120, 80);
    EXPECT_TRUE(SamePath(monitor.m_path, outline));

    // Without, the last part of the fill painter: the monitor's three buttons.
    CDrawObject noOutline = Symbol(5);
    noOutline.m_bNoOutline = TRUE;
    PaintBody(noOutline);
    EXPECT_EQ(noOutline.m_path.GetPointCount(), 3 * 13);
    const RectF b = BoundsOf(noOutline.m_path);
    EXPECT_NEAR(b.X, 60 + 0.3f * 0.6f * 120, 0.01f);
}

// Every kind painted, filled and unfilled, whatever the stored ratios, sweep and frame: the
// paint ends and `m_path` holds a bounded outline.
TEST_F(SymbolPaintersTest, HostileParametersPaintAndEnd)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float a1, a2;
        int32_t n;
        CRect frame;
    } cases[] = {
        {kNaN, kNaN, 0, CRect(0, 0, 120, 80)},
        {1e9f, -1e9f, std::numeric_limits<int32_t>::max(), CRect(0, 0, 120, 80)},
        {1e-40f, 1e-40f, std::numeric_limits<int32_t>::min(), CRect(0, 0, 120, 80)},
        {0.5f, 0.2f, 180, CRect(-1000000000, -1000000000, 1000000000, 1000000000)},
        {0.5f, 0.2f, 180, CRect(10, 10, 10, 10)},
        {0.5f, 0.2f, 180, CRect(50, 50, 10, 20)},
    };
    Gdiplus::Bitmap bitmap(64, 64);
    Gdiplus::Graphics graphics(&bitmap);
    for (int32_t kind = 1; kind <= 30; ++kind)
        for (const auto& c : cases)
            for (BOOL bFilled : {TRUE, FALSE}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " " << c.a1 << " " << c.a2 << " " << c.n);
                CDrawObject shape = Symbol(kind);
                shape.m_fAdjust1 = c.a1;
                shape.m_fAdjust2 = c.a2;
                shape.m_nShapeAngle = c.n;
                shape.m_bFilled = bFilled;
                shape.m_rcBounds = shape.m_rcShape = c.frame;
                shape.DrawToGraphics(&graphics);
                EXPECT_LE(shape.m_path.GetPointCount(), 20000);
            }
}

} // namespace

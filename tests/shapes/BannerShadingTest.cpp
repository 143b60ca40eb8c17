// The Banner fill by kind: the fold shade colour, which kinds shade and when, the rolls'
// whole-unit gradient strips and their blends, and what goes through the path effects.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/SolidBrush.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::GraphicsCall;
using Gdiplus::RectF;

namespace {

constexpr COLORREF kFill = RGB(200, 100, 50);
constexpr ARGB kFillArgb = 0xFFC86432;
constexpr ARGB kShade = 0xFF700CDA;  // (200, 100, 50) less 88 each, blue wrapping to 218

class BannerShadingTest : public ::testing::Test {
protected:
    static CDrawObject Banner(int32_t kind, int w = 120, int h = 80)
    {
        CDrawObject shape(4, 4, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, kFill, 0, 0, w, h);
        shape.m_rcBounds = CRect(0, 0, w, h);
        shape.m_rcShape = shape.m_rcBounds;
        shape.m_nFillType = 1;
        return shape;
    }
    std::vector<GraphicsCall> Fills()
    {
        std::vector<GraphicsCall> out;
        for (const GraphicsCall& call : m_recorder.Calls())
            if (call.name.startsWith(QLatin1String("Fill")))
                out.push_back(call);
        return out;
    }
    int ShadeFills()
    {
        int n = 0;
        for (const GraphicsCall& call : Fills())
            n += call.brushColor == kShade;
        return n;
    }

    FakePageView m_view;
    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 400, 400};
    Gdiplus::SolidBrush m_brush{Color(kFillArgb)};
};

TEST_F(BannerShadingTest, ShadeIsTheFillLessEightyEightWrapping)
{
    const struct {
        COLORREF fill;
        ARGB shade;
    } cases[] = {
        {RGB(200, 100, 50), 0xFF700CDA},
        {RGB(0, 88, 255), 0xFFA800A7},
        {RGB(87, 89, 88), 0xFFFF0100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDrawObject::BannerShadeColor(c.fill), c.shade) << std::hex << c.fill;
}

TEST_F(BannerShadingTest, WhichKindsShadeAndInWhatOrder)
{
    // F: the outline with the brush; S: a fold in the shade; R: a roll; B: the sheet.
    const struct {
        int32_t kind;
        int32_t effect;
        const char* order;
    } cases[] = {
        {1, 0, "FS"}, {1, 2, "F"},  {1, 1, "F"}, {2, 0, "FS"}, {2, 2, "F"}, {3, 0, "RRB"}, {4, 0, "RRB"},
        {5, 0, "FS"}, {5, 2, "FS"}, {6, 0, "FS"}, {7, 0, "FS"}, {8, 0, "F"}, {9, 0, "SF"},  {10, 0, "SF"},
        {11, 0, "F"}, {12, 0, "F"}, {13, 0, "F"}, {20, 0, "F"}, {21, 0, "F"},
    };
    for (const auto& c : cases) {
        m_recorder.Clear();
        CDrawObject shape = Banner(c.kind);
        shape.m_nEffect = c.effect;
        // A soft or drop shadow paints under the fill: leave it out of the count.
        shape.m_byShadowAlpha = 0;
        shape.FillBannerShading(&m_graphics, &m_brush, &shape.m_path);
        std::string order;
        for (const GraphicsCall& call : Fills()) {
            if (call.brushType == Gdiplus::BrushTypeLinearGradient)
                order += 'R';
            else if (call.brushColor == kShade)
                order += 'S';
            else if (call.name == QLatin1String("FillRectangle"))
                order += 'B';
            else
                order += 'F';
        }
        EXPECT_EQ(order, c.order) << "kind " << c.kind << " effect " << c.effect;
    }
}

TEST_F(BannerShadingTest, FoldsShowInTheShadeUnderThePanel)
{
    // Kind 1 on (0, 0, 120, 80) with A1 0.7 and A2 0.05: the left fold runs from the panel's
    // edge at 18 to 0.4 w + 0.05 h = 52 between 0.9 h and 0.95 h; kind 2's triangle under
    // the panel's corner from (48, 80) up to (14, 74).
    const struct {
        int32_t kind;
        int x, y;
        ARGB color;
    } cases[] = {
        {1, 35, 74, kShade},
        {1, 35, 60, kFillArgb},
        {2, 44, 77, kShade},
        // Kind 7's fold: the triangle (39, 55.7), (18, 63.3), (39, 74.3) under the panel's
        // left half; the tail beside it keeps the fill.
        {7, 33, 66, kShade},
        {7, 10, 40, kFillArgb},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Banner(c.kind);
        Gdiplus::Bitmap bitmap(130, 90);
        {
            Gdiplus::Graphics g(&bitmap);
            g.Clear(Color(0xFFFFFFFF));
            shape.FillBanner(&g, &m_brush);
        }
        EXPECT_EQ(PixelAt(bitmap, c.x, c.y), c.color) << c.kind << std::hex << " got " << PixelAt(bitmap, c.x, c.y);
    }
}

TEST_F(BannerShadingTest, Kind9ShadesWithItsKeptDepth)
{
    // A2 0.1 is kept as 0.2: q = 16 on a height of 80, so the fold's quarter lines run up to
    // h - 0.64 q = 69.76 at c + p/4 = 81.
    CDrawObject shape = Banner(9);
    shape.m_fAdjust2 = 0.1f;
    shape.FillBanner(&m_graphics, &m_brush);
    EXPECT_EQ(shape.m_fAdjust2, 0.2f);
    const auto fills = Fills();
    ASSERT_EQ(fills.size(), 2u);
    ASSERT_EQ(fills[0].brushColor, kShade);
    Gdiplus::GraphicsPath fold(fills[0].points.data(), fills[0].types.data(), Gdiplus::INT(fills[0].points.size()));
    EXPECT_TRUE(HasPointNear(fold, 81.0f, 80 - 0.64f * 16, 1e-3f));
    EXPECT_TRUE(HasPointNear(fold, 81.0f, 80 - 0.32f * 16, 1e-3f));
}

TEST_F(BannerShadingTest, RollsRepeatOverWholeUnitStrips)
{
    const struct {
        int32_t kind;
        int w, h;
        float strip;
        bool bValid;
    } cases[] = {
        {3, 120, 80, 6.0f, true},
        {3, 39, 80, 1.0f, true},   // 39 / 20 = 1: the ramp repeats every unit
        {3, 19, 80, 0.0f, false},  // no strip: no brush, no roll
        {4, 120, 80, 4.0f, true},
        {4, 120, 59, 2.0f, true},
        {4, 120, 10, 0.0f, false},
    };
    for (const auto& c : cases) {
        m_recorder.Clear();
        CDrawObject shape = Banner(c.kind, c.w, c.h);
        shape.FillBanner(&m_graphics, &m_brush);
        const auto fills = Fills();
        ASSERT_EQ(fills.size(), 3u) << c.kind << " " << c.w << "x" << c.h;
        for (int i = 0; i < 2; ++i) {
            const auto& roll = static_cast<const Gdiplus::LinearGradientBrush&>(*fills[size_t(i)].brush);
            EXPECT_EQ(roll.IsValid(), c.bValid) << c.kind << " " << c.w;
            if (!c.bValid)
                continue;
            RectF rect;
            roll.GetRectangle(&rect);
            EXPECT_FLOAT_EQ(c.kind == 3 ? rect.Width : rect.Height, c.strip) << c.kind << " " << c.w;
            // The second strip sits against the far edge.
            if (i == 1) {
                EXPECT_FLOAT_EQ(c.kind == 3 ? rect.X : rect.Y, float(c.kind == 3 ? c.w : c.h) - c.strip);
            }
            Color colors[2];
            roll.GetLinearColors(colors);
            EXPECT_EQ(colors[0].GetValue(), kFillArgb);
            EXPECT_EQ(colors[1].GetValue(), 0xFFFFFFFFu);
            EXPECT_EQ(roll.GetBlendCount(), 1) << "the plain two-colour ramp";
        }
        // The sheet is filled whatever the rolls did.
        EXPECT_EQ(fills[2].name, QLatin1String("FillRectangle"));
        EXPECT_EQ(fills[2].brushColor, kFillArgb);
    }

    // On a bitmap a roll that cannot get a brush is not painted and the failure stays.
    CDrawObject narrow = Banner(3, 19, 80);
    Gdiplus::Bitmap bitmap(40, 90);
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Color(0xFFFFFFFF));
    (void)g.GetLastStatus();
    narrow.FillBanner(&g, &m_brush);
    EXPECT_EQ(g.GetLastStatus(), Gdiplus::InvalidParameter);
    EXPECT_EQ(PixelAt(bitmap, 9, 40), kFillArgb) << "the sheet";
}

TEST_F(BannerShadingTest, MirroredStylesRunFillWhiteFillAcrossEachStrip)
{
    for (int32_t style : {1, 3, 4, 5}) {
        m_recorder.Clear();
        CDrawObject shape = Banner(3);
        shape.m_nGradientStyle = style;
        shape.FillBanner(&m_graphics, &m_brush);
        const auto& roll = static_cast<const Gdiplus::LinearGradientBrush&>(*Fills()[0].brush);
        const bool bMirrored = style == 3 || style == 4;
        ASSERT_EQ(roll.GetBlendCount(), bMirrored ? 3 : 1) << style;
        if (bMirrored) {
            float factors[3], positions[3];
            roll.GetBlend(factors, positions, 3);
            EXPECT_EQ(factors[0], 0.0f);
            EXPECT_EQ(factors[1], 1.0f);
            EXPECT_EQ(factors[2], 0.0f);
            EXPECT_EQ(positions[1], 0.5f);
        }
    }
}

TEST_F(BannerShadingTest, FoldsTurnWithTheShapeAndRollsStayAndTheOutlineIsKept)
{
    // Turned a half turn about the centre (60, 40): kind 7's fold moves to the top, kind 3's
    // rolls stay where the frame puts them.
    CDrawObject ribbon = Banner(7);
    ribbon.m_nRotation = 180;
    ribbon.m_ptRotateCenter = CPoint(60, 40);
    ribbon.FillBanner(&m_graphics, &m_brush);
    auto fills = Fills();
    ASSERT_EQ(fills.size(), 2u);
    // The fold's quarter line at c + p/4 = 81 from h - 0.32 q: turned, at 120 - 81 = 39.
    Gdiplus::GraphicsPath fold(fills[1].points.data(), fills[1].types.data(), Gdiplus::INT(fills[1].points.size()));
    EXPECT_TRUE(HasPointNear(fold, 39.0f, 0.32f * 76, 1e-3f));
    // The shape keeps its outline, not the fold.
    Gdiplus::GraphicsPath built;
    ribbon.BuildPath(&built, RectF(0, 0, 120, 80), 0.0f);
    ribbon.ApplyPathEffects(&built, nullptr);
    CDrawObject again = Banner(7);
    again.m_nRotation = 180;
    again.m_ptRotateCenter = CPoint(60, 40);
    m_recorder.Clear();
    again.FillBanner(&m_graphics, &m_brush);
    EXPECT_EQ(again.m_path.Points(), built.Points());

    m_recorder.Clear();
    CDrawObject scroll = Banner(3);
    scroll.m_nRotation = 180;
    scroll.m_ptRotateCenter = CPoint(60, 40);
    scroll.FillBanner(&m_graphics, &m_brush);
    fills = Fills();
    ASSERT_EQ(fills.size(), 3u);
    Gdiplus::GraphicsPath roll(fills[0].points.data(), fills[0].types.data(), Gdiplus::INT(fills[0].points.size()));
    EXPECT_TRUE(HasPointNear(roll, 1.5f, 0.0f, 1e-3f)) << "the left roll's knob, unturned";
}

} // namespace

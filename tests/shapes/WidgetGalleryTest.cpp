// The widget kinds of the common shapes at the sizes the mock-up panes give them, probed where
// their track, handle, level, arrows and ticks lie; plus the value rules of the percent bar and
// the gauge. Set ZELTO_GALLERY_PNG to a file name to get the widgets as a picture.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "view/NewShapeExtents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// Room above the widget for the percent bar's number.
constexpr int kWidgetMargin = 30;

// A widget of the kind at its pane size, anchored at the centre of its bounds.
CDrawObject Widget(int32_t kind)
{
    int32_t w = 100, h = 100;
    NewShapeExtent(1, kind, w, h);
    CDrawObject shape = gallery::CatalogShape(1, kind, w, h);
    shape.m_rcBounds = CRect(kWidgetMargin, kWidgetMargin, kWidgetMargin + w, kWidgetMargin + h);
    shape.m_rcShape = shape.m_rcBounds;
    shape.InitAnchorPoint();
    if (kind == 43) {
        shape.m_nStartAngle = 180;
        shape.m_nShapeAngle = 180;
        shape.m_fAdjust1 = 0.5f;
        shape.m_fAdjust2 = 0.3f;
        shape.m_bFilled = FALSE;
    }
    return shape;
}

std::unique_ptr<Gdiplus::Bitmap> Paint(CDrawObject& shape)
{
    return gallery::PaintCell(shape, 300, 300);
}

int Channel(Gdiplus::ARGB c, int shift)
{
    return int((c >> shift) & 0xFF);
}

bool Near(Gdiplus::ARGB got, Gdiplus::ARGB want, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(got, shift) - Channel(want, shift)) > tolerance)
            return false;
    return true;
}

// A point of the widget's own rectangle and the colour it shows there, give or take 8.
struct ColourProbe {
    int x, y;
    Gdiplus::ARGB colour;
};
struct WidgetProbes {
    int32_t nKind;
    std::vector<ColourProbe> probes;
};

constexpr Gdiplus::ARGB kPaper = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kArrowGrey = 0xFF606060;

const std::vector<WidgetProbes>& Probes()
{
    static const std::vector<WidgetProbes> kinds = {
        // 240 x 20: the track, the grip line 4 past the anchor, both arrows' insides.
        {38, {{50, 10, 0xFFE1E1E1}, {124, 5, kArrowGrey}, {7, 10, kArrowGrey}, {233, 10, kArrowGrey}}},
        // 20 x 240: the track, the grip line 4 past the anchor, both arrows' insides.
        {39, {{10, 50, 0xFFE1E1E1}, {5, 124, kArrowGrey}, {10, 7, kArrowGrey}, {10, 233, kArrowGrey}}},
        // The 5-unit track from 8 to 13 down; ticks every 10 from the left edge, none at 240.
        {40, {{50, 10, 0xFFE8E8E8}, {50, 4, kPaper}, {50, 16, kPaper}, {25, 1, kPaper}, {240, 1, kPaper}}},
        {41, {{10, 50, 0xFFE8E8E8}, {4, 50, kPaper}, {16, 50, kPaper}, {1, 25, kPaper}, {1, 240, kPaper}}},
        // The upper and lower halves right of the level at the anchor (120).
        {42, {{200, 4, 0xFFF1F1F1}, {200, 15, 0xFFE1E1E1}}},
        // The needle straight up from the hub at (50, 50), radius 50: its two edges, nothing
        // between; the half dial's lower half is empty.
        {43, {{50, 40, kPaper}, {50, 75, kPaper}, {50, 98, kPaper}}},
        // The 3-unit track about y = 10 (rows 9 to 11) and the white knob of radius 7 round the
        // anchor (100, 10), beside the selection marker.
        {50, {{30, 10, 0xFFC0C0C0}, {170, 10, 0xFFC0C0C0}, {105, 7, kPaper}, {100, 1, kPaper}}},
        {51, {{30, 10, 0xFF3399FF}, {170, 10, 0xFFC0C0C0}, {105, 7, kPaper}}},
        {52, {{30, 10, 0xFF3399FF}, {95, 10, 0xFF3399FF}, {105, 10, 0xFFC0C0C0}, {170, 10, 0xFFC0C0C0}}},
        {53, {{30, 10, 0xFF52F325}, {95, 10, 0xFF52F325}, {170, 10, kPaper}}},
    };
    return kinds;
}

TEST(WidgetGalleryTest, EveryWidgetPaintsItsPartsWhereTheyLie)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (const WidgetProbes& k : Probes()) {
        CDrawObject shape = Widget(k.nKind);
        shape.m_bSelected = TRUE;
        cells.push_back(Paint(shape));
        for (const ColourProbe& p : k.probes) {
            const Gdiplus::ARGB got = PixelAt(*cells.back(), kWidgetMargin + p.x, kWidgetMargin + p.y);
            EXPECT_TRUE(Near(got, p.colour, 8))
                << "kind " << k.nKind << " at " << p.x << "," << p.y << std::hex << " got " << got << " want " << p.colour;
        }
        // Every widget but the gauge marks its anchor in red when selected.
        const Gdiplus::ARGB marker = PixelAt(*cells.back(), shape.m_ptAnchor.x, shape.m_ptAnchor.y);
        if (k.nKind == 43) {
            EXPECT_FALSE(Near(marker, 0xFFFF0000, 40)) << "the gauge has no marker";
        } else {
            EXPECT_TRUE(Near(marker, 0xFFFF0000, 40)) << k.nKind << std::hex << " got " << marker;
        }
    }
    gallery::WriteSheet(cells, 5, "widgets");
}

// The thumb and handles carry their gradients: light on the leading side, darker on the other.
TEST(WidgetGalleryTest, ThumbsAndHandlesRunFromLightToDark)
{
    FakePageView view;
    struct Case {
        int32_t kind;
        int lightX, lightY, darkX, darkY;
    };
    // Kind 38's thumb runs top to bottom over the whole frame, 39's left to right; the track
    // bars' handles across their own 8 units.
    static constexpr Case kCases[] = {
        {38, 105, 2, 105, 17}, {39, 2, 105, 17, 105}, {40, 117, 10, 122, 10}, {41, 10, 117, 10, 122}};
    for (const Case& c : kCases) {
        CDrawObject shape = Widget(c.kind);
        const auto cell = Paint(shape);
        const int light = Channel(PixelAt(*cell, kWidgetMargin + c.lightX, kWidgetMargin + c.lightY), 0);
        const int dark = Channel(PixelAt(*cell, kWidgetMargin + c.darkX, kWidgetMargin + c.darkY), 0);
        EXPECT_GT(light, dark + 20) << c.kind;
        EXPECT_GT(dark, 0xA0) << c.kind;
    }
}

// The handle follows the anchor beyond the frame, and the ticks lie every 10 units from the
// near edge.
TEST(WidgetGalleryTest, HandlesFollowTheAnchorOutsideTheFrame)
{
    FakePageView view;
    struct Case {
        int32_t kind;
        int ax, ay;     // the anchor, in the widget's own rectangle
        int px, py;     // a point of the handle there
        bool bKnob;     // a white knob with the pen round it, else a handle's gradient
    };
    static constexpr Case kCases[] = {
        {38, 260, 10, 270, 10, false}, {40, -15, 10, -15, 10, false}, {50, 255, 10, 255, 3, true},
    };
    for (const Case& c : kCases) {
        CDrawObject shape = Widget(c.kind);
        shape.m_ptAnchor = CPoint(kWidgetMargin + c.ax, kWidgetMargin + c.ay);
        const auto cell = Paint(shape);
        const Gdiplus::ARGB got = PixelAt(*cell, kWidgetMargin + c.px, kWidgetMargin + c.py);
        EXPECT_NE(got, kPaper) << c.kind << std::hex << " got " << got;
        if (c.bKnob) {
            EXPECT_EQ(PixelAt(*cell, kWidgetMargin + c.ax, kWidgetMargin + c.ay), kPaper) << "the knob is white";
        }
    }
}

TEST(WidgetGalleryTest, PercentBarShowsItsLevelTruncated)
{
    FakePageView view;
    struct Case {
        int width, level;
        const char* text;
    };
    // 99.9 per cent shows 99; beyond the frame either way the number runs past 0 and 100.
    static constexpr Case kCases[] = {{1000, 999, "99%"}, {240, 120, "50%"}, {200, 300, "150%"},
                                      {200, -40, "-20%"}, {200, -1, "0%"},   {0, 10, ""}};
    for (const Case& c : kCases) {
        CDrawObject shape = Widget(42);
        shape.m_rcShape = CRect(kWidgetMargin, kWidgetMargin, kWidgetMargin + c.width, kWidgetMargin + 20);
        shape.m_ptAnchor = CPoint(kWidgetMargin + c.level, kWidgetMargin + 10);
        EXPECT_EQ(shape.CommonShapePercentText(), QString::fromLatin1(c.text)) << c.width << " " << c.level;
    }
    // The number is drawn right-aligned just above the bar; a bar without width draws none.
    for (int width : {240, 0}) {
        CDrawObject shape = Widget(42);
        shape.m_rcShape.right = shape.m_rcShape.left + width;
        const auto cell = Paint(shape);
        int ink = 0;
        for (int y = kWidgetMargin - 15; y < kWidgetMargin - 1; ++y)
            for (int x = kWidgetMargin + 190; x < kWidgetMargin + 240; ++x)
                ink += Channel(PixelAt(*cell, x, y), 0) < 0x80;
        if (width) {
            EXPECT_GT(ink, 10);
        } else {
            EXPECT_EQ(ink, 0);
        }
    }
}

TEST(WidgetGalleryTest, GaugeSweepHubAndNeedle)
{
    FakePageView view;
    // A zero sweep is a half dial and stays one.
    CDrawObject gauge = Widget(43);
    gauge.m_nShapeAngle = 0;
    Paint(gauge);
    EXPECT_EQ(gauge.m_nShapeAngle, 180);

    // The hub below the half dial's centre: 8 units across with no band, wider with one.
    struct Case {
        float a2;
        int w;
        float hubBelow;
    };
    static constexpr Case kCases[] = {{0.0f, 100, 4.0f}, {0.0f, 1000, 4.0f}, {0.5f, 1000, 9.0f}};
    for (const Case& c : kCases) {
        CDrawObject shape = Widget(43);
        shape.m_fAdjust2 = c.a2;
        Gdiplus::GraphicsPath path;
        shape.BuildCommonShapeGaugePath(&path, 0.0f, 0.0f, float(c.w), 100.0f);
        Gdiplus::RectF bounds;
        path.GetBounds(&bounds);
        EXPECT_NEAR(bounds.GetBottom(), 50.0f + c.hubBelow, 0.05f) << c.a2 << " " << c.w;
    }

    // The needle points straight up at A1 = 0.5 of a half dial from 180; a filled gauge has none.
    for (BOOL filled : {FALSE, TRUE}) {
        CDrawObject shape = Widget(43);
        shape.m_bFilled = filled;
        shape.m_nFillType = 0;
        const auto cell = Paint(shape);
        int ink = 0;
        for (int x = kWidgetMargin + 44; x <= kWidgetMargin + 56; ++x)
            ink += PixelAt(*cell, x, kWidgetMargin + 30) != kPaper;
        if (filled) {
            EXPECT_EQ(ink, 0);
        } else {
            EXPECT_GE(ink, 2);
        }
    }
}

// Damaged values give bounded figures and no failing arithmetic.
TEST(WidgetGalleryTest, DamagedValuesStayBounded)
{
    FakePageView view;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int32_t sweep;
        float a1, a2;
        int w, h;
    };
    static constexpr Case kCases[] = {{2000000000, 0.5f, 0.3f, 100, 100}, {-500, 0.5f, 0.3f, 100, 100},
                                      {180, 1e30f, -1e30f, 100, 100},      {180, 0.5f, 2.0f, 0, 0},
                                      {180, 0.5f, 0.3f, 100000, 10}};
    for (const Case& c : kCases) {
        CDrawObject shape = Widget(43);
        shape.m_nShapeAngle = c.sweep;
        shape.m_fAdjust1 = c.a1;
        shape.m_fAdjust2 = c.a2;
        Gdiplus::GraphicsPath path;
        shape.BuildCommonShapeGaugePath(&path, 0.0f, 0.0f, float(c.w), float(c.h));
        EXPECT_LT(path.GetPointCount(), 2000) << c.sweep;
    }
    CDrawObject shape = Widget(43);
    shape.m_fAdjust1 = nan;
    shape.m_fAdjust2 = nan;
    Gdiplus::GraphicsPath path;
    shape.BuildCommonShapeGaugePath(&path, 0.0f, 0.0f, 100.0f, 100.0f);
    EXPECT_GT(path.GetPointCount(), 0);

    // Every widget over empty and very long frames paints without fault.
    for (int32_t kind : {38, 39, 40, 41, 42, 43, 50, 51, 52, 53})
        for (const CRect& frame : {CRect(30, 30, 30, 30), CRect(30, 30, 100030, 40)}) {
            CDrawObject widget = Widget(kind);
            widget.m_rcBounds = frame;
            widget.m_rcShape = frame;
            widget.InitAnchorPoint();
            Paint(widget);
        }
}

} // namespace

// The three-dimensional bar, line and area charts on the recording Graphics at 300 x 300 with
// the default data (3 series, 4 categories, value 10 s + 10 c): the worked layouts, the faces
// with their gradients, the painting order, and what the charts draw where a scale or a total
// gives no height.
#include "ChartFixture.h"
#include "chart/Chart3DFaces.h"
#include "chart/ChartPaint.h"
#include "core/ColorHelpers.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "core/ViewSettings.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using chart_fixture::Bounds;
using chart_fixture::Chart;
using chart_fixture::Recording;
using Gdiplus::GraphicsCall;

namespace {

Gdiplus::ARGB Argb(COLORREF c) { return ChartColor(c).GetValue(); }

std::vector<QPointF> Corners(const GraphicsCall& c)
{
    std::vector<QPointF> out;
    for (const Gdiplus::PointF& p : c.points)
        if (out.empty() || out.back() != QPointF(p.X, p.Y))
            out.push_back(QPointF(p.X, p.Y));
    if (out.size() > 1 && out.front() == out.back())
        out.pop_back();
    return out;
}

const Gdiplus::LinearGradientBrush* Gradient(const GraphicsCall& c)
{
    return dynamic_cast<const Gdiplus::LinearGradientBrush*>(c.brush.get());
}

// Whether the brush's colour ramp runs down its rectangle rather than across it.
bool RunsDown(const Gdiplus::LinearGradientBrush& b)
{
    const QTransform t = b.RampToWorld() * b.TransformRef().ToQTransform();
    const QPointF d = t.map(QPointF(1, 0)) - t.map(QPointF(0, 0));
    return std::abs(d.y()) > std::abs(d.x());
}

bool AllFinite(const Recording& r)
{
    for (const GraphicsCall& c : r.Calls())
        for (const Gdiplus::PointF& p : c.points)
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                return false;
    return true;
}

void Paint(CGraphObject& c, Recording& r) { c.DrawPlot(&r.graphics); }

} // namespace

// ---------------------------------------------------------------- shades

TEST(Chart3DFaces, TheShadeLowersTheLightnessBy20AndStopsAtBlack)
{
    struct Case {
        COLORREF color;
    } cases[] = {{RGB(200, 40, 40)}, {RGB(40, 120, 220)}, {RGB(128, 128, 128)}, {RGB(10, 5, 0)}, {RGB(0, 0, 0)}};
    for (const Case& k : cases) {
        const int32_t rgb = GetRValue(k.color) << 16 | GetGValue(k.color) << 8 | GetBValue(k.color);
        const int32_t hls = RGBToHLS(rgb);
        const COLORREF s = ChartFaceShade(k.color);
        const int32_t shaded = RGBToHLS(GetRValue(s) << 16 | GetGValue(s) << 8 | GetBValue(s));
        if ((hls & 0xFF) >= 20) {
            EXPECT_NEAR(shaded & 0xFF, (hls & 0xFF) - 20, 1) << std::hex << k.color;
        } else {
            EXPECT_EQ(s, RGB(0, 0, 0)) << std::hex << k.color;   // never wraps to a light shade
        }
    }
}

// ---------------------------------------------------------------- 3D lines and areas

TEST(Chart3DAreas, LineRibbonsFollowTheWorkedLayout)
{
    LoadSeriesColors();
    auto c = Chart(35);
    Recording r;
    Paint(*c, r);
    EXPECT_EQ(c->m_nCoordinateStyle, 0);
    // span3 156, gap 9, bandW 32, pitch 41, sx0 58, slot 10: one ribbon per segment, the last
    // series first.
    std::vector<GraphicsCall> ribbons;
    for (const GraphicsCall& k : r.Named("FillPath"))
        if (Corners(k).size() == 4)
            ribbons.push_back(k);
    ASSERT_EQ(ribbons.size(), 9u);
    EXPECT_EQ(ribbons[0].brushColor, Argb(c->m_series[2].clr));
    EXPECT_EQ(ribbons[8].brushColor, Argb(c->m_series[0].clr));
    const double xs0[] = {74, 115, 156, 197}, xs2[] = {94, 135, 176, 217};
    for (int j = 0; j < 3; ++j) {
        const std::vector<QPointF> a = Corners(ribbons[size_t(j)]), b = Corners(ribbons[size_t(6 + j)]);
        EXPECT_EQ(a[0].x(), xs2[j]);
        EXPECT_EQ(a[1].x(), xs2[j + 1]);
        EXPECT_EQ(b[0].x(), xs0[j]);
        EXPECT_EQ(a[2] - a[1], QPointF(10, -10));   // raised by one slot
        EXPECT_EQ(a[3] - a[0], QPointF(10, -10));
    }
    // Outlined in black with round caps, whatever the series colour; a 4-unit tick per band.
    for (const GraphicsCall& k : r.Named("DrawPath")) {
        EXPECT_EQ(k.penColor, 0xFF000000u);
        EXPECT_EQ(k.pen->GetStartCap(), Gdiplus::LineCapRound);
    }
    int ticks = 0;
    for (const GraphicsCall& k : r.Named("DrawLine"))
        if (k.points.size() == 2 && k.points[0].Y == 248 && k.points[1].Y == 245)
            ++ticks;
    EXPECT_EQ(ticks, 4);
}

TEST(Chart3DAreas, StackedAreaTopsAndDepth)
{
    LoadSeriesColors();
    auto c = Chart(37);
    c->m_nCoordinateStyle = 0;   // kept from an earlier 3D line or area type
    Recording r;
    Paint(*c, r);
    EXPECT_EQ(c->m_nCoordinateStyle, 0);
    // The highest layer is painted first: its top faces from the points (76, 196), (114, 146),
    // (152, 97), (190, 47), each 9 deep.
    const std::vector<GraphicsCall> fills = r.Named("FillPath");
    ASSERT_GE(fills.size(), 3u);
    const std::vector<QPointF> first = Corners(fills[0]);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], QPointF(76, 196));
    EXPECT_EQ(first[1], QPointF(114, 146));
    EXPECT_EQ(first[2], QPointF(123, 137));
    EXPECT_EQ(first[3], QPointF(85, 187));
    // The front face of the highest layer runs through all four tops.
    const std::vector<QPointF> front = Corners(fills[3]);
    ASSERT_GE(front.size(), 6u);
    const QPointF tops[] = {{76, 196}, {114, 146}, {152, 97}, {190, 47}};
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(front[size_t(1 + j)], tops[j]);
    // Only the highest layer has top faces: 3 + front + end, then front + end per lower layer.
    EXPECT_EQ(fills.size(), 3u + 2u + 2u * 2u);
}

TEST(Chart3DAreas, AreaBlocksStepBackOneSlotPerSeries)
{
    LoadSeriesColors();
    auto c = Chart(36);
    Recording r;
    Paint(*c, r);
    // Series 2 is first: its front face stands on baseY - 2 slot = 227 from x = 58 + 20 + 16,
    // and its value 20 in category 0 stands on zeroY - 2 slot.
    std::vector<GraphicsCall> fronts;
    for (const GraphicsCall& k : r.Named("FillPath"))
        if (Corners(k).size() == 7)
            fronts.push_back(k);
    ASSERT_EQ(fronts.size(), 3u);
    const std::vector<QPointF> s2 = Corners(fronts[0]), s0 = Corners(fronts[2]);
    EXPECT_EQ(s2[0], QPointF(94, 227));
    EXPECT_EQ(s0[0], QPointF(74, 247));
    EXPECT_EQ(s0[1], QPointF(74, 245));   // value 0 lies on zeroY
    EXPECT_EQ(s2[0].x() - s0[0].x(), 20);
    EXPECT_EQ(s0[0].y() - s2[0].y(), 20);
    EXPECT_EQ(s2[1].y(), 245 - 20 - std::trunc(20.0 / 50.0 * 180 * 1.1));
}

TEST(Chart3DAreas, ADepthPastHalfTheBandLeavesAStubAlongTheFloor)
{
    LoadSeriesColors();
    // One layer: gap 9, unit 5, bandW 29, depth trunc(1.2 * 29) = 34 > 14, sx0 = 54 + 20.
    auto c = Chart(37, 1, 4);
    Recording r;
    Paint(*c, r);
    std::vector<QPointF> front;
    for (const GraphicsCall& k : r.Named("FillPath"))
        if (Corners(k).size() >= 7)
            front = Corners(k);
    ASSERT_EQ(front.size(), 7u);
    EXPECT_EQ(front[5], QPointF(74 + 14 + 3 * 38, 247));
    EXPECT_EQ(front[6], QPointF(74 + 3 * 38 + 34, 247));
}

TEST(Chart3DAreas, PercentageAreaIsLevelAndLabelledWithNumbers)
{
    LoadSeriesColors();
    auto c = Chart(38);
    Recording r;
    Paint(*c, r);
    const std::vector<QPointF> top = Corners(r.Named("FillPath")[0]);
    EXPECT_EQ(top[0].y(), top[1].y());   // every category's total is 100 %
    std::vector<QString> texts = r.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("100%")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("4")), 1);
}

TEST(Chart3DAreas, SixHundredCategoriesAndEmptyScalesPaintOnlyFiniteCoordinates)
{
    LoadSeriesColors();
    for (int type = 35; type <= 38; ++type) {
        auto c = Chart(type, 3, 600);
        Recording r;
        Paint(*c, r);
        EXPECT_TRUE(AllFinite(r)) << type;
        EXPECT_GT(r.Named("FillPath").size(), 600u) << type;
        // All values 0: no scale and no totals; every block lies flat on its floor.
        auto z = Chart(type, 3, 4);
        for (int s = 0; s < 3; ++s)
            for (int j = 0; j < 4; ++j)
                z->SetValue(s, j, 0.0f);
        Recording rz;
        Paint(*z, rz);
        EXPECT_TRUE(AllFinite(rz)) << type;
    }
}

// ---------------------------------------------------------------- 3D bars

TEST(Chart3DBars, FacesComeFrontTopSideWithTheirGradients)
{
    LoadSeriesColors();
    auto c = Chart(27);
    Recording r;
    Paint(*c, r);
    // Series 2 in category 3 (value 50, the maximum) is the last block: trunc(0.9 plotH) high.
    std::vector<GraphicsCall> faces;
    for (const GraphicsCall& k : r.Calls())
        if (k.name == "FillRectangle" || k.name == "FillPolygon")
            faces.push_back(k);
    ASSERT_GE(faces.size(), 3u);
    const GraphicsCall& front = faces[faces.size() - 3];
    const GraphicsCall& top = faces[faces.size() - 2];
    const GraphicsCall& side = faces[faces.size() - 1];
    EXPECT_EQ(front.name, "FillRectangle");
    EXPECT_EQ(Bounds(front).height(), std::trunc(0.9 * 225));
    const COLORREF C = c->m_series[2].clr, S = ChartFaceShade(C);
    EXPECT_EQ(front.brushColor, Argb(C));
    struct Expect {
        const GraphicsCall* call;
        COLORREF from, to;
        bool down, gamma;
    } expects[] = {{&top, S, C, true, true}, {&side, C, S, false, false}};
    for (const Expect& e : expects) {
        const Gdiplus::LinearGradientBrush* b = Gradient(*e.call);
        ASSERT_NE(b, nullptr);
        Gdiplus::Color colors[2];
        b->GetLinearColors(colors);
        EXPECT_EQ(colors[0].GetValue(), Argb(e.from));
        EXPECT_EQ(colors[1].GetValue(), Argb(e.to));
        EXPECT_EQ(RunsDown(*b), e.down);
        EXPECT_EQ(b->GetWrapMode(), Gdiplus::WrapModeTile);
        EXPECT_EQ(b->GetGammaCorrection() != FALSE, e.gamma);
    }
    Gdiplus::RectF on;
    Gradient(top)->GetRectangle(&on);
    const QRectF f = Bounds(front);
    EXPECT_EQ(on.X, f.x());
    EXPECT_EQ(on.Y, f.y() - 10);
    EXPECT_EQ(on.Width, f.width() + 10);
    EXPECT_EQ(on.Height, 10);
    // Each face is outlined right after its fill.
    const std::vector<GraphicsCall>& all = r.Calls();
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i].name == "FillPolygon") {
            EXPECT_EQ(all[i + 1].name, "DrawPolygon");
        }
    }
}

TEST(Chart3DBars, TurnedColumnsRepeatTheirSideGradientAsTiles)
{
    LoadSeriesColors();
    auto c = Chart(28, 1, 1);
    c->SetValue(0, 0, 10.0f);
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    Recording r;
    Paint(*c, r);
    {
        Gdiplus::Graphics g(&image, true);
        c->DrawPlot(&g);
    }
    // The left face lies left of the brush rectangle, so it shows the ramp's repeated tile: the
    // colour at each column is the ramp at that column's place in the tile.
    const GraphicsCall* left = nullptr;
    const std::vector<GraphicsCall> polygons = r.Named("FillPolygon");
    for (const GraphicsCall& k : polygons)
        if (Gradient(k) && !left)
            left = &k;
    ASSERT_NE(left, nullptr);
    const Gdiplus::LinearGradientBrush* b = Gradient(*left);
    Gdiplus::RectF on;
    b->GetRectangle(&on);
    const QRectF face = Bounds(*left);
    ASSERT_LT(face.left(), on.X);
    const int y = int(face.bottom()) - 15;
    int checked = 0;
    for (int x = int(face.left()) + 2; x < int(on.X) - 1; ++x) {
        double t = std::fmod(x + 0.5 - on.X, double(on.Width)) / on.Width;
        if (t < 0)
            t += 1.0;
        const Gdiplus::Color want = b->ColorAt(float(t));
        const QRgb got = image.pixel(x, y);
        EXPECT_NEAR(qRed(got), want.GetR(), 12) << x;
        EXPECT_NEAR(qGreen(got), want.GetG(), 12) << x;
        EXPECT_NEAR(qBlue(got), want.GetB(), 12) << x;
        ++checked;
    }
    EXPECT_GT(checked, 2);
}

TEST(Chart3DBars, ColumnRowsPaintBackToFrontInStyleOne)
{
    LoadSeriesColors();
    auto c = Chart(34);
    c->m_nCoordinateStyle = 1;
    Recording r;
    Paint(*c, r);
    EXPECT_EQ(c->m_nCoordinateStyle, 0);
    // Category 0 (values 0, 10, 20): series 2 first, dp right of and dp above series 1; series 0
    // (height 0) draws no front rectangle but its faces still stand on baseY.
    const std::vector<GraphicsCall> fronts = r.Named("FillRectangle");
    ASSERT_GE(fronts.size(), 2u);
    EXPECT_EQ(fronts[0].brushColor, Argb(c->m_series[2].clr));
    EXPECT_EQ(fronts[1].brushColor, Argb(c->m_series[1].clr));
    const int dp = (43 / 3) / 2;
    EXPECT_EQ(Bounds(fronts[0]).x() - Bounds(fronts[1]).x(), dp);
    EXPECT_EQ(Bounds(fronts[1]).bottom() - Bounds(fronts[0]).bottom(), dp);
    EXPECT_EQ(Bounds(fronts[1]).bottom(), 247 - dp);
}

TEST(Chart3DBars, SeparatorTicksFollowTheGridStyle)
{
    LoadSeriesColors();
    struct Case {
        int type, style, grid, ticks;
    } cases[] = {{27, 1, 0, 0}, {27, 1, 5, 3}, {27, 0, 0, 3}, {28, 1, 0, 0}, {28, 1, 5, 3},
                 {30, 1, 5, 0}, {32, 0, 0, 0}, {34, 1, 5, 0}};
    for (const Case& k : cases) {
        auto c = Chart(k.type);
        c->m_nCoordinateStyle = k.style;
        c->m_nGridlineStyle = k.grid;
        c->m_clrAxis = RGB(1, 2, 3);
        Recording r;
        Paint(*c, r);
        int ticks = 0;
        for (const GraphicsCall& l : r.Named("DrawLine"))
            if (l.penColor == Argb(c->m_clrAxis) && l.points.size() == 2 && l.points[0].Y == 247 && l.points[1].Y == 244)
                ++ticks;
        EXPECT_EQ(ticks, k.ticks) << k.type << " " << k.style << " " << k.grid;
    }
}

TEST(Chart3DBars, LabelStepTwoSpacesTheSlotsByType)
{
    LoadSeriesColors();
    // catW and gap at 300 x 300: 27: 29 and 9; 28: 39 and 12; 30, 32: 24 and 24; 34: 43.
    struct Case {
        int type;
        float spacing;
    } cases[] = {{27, 2 * 29 + 9}, {28, 2 * 39 + 12}, {30, 2 * (24 + 24)}, {32, 2 * (24 + 24)}, {34, 2 * 43}};
    for (const Case& k : cases) {
        auto c = Chart(k.type);
        c->m_nLabelStep = 2;
        Recording r;
        Paint(*c, r);
        std::vector<Gdiplus::RectF> one, three;
        for (const GraphicsCall& s : r.Named("DrawString")) {
            if (s.text == "1")
                one.push_back(s.layout);
            if (s.text == "3")
                three.push_back(s.layout);
        }
        ASSERT_EQ(one.size(), 1u) << k.type;
        ASSERT_EQ(three.size(), 1u) << k.type;
        EXPECT_EQ(three[0].X - one[0].X, k.spacing) << k.type;
        const std::vector<QString> texts = r.Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("2")), 0) << k.type;
    }
    // A step below 1 counts as 1.
    auto c = Chart(27);
    c->m_nLabelStep = 0;
    Recording r;
    Paint(*c, r);
    const std::vector<QString> texts = r.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("4")), 1);
}

TEST(Chart3DBars, RotatedLabelsWidenAboutTheSlotCentre)
{
    LoadSeriesColors();
    auto c = Chart(27);
    c->m_bTextLabels = TRUE;
    c->m_astrCategories.SetAt(0, CString("A rather long category"));
    c->m_nXLabelAngle = -90;
    Recording r;
    Paint(*c, r);
    // The first slot starts at xLeft + 4 barGap (barGap 2) and is 29 wide; textTop 251.
    const float centre = 54 + 8 + 29 / 2.0f;
    const std::vector<GraphicsCall> fills = r.Named("FillPath");
    ASSERT_FALSE(fills.empty());
    const QRectF text = Bounds(fills[0]);
    EXPECT_NEAR(text.center().x(), centre, 5.0);
    EXPECT_GT(text.height(), 29.0);   // wider than the slot, turned upright
    EXPECT_GT(text.top(), 251.0 - 2.0);   // hangs down from the row's top
}

TEST(Chart3DBars, NoScaleNoTotalAndNegativeHeights)
{
    LoadSeriesColors();
    for (int type : {27, 28, 30, 32, 34}) {
        auto c = Chart(type);
        for (int s = 0; s < 3; ++s)
            for (int j = 0; j < 4; ++j)
                c->SetValue(s, j, 0.0f);
        c->m_bShowValues = TRUE;
        Recording r;
        Paint(*c, r);
        EXPECT_TRUE(AllFinite(r)) << type;
        EXPECT_TRUE(r.Named("FillRectangle").empty()) << type;   // every block lies flat
        if (type == 32) {
            std::vector<QString> texts = r.Texts();
            EXPECT_GE(std::count(texts.begin(), texts.end(), QString("0.00%")), 12) << type;
        }
    }
    // Below the scale minimum a block hangs down from its foot.
    auto c = Chart(27);
    c->m_fMinValue = 20.0f;
    Recording r;
    Paint(*c, r);
    const std::vector<GraphicsCall> fronts = r.Named("FillRectangle");
    ASSERT_FALSE(fronts.empty());
    const QRectF first = Bounds(fronts[0]);
    EXPECT_EQ(first.top(), 247);
    EXPECT_EQ(first.height(), std::trunc(20.0 / 30.0 * 0.9 * 225));
}

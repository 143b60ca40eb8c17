// The circular charts as placed from the pane: where their arrows, sectors, balls, bands and
// segments stand by the worked layouts, which cell each item shows, the shaded balls, the ball
// sizes stored in the table, and one row and many rows.
#include "tests/table/ChartFixture.h"

#include "platform/gdiplus/PathGradientBrush.h"
#include "support/PixelAt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Gdiplus::GraphicsCall;
using Gdiplus::PointF;

namespace {

constexpr float kPi = 3.1415925f;
// The first twelve cells of a placed chart.
constexpr COLORREF kItemFill = RGB(142, 214, 232);

PointF At(PointF c, float degrees, float R)
{
    const float a = degrees * kPi / 180.0f;
    return PointF(c.X + R * std::cos(a), c.Y + R * std::sin(a));
}

bool Near(PointF a, PointF b, float tolerance = 0.01f)
{
    return std::fabs(a.X - b.X) <= tolerance && std::fabs(a.Y - b.Y) <= tolerance;
}

::testing::AssertionResult Holds(const GraphicsCall& call, PointF p, float tolerance = 0.01f)
{
    for (const PointF& q : call.points)
        if (Near(p, q, tolerance))
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << call.name.toStdString() << " lacks (" << p.X << ", " << p.Y << ")";
}

std::unique_ptr<CTableObject> WithRows(int32_t kind, int32_t rows, int32_t columns = 0)
{
    auto t = charts::Placed(kind);
    t->ResizeArrays(rows, columns > 0 ? columns : t->m_nColumns);
    return t;
}

std::vector<GraphicsCall> Calls(const charts::Recorded& painted, const char* name)
{
    return painted.recorder.Named(QString::fromLatin1(name));
}

// The fills of shaded balls: the ellipses filled with a path gradient or, flat, in their colour.
std::vector<GraphicsCall> Balls(const charts::Recorded& painted)
{
    std::vector<GraphicsCall> balls;
    for (const GraphicsCall& call : Calls(painted, "FillPath"))
        if (call.points.size() == 13)
            balls.push_back(call);
    return balls;
}

PointF Middle(const GraphicsCall& call)
{
    const charts::Bounds b = charts::BoundsOf(call);
    return PointF((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

void NameCells(CTableObject& t)
{
    for (int32_t i = 0; i < t.m_nRows * t.m_nColumns; ++i)
        CopyToFixed(t.m_pCells[i].szText, QStringLiteral("c%1").arg(i));
}

std::vector<QString> Texts(const charts::Recorded& painted)
{
    std::vector<QString> texts;
    for (const GraphicsCall& call : Calls(painted, "DrawString"))
        texts.push_back(call.text);
    return texts;
}

} // namespace

TEST(CircularCharts, ArrowRingAtTheDefaultSize)
{
    // Six rows on 300 x 300: r = 0.4 x 60 = 24, the ring from 102 to 150 around (150, 150),
    // barbs at 87 and 165, six arrows of 60 degrees; the first notch at 12 o'clock.
    auto t = charts::Placed(753);
    ASSERT_EQ(t->m_nTemplateStyle, 1);
    auto painted = charts::Record(*t);
    const auto arrows = Calls(*painted, "FillPath");
    ASSERT_EQ(arrows.size(), 6u);
    const PointF c(150, 150);
    for (int k = 0; k < 6; ++k) {
        const float tip = 60.0f * float(k) - 30.0f;
        ASSERT_FALSE(arrows[k].points.empty());
        EXPECT_TRUE(Near(arrows[k].points.front(), At(c, tip, 126))) << k;
        EXPECT_TRUE(Holds(arrows[k], At(c, tip - 15, 87))) << k;
        EXPECT_TRUE(Holds(arrows[k], At(c, tip - 15, 165))) << k;
        EXPECT_TRUE(Holds(arrows[k], At(c, tip - 15, 102))) << k;
        EXPECT_TRUE(Holds(arrows[k], At(c, tip - 15, 150))) << k;
        EXPECT_TRUE(Holds(arrows[k], At(c, tip - 60, 126))) << k;
    }
}

TEST(CircularCharts, ArrowRingOtherModesRunCounterClockwiseFromSixOClock)
{
    const PointF c(150, 150);
    for (int32_t mode : {0, 2, 3}) {
        auto t = charts::Placed(753);
        t->m_nTemplateStyle = mode;
        auto painted = charts::Record(*t);
        const auto arrows = Calls(*painted, "FillPath");
        ASSERT_EQ(arrows.size(), 6u) << mode;
        for (int k = 0; k < 6; ++k) {
            // The straight tail at 90 - 60k, the tip one step counter-clockwise.
            const float tail = 90.0f - 60.0f * float(k);
            EXPECT_TRUE(Near(arrows[k].points.front(), At(c, tail, 150))) << mode << " " << k;
            EXPECT_TRUE(Holds(arrows[k], At(c, tail - 60, 126))) << mode << " " << k;
            EXPECT_TRUE(Holds(arrows[k], At(c, tail - 45, 165))) << mode << " " << k;
            EXPECT_TRUE(Holds(arrows[k], At(c, tail, 102))) << mode << " " << k;
        }
    }
}

TEST(CircularCharts, ArrowRingStandsInTheLeftSquareOfAWideBody)
{
    auto t = charts::Placed(753);
    t->m_rcBounds = CRect(0, 0, 400, 200);
    auto painted = charts::Record(*t);
    // S = 200, r = 0.4 x 40 = 16: centre (100, 100), the barbs 15 beyond the outer edge.
    float right = 0;
    for (const GraphicsCall& call : Calls(*painted, "FillPath"))
        right = std::max(right, charts::BoundsOf(call).right);
    // The barbs stand 115 from the centre, the outermost at 15 degrees.
    EXPECT_NEAR(right, 100 + 115 * std::cos(15 * kPi / 180), 0.01f);
    EXPECT_TRUE(Near(Calls(*painted, "FillPath")[0].points.front(), At(PointF(100, 100), -30, 84)));
}

TEST(CircularCharts, SectorRingsAndPies)
{
    // 754 with two rows: one sector spans the whole ring, from 12 o'clock round to it.
    {
        auto t = WithRows(754, 2);
        auto painted = charts::Record(*t);
        const auto sectors = Calls(*painted, "FillPath");
        ASSERT_EQ(sectors.size(), 1u);
        // Its outer edge runs once round the body ellipse from 12 o'clock.
        for (PointF p : {PointF(150, 0), PointF(300, 150), PointF(150, 300), PointF(0, 150)})
            EXPECT_TRUE(Holds(sectors[0], p, 0.02f));
        // The centre disc comes after the ring.
        ASSERT_EQ(Calls(*painted, "FillEllipse").size(), 1u);
    }
    // 755 with six rows: six slices, the label squares from u = S/5: r = 0.65 x 60 = 39 on the
    // circle of radius 111, the first centred at -60 degrees.
    {
        auto t = charts::Placed(755);
        NameCells(*t);
        auto painted = charts::Record(*t);
        EXPECT_EQ(Calls(*painted, "FillPath").size(), 6u);
        const auto labels = Calls(*painted, "DrawString");
        ASSERT_EQ(labels.size(), 6u);
        const PointF first = At(PointF(150, 150), -60, 111);
        EXPECT_NEAR(labels[0].layout.X, first.X - 39, 0.01f);
        EXPECT_NEAR(labels[0].layout.Y, first.Y - 39, 0.01f);
        EXPECT_FLOAT_EQ(labels[0].layout.Width, 78);
        // Item i shows row i, column 0.
        EXPECT_EQ(Texts(*painted), (std::vector<QString>{"c0", "c2", "c4", "c6", "c8", "c10"}));
    }
    // 757 with twelve rows: r = 0.9 x 300/11, the centre disc inset by 12 inside the inner
    // ellipse, outlined before it is filled.
    {
        auto t = WithRows(757, 12);
        auto painted = charts::Record(*t);
        const float r = 0.9f * (300.0f / 11.0f);
        const auto outlined = Calls(*painted, "DrawEllipse");
        const auto filled = Calls(*painted, "FillEllipse");
        ASSERT_EQ(outlined.size(), 1u);
        ASSERT_EQ(filled.size(), 1u);
        const charts::Bounds b = charts::BoundsOf(filled[0]);
        EXPECT_NEAR(b.left, 2 * r + 12, 0.01f);
        EXPECT_NEAR(b.right, 300 - 2 * r - 12, 0.01f);
        EXPECT_EQ(Calls(*painted, "FillPath").size(), 11u);
    }
    // 757 with two rows keeps a slanted 4-degree seam: the outer edge starts at -86 degrees,
    // the inner one ends there.
    {
        auto t = WithRows(757, 2);
        auto painted = charts::Record(*t);
        const auto sectors = Calls(*painted, "FillPath");
        ASSERT_EQ(sectors.size(), 1u);
        EXPECT_TRUE(Near(sectors[0].points.front(), At(PointF(150, 150), -86, 150 - 2 * 0.8f * 300), 0.05f));
    }
}

TEST(CircularCharts, TargetFillsFromTheOutsideIn)
{
    const struct {
        int32_t rows;
        int fills; // 1 band 1, 2 band 2, 0 the table's fill
        std::vector<int> order;
    } cases[] = {{1, 0, {0}}, {4, 0, {1, 2, 1, 0}}};
    for (const auto& c : cases) {
        auto t = WithRows(758, c.rows);
        auto painted = charts::Record(*t);
        const auto ellipses = Calls(*painted, "FillEllipse");
        ASSERT_EQ(ellipses.size(), c.order.size());
        for (size_t i = 0; i < ellipses.size(); ++i) {
            const COLORREF want = c.order[i] == 1 ? t->m_clrStripe1 : c.order[i] == 2 ? t->m_clrStripe2 : t->m_clrFill;
            EXPECT_EQ(ellipses[i].brushColor, Gdiplus::Color::FromCOLORREF(want).GetValue()) << c.rows << " " << i;
        }
        // The innermost ellipse is W/n wide and H/n high.
        const charts::Bounds b = charts::BoundsOf(ellipses.back());
        EXPECT_NEAR(b.right - b.left, 300.0f / float(c.rows), 0.01f);
        EXPECT_NEAR(b.bottom - b.top, 300.0f / float(c.rows), 0.01f);
    }
}

TEST(CircularCharts, HubsStoreTheirBallSizeAndPlaceTheirSatellites)
{
    // Five rows on 300 x 300: u = 75, r = 39.75, Rs = 110.25; the satellites at 0, 90, 180 and
    // 270 degrees, the last at 12 o'clock; 759 and 761 write the diameter 79.5.
    for (int32_t kind : {759, 761, 764, 767}) {
        auto t = charts::Placed(kind, 0, 0);
        t->m_rcBounds = CRect(0, 0, 300, 300);
        for (int32_t k = 0; k < t->m_nRows; ++k)
            t->m_pRows[k].fHeight = 20.0f;
        t->m_pColumns[0].fWidth = 20.0f;
        auto painted = charts::Record(*t);
        const auto balls = Balls(*painted);
        ASSERT_EQ(balls.size(), 5u) << kind;
        // 759 and 761 draw the hub last, 764 and 767 first.
        const bool hubLast = kind == 759 || kind == 761;
        const GraphicsCall& hub = hubLast ? balls.back() : balls.front();
        EXPECT_TRUE(Near(Middle(hub), PointF(150, 150), 0.01f)) << kind;
        for (int i = 1; i <= 4; ++i) {
            const GraphicsCall& ball = balls[hubLast ? i - 1 : i];
            EXPECT_TRUE(Near(Middle(ball), At(PointF(150, 150), 90.0f * float(i) - 90, 110.25f), 0.01f)) << kind << i;
            const charts::Bounds b = charts::BoundsOf(ball);
            EXPECT_NEAR(b.right - b.left, 79.5f, 0.01f) << kind;
        }
        const bool stores = kind == 759 || kind == 761;
        EXPECT_FLOAT_EQ(t->m_pColumns[0].fWidth, stores ? 79.5f : 20.0f) << kind;
        for (int32_t k = 0; k < t->m_nRows; ++k)
            EXPECT_FLOAT_EQ(t->m_pRows[k].fHeight, stores ? 79.5f : 20.0f) << kind << " row " << k;
    }
}

TEST(CircularCharts, TwoRowsGiveOneSatelliteAtTwelveOClock)
{
    // u = S: r = 0.53 x S x 0.7 = 0.371 S and Rs = S/2 - r (38.7 on 300 x 300).
    for (int32_t kind : {759, 761, 764, 767}) {
        auto t = WithRows(kind, 2);
        auto painted = charts::Record(*t);
        const auto balls = Balls(*painted);
        ASSERT_EQ(balls.size(), 2u) << kind;
        const bool hubLast = kind == 759 || kind == 761;
        const float half = float(t->m_rcBounds.Width()) / 2;
        EXPECT_TRUE(Near(Middle(balls[hubLast ? 0 : 1]), PointF(half, half - (half - 0.371f * 2 * half)), 0.02f)) << kind;
        for (const GraphicsCall& call : painted->recorder.Calls())
            for (const PointF& p : call.points)
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << kind;
    }
    // 761's orbit arc of a lone satellite goes round the circle.
    auto t = WithRows(761, 2);
    auto painted = charts::Record(*t);
    EXPECT_EQ(Calls(*painted, "DrawArc").size(), 1u);
}

TEST(CircularCharts, SpokesCarryArrowheadsByTheMode)
{
    const struct {
        int32_t kind, mode;
        const char* call;
        bool start, end;
    } cases[] = {
        {759, 1, "DrawLine", false, true}, {759, 2, "DrawLine", true, true},  {759, 3, "DrawLine", true, false},
        {759, 0, "DrawLine", false, false}, {761, 2, "DrawArc", false, true}, {761, 3, "DrawArc", true, false},
        {760, 1, "DrawArc", false, true},  {760, 0, "DrawArc", false, false},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        t->m_nTemplateStyle = c.mode;
        auto painted = charts::Record(*t);
        const auto lines = Calls(*painted, c.call);
        ASSERT_FALSE(lines.empty()) << c.kind;
        for (const GraphicsCall& line : lines) {
            ASSERT_TRUE(line.pen);
            EXPECT_EQ(line.pen->GetCustomStartCap() != nullptr, c.start) << c.kind << " mode " << c.mode;
            EXPECT_EQ(line.pen->GetCustomEndCap() != nullptr, c.end) << c.kind << " mode " << c.mode;
        }
    }
}

TEST(CircularCharts, ArrowBandsOfTheRadialChart)
{
    // 400 x 400, five rows: u = 100, r = 53, Rs = 147; satellite 1 at 0 degrees.
    const PointF c(200, 200);
    const struct {
        int32_t mode;
        size_t points; // 0: no band
        bool hubTip, satelliteTip;
    } cases[] = {{0, 0, false, false}, {1, 7, true, false}, {2, 10, true, true}, {3, 7, false, true}};
    for (const auto& m : cases) {
        auto t = charts::Placed(767);
        t->m_nTemplateStyle = m.mode;
        auto painted = charts::Record(*t);
        std::vector<GraphicsCall> bands;
        for (const GraphicsCall& call : Calls(*painted, "FillPath"))
            if (call.points.size() != 13)
                bands.push_back(call);
        ASSERT_EQ(bands.size(), m.points ? 4u : 0u) << m.mode;
        if (!m.points)
            continue;
        EXPECT_EQ(bands[0].points.size(), m.points);
        EXPECT_EQ(bool(Holds(bands[0], At(c, 0, 56))), m.hubTip) << m.mode;
        EXPECT_EQ(bool(Holds(bands[0], At(c, 0, 91))), m.satelliteTip) << m.mode;
    }
    // The hub shows the first row's name in cell 0's colour; cell 0's own text is not shown.
    auto t = charts::Placed(767);
    NameCells(*t);
    CopyToFixed(t->m_pRows[0].szName, QStringLiteral("Hub"));
    t->m_pCells[0].clrFill = RGB(200, 30, 30);
    t->m_bStripeGradient = t->m_bColumnStripeGradient = FALSE;
    auto painted = charts::Record(*t);
    EXPECT_EQ(Texts(*painted), (std::vector<QString>{"Hub", "c1", "c2", "c3", "c4"}));
    EXPECT_EQ(Balls(*painted)[0].brushColor, Gdiplus::Color(255, 200, 30, 30).GetValue());
}

TEST(CircularCharts, RingsOfBalls)
{
    // 760 with six rows takes f = 1.3: u = 60, r = 41.34, on the circle of radius 108.66; six
    // arcs from ball to ball.
    {
        auto t = WithRows(760, 6);
        t->m_nTemplateStyle = 1;
        auto painted = charts::Record(*t);
        const auto balls = Balls(*painted);
        ASSERT_EQ(balls.size(), 6u);
        const charts::Bounds b = charts::BoundsOf(balls[0]);
        EXPECT_NEAR(b.right - b.left, 2 * 0.53f * 60 * 1.3f, 0.01f);
        EXPECT_TRUE(Near(Middle(balls[5]), PointF(150, 150 - (150 - 0.53f * 60 * 1.3f)), 0.01f));
        EXPECT_EQ(Calls(*painted, "DrawArc").size(), 6u);
    }
    // 763, mode 2, nine rows: A = 40, C = 14, D = 6, so the shaft has no length and the two
    // heads meet: the band is six straight points, the barbs of both heads at the same angle.
    {
        auto t = WithRows(763, 9);
        t->m_nTemplateStyle = 2;
        auto painted = charts::Record(*t);
        std::vector<GraphicsCall> bands;
        for (const GraphicsCall& call : Calls(*painted, "FillPath"))
            if (call.points.size() != 13)
                bands.push_back(call);
        ASSERT_EQ(bands.size(), 9u);
        for (BYTE type : bands[0].types)
            EXPECT_NE(type & Gdiplus::PathPointTypePathTypeMask, Gdiplus::PathPointTypeBezier);
        // Ball 0 at -50 degrees: r = 0.55 x 300/8, Rc = 150 - r; tips at -36 and -24 on Rc, the
        // barbs of both heads at -30, 5 beyond the band's edges at Rc -+ 0.1r.
        const float r = 0.55f * 300 / 8, Rc = 150 - r;
        const PointF c(150, 150);
        for (PointF p : {At(c, -36, Rc), At(c, -24, Rc), At(c, -30, Rc + 0.1f * r + 5), At(c, -30, Rc - 0.1f * r - 5)})
            EXPECT_TRUE(Holds(bands[0], p, 0.01f));
    }
    // 763 paints each band after its own ball: ball, band, ball, band...
    {
        auto t = charts::Placed(763);
        auto painted = charts::Record(*t);
        std::vector<bool> isBall;
        for (const GraphicsCall& call : Calls(*painted, "FillPath"))
            isBall.push_back(call.points.size() == 13);
        ASSERT_EQ(isBall.size(), 16u);
        for (size_t i = 0; i < isBall.size(); ++i)
            EXPECT_EQ(isBall[i], i % 2 == 0) << i;
    }
}

TEST(CircularCharts, BallsAreLitFromTheBrushCentre)
{
    // 762 as placed: five balls in the cells' light blue, r = 0.53 x 75 x 1.3. The gradient's
    // centre is where the brush puts it, the mean of the ellipse's stored points, right of the
    // ball's middle; there the ball shows its colour 60 lightness steps up.
    auto t = charts::Placed(762);
    ASSERT_TRUE(t->m_bStripeGradient || t->m_bColumnStripeGradient);
    auto painted = charts::Record(*t);
    const GraphicsCall ball = Balls(*painted).back(); // at 12 o'clock
    ASSERT_EQ(ball.brushType, Gdiplus::BrushTypePathGradient);
    Gdiplus::PointF centre;
    static_cast<const Gdiplus::PathGradientBrush&>(*ball.brush).GetCenterPoint(&centre);
    PointF mean(0, 0);
    for (const PointF& p : ball.points) {
        mean.X += p.X / 13;
        mean.Y += p.Y / 13;
    }
    EXPECT_TRUE(Near(centre, mean, 0.01f));
    EXPECT_GT(centre.X, Middle(ball).X + 1.0f);

    const auto bitmap = charts::Paint(*t, 300, 300);
    const Gdiplus::ARGB lit = PixelAt(*bitmap, int(centre.X), int(centre.Y));
    const Gdiplus::ARGB rim = PixelAt(*bitmap, int(Middle(ball).X), int(charts::BoundsOf(ball).top + 3));
    const auto channel = [](Gdiplus::ARGB c, int shift) { return int((c >> shift) & 0xFF); };
    // (142, 214, 232) at lightness 187 raised to 247: nearly white in the middle.
    EXPECT_GT(channel(lit, 16), 230);
    EXPECT_GT(channel(lit, 8), 240);
    EXPECT_LT(channel(rim, 16), 175);

    // Both stripe gradients off: every ball, flat in its cell colour.
    t->m_bStripeGradient = t->m_bColumnStripeGradient = FALSE;
    auto flat = charts::Record(*t);
    for (const GraphicsCall& b : Balls(*flat)) {
        EXPECT_EQ(b.brushType, Gdiplus::BrushTypeSolidColor);
        EXPECT_EQ(b.brushColor, Gdiplus::Color::FromCOLORREF(kItemFill).GetValue());
    }
    const auto flatBitmap = charts::Paint(*t, 300, 300);
    EXPECT_EQ(PixelAt(*flatBitmap, int(centre.X), int(centre.Y)), Gdiplus::Color::FromCOLORREF(kItemFill).GetValue());

    // A white ball wraps past the top lightness: its centre colour turns dark.
    t->m_bStripeGradient = TRUE;
    for (int32_t k = 0; k < t->m_nRows; ++k)
        t->m_pCells[k].clrFill = RGB(255, 255, 255);
    auto white = charts::Record(*t);
    Gdiplus::Color dark;
    static_cast<const Gdiplus::PathGradientBrush&>(*Balls(*white)[0].brush).GetCenterColor(&dark);
    EXPECT_LT(dark.GetR(), 70);
    EXPECT_EQ(dark.GetR(), dark.GetB());
}

TEST(CircularCharts, TrapezoidSegmentsStartByTheRowCount)
{
    // Five and six rows: the first segment starts at 12 o'clock; seven: it spans -60 to 0.
    const struct {
        int32_t kind, rows;
        float start, Ri; // the first segment's start angle and inner radius (u = 300/(n - 1))
    } cases[] = {
        {765, 5, -90, 150 - 1.8f * 75}, {765, 6, -90, 150 - 1.8f * 60}, {765, 7, -60, 150 - 1.8f * 50},
        {766, 5, -90, 150 - 1.6f * 75}, {766, 6, -90, 150 - 1.6f * 60}, {766, 7, -60, 150 - 1.6f * 50},
    };
    const PointF c(150, 150);
    for (const auto& s : cases) {
        auto t = WithRows(s.kind, s.rows);
        auto painted = charts::Record(*t);
        const auto fills = Calls(*painted, "FillPath");
        ASSERT_EQ(fills.size(), size_t(s.rows)) << s.kind; // the segments, then the centre
        const float A = 360.0f / float(s.rows - 1);
        EXPECT_TRUE(Near(fills[0].points[0], At(c, s.start, s.Ri), 0.01f)) << s.kind << " " << s.rows;
        EXPECT_TRUE(Near(fills[0].points[1], At(c, s.start + A, s.Ri), 0.01f)) << s.kind << " " << s.rows;
        // The centre polygon runs through the segments' first inner corners.
        EXPECT_EQ(fills.back().points.size(), size_t(s.rows - 1));
        EXPECT_TRUE(Near(fills.back().points[0], At(c, s.start, s.Ri), 0.01f));
    }
    // 768 with five rows: u = S/4, the inner ring's inner corners meet at the centre.
    auto t = WithRows(768, 5);
    auto painted = charts::Record(*t);
    const auto fills = Calls(*painted, "FillPath");
    ASSERT_EQ(fills.size(), 9u);
    // 400 x 400: the outer ring from S/2 - u = 100, both rings from 12 o'clock.
    EXPECT_TRUE(Near(fills[0].points[0], PointF(200, 100), 0.01f));
    EXPECT_TRUE(Near(fills[4].points.front(), PointF(200, 200), 0.01f));
    EXPECT_TRUE(Near(fills[4].points.back(), PointF(200, 100), 0.01f));
    for (const PointF& p : fills[8].points)
        EXPECT_TRUE(Near(p, PointF(200, 200), 0.01f));
}

TEST(CircularCharts, TwoLayerRingsShowTheNextColumnInside)
{
    for (int32_t kind : {768, 769}) {
        auto t = charts::Placed(kind);
        NameCells(*t);
        auto painted = charts::Record(*t);
        // Seven rows of three columns: the outer ring rows 1 to 6 column 0, the inner ring the
        // same rows column 1, then cell 0 in the centre.
        EXPECT_EQ(Texts(*painted), (std::vector<QString>{"c3", "c6", "c9", "c12", "c15", "c18", "c4", "c7", "c10",
                                                          "c13", "c16", "c19", "c0"}))
            << kind;
    }
}

TEST(CircularCharts, SingleNodeOnItsShadow)
{
    auto t = charts::Placed(770);
    ASSERT_EQ(t->m_rcBounds.Width(), 100);
    auto painted = charts::Record(*t);
    const auto fills = Calls(*painted, "FillEllipse");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].brushColor, Gdiplus::Color::FromCOLORREF(t->m_clrShadow).GetValue());
    EXPECT_NEAR(charts::BoundsOf(fills[0]).right, 100, 0.01f);
    EXPECT_NEAR(charts::BoundsOf(fills[1]).right, 95, 0.01f);
    const auto rims = Calls(*painted, "DrawEllipse");
    ASSERT_EQ(rims.size(), 1u);
    EXPECT_EQ(rims[0].penColor, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(rims[0].penWidth, 6.0f);
}

TEST(CircularCharts, ItemCellsOutsideTheTableShowBlank)
{
    // With the heading row shown, item 0 of a pie asks for row -1: it is drawn as an empty white
    // slice, and slice 1 shows row 0.
    auto t = charts::Placed(755);
    t->m_bNoColumnHeadings = FALSE;
    NameCells(*t);
    t->m_pCells[0].clrFill = RGB(200, 30, 30);
    auto painted = charts::Record(*t);
    const auto slices = Calls(*painted, "FillPath");
    ASSERT_EQ(slices.size(), 6u);
    EXPECT_EQ(slices[0].brushColor, 0xFFFFFFFFu);
    EXPECT_EQ(slices[1].brushColor, Gdiplus::Color(255, 200, 30, 30).GetValue());
    EXPECT_EQ(Texts(*painted).front(), QStringLiteral("c0"));
}

TEST(CircularCharts, OneRowAndManyRows)
{
    // One row: the centre kinds draw cell 0 alone (the hubs as a ball filling the circle of
    // diameter S), the others nothing, the target and the node as ever. 120 rows: every kind,
    // the centre polygons through 119 corners.
    const auto centreKind = [](int32_t kind) {
        return kind == 754 || kind == 757 || kind == 759 || kind == 761 || kind == 764 || kind == 765 ||
               kind == 766 || kind == 767 || kind == 768 || kind == 769;
    };
    for (int32_t kind = 753; kind <= 770; ++kind) {
        auto one = WithRows(kind, 1);
        CopyToFixed(one->m_pCells[0].szText, QStringLiteral("Alone"));
        one->m_pCells[0].clrFill = RGB(200, 30, 30);
        auto painted = charts::Record(*one);
        const bool shows = centreKind(kind) || kind == 758 || kind == 770;
        EXPECT_EQ(!painted->recorder.Named(QStringLiteral("FillPath")).empty() ||
                      !painted->recorder.Named(QStringLiteral("FillEllipse")).empty(),
                  shows)
            << kind;
        if (centreKind(kind)) {
            // 767's hub shows the first row's name, which a placed chart leaves empty.
            const std::vector<QString> want = kind == 767 ? std::vector<QString>{}
                                                          : std::vector<QString>{QStringLiteral("Alone")};
            EXPECT_EQ(Texts(*painted), want) << kind;
        }
        const auto bitmap = charts::Paint(*one, 320, 320);
        EXPECT_EQ(charts::HasInk(*bitmap), shows) << kind;

        auto many = WithRows(kind, 120);
        auto manyPainted = charts::Record(*many);
        if (kind != 770) { // the single node ignores the rows
            EXPECT_GT(manyPainted->recorder.Calls().size(), 100u) << kind;
        }
        if (kind == 765 || kind == 766 || kind == 768 || kind == 769) {
            EXPECT_EQ(manyPainted->recorder.Named(QStringLiteral("FillPath")).back().points.size(), 119u) << kind;
        }
        EXPECT_TRUE(charts::HasInk(*charts::Paint(*many, 420, 420))) << kind;
    }
}

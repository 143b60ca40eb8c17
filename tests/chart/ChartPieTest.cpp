// Pies and doughnuts on the recording Graphics at 300 x 300 with the default data (first
// values 0, 10 and 20): the slices' starts and ends, the pulled-out offsets, the labels and
// their anchors, and what the thickness moves.
#include "ChartFixture.h"
#include "chart/CGraphObject.h"
#include "chart/ChartPaint.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using chart_fixture::Chart;
using chart_fixture::Recording;
using Gdiplus::GraphicsCall;

namespace {

// The point at a clockwise angle (degrees) where the ray from the centre meets the ellipse
// inscribed in the box.
QPointF EllipsePoint(const QRectF& box, double degrees)
{
    const double a = box.width() / 2, b = box.height() / 2, th = degrees * M_PI / 180;
    const double t = std::atan2(a * std::sin(th), b * std::cos(th));
    return QPointF(box.center().x() + a * std::cos(t), box.center().y() + b * std::sin(t));
}

bool Near(QPointF p, QPointF q) { return std::abs(p.x() - q.x()) < 0.05 && std::abs(p.y() - q.y()) < 0.05; }

// The top faces: the last fill of each slice colour.
std::vector<GraphicsCall> TopFaces(const Recording& r, const CGraphObject& c)
{
    std::vector<GraphicsCall> out;
    for (int s = 0; s < c.m_nSeries; ++s) {
        const GraphicsCall* last = nullptr;
        for (const GraphicsCall& call : r.Calls())
            if (call.name == "FillPath" && call.brushColor == ChartColor(c.m_series[s].clr).GetValue())
                last = &call;
        if (last)
            out.push_back(*last);
    }
    return out;
}

QPointF P(const GraphicsCall& c, size_t i) { return QPointF(c.points.at(i).X, c.points.at(i).Y); }

} // namespace

TEST(ChartPies, SlicesStartEndAndMoveByTheirRule)
{
    LoadSeriesColors();
    struct Slice {
        double start, end;
        QPointF move;
    };
    struct Case {
        int type;
        QRectF box;   // the pie box before any move
        double lift;
        bool ring;
        std::vector<Slice> slices;
    } cases[] = {
        {2, QRectF(30, 46, 240, 226), 40, false, {{180, 180, {}}, {180, 300, {}}, {300, 540, {}}}},
        {3, QRectF(30, 36, 240, 216), 15, false, {{180, 324, {-15, -15}}, {324, 396, {15, -15}}, {396, 540, {15, 15}}}},
        {4, QRectF(30, 46, 240, 226), 40, false, {{-45, 45, {40, 0}}, {45, 135, {}}, {135, 315, {}}}},
        {25, QRectF(15, 46, 225, 226), 40, false, {{-45, 45, {80, 0}}, {45, 135, {}}, {135, 279, {}}}},
        {5, QRectF(30, 36, 240, 216), 0, true, {{180, 180, {}}, {180, 300, {}}, {300, 540, {}}}},
        {6, QRectF(30, 36, 240, 216), 0, true, {{0, 0, {15, 15}}, {0, 120, {15, 15}}, {120, 360, {}}}},
        {26, QRectF(30, 36, 240, 216), 0, true, {{0, 0, {15, 15}}, {0, 120, {15, 15}}, {120, 360, {}}}},
    };
    for (const Case& k : cases) {
        auto c = Chart(k.type);
        Recording r;
        c->DrawPlot(&r.graphics);
        const auto tops = TopFaces(r, *c);
        ASSERT_EQ(tops.size(), 3u) << k.type;
        for (size_t i = 0; i < 3; ++i) {
            const Slice& s = k.slices[i];
            if (s.start == s.end)
                continue;   // an empty slice has no arc
            const QRectF box = k.box.translated(s.move);
            const GraphicsCall& t = tops[i];
            if (k.ring) {
                // The outer arc from the start, then the hole's arc back from the end.
                const QRectF hole(box.left() + 52, box.top() + 45, 135, 126);
                EXPECT_TRUE(Near(P(t, 0), EllipsePoint(box, s.start))) << k.type << " " << i;
                EXPECT_TRUE(Near(P(t, t.points.size() - 1), EllipsePoint(hole, s.start))) << k.type << " " << i;
            } else {
                // The lifted arc from the end back to the start, then the lifted apex.
                const QPointF up(0, -k.lift);
                EXPECT_TRUE(Near(P(t, 0), EllipsePoint(box, s.end) + up)) << k.type << " " << i;
                EXPECT_TRUE(Near(P(t, t.points.size() - 2), EllipsePoint(box, s.start) + up)) << k.type << " " << i;
            }
        }
    }
}

TEST(ChartPies, ApexesOfACutPieFollowTheirSlicesByTheStartAngle)
{
    LoadSeriesColors();
    auto c = Chart(3);
    Recording r;
    c->DrawPlot(&r.graphics);
    const auto tops = TopFaces(r, *c);
    ASSERT_EQ(tops.size(), 3u);
    // Apex (150, 144) moved by sign * (15 + cos), sign * (15 + sin) of the start, lifted 15.
    const double starts[] = {180, 324, 396};
    const int sx[] = {-1, 1, 1}, sy[] = {-1, -1, 1};
    for (int i = 0; i < 3; ++i) {
        const double th = starts[i] * 3.1415926 / 180;
        const QPointF apex(150 + sx[i] * (15 + std::cos(th)), 144 + sy[i] * (15 + std::sin(th)) - 15);
        EXPECT_TRUE(Near(P(tops[size_t(i)], tops[size_t(i)].points.size() - 1), apex)) << i;
    }
}

TEST(ChartPies, LabelsAndTheirAnchors)
{
    LoadSeriesColors();
    struct Case {
        int type;
        BOOL integer;
        std::vector<QString> texts;
    } cases[] = {
        {2, FALSE, {"0.00%", "33.33%", "66.67%"}},
        {2, TRUE, {"0%", "33%", "67%"}},
        {3, FALSE, {"40.00%", "20.00%", "40.00%"}},
        {6, FALSE, {"0.00%", "33.33%", "66.67%"}},
        {4, FALSE, {"25.00%", "25.00%", "50.00%"}},
    };
    for (const Case& k : cases) {
        auto c = Chart(k.type);
        c->m_bShowValues = TRUE;
        c->m_bIntegerValues = k.integer;
        Recording r;
        c->DrawPlot(&r.graphics);
        EXPECT_EQ(r.Texts(), k.texts) << k.type;
        EXPECT_EQ(c->GetValue(0, 0), 0.0f);   // the stand-in value is not stored
    }
    // The empty slice of a plain pie is labelled at 180 degrees, left of the label centre
    // (135, 136) by r = 90, lifted by T / 2 and drawn a font size above its anchor.
    auto c = Chart(2);
    c->m_bShowValues = TRUE;
    Recording r;
    c->DrawPlot(&r.graphics);
    const auto strings = r.Named("DrawString");
    ASSERT_EQ(strings.size(), 3u);
    EXPECT_NEAR(strings[0].layout.X, 45.0, 0.01);
    EXPECT_NEAR(strings[0].layout.Y, 136 - 20 - 10, 0.01);
    const double phi = 240.0 / 180 * 3.1415;
    EXPECT_NEAR(strings[1].layout.X, 135 + 90 * std::cos(phi), 0.01);
    // A doughnut's labels sit in the middle of the ring: radii 78 and 67 about (135, 126).
    auto ring = Chart(5);
    ring->m_bShowValues = TRUE;
    Recording rr;
    ring->DrawPlot(&rr.graphics);
    ASSERT_EQ(rr.Named("DrawString").size(), 3u);
    EXPECT_NEAR(rr.Named("DrawString")[1].layout.X, 135 + 78 * std::cos(phi), 0.01);
    EXPECT_NEAR(rr.Named("DrawString")[1].layout.Y, 126 + 67 * std::sin(phi) - 10, 0.01);
}

TEST(ChartPies, OneSeriesIsAFullDiscThatStaysInPlace)
{
    LoadSeriesColors();
    for (int type : {2, 3, 6, 22, 24, 26}) {
        auto c = Chart(type, 1, 4);
        c->SetValue(0, 0, 7.0f);
        Recording r;
        c->DrawPlot(&r.graphics);
        const auto tops = TopFaces(r, *c);
        ASSERT_EQ(tops.size(), 1u) << type;
        ASSERT_FALSE(tops[0].points.empty()) << type;
        QRectF bounds;
        for (const Gdiplus::PointF& p : tops[0].points)
            bounds |= QRectF(p.X, p.Y, 0.001, 0.001);
        // Not moved: the disc stays centred on the unmoved box's centre, 150.
        EXPECT_NEAR(bounds.center().x(), 150, 0.1) << type;
    }
    // The 3D plain pie's wall of a full disc is its front half only.
    auto c = Chart(22, 1, 4);
    c->SetValue(0, 0, 7.0f);
    Recording r;
    c->DrawPlot(&r.graphics);
    const auto fills = r.Named("FillPath");
    ASSERT_EQ(fills.size(), 2u);
    ASSERT_FALSE(fills[0].points.empty());
    EXPECT_TRUE(Near(P(fills[0], 0), EllipsePoint(QRectF(30, 46, 240, 226), 0)));
}

TEST(ChartPies, TheThicknessMovesOnlyTheTypesThatUseIt)
{
    LoadSeriesColors();
    struct Case {
        int type;
        bool changes;
    } cases[] = {{2, true}, {22, true}, {4, true}, {25, true}, {23, true},
                 {3, false}, {24, false}, {6, false}, {26, false}, {5, false}};
    for (const Case& k : cases) {
        std::vector<std::vector<Gdiplus::PointF>> paths[2];
        for (int t = 0; t < 2; ++t) {
            auto c = Chart(k.type);
            c->m_nPieThickness = t == 0 ? 40 : 20;
            Recording r;
            c->DrawPlot(&r.graphics);
            for (const GraphicsCall& call : r.Calls())
                paths[t].push_back(call.points);
        }
        bool same = paths[0].size() == paths[1].size();
        for (size_t i = 0; same && i < paths[0].size(); ++i) {
            same = paths[0][i].size() == paths[1][i].size();
            for (size_t j = 0; same && j < paths[0][i].size(); ++j)
                same = paths[0][i][j].X == paths[1][i][j].X && paths[0][i][j].Y == paths[1][i][j].Y;
        }
        EXPECT_EQ(!same, k.changes) << k.type;
    }
}

TEST(ChartPies, AZeroTotalDrawsNothingNonFinite)
{
    LoadSeriesColors();
    for (int type : {2, 3, 4, 5, 6, 22, 23, 24, 25, 26}) {
        auto c = Chart(type);
        for (int s = 0; s < 3; ++s)
            c->SetValue(s, 0, 0.0f);
        c->SetValue(0, 0, type == 3 || type == 24 ? -20.0f : type == 4 || type == 25 ? -10.0f : 0.0f);
        c->SetValue(1, 0, 0.0f);
        c->m_bShowValues = TRUE;
        Recording r;
        c->DrawPlot(&r.graphics);
        for (const GraphicsCall& call : r.Calls())
            for (const Gdiplus::PointF& p : call.points)
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << type;
        for (const QString& t : r.Texts())
            EXPECT_TRUE(t == "0.00%" || t == "-100.00%" || t == "100.00%" || t == "-0.00%") << type << t.toStdString();
    }
}

// The dynamic guide of node editing, as the calls it makes: when it shows, where its line ends
// and what its label says in each ruler unit.
#include "curves/CurveTestSupport.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "view/DocumentPageFixture.h"
#include "core/RulerType.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsCall;
using Gdiplus::PointF;

namespace {

class SegmentGuide : public DocumentPage {
public:
    void SetUp() override
    {
        DocumentPage::SetUp();
        m_saved = {g_bDynamicGuideline, g_nScreenAngle, g_nScreenDistance, g_nRulerType};
        g_bDynamicGuideline = TRUE;
        g_nScreenAngle = 1;
        g_nScreenDistance = 1;
        m_view->m_bLButtonDown = TRUE;
    }
    void TearDown() override
    {
        g_bDynamicGuideline = m_saved[0];
        g_nScreenAngle = m_saved[1];
        g_nScreenDistance = m_saved[2];
        g_nRulerType = m_saved[3];
        DocumentPage::TearDown();
    }
    // The guide of a polyline whose last segment runs `length` units at `degrees`.
    std::vector<GraphicsCall> GuideOf(float degrees, float length = 100.0f, int32_t kind = CURVE_POLYLINE)
    {
        const float r = degrees * 3.1415925f / 180.0f;
        auto curve = curvetest::CurveOf(kind, {{0, 0}, {200, 200}, {200 + length * std::cos(r), 200 + length * std::sin(r)}});
        curve->m_bEditNodes = TRUE;
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics graphics(&recorder, 400, 400);
        curve->DrawSegmentGuide(graphics);
        return recorder.Calls();
    }
    std::vector<int> m_saved;
};

// The outline points of a label text as the guide sets it: Arial, 10, centred in its box.
std::vector<PointF> OutlineOf(const QString& text, const Gdiplus::RectF& box = Gdiplus::RectF(0, 0, 100, 20))
{
    const Gdiplus::FontFamily family(QStringLiteral("Arial"));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    Gdiplus::GraphicsPath path;
    path.AddString(text, &family, Gdiplus::FontStyleRegular, 10.0f, box, &format);
    return curvetest::PointsOf(path);
}

TEST_F(SegmentGuide, ShowsOnlyWhileANodeIsDraggedWithTheGuideOn)
{
    EXPECT_FALSE(GuideOf(10).empty());
    m_view->m_bLButtonDown = FALSE;
    EXPECT_TRUE(GuideOf(10).empty());
    m_view->m_bLButtonDown = TRUE;
    g_bDynamicGuideline = FALSE;
    EXPECT_TRUE(GuideOf(10).empty());
    g_bDynamicGuideline = TRUE;
    auto curve = curvetest::CurveOf(CURVE_POLYLINE, {{0, 0}, {10, 0}});
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics(&recorder, 100, 100);
    curve->DrawSegmentGuide(graphics);
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(SegmentGuide, SnapsWithinThreeDegreesOfAPreferredAngle)
{
    struct {
        float degrees;
        bool line;
        PointF end;       // the guide line's end
        const char* angleText;
    } cases[] = {
        {31.5f, true, {200 + 100 * std::cos(31.5f * 3.1415925f / 180), 200 + 100 * std::cos(31.5f * 3.1415925f / 180) *
                                                                         std::tan(30 * 3.1415925f / 180)}, "30\u00b0"},
        {33.05f, false, {}, "33\u00b0"},
        {359.0f, true, {200 + 100 * std::cos(-1 * 3.1415925f / 180) + 10, 200}, "0\u00b0"},
        {90.0f, true, {200, 310}, "90\u00b0"},
        {226.0f, true, {200 - 100 * std::fabs(std::cos(226 * 3.1415925f / 180)),
                        200 - 100 * std::fabs(std::cos(226 * 3.1415925f / 180))}, "225\u00b0"},
    };
    g_nScreenDistance = 0;
    for (const auto& k : cases) {
        const std::vector<GraphicsCall> calls = GuideOf(k.degrees);
        ASSERT_EQ(calls.size(), k.line ? 2u : 1u) << k.degrees;
        const GraphicsCall& label = calls.back();
        EXPECT_EQ(label.name, QStringLiteral("DrawPath")) << k.degrees;
        EXPECT_EQ(label.penColor, 0xFF0000FFu);
        // The label is the text's outline: as many points as the expected text gives.
        EXPECT_EQ(label.points.size(), OutlineOf(QString::fromUtf8(k.angleText)).size()) << k.degrees;
        if (!k.line)
            continue;
        const GraphicsCall& line = calls.front();
        EXPECT_EQ(line.name, QStringLiteral("DrawLine"));
        ASSERT_EQ(line.points.size(), 2u);
        EXPECT_NEAR(line.points[0].X, 200, 1e-3) << k.degrees;
        EXPECT_NEAR(line.points[0].Y, 200, 1e-3) << k.degrees;
        EXPECT_NEAR(line.points[1].X, k.end.X, 1e-2) << k.degrees;
        EXPECT_NEAR(line.points[1].Y, k.end.Y, 1e-2) << k.degrees;
    }
}

TEST_F(SegmentGuide, TheLabelGivesTheAngleAndTheLengthInTheRulerUnit)
{
    // A 100-unit segment in each unit the ruler setting offers; in centimetres it is 2.6458334,
    // printed as a comma, three spaces and 2.65.
    struct {
        int ruler;
        QString text;
    } cases[] = {
        {RULER_PIXEL, QStringLiteral(", 100")},         {RULER_MILLIMETER, QStringLiteral(", 26")},
        {RULER_CENTIMETER, QStringLiteral(",   2.65")}, {RULER_INCH, QStringLiteral(",   1.04")},
        {RULER_METER, QStringLiteral(",   0.03")},      {7, QString()},
        {-1, QString()},
    };
    for (const auto& k : cases)
        EXPECT_EQ(CCurveObject::SegmentLengthText(100.0f, k.ruler), k.text) << k.ruler;

    // A level segment from (200, 200) to (300, 200) snaps to 0: its guide ends at (310, 200)
    // and the label's box sits above the middle of the guide, unturned.
    const Gdiplus::RectF box(205, 180, 100, 20);
    g_nRulerType = RULER_CENTIMETER;
    EXPECT_EQ(GuideOf(0).back().points, OutlineOf(QStringLiteral("0\u00b0,   2.65"), box));
    g_nRulerType = RULER_INCH;
    EXPECT_EQ(GuideOf(0).back().points, OutlineOf(QStringLiteral("0\u00b0,   1.04"), box));

    // The label is the outline of its text: the same text draws the same outline.
    const auto labelPoints = [&](float degrees) { return GuideOf(degrees).back().points; };
    g_nRulerType = RULER_CENTIMETER;
    const std::vector<PointF> withLength = labelPoints(10);
    g_nScreenDistance = 0;
    const std::vector<PointF> angleOnly = labelPoints(10);
    EXPECT_NE(withLength, angleOnly);
    EXPECT_GT(withLength.size(), angleOnly.size());
    // With both settings off the guide line is still drawn and the label is empty.
    g_nScreenAngle = 0;
    const std::vector<GraphicsCall> bare = GuideOf(45);
    ASSERT_EQ(bare.size(), 2u);
    EXPECT_TRUE(bare.back().points.empty());
}

TEST_F(SegmentGuide, ArcsMeasureFromTheirFirstPoint)
{
    auto arc = curvetest::CurveOf(CURVE_ARC_CW, {{10, 10}, {50, 50}, {10, 110}});
    arc->m_bEditNodes = TRUE;
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics(&recorder, 200, 200);
    arc->DrawSegmentGuide(graphics);
    const std::vector<GraphicsCall> lines = recorder.Named(QStringLiteral("DrawLine"));
    ASSERT_EQ(lines.size(), 1u);
    // P[0] to P[2] runs straight down: the guide goes 10 units past P[2].
    EXPECT_EQ(lines[0].points[0], PointF(10, 10));
    EXPECT_EQ(lines[0].points[1], PointF(10, 120));
}

} // namespace

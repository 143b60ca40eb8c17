// Repeat copies and blend steps on shapes whose outline is their rectangle (3D Structure,
// category 124), with the expected rectangles worked out by hand from the step rules.
#include "shapes/CDrawObject.h"

#include "core/BlendSteps.h"
#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::GraphicsPath;
using Gdiplus::GraphicsRecorder;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class RepeatAndBlendTest : public ::testing::Test {
protected:
    // A shape outlined by its rectangle, on the page's list.
    CDrawObject* Shape(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        auto* s = new CDrawObject(4, 124, 1, 1.0f, 0, 0, FALSE, 0, l, t, r, b);
        s->m_rcShape = s->m_rcBounds;
        m_view.m_objects.AddTail(s);
        return s;
    }
    static GraphicsPath Outline(CDrawObject& s)
    {
        GraphicsPath path;
        s.BuildPath(&path, ToRectF(s.m_rcShape),
                    0.0f);
        s.ApplyPathEffects(&path, nullptr);
        return path;
    }
    // Source and target joined by the link "L1".
    static void Link(CDrawObject& source, CDiagramObject& target)
    {
        source.m_bLinkSource = TRUE;
        source.m_strLinkId = CString("L1");
        target.m_bLinkTarget = TRUE;
        target.m_strLinkId = CString("L1");
    }

    void TearDown() override
    {
        while (!m_view.m_objects.IsEmpty())
            delete static_cast<CDiagramObject*>(m_view.m_objects.RemoveHead());
    }

    FakePageView m_view;
};

void ExpectRectNear(const RectF& a, const RectF& b, const char* what)
{
    EXPECT_NEAR(a.X, b.X, 0.01f) << what;
    EXPECT_NEAR(a.Y, b.Y, 0.01f) << what;
    EXPECT_NEAR(a.Width, b.Width, 0.01f) << what;
    EXPECT_NEAR(a.Height, b.Height, 0.01f) << what;
}

// The rectangle of each four-point figure of the path, in order.
std::vector<RectF> FigureRects(const GraphicsPath& path)
{
    std::vector<RectF> rects;
    const auto& pts = path.Points();
    for (size_t i = 0; i + 3 < pts.size(); i += 4)
        rects.emplace_back(pts[i].X, pts[i].Y, pts[i + 2].X - pts[i].X, pts[i + 2].Y - pts[i].Y);
    return rects;
}

} // namespace

TEST_F(RepeatAndBlendTest, OutlinedRepeatCopiesShrinkByTheirStepRule)
{
    const struct {
        const char* name;
        BOOL even;
        float step;
        int32_t count;
        int32_t offsetX;
        std::vector<RectF> copies;  // after the outline itself
    } cases[] = {
        // dx = 120 / (2 x 4) = 15 on every copy.
        {"even", TRUE, 4.0f, 2, 0, {{15, 15, 90, 90}, {30, 30, 60, 60}}},
        // First 120 / (3 x 2) = 20, then 0.2 and 0.4 per side.
        {"uneven", FALSE, 2.0f, 3, 0, {{20, 20, 80, 80}, {20.2f, 20.2f, 79.6f, 79.6f}, {20.6f, 20.6f, 78.8f, 78.8f}}},
        // Each copy is also shifted by half its step.
        {"offset", TRUE, 4.0f, 2, 50, {{22.5f, 15, 90, 90}, {45, 30, 60, 60}}},
    };
    for (const auto& c : cases) {
        CDrawObject* s = Shape(0, 0, 120, 120);
        s->m_bRepeatEvenSteps = c.even;
        s->m_fRepeatStep = c.step;
        s->m_nRepeatCount = c.count;
        s->m_nRepeatOffsetX = c.offsetX;
        GraphicsPath path = Outline(*s);
        const GraphicsPath stored = s->m_path;
        const PointF corner = s->m_ptCorners[3];
        s->AddRepeatCopies(&path);
        const std::vector<RectF> rects = FigureRects(path);
        ASSERT_EQ(rects.size(), c.copies.size() + 1) << c.name;
        ExpectRectNear(rects[0], RectF(0, 0, 120, 120), c.name);
        for (size_t i = 0; i < c.copies.size(); ++i)
            ExpectRectNear(rects[i + 1], c.copies[i], c.name);
        // Hit tests and trackers keep reading the shape's own outline, not the last copy.
        EXPECT_EQ(s->m_path, stored) << c.name;
        EXPECT_EQ(s->m_ptCorners[3], corner) << c.name;
    }
}

TEST_F(RepeatAndBlendTest, RepeatEffectIsOffWithoutStepCountOrInTheOtherMode)
{
    const struct {
        float step;
        int32_t count;
        BOOL filled;
    } cases[] = {{0.0f, 3, FALSE}, {2.0f, 0, FALSE}, {2.0f, 3, TRUE}};
    for (const auto& c : cases) {
        CDrawObject* s = Shape(0, 0, 100, 100);
        s->m_fRepeatStep = c.step;
        s->m_nRepeatCount = c.count;
        s->m_bRepeatFilled = c.filled;
        GraphicsPath path = Outline(*s);
        const GraphicsPath before = path;
        s->AddRepeatCopies(&path);
        EXPECT_EQ(path, before);
        GraphicsRecorder rec;
        Gdiplus::Graphics g(&rec, 200, 200);
        s->m_bRepeatFilled = !c.filled;
        s->FillRepeatCopies(&g, &path);
        EXPECT_TRUE(rec.Named("FillPath").empty());
    }
    Shape(0, 0, 10, 10)->AddRepeatCopies(nullptr);
}

TEST_F(RepeatAndBlendTest, FilledRepeatOfThreeMakesThreeFillsFromTheSecondColour)
{
    CDrawObject* s = Shape(0, 0, 100, 100);
    s->m_bRepeatFilled = TRUE;
    s->m_bRepeatEvenSteps = TRUE;
    s->m_fRepeatStep = 10.0f;
    s->m_nRepeatCount = 3;
    s->m_clrFill = RGB(255, 0, 0);
    s->m_clrFill2 = RGB(0, 0, 255);
    s->m_byFill2Alpha = 255;
    GraphicsPath path = Outline(*s);
    GraphicsRecorder rec;
    Gdiplus::Graphics g(&rec, 200, 200);
    s->FillRepeatCopies(&g, &path);

    // dx = (100 - 10 x 3) / 3: the full outline, then two copies 23.3 in per side; the third
    // copy has no area left and is not filled.
    const auto fills = rec.Named("FillPath");
    ASSERT_EQ(fills.size(), 3u);
    const float d = 70.0f / 3.0f;
    const RectF expected[3] = {{0, 0, 100, 100}, {d, d, 100 - 2 * d, 100 - 2 * d},
                               {2 * d, 2 * d, 100 - 4 * d, 100 - 4 * d}};
    for (size_t i = 0; i < 3; ++i) {
        GraphicsPath filled(fills[i].points.data(), fills[i].types.data(), Gdiplus::INT(fills[i].points.size()));
        ExpectRectNear(BoundsOf(filled), expected[i], "fill");
        ASSERT_EQ(fills[i].brushType, Gdiplus::BrushTypePathGradient);
    }
    // Centre in the second colour; surround first the second colour, then the fill colour
    // less a third and two thirds of the way back: (255, 0, 0) - i x (85, 0, -85).
    const ARGB surrounds[3] = {0xFF0000FF, 0xFFAA0055, 0xFF5500AA};
    for (size_t i = 0; i < 3; ++i) {
        const auto* brush = static_cast<const Gdiplus::PathGradientBrush*>(fills[i].brush.get());
        Gdiplus::Color centre;
        // One surround colour per boundary point, all the same.
        std::vector<Gdiplus::Color> surround(size_t(brush->GetSurroundColorCount()));
        Gdiplus::INT count = Gdiplus::INT(surround.size());
        brush->GetCenterColor(&centre);
        ASSERT_EQ(brush->GetSurroundColors(surround.data(), &count), Gdiplus::Ok) << i;
        EXPECT_EQ(centre.GetValue(), 0xFF0000FFu) << i;
        for (const Gdiplus::Color& c : surround)
            EXPECT_EQ(c.GetValue(), surrounds[i]) << i;
    }
    EXPECT_EQ(s->m_nFillType, 3);
    EXPECT_EQ(s->m_nGradientStyle, 17);
}

TEST_F(RepeatAndBlendTest, BlendMakesOneStepPerUnitOfTheLargerCentreDistance)
{
    const struct {
        CRect target;
        size_t steps;
    } cases[] = {
        {CRect(0, 0, 100, 100), 0},       // centres coincide
        {CRect(150, 40, 250, 140), 150},  // 150 across, 40 down
        {CRect(-40, 150, 60, 250), 150},  // the vertical distance rules
        {CRect(1, 0, 101, 100), 1},
        {CRect(0, 0, 104, 100), 2},       // a wider target: centre 2 to the right
    };
    for (const auto& c : cases) {
        CDrawObject* source = Shape(0, 0, 100, 100);
        CDrawObject* target = Shape(c.target.left, c.target.top, c.target.right, c.target.bottom);
        Link(*source, *target);
        GraphicsPath path = Outline(*source);
        source->AddBlendSteps(&path);
        const std::vector<RectF> rects = FigureRects(path);
        ASSERT_EQ(rects.size(), c.steps + 1) << c.steps;
        // The last step lands on the target.
        if (c.steps > 0)
            ExpectRectNear(rects.back(), ToRectF(c.target),
                           "last step");
        TearDown();
    }
}

TEST_F(RepeatAndBlendTest, BlendNeedsALinkedTargetOfTheSameKindAndAnUnfilledSource)
{
    // A curve target: another object kind, no steps.
    {
        CDrawObject* source = Shape(0, 0, 100, 100);
        auto* curve = new RectGeometryObject(OBJ_CURVE);
        curve->m_rcBounds = CRect(200, 0, 300, 100);
        m_view.m_objects.AddTail(curve);
        Link(*source, *curve);
        GraphicsPath path = Outline(*source);
        source->AddBlendSteps(&path);
        EXPECT_EQ(path.GetPointCount(), 4);
        GraphicsRecorder rec;
        Gdiplus::Graphics g(&rec, 400, 400);
        source->FillBlendSteps(&g, &path);
        EXPECT_TRUE(rec.Named("FillPath").empty());
        TearDown();
    }
    // No such target, an empty identifier, a source without its flag, a filled outline.
    const struct {
        const char* link;
        BOOL source;
        BOOL filled;
    } cases[] = {{"L2", TRUE, FALSE}, {"", TRUE, FALSE}, {"L1", FALSE, FALSE}, {"L1", TRUE, TRUE}};
    for (const auto& c : cases) {
        CDrawObject* source = Shape(0, 0, 100, 100);
        CDrawObject* target = Shape(200, 0, 300, 100);
        Link(*source, *target);
        source->m_strLinkId = CString(c.link);
        source->m_bLinkSource = c.source;
        source->m_bFilled = c.filled;
        GraphicsPath path = Outline(*source);
        source->AddBlendSteps(&path);
        EXPECT_EQ(path.GetPointCount(), 4) << c.link;
        TearDown();
    }
}

TEST_F(RepeatAndBlendTest, FilledBlendStepsColoursTowardsTheTargetAndTurnTheSourceOutlineOff)
{
    CDrawObject* source = Shape(0, 0, 100, 100);
    CDrawObject* target = Shape(4, 0, 104, 100);
    Link(*source, *target);
    source->m_bFilled = TRUE;
    source->m_nRotation = 30;
    source->m_clrFill = RGB(0, 0, 0);
    target->m_clrFill = RGB(200, 100, 40);
    target->m_clrLine = RGB(0, 255, 0);
    target->m_bNoOutline = FALSE;
    GraphicsPath path = Outline(*source);
    GraphicsRecorder rec;
    Gdiplus::Graphics g(&rec, 200, 200);
    source->FillBlendSteps(&g, &path);

    EXPECT_EQ(source->m_bNoOutline, 1);
    EXPECT_EQ(target->m_nRotation, 30);
    // Four steps from the source's fill: channel steps 50, 25 and 10 per step.
    const auto fills = rec.Named("FillPath");
    ASSERT_EQ(fills.size(), 4u);
    const ARGB colours[4] = {0xFF000000, 0xFF32190A, 0xFF643214, 0xFF964B1E};
    for (size_t j = 0; j < 4; ++j)
        EXPECT_EQ(fills[j].brushColor, colours[j]) << j;
    // The source's outline in the target's line colour, then each step outlined in black.
    const auto strokes = rec.Named("DrawPath");
    ASSERT_EQ(strokes.size(), 5u);
    EXPECT_EQ(strokes[0].penColor, 0xFF00FF00u);
    EXPECT_EQ(strokes[4].penColor, 0xFF000000u);

    // A target without outline: no strokes at all.
    rec.Clear();
    target->m_bNoOutline = TRUE;
    source->FillBlendSteps(&g, &path);
    EXPECT_TRUE(rec.Named("DrawPath").empty());
    EXPECT_EQ(rec.Named("FillPath").size(), 4u);
}

TEST_F(RepeatAndBlendTest, FarApartShapesGiveABoundedNumberOfSteps)
{
    CDrawObject* source = Shape(0, 0, 100, 100);
    CDrawObject* target = Shape(2000000000, 0, 2000000100, 100);
    Link(*source, *target);
    GraphicsPath path = Outline(*source);
    source->AddBlendSteps(&path);
    EXPECT_EQ(FigureRects(path).size(), 10001u);
    EXPECT_NEAR(FigureRects(path).back().X / 2000000000.0f, 1.0f, 0.001f);
}

TEST_F(RepeatAndBlendTest, DamagedRepeatCountGivesABoundedNumberOfCopies)
{
    CDrawObject* s = Shape(0, 0, 120, 120);
    s->m_bRepeatEvenSteps = TRUE;
    s->m_fRepeatStep = 4.0f;
    s->m_nRepeatCount = 2147483647;
    GraphicsPath path = Outline(*s);
    s->AddRepeatCopies(&path);
    EXPECT_EQ(FigureRects(path).size(), 1001u);

    s->m_bRepeatFilled = TRUE;
    GraphicsRecorder rec;
    Gdiplus::Graphics g(&rec, 200, 200);
    s->FillRepeatCopies(&g, &path);
    EXPECT_LE(rec.Named("FillPath").size(), 1000u);
}

namespace {

// A filled repeat of `count` copies in steps of `step` from red to blue, all opaque.
void MakeFilledRepeat(CDrawObject& s, float step, int32_t count)
{
    s.m_bRepeatFilled = TRUE;
    s.m_bRepeatEvenSteps = TRUE;
    s.m_fRepeatStep = step;
    s.m_nRepeatCount = count;
    s.m_clrFill = RGB(255, 0, 0);
    s.m_clrFill2 = RGB(0, 0, 255);
    s.m_byFill2Alpha = 255;
}

} // namespace

TEST_F(RepeatAndBlendTest, CopiesHiddenUnderAnOpaqueCopyOrOutsideTheClipAreNotFilled)
{
    // Copies of a 200 x 200 square, each 30 in per side (0, 30, 60 and 90 in; the fifth has no
    // area left); the clip decides which show: a copy is passed over when the next one covers
    // the whole clip, and the pixels in the clip are those of the fill of every copy.
    struct Case {
        const char* what;
        RectF clip;  // empty: no clip
        size_t fills;
    };
    const Case cases[] = {
        {"no clip: every copy shows", RectF(), 4},
        {"a clip in the middle: the third copy covers it, the fourth meets it", RectF(90, 90, 20, 20), 2},
        {"a clip across the second copy's edge", RectF(20, 90, 30, 20), 2},
        {"a clip beside the shape", RectF(300, 300, 40, 40), 0},
    };
    for (const Case& c : cases) {
        CDrawObject* s = Shape(0, 0, 200, 200);
        MakeFilledRepeat(*s, 10.0f, 5);
        GraphicsPath path = Outline(*s);
        GraphicsRecorder rec;
        Gdiplus::Graphics recorded(&rec, 400, 400);
        if (!c.clip.IsEmptyArea())
            recorded.SetClip(c.clip);
        s->FillRepeatCopies(&recorded, &path);
        EXPECT_EQ(rec.Named("FillPath").size(), c.fills) << c.what;
        if (c.clip.IsEmptyArea() || c.fills == 0)
            continue;
        // The same pixels as the fill of every copy, inside the clip.
        QImage whole(400, 400, QImage::Format_ARGB32_Premultiplied), cut(400, 400, QImage::Format_ARGB32_Premultiplied);
        whole.fill(0xFFFFFFFF);
        cut.fill(0xFFFFFFFF);
        {
            Gdiplus::Graphics all(&whole, true), clipped(&cut, true);
            clipped.SetClip(c.clip);
            s->FillRepeatCopies(&all, &path);
            s->FillRepeatCopies(&clipped, &path);
        }
        int differing = 0;
        for (int y = int(c.clip.Y); y < int(c.clip.GetBottom()); ++y)
            for (int x = int(c.clip.X); x < int(c.clip.GetRight()); ++x)
                differing += whole.pixel(x, y) != cut.pixel(x, y);
        EXPECT_EQ(differing, 0) << c.what;
    }
}

TEST_F(RepeatAndBlendTest, AThousandCopiesOfAHugeFigureFillOnlyWhatShows)
{
    // A figure a hundred million units wide whose copies all cover a 64 x 64 corner: only the
    // last copy that still covers it and those after it that meet it are filled.
    CDrawObject* s = Shape(-50000000, -50000000, 50000000, 50000000);
    MakeFilledRepeat(*s, 1.0f, 1000);
    GraphicsPath path = Outline(*s);
    GraphicsRecorder rec;
    Gdiplus::Graphics g(&rec, 64, 64);
    s->FillRepeatCopies(&g, &path);
    const size_t fills = rec.Named("FillPath").size();
    EXPECT_GE(fills, 1u);
    EXPECT_LE(fills, 3u);
}

TEST_F(RepeatAndBlendTest, ThousandsOfCopiesOfAFigureOfManyCornersFillEveryNthAndTheLast)
{
    // Copies that do not cover the whole page hide nothing. 1,000 copies of a 400 x 400 square,
    // each 0.3 in per side, fill the page many times over: every n-th copy is filled, and the
    // last, each with its own step colour.
    CDrawObject* s = Shape(0, 0, 400, 400);
    MakeFilledRepeat(*s, 0.1f, 1000);
    GraphicsPath path = Outline(*s);
    GraphicsRecorder rec;
    Gdiplus::Graphics recorded(&rec, 500, 500);
    s->FillRepeatCopies(&recorded, &path);
    const std::vector<Gdiplus::GraphicsCall> fills = rec.Named("FillPath");
    EXPECT_GE(fills.size(), 100u);
    EXPECT_LE(fills.size(), 500u);
    ASSERT_FALSE(fills.empty());
    // The last copy with an area (0.4 wide) is still filled.
    float left = 1e9f, right = -1e9f;
    for (const PointF& p : fills.back().points)
        left = std::min(left, p.X), right = std::max(right, p.X);
    EXPECT_LT(right - left, 1.0f);

    // A few copies are all filled.
    MakeFilledRepeat(*s, 10.0f, 5);
    GraphicsRecorder few;
    Gdiplus::Graphics fewRecorded(&few, 500, 500);
    s->FillRepeatCopies(&fewRecorded, &path);
    EXPECT_EQ(few.Named("FillPath").size(), 3u);
}

TEST_F(RepeatAndBlendTest, RepeatCopiesOfAHeavyOutlineAreThinnedToAWorkBudget)
{
    // An outline of `lines` vertical lines of `height`, each a figure of its own.
    const auto hatch = [](int32_t lines, float height) {
        GraphicsPath path;
        for (int32_t i = 0; i < lines; ++i) {
            path.StartFigure();
            path.AddLine(PointF(float(i % 100), 0.0f), PointF(float(i % 100), height));
        }
        return path;
    };
    GraphicsPath rectangle;
    rectangle.AddRectangle(RectF(0, 0, 1100, 1100));
    GraphicsPath broken;
    broken.AddLine(PointF(0, 0), PointF(0, std::numeric_limits<float>::infinity()));
    const struct {
        const char* name;
        int32_t count;
        const GraphicsPath& first;
        int32_t stride;
    } cases[] = {
        {"a page-sized rectangle a thousand times", 1000, rectangle, 1},
        {"a few copies of a heavy outline", 5, hatch(2000, 90), 1},
        // 4,000 points and 2,000 edges of 90 rows, a thousand times: 184 M against 2 M.
        {"a thousand copies of a heavy outline", 1000, hatch(2000, 90), 92},
        {"a point at infinity", 1000, broken, 1000},
        {"no copies", 0, rectangle, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RepeatOutlineStride(c.count, c.first), c.stride) << c.name;

    // A zigzag of teeth 1 apart and 1000 high on a 120 x 120 rectangle, repeated a thousand
    // times: the copies are thinned, the first and the last are still added where they lie.
    CDrawObject* s = Shape(0, 0, 120, 120);
    s->m_nDistortion = 5;
    s->m_fDistortionParam4 = 1.0f;
    s->m_fDistortionParam5 = 1000.0f;
    s->m_bRepeatEvenSteps = TRUE;
    s->m_fRepeatStep = 4.0f;
    s->m_nRepeatCount = 1000;
    GraphicsPath path = Outline(*s);
    const int32_t outlinePoints = path.GetPointCount();
    s->AddRepeatCopies(&path);
    std::vector<GraphicsPath> figures;
    for (size_t i = 0; i < path.Points().size(); ++i) {
        if ((path.Types()[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
            figures.emplace_back();
        figures.back().AddLine(path.Points()[i], path.Points()[i]);
    }
    EXPECT_GT(figures.size(), 3u);
    EXPECT_LT(figures.size(), 100u);
    EXPECT_LT(path.GetPointCount(), outlinePoints * 100);
    // Copy 1000 lies 0.03 in per side per copy: (30, 30) to (90, 90).
    RectF last;
    figures.back().GetBounds(&last);
    GraphicsPath alone = Outline(*s);
    RectF outline;
    alone.GetBounds(&outline);
    EXPECT_NEAR(last.Width, outline.Width - 60.0f, 0.1f);
    EXPECT_NEAR(last.X, outline.X + 30.0f, 0.1f);
}

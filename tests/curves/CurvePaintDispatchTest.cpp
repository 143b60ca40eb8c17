// Which painter paints a curve, on the page and into a caller's Graphics: the calls each
// combination of kind, fill type, brush mode, outline and closed flags and effect emits, the
// arrowheads, the angle label, the soft shadow's rings and the facet steps.
#include "CurveTestSupport.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using curvetest::CurveOf;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsRecorder;
using Gdiplus::PointF;

namespace {

// The fills and strokes of one paint as letters: F fill, D draw, S text, L line, E ellipse.
std::string Emitted(const GraphicsRecorder& recorder)
{
    // Calls with other names add no letter, so the result is the paint order of these five kinds
    // and its length is their count. StoredCountsOutOfRangeStayBounded relies on that length.
    std::string out;
    for (const GraphicsCall& call : recorder.Calls()) {
        if (call.name == "FillPath")
            out += 'F';
        else if (call.name == "DrawPath")
            out += 'D';
        else if (call.name == "DrawString")
            out += 'S';
        else if (call.name == "DrawLine")
            out += 'L';
        else if (call.name == "DrawEllipse")
            out += 'E';
    }
    return out;
}

// Picks the entry point in Paint: Page goes through DrawPage, Export through DrawToGraphics. The
// two treat some curves differently, so an expected string holds for its own target.
enum class Target { Page, Export };

// Paints the curve once through a fresh recorder and returns the letters. A given keep is
// overwritten with that recording, not added to, so it holds the last paint alone.
std::string Paint(CCurveObject& curve, Target target, GraphicsRecorder* keep = nullptr)
{
    GraphicsRecorder recorder;
    {
        // The Graphics works on the recorder through its address, so its scope ends before the
        // recording is copied and read.
        Gdiplus::Graphics graphics(&recorder, 400, 400);
        if (target == Target::Page)
            curve.DrawPage(graphics);
        else
            curve.DrawToGraphics(&graphics);
    }
    if (keep)
        *keep = recorder;
    return Emitted(recorder);
}

// Builds a zigzag, so that neighbouring points never share a row or column. Five points give
// (20,20), (50,65), (80,30), (110,75) and (140,40), all inside the bounds set below. Fill, brush,
// effect and arrow fields are left for the test to set.
std::unique_ptr<CCurveObject> Curve(int32_t kind, int points, bool closed)
{
    std::vector<PointF> p;
    for (int i = 0; i < points; ++i)
        p.emplace_back(float(20 + 30 * i), float(20 + (i % 2) * 40 + i * 5));
    auto curve = CurveOf(kind, p, closed);
    curve->m_rcBounds = CRect(10, 10, 200, 120);
    curve->m_nGradientSteps = 2;  // a conical fan of three pies
    return curve;
}

} // namespace

TEST(CurvePaintDispatch, PainterByKindFillBrushOutlineClosedAndTarget)
{
    // One paint and the exact letters it must give. An empty string means that none of the five
    // counted calls may appear.
    struct Row {
        const char* name;
        int32_t kind;
        int points;
        bool closed;
        int32_t fillType;
        bool filled;
        int32_t brushMode;
        bool noOutline;
        Target target;
        const char* emitted;
    };
    const Target P = Target::Page, X = Target::Export;
    // Neighbouring rows often differ in one field, which shows what decides the painter; a name
    // starting with dots continues the row above it. In "FFFD" the three F are the pies of a fan
    // with two gradient steps (2 * 2 - 1 = 3) and the D is the outline over them.
    const Row rows[] = {
        {"unfilled freehand: stroke", CURVE_FREEHAND, 5, false, 0, false, 0, false, P, "D"},
        {"filled closed polyline: fill then outline", CURVE_POLYLINE, 5, true, 1, true, 0, false, P, "FD"},
        {"filled without outline", CURVE_POLYLINE, 5, true, 1, true, 0, true, P, "F"},
        {"unfilled without outline paints nothing", CURVE_POLYLINE, 5, true, 0, false, 0, true, P, ""},
        {"... but exports its stroke", CURVE_POLYLINE, 5, true, 0, false, 0, true, X, "D"},
        {"linear gradient on an open curve: filled", CURVE_SPLINE, 5, false, 2, false, 0, false, P, "FD"},
        {"... exported only when filled: stroked", CURVE_SPLINE, 5, false, 2, false, 0, false, X, "D"},
        {"closed conical: the fan", CURVE_SPLINE, 5, true, 7, false, 0, false, P, "FFFD"},
        {"open freehand with fill type 7 and filled: its fill", CURVE_FREEHAND, 5, false, 7, true, 0, false, P, "FD"},
        {"open freehand with fill type 7: its stroke", CURVE_FREEHAND, 5, false, 7, false, 0, false, P, "D"},
        {"closed freehand with fill type 7: the fan", CURVE_FREEHAND, 5, true, 7, false, 0, false, P, "FFFD"},
        {"conical exported closed whatever the brush", CURVE_CLOUD, 5, true, 7, false, 3, false, X, "FFFD"},
        {"filled with a brush: the stroke painter", CURVE_CLOUD, 5, true, 1, true, 3, false, P, "D"},
        {"... exported: nothing", CURVE_CLOUD, 5, true, 1, true, 3, false, X, ""},
        {"brush without outline paints nothing", CURVE_CLOUD, 5, true, 1, true, 3, true, P, ""},
        {"2-point Bezier chain is not stroked", CURVE_BEZIER, 2, false, 0, false, 0, false, P, ""},
        {"4-point Bezier chain is stroked", CURVE_BEZIER, 4, false, 0, false, 0, false, P, "D"},
        {"1-point Bezier chain paints nothing", CURVE_BEZIER, 1, false, 0, false, 0, false, P, ""},
        {"1-point B-spline paints nothing", CURVE_BSPLINE, 1, false, 0, false, 0, false, P, ""},
        {"B-spline stroked", CURVE_BSPLINE, 5, false, 0, false, 0, false, P, "D"},
        {"arc stroked", CURVE_ARC_CW, 3, false, 0, false, 0, false, P, "D"},
        {"arc exported", CURVE_ARC_CW, 3, false, 0, false, 0, false, X, "D"},
        {"3-point ellipse filled", CURVE_ELLIPSE3, 3, true, 1, true, 0, false, P, "FD"},
        {"typed path filled", CURVE_PATH, 4, true, 1, true, 0, false, P, "FD"},
        {"straight line: always the line painter", CURVE_LINE, 2, false, 1, true, 3, false, P, "D"},
        {"angle unselected: no label", CURVE_ANGLE, 3, false, 0, false, 0, false, P, "D"},
        {"kind 0 paints nothing", 0, 5, true, 1, true, 0, false, P, ""},
        {"kind 14 paints nothing", 14, 5, true, 1, true, 0, false, X, ""},
    };
    for (const Row& row : rows) {
        auto curve = Curve(row.kind, row.points, row.closed);
        if (row.kind == CURVE_PATH) {
            // One type byte per point: 0 starts the figure, 1 is a line to the point, and 0x81 is
            // a line that also closes the figure (flag 0x80). The table and the copy below are
            // fixed at four, so a CURVE_PATH row must have four points.
            const BYTE types[4] = {0, 1, 1, 0x81};
            // The points are copied out first, so that SetPointsAndTypes does not get the curve's
            // own array as its source.
            std::vector<PointF> p(curve->m_pPoints, curve->m_pPoints + 4);
            curve->SetPointsAndTypes(4, p.data(), types);
        }
        curve->m_nFillType = row.fillType;
        curve->m_bFilled = row.filled;
        curve->m_nBrushMode = row.brushMode;
        // The bristle brush of style 1: its strands in one stroke.
        curve->m_nStrokeStyle = 1;
        curve->m_bNoOutline = row.noOutline;
        // The whole string is compared, so an extra call, a lacking one or a changed order fails
        // the row.
        EXPECT_EQ(Paint(*curve, row.target), row.emitted) << row.name;
    }
}

TEST(CurvePaintDispatch, EffectsPaintFirstOrAlone)
{
    // The letters are those of the page paint. Effect 1 gives ten "FD" pairs and then the curve's
    // own, 22 letters in all; effects 2 and 5 put one more F before the curve's "FD".
    struct Row {
        int32_t effect;
        const char* emitted;
    };
    // 1: ten soft rings, each filled and stroked, under the curve; 2: the filled silhouette;
    // 5: the reflection; then the curve.
    const Row rows[] = {
        {1, "FDFDFDFDFDFDFDFDFDFDFD"}, {2, "FFD"}, {5, "FFD"}, {0, "FD"}, {17, "FD"},
    };
    for (const Row& row : rows) {
        auto curve = Curve(CURVE_POLYLINE, 5, true);
        curve->m_nFillType = 1;
        curve->m_bFilled = TRUE;
        curve->m_nEffect = row.effect;
        // With this direction the offsets of 4 do not lower the ring count, which stays at ten;
        // direction 5 would take its count from them.
        curve->m_nShadowDir = 1;
        curve->m_nShadowOffsetX = 4;
        curve->m_nShadowOffsetY = 4;
        EXPECT_EQ(Paint(*curve, Target::Page), row.emitted) << row.effect;
        // Into a caller's Graphics the curve alone.
        EXPECT_EQ(Paint(*curve, Target::Export), "FD") << row.effect;
    }
    // With node editing on, the curve's own pass shows its five node handles (black rings of
    // width 1); the effects that paint the curve themselves show none.
    for (int32_t effect = 0; effect <= 17; ++effect) {
        auto curve = Curve(CURVE_POLYLINE, 5, true);
        curve->m_nFillType = 1;
        curve->m_bFilled = TRUE;
        // Line and shadow colours are kept away from black and the line away from width 1, so that
        // the black pens of width 1 counted below can be told from the curve's own strokes.
        curve->m_clrLine = RGB(255, 0, 0);
        curve->m_clrShadow = RGB(90, 90, 90);
        curve->m_fLineWidth = 3.0f;
        curve->m_bEditNodes = TRUE;
        curve->m_nEffect = effect;
        curve->m_nShadowDir = 1;
        curve->m_nShadowOffsetX = 3;
        curve->m_nShadowOffsetY = 3;
        GraphicsRecorder recorder;
        Paint(*curve, Target::Page, &recorder);
        size_t nodes = 0;
        // Pen colours are recorded as ARGB, so 0xFF000000 is opaque black. Colour and width must
        // both match for a stroke to count as a handle.
        for (const GraphicsCall& call : recorder.Named("DrawPath"))
            nodes += call.penColor == 0xFF000000u && call.penWidth == 1.0f ? 1 : 0;
        // Of the values 0 to 17 this leaves 0, 1, 2, 4, 5 and 17, whose paint includes the curve's
        // own pass and so one handle for each of the five points.
        const bool alone = effect == 3 || effect == 6 || (effect >= 7 && effect <= 16);
        EXPECT_EQ(nodes, alone ? 0u : 5u) << effect;
    }
}

TEST(CurvePaintDispatch, SoftShadowRingsWidenAndTheirAlphaWraps)
{
    auto curve = Curve(CURVE_POLYLINE, 5, true);
    curve->m_nEffect = 1;
    curve->m_nShadowDir = 2;
    curve->m_nShadowOffsetX = 50;  // other directions than 5 always take 10 steps
    curve->m_nShadowOffsetY = 60;
    curve->m_byShadowAlpha = 250;
    curve->m_clrShadow = RGB(10, 20, 30);
    GraphicsRecorder recorder;
    Paint(*curve, Target::Page, &recorder);
    const auto strokes = recorder.Named("DrawPath");
    // The loop below reads the first ten strokes, so fewer must end the test here. The curve's own
    // outline comes after the rings and is not looked at.
    ASSERT_GE(strokes.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        // The widest ring comes first and the narrower ones go over it: widths run 20, 18, down to
        // 2.
        EXPECT_EQ(strokes[size_t(k)].penWidth, float(2 * (10 - k))) << k;
        // The alpha rises by one per ring and is kept to a byte: from 250 it reaches 255 at k = 5,
        // drops to 0 at k = 6 and ends at 3 for k = 9.
        EXPECT_EQ(strokes[size_t(k)].penColor >> 24, (250u + unsigned(k)) & 0xFFu) << k;
        // A COLORREF holds red in its low byte, while the recorded ARGB holds it above green and
        // blue, so RGB(10, 20, 30) must arrive as 0x0A141E.
        EXPECT_EQ(strokes[size_t(k)].penColor & 0xFFFFFFu, 0x0A141Eu) << k;
    }
    // Direction 5 takes the smaller offset as its count and does not move.
    curve->m_nShadowDir = 5;
    curve->m_nShadowOffsetX = 3;
    curve->m_nShadowOffsetY = 7;
    recorder.Clear();
    Paint(*curve, Target::Page, &recorder);
    // The smaller of the offsets 3 and 7 gives three rings; the fourth stroke is the curve's own
    // outline.
    EXPECT_EQ(recorder.Named("DrawPath").size(), 3u + 1u);
}

TEST(CurvePaintDispatch, ArrowheadsOnStrokesOnly)
{
    auto curve = Curve(CURVE_BEZIER, 4, false);
    curve->m_bStartArrow = TRUE;
    curve->m_bEndArrow = TRUE;
    curve->m_nStartArrow = 2;
    curve->m_nEndArrow = 7;
    GraphicsRecorder recorder;
    Paint(*curve, Target::Page, &recorder);
    auto strokes = recorder.Named("DrawPath");
    ASSERT_EQ(strokes.size(), 1u);
    // The recorded call carries its pen, so the caps can be examined after painting. The cast
    // gives null both for no custom cap and for a cap of another class.
    const auto* start = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(strokes[0].pen->GetCustomStartCap());
    ASSERT_NE(start, nullptr);
    // The test sets no arrow size, so 4 by 8 is what a curve has to begin with.
    EXPECT_EQ(start->GetWidth(), 4.0f);
    EXPECT_EQ(start->GetHeight(), 8.0f);
    EXPECT_EQ(strokes[0].pen->GetCustomEndCap(), nullptr) << "style 7 removes the head at its own end";

    // A filled curve's outline comes from its fill painter: no heads.
    curve->m_bFilled = TRUE;
    curve->m_nFillType = 1;
    recorder.Clear();
    Paint(*curve, Target::Page, &recorder);
    strokes = recorder.Named("DrawPath");
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].pen->GetCustomStartCap(), nullptr);
}

// Either switch sets both ends from their styles: the start switch alone still gives the end
// its head of style 2.
TEST(CurvePaintDispatch, EitherArrowSwitchSetsBothEnds)
{
    // The third row is the control: with both switches off, the styles and sizes set below must
    // have no effect.
    const struct {
        BOOL start, end;
        bool heads;
    } rows[] = {{TRUE, FALSE, true}, {FALSE, TRUE, true}, {FALSE, FALSE, false}};
    for (const auto& row : rows) {
        auto curve = Curve(CURVE_BEZIER, 4, false);
        curve->m_bStartArrow = row.start;
        curve->m_bEndArrow = row.end;
        curve->m_nStartArrow = 2;
        curve->m_nEndArrow = 2;
        // A size other than the 4 by 8 a curve starts with shows that the end's head takes its
        // measures from the end's own fields.
        curve->m_nEndArrowWidth = 5;
        curve->m_nEndArrowHeight = 10;
        GraphicsRecorder recorder;
        Paint(*curve, Target::Page, &recorder);
        const auto strokes = recorder.Named("DrawPath");
        ASSERT_EQ(strokes.size(), 1u);
        const auto* start = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(strokes[0].pen->GetCustomStartCap());
        const auto* end = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(strokes[0].pen->GetCustomEndCap());
        EXPECT_EQ(start != nullptr, row.heads) << row.start << row.end;
        // This compares the presence of the head with the row, so null is a valid result when both
        // switches are off, and the size checks below need their own test for it.
        ASSERT_EQ(end != nullptr, row.heads) << row.start << row.end;
        if (end) {
            EXPECT_EQ(end->GetWidth(), 5.0f);
            EXPECT_EQ(end->GetHeight(), 10.0f);
        }
    }
}

// The typed path's stroke builds its outline as every stroke does: reversed when the curve is,
// and revolved into the lathe's wireframe in 3D mode 2, as the same points of kind 4 are.
TEST(CurvePaintDispatch, TypedPathStrokeBuildsTheWholeOutline)
{
    const std::vector<PointF> profile = {{20, 20}, {60, 50}, {30, 90}};
    const BYTE types[] = {0, 1, 1};
    // Makes a new open typed path on each call, since the last type byte has no closing flag. Mode
    // 0 leaves the outline flat, while mode 2 revolves it.
    auto typed = [&](bool reversed, int32_t mode) {
        auto curve = CurveOf(CURVE_PATH, profile);
        curve->SetPointsAndTypes(3, profile.data(), types);
        curve->m_rcBounds = CRect(10, 10, 200, 200);
        curve->m_bReversed = reversed ? TRUE : FALSE;
        curve->m_n3DMode = mode;
        return curve;
    };
    // Returns the points of the first stroke, or an empty list when nothing was stroked, so that a
    // lacking stroke shows up as a wrong size and not as a read past the end.
    auto drawn = [](CCurveObject& curve) {
        GraphicsRecorder recorder;
        Paint(curve, Target::Page, &recorder);
        const auto strokes = recorder.Named("DrawPath");
        return strokes.empty() ? std::vector<PointF>{} : strokes[0].points;
    };
    // Reversed: the stroke's path (in the curve's local units) starts at the profile's last point.
    auto reversed = typed(true, 0);
    std::vector<PointF> points = drawn(*reversed);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points.front(), PointF(30, 90));
    EXPECT_EQ(points.back(), PointF(20, 20));

    auto revolved = typed(false, 2);
    // The expected size comes from a second, identical curve, so that the one painted below starts
    // from a state no earlier outline build has touched.
    const size_t outline = curvetest::Outline(*typed(false, 2)).size();
    EXPECT_GT(outline, 3u);
    // The stroke must have as many points as the built outline; a stroke made straight from the
    // stored profile would have three.
    EXPECT_EQ(drawn(*revolved).size(), outline);
    auto polyline = CurveOf(CURVE_POLYLINE, profile);
    polyline->m_rcBounds = CRect(10, 10, 200, 200);
    polyline->m_n3DMode = 2;
    EXPECT_GT(drawn(*polyline).size(), 3u) << "kind 4 shows its wireframe too";
}

// Calls ApplyArrowheads on a bare pen without painting, so that the caps of each style can be read
// directly.
TEST(CurvePaintDispatch, ArrowheadStylesSetTheCaps)
{
    struct Row {
        int32_t style;
        float width, height, inset;
        bool filled;
        Gdiplus::LineCap cap;
    };
    // Width 6, height 9 at the start end.
    const Row rows[] = {
        {1, 0, 0, 0, true, Gdiplus::LineCapCustom},   {2, 6, 9, 0, true, Gdiplus::LineCapCustom},
        {3, 6, 9, 0, false, Gdiplus::LineCapCustom},  {4, 6, 9, 3, true, Gdiplus::LineCapCustom},
        {5, 6, 9, -4, true, Gdiplus::LineCapCustom},  {6, 0, 0, 0, true, Gdiplus::LineCapRoundAnchor},
        {9, 0, 0, 0, true, Gdiplus::LineCapCustom},   {10, 0, 0, 0, true, Gdiplus::LineCapFlat},
    };
    for (const Row& row : rows) {
        auto curve = Curve(CURVE_POLYLINE, 3, false);
        curve->m_bStartArrow = TRUE;
        curve->m_nStartArrow = row.style;
        curve->m_nStartArrowWidth = 6;
        curve->m_nStartArrowHeight = 9;
        // Each style gets a new pen, since caps stay on a pen once set and would carry over to the
        // next row.
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000u), 1.0f);
        curve->ApplyArrowheads(pen);
        EXPECT_EQ(pen.GetStartCap(), row.cap) << row.style;
        const auto* cap = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(pen.GetCustomStartCap());
        if (row.style >= 1 && row.style <= 5) {
            ASSERT_NE(cap, nullptr) << row.style;
            EXPECT_EQ(cap->GetWidth(), row.width) << row.style;
            EXPECT_EQ(cap->GetHeight(), row.height) << row.style;
            EXPECT_EQ(cap->GetMiddleInset(), row.inset) << row.style;
            EXPECT_EQ(cap->IsFilled(), row.filled ? TRUE : FALSE) << row.style;
        } else {
            EXPECT_EQ(cap, nullptr) << row.style;
        }
    }
}

TEST(CurvePaintDispatch, AngleMeasureAndItsLabel)
{
    // The corner is p1; p0 and p2 are the ends of the two legs.
    struct Row {
        PointF p0, p1, p2;
        float angle;
    };
    // The angle runs one way from the first leg to the second and is not folded to the smaller
    // side. With y downwards the second leg points to 90 degrees in both rows: from 0 that gives
    // 90, and from 180 it gives -90, which becomes 270.
    const Row rows[] = {
        {{10, 0}, {0, 0}, {0, 10}, 90.0f},
        {{-10, 0}, {0, 0}, {0, 10}, 270.0f},
    };
    for (const Row& row : rows) {
        auto curve = CurveOf(CURVE_ANGLE, {row.p0, row.p1, row.p2});
        EXPECT_FLOAT_EQ(curve->MeasureCurveAngle(), row.angle);
    }
    auto curve = CurveOf(CURVE_ANGLE, {{60, 10}, {10, 10}, {10, 60}});
    curve->m_rcBounds = CRect(0, 0, 100, 100);
    // The label depends on this flag: the unselected angle in the first test gives "D" alone.
    curve->m_bSelected = TRUE;
    GraphicsRecorder recorder;
    EXPECT_EQ(Paint(*curve, Target::Export, &recorder), "DS");
    const auto label = recorder.Named("DrawString");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].text, QStringLiteral("90"));
    EXPECT_EQ(label[0].fontFamily, QStringLiteral("Arial"));
    EXPECT_EQ(label[0].fontSize, 12.0f);
    // The label box: 0.3 of the first leg about the corner, grown by 5 all round.
    EXPECT_FLOAT_EQ(label[0].layout.X, 10.0f - 7.5f - 5.0f);
    EXPECT_FLOAT_EQ(label[0].layout.Width, 15.0f + 10.0f);

    auto two = CurveOf(CURVE_ANGLE, {{60, 10}, {10, 10}});
    two->m_bSelected = TRUE;
    EXPECT_EQ(Paint(*two, Target::Export), "D") << "never for 2 points";
}

TEST(CurvePaintDispatch, FacetsChangeLightnessByTheirStep)
{
    struct Row {
        int32_t kind;
        int step;
    };
    // The same four corners are painted as straight sides and as a spline, and the step in
    // lightness between facets depends on that kind: 30 against 2.
    for (const Row& row : {Row{CURVE_POLYLINE, 30}, Row{CURVE_SPLINE, 2}}) {
        auto curve = CurveOf(row.kind, {{0, 0}, {100, 0}, {100, 80}, {0, 80}}, true);
        curve->m_rcBounds = CRect(0, 0, 100, 80);
        curve->m_nEffect = 9;
        curve->m_nShadowOffsetX = 8;
        curve->m_clrShadow = RGB(60, 60, 120);
        GraphicsRecorder recorder;
        Paint(*curve, Target::Page, &recorder);
        const auto fills = recorder.Named("FillPath");
        ASSERT_GE(fills.size(), 3u) << row.kind;
        // The low byte of the result is taken as the lightness. It depends on the largest and
        // smallest colour components alone, so the order of red and blue in the value does not
        // matter.
        auto lightness = [](Gdiplus::ARGB c) { return RGBToHLS(int32_t(c & 0xFFFFFF)) & 0xFF; };
        EXPECT_EQ(fills[0].brushColor & 0xFFFFFFu, 0x3C3C78u) << "the first facet in the shadow colour";
        // The difference is signed, so the second facet must be the lighter one. The tolerance of
        // 1 leaves room for rounding when lightness is turned into whole colour components and
        // back.
        EXPECT_NEAR(lightness(fills[1].brushColor) - lightness(fills[0].brushColor), row.step, 1) << row.kind;
    }
}

TEST(CurvePaintDispatch, StoredCountsOutOfRangeStayBounded)
{
    // set changes a plain closed polyline just before it is painted. most is an upper limit and
    // not an exact count, so a painter may emit less.
    struct Row {
        const char* name;
        std::function<void(CCurveObject&)> set;
        size_t most;  // drawing calls at most
    };
    // The largest int32_t: a loop that ran to it would not end in useful time, and adding to it
    // would overflow.
    constexpr int32_t kHuge = 2147483647;
    const Row rows[] = {
        {"soft shadow all round with huge offsets", [](CCurveObject& c) {
             // The limit allows 1000 rings of a fill and a stroke each, plus a fill and a stroke
             // for the curve: 2002 letters.
             c.m_nEffect = 1;
             c.m_nShadowDir = 5;
             c.m_nShadowOffsetX = c.m_nShadowOffsetY = kHuge;
         }, 2 * 1000 + 2},
        {"conical fan of a huge step count", [](CCurveObject& c) {
             // A fan of n steps has 2n - 1 pies, so with n held at 300 the limit is 599 pies and
             // one outline.
             c.m_nFillType = 7;
             c.m_nGradientSteps = kHuge;
         }, 2 * 300 - 1 + 1},
        {"conical fan of a negative step count", [](CCurveObject& c) {
             // A negative count gets the same limit as a huge one, and the check for empty output
             // below still asks for some paint.
             c.m_nFillType = 7;
             c.m_nGradientSteps = -5;
         }, 2 * 300 - 1 + 1},
        {"sectors of a huge step count", [](CCurveObject& c) {
             // This gradient style is allowed four times the pies of a plain fan, 4 * 599 = 2396,
             // and one outline.
             c.m_nFillType = 7;
             c.m_nGradientStyle = 19;
             c.m_nGradientSteps = kHuge;
         }, 4 * (2 * 300 - 1) + 1},
        {"inner shadow of a huge bevel width", [](CCurveObject& c) {
             c.m_nEffect = 14;
             c.m_nShadowOffsetX = kHuge;
         }, 1000 + 6},
        {"unknown effect", [](CCurveObject& c) { c.m_nEffect = -3; }, 1},
        {"unknown arrowhead styles", [](CCurveObject& c) {
             c.m_bStartArrow = c.m_bEndArrow = TRUE;
             c.m_nStartArrow = 99;
             c.m_nEndArrow = -1;
         }, 1},
    };
    for (const Row& row : rows) {
        auto curve = Curve(CURVE_POLYLINE, 5, true);
        row.set(*curve);
        GraphicsRecorder recorder;
        const std::string emitted = Paint(*curve, Target::Page, &recorder);
        // The lower limit matters as much as the upper one: a painter that gave up on an odd value
        // and drew nothing would pass the count alone.
        EXPECT_FALSE(emitted.empty()) << row.name;
        EXPECT_LE(emitted.size(), row.most) << row.name;
    }
}

// The page reads where a curve lies from the corners its paint keeps: a filled typed path
// (an imported map's country), filled by its own outline step, keeps them like every kind.
TEST(CurvePaintDispatch, APaintKeepsTheCornersOfEveryKind)
{
    // Points are relative to the top left corner of the bounds, (10, 10). Their extremes of 20 to
    // 160 and 20 to 90 therefore lie at 30 to 170 and 30 to 100 on the page, the numbers checked
    // below.
    const std::vector<PointF> profile = {{20, 20}, {160, 50}, {30, 90}};
    const BYTE types[] = {0, 1, 0x81};
    for (const int32_t kind : {CURVE_POLYLINE, CURVE_PATH}) {
        auto curve = CurveOf(kind, profile, true);
        if (kind == CURVE_PATH)
            curve->SetPointsAndTypes(3, profile.data(), types);
        curve->m_rcBounds = CRect(10, 10, 200, 120);
        curve->m_nFillType = 1;
        curve->m_bFilled = TRUE;
        // The letters are not needed here; the paint must come before GetBoundingRect because it
        // stores the corners that are read back.
        Paint(*curve, Target::Page);
        const CRect box = curve->GetBoundingRect();
        // The comparisons are one-sided, so the box may be larger than the points' extent but must
        // not cut into it.
        EXPECT_LE(box.left, 30) << kind;
        EXPECT_LE(box.top, 30) << kind;
        EXPECT_GE(box.right, 170) << kind;
        EXPECT_GE(box.bottom, 100) << kind;
    }
}

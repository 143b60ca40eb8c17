/*
 * Checks the area a pen covers by stroking a path with PenStroker::Outline and asking whether
 * chosen points lie inside the result. Most tests set up a pen, stroke a line at y = 50 or a
 * rectangle, and hand ExpectProbes the answers worked out from the pen's width. Another asks
 * IsQtNative which pens it accepts. The last compares KeptOutline with a fresh Outline element by
 * element, and there the order of calls matters, since an earlier call may leave an outline
 * behind.
 */
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/PenStroker.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Gdiplus;

namespace {

struct Probe {
    double x, y;
    bool inside;
};

// Points sit a little to either side of an expected edge, so a pair of them pins the edge down
// without relying on its exact position. A failed probe reports its coordinates and the rest are
// still tried.
void ExpectProbes(const QPainterPath& area, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes)
        EXPECT_EQ(area.contains(QPointF(p.x, p.y)), p.inside) << "at (" << p.x << ", " << p.y << ")";
}

// One open figure, so both ends take caps. The order of the points matters: the start cap sits at
// (x1, y1), and compound bands are laid out along the direction from the first point to the
// second.
GraphicsPath Line(REAL x1, REAL y1, REAL x2, REAL y2)
{
    GraphicsPath path;
    path.AddLine(x1, y1, x2, y2);
    return path;
}

} // namespace

// The dash cap counts only when the pen is dashed: square ends with flat dash caps are native on a
// solid pen but not on a dashed one. Triangles, anchors and two different end caps are refused
// even on a solid pen.
TEST(PenStrokeTest, QtDrawsOnlyPensWithOneCapStyle)
{
    struct Case {
        LineCap start, end;
        DashCap dashCap;
        DashStyle dash;
        bool native;
    };
    const Case cases[] = {
        {LineCapFlat, LineCapFlat, DashCapFlat, DashStyleSolid, true},
        {LineCapRound, LineCapRound, DashCapRound, DashStyleDash, true},
        {LineCapSquare, LineCapSquare, DashCapFlat, DashStyleSolid, true},
        {LineCapSquare, LineCapSquare, DashCapFlat, DashStyleDash, false},
        {LineCapTriangle, LineCapTriangle, DashCapTriangle, DashStyleSolid, false},
        {LineCapSquare, LineCapFlat, DashCapFlat, DashStyleSolid, false},
        {LineCapRoundAnchor, LineCapRoundAnchor, DashCapFlat, DashStyleSolid, false},
    };
    for (const Case& c : cases) {
        Pen pen(Color(Color::Black), 4);
        pen.SetLineCap(c.start, c.end, c.dashCap);
        pen.SetDashStyle(c.dash);
        EXPECT_EQ(PenStroker::IsQtNative(pen), c.native) << int(c.start) << " " << int(c.end);
    }
    // The caps and the dash style are left at their defaults, so the refusal comes from the bands
    // alone.
    Pen compound(Color(Color::Black), 4);
    const REAL bands[] = {0, .3f, .7f, 1};
    compound.SetCompoundArray(bands, 4);
    EXPECT_FALSE(PenStroker::IsQtNative(compound));
}

// Width 10, dash {3,1}: dashes 10-40, 50-80, 90-110 along y = 50.
TEST(PenStrokeTest, SquareLineEndsWithFlatDashEnds)
{
    // Dash lengths are multiples of the width: 3 x 10 drawn, 1 x 10 skipped. The third dash would
    // run from 90 to 120 but is cut at the line's end, where the square cap carries it on to 115.
    Pen pen(Color(Color::Black), 10);
    pen.SetLineCap(LineCapSquare, LineCapSquare, DashCapFlat);
    pen.SetDashStyle(DashStyleDash);
    const QPainterPath area = PenStroker::Outline(pen, Line(10, 50, 110, 50));
    ExpectProbes(area, {
                           {7, 50, true},    // square start cap reaches 5 beyond
                           {4, 50, false},
                           {25, 54, true},
                           {25, 56, false},
                           {42, 50, false},  // flat dash end at 40
                           {48, 50, false},
                           {52, 50, true},
                           {85, 50, false},
                           {113, 50, true},  // square end cap
                           {116, 50, false},
                       });
}

TEST(PenStrokeTest, TriangleDashCapsPointHalfAWidthOut)
{
    // Worked at x = 43: d = 3 leaves a half-width of 2, so y = 51.5 is in and 53 is out. At x = 44
    // only 1 is left, and 51.5 is out.
    Pen pen(Color(Color::Black), 10);
    pen.SetLineCap(LineCapTriangle, LineCapTriangle, DashCapTriangle);
    pen.SetDashStyle(DashStyleDash);
    const QPainterPath area = PenStroker::Outline(pen, Line(10, 50, 110, 50));
    // Past the dash end at 40 the tip narrows: half-width 5 (1 - d / 5).
    ExpectProbes(area, {
                           {43, 50, true},
                           {43, 51.5, true},
                           {43, 53, false},
                           {44, 51.5, false},
                           {47, 50, true},   // the next dash's tip reaches back to 45
                           {5.5, 50, true},  // triangle start cap
                           {4.5, 50, false},
                       });
}

TEST(PenStrokeTest, AnchorCapsAreCentredAndLargerThanThePen)
{
    // Both anchors measure twice the pen's width, here 8. The probe at (6.5, 46.5) tells the
    // square from a circle: it lies about 4.95 from the start point, beyond a radius of 4.
    Pen pen(Color(Color::Black), 4);
    pen.SetEndCap(LineCapRoundAnchor);
    pen.SetStartCap(LineCapSquareAnchor);
    const QPainterPath area = PenStroker::Outline(pen, Line(10, 50, 110, 50));
    ExpectProbes(area, {
                           {110, 53.5, true},  // radius 4 about the end
                           {113.5, 50, true},
                           {110, 54.5, false},
                           {100, 53.5, false}, // the line itself is 2 either side
                           {6.5, 46.5, true},  // square of side 8 about the start
                           {5.5, 50, false},
                       });
}

TEST(PenStrokeTest, FilledArrowHeadOnOpenEndsOnly)
{
    Pen pen(Color(Color::Black), 5);
    // The head is 4 long and 3 across in units of the pen's width, so width 5 makes it 20 by 15.
    // Half-way along, at x = 100, the half-width is 7.5 x 10 / 20 = 3.75.
    AdjustableArrowCap arrow(4, 3, TRUE);
    pen.SetCustomEndCap(&arrow);
    const QPainterPath area = PenStroker::Outline(pen, Line(10, 50, 110, 50));
    // Tip at 110, base 20 back at x = 90 and 15 across.
    ExpectProbes(area, {
                           {100, 53, true},   // half-width at x = 100 is 3.75
                           {100, 54, false},
                           {91, 57, true},
                           {108, 50, true},
                           {111, 50, false},
                           {60, 52, true},    // the line, 2.5 either side
                           {60, 53, false},
                       });

    // A closed figure has no ends, so the same pen draws no head. The box is then the rectangle
    // grown by half the width, 2.5 on each side; a head 15 across at a corner would push it
    // further out.
    GraphicsPath closed;
    closed.AddRectangle(RectF(10, 10, 100, 60));
    const QRectF box = PenStroker::Outline(pen, closed).boundingRect();
    EXPECT_NEAR(box.left(), 7.5, 0.01);
    EXPECT_NEAR(box.right(), 112.5, 0.01);
    EXPECT_NEAR(box.top(), 7.5, 0.01);
    EXPECT_NEAR(box.bottom(), 72.5, 0.01);
}

TEST(PenStrokeTest, OpenArrowHeadStrokesTwoBarbs)
{
    Pen pen(Color(Color::Black), 2);
    // Width 2 makes the head 12 long and 12 across. The barb's centre is at y = 47 for x = 16 and
    // at y = 46 for x = 18, so (18, 44) is about 1.8 away from it, outside the half-width of 1.
    AdjustableArrowCap arrow(6, 6, FALSE);
    pen.SetCustomStartCap(&arrow);
    const QPainterPath area = PenStroker::Outline(pen, Line(10, 50, 110, 50));
    // Tip at 10, barbs to (22, 44) and (22, 56); between them only the line.
    ExpectProbes(area, {
                           {16, 47, true},
                           {16, 53, true},
                           {18, 44, false},
                           {20, 50, true},
                           {20, 53, false},
                       });
}

// {0, .2, .6, 1} on width 10: fraction 0 is the pen's left edge walking the line (y down).
TEST(PenStrokeTest, AsymmetricCompoundBandsFollowTheDirection)
{
    Pen pen(Color(Color::Black), 10);
    // The bands are uneven on purpose: a mirrored layout would give other answers. Going east the
    // left edge is y = 45, so the bands cover 45..47 and 51..55. Going west it is y = 55, and they
    // cover 53..55 and 45..49.
    const REAL bands[] = {0, .2f, .6f, 1};
    ASSERT_EQ(pen.SetCompoundArray(bands, 4), Ok);
    const QPainterPath east = PenStroker::Outline(pen, Line(10, 50, 110, 50));
    ExpectProbes(east, {{60, 46, true}, {60, 48, false}, {60, 50.5, false}, {60, 52, true}, {60, 54.5, true}, {60, 55.5, false}});
    const QPainterPath west = PenStroker::Outline(pen, Line(110, 50, 10, 50));
    ExpectProbes(west, {{60, 54, true}, {60, 52, false}, {60, 49.5, false}, {60, 48, true}, {60, 45.5, true}, {60, 44.5, false}});
}

TEST(PenStrokeTest, CompoundBandsOnAClosedFigure)
{
    Pen pen(Color(Color::Black), 10);
    // These bands are symmetric, so the result does not depend on which way round the rectangle
    // runs.
    const REAL bands[] = {0, .3f, .7f, 1};
    pen.SetCompoundArray(bands, 4);
    GraphicsPath rect;
    rect.AddRectangle(RectF(20, 20, 100, 60));
    const QPainterPath area = PenStroker::Outline(pen, rect);
    // Left edge x = 20: bands 15..18 and 22..25, gap 18..22, also round the corners.
    ExpectProbes(area, {{16, 50, true}, {20, 50, false}, {24, 50, true}, {26, 50, false}, {70, 16, true}, {70, 20, false},
                        {16, 16, true}, {19.5, 19.5, false}});
}

TEST(PenStrokeTest, InsetPenStaysInsideClosedFigures)
{
    Pen pen(Color(Color::Black), 10);
    pen.SetAlignment(PenAlignmentInset);
    GraphicsPath rect;
    rect.AddRectangle(RectF(10, 10, 100, 60));
    // The whole width lies inward: x 10..20 on the left and y 60..70 at the bottom. A centred pen
    // would cover x 5..15, taking in the probe at 8 and missing the one at 19.
    const QPainterPath area = PenStroker::Outline(pen, rect);
    ExpectProbes(area, {{8, 40, false}, {11, 40, true}, {19, 40, true}, {21, 40, false}, {60, 68, true}, {60, 72, false}});
    // Open figures ignore the alignment.
    const QPainterPath open = PenStroker::Outline(pen, Line(10, 50, 110, 50));
    // Both sides of the line are covered, which a pen 10 wide lying on one side could not do.
    ExpectProbes(open, {{60, 46, true}, {60, 54, true}});
}

TEST(PenStrokeTest, NibTransformShapesThePen)
{
    Pen pen(Color(Color::Black), 2);
    // The line runs along x, so its thickness comes from the y scale: 2 x 3 = 6, covering y
    // 47..53.
    pen.ScaleTransform(1, 3);
    const QPainterPath area = PenStroker::Outline(pen, Line(10, 50, 110, 50));
    ExpectProbes(area, {{60, 52.5, true}, {60, 47.5, true}, {60, 53.5, false}});
}

TEST(PenStrokeTest, CustomCapFromPathsWithItsBaseCap)
{
    // A bar across the end, 1 width deep and 4 widths across, in cap space (+y outward).
    GraphicsPath bar;
    // Cap space is measured in pen widths with its origin at the line's end, so y -1..0 lies
    // behind the end and width 2 doubles each size. The bar stops at x = 110, which leaves the
    // base cap alone to cover the probe at 110.8.
    bar.AddRectangle(RectF(-2, -1, 4, 1));
    CustomLineCap cap(&bar, nullptr, LineCapRound);
    Pen pen(Color(Color::Black), 2);
    pen.SetCustomEndCap(&cap);
    const QPainterPath area = PenStroker::Outline(pen, Line(10, 50, 110, 50));
    ExpectProbes(area, {
                           {109, 53.5, true},  // the bar: x 108..110, y 46..54
                           {107, 53.5, false},
                           {110.8, 50, true},  // the round base cap, radius 1 beyond the end
                           {111.5, 50, false},
                       });
}

// A kept outline is the outline itself, and a pen, head or path that differs in anything the
// outline reads gets its own: each variant after the base pen's outline was kept.
TEST(PenStrokeTest, KeptOutlinesAreTheOutlinesOfTheSamePenAndPath)
{
    // Coordinates are compared exactly, since a kept outline must equal a fresh one and not merely
    // resemble it. Counts are checked first, so elementAt stays in range for both paths.
    const auto sameElements = [](const QPainterPath& a, const QPainterPath& b) {
        if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
            return false;
        for (int i = 0; i < a.elementCount(); ++i)
            if (a.elementAt(i).type != b.elementAt(i).type || a.elementAt(i).x != b.elementAt(i).x
                || a.elementAt(i).y != b.elementAt(i).y)
                return false;
        return true;
    };
    const AdjustableArrowCap arrow(12, 12, FALSE);
    const GraphicsPath bend = [] {
        GraphicsPath p;
        const PointF points[] = {{10, 50}, {60, 20}, {110, 60}};
        p.AddLines(points, 3);
        return p;
    }();
    const struct {
        const char* name;
        std::function<void(Pen&, AdjustableArrowCap&)> change;
    } variants[] = {
        {"the base pen", [](Pen&, AdjustableArrowCap&) {}},
        {"width", [](Pen& p, AdjustableArrowCap&) { p.SetWidth(3); }},
        {"join", [](Pen& p, AdjustableArrowCap&) { p.SetLineJoin(LineJoinRound); }},
        {"miter limit", [](Pen& p, AdjustableArrowCap&) { p.SetMiterLimit(1.5f); }},
        {"start cap", [](Pen& p, AdjustableArrowCap&) { p.SetStartCap(LineCapRoundAnchor); }},
        {"dashes", [](Pen& p, AdjustableArrowCap&) { p.SetDashStyle(DashStyleDashDot); }},
        {"dash offset", [](Pen& p, AdjustableArrowCap&) {
             // The base pen is solid, so the offset shows only once the pen is dashed. The dash
             // cap variant needs a dash style for the same reason.
             p.SetDashStyle(DashStyleDash);
             p.SetDashOffset(1.5f);
         }},
        {"dash cap", [](Pen& p, AdjustableArrowCap&) {
             p.SetDashStyle(DashStyleDash);
             p.SetDashCap(DashCapTriangle);
         }},
        {"bands", [](Pen& p, AdjustableArrowCap&) {
             const REAL bands[] = {0, 0.3f, 0.6f, 1};
             p.SetCompoundArray(bands, 4);
         }},
        {"nib", [](Pen& p, AdjustableArrowCap&) { p.ScaleTransform(1, 2); }},
        {"alignment", [](Pen& p, AdjustableArrowCap&) { p.SetAlignment(PenAlignmentInset); }},
        {"head size", [](Pen& p, AdjustableArrowCap& a) {
             // The head is changed before it is set on the pen, so the outline reads the new size
             // whether the pen copies the cap or refers to it. The other head variants keep this
             // order.
             a.SetWidth(8);
             p.SetCustomEndCap(&a);
         }},
        {"filled head", [](Pen& p, AdjustableArrowCap& a) {
             a.SetFillState(TRUE);
             p.SetCustomEndCap(&a);
         }},
        {"head notch", [](Pen& p, AdjustableArrowCap& a) {
             // Filled as well, because an open head is just two barbs and has no base to notch.
             a.SetFillState(TRUE);
             a.SetMiddleInset(3);
             p.SetCustomEndCap(&a);
         }},
        {"head width scale", [](Pen& p, AdjustableArrowCap& a) {
             a.SetWidthScale(2);
             p.SetCustomEndCap(&a);
         }},
        {"head stroke join", [](Pen& p, AdjustableArrowCap& a) {
             a.SetStrokeJoin(LineJoinRound);
             p.SetCustomEndCap(&a);
         }},
    };
    // Both kinds of figure are needed: alignment acts only on closed ones, while end caps and
    // heads show only on open ones.
    for (const bool closed : {false, true})
        for (const auto& v : variants) {
            SCOPED_TRACE(testing::Message() << v.name << (closed ? " on a closed figure" : ""));
            GraphicsPath path(bend);
            if (closed)
                path.CloseFigure();
            Pen base(Color(Color::Black), 2);
            base.SetCustomEndCap(&arrow);
            // This call comes first so that the base outline may already be kept when the variant
            // is asked for. If the lookup overlooked the width, say, the variant would get the
            // base pen's outline back and fail below.
            const QPainterPath kept = PenStroker::KeptOutline(base, path);
            EXPECT_TRUE(sameElements(kept, PenStroker::Outline(base, path)));
            // A separate pen with the base settings. The variant that changes nothing thus checks
            // that an equal pen gets an equal outline, though it is another object.
            Pen pen(Color(Color::Black), 2);
            pen.SetCustomEndCap(&arrow);
            AdjustableArrowCap head(12, 12, FALSE);
            v.change(pen, head);
            EXPECT_TRUE(sameElements(PenStroker::KeptOutline(pen, path), PenStroker::Outline(pen, path)));
            // Same pen and path with another third argument, straight after the call without it,
            // so an outline kept for the default must not be handed out where the two differ.
            EXPECT_TRUE(sameElements(PenStroker::KeptOutline(pen, path, 0.5f), PenStroker::Outline(pen, path, 0.5f)));
        }
    // Another path with the same pen.
    Pen pen(Color(Color::Black), 2);
    pen.SetCustomEndCap(&arrow);
    // The result is dropped: the call is there only to have this line's outline asked for first.
    // The next line differs by 1 in the y of its end point, which must be enough to get its own
    // outline.
    PenStroker::KeptOutline(pen, Line(10, 50, 110, 50));
    EXPECT_TRUE(sameElements(PenStroker::KeptOutline(pen, Line(10, 50, 110, 51)), PenStroker::Outline(pen, Line(10, 50, 110, 51))));
}

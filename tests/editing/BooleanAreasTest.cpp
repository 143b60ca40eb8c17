// The boolean commands judged by what they paint: each result's filled area against the
// intersection, union or difference of the operands' own painted areas, for pairs crossing at
// two, four, eight and more places, holes included, and the pairs that leave the page alone.
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/DocumentPageFixture.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using Gdiplus::PointF;

namespace {

// Runs boolean commands on objects placed on a fixture page and judges the outcome by pixels.
// Makers build fresh operands, Place puts two of them on the page and takes their masks, and Run
// sends the command. The masks have to be taken before the command, which can replace the
// operands. ExpectArea applies the operation's rule to the two masks and compares that with the
// painted result, while ExpectUnchanged looks only at the object count and the undo index. Masks
// share one canvas size, so one index means the same pixel in each.
constexpr int kCanvas = 400;
constexpr COLORREF kInk = RGB(0, 0, 0);

using Mask = std::vector<bool>;
using Maker = std::function<CDiagramObject*()>;

CDiagramObject* Shape(int32_t category, int32_t kind, CRect r, int32_t rotation = 0)
{
    auto* s = new CDrawObject(4, category, kind, 1.0f, 0, kInk, TRUE, kInk, r.left, r.top, r.right, r.bottom);
    if (rotation) {
        s->m_nRotation = rotation;
        s->m_ptRotateCenter = r.CenterPoint();
    }
    return s;
}
Maker Rect(CRect r, int32_t rotation = 0) { return [=] { return Shape(1, 1, r, rotation); }; }
Maker Circle(CRect r) { return [=] { return Shape(1, 3, r); }; }
Maker Ellipse(CRect r) { return [=] { return Shape(1, 4, r); }; }
Maker Star(CRect r) { return [=] { return Shape(3, 1, r); }; }

// A polyline left open but filled: its area is closed by the straight way back.
Maker OpenPolyline(std::vector<PointF> points)
{
    return [=]() mutable -> CDiagramObject* {
        auto* c = new CCurveObject(points.data(), int32_t(points.size()), CURVE_POLYLINE, 0, 1.0f, 0, kInk, kInk);
        c->m_bClosed = FALSE;
        c->m_bFilled = TRUE;
        return c;
    };
}

// A closed Bezier chain of four quarter arcs round (cx, cy).
Maker BezierCircle(float cx, float cy, float r)
{
    return [=] {
        // The usual control distance for a quarter circle drawn as one cubic: with r = 70 the
        // controls stand 38.66 from their anchors.
        const float k = 0.5523f * r;
        std::vector<PointF> chain{{cx + r, cy},     {cx + r, cy + k}, {cx + k, cy + r}, {cx, cy + r},
                                  {cx - k, cy + r}, {cx - r, cy + k}, {cx - r, cy},     {cx - r, cy - k},
                                  {cx - k, cy - r}, {cx, cy - r},     {cx + k, cy - r}, {cx + r, cy - k},
                                  {cx + r, cy}};
        auto* c = new CCurveObject(chain.data(), int32_t(chain.size()), CURVE_BEZIER, 0, 1.0f, 0, kInk, kInk);
        c->m_bClosed = TRUE;
        c->m_bFilled = TRUE;
        return c;
    };
}

// A square frame: a typed path of the outer square and the square hole in it.
Maker Frame(CRect outer, CRect hole)
{
    return [=] {
        std::vector<PointF> points;
        std::vector<BYTE> types;
        // Both squares run the same way round, so the direction does not mark the hole: it stays
        // empty only under an even-odd fill.
        for (const CRect& r : {outer, hole}) {
            const float l = float(r.left), t = float(r.top), rr = float(r.right), b = float(r.bottom);
            for (const PointF& p : {PointF(l, t), PointF(rr, t), PointF(rr, b), PointF(l, b)}) {
                points.push_back(p);
                types.push_back(types.size() % 4 == 0 ? Gdiplus::PathPointTypeStart : Gdiplus::PathPointTypeLine);
            }
            // The close flag is added to the fourth corner's line type and not to a start, which
            // lets Figures count starts by plain equality.
            types.back() |= Gdiplus::PathPointTypeCloseSubpath;
        }
        auto* c = new CCurveObject(points.data(), types.data(), int32_t(points.size()), 1.0f, 0, kInk, outer.left,
                                   outer.top, outer.right, outer.bottom);
        c->m_clrFill = kInk;
        c->m_bClosed = TRUE;
        c->m_bFilled = TRUE;
        return c;
    };
}

// The pixels an object's fill covers by more than half, its outline left off.
Mask PaintedMask(CDiagramObject& o)
{
    // The outline would widen the mask by part of its pen, so it is switched off for the drawing
    // and the object's own setting put back, since the operand goes on to the command.
    const BOOL noOutline = o.m_bNoOutline;
    o.m_bNoOutline = TRUE;
    Gdiplus::Bitmap bitmap(kCanvas, kCanvas);
    {
        Gdiplus::Graphics g(&bitmap);
        g.Clear(Gdiplus::Color(0xFFFFFFFFu));
        o.DrawToGraphics(&g);
    }
    o.m_bNoOutline = noOutline;
    // The conversion fixes 32 bits a pixel, which reading a row as QRgb relies on; the named image
    // keeps the rows alive through the loop.
    const QImage pixels = bitmap.GetNativeImage()->convertToFormat(QImage::Format_ARGB32);
    Mask mask(size_t(kCanvas * kCanvas));
    for (int y = 0; y < kCanvas; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < kCanvas; ++x)
            mask[size_t(y * kCanvas + x)] = qBlue(row[x]) < 128;
    }
    return mask;
}

// Whether a pixel lies within two pixels of an edge of either mask, where antialiasing and
// flattening may tip it either way.
bool NearAnEdge(const Mask& a, const Mask& b, int x, int y)
{
    // Compares a five by five window with its middle pixel. For an upright edge between x = 199
    // and x = 200, the pixels 198 to 201 count as near and 197 and 202 do not.
    const size_t at = size_t(y * kCanvas + x);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            // At the canvas border the window is clamped onto the outermost pixels, so no index
            // leaves the mask and the border itself is not taken for an edge.
            const int nx = std::clamp(x + dx, 0, kCanvas - 1), ny = std::clamp(y + dy, 0, kCanvas - 1);
            const size_t n = size_t(ny * kCanvas + nx);
            if (a[n] != a[at] || b[n] != b[at])
                return true;
        }
    return false;
}

// Whether two painted areas share a hundred pixels and each keeps a hundred of its own.
bool PlainlyOverlap(const Mask& a, const Mask& b)
{
    // Nested areas fail here as well as separate ones: a 50 by 50 square inside a 100 by 100 one
    // gives both = 2500 and onlyA = 7500, but onlyB = 0.
    int both = 0, onlyA = 0, onlyB = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        onlyA += a[i] && !b[i];
        onlyB += b[i] && !a[i];
    }
    return both >= 100 && onlyA >= 100 && onlyB >= 100;
}

struct Operation {
    const char* name;
    UINT id;
    bool (*keeps)(bool a, bool b);
};
// Subtract and exclude are the two one-sided differences, not a symmetric one. For squares 100 to
// 200 and 150 to 250 the areas are 2500, 17500, 7500 and 7500 pixels in this order, which the
// figures column of the first test also follows.
const Operation kOperations[] = {
    {"intersect", ID_COMBINEAS_INTERSECTION, [](bool a, bool b) { return a && b; }},
    {"unite", ID_COMBINEAS_ADD, [](bool a, bool b) { return a || b; }},
    {"subtract", ID_COMBINEAS_SUBTRACT, [](bool a, bool b) { return a && !b; }},
    {"exclude", ID_COMBINEAS_EXCLUDE, [](bool a, bool b) { return b && !a; }},
};

class BooleanAreas : public DocumentPage {
public:
    std::vector<CDiagramObject*> Objects()
    {
        std::vector<CDiagramObject*> list;
        for (POSITION pos = m_view->m_objects.GetHeadPosition(); pos;)
            list.push_back(static_cast<CDiagramObject*>(m_view->m_objects.GetNext(pos)));
        return list;
    }
    // Puts both operands on a clear page, selected, and returns their painted masks.
    std::pair<Mask, Mask> Place(const Maker& first, const Maker& second)
    {
        // Whatever the last operation left would otherwise be counted by Objects and could join
        // the selection.
        m_view->ClearPage();
        Mask masks[2];
        int i = 0;
        for (const Maker* make : {&first, &second}) {
            CDiagramObject* o = (*make)();
            o->m_bSelected = TRUE;
            m_view->m_objects.AddTail(o);
            m_view->m_pCurrent = o;
            masks[i++] = PaintedMask(*o);
        }
        return {masks[0], masks[1]};
    }
    void Run(UINT id) { ASSERT_TRUE(m_view->OnCmdMsg(id, CmdMsgKind::Execute, nullptr)) << id; }

    // Runs the operation on the pair and checks the one curve it leaves against the masks;
    // returns the curve, or null after a failure.
    CCurveObject* ExpectArea(const Maker& first, const Maker& second, const Operation& op)
    {
        const auto [a, b] = Place(first, second);
        Run(op.id);
        const std::vector<CDiagramObject*> objects = Objects();
        // The count is tested first, so objects[0] is never read on an empty page, and the kind is
        // settled before the cast below. ADD_FAILURE is used because the ASSERT macros cannot
        // stand in a function that returns a value.
        if (objects.size() != 1 || objects[0]->m_nKind != OBJ_CURVE) {
            ADD_FAILURE() << op.name << ": " << objects.size() << " objects on the page";
            return nullptr;
        }
        auto* result = static_cast<CCurveObject*>(objects[0]);
        const Mask got = PaintedMask(*result);
        int expected = 0, wrong = 0;
        for (int y = 0; y < kCanvas; ++y)
            for (int x = 0; x < kCanvas; ++x) {
                const size_t at = size_t(y * kCanvas + x);
                const bool want = op.keeps(a[at], b[at]);
                expected += want;
                if (got[at] != want && !NearAnEdge(a, b, x, y))
                    ++wrong;
            }
        // An operation that should paint nothing would agree with an empty result, so the operands
        // must leave some area to compare.
        EXPECT_GT(expected, 0) << op.name;
        EXPECT_EQ(wrong, 0) << op.name << ": pixels away from every edge painted wrongly";
        return result;
    }
    void ExpectUnchanged(const Maker& first, const Maker& second, const Operation& op)
    {
        Place(first, second);
        const int undo = m_view->GetUndoIndex();
        Run(op.id);
        EXPECT_EQ(Objects().size(), 2u) << op.name;
        EXPECT_EQ(m_view->GetUndoIndex(), undo) << op.name;
    }
};

int Figures(const CCurveObject& c)
{
    // A Bezier chain is taken as one unbroken run, without start marks to count; for the other
    // kinds m_pTypes must hold m_nPoints entries.
    if (c.m_nCurveKind == CURVE_BEZIER)
        return 1;
    return int(std::count(c.m_pTypes, c.m_pTypes + c.m_nPoints, BYTE(Gdiplus::PathPointTypeStart)));
}

} // namespace

TEST_F(BooleanAreas, EachResultPaintsTheOperandsCombinedArea)
{
    const std::vector<PointF> tent{{100, 300}, {200, 80}, {300, 300}};
    // For the frame and the bar, intersect leaves the bar's pieces at y 100 to 150 and 250 to 300;
    // unite has the outer outline and the two parts of the hole beside the bar; subtract leaves a
    // left and a right half; exclude leaves the bar above the frame, inside the hole and below.
    const struct {
        const char* name;
        Maker first, second;
        int figures[4]; // intersect, unite, subtract, exclude; 0 where not checked
    } rows[] = {
        {"two rectangles, two crossings", Rect({100, 100, 200, 200}), Rect({150, 150, 250, 250}), {1, 1, 1, 1}},
        {"two circles, two crossings", Circle({100, 100, 245, 189}), Circle({160, 146, 226, 211}), {1, 1, 1, 1}},
        {"a bar across a rectangle, four crossings", Rect({100, 100, 200, 200}), Rect({150, 50, 170, 250}),
         {1, 1, 2, 2}},
        {"crossed ellipses, four crossings", Ellipse({50, 150, 350, 250}), Ellipse({150, 50, 250, 350}), {1, 1, 2, 2}},
        {"a square and its eighth turn, eight crossings", Rect({120, 120, 280, 280}), Rect({120, 120, 280, 280}, 45),
         {1, 1, 4, 4}},
        {"a star over a circle", Star({100, 100, 300, 300}), Circle({125, 125, 275, 275}), {0, 0, 0, 0}},
        {"an open curve over a closed curve", OpenPolyline(tent), BezierCircle(200, 260, 70), {1, 1, 0, 0}},
        {"a frame and a bar through its hole", Frame({100, 100, 300, 300}, {150, 150, 250, 250}),
         Rect({180, 60, 220, 340}), {2, 3, 2, 3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (size_t k = 0; k < std::size(kOperations); ++k) {
            CCurveObject* result = ExpectArea(row.first, row.second, kOperations[k]);
            if (result && row.figures[k]) {
                EXPECT_EQ(Figures(*result), row.figures[k]) << kOperations[k].name;
            }
        }
    }
}

// Where the outlines cross twice the result is the operands' own arcs joined: a short chain
// that keeps their curves, not a polygon of many straight pieces.
TEST_F(BooleanAreas, TwoCrossingsKeepTheBezierArcs)
{
    for (const Operation& op : kOperations) {
        CCurveObject* result = ExpectArea(Circle({100, 100, 245, 189}), Circle({160, 146, 226, 211}), op);
        ASSERT_NE(result, nullptr) << op.name;
        EXPECT_EQ(result->m_nCurveKind, CURVE_BEZIER) << op.name;
        EXPECT_LT(result->m_nPoints, 40) << op.name;
        // A chain of n cubics has 3n + 1 points, so 13 points pass and 12 or 14 do not.
        EXPECT_EQ((result->m_nPoints - 1) % 3, 0) << op.name;
        EXPECT_EQ(result->m_pPoints[0], result->m_pPoints[result->m_nPoints - 1]) << op.name;
        // One undo gives both circles back.
        m_view->OnUndo();
        const std::vector<CDiagramObject*> back = Objects();
        ASSERT_EQ(back.size(), 2u) << op.name;
        const std::unique_ptr<CDiagramObject> circle(Shape(1, 3, {100, 100, 245, 189}));
        EXPECT_EQ(back[0]->m_rcBounds, circle->m_rcBounds) << op.name;
    }
}

// Intersect folds its operands in list order: a frame cut by a bar gives two pieces, one curve
// of two figures, which the third operand then cuts down to the upper piece.
TEST_F(BooleanAreas, IntersectFoldsThroughAResultOfSeveralFigures)
{
    // Frame and bar share x 180 to 220 at y 100 to 150 and 250 to 300. The third rectangle ends at
    // y = 200 and so keeps the upper piece only.
    const Maker makers[] = {Frame({100, 100, 300, 300}, {150, 150, 250, 250}), Rect({180, 60, 220, 340}),
                            Rect({50, 50, 350, 200})};
    m_view->ClearPage();
    std::vector<Mask> masks;
    for (const Maker& make : makers) {
        CDiagramObject* o = make();
        o->m_bSelected = TRUE;
        m_view->m_objects.AddTail(o);
        m_view->m_pCurrent = o;
        masks.push_back(PaintedMask(*o));
    }
    Run(ID_COMBINEAS_INTERSECTION);
    const std::vector<CDiagramObject*> objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    ASSERT_EQ(objects[0]->m_nKind, OBJ_CURVE);
    auto* result = static_cast<CCurveObject*>(objects[0]);
    EXPECT_EQ(Figures(*result), 1);
    const Mask got = PaintedMask(*result);
    int wrong = 0;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x) {
            const size_t at = size_t(y * kCanvas + x);
            const bool want = masks[0][at] && masks[1][at] && masks[2][at];
            // NearAnEdge takes two masks, so the third operand is passed twice to check it by
            // itself.
            wrong += got[at] != want && !NearAnEdge(masks[0], masks[1], x, y) && !NearAnEdge(masks[2], masks[2], x, y);
        }
    EXPECT_EQ(wrong, 0);
    m_view->OnUndo();
    EXPECT_EQ(Objects().size(), 3u);
}

TEST_F(BooleanAreas, PairsThatDoNotOverlapLeaveThePageUnchanged)
{
    // The frame's bounds contain the last square and yet no painted pixel is shared: the hole
    // starts at 150, the square at 170. Nesting is tried with the larger operand first and with it
    // second.
    const struct {
        const char* name;
        Maker first, second;
    } rows[] = {
        {"apart", Circle({50, 50, 150, 150}), Rect({200, 200, 300, 300})},
        {"a circle inside a rectangle", Rect({100, 100, 300, 300}), Circle({150, 150, 250, 250})},
        {"a rectangle round a star", Star({150, 150, 250, 250}), Rect({100, 100, 300, 300})},
        {"touching along an edge", Rect({100, 100, 200, 200}), Rect({200, 120, 260, 180})},
        {"touching at a corner", Rect({100, 100, 200, 200}), Rect({200, 200, 260, 260})},
        {"a circle touching a side", Circle({100, 100, 200, 200}), Rect({200, 100, 260, 200})},
        {"a square in a frame's hole", Frame({100, 100, 300, 300}, {150, 150, 250, 250}), Rect({170, 170, 230, 230})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const Operation& op : kOperations)
            ExpectUnchanged(row.first, row.second, op);
    }
}

// Seeded pairs of rectangles and ellipses: every pair whose painted areas plainly overlap
// gives each operation's area, and every pair plainly apart leaves the page alone.
TEST_F(BooleanAreas, SeededPairsOfRectanglesAndEllipses)
{
    // The seed repeats the engine's numbers in each run, but the standard leaves the
    // distributions' results to the library, so the pairs may differ between libraries; the counts
    // at the end are lower bounds.
    std::mt19937 random(20261229);
    const auto box = [&] {
        // The furthest side is 260 + 130 = 390, inside the 400 pixel canvas, so no operand is cut
        // off.
        std::uniform_int_distribution<int> at(20, 260), size(30, 130);
        const int x = at(random), y = at(random);
        return CRect(x, y, x + size(random), y + size(random));
    };
    int overlapping = 0, apart = 0;
    for (int pair = 0; pair < 40; ++pair) {
        const CRect r1 = box(), r2 = box();
        const bool round1 = random() % 2, round2 = random() % 2;
        const Maker first = round1 ? Ellipse(r1) : Rect(r1);
        const Maker second = round2 ? Ellipse(r2) : Rect(r2);
        const auto [a, b] = Place(first, second);
        // The margin of 3 leaves out pairs that touch or nearly do. If r1 ends at x = 200, it
        // grows to 203: an r2 beside it beginning at 202 is skipped, one beginning at 203 counts
        // as apart.
        CRect grown = r1;
        grown.InflateRect(3, 3);
        SCOPED_TRACE(testing::Message() << "pair " << pair << " (" << r1.left << "," << r1.top << "," << r1.right
                                        << "," << r1.bottom << ") (" << r2.left << "," << r2.top << "," << r2.right
                                        << "," << r2.bottom << ")");
        if (PlainlyOverlap(a, b)) {
            ++overlapping;
            for (const Operation& op : kOperations)
                ExpectArea(first, second, op);
        } else if (!CRect().IntersectRect(grown, r2)) {
            ++apart;
            for (const Operation& op : kOperations)
                ExpectUnchanged(first, second, op);
        }
    }
    // Without these floors a run in which no pair qualified would pass untested.
    EXPECT_GE(overlapping, 10);
    EXPECT_GE(apart, 5);
}

// Seeded pairs of every kind of operand above, stars and turned rectangles among them.
TEST_F(BooleanAreas, SeededPairsOfMixedShapes)
{
    std::mt19937 random(4101);
    const auto make = [&]() -> Maker {
        // Turns of 10 to 80 keep a rectangle off the axes. Its reach is at most 200 + 70 + 99 =
        // 369, for a 140 by 140 box at 200, so turned corners stay on the canvas too.
        std::uniform_int_distribution<int> at(60, 200), size(60, 140), turn(10, 80);
        const int x = at(random), y = at(random);
        const CRect r(x, y, x + size(random), y + size(random));
        switch (random() % 4) {
        case 0: return Star(r);
        case 1: return Rect(r, turn(random));
        case 2: return Circle(r);
        // The radius comes from the width alone; the height only moves the centre. A box (60, 60,
        // 120, 200) gives centre (90, 130) and radius 30.
        default: return BezierCircle(float(r.CenterPoint().x), float(r.CenterPoint().y), float(r.Width()) / 2.0f);
        }
    };
    int overlapping = 0;
    for (int pair = 0; pair < 40; ++pair) {
        const Maker first = make(), second = make();
        const auto [a, b] = Place(first, second);
        SCOPED_TRACE(testing::Message() << "pair " << pair);
        if (!PlainlyOverlap(a, b))
            continue;
        ++overlapping;
        for (const Operation& op : kOperations)
            ExpectArea(first, second, op);
    }
    EXPECT_GE(overlapping, 15);
}

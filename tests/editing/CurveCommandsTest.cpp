// The page view's curve node and segment commands: when each acts, what it leaves on the page,
// and that one undo gives back the page as it was and redo does the command again.
#include "app/FrameCommandTables.h"
#include "app/RibbonLayout.h"
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"
#include "platform/mfc/VirtualKey.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/DocumentPageFixture.h"

#include <gtest/gtest.h>

#include <functional>

using Gdiplus::PointF;

namespace {

using Points = std::vector<PointF>;

// The points come back as the curve stores them, relative to the top left of its bounds. An object
// that is no curve gives an empty list, so a comparison with real points fails instead of reading
// a wrong type.
Points CurvePoints(const CDiagramObject* o)
{
    const auto* c = dynamic_cast<const CCurveObject*>(o);
    return c ? Points(c->m_pPoints, c->m_pPoints + c->m_nPoints) : Points{};
}

// Adds the bounds' top left corner to the stored points, so tests can compare with the page
// coordinates they built the curve from, even after a command has refitted the bounds.
Points PagePoints(const CDiagramObject* o)
{
    Points p = CurvePoints(o);
    for (PointF& q : p) {
        q.X += float(o->m_rcBounds.left);
        q.Y += float(o->m_rcBounds.top);
    }
    return p;
}

// Lists the objects from head to tail. Add() appends at the tail, so front() is the object a test
// added first, as long as no command has rearranged the page.
std::vector<CDiagramObject*> PageObjects(CZeltoView& view)
{
    std::vector<CDiagramObject*> list;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;)
        list.push_back(static_cast<CDiagramObject*>(view.m_objects.GetNext(pos)));
    return list;
}

// An object whose drawn outline is three squares, kept relative to its bounds as a symbol's.
class ThreeFigureSymbol : public CDiagramObject {
public:
    // The bounds are 90 by 20 because the last square starts at 70 and is 20 wide. The width, dash
    // and colour are unlike those the other helpers use, so a broken-up piece that shows them must
    // have taken them from the symbol.
    ThreeFigureSymbol()
    {
        m_nKind = OBJ_SYMBOL;
        m_rcBounds = CRect(100, 100, 190, 120);
        m_fLineWidth = 3.0f;
        m_nDashStyle = 2;
        m_clrLine = RGB(10, 20, 30);
    }
    // CopyWithSymbols needs this copy, which takes its style and bounds from the base class; the
    // figures are built afresh in BuildPath and need no copying.
    ThreeFigureSymbol(const ThreeFigureSymbol& o) : CDiagramObject(o) {}
    void Draw(CDC*) override {}
    void BuildPath(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF, float) override
    {
        for (int i = 0; i < 3; ++i)
            pPath->AddRectangle(Gdiplus::RectF(float(35 * i), 0, 20, 20));
    }
};

// Copier hook for the view, which knows nothing of the test's own symbol class. It copies that
// class here and hands other objects to the view's ordinary copying.
CDiagramObject* CopyWithSymbols(const CDiagramObject& o)
{
    if (const auto* s = dynamic_cast<const ThreeFigureSymbol*>(&o))
        return new ThreeFigureSymbol(*s);
    // The hook is taken out during the call so that CopyObject does its own work and cannot come
    // back into this function without end. It must be put in again before returning, or the next
    // symbol would be copied without it.
    CZeltoView::SetObjectCopier(nullptr);
    CDiagramObject* copy = CZeltoView::CopyObject(o);
    CZeltoView::SetObjectCopier(&CopyWithSymbols);
    return copy;
}

class CurveCommands : public DocumentPage {
public:
    void SetUp() override
    {
        DocumentPage::SetUp();
        CZeltoView::SetObjectCopier(&CopyWithSymbols);
    }
    void TearDown() override
    {
        // The copier is a static setting that outlives the fixture, so it is removed here to keep
        // later tests from copying through this file's function.
        CZeltoView::SetObjectCopier(nullptr);
        DocumentPage::TearDown();
    }

    // A curve from page points, selected and current.
    CCurveObject* AddCurve(int32_t kind, Points points, bool closed = false)
    {
        auto* c = new CCurveObject(points.data(), int32_t(points.size()), kind, 0, 1.0f, 0, 0, 0);
        // Passing false does not force the curve open: it leaves whatever the constructor decided
        // from the kind and points. Passing true turns the flag on.
        c->m_bClosed = closed ? TRUE : c->m_bClosed;
        Add(c);
        return c;
    }
    CCurveObject* AddTyped(Points points, std::vector<BYTE> types)
    {
        // The type bytes run in step with the points, one for each, so both lists must have the
        // same length: the constructor is told just the point count.
        auto* c = new CCurveObject(points.data(), types.data(), int32_t(points.size()), 1.0f, 0, 0, 0, 0, 100, 100);
        Add(c);
        return c;
    }
    CDrawObject* AddShape(int32_t kind, CRect r)
    {
        auto* s = new CDrawObject(4, 1, kind, 2.0f, 1, RGB(1, 2, 3), TRUE, RGB(4, 5, 6), r.left, r.top, r.right,
                                  r.bottom);
        Add(s);
        return s;
    }
    // The object added last becomes the current one, while earlier ones stay selected. Commands
    // that work on the current object therefore see the last, and those that walk the selection
    // see the whole group.
    void Add(CDiagramObject* o)
    {
        o->m_bSelected = TRUE;
        m_view->m_objects.AddTail(o);
        m_view->m_pCurrent = o;
    }
    // The check is that the view handles the command at all; a command whose conditions fail still
    // counts as handled. A failed ASSERT leaves just this helper, and the calling test goes on.
    void Run(UINT id) { ASSERT_TRUE(m_view->OnCmdMsg(id, CmdMsgKind::Execute, nullptr)) << id; }
};

// Two cubic Beziers that share a point: the anchors are at 0, 3 and 6, and the controls at 1, 2, 4
// and 5. Node 3 is thus the one inner anchor, where a chain can be broken, smoothed or cornered.
const Points kChain{{100, 100}, {110, 110}, {120, 110}, {130, 100}, {140, 90}, {150, 90}, {160, 100}};

// Whether each command acts (an undo step or a tool mode) on the page the setup leaves.
TEST_F(CurveCommands, EachCommandActsOnlyWhereItsConditionsHold)
{
    using Setup = std::function<void(CurveCommands&)>;
    // Sets the hit point and the selected node alike, because the commands differ in which of the
    // two they go by: the Break Path test below sets just the selected node, and the Make Corner
    // test just the hit point.
    const auto chainWithNode = [](int node) {
        return [node](CurveCommands& t) {
            CCurveObject* c = t.AddCurve(CURVE_BEZIER, kChain);
            c->m_bEditNodes = TRUE;
            c->m_nHitPoint = node;
            c->m_nSelectedNode = node;
        };
    };
    // Starts from a chain with node 3 picked, on which Smooth and Edit Path do act, and then
    // changes one property. A refusal in the table can then be put down to that property.
    const auto chainWith = [](std::function<void(CCurveObject&)> change) {
        return [change](CurveCommands& t) {
            CCurveObject* c = t.AddCurve(CURVE_BEZIER, kChain);
            c->m_nHitPoint = 3;
            c->m_nSelectedNode = 3;
            change(*c);
        };
    };
    // Four corners with a picked segment and no selected node for the polyline, line, spline and
    // rectangle kinds, so commands that need a node find none while those that work on segments or
    // on the whole curve can act.
    const auto curveOf = [](int32_t kind, bool closed) {
        return [kind, closed](CurveCommands& t) {
            CCurveObject* c = t.AddCurve(kind, {{100, 100}, {160, 100}, {160, 150}, {100, 150}}, closed);
            c->m_nHitPoint = 1;
            c->m_nSelectedNode = kind == CURVE_BEZIER ? 3 : -1;
            c->m_nSelectedSegment = 0;
        };
    };
    const Setup rectangle = [](CurveCommands& t) { t.AddShape(1, CRect(100, 100, 140, 120)); };
    const Setup repeatedShape = [](CurveCommands& t) {
        CDrawObject* s = t.AddShape(1, CRect(100, 100, 140, 120));
        s->m_fRepeatStep = 1.0f;
        s->m_nRepeatCount = 3;
    };
    // A start point and one Bezier given by type bytes. Node 3 is picked, so commands that refuse
    // this path do so because of its kind and not for want of a node.
    const Setup typedPath = [](CurveCommands& t) {
        CCurveObject* c = t.AddTyped({{100, 100}, {120, 80}, {140, 80}, {160, 100}}, {0, 3, 3, 3});
        c->m_nHitPoint = 3;
        c->m_nSelectedNode = 3;
    };
    const Setup nothing = [](CurveCommands&) {};
    const auto in3D = chainWith([](CCurveObject& c) { c.m_n3DMode = 1; });
    const auto repeated = chainWith([](CCurveObject& c) {
        c.m_fRepeatStep = 1.0f;
        c.m_nRepeatCount = 2;
    });
    const auto distorted = chainWith([](CCurveObject& c) { c.m_nDistortion = 2; });
    const auto brushed = chainWith([](CCurveObject& c) { c.m_nBrushMode = 1; });

    // A true acts with mode 0 means the command did its work at once and left just an undo step.
    // Nonzero modes wait for the pointer: 26 is node editing, 18 the knife, 24 segment deletion
    // and 23 the roughen brush.
    struct {
        const char* name;
        UINT id;
        Setup setup;
        bool acts;
        int32_t mode;   // the tool mode after the command
    } cases[] = {
        {"Edit Path on a curve", IDC_EDITCURVEPOINTS, chainWithNode(3), true, 26},
        {"Edit Path on a shape", IDC_EDITCURVEPOINTS, rectangle, true, 26},
        {"Edit Path in 3D", IDC_EDITCURVEPOINTS, in3D, false, 0},
        {"Edit Path on repeated shape", IDC_EDITCURVEPOINTS, repeatedShape, false, 0},
        {"Edit Path with nothing", IDC_EDITCURVEPOINTS, nothing, false, 0},
        {"Add Node", IDC_ADDCURVEPOINT, curveOf(CURVE_POLYLINE, false), true, 26},
        {"Add Node on a shape", IDC_ADDCURVEPOINT, rectangle, false, 0},
        {"Delete Node", IDC_DELETECURVEPOINT, chainWithNode(3), true, 26},
        {"Delete Node of a typed path", IDC_DELETECURVEPOINT, typedPath, false, 0},
        {"Open Path", IDC_OPENCURVEPATH, curveOf(CURVE_POLYLINE, true), true, 26},
        {"Close Path", IDC_CLOSECURVEPATH, curveOf(CURVE_POLYLINE, false), true, 26},
        {"Close Path on a shape", IDC_CLOSECURVEPATH, rectangle, false, 0},
        {"Make Corner at an anchor", IDC_MAKECORNERMOVE, chainWithNode(3), true, 26},
        {"Make Corner at a control", IDC_MAKECORNERMOVE, chainWithNode(4), false, 0},
        {"Make Corner of a typed path", IDC_MAKECORNERMOVE, typedPath, true, 26},
        {"Make Corner of a polyline", IDC_MAKECORNERMOVE, curveOf(CURVE_POLYLINE, false), false, 0},
        {"Make Straight Line", IDC_MAKESTRAIGHTLINE, chainWithNode(3), true, 0},
        {"Make Straight Line of a polyline", IDC_MAKESTRAIGHTLINE, curveOf(CURVE_POLYLINE, false), false, 0},
        {"Reverse Path", IDC_REVERSECURVEPATH, curveOf(CURVE_SPLINE, false), true, 26},
        {"Break Path", 33716, chainWithNode(3), true, 0},
        {"Break Path of a line", 33716, curveOf(CURVE_LINE, false), false, 0},
        {"Break Path at node 0", 33716, chainWithNode(0), false, 0},
        {"Smooth", 33718, chainWithNode(3), true, 0},
        {"Smooth in 3D", 33718, in3D, false, 0},
        {"Smooth with repeat copies", 33718, repeated, false, 0},
        {"Smooth with a distortion", 33718, distorted, false, 0},
        {"Smooth of a typed path", 33718, typedPath, false, 0},
        {"Smooth at node 0", 33718, chainWithNode(0), false, 0},
        {"Symmetrical", IDC_CURVESYMTRYPOINT, chainWithNode(3), true, 26},
        {"Symmetrical at node 0", IDC_CURVESYMTRYPOINT, chainWithNode(0), false, 0},
        {"Knife on a closed polyline", IDC_SPLITCURVEOBJECT, curveOf(CURVE_POLYLINE, true), true, 18},
        {"Knife on a shape", IDC_SPLITCURVEOBJECT, rectangle, true, 18},
        {"Knife on an open chain", IDC_SPLITCURVEOBJECT, chainWithNode(3), false, 0},
        {"Knife on a typed path", IDC_SPLITCURVEOBJECT, typedPath, false, 0},
        {"Knife with a distortion", IDC_SPLITCURVEOBJECT, distorted, false, 0},
        {"Delete Segment", IDC_CUTOFFSEGMENT, chainWithNode(3), true, 24},
        {"Delete Segment on a 3-point rectangle", IDC_CUTOFFSEGMENT, curveOf(CURVE_RECT3, true), true, 24},
        {"Delete Segment in 3D", IDC_CUTOFFSEGMENT, in3D, false, 0},
        {"Roughen Brush on a closed chain", 143, curveOf(CURVE_POLYLINE, true), true, 23},
        {"Roughen Brush on a line", 143, curveOf(CURVE_LINE, true), false, 0},
        {"Roughen Brush with repeat copies", 143, repeated, false, 0},
        {"Convert Outline to Shape", 33820, chainWithNode(3), true, 0},
        {"Convert Outline to Shape of a brush stroke", 33820, brushed, false, 0},
        {"Weld with one selection", IDC_CONVERTTOSHAPE, chainWithNode(3), false, 0},
        {"Break Up of a shape", 33708, rectangle, true, 0},
        {"Break Up of a curve", 33708, chainWithNode(3), false, 0},
    };
    for (const auto& k : cases) {
        m_view->FreeContents();
        m_view->FreeUndoHistory();
        m_view->m_nUndoIndex = 0;
        // Cleared by hand so that the case with an empty page has no current object, and so that
        // no case finds the object of the one before it.
        m_view->m_pCurrent = nullptr;
        m_view->m_nToolMode = 0;
        k.setup(*this);
        // Read after the setup, so that whatever the setup did to the history is not taken for the
        // command's own step.
        const int32_t before = m_view->GetUndoIndex();
        Run(k.id);
        // The mode was set to 0 before the setup, so a nonzero mode here comes from the command.
        // Either sign is enough, since the knife and similar tools may change the page later, when
        // the pointer is used.
        const bool acted = m_view->GetUndoIndex() != before || m_view->m_nToolMode != 0;
        EXPECT_EQ(acted, k.acts) << k.name;
        EXPECT_EQ(m_view->m_nToolMode, k.mode) << k.name;
    }
}

TEST_F(CurveCommands, EnablingFollowsTheCurrentCurve)
{
    // The three flags belong to three pages built in turn below: a chain with node 3 picked, a
    // polyline with segment 1 picked but no node, and a plain shape.
    struct {
        UINT id;
        bool bezierWithNode, polylineWithSegment, shape;
    } cases[] = {
        {IDC_EDITCURVEPOINTS, true, true, true},  {IDC_ADDCURVEPOINT, true, true, false},
        {IDC_DELETECURVEPOINT, true, false, false}, {IDC_CLOSECURVEPATH, true, true, false},
        {IDC_MAKECORNERMOVE, true, false, false}, {IDC_MAKESTRAIGHTLINE, true, false, false},
        {33716, true, false, false},              {33718, true, false, false},
        {IDC_CURVESYMTRYPOINT, true, false, false}, {IDC_CUTOFFSEGMENT, true, true, true},
        {143, true, true, true},                  {33820, true, true, true},
    };
    // A command without a rule counts as disabled, so a missing table entry shows up as a failure
    // wherever true is expected. A rule that gives no answer leaves the command enabled.
    const auto enabled = [&](UINT id) {
        const FrameEnableRule* rule = FindFrameEnableRule(id);
        return rule && EvaluateEnableTest(rule->test, m_view).enable.value_or(true);
    };
    CCurveObject* chain = AddCurve(CURVE_BEZIER, kChain);
    chain->m_bEditNodes = TRUE;
    chain->m_nHitPoint = 3;
    chain->m_nSelectedNode = 3;
    for (const auto& k : cases)
        EXPECT_EQ(enabled(k.id), k.bezierWithNode) << k.id;
    m_view->FreeContents();
    // This curve gets a segment and no node, which separates the commands that need a node, such
    // as Delete Node, from those content with a curve, such as Add Node.
    CCurveObject* line = AddCurve(CURVE_POLYLINE, {{100, 100}, {150, 100}, {150, 150}});
    line->m_bEditNodes = TRUE;
    line->m_nSelectedSegment = 1;
    for (const auto& k : cases)
        EXPECT_EQ(enabled(k.id), k.polylineWithSegment) << k.id;
    m_view->FreeContents();
    AddShape(1, CRect(0, 0, 10, 10));
    for (const auto& k : cases)
        EXPECT_EQ(enabled(k.id), k.shape) << k.id;
}

TEST_F(CurveCommands, EditPathTurnsARectangleIntoFourStraightBeziersAndUndoBringsItBack)
{
    AddShape(1, CRect(100, 100, 140, 120));
    Run(IDC_EDITCURVEPOINTS);
    const auto* curve = dynamic_cast<CCurveObject*>(m_view->m_pCurrent);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->m_nCurveKind, CURVE_BEZIER);
    EXPECT_TRUE(curve->m_bClosed);
    EXPECT_TRUE(curve->m_bEditNodes);
    EXPECT_EQ(curve->m_clrFill, RGB(4, 5, 6));
    // The width of 40 puts controls at 110 and 130, the height of 20 puts them at 105 and 115. The
    // start is repeated at the end, which makes 13 points.
    EXPECT_EQ(PagePoints(curve), (Points{{100, 100}, {110, 100}, {130, 100}, {140, 100}, {140, 105}, {140, 115},
                                         {140, 120}, {130, 120}, {110, 120}, {100, 120}, {100, 115}, {100, 105},
                                         {100, 100}}));
    ASSERT_EQ(PageObjects(*m_view).size(), 1u);

    m_view->OnUndo();
    // The list is read again after each undo and redo, because these may put other objects on the
    // page; the curve pointer taken above must not be used from here on.
    auto objects = PageObjects(*m_view);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->m_nKind, OBJ_SHAPE);
    EXPECT_EQ(objects[0]->m_rcBounds, CRect(100, 100, 140, 120));
    m_view->OnRedo();
    objects = PageObjects(*m_view);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->m_nKind, OBJ_CURVE);
    EXPECT_EQ(PagePoints(objects[0]).size(), 13u);
}

TEST_F(CurveCommands, EditPathKeepsAnEllipsesOwnBeziers)
{
    CDrawObject* ellipse = AddShape(4, CRect(100, 100, 180, 140));
    Gdiplus::GraphicsPath own;
    // The outline is taken before the command runs, since the command puts a curve in the shape's
    // place and the shape pointer is then no longer good to use. The path is already in page
    // coordinates, as the comparison with PagePoints shows.
    ellipse->RebuildPath(&own);
    const Points expected = PathPointsOf(own);
    Run(IDC_EDITCURVEPOINTS);
    EXPECT_EQ(PagePoints(m_view->m_pCurrent), expected);
    m_view->OnUndo();
    EXPECT_EQ(PageObjects(*m_view).front()->m_nKind, OBJ_SHAPE);
}

// The close flag 0x80 is set on the last type byte: 0x03 becomes 0x83. A second run finds the flag
// in place and must leave 0x83, not add the flag again and spoil the byte.
TEST_F(CurveCommands, ClosePathFlagsATypedPathsLastPointOnce)
{
    CCurveObject* open = AddTyped({{100, 100}, {120, 80}, {140, 80}, {160, 100}}, {0x00, 0x03, 0x03, 0x03});
    Run(IDC_CLOSECURVEPATH);
    EXPECT_EQ(open->m_pTypes[3], 0x83);
    EXPECT_TRUE(open->m_bClosed);
    Run(IDC_CLOSECURVEPATH);
    EXPECT_EQ(open->m_pTypes[3], 0x83);
    // Two undos cover the two runs. One redo is then enough to see 0x83 again, because the first
    // run was the one that set the flag.
    m_view->OnUndo();
    m_view->OnUndo();
    const auto* back = dynamic_cast<CCurveObject*>(PageObjects(*m_view).front());
    EXPECT_EQ(back->m_pTypes[3], 0x03);
    EXPECT_FALSE(back->m_bClosed);
    m_view->OnRedo();
    EXPECT_EQ(dynamic_cast<CCurveObject*>(PageObjects(*m_view).front())->m_pTypes[3], 0x83);
}

TEST_F(CurveCommands, BreakPathAtNode3SplitsTheChainIntoTwoOpenCurves)
{
    CCurveObject* chain = AddCurve(CURVE_BEZIER, kChain);
    // The selected node decides where the chain is cut; the hit point is left alone here.
    chain->m_nSelectedNode = 3;
    Run(33716);
    auto objects = PageObjects(*m_view);
    ASSERT_EQ(objects.size(), 2u);
    // Both halves keep node 3, so seven points become 4 + 4. The original object holds the later
    // half and stays first on the page, while the earlier half is a new object after it.
    EXPECT_EQ(PagePoints(objects[1]), (Points(kChain.begin(), kChain.begin() + 4)));
    EXPECT_EQ(PagePoints(objects[0]), (Points(kChain.begin() + 3, kChain.end())));
    for (const CDiagramObject* o : objects)
        EXPECT_FALSE(dynamic_cast<const CCurveObject*>(o)->m_bClosed);
    // The broken curve's box fits what it kept.
    EXPECT_EQ(objects[0]->m_rcBounds, CRect(130, 90, 160, 100));
    // The break is taken back in two undos and done again in two redos; stopping after one would
    // leave the page between the two states.
    m_view->OnUndo();
    m_view->OnUndo();
    objects = PageObjects(*m_view);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(PagePoints(objects[0]), kChain);
    m_view->OnRedo();
    m_view->OnRedo();
    EXPECT_EQ(PageObjects(*m_view).size(), 2u);
}

TEST_F(CurveCommands, WeldOfThreeOpenCurvesLeavesTheFirstHoldingAll)
{
    // The pieces lie 10 units apart: 100 to 110, then 300 to 310. The second is given backwards,
    // so it has to be turned round before it can follow the first, and its other end at 300 then
    // meets the third.
    CCurveObject* a = AddCurve(CURVE_POLYLINE, {{0, 0}, {100, 0}});
    AddCurve(CURVE_POLYLINE, {{300, 0}, {110, 0}});
    AddCurve(CURVE_POLYLINE, {{310, 0}, {400, 50}});
    // A closed curve takes no part.
    AddCurve(CURVE_POLYLINE, {{0, 200}, {50, 200}, {50, 250}}, true);
    Run(IDC_CONVERTTOSHAPE);
    auto objects = PageObjects(*m_view);
    ASSERT_EQ(objects.size(), 2u);
    // The weld keeps the first curve's object and changes it in place, so the pointer is still
    // good here. It also becomes a Bezier chain, although the pieces were polylines.
    EXPECT_EQ(objects[0], a);
    EXPECT_EQ(m_view->m_pCurrent, a);
    EXPECT_EQ(a->m_nCurveKind, CURVE_BEZIER);
    const Points p = PagePoints(a);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), PointF(0, 0));
    EXPECT_EQ(p.back(), PointF(400, 50));
    // The second curve was taken from its nearer end.
    EXPECT_NE(std::find(p.begin(), p.end(), PointF(110, 0)), p.end());

    // A single undo brings back the three pieces, and with the closed curve that makes four
    // objects again. The first must have its own two points back, not the welded chain.
    m_view->OnUndo();
    objects = PageObjects(*m_view);
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(PagePoints(objects[0]), (Points{{0, 0}, {100, 0}}));
    m_view->OnRedo();
    EXPECT_EQ(PageObjects(*m_view).size(), 2u);
}

TEST_F(CurveCommands, BreakUpSymbolLeavesOneClosedTypedPathPerFigure)
{
    // The command builds the pieces from BuildPath, whose figures are relative to the bounds, so
    // the results also show that the position of the symbol is added.
    Add(new ThreeFigureSymbol);
    Run(33708);
    auto objects = PageObjects(*m_view);
    ASSERT_EQ(objects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto* c = dynamic_cast<const CCurveObject*>(objects[i]);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->m_nCurveKind, CURVE_PATH);
        EXPECT_TRUE(c->m_bClosed);
        EXPECT_EQ(c->m_fLineWidth, 3.0f);
        EXPECT_EQ(c->m_nDashStyle, 2);
        EXPECT_EQ(c->m_clrLine, RGB(10, 20, 30));
        // Square i starts at 100 + 35 * i, that is at 100, 135 and 170. Four points are enough for
        // each, because the closed flag stands for the side back to the start.
        const float x = 100.0f + 35.0f * float(i);
        EXPECT_EQ(PagePoints(c), (Points{{x, 100}, {x + 20, 100}, {x + 20, 120}, {x, 120}}));
    }
    // The symbol is gone and none of its pieces takes its place as the current object, so nothing
    // may be left pointing at the old one.
    EXPECT_EQ(m_view->m_pCurrent, nullptr);
    m_view->OnUndo();
    objects = PageObjects(*m_view);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->m_nKind, OBJ_SYMBOL);
    m_view->OnRedo();
    EXPECT_EQ(PageObjects(*m_view).size(), 3u);
}

TEST_F(CurveCommands, MakeCornerUndoneGivesTheCurveBack)
{
    CCurveObject* chain = AddCurve(CURVE_BEZIER, kChain);
    // Make Corner goes by the hit point; no selected node is set here.
    chain->m_nHitPoint = 3;
    Run(IDC_MAKECORNERMOVE);
    // Controls 2 and 4 are pulled onto the anchor at (130, 100), so three points coincide there.
    // Controls 1 and 5 belong to the outer anchors and stay where they were.
    EXPECT_EQ(PagePoints(PageObjects(*m_view).front()),
              (Points{{100, 100}, {110, 110}, {130, 100}, {130, 100}, {130, 100}, {150, 90}, {160, 100}}));
    m_view->OnUndo();
    EXPECT_EQ(PagePoints(PageObjects(*m_view).front()), kChain);
    m_view->OnRedo();
    EXPECT_EQ(PagePoints(PageObjects(*m_view).front())[2], PointF(130, 100));
}

// In node editing the tool points follow the curve that Undo or Redo puts back, with the
// chain's trailing handle mirrored on; the curve keeps the points it was restored with.
TEST_F(CurveCommands, UndoAndRedoInNodeEditingReloadTheToolPoints)
{
    CCurveObject* chain = AddCurve(CURVE_BEZIER, kChain);
    chain->m_bEditNodes = TRUE;
    chain->m_nHitPoint = 3;
    Run(IDC_MAKECORNERMOVE);
    // Copies the part of the tool array in use, m_nPoints entries, into floats so that it can be
    // compared with the curve's points.
    const auto toolPoints = [this] {
        Points p;
        for (int i = 0; i < m_view->m_nPoints; ++i)
            p.emplace_back(float(m_view->m_aPoints[size_t(i)].x), float(m_view->m_aPoints[size_t(i)].y));
        return p;
    };
    m_view->OnUndo();
    Points expected = kChain;
    // The last control (150, 90) mirrored through the end anchor (160, 100) gives 2 * 160 - 150 =
    // 170 and 2 * 100 - 90 = 110. The tool list is thus one point longer than the curve, whose own
    // seven points are checked next.
    expected.emplace_back(170, 110);
    EXPECT_EQ(toolPoints(), expected);
    EXPECT_EQ(PagePoints(m_view->m_pCurrent), kChain);
    m_view->OnRedo();
    // The corner moved controls 2 and 4 but not control 5, so the mirrored handle is again (170,
    // 110).
    EXPECT_EQ(toolPoints(), (Points{{100, 100}, {110, 110}, {130, 100}, {130, 100}, {130, 100}, {150, 90}, {160, 100},
                                    {170, 110}}));
    // Out of node editing the tool points are left alone.
    CCurveObject* other = AddCurve(CURVE_BEZIER, kChain);
    other->m_nHitPoint = 3;
    Run(IDC_MAKECORNERMOVE);
    // Zero serves as a marker: had the undo reloaded the tool points, the count would be 8.
    m_view->m_nPoints = 0;
    m_view->OnUndo();
    EXPECT_EQ(m_view->m_nPoints, 0);
}

} // namespace

namespace {

TEST_F(CurveCommands, DraggingInNodeEditingIsOneUndoStepPerDrag)
{
    CCurveObject* chain = AddCurve(CURVE_BEZIER, kChain);
    Run(IDC_EDITCURVEPOINTS);
    ASSERT_EQ(m_view->m_nToolMode, 26);
    // The mouse handlers take client coordinates. An empty rectangle at the point is sent through
    // PageToClient, so the test can speak in page units whatever the scroll or zoom.
    const auto client = [&](CPoint p) { return m_view->PageToClient(CRect(p, p)).TopLeft(); };
    // Read after the command that starts node editing, so that the drags alone are counted.
    const int32_t steps = m_view->GetUndoIndex();
    // Anchor 3 carries its controls along.
    m_view->OnLButtonDown(MK_LBUTTON, client(CPoint(130, 100)));
    EXPECT_EQ(chain->m_nHitPoint, 3);
    EXPECT_EQ(chain->m_nSelectedNode, 3);
    // Two moves make one drag, and the undo index may rise by just one for both.
    m_view->OnMouseMove(MK_LBUTTON, client(CPoint(135, 100)));
    m_view->OnMouseMove(MK_LBUTTON, client(CPoint(140, 105)));
    m_view->OnLButtonUp(0, client(CPoint(140, 105)));
    EXPECT_EQ(m_view->GetUndoIndex(), steps + 1);
    // The drag from (130, 100) to (140, 105) is a shift of (10, 5). Control 2 goes from (120, 110)
    // to (130, 115) and control 4 from (140, 90) to (150, 95), while the outer points stay.
    EXPECT_EQ(PagePoints(chain), (Points{{100, 100}, {110, 110}, {130, 115}, {140, 105}, {150, 95}, {150, 90}, {160, 100}}));
    // A click that does not drag picks and moves nothing.
    m_view->OnLButtonDown(MK_LBUTTON, client(CPoint(101, 101)));
    EXPECT_EQ(chain->m_nHitPoint, 0);
    m_view->OnLButtonUp(0, client(CPoint(101, 101)));
    EXPECT_EQ(m_view->GetUndoIndex(), steps + 1);
    EXPECT_EQ(PagePoints(chain).front(), PointF(100, 100));
    m_view->OnUndo();
    EXPECT_EQ(PagePoints(PageObjects(*m_view).front()), kChain);

    // A segment of a polyline moves by the pointer's movement.
    m_view->FreeContents();
    // FreeContents has removed the first curve, so the edit flag and tool mode are set by hand
    // here instead of through the command.
    CCurveObject* line = AddCurve(CURVE_POLYLINE, {{100, 200}, {200, 200}, {200, 300}});
    line->m_bEditNodes = TRUE;
    m_view->m_nToolMode = 26;
    m_view->OnLButtonDown(MK_LBUTTON, client(CPoint(150, 201)));
    EXPECT_EQ(line->m_nSelectedSegment, 0);
    m_view->OnMouseMove(MK_LBUTTON, client(CPoint(150, 206)));
    m_view->OnMouseMove(MK_LBUTTON, client(CPoint(150, 211)));
    m_view->OnLButtonUp(0, client(CPoint(150, 211)));
    // The press was one unit below the segment and the pointer then went down by 5 and 5. Both
    // ends of segment 0 land on 210, not on the pointer's 211, and the third point is untouched.
    EXPECT_EQ(PagePoints(line), (Points{{100, 210}, {200, 210}, {200, 300}}));
}

} // namespace

namespace {

// Every ribbon button of a curve command shows its prompt in the status bar.
TEST_F(CurveCommands, TheRibbonButtonsCarryTheirPrompts)
{
    std::vector<std::pair<UINT, QString>> found;
    // Controls can hold further controls in their items, so the walk calls itself to reach buttons
    // inside menus. That needs a named std::function, since a plain lambda cannot refer to itself.
    std::function<void(const std::vector<RibbonControlDesc>&)> walk = [&](const std::vector<RibbonControlDesc>& list) {
        for (const RibbonControlDesc& c : list) {
            found.emplace_back(c.id, c.description);
            walk(c.items);
        }
    };
    const RibbonDesc desc = BuildRibbonDesc();
    for (const RibbonCategoryDesc& category : desc.categories)
        for (const RibbonPanelDesc& panel : category.panels)
            walk(panel.controls);
    // The first control with the id decides, in ribbon order. A command without a button gives a
    // text that matches no prompt, so the failure message names the cause.
    const auto promptOf = [&](UINT id) {
        for (const auto& [fid, text] : found)
            if (fid == id)
                return text;
        return QStringLiteral("(no button)");
    };
    EXPECT_EQ(promptOf(IDC_EDITCURVEPOINTS), QStringLiteral("Edit curve path by moving node and segment"));
    EXPECT_EQ(promptOf(IDC_CONVERTTOSHAPE), QStringLiteral("Weld open curves to form one curve object"));
    EXPECT_EQ(promptOf(IDC_CURVESYMTRYPOINT), QStringLiteral("Symmetrize current node"));
    EXPECT_EQ(promptOf(IDC_CUTOFFSEGMENT), QStringLiteral("Deleted curve current hit segment"));
}

} // namespace

namespace {

// No fixed number of pieces limits a weld.
TEST_F(CurveCommands, WeldTakesEverySelectedPiece)
{
    CCurveObject* first = AddCurve(CURVE_POLYLINE, {{0, 0}, {10, 0}});
    // Each piece is 10 wide with its y switching between 0 and 1. From the second added piece on,
    // a piece starts exactly where the one before it ends; just the first joint, (10, 0) to (10,
    // 1), has a gap of one unit.
    for (int i = 1; i <= 520; ++i)
        AddCurve(CURVE_POLYLINE, {{float(10 * i), float(i % 2)}, {float(10 * i + 10), float((i + 1) % 2)}});
    Run(IDC_CONVERTTOSHAPE);
    ASSERT_EQ(PageObjects(*m_view).size(), 1u);
    // The last piece, i = 520, runs from (5200, 0) to (5210, 1), so this end shows that the weld
    // got as far as the final piece.
    EXPECT_EQ(PagePoints(first).back(), PointF(5210, 1));
    m_view->OnUndo();
    EXPECT_EQ(PageObjects(*m_view).size(), 521u);
}

} // namespace

namespace {

// A straight line is edited by its ends from the first press on it.
TEST_F(CurveCommands, APressOnALineStartsNodeEditing)
{
    CCurveObject* line = AddCurve(CURVE_LINE, {{100, 100}, {200, 100}});
    // AddCurve has selected the line and made it current; both are taken back so that the press
    // itself must find the line.
    line->m_bSelected = FALSE;
    m_view->m_pCurrent = nullptr;
    // One unit below the line and away from both ends, so the press meets the line's body and not
    // an end point.
    const CPoint at = m_view->PageToClient(CRect(150, 101, 150, 101)).TopLeft();
    m_view->OnLButtonDown(MK_LBUTTON, at);
    m_view->OnLButtonUp(0, at);
    EXPECT_EQ(m_view->m_pCurrent, line);
    EXPECT_EQ(m_view->m_nToolMode, 26);
    EXPECT_TRUE(line->m_bEditNodes);
}

} // namespace

// The boolean, Combine and clip-group commands of the page view on real shapes and curves:
// what each leaves on the page, what one undo gives back, and the selections they ignore.
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "support/PixelAt.h"
#include "text/CTextObject.h"
#include "view/DocumentPageFixture.h"

#include <gtest/gtest.h>

using Gdiplus::PointF;

namespace {

// Sends commands by id to the page view and then reads what changed: the object list, the members
// of the objects left, the undo index and, in two tests, painted pixels. The fixture's helpers add
// objects already selected, so the selection is what a test has added unless it deselects one.
// List order carries meaning: the first object added is the lowest, and styles and clipping depend
// on it. Commands and undo can replace objects, so the list is read again wherever they may have
// been exchanged.
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFFu;

std::vector<CDiagramObject*> PageObjects(CZeltoView& view)
{
    std::vector<CDiagramObject*> list;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;)
        list.push_back(static_cast<CDiagramObject*>(view.m_objects.GetNext(pos)));
    return list;
}

class CombineCommands : public DocumentPage {
public:
    // A rectangle shape (group 4, category 1, kind 1), selected and current.
    CDrawObject* AddRectangle(CRect r, COLORREF line = RGB(1, 2, 3), COLORREF fill = RGB(4, 5, 6), float width = 2.0f)
    {
        auto* s = new CDrawObject(4, 1, 1, width, 1, line, TRUE, fill, r.left, r.top, r.right, r.bottom);
        Add(s);
        return s;
    }
    CDrawObject* AddEllipse(CRect r, COLORREF fill)
    {
        auto* s = new CDrawObject(4, 1, 3, 1.0f, 0, fill, TRUE, fill, r.left, r.top, r.right, r.bottom);
        Add(s);
        return s;
    }
    CCurveObject* AddPolyline(std::vector<PointF> points)
    {
        auto* c = new CCurveObject(points.data(), int32_t(points.size()), CURVE_POLYLINE, 0, 1.0f, 0, 0, 0);
        // The four corners are not repeated at the end; the flag supplies the last side, and
        // m_nPoints stays 4, which the conversion test relies on.
        c->m_bClosed = TRUE;
        Add(c);
        return c;
    }
    void Add(CDiagramObject* o)
    {
        o->m_bSelected = TRUE;
        m_view->m_objects.AddTail(o);
        m_view->m_pCurrent = o;
    }
    // Asks only that the command is handled. Selections that a command ignores pass through here
    // too, so a TRUE return says nothing about the page.
    void Run(UINT id) { ASSERT_TRUE(m_view->OnCmdMsg(id, CmdMsgKind::Execute, nullptr)) << id; }
    CCurveObject* OnlyCurve()
    {
        const auto objects = PageObjects(*m_view);
        // Null stands for an empty page, several objects or a single object that is no curve, so
        // one null check covers all three.
        return objects.size() == 1 ? dynamic_cast<CCurveObject*>(objects[0]) : nullptr;
    }
};

// The result's corners on the page: every third point moved by the bounds.
std::vector<PointF> PageAnchors(const CCurveObject& c)
{
    std::vector<PointF> anchors;
    // A result's points are relative to the corner of its bounds: with bounds from (175, 175), the
    // stored point (25, 0) is (200, 175) on the page. A 13 point chain gives five anchors, the
    // last equal to the first.
    for (int32_t i = 0; i < c.m_nPoints; i += 3)
        anchors.emplace_back(c.m_pPoints[i].X + float(c.m_rcBounds.left), c.m_pPoints[i].Y + float(c.m_rcBounds.top));
    return anchors;
}

} // namespace

TEST_F(CombineCommands, EachOperationReplacesTwoRectanglesByOneStyledChain)
{
    const struct {
        const char* name;
        UINT id;
        // Cutting a corner off a square does not shrink its bounds, so subtract and exclude keep
        // the full 100 by 100 extent of the operand that remains.
        CRect bounds;
        // Only subtract takes line, fill and width from the second operand, although its area is
        // part of the first.
        bool styledAsSecond;
        BOOL selected;
    } cases[] = {
        {"intersect", ID_COMBINEAS_INTERSECTION, CRect(150, 150, 200, 200), false, FALSE},
        {"unite", ID_COMBINEAS_ADD, CRect(100, 100, 250, 250), false, FALSE},
        {"subtract", ID_COMBINEAS_SUBTRACT, CRect(100, 100, 200, 200), true, TRUE},
        {"exclude", ID_COMBINEAS_EXCLUDE, CRect(150, 150, 250, 250), false, TRUE},
    };
    for (const auto& c : cases) {
        m_view->ClearPage();
        // The operands differ in line colour, fill colour and width, so each of the three shows by
        // itself which operand it came from.
        AddRectangle(CRect(100, 100, 200, 200), RGB(10, 0, 0), RGB(20, 0, 0), 3.0f);
        AddRectangle(CRect(150, 150, 250, 250), RGB(0, 10, 0), RGB(0, 20, 0), 5.0f);
        Run(c.id);
        CCurveObject* result = OnlyCurve();
        ASSERT_NE(result, nullptr) << c.name;
        EXPECT_EQ(result->m_nCurveKind, CURVE_BEZIER) << c.name;
        EXPECT_TRUE(result->m_bClosed) << c.name;
        EXPECT_EQ(result->m_nStrokeStyle, 0) << c.name;
        EXPECT_EQ(result->m_rcBounds, c.bounds) << c.name;
        EXPECT_EQ(result->m_clrLine, c.styledAsSecond ? RGB(0, 10, 0) : RGB(10, 0, 0)) << c.name;
        EXPECT_EQ(result->m_clrFill, c.styledAsSecond ? RGB(0, 20, 0) : RGB(20, 0, 0)) << c.name;
        EXPECT_EQ(result->m_fLineWidth, c.styledAsSecond ? 5.0f : 3.0f) << c.name;
        EXPECT_TRUE(result->m_bFilled) << c.name;
        EXPECT_EQ(result->m_bSelected, c.selected) << c.name;
        EXPECT_EQ(m_view->m_pCurrent, result) << c.name;
        EXPECT_EQ(result->m_nLayer, m_view->m_nCurrentLayer) << c.name;

        // One undo brings both operands back and takes the result away.
        m_view->OnUndo();
        const auto back = PageObjects(*m_view);
        ASSERT_EQ(back.size(), 2u) << c.name;
        EXPECT_EQ(back[0]->m_rcBounds, CRect(100, 100, 200, 200)) << c.name;
        EXPECT_EQ(back[1]->m_rcBounds, CRect(150, 150, 250, 250)) << c.name;
        EXPECT_EQ(back[0]->m_nKind, OBJ_SHAPE) << c.name;
        m_view->OnRedo();
        EXPECT_NE(OnlyCurve(), nullptr) << c.name;
    }
}

TEST_F(CombineCommands, ShapesThatGiveNoResultStayOnThePage)
{
    const struct {
        const char* name;
        CRect second;
    } cases[] = {
        {"apart", CRect(300, 300, 350, 350)},
        {"nested", CRect(120, 120, 160, 160)},
        {"touching along an edge", CRect(200, 120, 260, 180)},
    };
    for (const auto& c : cases)
        for (UINT id : {ID_COMBINEAS_INTERSECTION, ID_COMBINEAS_ADD, ID_COMBINEAS_SUBTRACT, ID_COMBINEAS_EXCLUDE}) {
            m_view->ClearPage();
            AddRectangle(CRect(100, 100, 200, 200));
            AddRectangle(c.second);
            // Read after the rectangles are added; an equal index afterwards shows that a command
            // without a result records no undo step.
            const int undo = m_view->GetUndoIndex();
            Run(id);
            EXPECT_EQ(PageObjects(*m_view).size(), 2u) << c.name << " " << id;
            EXPECT_EQ(m_view->GetUndoIndex(), undo) << c.name << " " << id;
        }
}

TEST_F(CombineCommands, IntersectFoldsThreeOperandsAndLeavesATextObject)
{
    auto* text = new CTextObject();
    text->m_rcBounds = CRect(0, 0, 50, 20);
    // The text is selected like the rest but is no operand. It is lowest in the list, so it stays
    // at index 0 and the result follows it.
    Add(text);
    AddRectangle(CRect(100, 100, 200, 200));
    AddRectangle(CRect(150, 150, 250, 250));
    // The fold narrows 100 to 200 and 150 to 250 to 150 to 200, and this one cuts that to 175 to
    // 200 on both axes.
    AddRectangle(CRect(175, 175, 275, 275));
    Run(ID_COMBINEAS_INTERSECTION);
    const auto objects = PageObjects(*m_view);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], text);
    auto* result = dynamic_cast<CCurveObject*>(objects[1]);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_rcBounds, CRect(175, 175, 200, 200));
    const std::vector<PointF> corners{{200, 175}, {200, 200}, {175, 200}, {175, 175}, {200, 175}};
    EXPECT_EQ(PageAnchors(*result), corners);
    m_view->OnUndo();
    EXPECT_EQ(PageObjects(*m_view).size(), 4u);
}

TEST_F(CombineCommands, SubtractAndExcludeNeedExactlyTwoSelected)
{
    AddRectangle(CRect(100, 100, 200, 200));
    AddRectangle(CRect(150, 150, 250, 250));
    // Every two of these rectangles overlap partly, so it is the number selected that stops the
    // command and not the shapes.
    AddRectangle(CRect(180, 180, 300, 300));
    for (UINT id : {ID_COMBINEAS_SUBTRACT, ID_COMBINEAS_EXCLUDE}) {
        Run(id);
        EXPECT_EQ(PageObjects(*m_view).size(), 3u) << id;
    }
}

// A curve operand of another kind is worked on as a copy: it stays a polyline when nothing
// comes of the operation, and undo brings back the polyline it was.
TEST_F(CombineCommands, ACurveOperandIsNeverConvertedOnThePage)
{
    const std::vector<PointF> square{{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    // The pointer may be read after the command because nothing overlaps and the page keeps its
    // objects.
    CCurveObject* far = AddPolyline(square);
    AddRectangle(CRect(300, 300, 350, 350));
    Run(ID_COMBINEAS_ADD);
    ASSERT_EQ(PageObjects(*m_view).size(), 2u);
    EXPECT_EQ(far->m_nCurveKind, CURVE_POLYLINE);
    EXPECT_EQ(far->m_nPoints, 4);

    m_view->ClearPage();
    AddPolyline(square);
    AddRectangle(CRect(150, 150, 250, 250));
    Run(ID_COMBINEAS_ADD);
    CCurveObject* united = OnlyCurve();
    ASSERT_NE(united, nullptr);
    EXPECT_EQ(united->m_rcBounds, CRect(100, 100, 250, 250));
    m_view->OnUndo();
    const auto back = PageObjects(*m_view);
    ASSERT_EQ(back.size(), 2u);
    auto* curve = dynamic_cast<CCurveObject*>(back[0]);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->m_nCurveKind, CURVE_POLYLINE);
    EXPECT_EQ(curve->m_nPoints, 4);

    // Combine takes a typed-path copy of the polyline, and undo brings back the polyline.
    m_view->ClearPage();
    AddPolyline(square);
    AddRectangle(CRect(300, 300, 350, 350));
    // Combine needs no overlap: the same apart pair that unite left alone becomes one curve here.
    Run(IDC_COMBINEOBJECT);
    ASSERT_NE(OnlyCurve(), nullptr);
    m_view->OnUndo();
    const auto again = PageObjects(*m_view);
    ASSERT_EQ(again.size(), 2u);
    auto* polyline = dynamic_cast<CCurveObject*>(again[0]);
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->m_nCurveKind, CURVE_POLYLINE);
}

TEST_F(CombineCommands, CombineKeepsBothFiguresAndLeavesTheOverlapUnfilled)
{
    AddRectangle(CRect(20, 20, 120, 120), RGB(0, 0, 0), RGB(255, 0, 0), 1.0f);
    AddRectangle(CRect(70, 70, 170, 170), RGB(0, 0, 0), RGB(0, 0, 255), 1.0f);
    Run(IDC_COMBINEOBJECT);
    CCurveObject* combined = OnlyCurve();
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->m_nCurveKind, CURVE_PATH);
    EXPECT_TRUE(combined->m_bSelected);
    EXPECT_EQ(m_view->m_pCurrent, combined);
    int figures = 0;
    for (int32_t i = 0; i < combined->m_nPoints; ++i)
        figures += combined->m_pTypes[i] == Gdiplus::PathPointTypeStart ? 1 : 0;
    EXPECT_EQ(figures, 2);
    EXPECT_EQ(combined->m_clrFill, RGB(255, 0, 0));

    Gdiplus::Bitmap bitmap(200, 200);
    {
        Gdiplus::Graphics g(&bitmap);
        g.Clear(Gdiplus::Color(kWhite));
        combined->DrawToGraphics(&g);
    }
    // The probes lie in the first square only, in both, in the second only and in neither, each at
    // least 20 pixels from a side. (150, 150) is red although the second square was blue, as the
    // fill comes from the first.
    const struct {
        CPoint at;
        bool filled;
    } probes[] = {{{40, 40}, true}, {{95, 95}, false}, {{150, 150}, true}, {{150, 40}, false}};
    for (const auto& p : probes)
        EXPECT_EQ(PixelAt(bitmap, p.at.x, p.at.y) == 0xFFFF0000u, p.filled) << p.at.x << "," << p.at.y;

    m_view->OnUndo();
    EXPECT_EQ(PageObjects(*m_view).size(), 2u);
}

TEST_F(CombineCommands, CombiningACurveKeepsItsBezierSegments)
{
    std::vector<PointF> chain{{100, 100}, {150, 50}, {200, 50}, {250, 100}, {200, 150}, {150, 150}, {100, 100}};
    auto* curve = new CCurveObject(chain.data(), int32_t(chain.size()), CURVE_BEZIER, 0, 1.0f, 0, 0, 0);
    curve->m_bClosed = TRUE;
    AddRectangle(CRect(300, 300, 350, 350));
    Add(curve);
    Run(IDC_COMBINEOBJECT);
    CCurveObject* combined = OnlyCurve();
    ASSERT_NE(combined, nullptr);
    int beziers = 0;
    for (int32_t i = 0; i < combined->m_nPoints; ++i)
        beziers += (combined->m_pTypes[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeBezier;
    // Two cubic segments have seven points; the first is typed as a start, which leaves six. The
    // mask strips flags such as the close mark, without which the last point might not compare
    // equal.
    EXPECT_EQ(beziers, 6);
}

TEST_F(CombineCommands, ClipGroupsTheSelectionAndReleaseDissolvesIt)
{
    const struct {
        const char* name;
        UINT id;
        int32_t mode;
    } cases[] = {{"clip", ID_COMBINEAS_REPLACE, 0}, {"clip mode 3", 33525, 3}};
    for (const auto& c : cases) {
        m_view->ClearPage();
        CDrawObject* low = AddRectangle(CRect(0, 0, 100, 100));
        CDrawObject* mid = AddRectangle(CRect(50, 50, 150, 150));
        CDrawObject* top = AddRectangle(CRect(120, 0, 180, 60));
        CDrawObject* apart = AddRectangle(CRect(300, 300, 310, 310));
        // This one was added last and so is still the current object; the group is nevertheless
        // made of the selected three alone.
        apart->m_bSelected = FALSE;
        const int undo = m_view->GetUndoIndex();
        Run(c.id);
        EXPECT_EQ(m_view->GetUndoIndex(), undo) << c.name;
        for (CDrawObject* o : {low, mid, top}) {
            EXPECT_TRUE(o->m_bGrouped && o->m_bClipByObject) << c.name;
            EXPECT_EQ(o->m_nClipMode, c.mode) << c.name;
            // The common rectangle spans all three members: mid reaches down to 150 and top right
            // to 180.
            EXPECT_EQ(o->m_rcGroup, CRect(0, 0, 180, 150)) << c.name;
            EXPECT_EQ(o->m_strGroupId.ToQString(), low->m_strGroupId.ToQString()) << c.name;
            EXPECT_EQ(o->m_bClipMask, o == low) << c.name;
        }
        // Equal ids alone would also hold if all were empty.
        EXPECT_FALSE(low->m_strGroupId.IsEmpty()) << c.name;
        EXPECT_FALSE(apart->m_bClipByObject) << c.name;

        // Release from any member dissolves every member.
        m_view->m_pCurrent = top;
        // top is not the clip mask, and the release still reaches low, which is.
        Run(ID_COMBINEAS_RELEASE);
        for (CDrawObject* o : {low, mid, top}) {
            EXPECT_FALSE(o->m_bGrouped || o->m_bClipByObject || o->m_bClipMask) << c.name;
            // Outside a group the mode is -1, as 0 is already a clip mode.
            EXPECT_EQ(o->m_nClipMode, -1) << c.name;
            EXPECT_TRUE(o->m_strGroupId.IsEmpty()) << c.name;
            EXPECT_EQ(o->m_rcGroup, CRect(0, 0, 0, 0)) << c.name;
        }
    }
}

// Painted: the clipping outline (a red circle, lowest) is drawn whole; the blue square above
// it only inside the circle. Clip mode 3 only groups, so the square is drawn whole.
TEST_F(CombineCommands, AClipGroupPaintsTheUpperMemberInsideTheLowest)
{
    for (UINT id : {UINT(ID_COMBINEAS_REPLACE), UINT(33525)}) {
        m_view->ClearPage();
        CDrawObject* circle = AddEllipse(CRect(20, 20, 120, 120), RGB(255, 0, 0));
        CDrawObject* square = AddRectangle(CRect(70, 70, 170, 170), RGB(0, 0, 255), RGB(0, 0, 255), 1.0f);
        Run(id);
        Gdiplus::Bitmap bitmap(200, 200);
        {
            Gdiplus::Graphics g(&bitmap);
            g.Clear(Gdiplus::Color(kWhite));
            // The lowest is drawn first, in list order; the square has to come after it to cover
            // the circle where they overlap.
            circle->DrawToGraphics(&g);
            square->DrawToGraphics(&g);
        }
        const bool clipped = id == ID_COMBINEAS_REPLACE;
        // The circle has its centre at (70, 70) and radius 50: (30, 70) is 40 away and left of the
        // square, (90, 90) is about 28 away, and (150, 150) about 113 away and so outside.
        EXPECT_EQ(PixelAt(bitmap, 30, 70), 0xFFFF0000u) << id;  // the circle, outside the square
        EXPECT_EQ(PixelAt(bitmap, 90, 90), 0xFF0000FFu) << id;  // the square inside the circle
        EXPECT_EQ(PixelAt(bitmap, 150, 150), clipped ? kWhite : 0xFF0000FFu) << id;
    }
}

/*
 * The helpers put curves into the view's object list and drive the view with commands and mouse
 * events. Mouse positions are page points, which Client turns into client coordinates before the
 * view sees them. Click and Drag are sequences of Press, Move and Release, so the view's tool
 * state carries over between calls. First and Last read the two ends of the list, where a test
 * finds the curve and a piece cut from it.
 */
#pragma once
// A headless page with curves on it, driven by commands and synthetic presses, moves and
// releases given in page points.
#include "curves/CCurveObject.h"
#include "platform/mfc/VirtualKey.h"
#include "resources/CommandIds.h"
#include "view/DocumentPageFixture.h"

#include <vector>

class CurveToolPage : public DocumentPage {
public:
    using Points = std::vector<Gdiplus::PointF>;

    static Points LocalPoints(const CCurveObject& c) { return Points(c.m_pPoints, c.m_pPoints + c.m_nPoints); }
    // Points go in as page coordinates, but LocalPoints reads them back relative to m_rcBounds.
    // After an undo, tests fetch the curve again through First() instead of using this pointer.
    CCurveObject* AddCurve(int32_t kind, Points page, bool closed)
    {
        auto* c = new CCurveObject(page.data(), int32_t(page.size()), kind, 0, 2.0f, 0, RGB(10, 20, 30),
                                   RGB(200, 100, 50));
        c->m_bClosed = closed;
        c->m_bSelected = TRUE;
        m_view->AppendObject(c);
        return c;
    }
    // A closed chain around the square (100,200)-(200,300).
    CCurveObject* AddSquare()
    {
        return AddCurve(CURVE_BEZIER,
                        {{100, 200}, {125, 200}, {175, 200}, {200, 200}, {200, 225}, {200, 275}, {200, 300},
                         {175, 300}, {125, 300}, {100, 300}, {100, 275}, {100, 225}, {100, 200}},
                        true);
    }
    void Command(UINT id) { m_view->OnCmdMsg(id, CmdMsgKind::Execute, nullptr); }
    CPoint Client(CPoint page) const { return m_view->PageToClient(CRect(page, page)).TopLeft(); }
    void Press(CPoint p) { m_view->OnLButtonDown(MK_LBUTTON, Client(p)); }
    void Move(CPoint p) { m_view->OnMouseMove(MK_LBUTTON, Client(p)); }
    void Release(CPoint p) { m_view->OnLButtonUp(0, Client(p)); }
    void Click(CPoint p)
    {
        Press(p);
        Release(p);
    }
    void Drag(CPoint from, std::vector<CPoint> through, CPoint to)
    {
        Press(from);
        for (CPoint p : through)
            Move(p);
        // A move at the end point precedes the release, so even an empty path sends one move.
        Move(to);
        Release(to);
    }
    int Objects() const { return int(m_view->m_objects.GetCount()); }
    CCurveObject* First() const
    {
        // Null when the head object is of another type.
        return dynamic_cast<CCurveObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetHead()));
    }
    CCurveObject* Last() const
    {
        return dynamic_cast<CCurveObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetTail()));
    }
};

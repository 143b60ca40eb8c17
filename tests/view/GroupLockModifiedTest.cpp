// Group, Ungroup, Lock and Unlock change what Save writes without an undo step: each marks the
// document modified when it changes something, so closing asks before the change is lost.
#include "DocumentPageFixture.h"

#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"

#include <functional>

namespace {

using GroupLockModified = DocumentPage;

CDrawObject* AddBox(CZeltoView& page, int left, bool selected)
{
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(90, 160, 220), left, 10, left + 60, 70);
    shape->m_bSelected = selected ? TRUE : FALSE;
    page.m_objects.AddTail(shape);
    return shape;
}

TEST_F(GroupLockModified, EachMarksTheDocumentWhenItChangesSomethingAndRecordsNoStep)
{
    const struct {
        const char* what;
        std::function<void(CZeltoView&, CDrawObject& a, CDrawObject& b)> prepare;
        UINT command;
        bool modified;
    } cases[] = {
        {"group two selected", [](CZeltoView&, CDrawObject&, CDrawObject&) {}, IDC_GROUPOBJECTS, true},
        {"group with nothing selected",
         [](CZeltoView&, CDrawObject& a, CDrawObject& b) { a.m_bSelected = b.m_bSelected = FALSE; },
         IDC_GROUPOBJECTS, false},
        {"ungroup a group", [](CZeltoView& v, CDrawObject&, CDrawObject&) { v.OnGroup(); }, IDC_UNGROUPOBJECTS,
         true},
        {"ungroup an object of no group", [](CZeltoView&, CDrawObject&, CDrawObject&) {}, IDC_UNGROUPOBJECTS,
         false},
        {"lock the selection", [](CZeltoView&, CDrawObject&, CDrawObject&) {}, IDC_LOCKOBJECT, true},
        {"lock what is locked",
         [](CZeltoView&, CDrawObject& a, CDrawObject& b) { a.m_bLocked = b.m_bLocked = TRUE; }, IDC_LOCKOBJECT,
         false},
        {"lock without a current object", [](CZeltoView& v, CDrawObject&, CDrawObject&) { v.m_pCurrent = nullptr; },
         IDC_LOCKOBJECT, false},
        {"unlock what is locked",
         [](CZeltoView&, CDrawObject& a, CDrawObject&) { a.m_bLocked = TRUE; }, IDC_UNLOCKOBJECT, true},
        {"unlock what is unlocked", [](CZeltoView&, CDrawObject&, CDrawObject&) {}, IDC_UNLOCKOBJECT, false},
    };
    for (const auto& c : cases) {
        m_view->FreeContents();
        CDrawObject* a = AddBox(*m_view, 10, true);
        CDrawObject* b = AddBox(*m_view, 200, true);
        m_view->m_pCurrent = a;
        c.prepare(*m_view, *a, *b);
        m_doc->SetModifiedFlag(FALSE);
        const int steps = m_view->GetUndoIndex();
        m_view->SendCommand(c.command);
        EXPECT_EQ(bool(m_doc->IsModified()), c.modified) << c.what;
        EXPECT_EQ(m_view->GetUndoIndex(), steps) << c.what;
    }
}

} // namespace

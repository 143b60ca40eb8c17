// Keyboard input of the page view: the key table, nudging, resizing by key and deleting the
// selection.
#include "view/CZeltoView.h"

#include "connectors/CConnector.h"
#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/VirtualKey.h"
#include "view/CZeltoViewWidget.h"
#include "resources/CommandIds.h"
#include "core/ObjectEditOps.h"

#include <QSet>

#include <vector>

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// The connectors attached to the selection that are not selected themselves, and the objects
// at their ends that are not selected: what placing those connectors after a nudge can move.
std::vector<CDiagramObject*> NudgeFollowers(CObList& objects)
{
    QSet<QString> selected;
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        if (const CDiagramObject* o = AsObject(objects.GetNext(pos)); o && o->m_bSelected)
            selected.insert(o->m_strId.ToQString());
    std::vector<CDiagramObject*> connectors;
    QSet<QString> ends;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(objects.GetNext(pos));
        const auto* c = o && !o->m_bSelected && o->m_nKind == OBJ_CONNECTOR ? dynamic_cast<const CConnector*>(o) : nullptr;
        if (!c)
            continue;
        const QString start = c->m_strStartObjectId.ToQString(), end = c->m_strEndObjectId.ToQString();
        if (!selected.contains(start) && !selected.contains(end))
            continue;
        connectors.push_back(o);
        for (const QString& id : {start, end})
            if (!id.isEmpty() && !selected.contains(id))
                ends.insert(id);
    }
    std::vector<CDiagramObject*> followers = connectors;
    for (POSITION pos = objects.GetHeadPosition(); pos && !ends.isEmpty();)
        if (CDiagramObject* o = AsObject(objects.GetNext(pos)); o && ends.remove(o->m_strId.ToQString()))
            followers.push_back(o);
    return followers;
}

const CString kLockedMessage(QStringLiteral("The Object is currently locked!"));
const CString kLockedResizeMessage(QStringLiteral("The Object is currecntly locked!"));

// The modifier rule of a row: no Ctrl and no Shift, Ctrl, Ctrl or Shift, or no test.
enum class KeyModifier { None, Ctrl, CtrlOrShift, Any };

enum class KeyAction {
    Nudge,        // the argument is the direction
    Resize,
    Delete,
    SelectAll,
    DeselectAll,
    ViewCommand,  // the argument is the command, routed through the page
    TabCommand,   // sent to the page tabs (and on to the document)
    FrameCommand, // sent to the main frame
};

struct KeyRow {
    UINT vk;
    bool bAlias; // the row also answers to vk + 0x20 (a keypad or function key)
    KeyModifier modifier;
    KeyAction action;
    UINT arg;
};

// In the order the handler tests them; the first row that matches acts.
static constexpr KeyRow kKeyRows[] = {
    {VK_LEFT, false, KeyModifier::None, KeyAction::Nudge, 1},
    {VK_LEFT, false, KeyModifier::CtrlOrShift, KeyAction::Resize, 1},
    {VK_RIGHT, false, KeyModifier::None, KeyAction::Nudge, 2},
    {VK_RIGHT, false, KeyModifier::CtrlOrShift, KeyAction::Resize, 2},
    {VK_UP, false, KeyModifier::None, KeyAction::Nudge, 3},
    {VK_UP, false, KeyModifier::CtrlOrShift, KeyAction::Resize, 3},
    {VK_DOWN, false, KeyModifier::None, KeyAction::Nudge, 4},
    {VK_DOWN, false, KeyModifier::CtrlOrShift, KeyAction::Resize, 4},
    {VK_DELETE, false, KeyModifier::Any, KeyAction::Delete, 0},
    {0x41, true, KeyModifier::Ctrl, KeyAction::SelectAll, 0},
    {0x42, true, KeyModifier::Ctrl, KeyAction::ViewCommand, IDC_SAVEIMAGE},
    {0x44, true, KeyModifier::Ctrl, KeyAction::DeselectAll, 0},
    {0x45, true, KeyModifier::Ctrl, KeyAction::ViewCommand, 769},
    {0x46, true, KeyModifier::Ctrl, KeyAction::TabCommand, IDC_SEARCH},
    {0x47, true, KeyModifier::Ctrl, KeyAction::ViewCommand, 768},
    {0x49, true, KeyModifier::CtrlOrShift, KeyAction::ViewCommand, IDC_INSERTIMAGE},
    {0x4A, true, KeyModifier::Ctrl, KeyAction::ViewCommand, IDC_GROUPOBJECTS},
    {0x4B, true, KeyModifier::Ctrl, KeyAction::ViewCommand, IDC_UNGROUPOBJECTS},
    {0x4C, true, KeyModifier::Ctrl, KeyAction::ViewCommand, IDC_LOCKOBJECT},
    {0x4D, true, KeyModifier::Any, KeyAction::TabCommand, ID_FILE_IMPORT},
    {0x4E, false, KeyModifier::Any, KeyAction::ViewCommand, IDC_ROTATELEFT},
    {0x51, true, KeyModifier::Any, KeyAction::TabCommand, ID_FILE_EXPORT},
    {0x54, true, KeyModifier::Ctrl, KeyAction::FrameCommand, IDC_CREATETABLE},
    {0x55, true, KeyModifier::Ctrl, KeyAction::ViewCommand, IDC_UNLOCKOBJECT},
    {0x57, true, KeyModifier::Ctrl, KeyAction::TabCommand, IDC_PDF},
    {0x72, false, KeyModifier::Any, KeyAction::TabCommand, ID_FIND_REPLACE_NEXT},
};

bool ModifierMatches(KeyModifier modifier, bool shift, bool ctrl)
{
    switch (modifier) {
    case KeyModifier::None: return !shift && !ctrl;
    case KeyModifier::Ctrl: return ctrl;
    case KeyModifier::CtrlOrShift: return ctrl || shift;
    case KeyModifier::Any: return true;
    }
    return false;
}

const KeyRow* FindKeyRow(UINT key, bool shift, bool ctrl)
{
    for (const KeyRow& row : kKeyRows)
        if ((key == row.vk || (row.bAlias && key == row.vk + 0x20)) && ModifierMatches(row.modifier, shift, ctrl))
            return &row;
    return nullptr;
}

CPoint NudgeOffset(int32_t direction)
{
    switch (direction) {
    case 1: return CPoint(-1, 0);
    case 2: return CPoint(1, 0);
    case 3: return CPoint(0, -1);
    case 4: return CPoint(0, 1);
    default: return CPoint(0, 0);
    }
}

// The rectangle after moving its right (left and right keys) or bottom edge (up and down).
CRect ResizedByKey(CRect r, int32_t direction)
{
    switch (direction) {
    case 1: --r.right; break;
    case 2: ++r.right; break;
    case 3: --r.bottom; break;
    case 4: ++r.bottom; break;
    default: break;
    }
    return r;
}

void SetBoundsAndRect(CDiagramObject& o, const CRect& r)
{
    o.m_rcBounds = r;
    o.SetRect(r.left, r.top, r.right, r.bottom);
}

// Curves scale their points and symbols lay themselves out through their own entries.
void SetRectByOwnEntry(CDiagramObject& o, const CRect& r)
{
    if (const auto setRect = GetObjectEditOps(o.m_nKind).setRect)
        setRect(o, r);
    else
        o.m_rcBounds = r;
}

void ApplyKeyRect(CDiagramObject& o, const CRect& r)
{
    switch (o.m_nKind) {
    case OBJ_IMAGE:
    case OBJ_SHAPE: SetBoundsAndRect(o, r); break;
    case OBJ_CURVE:
    case OBJ_SYMBOL: SetRectByOwnEntry(o, r); break;
    default: o.m_rcBounds = r; break;
    }
}

void DetachFrom(CDiagramObject& connector, const CDiagramObject& object)
{
    if (connector.m_nKind != OBJ_CONNECTOR)
        return;
    if (const auto detach = GetObjectEditOps(OBJ_CONNECTOR).detachFrom)
        detach(connector, object);
}
}

std::vector<UINT> CZeltoView::KeyTableCommands()
{
    std::vector<UINT> ids;
    for (const KeyRow& row : kKeyRows)
        if (row.action == KeyAction::ViewCommand || row.action == KeyAction::TabCommand ||
            row.action == KeyAction::FrameCommand)
            ids.push_back(row.arg);
    return ids;
}

bool CZeltoView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    Q_UNUSED(repeat);
    Q_UNUSED(flags);
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const KeyRow* row = FindKeyRow(key, shift, ctrl);
    if (!row)
        return false;
    switch (row->action) {
    case KeyAction::Nudge: NudgeSelection(int32_t(row->arg)); break;
    case KeyAction::Resize: ResizeByKey(int32_t(row->arg)); break;
    case KeyAction::Delete:
        if (m_bImageSelect)
            ApplyImageSelection();
        else
            DeleteSelection();
        break;
    case KeyAction::SelectAll: SelectAllObjects(); break;
    case KeyAction::DeselectAll: DeselectAll(); break;
    case KeyAction::ViewCommand: SendCommand(row->arg); break;
    case KeyAction::TabCommand:
        if (g_pTabView)
            g_pTabView->SendCommand(row->arg);
        break;
    case KeyAction::FrameCommand:
        // The frame registers itself as the page's command target.
        if (CCmdTarget* frame = CZeltoViewWidget::GetCommandTarget())
            frame->SendCommand(row->arg);
        break;
    }
    return true;
}

void CZeltoView::NudgeSelection(int32_t direction)
{
    const CPoint d = NudgeOffset(direction);
    if (m_bPageClip) {
        m_rcPageClip.OffsetRect(d.x, d.y);
    } else if (m_pCurrent) {
        if (m_pCurrent->m_bLocked) {
            AfxMessageBox(kLockedMessage, MB_OK);
            return;
        }
        // Only the current object's lock counts: every selected object moves. The connectors on
        // the selection are placed again at once, as the next paint would place them, so that
        // their routes and whatever their placement moves are recorded in this same step and
        // Undo gives the page back as it was.
        BeginUndoStep(1);
        const std::vector<CDiagramObject*> followers = NudgeFollowers(m_objects);
        for (CDiagramObject* f : followers) {
            if (f->m_nKind == OBJ_CONNECTOR)
                PlaceConnectorEnds(*f);
            RecordUndoBefore(f, 1, FALSE);
        }
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* o = AsObject(m_objects.GetNext(pos));
            if (!o || !o->m_bSelected)
                continue;
            RecordUndoBefore(o, 1, FALSE);
            OffsetObjectByKind(*o, d.x, d.y);
            RecordUndoAfter(o);
            InvalidateObject(o);
        }
        for (CDiagramObject* f : followers)
            if (f->m_nKind == OBJ_CONNECTOR)
                PlaceConnectorEnds(*f);
        for (CDiagramObject* f : followers) {
            RecordUndoAfter(f);
            InvalidateObject(f);
        }
        EndUndoStep();
        return;
    }
    InvalidateClient();
}

void CZeltoView::ResizeByKey(int32_t direction)
{
    if (m_bPageClip) {
        m_rcPageClip = ResizedByKey(m_rcPageClip, direction);
    } else if (m_pCurrent) {
        if (m_pCurrent->m_bLocked) {
            AfxMessageBox(kLockedResizeMessage, MB_OK);
            return;
        }
        BeginUndoStep(1);
        RecordUndoBefore(m_pCurrent, 1, FALSE);
        ApplyKeyRect(*m_pCurrent, ResizedByKey(m_pCurrent->m_rcBounds, direction));
        RecordUndoAfter(m_pCurrent);
        EndUndoStep();
        if (g_pDoc)
            g_pDoc->SetModifiedFlag();
    }
    InvalidateClient();
}

void CZeltoView::DeleteSelection()
{
    if (m_bPageClip) {
        m_rcPageClip = CRect(0, 0, 0, 0);
        m_bPageClip = FALSE;
        m_nToolMode = 0;
        InvalidateClient();
        return;
    }
    const int selected = CountSelected();
    if (selected == 0 || !m_pCurrent)
        return;
    if (selected == 1 && m_pCurrent->m_bLocked) {
        AfxMessageBox(kLockedMessage, MB_OK);
        return;
    }
    const bool grouped = m_pCurrent->m_bGrouped;
    const CRect group = m_pCurrent->m_rcGroup;
    std::vector<CDiagramObject*> doomed;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || o->m_bLocked)
            continue;
        if (o->m_bSelected || (grouped && o->m_bGrouped && o->m_rcGroup == group))
            doomed.push_back(o);
    }
    BeginUndoStep(2);
    for (CDiagramObject* o : doomed) {
        RecordUndoBefore(o, 2, FALSE);
        m_objects.RemoveAt(m_objects.Find(o));
        // The pixels it leaves are repainted.
        NotifyObjectRemoved(o);
        DetachConnectors(o);
        RecordUndoAfter(o);
        delete o;
    }
    EndUndoStep();
    if (g_pDoc && !doomed.empty())
        g_pDoc->SetModifiedFlag();
    m_bObjectHit = FALSE;
    m_pCurrent = nullptr;
    ShowObjectStatus();
}

void CZeltoView::DetachConnectors(CDiagramObject* object)
{
    if (!object)
        return;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        if (CDiagramObject* o = AsObject(m_objects.GetNext(pos)); o && o != object) {
            if (o->m_nKind == OBJ_CONNECTOR)
                InvalidateObject(o);
            DetachFrom(*o, *object);
        }
    // The clipboard's copies of connectors point at the page's objects too.
    if (g_pDoc)
        for (CDiagramObject* copy : g_pDoc->GetClipboard())
            if (copy)
                DetachFrom(*copy, *object);
}

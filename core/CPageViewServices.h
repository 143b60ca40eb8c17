#pragma once
// What the page objects, their trackers and their dialogs use of the page view that holds
// them. The page view implements it; tests use a double. `g_pActiveView` is the current page
// view, null when there is none.
#include "platform/mfc/CRect.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <cstdint>

class CDiagramObject;
class CObList;
class CString;
class QWidget;

class CPageViewServices {
public:
    virtual ~CPageViewServices() = default;

    // The page (tab) index of the view.
    virtual int32_t GetPageIndex() const = 0;
    // The current layer, 0..9.
    virtual int32_t GetCurrentLayer() const = 0;
    // The page's ordered object list, head drawn first; entries may be null.
    virtual CObList& GetObjects() = 0;
    // The current object of the page, null when none.
    virtual CDiagramObject* GetCurrent() const = 0;
    // Makes `pObject` (one of the page's objects, or null) the current object.
    virtual void SetCurrent(CDiagramObject* pObject) { (void)pObject; }
    // The view's zoom factor.
    virtual double GetZoom() const = 0;
    // True while the view renders the page for output (images, symbols): no handles.
    virtual BOOL IsOutputRender() const = 0;
    // The unit shown to the user: 0 inches, 1 millimetres, 2 pixels.
    virtual int32_t GetMeasureUnit() const = 0;
    // Stores the position-and-size text shown while a rectangle is tracked.
    virtual void SetTrackerText(const CString& text) = 0;
    // The pointer tool's mode (`m_nToolMode`); a kind's hit test may switch it, as a straight
    // line switches to node editing when it is hit.
    virtual int32_t GetToolMode() const { return 0; }
    virtual void SetToolMode(int32_t nMode) { (void)nMode; }
    // True while the left button is held down on the page (a drag in progress).
    virtual BOOL IsLButtonDown() const { return FALSE; }

    // Child windows over the page (the in-place editor): the widget they belong to (none
    // headless) and the client rectangle of a page rectangle.
    virtual QWidget* GetChildParent() const { return nullptr; }
    virtual CRect PageToClient(const CRect& rect) { return rect; }
    // Repaints `rect` (client coordinates), or the whole page when null.
    virtual void InvalidateClient(const CRect* rect = nullptr) { (void)rect; }
    // Routes a command to the page as its menu item would.
    virtual void SendPageCommand(UINT nId) { (void)nId; }
    // The cells a table command works on (page units), empty when none are selected.
    virtual CRect GetCellSelection() const { return CRect(); }
    virtual void SetCellSelection(const CRect& rect) { (void)rect; }

    // What the shape tool makes next: the library item the panes armed, the new-object line
    // and fill settings of the view.
    struct ShapeToolState {
        int32_t nGroup = 4;
        int32_t nCategory = 1;
        int32_t nKind = 1;
        int32_t nLineWidth = 1;
        int32_t nDashStyle = 0;
        COLORREF clrLine = 0;
        BOOL bFilled = FALSE;
        COLORREF clrFill = 0xF0CAA6;       // "SETTING"/"DEFAULTFILLCOLOR"
        COLORREF clrFloorPlanFill = 0;     // fill of new floor-plan (group 6) shapes
    };
    virtual ShapeToolState GetShapeToolState() const = 0;
    // The outline-colour setting ("SETTING"/"OUTLINECOLOR", default 0) that new shapes take.
    virtual COLORREF GetDefaultOutlineColor() const = 0;

    // The first object of the page, from the head, that is a link target with the link
    // identifier `id`; null for an empty identifier or when none is.
    CDiagramObject* FindLinkTarget(const CString& id);

    // The page's room colour: every floor-plan room of the page is filled with it.
    virtual COLORREF GetFloorPlanFill() const { return 0xFFFFFF; }

    // The page's clip rectangle, empty when the page is not clipped: shapes that overlap it
    // paint clipped to it.
    virtual CRect GetPageClipRect() const { return CRect(); }
    // Records the page content under a lens shape into its `m_pLensImage`; a view that cannot
    // leaves it null and the lens shows nothing.
    virtual void BuildLensMetafile(CDiagramObject*) {}

    // Undo recording: open a step with an action code (3 modification, 4 new shape), then
    // record an object before and after its change.
    virtual void BeginUndoStep(int32_t nAction) = 0;
    virtual void RecordUndoBefore(CDiagramObject* pObject) = 0;
    virtual void RecordUndoAfter(CDiagramObject* pObject) = 0;
    // Records an object just added to the page in a creation step. A view may keep no copy
    // of it until Undo takes it off the page (every later edit of it has been undone by then);
    // by default it is recorded before and after like any other.
    virtual void RecordUndoCreated(CDiagramObject* pObject)
    {
        RecordUndoBefore(pObject);
        RecordUndoAfter(pObject);
    }
    // Closes the step: it becomes the one the next Undo undoes.
    virtual void EndUndoStep() = 0;
};

extern CPageViewServices* g_pActiveView;

namespace Gdiplus {
class Graphics;
}
// Clips `graphics` to the current page view's clip rectangle when the page is clipped and the
// rectangle meets `bounds`; otherwise leaves the clip alone.
void ClipToPageClip(Gdiplus::Graphics& graphics, const CRect& bounds);

#pragma once
// One page: its ordered object list (head painted first), its layer table, zoom and scroll
// state, undo history and the state of the tool in progress. The model builds and tests
// without a window; the widget that shows it talks to it through CPageViewWindow.
#include "core/CMyRectTracker.h"
#include "core/LifelineMessages.h"
#include "core/CPageViewServices.h"
#include "images/barcode/EanSymbol.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CObList.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/Colorref.h"
#include "view/FollowerWatch.h"
#include "view/KeptPagePicture.h"
#include "view/StyleRecords.h"
#include "core/ViewSettings.h"

#include <Qt>

class CTableObject;

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class CDC;
class CDiagramObject;
class CConnector;
class CCurveObject;
class CInplaceEditor;
class QImage;
class QWidget;
class CTableObject;
struct TableCellRecord;
struct ContextMenuPopup;

// The open in-place text editor, or null.
extern CInplaceEditor* g_pInplaceEditor;

constexpr int kLayerSlots = 50;
constexpr int kLayerNameLength = 256;
constexpr int kToolPointCapacity = 8000;

struct LayerRecord {
    CString szName;   // at most 255 characters, as the page record stores it
    BOOL bInUse = FALSE;
    BOOL bVisible = TRUE;
    BOOL bLocked = FALSE;
};

// One undo step: copies of the touched objects before and after the edit.
struct UndoStep {
    std::vector<CDiagramObject*> pBefore; // owned copies, in recording order
    std::vector<CDiagramObject*> pAfter;
    // A creation step's objects recorded without copies (`RecordUndoCreated`): their
    // identifiers, and the objects themselves (owned) while the step is undone.
    std::vector<QString> aCreatedIds;
    std::vector<CDiagramObject*> aParked;
    int32_t nAction = 0; // 0 empty, 1 geometry, 2 deletion, 3 modification, 4 creation
    BOOL bChained = FALSE;
    // The connectors that followed the objects of the step before: putting them back leaves
    // the current object as it is.
    bool bFollowers = false;
};

// The pointer shape a page view asks for: a program cursor resource, a standard shape, or
// none (the window's default).
struct ViewCursor {
    enum class Source { Default, Program, Standard };
    Source source = Source::Default;
    int32_t nId = 0;                      // program cursor resource
    Qt::CursorShape shape = Qt::ArrowCursor;
};

// What the model asks of the window that shows it; a headless view has none.
class CPageViewWindow {
public:
    virtual ~CPageViewWindow() = default;
    // Repaints `rect` (client coordinates), or everything when null.
    virtual void Invalidate(const CRect* rect) = 0;
    virtual void UpdateNow() = 0;
    // The client area in pixels.
    virtual CSize ClientSize() const = 0;
    // The scroll range or position changed: the bars follow.
    virtual void ScrollStateChanged() = 0;
    // The widget that child windows over the page (the in-place editor) belong to; none headless.
    virtual QWidget* ChildParent() const { return nullptr; }
    // The view is being destroyed: the window lets go of it.
    virtual void ViewDestroyed() {}
    // The pointer-position and object texts of the status bar changed.
    virtual void SetStatusCursorText(const CString& text) { Q_UNUSED(text); }
    virtual void SetStatusObjectText(const CString& text) { Q_UNUSED(text); }
    // A point on the screen in client coordinates; a window that is not shown takes it as is.
    virtual CPoint ScreenToClient(const CPoint& screen) const { return screen; }
    // Shows `popup` at the screen point and sends the command chosen from it.
    virtual void TrackPopupMenu(const ContextMenuPopup& popup, CPoint screen)
    {
        Q_UNUSED(popup);
        Q_UNUSED(screen);
    }
    // Shows `cursor` over the page until the pointer next moves.
    virtual void SetCursor(const ViewCursor& cursor) { Q_UNUSED(cursor); }
};

class CZeltoView : public CPageViewServices, public CCmdTarget {
public:
    CZeltoView();
    ~CZeltoView() override;
    CZeltoView(const CZeltoView&) = delete;
    CZeltoView& operator=(const CZeltoView&) = delete;

    // First layout: layer table, tool state.
    void OnInitialUpdate();

    // Profile loading, in the constructor's order.
    void LoadDefaults();
    void LoadColorDefaults();
    void LoadToolSettings();

    // CPageViewServices
    int32_t GetPageIndex() const override { return m_nPageIndex; }
    int32_t GetCurrentLayer() const override { return m_nCurrentLayer; }
    CObList& GetObjects() override { return m_objects; }
    CDiagramObject* GetCurrent() const override { return m_pCurrent; }
    void SetCurrent(CDiagramObject* pObject) override { m_pCurrent = pObject; }
    double GetZoom() const override { return m_dZoom; }
    BOOL IsOutputRender() const override { return m_bOutputRender; }
    int32_t GetMeasureUnit() const override { return MeasureUnitForRulerType(g_nRulerType); }
    int32_t GetToolMode() const override { return m_nToolMode; }
    void SetToolMode(int32_t nMode) override { m_nToolMode = nMode; }
    BOOL IsLButtonDown() const override { return m_bLButtonDown; }
    QWidget* GetChildParent() const override { return m_pWindow ? m_pWindow->ChildParent() : nullptr; }
    void SendPageCommand(UINT nId) override { SendCommand(nId); }
    CRect GetCellSelection() const override { return m_rcCellSelection; }
    void SetCellSelection(const CRect& rect) override { m_rcCellSelection = rect; }
    // The tracker text's unit (0 inch, 1 millimetre, 2 pixel) for a ruler unit (0 pixel,
    // 1 mm, 2 cm, 3 inch, 4 metre): metric rulers show millimetres.
    static int32_t MeasureUnitForRulerType(int32_t rulerType);
    void SetTrackerText(const CString& text) override { m_strTrackerText = text; }
    ShapeToolState GetShapeToolState() const override
    {
        ShapeToolState tool;
        tool.nGroup = m_nToolGroup;
        tool.nCategory = m_nToolCategory;
        tool.nKind = m_nToolKind;
        tool.nLineWidth = m_nNewLineWidth;
        tool.nDashStyle = m_nNewDashStyle;
        tool.clrLine = m_clrNewLine;
        tool.bFilled = m_bNewShapeFilled;
        tool.clrFill = m_clrNewFill;
        tool.clrFloorPlanFill = m_clrFloorPlanFill;
        return tool;
    }
    COLORREF GetDefaultOutlineColor() const override { return g_clrDefaultOutline; }
    COLORREF GetFloorPlanFill() const override { return m_clrFloorPlanFill; }
    CRect GetPageClipRect() const override { return m_rcPageClip; }
    void BeginUndoStep(int32_t nAction) override;
    void RecordUndoBefore(CDiagramObject* pObject) override;
    void RecordUndoAfter(CDiagramObject* pObject) override;
    void RecordUndoCreated(CDiagramObject* pObject) override;
    void EndUndoStep() override;

    // The full recording calls: the chained flag joins this step to the one before it.
    void BeginUndoStep();
    void RecordUndoBefore(CDiagramObject* pObject, int32_t nAction, BOOL bChained);
    void OnUndo();
    void OnRedo();
    void FreeUndoHistory();
    // Applies a new undo limit: steps beyond it are freed, oldest first.
    void ApplyUndoLimit();
    int32_t GetUndoIndex() const { return m_nUndoIndex; }
    // How many steps have begun on this page: an import that stops part-way compares it.
    int32_t GetUndoStepsBegun() const { return m_nUndoStepsBegun; }
    // Takes back an import that stopped part-way: the objects after the first `objectCount`
    // leave the page and are freed, and when a step began after `stepsBegun`, that step is
    // emptied and the history stands where it began.
    void DropPartialImport(int32_t objectCount, int32_t stepsBegun);
    const UndoStep& GetUndoStep(int i) const { return m_undo[i]; }
    // Whether the steps done differ from those done when the document was last saved or
    // opened: a step recorded, undone or redone since then, or the saved state dropped from
    // the history.
    bool HasUnsavedSteps() const { return m_nUndoIndex != m_nSavedUndoIndex; }
    // The page as it is now is what the file holds.
    void MarkStepsSaved() { m_nSavedUndoIndex = m_nUndoIndex; }

    // Adds `object` at the tail (topmost) and makes it current.
    void AppendObject(CDiagramObject* object);
    // Removes `object` from the page and destroys it, clearing every reference to it.
    void DeleteObject(CDiagramObject* object);
    void ClearPage();
    void FreeContents();
    int CountSelected() const;
    void ResetToolState();
    CRect GetPageRect() const { return CRect(0, 0, m_sizePage.cx, m_sizePage.cy); }
    BOOL HasShapeOrCurveObjects() const;
    CDiagramObject* FindObjectByBounds(const CRect& rect, int page) const;
    // Repaints `rect` (client pixels), or with null the whole client: the kept picture
    // drops what it kept there.
    void InvalidateClient(const CRect* rect = nullptr) override;
    // Repaints what `object` covered at the last paint and what it covers now, and what
    // reads it (attached connectors, lifelines, group members, blends). Call it before or
    // after the change, while the page still lists the object.
    void InvalidateObject(const CDiagramObject* object);
    // The same for every object listed.
    void InvalidateObjects(std::initializer_list<const CDiagramObject*> objects);
    // Shows or hides a layer, repainting where its objects lie.
    void SetLayerVisible(int slot, BOOL visible);

    // Painting, zoom and scrolling. OnPrepareDC maps logical units (pixels at zoom 1) to the
    // device; OnDraw paints the DC's clip box, through a memory bitmap on screen.
    void OnPrepareDC(CDC* pDC);
    void OnDraw(CDC* pDC);
    // The page as the window shows it, brought up to date: only the areas changed since the
    // last call are painted again (everything after a change of zoom, client size or page
    // look), and a scroll moves the kept pixels and paints the strip it uncovered. A paint
    // that runs out of memory shows what it painted and paints everything the next time.
    const QImage& PaintKept();
    // What the kept picture is painted for now.
    KeptPictureKey KeptKey() const;
    const KeptPagePicture& GetKeptPicture() const { return m_kept; }
    // True when the kept picture holds the page as it is at the scroll position it was
    // painted at: nothing changed since.
    bool IsKeptPictureCurrent() const;
    void DrawPage(CDC* pDC);
    CPoint SnapToRulerUnit(CPoint p, CDC* pDC) const;
    void SetZoom(double zoom);
    void SetScrollSizesForZoom();
    void SetScrollSizes(CSize total);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomOriginal();
    void UpdatePageLayout();
    // Scrolls to `pos` (device pixels), kept inside the scroll range.
    void ScrollToPosition(CPoint pos);
    // The same, asked for by the user (scroll bars, wheel, zoom, dragging past the edge): the
    // position the file gave the page is no longer the one to keep.
    void ScrollByUser(CPoint pos);
    // The position a file gave the page: it is written back until the user scrolls the page,
    // whatever the page's layout made of it meanwhile.
    void KeepScrollAsRead(CPoint pos);
    // The scroll position to store for the page.
    CPoint GetStoredScrollPosition() const { return m_bScrollAsRead ? m_ptScrollAsRead : m_ptScroll; }
    CPoint GetScrollPosition() const { return m_ptScrollPos; }
    CSize GetTotalSize() const { return m_sizeTotal; }
    CSize GetClientSize() const;
    // The popup of the page's context menu for the current selection.
    int ChooseContextMenu() const;
    // Opens the popup chosen for the selection at the screen point; nothing when menu 158
    // has no such popup.
    void OnContextMenu(CPoint screen);

    // Fills the selected, unlocked objects with `color` at `transparency` percent as one
    // modification step; with nothing selected and no current object only the colour for new
    // objects changes.
    void SetSelectionFillColor(COLORREF color, int transparency);
    // Clears the filled flag of the selected, unlocked objects as one modification step.
    void ClearSelectionFill();
    // A current object exists or at least one object is selected.
    bool HasFillTarget() const;

    // Effects of the current shape, curve, symbol or text art, each one modification step;
    // without such a current object nothing happens.
    void SetGlossEffect(int32_t style);
    void SetBevelShadow(int32_t effect, int32_t style, COLORREF color, int32_t offset, int32_t intensity,
                        int32_t angle, int32_t gradient);
    void SetCastShadow(int32_t style, float darkness, COLORREF color, int32_t dx, int32_t dy, float scaleX,
                       float scaleY);
    void SetFancy3DEffect(int32_t depth, COLORREF color1, COLORREF color2);
    void SetExtrudeEffect(int32_t depth, int32_t axisX, int32_t axisY, int32_t axisZ, int32_t fill3D,
                          int32_t preset3D, COLORREF fill2, BOOL outline);
    // The current shape's start and sweep angles and its two adjustments (percent).
    void SetShapeParameters(int32_t first, int32_t angle, int32_t adjust1, int32_t adjust2);

    // Setters of the selected, unlocked objects, one modification step each; they need a
    // current object and a selection.
    void SetSelectionShadow(COLORREF color, int32_t dx, int32_t dy, int32_t alpha, BOOL soft, BOOL perspective);
    void SetSelectionLineColor(COLORREF color, BOOL connectorsToo);
    void SetSelectionLineStyle(int32_t style);
    void SetSelectionLineWidth(int32_t width, BOOL connectorsToo);
    void SetSelectionShadowColor(COLORREF color);
    // A current object exists and at least one object is selected.
    bool HasCurrentAndSelection() const;
    // The Brush gallery: the selected spline, freehand, polyline and Bezier curves take the
    // calligraphy brush of `style` at `width`, as one modification step; without a current
    // object and a selection nothing happens.
    void SetSelectedCurveBrush(int32_t style, int32_t width);


    // Calendar names and public holidays in the profile.
    void LoadCalendarNames();
    void SaveCalendarNames() const;
    void LoadPublicHolidays();
    void SavePublicHolidays() const;

    // Every removal or replacement of an object goes through here before it is destroyed,
    // so nothing keeps a pointer to it. Subsystems that keep raw pointers register a hook.
    void NotifyObjectRemoved(CDiagramObject* object);
    using RemovalHook = std::function<void(CZeltoView&, CDiagramObject*)>;
    static void AddRemovalHook(RemovalHook hook);

    // Deep copy for undo by the object's kind; tests replace it for their own objects.
    using ObjectCopier = CDiagramObject* (*)(const CDiagramObject&);
    static void SetObjectCopier(ObjectCopier copier);
    static CDiagramObject* CopyObject(const CDiagramObject& object);
    // The copy a geometry or creation step keeps: an image's without its pixels, any other
    // kind's full copy.
    static CDiagramObject* CopyObjectLight(const CDiagramObject& object);
    // Pointer input. Points are client device coordinates; `flags` are the framework's key
    // and button flags (MK_LBUTTON, MK_SHIFT, MK_CONTROL).
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    // The cursor for the pointer at `point`: FALSE leaves it to the window's default.
    // `forView` is false when the cursor message is for another window over the view.
    BOOL OnSetCursor(CPoint point, bool forView, ViewCursor& cursor);
    // Timer 1 moves the marching ants on; other timers are not the view's.
    void OnTimer(UINT id) override;
    // Client device point to page coordinates through the view's mapping.
    CPoint ClientToPage(CPoint point);
    CRect PageToClient(const CRect& rect) override;
    void ShowPointerStatus(CPoint page);
    void ShowObjectStatus();
    // Dashes of four white and four black pixels along the tool point buffer.
    void DrawMarchingAnts(CDC* pDC);
    // A shape library item dropped at a client point.
    void DropShapeAt(int32_t category, int32_t x, int32_t y);

    // Creating objects. Every creator ends in AddCreatedObject, which records the creation.
    void AdjustNewShapeExtent(CRect& box) const;
    // A shape of the tool's group, category and kind over the box (a box under 3 units wide
    // becomes 5 wide, else one under 3 high 5 high), created and back to mode 0.
    void CreateShape(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Stamps page and layer, appends at the tail, makes `object` current when asked and
    // records one creation step for it; then repaints.
    void AddCreatedObject(CDiagramObject* object, bool makeCurrent = true);
    // A 300 x 100 paragraph text frame at the page point, selected and current, as one
    // creation step; back to mode 0. Returns TRUE.
    BOOL PlaceTextFrame(int32_t x, int32_t y);
    // The in-place editor openers, one per kind of edited text. Each closes nothing: the
    // editor of the page is replaced, and the text tool's opener deletes an open one first.
    // They make the object current, open the editor over it with its text and font and give it
    // the focus; null when the object's kind does not open one here.
    CInplaceEditor* OpenTextEditor(CDiagramObject* object);
    CInplaceEditor* OpenTextArtEditor(CDiagramObject* object);
    CInplaceEditor* OpenConnectorLabelEditor(CDiagramObject* object);
    CInplaceEditor* OpenCalloutEditor(CDiagramObject* object);
    // A cell of a table, over its rectangle (shrunk by 2 on each side when `bSingleClick`,
    // with the column's alignment).
    CInplaceEditor* OpenTableCellEditor(CTableObject* table, TableCellRecord* cell, const CRect& cellRect,
                                        bool bSingleClick);
    CInplaceEditor* OpenTableTitleEditor(CTableObject* table, const CRect& titleRect);
    // The double-click's opener at the page point: a callout current, else the topmost text,
    // table, text art or connector there; false when none opens.
    bool OpenEditorOnDoubleClick(CPoint page);

    // Clicks into tables (CZeltoViewTableClicks.cpp).
    // The hit test of a table: a sequence participant inside its head; a selected template
    // table also on its corner arrow, which starts a connector from it; selected grid tables
    // below their title, and within 8 units of the left edge or of the line under the title a
    // press picks the row or column heading there and shows the mask over it.
    BOOL HitTestTable(CTableObject& table, CPoint page);
    // A press on the selected current table: a row or column line starts its drag, a Gantt
    // task row or a heading is picked, a cell opens the editor. TRUE when the press was taken.
    BOOL ClickTable(CDC* pDC, int32_t x, int32_t y);
    // The held pointer over the current table: a line drag or a form-table cell range. False
    // when the move is not the table's.
    bool DragTable(CPoint page);
    // The mask window over a page rectangle, replacing any other.
    void ShowTableMask(const CRect& pageRect, int32_t id, const CString& caption);

    // The pointer over tables (CZeltoViewTablePointer.cpp).
    // A press on a selected template table's corner arrow: the connector tool of the table's
    // library category starts drawing from the middle of the table's right edge.
    void StartConnectorFromCornerArrow(const CTableObject& table);
    // What the pointer over the current table shows.
    enum class TableCursorRule {
        Shown,        // `cursor` holds it
        ThenTracker,  // `cursor` holds it unless a tracker handle lies under the pointer
        NotSet,       // nothing is set: the window's default
        AsOtherKinds, // the table has no cursors of its own
    };
    TableCursorRule TableCursorAt(const CTableObject& table, CPoint page, ViewCursor& cursor) const;

    // The text commands (CZeltoViewText.cpp): runs the row of the text command table for `id`.
    void OnTextCommand(UINT id);
    // One modification step over the selected, unlocked objects in list order; `change`
    // changes one of them by its kind.
    bool ChangeSelectedTexts(const std::function<bool(CDiagramObject&)>& change);
    // Bullets of the current paragraph text (mode 1): on flag, kind (1 numbers, 2 symbols), style.
    void SetTextBullet(BOOL on, int32_t kind, int32_t style);
    // Wrap picture 1810..1813: the one other selected object that overlaps the current
    // paragraph text becomes the picture the text flows around.
    bool WrapTextAroundPicture(UINT id);
    // Text > Font Name and Text > Size: the dialog for the current text or text art, the
    // choice for the selection. False when nothing changed.
    bool OnTextFontDialog();
    bool OnTextSizeDialog();
    // The spelling check of the page's texts; repaints when it closes.
    bool OnSpellingCheck();
    // What the ribbon's font boxes hold when the frame forwards Font Name (701) and Font Size (715).
    CString m_strPendingFontName;
    int32_t m_nPendingFontSize = 0;
    // A text art of the armed style, sub-style and effect at the point, current and recorded
    // as one creation step; the tool returns to mode 0.
    BOOL PlaceTextArt(int32_t x, int32_t y);
    // The symbol tools (CZeltoViewCreateSymbol.cpp), each one creation step of a selected,
    // current symbol at the page point:
    // mode 4, the outline of the shared symbol record at its own size (100 x 80 without
    // extent); the tool stays armed. FALSE when the record holds no outline.
    BOOL PlaceSymbol(int32_t x, int32_t y);
    // mode 10, the pending character of the pending face, 100 x 100 (20 x 20 for the face
    // "Symbol") in the new-object fill colour; back to mode 0.
    BOOL PlaceFontCharacter(int32_t x, int32_t y);
    // mode 8, record `m_nPendingSymbolId` of `m_strPendingSymbolFile`; FALSE, with nothing
    // placed, when the record cannot be read.
    BOOL InsertSymbolAt(int32_t x, int32_t y);
    // Imports an SVG file onto the page as one creation step, by its own coordinates, then
    // repaints, leaves the tool and marks the document modified. FALSE, doing nothing, when the
    // path does not end in "svg", the file cannot be read or it holds nothing that is built.
    BOOL InsertSvgFile(const CString& path);
    // The same with `m_strPendingFile` (tool mode 9).
    BOOL InsertPendingSvg() { return InsertSvgFile(m_strPendingFile); }
    // A metafile picture of a path ending in ".emf" or ".wmf" (any case; others do nothing),
    // 200 x 150 at the page point, as one creation step (CZeltoViewMetafile.cpp).
    void InsertMetafileAt(const CString& path, int32_t x, int32_t y);
    // The picture of `m_strPendingImage` with its top-left corner at the page point, as one
    // creation step of a selected, current image: at the picture's pixel size when `natural`
    // (the tool's click), else 120 x 100 (a drop from the shape library); back to mode 0. A
    // missing or unreadable file places nothing.
    void InsertPendingImage(BOOL natural, int32_t x, int32_t y);
    // Tool mode 11: `m_strPendingFile` at the point; FALSE when there is none.
    BOOL PlacePendingMetafile(int32_t x, int32_t y);
    // Break metafile into pieces (34016): a metafile picture's drawing as page objects in one
    // creation step; the picture stays. Anything else current does nothing.
    void OnBreakMetafile();
    // Symbol Character (734): the character map; on OK its face and left-clicked character
    // arm the font-character tool (mode 10).
    void OnDrawCharacter();
    // The outline symbol of the shared symbol record at the page point (100 x 80 without
    // extent), page, layer and new-object fill colour set; null when the record has no points.
    CDiagramObject* MakeRecordSymbolAt(int32_t x, int32_t y) const;
    // A grid table of the tool command's design at a page point (negative points become the
    // page corner), 5 x 5 cells unless the design sets its counts; `bAsk` is for the table
    // design dialog, which this build does not have, so the counts stay 5 x 5.
    BOOL CreateGridTableAt(BOOL bAsk, int32_t x, int32_t y);
    // A template table of the tool command's kind at a page point, in its default size,
    // made current and selected; the former current object becomes the second object.
    BOOL PlaceTable(int32_t x, int32_t y);
    // The chart tool: a 300 x 300 chart of the armed type at the point ((0, 0) for a point
    // with a negative coordinate) with its default data, 2 series for the XY scatter, 3 for
    // the others, over 4 categories.
    BOOL PlaceChart(int32_t x, int32_t y);
    // Plain Text (935): the next press on the page places a text frame.
    void OnInsertText();
    // Copy Picture (324, 325): the selected objects, drawn for output, onto the clipboard as a
    // picture of the box around them; nothing without a selection or with an empty picture
    // frame as the current object.
    void OnCopyPicture();
    // Clear Selection (953): back to the pointer tool and repaint; selection flags stay.
    void OnClearSelection();
    // Records the page under a lens shape (every object on a visible layer but the current
    // one and the lens) into its lens picture and offsets the picture by the distance from
    // the recorded area's centre to the lens's centre.
    void BuildLensMetafile(CDiagramObject* shape) override;
    BOOL m_bRecordingLens = FALSE;
    // The calendar tool (mode 12): the page's holidays and names from the profile, then the
    // pending month, or the whole pending year in the tool's layout, at the point.
    void PlaceCalendarTool(int32_t x, int32_t y);
    // One month (860 x 560) or the twelve months of `year` laid out by `layout`, as one undo
    // step; the last one made becomes current.
    void CreateCalendars(int32_t year, int32_t month, BOOL bWholeYear, int32_t layout, int32_t x, int32_t y);
    // Appends the page's month and weekday names to a calendar (nothing for other kinds),
    // reading them from the profile first when either list is empty.
    void AddCalendarNames(CDiagramObject* pObject);

    // One creation step (action 4) for an object already on the page.
    void RecordCreation(CDiagramObject* object);

    // Drawing curves with the pointer (tool mode 2, tool group 3, tool kinds 1 to 12).
    // The press: starts or continues the stroke, or places the next Bezier anchor.
    void StartCurvePoint(int32_t x, int32_t y);
    // A pointer move with the button held.
    void DragCurveTool(CPoint page);
    // The release: adds the point, closes or finishes the curve, or thins a freehand stroke.
    void ReleaseCurveTool(CPoint page);
    // The second click of a curve drawn click by click makes the curve; false when it does not.
    bool StartClickedCurve(CPoint page);
    // A double-click ends a curve drawn click by click.
    void FinishCurveByDoubleClick();
    // A curve of the current tool kind from page points with the page's pen and colours,
    // appended and made current; null for fewer than 2 points or a kind outside 1 to 12. The
    // gesture records its creation once, when it ends (a Bezier chain as soon as it exists).
    CCurveObject* CreateCurveFromPoints(int32_t count, const CPoint* points);
    // Scrolls one line toward the edge of the client area the pointer (client pixels) lies
    // within 3 pixels of.
    void AutoScrollWhileDrawing(CPoint client);
    void StartBezierPoint(CPoint press);
    void ReleaseBezierPoint(CPoint page);
    void ReleaseFreehandStroke();
    // Ends the curve being drawn: it becomes current and selected, and its creation (or, for a
    // continued curve, its change) is recorded as one step.
    void FinishDrawnCurve(CCurveObject* curve);
    void SetCurvePointsAsStep(CCurveObject& curve, int32_t count, BOOL chained);
    void TakeCurvePoints(const CCurveObject& curve);
    // After Undo or Redo swapped in a curve in node editing: the tool points follow it, with a
    // Bezier chain's trailing handle mirrored back on. The curve itself is left as restored.
    void ReloadCurveToolPoints(const CCurveObject& curve);

    // Drawing connectors with the pointer (tool mode 2, tool groups 1 and 2, the type
    // `m_nToolConnectorType` from the library item `m_nToolKind`).
    // The press takes the first point.
    void PressConnectorTool(CPoint page);
    bool IsConnectorToolGroup() const { return m_nToolGroup == 1 || m_nToolGroup == 2; }
    // A pointer move with the button held: the connector is made, or its route follows.
    void DragConnectorTool(CPoint page);
    // The release: attaches and finishes the connector by type, or adds a clicked point.
    void ReleaseConnectorTool(CPoint page);
    // Between the clicks of a measuring connector its third point follows the pointer.
    void MoveMeasuringConnector(CPoint page);
    // A double-click ends the connector being drawn.
    void FinishConnectorByDoubleClick();
    // The connector tool's connector from (x1, y1) to (x2, y2), its start on the object
    // there (none for type 103); appended, made current and recorded as one creation step.
    // Null outside tool groups 1 and 2.
    CConnector* CreateConnectorFromDrag(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Mode 17: the library item's connector from the click to its second point, with the
    // look and route its tool kind gives.
    void CreateConnectorByClick(int32_t x, int32_t y);
    // The type, dashes, markers and route the tool kind gives the connector just made.
    void ApplyConnectorToolDefaults(int32_t x, int32_t y);
    // The automatic connector from the table placed before to the one just placed.
    void ConnectTables(CDiagramObject* placed, CDiagramObject* previous);
    // Whether a table of kind `placed` placed after one of kind `previous` is joined to it.
    static bool IsCompatibleTableKind(int32_t previous, int32_t placed);
    // The creation step just recorded for `object` takes its present state.
    void RefreshCreationStep(CDiagramObject* object);
    // The last undo step when it is the creation of `object`, else null.
    UndoStep* LastCreationStepOf(const CDiagramObject& object);

    // Pictures and drawings from files (CZeltoViewImage.cpp).
    // Insert Image: asks for a picture or drawing file and places it at the screen point
    // (200, 100).
    void OnInsertImage();
    // Barcode: asks for an EAN-13 code or a QR text and a file, writes the picture there and
    // places it at the screen point (400, 300) (CZeltoViewBarcode.cpp).
    void OnBarcode();
    // Arrowhead Style (33308): the dialog on the current connector's markers; OK gives every
    // selected connector its six values in one step. Remove Arrowhead (33318) and Reverse
    // Arrowhead (33282) change the current connector, or the arrowhead mode of the current
    // marketing or organisation chart (none, reversed) (CZeltoViewArrowheads.cpp).
    void OnEditArrowStyle();
    void OnRemoveArrowhead();
    void OnReverseArrowhead();
    // Convert to HTML Format (33397): the HTML text editor on the current text's text; OK
    // makes it HTML text holding the editor's document (text/CZeltoViewHtmlText.cpp).
    void OnConvertToHtml();
    // Trace into Curves (34090): the trace dialog, then a thresholded copy of the current
    // bitmap image traced into curves over it, recorded as one creation step.
    void OnImageTrace();
    // Enabled exactly when the current object is an image holding a bitmap picture.
    void OnUpdateImageEffect(CCmdUI* pCmdUI);
    // The image commands (CZeltoViewImageCommands.cpp and its neighbours): adjustments,
    // decorations, geometry and photo effects of the current image, each one undo step; a
    // command whose guard fails does nothing. Their entries form a map of their own.
    static const MessageMap s_imageCommandMap;
    // Darken to Mirror, the photo effects without a dialog: the command's row of its table.
    void OnImageAdjustment(UINT id);
    void OnPhotoEffect(UINT id);
    // The level dialog's effects (threshold to smoke), with the command's title and range.
    void OnLevelEffect(UINT id);
    void OnTornEdge();
    void OnEdgeFade();
    void OnAddShadow();
    void OnAddBorder();
    void OnAddFrame();
    void OnImageColorBalance();
    void OnObjectTransparency();
    void OnColorize();
    void OnInnerFade();
    void OnPhotoEffects();
    void OnImageTexture();
    void OnMixImages();
    void OnCombineImages();
    // Enabled exactly for a bitmap image holding a picture and two selected objects.
    void OnUpdateTwoImages(CCmdUI* pCmdUI);
    // The torn edge switched on and drawn, as one modification step (also the load pass's).
    void SetTornEdge();
    // The live colour balance: `image` (a copy of the current image with its identifier)
    // takes the gammas and the place of the object with its identifier, which it frees.
    void SetImageColorBalance(CDiagramObject* image, float r, float g, float b);
    // The image on the page whose identifier `image` (a copy, taken over) carries takes the
    // copy's picture and fields, and becomes current; a repaint in any case.
    void ShowAdjustedImage(CDiagramObject* image);
    // Geometry (CZeltoViewImageGeometry.cpp).
    void OnRotateLeft() { RotateCurrentQuarter(-90); }
    void OnRotateRight() { RotateCurrentQuarter(90); }
    void RotateCurrentQuarter(int32_t angle);
    void OnSameWidth() { SetSameExtent(true); }
    void OnSameHeight() { SetSameExtent(false); }
    void SetSameExtent(bool width);
    void OnResampleImage();
    // The picture drawn at `size` into "name0.ext" beside its file (a fresh numbered name
    // when that is taken) and loaded again; FALSE, with nothing changed, when it cannot be.
    BOOL ResampleCurrentImage(CSize size);
    void OnAddPerspective();
    void OnTrimImage() { ApplyImageSelection(); }
    void OnCropImage();
    // Crop applies: the current object is an image holding a bitmap picture and the image
    // selection marks a part of it to keep. Crop's button follows it.
    BOOL CanCropImage() const;
    // Crops the current picture to the image selection and writes the "_Crop" file.
    void CropCurrentImage();
    // Saving the page or its selection (CZeltoViewSaveAs.cpp).
    // Save as Symbol (33659): the outline of the selected shapes and curves, moved to start at
    // (0, 0), as a new record of the user's symbol library "\Symbols\MyCreation.sbm" with a
    // preview picture "\Symbols\MyCreation\<id>.png"; nothing for 3,000 points or more.
    void OnSaveAsSymbol();
    // Save As Image (926): the page, or only its selected objects, as BMP, JPEG, SVG, GIF,
    // PNG or EMF; the chosen filter's extension is added when the name lacks it.
    void OnSaveAsImage();
    // Save as Brush (33830 artistic, 33829 bristle, 33831 scatter): a thumbnail of the
    // selection, then the selected curves' outline as a new record of the brush library.
    void OnSaveAsArtisticBrush() { SaveAsBrush(0); }
    void OnSaveAsBristleBrush() { SaveAsBrush(1); }
    void OnSaveAsScatterBrush() { SaveAsBrush(2); }
    void SaveAsBrush(int library);
    // Draws the page (the objects on visible layers, only the selected ones with
    // `m_bSelectionOnly`) on white over its area and writes it: PNG and GIF with the colour
    // at (4, 4) transparent, BMP and JPEG as they are. An area larger than one picture of the
    // format can hold gives the page's own, with `pLeftOut` saying what it leaves out (empty
    // when nothing is). FALSE when nothing was written (no encoder for the name, not even the
    // page can be held, a file that cannot be written).
    BOOL RenderPageToImage(const CString& path, QString* pLeftOut = nullptr);
    // Writes `image` as 32-bit pixels whose colour equals the one at (4, 4) made transparent.
    BOOL SaveImageWithTransparency(const CString& path, const QImage& image);
    // Records the page's objects (every layer; only the selected ones with
    // `m_bSelectionOnly`) as an enhanced metafile as large as what they draw; nothing unless
    // the path ends in "emf". FALSE when nothing was written.
    BOOL SaveAsEmf(const CString& path);
    // Animated GIF (33963): the Animated GIF Generator, modally.
    void OnAnimatedGif();
    void OnRectangleSelection() { StartImageSelection(1); }
    void OnFreehandSelection() { StartImageSelection(2); }
    void OnEllipseSelection() { StartImageSelection(3); }
    void StartImageSelection(int32_t shape);
    // The image selection tool ends with the area it marked: the next press selects.
    void EndImageSelection();
    // Select All (33210).
    void OnSelectAll() { SelectAllObjects(); }
    // The first layer whose name equals `name` without regard to case, else the current one.
    int32_t GetLayerIndex(const CString& name) const;
    // The line-style record onto the selected, unlocked objects but connectors, one step;
    // nothing without a selection or when the current object is a text.
    void ApplyLineStyleToSelection();
    LineStyleRecord m_lineStyleRecord;
    // The EAN-13 tables and digits of the last Barcode run.
    EanSymbol m_eanSymbol;
    // After a document has been read: every bitmap image of the page takes its recorded
    // adjustments again, each made current while it does.
    void ReapplyImageAdjustments();
    // Places a file at a screen point by kind (0 symbol record `nSymbolId` of a library file,
    // 1 PNG or GIF, 2 metafile, 3 SVG, 4 BMP or JPEG) as new objects, one undo step; a picture
    // onto the object there that takes one fills it instead. An empty path, a symbol record
    // that cannot be read and a file that holds no picture or drawing do nothing.
    void InsertFileAt(int32_t nKind, const CString& path, CPoint screen, int32_t nSymbolId = 0);
    // The topmost object whose bounds hold the logical point and that a dropped picture fills:
    // an empty picture frame, a shape or curve without fill, a filled text box; null when none.
    CDiagramObject* FindFillTargetAt(int32_t x, int32_t y);
    // Gives the object the file as its texture (a closed curve, a shape or a text box) or
    // picture (an empty frame).
    void SetTextureFromFile(CDiagramObject* object, const CString& path);
    // The same as one modification step that marks the document modified; an open curve
    // takes nothing and records no step.
    void FillTargetFromFile(CDiagramObject* target, const CString& path);
    // The kind InsertFileAt takes for a chosen file, from the last three characters of its
    // path compared without regard to case.
    static int32_t InsertKindOfPath(const CString& path);
    // A new image object of `path` over `box`, as paste and insertion make it.
    static CDiagramObject* MakeImageObject(const CString& path, int32_t imageType, const CRect& box);
    // A new text object holding `text` over `box`, selected, as a paste makes it.
    static CDiagramObject* MakeTextObject(const CString& text, const CRect& box);

    // Grouping and locking of the selection.
    void OnGroup();
    void OnUngroup();
    void OnLock();
    void OnUnlock();
    // Scales every object of the current object's group from its group rectangle to the
    // given one, as one modification step.
    void ResizeGroup(int32_t left, int32_t top, int32_t right, int32_t bottom);

    // Selection. Hit tests take page points; objects on hidden or locked layers take no part.
    // Does the page point hit the object (the current object's resize handles count).
    BOOL HitTestObject(CDiagramObject* object, CDC* pDC, int32_t x, int32_t y);
    // The topmost object other than a connector whose bounds grown by 3 contain the point.
    CDiagramObject* ObjectAtPoint(int32_t x, int32_t y) const;
    // The object takes part in hit testing: its layer is visible and not locked.
    bool IsOnActiveLayer(const CDiagramObject& object) const;
    // Is the object on a layer that is shown (painted, printed and exported)?
    bool IsOnVisibleLayer(const CDiagramObject& object) const;
    void SelectObject(CDiagramObject* object);
    void DeselectObject(CDiagramObject* object);
    // Selects the objects whose box lies inside the page rectangle; the topmost becomes current.
    void SelectObjectsInRect(const CRect& rect);
    void SelectAllObjects();
    void DeselectAll();
    // The union of the bounding rectangles of the selected objects (of all with `all`); empty
    // when there are none.
    CRect GetSelectionBounds(BOOL all = FALSE) const;
    // Moves the selected, unlocked objects by the offset as one geometry step.
    void MoveSelection(int32_t dx, int32_t dy);
    // The rotate tool's drag step from the previous drag point to the pointer.
    void RotateByDrag();
    // The rotation after adding `step` degrees: past 360 wraps once, then snaps to a right
    // angle within 2 degrees.
    static int32_t StepRotation(int32_t rotation, int32_t step);
    // The indicator of the rotate tool around the current object, on the overlay until the
    // next press.
    void DrawRotateMarkers();
    // The rubber feedback of the tool in progress, from the press point to the pointer.
    void DrawDragFeedback(int32_t x, int32_t y);
    // Connectors attached to `object` follow its move; the open step of the move records them.
    void MoveConnectorsWithObject(CDiagramObject* object, int32_t dx, int32_t dy);
    // Connectors attached at both ends follow their objects.
    void FollowConnectors(int32_t dx, int32_t dy);
    // The roughen brush's stroke reshapes the current curve, as one modification step.
    void RoughenCurveByStroke();

    // Curve node and segment commands (editing/CZeltoViewCurveCommands.cpp). Each acts on the
    // current curve (some on a shape they first turn into one) within undo steps, and does
    // nothing where its conditions do not hold.
    void OnEditCurvePoints();
    void OnAddCurvePoint();
    void OnDeleteCurvePoint();
    void OnOpenCurvePath();
    void OnCloseCurvePath();
    void OnMakeCornerMove();
    void OnMakeStraightLine();
    void OnReverseCurvePath();
    void OnBreakPath();
    void OnMakeNodeSmooth();
    void OnCurveSymmetryPoint();
    // The knife, delete-segment and roughen tools: ready the current object and enter tool
    // mode 18, 24 or 23; their clicks and strokes do the work.
    void OnSplitCurveObject();
    void OnCutOffSegment();
    void OnRoughenBrush();
    // The swept stroke, crossing stroke and node brush: ready the current closed curve (a
    // shape becomes one) and enter tool mode 19, 20 or 21.
    void OnSweptStroke();
    void OnCrossingStroke();
    void OnNodeBrush();
    void OnUpdateReshapeTool(CCmdUI* pCmdUI);
    // Smooth Corner: asks round or chamfer and the radius, then a click on a corner of the
    // current curve (tool mode 27) cuts it.
    void OnSmoothCorner();
    // 3D Revolve: the revolve settings of the current curve (a shape becomes one), one step.
    void On3DRevolve();
    void OnConvertOutlineToShape();
    // Weld: the first selected open curve takes in the others, which leave the page.
    void OnConvertToShape();
    // The current shape, symbol or text art becomes one closed typed-path curve per figure of
    // its outline.
    void OnBreakUpSymbol();
    // Replaces the current shape, curve, symbol or text art by a closed Bezier-chain curve of
    // its outline, with its fill settings, as two chained steps (one undo brings it back).
    void ConvertCurrentToBezierCurve();
    // Mesh Fill: the current shape or curve becomes a mesh with its first grid (one undo brings
    // the source back), and mesh edit mode (tool mode 30) begins.
    void OnMeshFill();
    // Enabled for a current shape, curve or mesh.
    void OnUpdateMeshFill(CCmdUI* pCmdUI);
    void ConvertToMesh();
    // The mesh commands of the "MeshTool" menu: each one undo step on the current mesh.
    void OnMeshAddIntersection();
    void OnMeshAddRow();
    void OnMeshAddColumn();
    void OnMeshDeleteIntersection();
    void OnMeshDeleteRow();
    void OnMeshDeleteColumn();
    void OnIncreaseHorzFillIntensity();
    void OnDecreaseHorzFillIntensity();
    void OnIncreaseVertFillIntensity();
    void OnDecreaseVertFillIntensity();
    void OnApplyToCurrentRow();
    void OnApplyToCurrentColumn();
    void OnRemoveMeshNodeColor();
    void OnClearAllMeshNodes();
    // Mesh edit mode (30): a drag step of the selected node or outline point, the first one
    // opening the drag's undo step; the release closes it; a double-click in a patch adds a
    // row, a column or both. Each answers whether it took the event.
    bool DragMeshNode(CPoint page);
    void FinishMeshDrag();
    bool MeshDoubleClick(CPoint page);
    // The knife (mode 18) and Delete Segment (mode 24) on the current curve.
    // A piece cut off a curve is created in an undo step chained to the cut.
    void RecordPieceCreation(CDiagramObject* piece);
    // 1 when the press hits a node of the curve (`m_nHitPoint`), 2 a segment
    // (`m_nSelectedSegment`), else 0.
    int32_t HitCurveNodeOrSegment(CCurveObject& curve, CPoint page);
    // The knife's picks: a press or a release on a node or segment; a drag draws the cut.
    void KnifePress(CPoint page);
    void KnifeDrag(CPoint page);
    void KnifeRelease(CPoint page);
    void ResetKnife();
    CPoint KnifePickPoint(const CCurveObject& curve, int32_t kind, CPoint page) const;
    // Cuts the current curve along the collected picks; the cut-off piece becomes a new curve
    // in the same undo step.
    void SplitCurveWithKnife();
    // Mode 24: a press on a segment of the current curve removes it; a miss ends the tool.
    void DeleteSegmentPress(CPoint page);
    void DeleteCurveSegment();
    // The stroke tools (modes 19, 20, 23): the press, held moves and the release collect the
    // stroke in `m_aPoints`; the release away from the press, or a press that makes two
    // points, applies it to the current curve.
    void StrokeToolPress(CPoint page);
    void StrokeToolDrag(CPoint page);
    void StrokeToolRelease(CPoint page);
    void AppendStrokePoint(CPoint page);
    void ApplyStroke();
    // The collected stroke as float page points, however long.
    std::vector<Gdiplus::PointF> CollectedStroke() const;
    // One change step of the current curve around `change`, then a repaint.
    template <typename Change>
    void ChangeCurrentCurve(Change change);
    // Mode 19: the swept band reshapes the current curve into a typed path; mode 20: the
    // tapered crossing stroke pulls a tongue out of it or pushes a notch in.
    void ApplySweptStroke();
    void ApplyCrossingStroke();
    // Mode 21: the press opens the undo step and puts the brush down, held moves push the
    // nodes under it, the release closes the step.
    void StartNodeBrush(CPoint page);
    void DragNodeBrush(CPoint page);
    void FinishNodeBrush();
    // Mode 27: a press on a corner of the current curve rounds it with the corner settings.
    void RoundCornerPress(CPoint page);
    void RoundCurveCorner();

    // Boolean operations on the selected shapes and curves (editing/CZeltoViewCombine.cpp):
    // the result curve replaces its operands in two chained steps, so one undo brings them
    // back. Intersect and Unite fold every operand; Subtract and Exclude take exactly two.
    void OnCombineAsIntersection();
    void OnCombineAsAdd();
    void OnCombineAsSubtract();
    void OnCombineAsExclude();
    // Combine: the selected shapes and curves become one typed-path curve of all their figures.
    void OnCombineObject();
    // Clip: the selected objects become one clip group, the lowest the clipping outline; clip
    // mode 3 only groups them; Release dissolves the current object's group. No undo step.
    void OnCombineAsReplace();
    void OnCombineAsClipMode3();
    void OnCombineAsRelease();

    // Fill commands (editing/CZeltoViewFillCommands.cpp). Interactive Fill gives the current
    // object gradient handles to drag (mode 31); Custom, Pattern and Texture Fill take their
    // dialog's choice; Flood Fill makes the page's picture, from which a click (mode 34) traces
    // the region under it into a filled curve.
    void OnActiveFill();
    void OnPresetFill();
    void OnPatternFill();
    void OnTextureFill();
    void OnFloodFill();
    // The union of the shapes and curves on visible layers, grown by 2; empty when none.
    CRect FloodFillBounds() const;
    // The flood-fill click: the region of the picture at the page point becomes a filled
    // curve, recorded as one creation step.
    void TraceImageRegionAt(int32_t x, int32_t y);
    // The picture Flood Fill made, kept beside the page (not one of its objects).
    std::unique_ptr<CDiagramObject> m_pFloodImage;
    // The objects appended since the list held `count` become one creation step.
    void RecordCreationsFrom(int count);

    // Other editing commands (editing/CZeltoViewEditCommands.cpp).
    // Replaces a shape, curve, symbol or text art by a closed typed-path curve of its drawn
    // outline with its fill settings, on the current layer, as two chained steps.
    void ConvertObjectToCurve(CDiagramObject* object);
    // Clip Image: the current outline (a shape first becomes a curve) takes the lowest image
    // under it as its texture, in place.
    void OnClipImage();
    void OnLens();
    void OnNoShadow();
    // Skew: the current object shows its four perspective corners (mode 29); each drag of a
    // corner is one modification step.
    void OnSkew();
    bool SkewCornerPress(CPoint page);
    bool DragSkewCorner(CPoint page);
    void FinishSkewDrag();
    // The four corners and their frame over the page while they can be dragged.
    void DrawSkewCorners(CDC* pDC);
    int32_t m_nSkewCorner = -1; // the corner being dragged, or -1
    void OnCurveDrawTool();
    // A freehand smoothing preset: the step of its row in kSmoothingPresets.
    void OnSmoothingPreset(UINT id);
    // Shows the layer manager: the main frame's Layer Manager command.
    void OnShowLayerManager();
    // Label Font Name and Size: the chosen face or size goes to every selected connector.
    void OnLabelFontName();
    void OnLabelFontSize();

    // The overlay drawn over the painted page: drag feedback, the trackers' rectangles and the
    // rotate markers. It is painted with the page on every repaint, never inverted on the
    // window; changing it repaints the area of the old and the new items.
    struct FeedbackItem {
        enum class Shape { Line, Rectangle, Circle, Polyline, RotateMarkers, DottedFrame };
        Shape shape = Shape::Line;
        CRect rect;                 // a line runs from (left, top) to (right, bottom)
        std::vector<CPoint> points; // a polyline's points
        bool bDevice = false;       // rect in client pixels (the trackers), else page units
        bool operator==(const FeedbackItem&) const = default;
    };
    const std::vector<FeedbackItem>& GetFeedback() const { return m_feedback; }
    // Draws the overlay on a DC prepared by OnPrepareDC.
    void DrawFeedback(CDC* pDC);
    // The current and second objects are tables the automatic connector joins.
    BOOL IsCompatibleTableKind() const;

    // Keys. `key` is a virtual-key code; Shift and Ctrl are read with GetKeyState. True when
    // the key table had an action for it.
    bool OnKeyDown(UINT key, UINT repeat, UINT flags);
    // The commands the key table sends, in its order.
    static std::vector<UINT> KeyTableCommands();
    // Direction 1 left, 2 right, 3 up, 4 down: the selection (or the crop rectangle) moves by
    // one unit; the current object (or the crop rectangle) grows or shrinks at its right or
    // bottom edge.
    void NudgeSelection(int32_t direction);
    void ResizeByKey(int32_t direction);
    // Removes the selected, unlocked objects and their groups as one deletion step; with the
    // crop rectangle active it only ends the crop.
    void DeleteSelection();
    // Every connector of the page, and of the object clipboard, lets go of `object`.
    void DetachConnectors(CDiagramObject* object);

    // Clipboard commands: the document's object clipboard and the system clipboard.
    void OnCopy();
    void OnCut();
    void OnPaste();
    void OnDelete();
    void OnClearClipboard();
    void OnPasteFromClipboard();
    // Makes the objects the system clipboard's text, bitmap and metafile become; a null maker
    // puts back the page's own (MakeTextObject, MakeImageObject).
    using TextMaker = CDiagramObject* (*)(const CString& text, const CRect& box);
    using ImageMaker = CDiagramObject* (*)(const CString& path, int32_t imageType, const CRect& box);
    static void SetPastedObjectMakers(TextMaker text, ImageMaker image);

    // Arrangement: drawing order, alignment on the current object, spacing, flips, rotation.
    void OnBringToPageFront();
    void OnSendToPageBack();
    void OnBringForward();
    void OnSendBackward();
    void OnBringToLayerFront();
    void OnSendToLayerBack();
    // Place in Layer1 to Layer3: the current object moves to that layer of the page, one
    // modification step; offered while the layer is in use.
    void OnPlaceInLayer(UINT id);
    void OnUpdatePlaceInLayer(CCmdUI* pCmdUI);
    void OnAlignBottom();
    void OnAlignTop();
    void OnAlignLeft();
    void OnAlignRight();
    void OnCenterVertically();
    void OnCenterHorizontally();
    void OnAlignCenter();
    void OnCrossSpacing();
    void OnDownSpacing();
    void OnFlipVertical();
    void OnFlipHorizontal();
    void OnRotateAngle();
    // Mirrors the current image's bitmap left to right and toggles its flip flag, as one
    // modification step; a metafile or an image without pixels stays as it is.
    void FlipImageHorizontally();

    // Styles. Get Style copies the current object's style and arms the style tool (mode 33);
    // Apply Style and the tool's clicks write it into objects of a compatible kind.
    void OnGetStyle();
    void OnApplyStyle();
    // Writes the copied style into `target` when its kind accepts the source's kind.
    void ApplyCopiedStyle(CDiagramObject* target);
    // The style tool's press: every hit shape, curve, symbol or text art takes the style.
    void ApplyStyleToolAt(CPoint page);
    // The style template onto the selected, unlocked objects, as one modification step.
    void ApplyStyleToSelection();
    // Gradient preset 0..24 onto the selected, unlocked objects; others change nothing.
    void SetSelectionGradientFill(int32_t preset);
    // The current object's fill alpha (a bitmap image's pixels too); no undo step.
    void SetCurrentTransparency(int32_t alpha);
    void OnNoFill();
    void OnToggleOutline();
    void OnToggleWindingFill();

    // Editing tools of the view's own modes.
    // Command Blend: the next drag links the objects under its two ends (mode 1).
    void OnBlend();
    // Links every shape, curve or text art under either point under one new identifier: the
    // first as the blend's source, the others as its targets. No undo step.
    void LinkBlendObjects(CPoint press, CPoint release);
    // Command Crop Objects: the next drag sets the crop rectangle (mode 25).
    void OnCropObjects();
    // Command Color Pick: the next press on a bitmap picks its colour (mode 32).
    void OnColorPick();

    // Table commands (CZeltoViewTable.cpp): each acts on the current table; a failed guard
    // does nothing and records nothing.
    CTableObject* CurrentTable() const;
    // One modification step around a change of `table`, then a repaint.
    void ModifyTable(CTableObject& table, const std::function<void(CTableObject&)>& change);
    void OnTableCreateChart();
    void OnTableColor();
    void OnTableInsertRow();
    void OnTableAddRow();
    void OnTableInsertColumn();
    void OnTableAddColumn();
    void OnTableDeleteRow();
    void OnTableDeleteColumn();
    void OnTableMoveUp();
    void OnTableMoveDown();
    void OnTableHighlight(BOOL fill, int32_t style, COLORREF color);
    void OnTableTextBold();
    void OnTableTextItalic();
    void OnTableTextBoldItalic();
    void OnTableTextRed();
    void OnTableFillHighlight();
    void OnTableRemoveHighlight();
    void OnTableTitleShape(int32_t shape);
    void OnTableTitleTransparent();
    void OnTableTitleRectangle();
    void OnTableTitleRoundRectangle();
    void OnTableMergeCells();
    void OnTableSplitCell();
    // The table commands that open a dialog (CZeltoViewTableDialogs.cpp): the current table's
    // fields go into the dialog and, on OK, back as one modification step.
    void OnTableStyle();
    void OnTableSubheadings();
    void OnTableLineStyle();
    void OnTableFont();
    void OnTableAlignment();
    void OnTableColumnWidth();
    void OnTableRowHeight();
    // Import needs no table: ".csv" files become a form table, other endings open the Access
    // (".mdb") or Excel dialog. Export writes the current grid table to ".csv" or ".txt".
    void OnTableImport();
    void OnTableExport();
    void ImportCsvFile(const CString& path);
    void ImportDatabaseFile(const CString& path);
    BOOL ExportTableText(const CString& path);

    // Commands of the objects beside tables (CZeltoViewProjectCommands.cpp,
    // CZeltoViewCalendarCommands.cpp, CZeltoViewChartCommands.cpp and the arrowhead and template
    // commands): Gantt tasks and project, timeline dates, calendars, charts, the templates'
    // arrowheads, pictures and alignment. Their entries form a map of their own; a failed
    // guard or Cancel does nothing and records nothing.
    static const MessageMap s_objectCommandMap;
    // Append Task (34666) and Append SubTask (34667): a new last task row from the dialog.
    void OnGanttAppendTask(BOOL bSubTask);
    // Insert Task (34668) and Insert SubTask (34669): a new row after the current task row.
    void OnGanttInsertTask(BOOL bSubTask);
    void OnGanttEditTask();
    // The project fields of every row; no undo step.
    void OnGanttProjectSettings();
    void OnGanttTaskCommand(UINT id);
    // Setting (34681): a timeline's dates and date style; no undo step.
    void OnTimelineSetting();
    // Frame shape 0, 1, 2 or 4 of every calendar on the page, unless the current one has it.
    void OnCalendarShape(int32_t shape);
    void OnCalendarShapeCommand(UINT id);
    void OnCalendarStyle();
    void OnCalendarHolidays();
    void OnCalendarFont();
    void OnCalendarLanguage();
    void OnCalendarNextYear();
    // The current calendar only: month 1..12.
    void OnCalendarMonth(int32_t month);
    void OnCalendarMonthCommand(UINT id);
    void OnChartStyle();
    void OnChartColor();
    void OnChartEditData();
    void OnChartEditLabel();
    void OnChartLineStyle();
    void OnChartOptions();
    void OnChartPosition();
    void OnChartFont();
    // Marketing and organisation charts 753..917: the arrowhead mode one higher, or none.
    void OnApplyArrowhead();
    void OnTemplateClearArrowhead();
    // The current table when it is such a chart, else null; one modification step that gives
    // it the arrowhead mode `mode` makes of its own.
    CTableObject* ArrowheadTemplate();
    void SetTemplateArrowheads(const std::function<int32_t(int32_t)>& mode);
    // Organisation boxes 903..911: the picture file of cell 0.
    void OnApplyPicture();
    // Templates 37..920: column 0's alignment and the text alignment.
    void OnTemplateAlign(int32_t columnAlign, int32_t textAlign);
    void OnTemplateAlignCommand(UINT id);
    // Starts tracking the rectangle or ellipse box of an image selection at the client point.
    void TrackImageSelection(CPoint client);

    // Image selection (the three image selection tools).
    // The topmost image whose bounds contain the page point, or null.
    CDiagramObject* ImageAtPoint(int32_t x, int32_t y) const;
    void SetImageSelectionRect(const CRect& rect);
    void CloseFreehandSelection();
    // Erases or trims the stored selection from its bitmap image as one modification step.
    void ApplyImageSelection();

    // Commands: the view's own map, then its document's.
    bool OnCmdMsg(UINT id, CmdMsgKind kind, CCmdUI* ui) override;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    static const MessageMap s_messageMap;

    // Every page view that exists, in the order they were built (the tabs of the document).
    static const std::vector<CZeltoView*>& OpenViews();

    void SetWindow(CPageViewWindow* window) { m_pWindow = window; }
    CPageViewWindow* GetWindow() const { return m_pWindow; }
    void SetPageSize(int cx, int cy) { m_sizePage = CSize(cx, cy); }
    CSize GetPageSize() const { return m_sizePage; }

    // Data model (field names as the rest of the system uses them).
    CString m_strPageName;
    BOOL m_bGrid = TRUE;
    float m_fBrushWidth = 24.0f;
    CPoint m_ptScroll;
    // The scroll position read from the file, kept while the user has not scrolled the page.
    CPoint m_ptScrollAsRead;
    BOOL m_bScrollAsRead = FALSE;
    float m_fSmearWidth = 20.0f;
    // Stroke tool and corner settings that nothing changes.
    int32_t m_nCrossingStrokeWidth = 10;
    int32_t m_nStrokeShape = 1;
    int32_t m_nNodeBrushSize = 10;
    BOOL m_bRoundedCorner = TRUE;
    int32_t m_nCornerRadius = 10;
    BOOL m_bNodeBrushUndoOpen = FALSE;
    double m_dZoom = 1.0;
    int32_t m_nEditRow = -1;
    int32_t m_nEditColumn = -1;
    CDiagramObject* m_pUndoObject = nullptr;
    int32_t m_nUndoAction = 0;
    int32_t m_nUndoIndex = 0;
    // The undo index at the last save or open; -1 once the history can no longer reach that
    // state (its step was dropped as the oldest, or a new edit ended the redo that led to it).
    int32_t m_nSavedUndoIndex = 0;
    int32_t m_nUndoStepsBegun = 0;
    int32_t m_nBegunStepIndex = 0;  // where the last step began
    UndoStep m_undo[kUndoCapacity];
    BOOL m_bOutputRender = FALSE;
    // Set by a caller right before a rendering that is to draw only the selected objects.
    BOOL m_bSelectionOnly = FALSE;
    int32_t m_nClipboardFormat = 2;
    CObList m_objects{10};
    int32_t m_nLayers = 1;
    LayerRecord m_layers[kLayerSlots];
    int32_t m_nNewCalendarYear = 2014;
    int32_t m_nNewCalendarMonth = 0;
    int32_t m_nPendingSymbolId = 0;
    BOOL m_bPageClip = FALSE;
    CRect m_rcPageClip;
    CDiagramObject* m_pCurrent = nullptr;
    CDiagramObject* m_pSecondObject = nullptr;
    int32_t m_nToolCommand = 0;
    int32_t m_nNewChartType = 0;
    CString m_strPendingSymbolFile;
    std::vector<CPoint> m_aPoints;
    int32_t m_nPoints = 0;
    // The knife's two picks: node or segment index and kind (1 node, 2 segment, 0 none).
    int32_t m_nKnifeClicks = 0;
    int32_t m_nKnifeFirst = -1;
    int32_t m_nKnifeSecond = -1;
    int32_t m_nKnifeFirstKind = 0;
    int32_t m_nKnifeSecondKind = 0;
    std::vector<CPoint> m_aRawPoints;   // the freehand stroke as the pointer moved
    int32_t m_nRawPoints = 0;
    // The curve a click-by-click stroke continues, as it was before: its change step's start.
    std::unique_ptr<CDiagramObject> m_pContinuedCurve;
    COLORREF m_clrBackground = RGB(255, 255, 255);
    COLORREF m_clrWallpaper = RGB(255, 255, 255);
    int32_t m_nBackgroundType = 1;   // 2 image, else solid colour
    BOOL m_bPrintBackground = FALSE; // the background goes into prints and exports
    int32_t m_nBackgroundImage = 0;
    int32_t m_nPrintPages = 1;
    int32_t m_nPageIndex = 0;
    int32_t m_nCurrentLayer = 0;
    CString m_szCurrentLayer;
    int32_t m_nToolMode = 0;
    int32_t m_nSmoothStep = 15;
    int32_t m_nToolGroup = 4;
    int32_t m_nToolCategory = 0;
    int32_t m_nToolKind = 0;
    COLORREF m_clrNewLine = 0xCB7322;
    int32_t m_nNewLineWidth = 1;    // line width and dash style of new shapes
    int32_t m_nNewDashStyle = 0;
    BOOL m_bNewShapeFilled = FALSE;
    COLORREF m_clrNewFill = 0xF0CAA6;
    COLORREF m_clrFloorPlanFill = 0xFFFFFF;
    CStringArray m_astrHolidays;
    CStringArray m_astrMonths;
    CStringArray m_astrWeekdays;
    CString m_strPendingFile;   // SVG or metafile of tool modes 9 and 11
    CString m_strTrackerText;
    // What the library panes arm besides the shape identity.
    CString m_strPendingImage;  // picture file of tool mode 5
    CString m_strToolFontName;  // face and character of tool mode 10
    int32_t m_nToolCharCode = 0;
    int32_t m_nNewArtStyle = 0; // text art of tool mode 13
    int32_t m_nNewArtSubStyle = 0;
    int32_t m_nNewArtEffect = 0;
    int32_t m_nNewArtEffectVariant = 0;
    int32_t m_nTextToolVariant = 0;
    int32_t m_nPendingBrushStyle = 0; // brush preset the next new curve takes; 0 none
    BOOL m_bGestureActive = FALSE;

    // Pointer gesture state, page coordinates.
    CPoint m_ptDown;
    CPoint m_ptDragPrev;
    CPoint m_ptMouse;
    CPoint m_ptRightDown;
    BOOL m_bDrawing = FALSE;
    BOOL m_bObjectStarted = FALSE;
    BOOL m_bLButtonDown = FALSE;
    BOOL m_bObjectHit = FALSE;
    BOOL m_bMultiSelected = FALSE;
    BOOL m_bShiftDown = FALSE;
    BOOL m_bCtrlDown = FALSE;
    int32_t m_nTableDrag = 0;
    BOOL m_bTablePress = FALSE; // the current press was taken by a table click
    BOOL m_bImageSelect = FALSE;
    int32_t m_nImageSelectShape = 0;
    BOOL m_bBlend = FALSE;
    int32_t m_nToolConnectorType = 102;
    CRect m_rcCellSelection;
    CMyRectTracker m_tracker;
    int32_t m_nAntsPhase = 0;
    int32_t m_nAntsCounter = 0;
    COLORREF m_clrPicked = 0;
    BOOL m_bFillDrag = FALSE;   // an interactive gradient handle is being dragged
    CString m_strObjectStatus;
    CString m_strPointerStatus;
    // What the left button started and its release finishes.
    enum class Gesture { None, ObjectTrack, CropTrack, MultiTrack, RubberBand, Rotate, ConnectorDrag, AnchorDrag };
    Gesture m_gesture = Gesture::None;
    CPoint m_ptDownClient;       // client point of the last press
    CRect m_rcTrackStart;        // page rectangle the object tracker started on
    CRect m_rcTrackStartDevice;  // the same in client pixels
    CMyRectTracker m_multiTracker; // the drag of a multiple selection
    CRectTracker m_rubberBand;
    std::unique_ptr<CDiagramObject> m_pAnchorBefore; // the shape as its callout anchor drag began
    CopiedStyle m_copiedStyle;
    StyleTemplate m_style;
    // Image selection state: the image it applies to, its rectangle or ellipse box, the strip
    // it cuts off, the closed freehand outline (points and box) and whether one is stored.
    CDiagramObject* m_pSelImage = nullptr;
    CRect m_rcImageSel;
    CRect m_rcImageTrim;
    BOOL m_bImageTrim = FALSE;
    std::vector<CPoint> m_aFreeSel;
    CRect m_rcFreeSel;
    CRect m_rcFreeSelDevice;
    BOOL m_bImageSelValid = FALSE;

private:
    // More than one object is selected (the walk stops at the second).
    bool HasSeveralSelected() const;
    // A press deselects nothing on a hidden or locked layer.
    void DeselectActiveLayers();
    void DeselectAll(bool activeLayersOnly);
    // What deselecting ends with when nothing is left selected: no current object, no
    // multiple selection, a repaint.
    void ForgetSelection();
    // Pointer steps, one per gesture.
    void CancelGesture();
    void SelectionPress(CPoint page, CPoint client);
    bool RotatePress(CPoint page);
    void RotateRelease();
    void FinishObjectTrack(CPoint client);
    void ApplyTrackedRect(CDiagramObject& object, const CRect& oldRect, const CRect& newRect);
    void MoveGroupBy(CDiagramObject& current, int32_t dx, int32_t dy);
    // The connector tool's steps: a clicked point of a multi-segment connector, the finishing
    // steps of a drawn connector and the common end of the gesture.
    void AddConnectorClickPoint(CConnector& connector, CPoint page, CDiagramObject* end);
    void FinishDrawnConnector(CConnector& connector);
    // With no end object, the diagram family picker's element made at `page`, which the
    // connector then ends on; null where the type and start do not ask or nothing was chosen.
    CDiagramObject* PickFamilyElementAt(CConnector& connector, CDiagramObject* start, CPoint page);
    // Adds `element` to the creation step of `creation`, or gives it its own step.
    void AddToCreationStep(const CDiagramObject& creation, CDiagramObject& element);
    void EndConnectorGesture(CPoint page);
    void FinishMultiTrack(CPoint client);
    void FinishRubberBand(CPoint client);
    // The drag of a shape's callout anchor, from the press that held it to the release.
    void BeginAnchorDrag(CDiagramObject& shape);
    bool DragAnchor(CPoint page);
    void FinishAnchorDrag(CPoint page);
    void CancelAnchorDrag();
    // The drags of held handles while the button is down; true when one took the move.
    bool DragHeldHandles(CPoint page, CPoint client);
    // Node editing (mode 26): a drag step of the current curve's held point or segment, the
    // first one opening the drag's undo step; the release closes it.
    bool DragCurveNode(CPoint page);
    void FinishCurveNodeDrag(CPoint page, BOOL keepControls);
    // The current object readied for a segment tool: a shape turned into a curve, a curve of
    // `convertedKinds` (closed ones only with `closedOnly`) made a Bezier chain; null when it
    // is refused or of `refusedKinds`.
    void EnterStrokeTool(int32_t mode, bool typedPathsToo);
    CCurveObject* PrepareCurveForSegmentTool(std::initializer_list<int32_t> convertedKinds,
                                             std::initializer_list<int32_t> refusedKinds, bool closedOnly);
    // The tools' own steps of a press, a move with the button held and a release; each is
    // true when it took the event.
    bool FillHandlePress(CPoint page);
    bool ColorPickPress(CPoint page);
    bool DragFillHandle(CPoint page);
    void FinishFillDrag();
    bool ExtendFreehandSelection(CPoint page);
    void FinishFreehandSelection();
    // The tracker rectangle of an object in page units: its group's, its envelope's or its
    // bounding rectangle.
    static CRect TrackRectOf(const CDiagramObject& object);
    void PlaceTrackerOn(const CDiagramObject& object);
    void SetFeedback(std::vector<FeedbackItem> items);
    void ToggleTrackFeedback(const FeedbackItem& item);
    void InvalidateFeedback(const std::vector<FeedbackItem>& items);
    CRect FeedbackArea(const FeedbackItem& item);
    std::vector<FeedbackItem> m_feedback;
    std::vector<FeedbackItem> m_trackFeedback; // the trackers' rectangles while they track
    CTrackerCanvas* TrackerCanvas(bool dotted);
    std::unique_ptr<CTrackerCanvas> m_pTrackCanvas;
    std::unique_ptr<CTrackerCanvas> m_pBandCanvas;
    friend class ViewTrackerCanvas;

    void ReplayGeometry(const std::vector<CDiagramObject*>& records);
    // Puts copies of the records back at the tail; the identifier of the last one that is
    // selected, empty when none is.
    CString RestoreCopies(const std::vector<CDiagramObject*>& records, bool makeCurrent);
    void RemoveByIds(const std::vector<CDiagramObject*>& records);
    // Undo of a creation recorded without copies takes its objects off the page into the step;
    // Redo puts them back at the tail, the last one current.
    void ParkCreated(UndoStep& step);
    void UnparkCreated(UndoStep& step);
    // Replaces each record by a copy of the live object with its identifier; a record whose
    // object is gone stays as it was.
    void RetakeFromPage(std::vector<CDiagramObject*>& records);
    // False when the page was empty and nothing was done.
    bool ReplayModification(const std::vector<CDiagramObject*>& records, bool appendMeshAndConnectors,
                            bool keepCurrent = false);
    static void FreeList(std::vector<CDiagramObject*>& list);
    static void ClearStep(UndoStep& step);
    // The oldest step went and the others moved down: the saved state follows them.
    void DropOldestSavedStep();
    // Copies, before the open step changes `object`, the connectors attached to it.
    void WatchFollowers(const CDiagramObject& object);
    // After a step ended: the watched connectors place their ends as the next paint would,
    // and those the step changed are recorded in a step chained to it.
    void RecordFollowers();
    // Places a connector's ends on its objects as its next paint on this page would.
    void PlaceConnectorEnds(CDiagramObject& connector);
    // A connector leaves the page: the watch lets go of it.
    void ForgetFollower(const CDiagramObject& connector);
    FollowerWatch m_followers;
    bool m_bRecordingFollowers = false;
    CDiagramObject* CopyForStep(const CDiagramObject& object, bool lightImage) const;

    // The client rectangle of a page-unit area, grown by the pixels antialiasing may reach.
    QRect ClientArea(const CRect& page);
    // Adds the objects whose painting reads a changed one to the changed set.
    std::vector<const CDiagramObject*> ChangedWithReaders(const std::vector<CDiagramObject*>& page) const;
    void PaintKeptArea(const QRect& area);
    // PaintKept's work, which may run out of memory.
    const QImage& PaintKeptChanges();
    // Tells the window to show `area` (client pixels) again.
    void ShowAgain(const QRect& area);

    CPageViewWindow* m_pWindow = nullptr;
    KeptPagePicture m_kept;
    // Painting straight onto the kept picture, which is the memory bitmap itself.
    bool m_bPaintingKept = false;
    // While areas of the kept picture are painted: the objects that reach any of them, in
    // page order, with their painted extents; null paints from the whole page.
    const std::vector<std::pair<CDiagramObject*, CRect>>* m_pKeptDrawList = nullptr;
    const CDiagramObject* m_pKeptCurrent = nullptr;
    CSize m_sizePage{800, 1100};
    CSize m_sizeTotal{0, 0};
    CPoint m_ptScrollPos;
};

// Moves the path-gradient centre of a shape or text art, and the placed interactive gradient
// handles (a coordinate of -1 is unplaced), by the offset.
void OffsetGradientHandles(CDiagramObject& object, int32_t dx, int32_t dy);


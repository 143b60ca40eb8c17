// Creating objects with the tools. Every creator builds its object and hands it to
// AddCreatedObject, the one place a creation is listed and recorded for undo.
#include "view/CZeltoView.h"

#include "text/CInplaceEditor.h"

#include "calendar/CCalendarObject.h"
#include "chart/CGraphObject.h"
#include "core/CDiagramObject.h"
#include "core/FloatToInt.h"
#include "document/CZeltoDoc.h"
#include "shapes/CDrawObject.h"
#include "platform/mfc/AfxMessageBox.h"
#include "table/CTableObject.h"
#include "table/dialogs/CFormTableDesignDlg.h"
#include "text/CTextObject.h"
#include "view/NewShapeExtents.h"
#include "core/ViewSettings.h"

// Keeps the top-left corner of box and rebuilds the other two edges, so whatever size was dragged
// is dropped.
void CZeltoView::AdjustNewShapeExtent(CRect& box) const
{
    // 100 by 100 stands unless NewShapeExtent changes it: a box at (20, 30) then ends at (120,
    // 130).
    int32_t w = 100, h = 100;
    NewShapeExtent(m_nToolCategory, m_nToolKind, w, h);
    box.right = box.left + w;
    box.bottom = box.top + h;
}

void CZeltoView::CreateShape(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The shape takes this page's tool, whichever page is active.
    CDrawObject* shape = CDrawObject::NewFromShapeTool(GetShapeToolState(), left, top, right, bottom);
    // The anchor point is set before AddCreatedObject so that the recorded creation includes it.
    shape->InitAnchorPoint();
    AddCreatedObject(shape);
    // The reset comes last because the shape is built from the tool state.
    ResetToolState();
}

// Hands the object over to the page's list. With makeCurrent false the current object stays as it
// was, which grid tables and charts use.
void CZeltoView::AddCreatedObject(CDiagramObject* object, bool makeCurrent)
{
    // A creator that made nothing may pass null; no undo step is opened and the document is not
    // marked modified.
    if (!object)
        return;
    // Page and layer are stamped before RecordCreation, so the state kept for undo already carries
    // them.
    object->m_nPage = m_nPageIndex;
    object->m_nLayer = m_nCurrentLayer;
    m_objects.AddTail(object);
    if (makeCurrent)
        m_pCurrent = object;
    RecordCreation(object);
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

void CZeltoView::RecordCreation(CDiagramObject* object)
{
    // One step for this object, whoever is current: a creation is undone by removing it.
    BeginUndoStep(4);
    // FALSE keeps this step independent; RecordPieceCreation passes TRUE to tie its step to the
    // one before.
    RecordUndoBefore(object, 4, FALSE);
    RecordUndoAfter(object);
    EndUndoStep();
}

BOOL CZeltoView::PlaceTextFrame(int32_t x, int32_t y)
{
    auto* text = new CTextObject();
    text->m_nTextMode = 1;
    // The sum is formed in 64 bits, because x + 300 in 32 bits would overflow for an x near the
    // top of the range before any clamp could act.
    text->m_rcBounds = CRect(x, y, ClampToInt(int64_t(x) + 300), ClampToInt(int64_t(y) + 100));
    text->m_bSelected = TRUE;
    AddCreatedObject(text);
    m_nToolMode = 0;
    // The new frame is typed into at once; an editor still open goes first.
    if (g_pInplaceEditor) {
        // The global is cleared before the delete, so code that runs while the editor is being
        // destroyed finds no open editor.
        CInplaceEditor* previous = g_pInplaceEditor;
        g_pInplaceEditor = nullptr;
        delete previous;
    }
    // Opened after AddCreatedObject, when the frame is already listed, current and recorded as an
    // empty creation.
    OpenTextEditor(text);
    return TRUE;
}

// Builds the object without listing or recording it; it belongs to the caller until it is passed
// on, for example to AddCreatedObject.
CDiagramObject* CZeltoView::MakeTextObject(const CString& text, const CRect& box)
{
    auto* object = new CTextObject();
    object->m_strText = text;
    object->m_rcBounds = box;
    object->m_bSelected = TRUE;
    return object;
}

void CZeltoView::OnInsertText() { m_nToolMode = 6; }

// ---------------------------------------------------------------- calendars

namespace {

// The settings a new calendar takes: a single month is a styled poster, the months of a year
// are plain rectangles.
void ApplySingleMonthSettings(CCalendarObject& c)
{
    // The title, weekday and day fonts are set for the single month alone; the months of a year
    // keep the constructor's values.
    c.m_nFrameShape = 2;
    c.m_bFilled = TRUE;
    c.m_clrFill = 0xF3ECC5;
    c.m_clrLine = 0x808080;
    c.m_strTitleFont = CString("Georgia");
    c.m_nTitleFontSize = 50;
    c.m_nWeekdayFontSize = 30;
    c.m_nDayFontSize = 20;
    c.m_bTitleBold = TRUE;
    c.m_bTitleItalic = TRUE;
    c.m_clrTitleText = 0x400080;
    c.m_bWeekdayBarTransparent = FALSE;
    // Colours are COLORREF values with red in the lowest byte: 0x00D7FF is red 255, green 215,
    // blue 0, a gold.
    c.m_clrWeekdayBar = 0x00D7FF;
    c.m_nWeekdayNameStyle = 1;
    c.m_bDayTextUpLeft = TRUE;
    c.m_bTitleOutsideGrid = TRUE;
    c.m_bTitleWithYear = TRUE;
}

void ApplyYearMonthSettings(CCalendarObject& c)
{
    c.m_nFrameShape = 1;
    c.m_clrLine = 0x404040;
    c.m_bWeekdayBarTransparent = TRUE;
    c.m_clrWeekdayBar = 0x808000;
    c.m_nWeekdayNameStyle = 0;
    c.m_bDayTextUpLeft = FALSE;
    c.m_bTitleOutsideGrid = FALSE;
}

void ApplyCommonSettings(CCalendarObject& c)
{
    c.m_bSundayFirst = TRUE;
    c.m_clrHoliday = 255;
    c.m_clrTitleBar = 0x800080;
    c.m_bTitleBarTransparent = TRUE;
    c.m_bHolidayAsTextColor = TRUE;
    c.m_bCustomNames = FALSE;
}

// The top-left corner of month m (1..12) of a year calendar in `layout`.
CPoint YearMonthOrigin(int32_t m, int32_t layout, int32_t x, int32_t y)
{
    // One cell is a calendar plus its gap. Layouts 1, 2 and 3 put 4, 3 and 6 months in a row, and
    // other values except 4 put all twelve in one.
    const int32_t w = g_nCalendarWidth + g_nCalendarHGap;
    const int32_t h = g_nCalendarHeight + g_nCalendarVGap;
    int32_t perRow = 12;
    switch (layout) {
    case 1: perRow = 4; break;
    case 2: perRow = 3; break;
    case 3: perRow = 6; break;
    // Layout 4 is a cascade: each month lies 10 units right of and below the one before, so
    // December is offset by 110.
    case 4: return CPoint(x + 10 * (m - 1), y + 10 * (m - 1));
    default: break;
    }
    // Month 6 in layout 1 gives i = 5, column 1 and row 1, so its corner is (x + w, y + h).
    const int32_t i = m - 1;
    return CPoint(x + (i % perRow) * w, y + (i / perRow) * h);
}

}

void CZeltoView::PlaceCalendarTool(int32_t x, int32_t y)
{
    // Holidays are loaded first because CreateCalendars copies m_astrHolidays into each calendar.
    LoadPublicHolidays();
    LoadCalendarNames();
    // A month of zero or less asks for the whole year, and the tool kind then serves as the layout
    // number.
    CreateCalendars(m_nNewCalendarYear, m_nNewCalendarMonth, m_nNewCalendarMonth <= 0, m_nToolKind, x, y);
    m_nToolMode = 0;
}

void CZeltoView::CreateCalendars(int32_t year, int32_t month, BOOL bWholeYear, int32_t layout, int32_t x, int32_t y)
{
    // A single step encloses the loop, so the twelve months of a year are undone together. Calling
    // AddCreatedObject here would open a step for each month.
    BeginUndoStep(4);
    CRect changed;
    const int32_t count = bWholeYear ? 12 : 1;
    for (int32_t i = 0; i < count; ++i) {
        auto* calendar = new CCalendarObject();
        calendar->m_nYear = year;
        ApplyCommonSettings(*calendar);
        if (bWholeYear) {
            calendar->m_nMonth = i + 1;
            const CPoint at = YearMonthOrigin(i + 1, layout, x, y);
            calendar->m_rcBounds = CRect(at.x, at.y, at.x + g_nCalendarWidth, at.y + g_nCalendarHeight);
            ApplyYearMonthSettings(*calendar);
        } else {
            calendar->m_nMonth = month;
            calendar->m_rcBounds = CRect(x, y, x + 860, y + 560);
            ApplySingleMonthSettings(*calendar);
        }
        calendar->m_nPage = m_nPageIndex;
        calendar->m_nLayer = m_nCurrentLayer;
        if (m_astrHolidays.GetSize() > 0)
            calendar->m_astrHolidays.Append(m_astrHolidays);
        RecordUndoBefore(calendar, 4, FALSE);
        RecordUndoAfter(calendar);
        m_objects.AddTail(calendar);
        // After the loop the last calendar is current, which is December for a whole year.
        m_pCurrent = calendar;
        // The union grows from an empty rectangle, which UnionRect ignores, so the first
        // calendar's bounds are taken as they are.
        changed.UnionRect(changed, calendar->m_rcBounds);
    }
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    CRect device = PageToClient(changed);
    // The margin of 10 is added after the conversion, so it is in client units whatever the zoom.
    device.InflateRect(10, 10);
    InvalidateClient(&device);
}

void CZeltoView::AddCalendarNames(CDiagramObject* pObject)
{
    auto* calendar = pObject && pObject->m_nKind == OBJ_CALENDAR ? dynamic_cast<CCalendarObject*>(pObject) : nullptr;
    if (!calendar)
        return;
    // One empty list is enough to load both again.
    if (m_astrMonths.GetSize() == 0 || m_astrWeekdays.GetSize() == 0)
        LoadCalendarNames();
    // Names are appended to the calendar's own lists, so a second call for the same calendar would
    // add them again.
    calendar->m_astrMonthNames.Append(m_astrMonths);
    calendar->m_astrWeekdayNames.Append(m_astrWeekdays);
}

BOOL CZeltoView::CreateGridTableAt(BOOL bAsk, int32_t x, int32_t y)
{
    // One negative coordinate moves both to zero: (-5, 40) becomes (0, 0).
    if (x < 0 || y < 0)
        x = y = 0;
    const int32_t kind = m_nToolCommand;
    int32_t rows = 5, columns = 5;
    if (bAsk) {
        CFormTableDesignDlg dlg;
        // Cancelling the dialog does not cancel the table: it is still created with 5 rows and 5
        // columns. A count of zero or less also falls back to 5.
        if (dlg.DoModal() == IDOK) {
            rows = dlg.m_nRows > 0 ? dlg.m_nRows : 5;
            columns = dlg.m_nColumns > 0 ? dlg.m_nColumns : 5;
        }
        // Typed counts pass the spinners' ranges; a table too large to hold makes nothing.
        if (!CTableObject::FitsImportLimits(rows, columns)) {
            AfxMessageBox(CString(QStringLiteral("A table holds at most %1 rows, %2 columns and %3 cells.")
                                      .arg(CTableObject::kImportMaxRows)
                                      .arg(CTableObject::kImportMaxColumns)
                                      .arg(CTableObject::kImportMaxCells)),
                          MB_OK | MB_ICONWARNING);
            m_nToolMode = 0;
            return FALSE;
        }
    }
    // A design whose preset sets the counts gets them before its cells are built.
    if ((kind >= 23 && kind <= 32) || kind == 36) {
        // The design is tried on a temporary table just to read back its row and column counts,
        // which the bounds below also depend on.
        CTableObject probe;
        probe.m_nRows = rows;
        probe.m_nColumns = columns;
        probe.ApplyDesign(kind);
        rows = probe.m_nRows;
        columns = probe.m_nColumns;
    }
    auto* table = new CTableObject;
    table->m_nTableKind = kind;
    table->m_nRows = rows;
    table->m_nColumns = columns;
    const int64_t x0 = x, y0 = y;
    // Sizes follow from the counts. With 5 rows and 5 columns the default is 500 by 125, kinds 19
    // to 26 give 300 by 300, kind 27 gives 300 by 200 and kind 28 gives 200 by 300.
    int64_t right = x0 + 100 * int64_t(columns), bottom = y0 + 25 * int64_t(rows);
    if (kind >= 19 && kind <= 26) {
        right = x0 + 40 * int64_t(columns) + 100;
        bottom = y0 + 40 * int64_t(rows) + 100;
    } else if (kind == 27) {
        right = x0 + 40 * int64_t(columns) + 100;
        bottom = y0 + 40 * int64_t(rows);
    } else if (kind == 28) {
        right = x0 + 40 * int64_t(columns);
        bottom = y0 + 40 * int64_t(rows) + 100;
    } else if (kind == 35 || kind == 36) {
        // These kinds are square: the height is taken from the width, 500 for 5 columns.
        bottom = y0 + (right - x0);
    }
    table->m_rcBounds = CRect(x, y, ClampToInt(right), ClampToInt(bottom));
    if (kind < 34)
        table->CreateDefaultCells();
    else
        table->CreateEmptyCells();
    // The design is applied again here, this time to the real table and after its cells exist.
    table->ApplyDesign(kind);
    AddCreatedObject(table, false);
    m_nToolMode = 0;
    return TRUE;
}

BOOL CZeltoView::PlaceChart(int32_t x, int32_t y)
{
    if (x < 0 || y < 0)
        x = y = 0;
    auto* chart = new CGraphObject;
    chart->m_rcBounds = CRect(x, y, ClampToInt(int64_t(x) + 300), ClampToInt(int64_t(y) + 300));
    chart->m_nChartType = m_nNewChartType;
    // The series and category counts are set before CreateDefaultData fills the chart; type 13
    // starts with two series, the others with three.
    chart->m_nSeries = m_nNewChartType == 13 ? 2 : 3;
    chart->m_nCategories = 4;
    chart->CreateDefaultData();
    AddCreatedObject(chart, false);
    m_nToolMode = 0;
    return TRUE;
}

BOOL CZeltoView::PlaceTable(int32_t x, int32_t y)
{
    auto* table = new CTableObject;
    table->m_rcBounds = CRect(x, y, ClampToInt(int64_t(x) + 90), ClampToInt(int64_t(y) + 45));
    table->m_nTableKind = m_nToolCommand;
    table->SetDefaultSize();
    table->m_bNoTitle = TRUE;
    table->m_bNoColumnHeadings = FALSE;
    table->m_bTotalRow = FALSE;
    table->m_bTotalColumn = FALSE;
    table->ApplyDesign(m_nToolCommand);
    // The previous current object must be saved here, since AddCreatedObject makes the new table
    // current.
    m_pSecondObject = m_pCurrent;
    table->CreateEmptyCells();
    table->m_bSelected = TRUE;
    AddCreatedObject(table);
    // The new table is joined to the formerly current one if that is a table of a compatible kind.
    // This runs after AddCreatedObject, so both ends are on the page.
    if (g_bAutoConnector && m_pSecondObject && m_pSecondObject->m_nKind == OBJ_TABLE &&
        IsCompatibleTableKind(m_pSecondObject->GetKindWord(), table->m_nTableKind))
        ConnectTables(table, m_pSecondObject);
    m_nToolMode = 0;
    return TRUE;
}

// The table commands of the page view that open a dialog: Style, Subheadings, Line Style,
// Font, Alignment, Column Width and Row Height hand the current table's fields to their dialog
// and write the answer back as one modification step; Import and Export hand a file to the
// table's text file reader and writer or to the spreadsheet and database dialogs.
#include "view/CZeltoView.h"

#include "core/FloatToInt.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/NumberText.h"
#include "table/CTableObject.h"
#include "table/dialogs/CSelectExcelSheetDlg.h"
#include "table/dialogs/CSelectTableDataDlg.h"
#include "table/dialogs/CTableColAlignmentDlg.h"
#include "table/dialogs/CTableColumnWidthDlg.h"
#include "table/dialogs/CTableDataInputDialog.h"
#include "table/dialogs/CTableDesignDlg.h"
#include "table/dialogs/CTableFontSelectionDlg.h"
#include "table/dialogs/CTableLineStyleDlg.h"
#include "table/dialogs/CTableRowHeightDialog.h"
#include "table/io/CTableTextFile.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

// Each table command fills a dialog object from CurrentTable(), runs DoModal and, on IDOK, gives
// ModifyTable a lambda that copies the answer into the table it receives; cancelling changes
// nothing. The lambdas write to that parameter x, while the pointer t only supplies the values
// shown. Commands working on column or row records fix their record count before the dialog opens
// and use the same count when writing back. Import chooses its route from the path's ending, and
// export passes through ExportTableText, which tests the ending and the table kind before a writer
// is created.
constexpr DWORD kFileFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;

// The last four characters of a path, lower-cased: how import and export tell file types.
QString Ending(const CString& path) { return path.ToQString().right(4).toLower(); }

// The subheading lists of one set of records: name, span text and span marker as "%d".
template <class Record>
void ListSubheadings(const Record* records, int32_t count, CStringArray& names, CStringArray& spans, CStringArray& markers)
{
    // The three lists grow in step, so entry i of each belongs to records[i]; StoreSubheadings
    // relies on that pairing when it puts them back.
    for (int32_t i = 0; i < count; ++i) {
        names.Add(CString(FixedText(records[i].szName)));
        spans.Add(CString(FixedText(records[i].szMajor)));
        markers.Add(CString(QString::number(records[i].nSubType)));
    }
}

// The lists back into the same records, as far as both reach.
template <class Record>
void StoreSubheadings(Record* records, int32_t count, const CStringArray& names, const CStringArray& spans,
                      const CStringArray& markers)
{
    // The shortest list sets the limit: with count 5 and lists of 5, 4 and 5 entries, n is 4 and
    // the fifth record keeps its old values. Surplus list entries are ignored.
    const int32_t n = std::min({count, int32_t(names.GetSize()), int32_t(spans.GetSize()), int32_t(markers.GetSize())});
    for (int32_t i = 0; i < n; ++i) {
        CopyToFixed(records[i].szName, names.GetAt(i));
        CopyToFixed(records[i].szMajor, spans.GetAt(i));
        // _wtoi yields 0 for text that does not begin with a number, so a blank marker is stored
        // as 0.
        records[i].nSubType = _wtoi(markers.GetAt(i).ToQString());
    }
}

// Pointers to members let OnTableFont run one loop over the four fonts in both directions. Row i
// of kFontRows must describe the same text as entry i of the dialog's m_fonts, since only the
// index links them.
struct FontFields {
    CString CTableObject::*face;
    int32_t CTableObject::*size;
    COLORREF CTableObject::*colour;
    BOOL CTableObject::*bold;
    BOOL CTableObject::*italic;
};

// The dialog's four font rows: title, column subheading, row subheading, cell contents.
constexpr FontFields kFontRows[4] = {
    {&CTableObject::m_strTitleFont, &CTableObject::m_nTitleFontSize, &CTableObject::m_clrTitleText,
     &CTableObject::m_bTitleBold, &CTableObject::m_bTitleItalic},
    {&CTableObject::m_strColHeadingFont, &CTableObject::m_nColHeadingFontSize, &CTableObject::m_clrColHeadingText,
     &CTableObject::m_bColHeadingBold, &CTableObject::m_bColHeadingItalic},
    {&CTableObject::m_strRowHeadingFont, &CTableObject::m_nRowHeadingFontSize, &CTableObject::m_clrRowHeadingText,
     &CTableObject::m_bRowHeadingBold, &CTableObject::m_bRowHeadingItalic},
    {&CTableObject::m_strCellFont, &CTableObject::m_nCellFontSize, &CTableObject::m_clrCellText,
     &CTableObject::m_bCellBold, &CTableObject::m_bCellItalic},
};

} // namespace

void CZeltoView::OnTableStyle()
{
    CTableObject* t = CurrentTable();
    if (!t)
        return;
    CTableDesignDlg dlg;
    // The row and column counts go into the dialog only; the lambda below does not read them back.
    dlg.m_nColumns = t->m_nColumns;
    dlg.m_nRows = t->m_nRows;
    dlg.m_nDesign = t->m_nTableKind;
    dlg.m_bNoTitle = t->m_bNoTitle;
    dlg.m_bNoColumnHeadings = t->m_bNoColumnHeadings;
    dlg.m_bTotalRow = t->m_bTotalRow;
    dlg.m_bTotalColumn = t->m_bTotalColumn;
    dlg.m_nColumnWidthMode = t->m_nColumnWidthMode;
    dlg.m_nRowHeightMode = t->m_nRowHeightMode;
    if (dlg.DoModal() != IDOK)
        return;
    ModifyTable(*t, [&dlg](CTableObject& x) {
        x.m_bNoTitle = dlg.m_bNoTitle;
        x.m_bNoColumnHeadings = dlg.m_bNoColumnHeadings;
        x.m_bTotalRow = dlg.m_bTotalRow;
        x.m_bTotalColumn = dlg.m_bTotalColumn;
        x.m_nColumnWidthMode = dlg.m_nColumnWidthMode;
        x.m_nRowHeightMode = dlg.m_nRowHeightMode;
        // The height follows the title flag just stored, so the flag has to be assigned first.
        // Confirming this dialog also replaces a title height that OnTableFont had set from the
        // cell font size.
        x.m_nTitleHeight = x.m_bNoTitle ? 0 : 30;
        // The look of the design only: the table keeps its rows and columns.
        x.ApplyDesign(dlg.m_nDesign, TRUE);
    });
}

void CZeltoView::OnTableSubheadings()
{
    CTableObject* t = CurrentTable();
    if (!t || !t->HasArrays())
        return;
    // A table with row headings counts the heading column in m_nColumns, so 5 columns list records
    // 0 to 3. Rows work the same way with the flag reversed: 4 rows list 3 records unless
    // m_bNoColumnHeadings is set. The lower bound of 0 keeps an empty table from giving a negative
    // count.
    const int32_t columns = std::max(0, t->m_nColumns - (t->m_bRowHeadings ? 1 : 0));
    const int32_t rows = std::max(0, t->m_bNoColumnHeadings ? t->m_nRows : t->m_nRows - 1);
    CTableDataInputDialog dlg;
    ListSubheadings(t->m_pColumns, columns, dlg.m_astrColumnNames, dlg.m_astrColumnSpans, dlg.m_astrColumnMarkers);
    ListSubheadings(t->m_pRows, rows, dlg.m_astrRowNames, dlg.m_astrRowSpans, dlg.m_astrRowMarkers);
    if (dlg.DoModal() != IDOK)
        return;
    // The counts taken before the dialog are captured along with it, so the answer goes back to
    // the same records that were listed.
    ModifyTable(*t, [&](CTableObject& x) {
        StoreSubheadings(x.m_pColumns, columns, dlg.m_astrColumnNames, dlg.m_astrColumnSpans, dlg.m_astrColumnMarkers);
        StoreSubheadings(x.m_pRows, rows, dlg.m_astrRowNames, dlg.m_astrRowSpans, dlg.m_astrRowMarkers);
    });
}

void CZeltoView::OnTableLineStyle()
{
    CTableObject* t = CurrentTable();
    if (!t)
        return;
    CTableLineStyleDlg dlg;
    dlg.m_nLineWidth = t->m_nLineWidth;
    dlg.m_nVertLineWidth = t->m_nVertLineWidth;
    dlg.m_nHorzLineWidth = t->m_nHorzLineWidth;
    dlg.m_nVertLineStyle = t->m_nVertLineStyle;
    dlg.m_nHorzLineStyle = t->m_nHorzLineStyle;
    dlg.m_nTitleShape = t->m_nTitleShape;
    if (dlg.DoModal() != IDOK)
        return;
    // These fields are stored without a refit: no row, column or bound of the table is
    // recalculated here.
    ModifyTable(*t, [&dlg](CTableObject& x) {
        x.m_nLineWidth = dlg.m_nLineWidth;
        x.m_nVertLineWidth = dlg.m_nVertLineWidth;
        x.m_nHorzLineWidth = dlg.m_nHorzLineWidth;
        x.m_nVertLineStyle = dlg.m_nVertLineStyle;
        x.m_nHorzLineStyle = dlg.m_nHorzLineStyle;
        x.m_nTitleShape = dlg.m_nTitleShape;
    });
}

void CZeltoView::OnTableFont()
{
    CTableObject* t = CurrentTable();
    if (!t)
        return;
    CTableFontSelectionDlg dlg;
    for (int i = 0; i < 4; ++i) {
        const FontFields& f = kFontRows[i];
        // The braces fill a Font by position, so the order face, size, colour, bold, italic must
        // match that struct's declaration.
        dlg.m_fonts[i] = {t->*f.face, t->*f.size, t->*f.colour, t->*f.bold, t->*f.italic};
    }
    if (dlg.DoModal() != IDOK)
        return;
    ModifyTable(*t, [&dlg](CTableObject& x) {
        for (int i = 0; i < 4; ++i) {
            const FontFields& f = kFontRows[i];
            const CTableFontSelectionDlg::Font& font = dlg.m_fonts[i];
            x.*f.face = font.face;
            x.*f.size = font.size;
            x.*f.colour = font.colour;
            x.*f.bold = font.bold;
            x.*f.italic = font.italic;
        }
        // Large cell text needs taller rows.
        if (x.m_nCellFontSize > 30) {
            x.m_nTitleHeight = x.m_nCellFontSize + 4;
            x.RefitHeights();
        }
    });
}

void CZeltoView::OnTableAlignment()
{
    CTableObject* t = CurrentTable();
    if (!t || !t->m_pColumns)
        return;
    CTableColAlignmentDlg dlg;
    // The dialog's entries stop at kCapacity, so count bounds both the filling loop and the
    // write-back. Columns past it keep their alignment.
    const int32_t count = std::clamp(t->m_nColumns, 0, int32_t(CTableColAlignmentDlg::kCapacity));
    dlg.m_nColumns = t->m_nColumns;
    dlg.m_bRowHeadings = t->m_bRowHeadings;
    dlg.m_nTitleAlign = t->m_nTitleAlign;
    dlg.m_nTextAlign = t->m_nTextAlign;
    for (int32_t i = 0; i < count; ++i) {
        // The name only labels the entry. It may be cut to kNameChars - 1 characters without harm
        // to the table, because the lambda writes back alignments and no names.
        dlg.m_entries[i].name = CString(FixedText(t->m_pColumns[i].szName).left(CTableColAlignmentDlg::kNameChars - 1));
        dlg.m_entries[i].alignment = t->m_pColumns[i].nAlign;
    }
    if (dlg.DoModal() != IDOK)
        return;
    ModifyTable(*t, [&dlg, count](CTableObject& x) {
        for (int32_t i = 0; i < count; ++i)
            x.m_pColumns[i].nAlign = dlg.m_entries[i].alignment;
        x.m_nTitleAlign = dlg.m_nTitleAlign;
        x.m_nTextAlign = dlg.m_nTextAlign;
    });
}

void CZeltoView::OnTableColumnWidth()
{
    CTableObject* t = CurrentTable();
    if (!t || !t->m_pColumns)
        return;
    CTableColumnWidthDlg dlg;
    const int32_t count = std::clamp(t->m_nColumns, 0, int32_t(CTableColumnWidthDlg::kCapacity));
    dlg.m_nCount = count;
    dlg.m_bRowHeadings = t->m_bRowHeadings;
    // Mode 0 is the only one shown as distributed. The answer is stored as 0 or 2, so a table in
    // another mode opens with the flag off and has mode 2 after OK unless the flag is turned on.
    dlg.m_bDistribute = t->m_nColumnWidthMode == 0;
    for (int32_t i = 0; i < count; ++i)
        dlg.m_entries[size_t(i)] = {CString(FixedText(t->m_pColumns[i].szName)), t->m_pColumns[i].fWidth};
    if (dlg.DoModal() != IDOK)
        return;
    ModifyTable(*t, [&dlg, count](CTableObject& x) {
        if (dlg.m_bDistribute) {
            // Even columns: the widths there are scaled to the object, the typed ones unused.
            x.m_nColumnWidthMode = 0;
            x.RefitWidths();
            return;
        }
        x.m_nColumnWidthMode = 2;
        for (int32_t i = 0; i < count; ++i)
            x.m_pColumns[i].fWidth = dlg.m_entries[size_t(i)].size;
        // The sum runs over all m_nColumns, not just the count the dialog could show, so columns
        // past its capacity still take up room. Widths 60.5, 80 and 40.2 make 180.7, cut to 180;
        // with left at 100 the right edge becomes 280.
        float sum = 0.0f;
        for (int32_t i = 0; i < x.m_nColumns; ++i)
            sum += x.m_pColumns[i].fWidth;
        x.m_rcBounds.right = x.m_rcBounds.left + TruncToInt(sum);
    });
}

void CZeltoView::OnTableRowHeight()
{
    CTableObject* t = CurrentTable();
    if (!t || !t->m_pRows)
        return;
    CTableRowHeightDialog dlg;
    // As with the widths, rows past the dialog's capacity are neither shown nor changed, though
    // their heights still enter the sum below.
    const int32_t count = std::clamp(t->m_nRows, 0, int32_t(CTableRowHeightDialog::kCapacity));
    dlg.m_nCount = count;
    dlg.m_bNoColumnHeadings = t->m_bNoColumnHeadings;
    dlg.m_bDistribute = t->m_nRowHeightMode == 0;
    for (int32_t i = 0; i < count; ++i)
        dlg.m_entries[size_t(i)] = {CString(FixedText(t->m_pRows[i].szName)), t->m_pRows[i].fHeight};
    if (dlg.DoModal() != IDOK)
        return;
    ModifyTable(*t, [&dlg, count](CTableObject& x) {
        for (int32_t i = 0; i < count; ++i)
            x.m_pRows[i].fHeight = dlg.m_entries[size_t(i)].size;
        // Grid designs and the form table grow or shrink with their rows; templates keep their frame.
        if (x.m_nTableKind > 752)
            return;
        // Rows of 25, 25 and 30.5 add up to 80.5, cut to 80. With top at 50 and a title band of 30
        // the bottom becomes 160; without a title it is 130.
        float sum = 0.0f;
        for (int32_t i = 0; i < x.m_nRows; ++i)
            sum += x.m_pRows[i].fHeight;
        x.m_rcBounds.bottom = x.m_rcBounds.top + TruncToInt(sum) + (x.m_bNoTitle ? 0 : 30);
    });
}

void CZeltoView::OnTableImport()
{
    CFileDialog dlg(TRUE, CString(QStringLiteral("csv")), CString(), kFileFlags,
                    CString(QStringLiteral("CSV File|*.csv|Excel8 File|*.xls|Excel12 File|*.xlsx|Access File|*.mdb|")));
    // The filter index counts from 1, so the CSV entry is preselected.
    dlg.m_ofn.nFilterIndex = 1;
    if (dlg.DoModal() != IDOK)
        return;
    const CString path = dlg.GetPathName();
    // The path decides, not the filter picked in the dialog. Ending keeps four characters, so
    // "book.xlsx" gives "xlsx" without its dot; it fails this test and the ".mdb" test in
    // ImportDatabaseFile, and so reaches the spreadsheet dialog just as ".xls" does.
    if (Ending(path) == QLatin1String(".csv"))
        ImportCsvFile(path);
    else
        ImportDatabaseFile(path);
}

void CZeltoView::ImportCsvFile(const CString& path)
{
    // Reading the file adds the new form table to the page as the current object.
    { CTableTextFile reader(path); }
    // The inner block has already destroyed the reader when the repaint is requested, and the
    // request is made whatever the reader achieved.
    InvalidateClient();
}

void CZeltoView::ImportDatabaseFile(const CString& path)
{
    // Both dialogs derive from CTableSourceDlg, so the path and the modal run are handled once
    // through the base pointer. The path must be set before DoModal, as the dialog has no other
    // source for it here.
    std::unique_ptr<CTableSourceDlg> dlg;
    if (Ending(path) == QLatin1String(".mdb"))
        dlg = std::make_unique<CSelectTableDataDlg>();
    else
        dlg = std::make_unique<CSelectExcelSheetDlg>();
    dlg->m_strPath = path;
    if (dlg->DoModal() == IDOK)
        InvalidateClient();
}

void CZeltoView::OnTableExport()
{
    CFileDialog dlg(FALSE, CString(QStringLiteral("csv")), CString(), kFileFlags, CString(QStringLiteral("CSV File|*.csv|")));
    if (dlg.DoModal() != IDOK)
        return;
    // Only a name with no suffix is completed: "sales" becomes "sales.csv", while "sales.txt"
    // stays as typed and is accepted by ExportTableText. A name like "sales.dat" also stays, and
    // is refused there.
    CString path = dlg.GetPathName();
    // A name typed without an ending takes the dialog's own.
    if (QFileInfo(path.ToQString()).suffix().isEmpty())
        path = CString(path.ToQString() + QStringLiteral(".csv"));
    ExportTableText(path);
}

BOOL CZeltoView::ExportTableText(const CString& path)
{
    // Ending lower-cases its result, so "DATA.CSV" passes as well.
    const QString ending = Ending(path);
    if (ending != QLatin1String(".txt") && ending != QLatin1String(".csv"))
        return FALSE;
    CTableObject* t = CurrentTable();
    // Only kinds 1 to 34 and 699 are written out; the form table, kind 752, and the templates
    // above it return FALSE before a file is touched.
    if (!t || !((t->m_nTableKind >= 1 && t->m_nTableKind <= 34) || t->m_nTableKind == 699))
        return FALSE;
    CTableTextFile writer(t, path, TRUE);
    // m_bWritten is read straight after construction, so the writer's constructor does the whole
    // export.
    return writer.m_bWritten;
}

#include "text/CInplaceEditor.h"

#include "connectors/CConnector.h"
#include "core/CSymbolLibraryServices.h"
#include "core/ObjectStyleTypes.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CColorDialog.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "text/CInsertSymbolDlg.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "core/CPageViewServices.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int kViewCommandConvertToHtml = 33397;
constexpr int kViewCommandSplitCell = 33370;

bool IsKindBetween(int32_t kind, int32_t low, int32_t high) { return kind >= low && kind <= high; }

// Grows `rect` to at least `width` by `height`, keeping its top-left corner.
void GrowToAtLeast(CRect& rect, int width, int height)
{
    if (rect.Width() < width)
        rect.right = rect.left + width;
    if (rect.Height() < height)
        rect.bottom = rect.top + height;
}

} // namespace

CInplaceEditor::CInplaceEditor(CPageViewServices* view) : CRichEditCtrlGS(nullptr), m_pView(view)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextEdit::textChanged, this, [this] { OnChange(); });
}

CInplaceEditor::~CInplaceEditor()
{
    if (g_pInplaceEditor == this)
        g_pInplaceEditor = nullptr;
}

void CInplaceEditor::Create(int32_t id, const CRect& pageRect, bool border, const CString& text)
{
    m_nId = id;
    if (QWidget* parent = m_pView ? m_pView->GetChildParent() : nullptr)
        setParent(parent);
    setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    const CRect device = m_pView ? m_pView->PageToClient(pageRect) : pageRect;
    setGeometry(QRect(device.left, device.top, std::max(1, device.Width()), std::max(1, device.Height())));
    m_strText = text;
    m_strOpened = text;
    {
        const QSignalBlocker block(this);
        SetWindowText(text);
    }
    show();
    setFocus(Qt::OtherFocusReason);
}

void CInplaceEditor::OnChange()
{
    const CString text = GetWindowText();
    if (text.GetLength() > kWarnLength && !m_bWarningPending) {
        // The box takes the focus, which commits: it waits until this handler has returned.
        m_bWarningPending = true;
        QTimer::singleShot(0, this, [this] { ShowLengthWarning(); });
    }
    m_strText = text;
    GrowToText();
}

void CInplaceEditor::ShowLengthWarning()
{
    m_bWarningPending = false;
    const BOOL keep = m_bKeepOpen;
    m_bKeepOpen = TRUE;
    QPointer<CInplaceEditor> self(this);
    AfxMessageBox(CString(QStringLiteral("Text is too long to fit in one Text Object,please make it shorter.")), MB_OK);
    if (!self)
        return;
    m_bKeepOpen = keep;
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
}

void CInplaceEditor::GrowToText()
{
    const int lineHeight = QFontMetrics(font()).height();
    const int needed = GetLineCount() * lineHeight;
    if (height() < needed)
        resize(width(), needed);
}

void CInplaceEditor::focusOutEvent(QFocusEvent* event)
{
    CRichEditCtrlGS::focusOutEvent(event);
    // The editor's own context menu takes the focus only while it is tracked.
    if (event->reason() == Qt::PopupFocusReason || m_bClosing)
        return;
    OnCommand(kCommit);
}

CTableObject* CInplaceEditor::CurrentTable() const
{
    CDiagramObject* current = m_pView ? m_pView->GetCurrent() : nullptr;
    return current && current->m_nKind == OBJ_TABLE ? static_cast<CTableObject*>(current) : nullptr;
}

void CInplaceEditor::Commit()
{
    CDiagramObject* current = m_pView ? m_pView->GetCurrent() : nullptr;
    if (!current || !isVisible() || m_bClosing)
        return;
    m_strText = GetWindowText();
    CString text = m_strText;
    text.Replace(kIdeographicFullStop, u'.');
    // What the page shows of the object: a changed text is painted again.
    const auto shown = [current]() -> std::pair<CString, CRect> {
        switch (current->m_nKind) {
        case OBJ_SHAPE: return {static_cast<const CDrawObject&>(*current).m_strTextureFile, current->m_rcBounds};
        case OBJ_TEXT: return {static_cast<const CTextObject&>(*current).m_strText, current->m_rcBounds};
        case OBJ_CONNECTOR: {
            const auto& c = static_cast<const CConnector&>(*current);
            return {c.m_strLabel, c.m_rcLabel};
        }
        case OBJ_TEXTART: return {static_cast<const CTextArtObject&>(*current).m_strText, current->m_rcBounds};
        default: return {CString(), CRect()};
        }
    };
    const auto before = shown();

    switch (current->m_nKind) {
    case OBJ_SHAPE: {
        auto& shape = static_cast<CDrawObject&>(*current);
        if (shape.m_nCategory == 72 || shape.m_nCategory == 31)
            shape.m_strTextureFile = text;
        break;
    }
    case OBJ_TEXT: {
        auto& object = static_cast<CTextObject&>(*current);
        object.m_strText = text.Left(kTextObjectLength);
        GrowToAtLeast(object.m_rcBounds, width(), height());
        break;
    }
    case OBJ_CONNECTOR: {
        auto& connector = static_cast<CConnector&>(*current);
        connector.m_strLabel = text.Left(kLabelLength);
        // An emptied label hands the text back to the measurement.
        connector.m_bUserLabel = !connector.m_strLabel.IsEmpty();
        GrowToAtLeast(connector.m_rcLabel, width(), height());
        break;
    }
    case OBJ_TEXTART: {
        auto& art = static_cast<CTextArtObject&>(*current);
        art.m_strText = text;
        if (art.m_n3DMode == 1)
            art.Build3DModel();
        break;
    }
    case OBJ_TABLE: {
        auto& table = static_cast<CTableObject&>(*current);
        const int hit = table.m_nHeaderEdit;
        if (hit != 1 && hit != 2 && !(hit == 3 && !m_pCell) && !m_pCell)
            return; // nothing to store into: the editor stays
        CommitTable(table, text);
        break;
    }
    default:
        break;
    }
    const bool changed = current->m_nKind == OBJ_TABLE ? text != m_strOpened : shown() != before;
    if (changed) {
        m_strOpened = text;
        NoteStored();
    }
    // A table's cells and its linked chart may have followed the text.
    if (current->m_nKind == OBJ_TABLE || changed)
        m_pView->InvalidateClient();
    if (isVisible())
        Destroy();
}

bool CInplaceEditor::StoreColumnHeading(CTableObject& table, const CString& text)
{
    const int32_t column = table.m_nSelFirst;
    if (table.m_nSelType != 2 || !table.m_pColumns || column < 0 || column >= table.m_nColumns)
        return false;
    CopyToFixed(table.m_pColumns[column].szName, text);
    if (IsKindBetween(table.m_nTableKind, 37, 752))
        if (TableCellRecord* cell = table.CellAt(0, column + 1))
            CopyToFixed(cell->szText, text);
    return true;
}

bool CInplaceEditor::StoreRowHeading(CTableObject& table, const CString& text)
{
    const int32_t row = table.m_nSelFirst;
    if (table.m_nSelType != 1 || !table.m_pRows || row < 0 || row >= table.m_nRows)
        return false;
    CopyToFixed(table.m_pRows[row].szName, text);
    if (IsKindBetween(table.m_nTableKind, 37, 752))
        if (TableCellRecord* cell = table.CellAt(row + 1, 0))
            CopyToFixed(cell->szText, text);
    return true;
}

void CInplaceEditor::StoreCell(CTableObject& table, const CString& text)
{
    // The cell holds 511 characters and its terminator; a longer text is cut, never overrun.
    if (!m_pCell)
        return;
    CopyToFixed(m_pCell->szText, text);
    // A merged range or split piece is edited through the table's piece record.
    if (m_pCell == table.m_pEditPiece)
        table.StoreEditedCell();
}

void CInplaceEditor::CommitTable(CTableObject& table, const CString& cut510)
{
    const CString text = cut510.Left(kTableTextLength);
    const int hit = table.m_nHeaderEdit;
    const CString label = text.Left(kLabelLength);
    if (hit == 1 || hit == 2) {
        StoreColumnHeading(table, label) || StoreRowHeading(table, label);
    } else if (hit == 3 && !m_pCell) {
        table.m_strTitle = label;
    } else if (m_pCell) {
        StoreCell(table, text);
    }
    if (table.m_pLinkedChart)
        table.UpdateLinkedChart();
}

void CInplaceEditor::Destroy()
{
    if (m_bKeepOpen)
        return;
    m_bClosing = true;
    if (g_pInplaceEditor == this)
        g_pInplaceEditor = nullptr;
    hide();
    deleteLater();
}

void CInplaceEditor::keyPressEvent(QKeyEvent* event)
{
    CTableObject* table = CurrentTable();
    if (table && isVisible() && event->key() == Qt::Key_Tab) {
        m_strText = GetWindowText();
        if (!(table->m_nHeaderEdit == 1 && StoreColumnHeading(*table, m_strText)) && m_pCell)
            StoreCell(*table, m_strText);
        if (m_strText != m_strOpened) {
            m_strOpened = m_strText;
            NoteStored();
        }
        event->accept();
        return;
    }
    if (table && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CRichEditCtrlGS::keyPressEvent(event);
}

void CInplaceEditor::keyReleaseEvent(QKeyEvent* event)
{
    CTableObject* table = CurrentTable();
    if (table && isVisible() && event->key() == Qt::Key_Tab) {
        TabKeyUp(*table);
        event->accept();
        return;
    }
    if (table && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CRichEditCtrlGS::keyReleaseEvent(event);
}

void CInplaceEditor::TabKeyUp(CTableObject& table)
{
    if (table.m_nHeaderEdit == 1 && StoreColumnHeading(table, GetWindowText()))
        return;
    if (!m_pCell || m_pCell->nColumn >= table.m_nColumns - 1)
        return;
    TableCellRecord* next = table.CellAt(m_pCell->nRow, m_pCell->nColumn + 1);
    if (!next)
        return;
    m_pCell = next;
    m_strText = CString(FixedText(next->szText));
    m_strOpened = m_strText;
    {
        const QSignalBlocker block(this);
        SetWindowText(m_strText);
    }
    selectAll();
    const CRect device = m_pView->PageToClient(table.GetCellRect(next->nRow, next->nColumn));
    setGeometry(QRect(device.left, device.top, std::max(1, device.Width()), std::max(1, device.Height())));
    setFocus(Qt::TabFocusReason);
}

std::vector<CInplaceEditor::MenuItem> CInplaceEditor::BuildContextMenu() const
{
    static constexpr MenuItem kCommon[] = {
        {kCopy, "Copy"}, {kPaste, "Paste"}, {kCut, "Cut"}, {kDelete, "Delete"}, {0, nullptr}, {kInsertSymbol, "Insert Symbol"},
    };
    static constexpr MenuItem kCell[] = {
        {0, nullptr},
        {kCellFill, "Background Color"},
        {kCellTextColor, "Font Color"},
        {kCellBold, "Bold Font"},
        {kCellItalic, "Italic Font"},
        {kCellBoldItalic, "Bold&Italic Font"},
        {kCellUnderline, "UnderLine"},
        {0, nullptr},
        {kCellFontIncrease, "Increase FontSize"},
        {kCellFontDecrease, "Decrease FontSize"},
        {kCellDefault, "Default Style"},
        {0, nullptr},
        {kCellAlignLeft, "Align Left"},
        {kCellAlignCenter, "Align Center"},
        {kCellAlignRight, "Align Right"},
        {kCellAlignTop, "Align Top"},
        {kCellAlignMid, "Align Mid"},
        {kCellAlignBottom, "Align Bottom"},
        {0, nullptr},
        {kSplitCell, "Split Cell"},
    };
    std::vector<MenuItem> items(std::begin(kCommon), std::end(kCommon));
    const CDiagramObject* current = m_pView ? m_pView->GetCurrent() : nullptr;
    if (current && current->m_nKind == OBJ_TEXT)
        items.push_back({kConvertToFormatted, "Convert to Formatted Text"});
    if (CurrentTable() && m_pCell)
        items.insert(items.end(), std::begin(kCell), std::end(kCell));
    return items;
}

void CInplaceEditor::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    for (const MenuItem& item : BuildContextMenu()) {
        if (!item.nId) {
            menu.addSeparator();
            continue;
        }
        const int32_t id = item.nId;
        menu.addAction(QString::fromLatin1(item.text), this, [this, id] { OnCommand(id); });
    }
    QPointer<CInplaceEditor> self(this);
    menu.exec(event->globalPos());
    if (self)
        event->accept();
}

bool CInplaceEditor::CellCommand(int32_t id)
{
    CTableObject* table = CurrentTable();
    if (!table || !m_pCell)
        return true;
    TableCellRecord& cell = *m_pCell;
    switch (id) {
    case kCellFill: {
        CColorDialog dlg(cell.clrFill, CC_FULLOPEN, this);
        if (dlg.DoModal() != IDOK)
            return true;
        cell.clrFill = dlg.GetColor();
        cell.bFill = TRUE;
        break;
    }
    case kCellTextColor: {
        CColorDialog dlg(cell.clrText, CC_FULLOPEN, this);
        if (dlg.DoModal() != IDOK)
            return true;
        cell.clrText = dlg.GetColor();
        break;
    }
    case kCellBold: cell.nStyle = 1; break;
    case kCellItalic: cell.nStyle = 2; break;
    case kCellBoldItalic: cell.nStyle = 3; break;
    case kCellUnderline: cell.bUnderline = cell.bUnderline == 1 ? 0 : 1; break;
    case kCellFontIncrease: cell.nSymbolSize += 2; break;
    case kCellFontDecrease: cell.nSymbolSize -= 2; break;
    case kCellDefault:
        cell.clrText = 0;
        cell.nStyle = 0;
        cell.bFill = 0;
        cell.nAlign = 0;
        cell.bOwnAlign = 0;
        cell.nVAlign = 1;
        cell.nSymbolSize = 0;
        cell.bUnderline = 0;
        break;
    case kCellAlignLeft: cell.nAlign = 0; cell.bOwnAlign = 1; break;
    case kCellAlignCenter: cell.nAlign = 1; cell.bOwnAlign = 1; break;
    case kCellAlignRight: cell.nAlign = 2; cell.bOwnAlign = 1; break;
    case kCellAlignTop: cell.nVAlign = 0; break;
    case kCellAlignMid: cell.nVAlign = 1; break;
    case kCellAlignBottom: cell.nVAlign = 2; break;
    case kSplitCell:
        if (m_pView->GetCellSelection().IsRectEmpty())
            m_pView->SetCellSelection(table->GetCellRect(cell.nRow, cell.nColumn));
        m_pView->SendPageCommand(kViewCommandSplitCell);
        break;
    default: return false;
    }
    NoteStored();
    m_pView->InvalidateClient();
    return true;
}

bool CInplaceEditor::OnCommand(int32_t id)
{
    switch (id) {
    case kCommit: Commit(); return true;
    case kCopy: copy(); return true;
    case kPaste: paste(); return true;
    case kCut: cut(); return true;
    case kDelete: textCursor().removeSelectedText(); return true;
    case kInsertSymbol: InsertSymbol(); return true;
    case kConvertToFormatted:
        if (m_pView && m_pView->GetCurrent() && m_pView->GetCurrent()->m_nKind == OBJ_TEXT)
            m_pView->SendPageCommand(kViewCommandConvertToHtml);
        return true;
    default: return CellCommand(id);
    }
}

void CInplaceEditor::InsertSymbol()
{
    if (CTableObject* table = CurrentTable(); table && m_pCell) {
        InsertTableSymbol(*table);
        return;
    }
    CDiagramObject* current = m_pView ? m_pView->GetCurrent() : nullptr;
    if (!current || current->m_nKind != OBJ_TEXT)
        return;
    const CString text = GetWindowText();
    const int32_t at = std::clamp(GetCaretIndex(), 0, text.GetLength());
    const CString left = text.Left(at);
    const CString right = text.Mid(at);
    QPointer<CInplaceEditor> self(this);
    m_bKeepOpen = TRUE;
    CInsertSymbolDlg dlg(this);
    const int result = dlg.DoModal();
    if (!self)
        return;
    m_bKeepOpen = FALSE;
    if (result != IDOK)
        return;
    if (isVisible()) {
        setFocus(Qt::OtherFocusReason);
        SetWindowText(left + CString(QString(QChar(char16_t(dlg.m_nChar)))) + right);
    }
}

namespace {
// The symbol font numbers a table cell stores for a character map face.
int32_t SymbolFontNumber(const CString& face)
{
    const QString f = face.ToQString();
    if (f.compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0)
        return 1;
    if (f.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0)
        return 2;
    if (f.compare(QLatin1String("Wingdings 2"), Qt::CaseInsensitive) == 0)
        return 3;
    return 4;
}
} // namespace

void CInplaceEditor::InsertTableSymbol(CTableObject& table)
{
    // A heading has no symbol: its record names the heading, not a cell.
    if (m_pCell == &table.m_editCell)
        return;
    const int32_t row = m_pCell->nRow, column = m_pCell->nColumn;
    QPointer<CInplaceEditor> self(this);
    CPageViewServices* view = m_pView;
    if (!g_pSymbolLibrary)
        return;
    m_bKeepOpen = TRUE;
    CharacterChoice choice;
    const int result = g_pSymbolLibrary->RunCharacterMap(this, choice);
    if (self)
        m_bKeepOpen = FALSE;
    if (result != IDOK || choice.nRow < 0 || choice.nColumn < 0)
        return;
    table.SetEditedCellSymbol(row, column, SymbolFontNumber(choice.strFontName), 33 + 16 * choice.nRow + choice.nColumn);
    if (self)
        NoteStored();
    if (view)
        view->InvalidateClient();
}

void SetInplaceEditorFont(int size, const CString& face)
{
    if (g_pInplaceEditor)
        g_pInplaceEditor->SetPointFont(size * 8, face);
}

void AlignInplaceTextLeft()
{
    if (g_pInplaceEditor)
        g_pInplaceEditor->SetParagraphAlignment(1);
}

void AlignInplaceTextCenter()
{
    if (g_pInplaceEditor)
        g_pInplaceEditor->SetParagraphAlignment(3);
}

void AlignInplaceTextRight()
{
    if (g_pInplaceEditor)
        g_pInplaceEditor->SetParagraphAlignment(2);
}

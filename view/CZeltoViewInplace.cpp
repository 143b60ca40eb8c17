// The in-place editor's openers: the double-click, the text tool and the table clicks open
// the editor over the object they made current.
#include "view/CZeltoView.h"

#include "connectors/CConnector.h"
#include "document/CZeltoDoc.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "text/CInplaceEditor.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"

namespace {

// One opener row: control id, border, and the font it sets (none for the control default).
struct EditorOpening {
    int32_t nId;
    bool bBorder;
};
constexpr EditorOpening kTextOpening{1011, false};
constexpr EditorOpening kTextArtOpening{1013, false};
constexpr EditorOpening kLabelOpening{1015, true};
constexpr EditorOpening kCalloutOpening{1061, true};
constexpr EditorOpening kTableOpening{1011, false};

constexpr int32_t kCalloutCategory = 72;

CInplaceEditor* OpenEditor(CZeltoView& view, const EditorOpening& opening, const CRect& rect, const CString& text)
{
    auto* editor = new CInplaceEditor(&view);
    // Typed text is an edit like any other: closing must ask before it is lost.
    editor->m_fnStored = [] {
        if (g_pDoc)
            g_pDoc->SetModifiedFlag();
    };
    g_pInplaceEditor = editor;
    editor->Create(opening.nId, rect, opening.bBorder, text);
    return editor;
}

CInplaceEditor* WithFont(CInplaceEditor* editor, int32_t size, const CString& face)
{
    SetInplaceEditorFont(size, face);
    return editor;
}

} // namespace

CInplaceEditor* CZeltoView::OpenTextEditor(CDiagramObject* object)
{
    auto* text = dynamic_cast<CTextObject*>(object);
    if (!text || text->m_nKind != OBJ_TEXT)
        return nullptr;
    m_pCurrent = text;
    if (text->m_nTextMode == 3) {
        OnConvertToHtml();
        return nullptr;
    }
    return WithFont(OpenEditor(*this, kTextOpening, text->m_rcBounds, text->m_strText), text->m_nFontSize,
                    text->m_strFontFace);
}

CInplaceEditor* CZeltoView::OpenTextArtEditor(CDiagramObject* object)
{
    auto* art = dynamic_cast<CTextArtObject*>(object);
    if (!art || art->m_nKind != OBJ_TEXTART)
        return nullptr;
    m_pCurrent = art;
    return WithFont(OpenEditor(*this, kTextArtOpening, art->m_rcBounds, art->m_strText), art->m_nFontSize,
                    art->m_strFontFace);
}

CInplaceEditor* CZeltoView::OpenConnectorLabelEditor(CDiagramObject* object)
{
    auto* connector = dynamic_cast<CConnector*>(object);
    if (!connector || connector->m_nKind != OBJ_CONNECTOR)
        return nullptr;
    m_pCurrent = connector;
    return WithFont(OpenEditor(*this, kLabelOpening, connector->m_rcLabel, connector->m_strLabel),
                    connector->m_nFontSize, connector->m_strFontFace);
}

CInplaceEditor* CZeltoView::OpenCalloutEditor(CDiagramObject* object)
{
    auto* shape = dynamic_cast<CDrawObject*>(object);
    if (!shape || shape->m_nKind != OBJ_SHAPE || shape->m_nCategory != kCalloutCategory)
        return nullptr;
    m_pCurrent = shape;
    CRect rect = shape->m_rcBounds;
    if (shape->m_nShapeKind >= 47 && shape->m_nShapeKind <= 51)
        rect.InflateRect(60, 25);
    return OpenEditor(*this, kCalloutOpening, rect, shape->m_strTextureFile);
}

CInplaceEditor* CZeltoView::OpenTableCellEditor(CTableObject* table, TableCellRecord* cell, const CRect& cellRect,
                                                bool bSingleClick)
{
    if (!table || !cell)
        return nullptr;
    m_pCurrent = table;
    CRect rect = cellRect;
    if (bSingleClick)
        rect.DeflateRect(2, 2);
    CInplaceEditor* editor = OpenEditor(*this, kTableOpening, rect, CString(FixedText(cell->szText)));
    editor->m_pCell = cell;
    // A cell's value is replaced by what is typed, as in a spreadsheet, not typed in front of.
    editor->selectAll();
    if (bSingleClick) {
        const int32_t align = table->ColumnAlignAt(cell->nColumn);
        if (align == 0)
            AlignInplaceTextLeft();
        else if (align == 1)
            AlignInplaceTextCenter();
        else
            AlignInplaceTextRight();
    }
    return editor;
}

CInplaceEditor* CZeltoView::OpenTableTitleEditor(CTableObject* table, const CRect& titleRect)
{
    if (!table)
        return nullptr;
    m_pCurrent = table;
    CInplaceEditor* editor = OpenEditor(*this, kTableOpening, titleRect, table->m_strTitle);
    editor->selectAll();
    return editor;
}

namespace {

// What a double-click types into: a text, table or text art whose bounds hold the point, or a
// connector the point hits; the topmost first.
bool OpensOnDoubleClick(CDiagramObject& o, CPoint page)
{
    switch (o.m_nKind) {
    case OBJ_TEXT:
    case OBJ_TABLE:
    case OBJ_TEXTART: return o.m_rcBounds.PtInRect(page);
    case OBJ_CONNECTOR: return static_cast<CConnector&>(o).HitTest(page.x, page.y);
    default: return false;
    }
}

bool IsMatrixDesign(int32_t kind) { return kind >= 19 && kind <= 32; }

} // namespace

bool CZeltoView::OpenEditorOnDoubleClick(CPoint page)
{
    if (m_pCurrent && m_pCurrent->m_nKind == OBJ_SHAPE) {
        auto* shape = dynamic_cast<CDrawObject*>(m_pCurrent);
        if (shape && shape->m_nCategory == kCalloutCategory)
            return OpenCalloutEditor(shape) != nullptr;
    }
    CDiagramObject* found = nullptr;
    for (POSITION pos = m_objects.GetTailPosition(); pos && !found;) {
        auto* o = static_cast<CDiagramObject*>(m_objects.GetPrev(pos));
        if (o && OpensOnDoubleClick(*o, page))
            found = o;
    }
    if (!found)
        return false;
    // The object becomes current; whether it is selected stays as it was.
    m_pCurrent = found;
    m_bObjectHit = TRUE;
    switch (found->m_nKind) {
    case OBJ_TEXT: return OpenTextEditor(found) || g_pInplaceEditor;
    case OBJ_TEXTART: return OpenTextArtEditor(found) != nullptr;
    case OBJ_CONNECTOR: return OpenConnectorLabelEditor(found) != nullptr;
    default: break;
    }
    auto* table = dynamic_cast<CTableObject*>(found);
    if (!table)
        return false;
    CRect rc;
    TableCellRecord* cell = table->CellFromPoint(rc, page.x, page.y);
    m_nEditRow = cell ? cell->nRow : -1;
    m_nEditColumn = cell ? cell->nColumn : -1;
    if (IsMatrixDesign(table->m_nTableKind))
        return false;
    if (!cell)
        return table->m_nHeaderEdit == 3 && OpenTableTitleEditor(table, rc);
    const int32_t hit = table->m_nHeaderEdit;
    if (hit == 3)
        return false;
    // A heading's text goes back to the heading selected: the one opened here, never one a
    // click on another table or heading left selected.
    if (hit == 1 || hit == 2) {
        table->m_nSelType = hit == 1 ? 2 : 1;
        table->m_nSelFirst = table->m_nSelLast = hit == 1 ? cell->nColumn : cell->nRow;
    }
    return OpenTableCellEditor(table, cell, rc, false);
}

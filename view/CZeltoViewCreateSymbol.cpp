// The symbol tools: an outline from the shared symbol record (mode 4), a record of a symbol
// library file (mode 8) and a character of a font (mode 10), each placed at the press point.
#include "view/CZeltoView.h"

#include "core/FloatToInt.h"
#include "core/LibraryRecordFiles.h"
#include "libraries/CSymbolObject.h"
#include "libraries/CXCharMap.h"
#include "platform/mfc/AfxMessageBox.h"

namespace {

// The size a symbol takes when its outline has no extent.
constexpr int32_t kEmptyOutlineWidth = 100;
constexpr int32_t kEmptyOutlineHeight = 80;

void CentreRotation(CDiagramObject& o)
{
    o.m_ptRotateCenter = CPoint(ClampToInt((int64_t(o.m_rcBounds.left) + o.m_rcBounds.right) / 2),
                                ClampToInt((int64_t(o.m_rcBounds.top) + o.m_rcBounds.bottom) / 2));
}

} // namespace

CDiagramObject* CZeltoView::MakeRecordSymbolAt(int32_t x, int32_t y) const
{
    const SymbolFileRecord& record = g_symbolRecord;
    if (record.count <= 0 || record.count > kMaxRecordPoints)
        return nullptr;
    auto* symbol = new CSymbolObject(record.points, record.types, record.count);
    CRect& b = symbol->m_rcBounds;
    const int32_t w = b.right > 0 && b.bottom > 0 ? b.right : kEmptyOutlineWidth;
    const int32_t h = b.right > 0 && b.bottom > 0 ? b.bottom : kEmptyOutlineHeight;
    b = CRect(x, y, ClampToInt(int64_t(x) + w), ClampToInt(int64_t(y) + h));
    symbol->m_nPage = m_nPageIndex;
    symbol->m_nLayer = m_nCurrentLayer;
    symbol->m_clrFill = m_clrNewFill;
    symbol->m_bSelected = TRUE;
    CentreRotation(*symbol);
    return symbol;
}

BOOL CZeltoView::PlaceSymbol(int32_t x, int32_t y)
{
    CDiagramObject* symbol = MakeRecordSymbolAt(x, y);
    if (!symbol)
        return FALSE;
    // The tool stays armed: every press stamps another copy.
    AddCreatedObject(symbol);
    return TRUE;
}

BOOL CZeltoView::PlaceFontCharacter(int32_t x, int32_t y)
{
    auto* symbol = new CSymbolObject(m_strToolFontName, m_nToolCharCode);
    const int32_t side = m_strToolFontName.CompareNoCase(CString("Symbol")) == 0 ? 20 : 100;
    symbol->m_rcBounds = CRect(x, y, ClampToInt(int64_t(x) + side), ClampToInt(int64_t(y) + side));
    symbol->m_bSelected = TRUE;
    symbol->m_clrFill = m_clrNewFill;
    CentreRotation(*symbol);
    AddCreatedObject(symbol);
    m_nToolMode = 0;
    return TRUE;
}

BOOL CZeltoView::InsertSymbolAt(int32_t x, int32_t y)
{
    if (ReadSymbolRecord(m_strPendingSymbolFile, m_nPendingSymbolId) == 0)
        return FALSE;
    CDiagramObject* symbol = MakeRecordSymbolAt(x, y);
    if (!symbol)
        return FALSE;
    AddCreatedObject(symbol);
    ResetToolState();
    return TRUE;
}

void CZeltoView::OnDrawCharacter()
{
    CXCharMap map;
    if (map.DoModal() != IDOK)
        return;
    m_strToolFontName = map.m_strFontName;
    m_nToolCharCode = map.m_nLeftCol + 16 * map.m_nLeftRow + 33;
    m_nToolMode = 10;
}

// The text commands of the page view: paragraph settings, fonts, alignment, line spacing,
// bullets, drop caps, curved baselines and text flowing around a picture.
#include "view/CZeltoView.h"

#include "calendar/CCalendarObject.h"
#include "connectors/CConnector.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CColorDialog.h"
#include "platform/mfc/CFontDialog.h"
#include "platform/mfc/MulDiv.h"
#include "table/CTableObject.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "text/CSpellCheckDlg.h"
#include "text/CTextSizeDlg.h"
#include "view/TextCommands.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

CTextObject& Text(CDiagramObject* o) { return static_cast<CTextObject&>(*o); }
bool IsText(const CDiagramObject* o) { return o && o->m_nKind == OBJ_TEXT; }
bool IsArt(const CDiagramObject* o) { return o && o->m_nKind == OBJ_TEXTART; }
void Toggle(BOOL& flag) { flag = flag == 1 ? 0 : 1; }

// ---------------------------------------------------------------- paragraph and spacing

bool ParagraphIndent(CZeltoView&, CDiagramObject* o, UINT) { Toggle(Text(o).m_bParagraphIndent); return true; }
bool FirstLineIndent(CZeltoView&, CDiagramObject* o, UINT) { Toggle(Text(o).m_bFirstLineIndent); return true; }
bool Vertical(CZeltoView&, CDiagramObject* o, UINT) { Toggle(Text(o).m_bVertical); return true; }

bool ParagraphSpaceIncrease(CZeltoView&, CDiagramObject* o, UINT)
{
    CTextObject& t = Text(o);
    t.m_fParagraphSpacing += 1;
    if (t.m_fParagraphSpacing > 0)
        t.m_bParagraphSpacing = 1;
    return true;
}

bool ParagraphSpaceDecrease(CZeltoView&, CDiagramObject* o, UINT)
{
    CTextObject& t = Text(o);
    t.m_fParagraphSpacing -= 1;
    if (t.m_fParagraphSpacing < 0) {
        t.m_fParagraphSpacing = 0;
        t.m_bParagraphSpacing = 0;
    }
    return true;
}

bool LineSpacingIncrease(CZeltoView&, CDiagramObject* o, UINT)
{
    Text(o).m_fLineSpacing = std::min(Text(o).m_fLineSpacing + 0.5f, 3.0f);
    return true;
}

bool LineSpacingDecrease(CZeltoView&, CDiagramObject* o, UINT)
{
    Text(o).m_fLineSpacing = std::max(Text(o).m_fLineSpacing - 0.5f, 1.0f);
    return true;
}

bool LineSpacingPreset(CZeltoView&, CDiagramObject* o, UINT id)
{
    struct Preset {
        UINT id;
        float spacing;
    };
    static constexpr Preset kPresets[] = {{33038, 1.0f}, {33034, 1.5f}, {33035, 2.0f}, {33036, 2.5f}, {33037, 3.0f}};
    for (const Preset& p : kPresets)
        if (p.id == id)
            Text(o).m_fLineSpacing = p.spacing;
    return true;
}

// ---------------------------------------------------------------- alignment

bool AlignText(CDiagramObject* o, int32_t align, bool clearHyphenation)
{
    if (IsText(o)) {
        Text(o).m_nAlign = align;
        if (clearHyphenation)
            Text(o).m_bHyphenate = 0;
    } else if (IsArt(o)) {
        static_cast<CTextArtObject&>(*o).m_nAlign = align;
    }
    return true;
}

bool HyphenJustify(CZeltoView&, CDiagramObject* o, UINT) { Text(o).m_nAlign = 73; return true; }
bool Justify(CZeltoView&, CDiagramObject* o, UINT) { Text(o).m_nAlign = 72; return true; }

bool LeftHyphenate(CZeltoView&, CDiagramObject* o, UINT)
{
    Text(o).m_nAlign = 0;
    Text(o).m_bHyphenate = 1;
    return true;
}

bool AlignLeftOrTop(CZeltoView&, CDiagramObject* o, UINT) { return AlignText(o, 0, true); }
bool AlignMiddle(CZeltoView&, CDiagramObject* o, UINT) { return AlignText(o, 4, true); }
bool AlignBottom(CZeltoView&, CDiagramObject* o, UINT) { return AlignText(o, 8, true); }
bool AlignRight(CZeltoView&, CDiagramObject* o, UINT) { return AlignText(o, 2, false); }
bool AlignCenter(CZeltoView&, CDiagramObject* o, UINT) { return AlignText(o, 1, false); }

// ---------------------------------------------------------------- bullets

bool NumberBullet(CZeltoView& v, CDiagramObject*, UINT) { v.SetTextBullet(1, 1, 1); return true; }
bool SymbolBullet(CZeltoView& v, CDiagramObject*, UINT) { v.SetTextBullet(1, 2, 2); return true; }

// ---------------------------------------------------------------- fonts of the selection

bool FontName(CZeltoView& v, CDiagramObject* o, UINT)
{
    const CString& face = v.m_strPendingFontName;
    switch (o->m_nKind) {
    case OBJ_TEXT: Text(o).m_strFontFace = face; return true;
    case OBJ_CALENDAR: static_cast<CCalendarObject&>(*o).m_strDayFont = face; return true;
    case OBJ_TABLE: static_cast<CTableObject&>(*o).m_strCellFont = face; return true;
    case OBJ_TEXTART: static_cast<CTextArtObject&>(*o).m_strFontFace = face; return true;
    case OBJ_CONNECTOR: static_cast<CConnector&>(*o).m_strFontFace = face; return true;
    default: return false;
    }
}

bool FontSize(CZeltoView& v, CDiagramObject* o, UINT)
{
    const int32_t size = v.m_nPendingFontSize;
    switch (o->m_nKind) {
    case OBJ_TEXT: Text(o).m_nFontSize = size; return true;
    case OBJ_CALENDAR: static_cast<CCalendarObject&>(*o).m_nDayFontSize = size; return true;
    case OBJ_TABLE: static_cast<CTableObject&>(*o).m_nCellFontSize = size; return true;
    case OBJ_TEXTART: static_cast<CTextArtObject&>(*o).m_nFontSize = size; return true;
    case OBJ_CONNECTOR: static_cast<CConnector&>(*o).m_nFontSize = size; return true;
    default: return false;
    }
}

// The cell of the view's current table cell, or null.
TableCellRecord* CurrentCell(CZeltoView& v, CDiagramObject* o)
{
    return static_cast<CTableObject&>(*o).CellAt(v.m_nEditRow, v.m_nEditColumn);
}

bool Bold(CZeltoView& v, CDiagramObject* o, UINT)
{
    switch (o->m_nKind) {
    case OBJ_TEXT: Toggle(Text(o).m_bBold); return true;
    case OBJ_CALENDAR: Toggle(static_cast<CCalendarObject&>(*o).m_bDayBold); return true;
    case OBJ_TABLE:
        if (TableCellRecord* cell = CurrentCell(v, o))
            cell->nStyle ^= 1;
        return true;
    case OBJ_TEXTART: Toggle(static_cast<CTextArtObject&>(*o).m_bBold); return true;
    case OBJ_CONNECTOR: Toggle(static_cast<CConnector&>(*o).m_bLabelBold); return true;
    default: return false;
    }
}

bool Italic(CZeltoView& v, CDiagramObject* o, UINT)
{
    switch (o->m_nKind) {
    case OBJ_TEXT: Toggle(Text(o).m_bItalic); return true;
    case OBJ_CALENDAR: Toggle(static_cast<CCalendarObject&>(*o).m_bDayItalic); return true;
    case OBJ_TABLE:
        if (TableCellRecord* cell = CurrentCell(v, o))
            cell->nStyle ^= 2;
        return true;
    case OBJ_TEXTART: Toggle(static_cast<CTextArtObject&>(*o).m_bItalic); return true;
    case OBJ_CONNECTOR: Toggle(static_cast<CConnector&>(*o).m_bLabelItalic); return true;
    default: return false;
    }
}

bool Underline(CZeltoView& v, CDiagramObject* o, UINT)
{
    switch (o->m_nKind) {
    case OBJ_TEXT: Toggle(Text(o).m_bUnderline); return true;
    case OBJ_TEXTART: Toggle(static_cast<CTextArtObject&>(*o).m_bUnderline); return true;
    case OBJ_TABLE:
        if (TableCellRecord* cell = CurrentCell(v, o))
            Toggle(cell->bUnderline);
        return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- drop caps

bool DropCapRows(CZeltoView&, CDiagramObject* o, UINT id)
{
    struct Rows {
        UINT id;
        int32_t rows;
    };
    static constexpr Rows kRows[] = {{33393, 0}, {33392, 1}, {33387, 2}, {33388, 3}, {33389, 4}, {33390, 5}};
    for (const Rows& r : kRows)
        if (r.id == id)
            Text(o).m_nDropCapRows = r.rows;
    return true;
}

bool DropCapRowsIncrease(CZeltoView&, CDiagramObject* o, UINT)
{
    Text(o).m_nDropCapRows = std::min(Text(o).m_nDropCapRows + 1, 5);
    return true;
}

bool DropCapRowsDecrease(CZeltoView&, CDiagramObject* o, UINT)
{
    Text(o).m_nDropCapRows = std::max(Text(o).m_nDropCapRows - 1, 0);
    return true;
}

bool DropCapStep(CZeltoView&, CDiagramObject* o, UINT id)
{
    CTextObject& t = Text(o);
    switch (id) {
    case 33645: t.m_nDropCapSizeDelta += 2; break;
    case 33646: t.m_nDropCapSizeDelta -= 2; break;
    case 33651: t.m_nDropCapGap += 2; break;
    case 33652: t.m_nDropCapGap -= 2; break;
    case 33649: t.m_nDropCapOffsetX -= 2; break;
    case 33650: t.m_nDropCapOffsetX += 2; break;
    case 33647: t.m_nDropCapOffsetY -= 2; break;
    case 33648: t.m_nDropCapOffsetY += 2; break;
    default: return false;
    }
    return true;
}

bool DropCapBold(CZeltoView&, CDiagramObject* o, UINT) { Toggle(Text(o).m_bDropCapBold); return true; }

// ---------------------------------------------------------------- curved baseline and picture

bool WrapText(CZeltoView&, CDiagramObject* o, UINT id)
{
    struct Shape {
        UINT id;
        int32_t shape;
    };
    static constexpr Shape kShapes[] = {{718, 1}, {33478, 2}, {719, 3}, {1816, 4}, {727, 5}};
    for (const Shape& s : kShapes)
        if (s.id == id) {
            Text(o).m_nTextMode = 2;
            Text(o).m_nWrapTextShape = s.shape;
        }
    return true;
}

bool NoWrapText(CZeltoView&, CDiagramObject* o, UINT)
{
    Text(o).m_nTextMode = 1;
    Text(o).m_nWrapTextShape = 0;
    return true;
}

bool NoWrapPicture(CZeltoView&, CDiagramObject* o, UINT)
{
    Text(o).m_nWrapPicture = 0;
    Text(o).m_rcWrapPicture.SetRectEmpty();
    return true;
}

bool WrapPicture(CZeltoView& v, CDiagramObject*, UINT id) { return v.WrapTextAroundPicture(id); }

// ---------------------------------------------------------------- dialogs

bool FontDialog(CZeltoView& v, CDiagramObject*, UINT) { return v.OnTextFontDialog(); }
bool SizeDialog(CZeltoView& v, CDiagramObject*, UINT) { return v.OnTextSizeDialog(); }
bool DropCapColor(CZeltoView& v, CDiagramObject* o, UINT)
{
    CColorDialog dlg;
    if (dlg.DoModal() != IDOK)
        return false;
    v.BeginUndoStep(3);
    v.RecordUndoBefore(o);
    Text(o).m_clrDropCap = dlg.GetColor();
    v.RecordUndoAfter(o);
    v.EndUndoStep();
    return true;
}
bool Spelling(CZeltoView& v, CDiagramObject*, UINT) { return v.OnSpellingCheck(); }

using T = TextTarget;
constexpr TextCommand kTextCommands[] = {
    {516, T::Text, ParagraphIndent, false},
    {524, T::Text, FirstLineIndent, false},
    {523, T::Text, ParagraphSpaceIncrease, false},
    {527, T::Text, ParagraphSpaceDecrease, false},
    {714, T::Text, Vertical, false},
    {570, T::Text, HyphenJustify, false},
    {712, T::Text, Justify, true},
    {199, T::Text, LeftHyphenate, true},
    {707, T::TextOrArt, AlignLeftOrTop, true},
    {33249, T::TextOrArt, AlignLeftOrTop, true},
    {33250, T::TextOrArt, AlignMiddle, true},
    {33251, T::TextOrArt, AlignBottom, true},
    {708, T::TextOrArt, AlignRight, true},
    {709, T::TextOrArt, AlignCenter, true},
    {784, T::Text, LineSpacingIncrease, false},
    {33445, T::Text, LineSpacingDecrease, false},
    {33038, T::Text, LineSpacingPreset, false},
    {33034, T::Text, LineSpacingPreset, false},
    {33035, T::Text, LineSpacingPreset, false},
    {33036, T::Text, LineSpacingPreset, false},
    {33037, T::Text, LineSpacingPreset, false},
    {576, T::TextMode1, NumberBullet, false},
    {577, T::TextMode1, SymbolBullet, false},
    {701, T::Selection, FontName, true},
    {715, T::Selection, FontSize, true},
    {33425, T::Run, FontDialog, true},
    {33913, T::Run, SizeDialog, true},
    {702, T::Selection, Bold, true},
    {703, T::Selection, Italic, true},
    {704, T::Selection, Underline, true},
    {33393, T::Text, DropCapRows, true},
    {33392, T::Text, DropCapRows, true},
    {33387, T::Text, DropCapRows, true},
    {33388, T::Text, DropCapRows, true},
    {33389, T::Text, DropCapRows, true},
    {33390, T::Text, DropCapRows, true},
    {1815, T::Text, DropCapRowsIncrease, true},
    {33950, T::Text, DropCapRowsDecrease, true},
    {33645, T::TextDropCap, DropCapStep, true},
    {33646, T::TextDropCap, DropCapStep, true},
    {33651, T::TextDropCap, DropCapStep, true},
    {33652, T::TextDropCap, DropCapStep, true},
    {33649, T::TextDropCap, DropCapStep, true},
    {33650, T::TextDropCap, DropCapStep, true},
    {33647, T::TextDropCap, DropCapStep, true},
    {33648, T::TextDropCap, DropCapStep, true},
    {33635, T::TextDropCap, DropCapBold, true},
    {33653, T::TextUnfilled, DropCapColor, true},
    {718, T::TextMode12, WrapText, true},
    {33478, T::TextMode12, WrapText, true},
    {719, T::TextMode12, WrapText, true},
    {1816, T::TextMode12, WrapText, true},
    {727, T::TextMode12, WrapText, true},
    {728, T::TextMode2, NoWrapText, true},
    {1810, T::WrapPicture, WrapPicture, true},
    {1811, T::WrapPicture, WrapPicture, true},
    {1812, T::WrapPicture, WrapPicture, true},
    {1813, T::WrapPicture, WrapPicture, true},
    {1814, T::TextMode1, NoWrapPicture, true},
    {102, T::Run, Spelling, false},
};

// Whether the current object is the row's target.
bool TargetReady(const CZeltoView& v, TextTarget target)
{
    const CDiagramObject* c = v.m_pCurrent;
    switch (target) {
    case T::Text: return IsText(c);
    case T::TextMode1:
    case T::WrapPicture: return IsText(c) && static_cast<const CTextObject*>(c)->m_nTextMode == 1;
    case T::TextMode12: {
        if (!IsText(c))
            return false;
        const int32_t mode = static_cast<const CTextObject*>(c)->m_nTextMode;
        return mode == 1 || mode == 2;
    }
    case T::TextMode2: return IsText(c) && static_cast<const CTextObject*>(c)->m_nTextMode == 2;
    case T::TextDropCap: return IsText(c) && static_cast<const CTextObject*>(c)->m_nDropCapRows > 0;
    case T::TextUnfilled: return IsText(c) && !c->m_bFilled && c->m_nFillType == 0;
    case T::TextOrArt: return IsText(c) || IsArt(c);
    case T::Selection:
    case T::Run: return true;
    }
    return false;
}

} // namespace

std::span<const TextCommand> TextCommandTable() { return kTextCommands; }

const TextCommand* FindTextCommand(UINT id)
{
    for (const TextCommand& row : kTextCommands)
        if (row.nId == id)
            return &row;
    return nullptr;
}

void CZeltoView::OnTextCommand(UINT id)
{
    const TextCommand* row = FindTextCommand(id);
    if (!row || !TargetReady(*this, row->target))
        return;
    bool changed = false;
    switch (row->target) {
    case T::Run:
    case T::WrapPicture:
    case T::TextUnfilled:
        // These record their own step, after their dialog or test.
        changed = row->change(*this, m_pCurrent, id);
        break;
    case T::Selection:
        if (id == 701 && (!m_pCurrent || m_strPendingFontName.IsEmpty()))
            return;
        changed = ChangeSelectedTexts([&](CDiagramObject& o) { return row->change(*this, &o, id); });
        break;
    default:
        if (row->bUndo) {
            BeginUndoStep(3);
            RecordUndoBefore(m_pCurrent);
        }
        changed = row->change(*this, m_pCurrent, id);
        if (row->bUndo) {
            RecordUndoAfter(m_pCurrent);
            EndUndoStep();
        }
        break;
    }
    if (!changed)
        return;
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

bool CZeltoView::ChangeSelectedTexts(const std::function<bool(CDiagramObject&)>& change)
{
    BeginUndoStep(3);
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(m_objects.GetNext(pos));
        if (!o || o->m_bLocked || !o->m_bSelected)
            continue;
        RecordUndoBefore(o);
        change(*o);
        RecordUndoAfter(o);
    }
    EndUndoStep();
    return true;
}

void CZeltoView::SetTextBullet(BOOL on, int32_t kind, int32_t style)
{
    if (!IsText(m_pCurrent) || Text(m_pCurrent).m_nTextMode != 1)
        return;
    CTextObject& t = Text(m_pCurrent);
    t.m_bBullets = on;
    t.m_nBulletKind = kind;
    t.m_nBulletStyle = style;
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

bool CZeltoView::WrapTextAroundPicture(UINT id)
{
    if (!IsText(m_pCurrent) || Text(m_pCurrent).m_nTextMode != 1 || CountSelected() != 2)
        return false;
    CDiagramObject* picture = nullptr;
    for (POSITION pos = m_objects.GetHeadPosition(); pos && !picture;) {
        auto* o = static_cast<CDiagramObject*>(m_objects.GetNext(pos));
        if (o && o->m_bSelected && o != m_pCurrent)
            picture = o;
    }
    CTextObject& text = Text(m_pCurrent);
    CRect overlap;
    if (!picture || !overlap.IntersectRect(picture->m_rcBounds, text.m_rcBounds))
        return false;
    struct Place {
        UINT id;
        int32_t wrap;
    };
    static constexpr Place kPlaces[] = {{1810, 1}, {1811, 4}, {1812, 3}, {1813, 2}};
    const auto place = std::find_if(std::begin(kPlaces), std::end(kPlaces), [id](const Place& p) { return p.id == id; });
    if (place == std::end(kPlaces))
        return false;
    if (id == 1810)
        picture->m_rcBounds.OffsetRect(text.m_rcBounds.left - picture->m_rcBounds.left,
                                       text.m_rcBounds.top - picture->m_rcBounds.top);
    BeginUndoStep(3);
    RecordUndoBefore(&text);
    text.m_rcWrapPicture = picture->m_rcBounds;
    text.m_nWrapPicture = place->wrap;
    if (id == 1810)
        text.m_nDropCapRows = 0;
    RecordUndoAfter(&text);
    EndUndoStep();
    return true;
}

bool CZeltoView::OnTextFontDialog()
{
    CDiagramObject* c = m_pCurrent;
    if (!IsText(c) && !IsArt(c))
        return false;
    LOGFONT lf;
    const CString face = IsText(c) ? Text(c).m_strFontFace : static_cast<CTextArtObject&>(*c).m_strFontFace;
    const int32_t size = IsText(c) ? Text(c).m_nFontSize : static_cast<CTextArtObject&>(*c).m_nFontSize;
    // A point font of `size` tenths of a point on a 96 dpi screen.
    lf.lfHeight = -MulDiv(size, 96, 720);
    const QString name = face.ToQString().left(int(std::size(lf.lfFaceName)) - 1);
    std::copy(name.utf16(), name.utf16() + name.size(), lf.lfFaceName);
    CFontDialog dlg(&lf);
    if (dlg.DoModal() != IDOK)
        return false;
    const CString chosen = dlg.GetFaceName();
    // Only the face is taken; size and style chosen in the dialog are not applied.
    return ChangeSelectedTexts([&](CDiagramObject& o) {
        if (IsText(&o))
            Text(&o).m_strFontFace = chosen;
        else if (IsArt(&o))
            static_cast<CTextArtObject&>(o).m_strFontFace = chosen;
        return true;
    });
}

bool CZeltoView::OnTextSizeDialog()
{
    if (!IsText(m_pCurrent) && !IsArt(m_pCurrent))
        return false;
    CTextSizeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return false;
    bool ok = false;
    const int32_t size = dlg.m_strSize.ToQString().trimmed().toInt(&ok);
    // A text that is not a positive number would set every size to 0: nothing changes.
    if (!ok || size <= 0)
        return false;
    return ChangeSelectedTexts([&](CDiagramObject& o) {
        if (IsText(&o))
            Text(&o).m_nFontSize = size;
        else if (IsArt(&o))
            static_cast<CTextArtObject&>(o).m_nFontSize = size;
        return true;
    });
}

bool CZeltoView::OnSpellingCheck()
{
    CSpellCheckDlg dlg(this);
    dlg.DoModal();
    // The corrections are written straight into the objects without an undo step; they are
    // still changes to save.
    if (dlg.TextsChanged() && g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
    if (m_pWindow)
        m_pWindow->UpdateNow();
    return false;
}

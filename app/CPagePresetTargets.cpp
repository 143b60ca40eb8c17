#include "app/CPagePresetTargets.h"

#include "core/CDiagramObject.h"
#include "document/CZeltoDoc.h"
#include "editing/FillCommands.h"
#include "table/TableRecords.h"
#include "text/CInplaceEditor.h"
#include "view/CZeltoView.h"

namespace {
// Every setter but the symbol folders, which need a library pane to show.
using S = PresetSetter;
constexpr uint32_t kPageSetters = S::SelectionShadow | S::CastShadow | S::BevelShadow | S::GlossEffect |
                                  S::ExtrudeEffect | S::Fancy3DEffect | S::SelectionFillColor |
                                  S::SelectionLineColor | S::SelectionLineWidth | S::SelectionLineStyle |
                                  S::SelectionShadowColor | S::SelectionGradientFill | S::StyleTemplate |
                                  S::LineStyleTemplate | S::HatchFill | S::TextureFill | S::CurveBrush |
                                  S::TextBullet | S::PendingFontName | S::PendingFontSize | S::FormCell;
}

bool CPagePresetTargets::Supports(uint32_t setters) const
{
    const uint32_t supported = kPageSetters | (m_showFolder ? uint32_t(S::SymbolFolder) : 0u);
    return m_pPage && (setters & ~supported) == 0;
}

void CPagePresetTargets::ShowSymbolFolder(int32_t library, const CString&, const CString& folder, const CString& name)
{
    if (m_showFolder)
        m_showFolder(library, folder, name);
}

FormCellStyle* CPagePresetTargets::EditedFormCell()
{
    m_pEditedCell = nullptr;
    if (!m_pPage || !m_pPage->m_pCurrent || m_pPage->m_pCurrent->m_nKind != OBJ_TABLE || !g_pInplaceEditor ||
        g_pInplaceEditor->View() != m_pPage || !g_pInplaceEditor->m_pCell)
        return nullptr;
    m_pEditedCell = g_pInplaceEditor->m_pCell;
    const TableCellRecord& cell = *m_pEditedCell;
    m_editedStyle = FormCellStyle{cell.nStyle, cell.bUnderline, cell.nSymbolSize, cell.nAlign, cell.bOwnAlign,
                                  cell.nVAlign, cell.clrText, cell.bFill};
    return &m_editedStyle;
}

void CPagePresetTargets::FormCellChanged()
{
    if (!m_pEditedCell)
        return;
    TableCellRecord& cell = *m_pEditedCell;
    cell.nStyle = m_editedStyle.nStyle;
    cell.bUnderline = m_editedStyle.bUnderline;
    cell.nSymbolSize = m_editedStyle.nSymbolSize;
    cell.nAlign = m_editedStyle.nHAlign;
    cell.bOwnAlign = m_editedStyle.bOwnAlign;
    cell.nVAlign = m_editedStyle.nVAlign;
    cell.clrText = m_editedStyle.clrText;
    cell.bFill = m_editedStyle.bFilled;
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    m_pPage->InvalidateClient();
}

int32_t CPagePresetTargets::CurrentKind() const
{
    return m_pPage && m_pPage->m_pCurrent ? m_pPage->m_pCurrent->m_nKind : 0;
}

void CPagePresetTargets::SetSelectionShadow(COLORREF color, int32_t dx, int32_t dy, int32_t alpha, BOOL soft,
                                            BOOL perspective)
{
    if (m_pPage)
        m_pPage->SetSelectionShadow(color, dx, dy, alpha, soft, perspective);
}

void CPagePresetTargets::SetCastShadow(int32_t style, float darkness, COLORREF color, int32_t dx, int32_t dy,
                                       float scaleX, float scaleY)
{
    if (m_pPage)
        m_pPage->SetCastShadow(style, darkness, color, dx, dy, scaleX, scaleY);
}

void CPagePresetTargets::SetBevelShadow(int32_t effect, int32_t style, COLORREF color, int32_t offset,
                                        int32_t intensity, int32_t angle, int32_t gradient)
{
    if (m_pPage)
        m_pPage->SetBevelShadow(effect, style, color, offset, intensity, angle, gradient);
}

void CPagePresetTargets::SetGlossEffect(int32_t style)
{
    if (m_pPage)
        m_pPage->SetGlossEffect(style);
}

void CPagePresetTargets::SetExtrudeEffect(int32_t depth, int32_t axisX, int32_t axisY, int32_t axisZ,
                                          int32_t fill3D, int32_t preset3D, COLORREF fill2, BOOL outline)
{
    if (m_pPage)
        m_pPage->SetExtrudeEffect(depth, axisX, axisY, axisZ, fill3D, preset3D, fill2, outline);
}

void CPagePresetTargets::SetFancy3DEffect(int32_t depth, COLORREF color1, COLORREF color2)
{
    if (m_pPage)
        m_pPage->SetFancy3DEffect(depth, color1, color2);
}

void CPagePresetTargets::SetSelectedCurveBrush(int32_t style, int32_t width)
{
    if (m_pPage)
        m_pPage->SetSelectedCurveBrush(style, width);
}

void CPagePresetTargets::SetSelectionFillColor(COLORREF color, int32_t transparency)
{
    if (m_pPage)
        m_pPage->SetSelectionFillColor(color, transparency);
}

void CPagePresetTargets::SetSelectionLineColor(COLORREF color, BOOL connectorsToo)
{
    if (m_pPage)
        m_pPage->SetSelectionLineColor(color, connectorsToo);
}

void CPagePresetTargets::SetSelectionLineWidth(int32_t width, BOOL connectorsToo)
{
    if (m_pPage)
        m_pPage->SetSelectionLineWidth(width, connectorsToo);
}

void CPagePresetTargets::SetSelectionLineStyle(int32_t style)
{
    if (m_pPage)
        m_pPage->SetSelectionLineStyle(style);
}

void CPagePresetTargets::SetSelectionShadowColor(COLORREF color)
{
    if (m_pPage)
        m_pPage->SetSelectionShadowColor(color);
}

void CPagePresetTargets::SetSelectionGradientFill(int32_t preset)
{
    if (m_pPage)
        m_pPage->SetSelectionGradientFill(preset);
}

void CPagePresetTargets::WriteStyleTemplate(const StyleTemplateFields& f)
{
    if (!m_pPage)
        return;
    StyleTemplate& t = m_pPage->m_style;
    t.nFillType = f.nFillType;
    if (f.nFillType == 1) {
        t.clrFill = f.clrFill;
    } else if (f.nFillType == 2) {
        t.clrFill = f.clrGradient1;
        t.clrFill2 = f.clrGradient2;
        t.byFill1Alpha = f.byAlpha1;
        t.byFill2Alpha = f.byAlpha2;
        t.nGradientStyle = f.nGradientStyle;
        t.nGradientAngle = f.nGradientAngle;
    }
    t.nEffect = f.nEffect;
    if (f.bShadowColor)
        t.clrShadow = f.clrShadow;
    if (f.bShadowAlpha)
        t.byShadowAlpha = f.byShadowAlpha;
}

void CPagePresetTargets::ApplyStyleToSelection()
{
    if (m_pPage)
        m_pPage->ApplyStyleToSelection();
}

void CPagePresetTargets::SetLineTemplateNoOutline(BOOL noOutline)
{
    if (m_pPage)
        m_pPage->m_lineStyleRecord.bNoOutline = noOutline;
}

void CPagePresetTargets::ApplyLineStyleToSelection()
{
    if (m_pPage)
        m_pPage->ApplyLineStyleToSelection();
}

void CPagePresetTargets::ApplyHatchFill(int32_t pattern, int32_t tileWidth, int32_t tileHeight)
{
    if (m_pPage)
        ::ApplyHatchFill(pattern, tileWidth, tileHeight);
}

void CPagePresetTargets::ApplyTextureFill(const CString& path)
{
    if (m_pPage)
        ::ApplyTextureFill(path);
}

void CPagePresetTargets::SetTextBullet(BOOL on, int32_t kind, int32_t style)
{
    if (m_pPage)
        m_pPage->SetTextBullet(on, kind, style);
}

void CPagePresetTargets::ApplyFontName(const CString& face)
{
    if (!m_pPage)
        return;
    m_pPage->m_strPendingFontName = face;
    m_pPage->OnTextCommand(701);
}

void CPagePresetTargets::ApplyFontSize(int32_t size)
{
    if (!m_pPage)
        return;
    m_pPage->m_nPendingFontSize = size;
    m_pPage->OnTextCommand(715);
}

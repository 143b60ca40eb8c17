/*
 * Builds and copies text objects and drives their painting, either onto a device context or into a
 * graphics supplied by the caller. Both paint routes end in DrawByMode, which picks the paragraph,
 * curved or HTML painter from m_nTextMode and restores the graphics state afterwards. An empty
 * text is settled before that dispatch, so the painters are reached only with something to draw.
 * Both constructors finish their shared setup in InitTextDefaults, which gives the object its own
 * identifier and clears its texture brush pointer.
 */
#include "text/CTextObject.h"

#include "core/CMyRectTracker.h"
#include "core/CPageViewServices.h"
#include "core/ObjectEditOps.h"
#include "core/ObjectId.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "core/ViewSettings.h"

namespace {

// Find and Replace search the text of text objects.
CString* SearchableTextOf(CDiagramObject& object)
{
    // The result points into the object itself, so writing through it changes the text in place
    // and it is valid only as long as the object lives. Both the kind and the dynamic type must
    // match, otherwise the caller gets null.
    if (object.m_nKind != OBJ_TEXT)
        return nullptr;
    auto* text = dynamic_cast<CTextObject*>(&object);
    return text ? &text->m_strText : nullptr;
}

}

// In the copy constructor this runs after the base and the members are copied, so the fresh
// identifier and the null brush replace whatever the copy brought over. Moving it earlier would
// not be possible without losing that effect.
void CTextObject::InitTextDefaults()
{
    SetSearchableTextAccess(&SearchableTextOf);
    m_nKind = OBJ_TEXT;
    m_strId = NewGuidString();
    m_pTextureBrush = nullptr;
}

CTextObject::CTextObject()
{
    InitTextDefaults();
    m_rcBounds = CRect(0, 0, 0, 0);
    m_strName = CString();
    m_strTextureFile = CString();
    m_nPage = 0;
    m_clrLine = 0;
    m_fLineWidth = 1.0f;
    m_bNoOutline = TRUE;
    m_nFillType = 0;
    m_bFilled = FALSE;
    m_clrFill = 0x7F7F7F;
    m_clrFill2 = 0xFFFFFF;
    m_byFillAlpha = 255;
    m_byFill1Alpha = 255;
    m_byFill2Alpha = 255;
    m_byShadowAlpha = 255;
    m_nPattern = 3;
    m_clrShadow = 0x7F7F7F;
    m_nEffect = 0;
    m_nShadowOffsetX = 0;
    m_nShadowOffsetY = 0;
    m_nRotation = 0;
    m_bGrouped = FALSE;
    m_rcGroup = CRect(0, 0, 0, 0);
    m_bSelected = FALSE;
    m_bLocked = FALSE;
    m_bFlipH = FALSE;
    m_bFlipV = FALSE;
    m_nPerspective = 0;
    m_n3DMode = 0;
    m_n3DFill = 2;
    m_n3DScale = 1;
    // The page view's defaults are read once, here, and replace the 16 given in the class.
    // Changing those globals later leaves existing objects as they are.
    m_nFontSize = g_nFontSize;
    m_strFontFace = g_strFontFace;
}

// The members are listed by hand. A field added to the class must be added here too, or copies
// silently take its default value instead of the source's.
CTextObject::CTextObject(const CTextObject& src) :
    CDiagramObject(src),
    m_bVertical(src.m_bVertical),
    m_strText(src.m_strText),
    m_nTextMode(src.m_nTextMode),
    m_nWrapTextShape(src.m_nWrapTextShape),
    m_bBullets(src.m_bBullets),
    m_nReserved1(src.m_nReserved1),
    m_nBulletKind(src.m_nBulletKind),
    m_nBulletStyle(src.m_nBulletStyle),
    m_bBold(src.m_bBold),
    m_bItalic(src.m_bItalic),
    m_bUnderline(src.m_bUnderline),
    m_nAlign(src.m_nAlign),
    m_nReserved2(src.m_nReserved2),
    m_byReserved(src.m_byReserved),
    m_fLineSpacing(src.m_fLineSpacing),
    m_fParagraphSpacing(src.m_fParagraphSpacing),
    m_bParagraphIndent(src.m_bParagraphIndent),
    m_nParagraphIndent(src.m_nParagraphIndent),
    m_nFirstLineIndent(src.m_nFirstLineIndent),
    m_bFirstLineIndent(src.m_bFirstLineIndent),
    m_bParagraphSpacing(src.m_bParagraphSpacing),
    m_nReserved3(src.m_nReserved3),
    m_nReserved4(src.m_nReserved4),
    m_nFontSize(src.m_nFontSize),
    m_strFontFace(src.m_strFontFace),
    m_nDropCapRows(src.m_nDropCapRows),
    m_clrDropCap(src.m_clrDropCap),
    m_bDropCapBold(src.m_bDropCapBold),
    m_nDropCapSizeDelta(src.m_nDropCapSizeDelta),
    m_nDropCapOffsetX(src.m_nDropCapOffsetX),
    m_nDropCapOffsetY(src.m_nDropCapOffsetY),
    m_nDropCapGap(src.m_nDropCapGap),
    m_nWrapPicture(src.m_nWrapPicture),
    m_rcWrapPicture(src.m_rcWrapPicture),
    m_bHyphenate(src.m_bHyphenate),
    m_bBorder(src.m_bBorder)
{
    InitTextDefaults();
}

CTextObject::~CTextObject() = default;

Gdiplus::ARGB CTextObject::OpaqueColor(COLORREF color)
{
    // COLORREF keeps red in its lowest byte while ARGB keeps blue there, so red and blue trade
    // places: 0x00112233 gives r 0x33, g 0x22, b 0x11 and the result 0xFF332211.
    const uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// Alignment 73 counts as justified only for paragraph text. The curved painter passes false, so
// underlined text with alignment 73 keeps its underline bit there.
int32_t CTextObject::TextFontStyle(bool paragraphMode) const
{
    int32_t style = Gdiplus::FontStyleRegular;
    if (m_bBold)
        style |= Gdiplus::FontStyleBold;
    if (m_bItalic)
        style |= Gdiplus::FontStyleItalic;
    // Justified lines draw their underline themselves.
    const bool justified = m_nAlign == 72 || (paragraphMode && m_nAlign == 73);
    if (m_bUnderline && !justified)
        style |= Gdiplus::FontStyleUnderline;
    return style;
}

// ---------------------------------------------------------------------------- painting

void CTextObject::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    // Content goes first so that the handles end up on top of it.
    DrawContent(pDC);
    DrawHandles(pDC);
}

void CTextObject::DrawContent(CDC* pDC)
{
    if (!pDC)
        return;
    Gdiplus::Graphics graphics(pDC);
    graphics.SetPageUnit(Gdiplus::UnitWorld);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetTextContrast(100);
    ClipToPageClip(graphics, m_rcBounds);
    if (m_strText.IsEmpty()) {
        // An empty frame stays findable on the page as a dashed outline.
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
        // GDI+ measures dashes in multiples of the pen width; at width 1 that is 6 units drawn and
        // 3 left open.
        const Gdiplus::REAL dashes[] = {6.0f, 3.0f};
        pen.SetDashPattern(dashes, 2);
        graphics.DrawRectangle(&pen, Gdiplus::Rect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.Width(),
                                                   m_rcBounds.Height()));
        return;
    }
    DrawByMode(&graphics);
}

void CTextObject::DrawToGraphics(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    // This happens before DrawByMode saves the state, so the identity transform is what gets
    // restored at the end. A caller that had its own transform must set it again. Unit, smoothing
    // and text hints stay as the caller set them, unlike in DrawContent.
    pGraphics->ResetTransform();
    if (m_strText.IsEmpty())
        return;
    DrawByMode(pGraphics);
}

void CTextObject::DrawByMode(Gdiplus::Graphics* pGraphics)
{
    // A painter's rotation never reaches the next object.
    const Gdiplus::GraphicsState state = pGraphics->Save();
    switch (m_nTextMode) {
    case 1: DrawParagraphText(pGraphics); break;
    case 2: DrawCurvedText(pGraphics); break;
    case 3: DrawHtmlText(pGraphics); break;
    default: break;
    }
    // Needed because painters change the transform; the curved one, for example, leaves it at
    // identity after each letter. A mode without a painter draws nothing but still passes through
    // here.
    pGraphics->Restore(state);
}

// A grouped object shows its handles around the group's rectangle rather than its own bounds. The
// null test on the active view must stay ahead of the IsOutputRender call.
void CTextObject::DrawHandles(CDC* pDC)
{
    if (!pDC || !g_pActiveView || g_pActiveView->IsOutputRender() || !m_bSelected)
        return;
    // Shown at every zoom, on the pixels where the page takes a press on them.
    CMyRectTracker tracker(m_bGrouped ? m_rcGroup : m_rcBounds, CRectTracker::resizeOutside);
    tracker.m_nHandleSize = 8;
    tracker.m_nHandleStyle = 7;
    tracker.m_nHandleMask = 8;
    tracker.DrawHandlesOnDevice(pDC);
}

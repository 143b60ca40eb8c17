#include "text/CTextArtObject.h"

#include "core/CMyRectTracker.h"
#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "core/ObjectId.h"
#include "core/GroupClipPath.h"
#include "platform/gdiplus/ObjectGraphics.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "text/TextArtKind.h"

#include <cmath>

namespace {

using Painter = void (CTextArtObject::*)(Gdiplus::Graphics*);

// Which styles an effect row applies to.
enum class EffectStyles : uint8_t { Any, PlainOutlinedEngravedWarped, Plain };

// What Draw paints for an effect, checked in this order before the style: the painter
// instead of the style's, or (with `bThenText`) before it under a reset world transform.
struct EffectRow {
    int32_t nEffect;
    EffectStyles styles;
    Painter painter;
    bool bThenText;
};
constexpr EffectRow kEffectRows[] = {
    {4, EffectStyles::PlainOutlinedEngravedWarped, &CTextArtObject::DrawCastShadow, true},
    {5, EffectStyles::PlainOutlinedEngravedWarped, &CTextArtObject::DrawReflection, true},
    {8, EffectStyles::Plain, &CTextArtObject::DrawLitBevel, false},
    {9, EffectStyles::Plain, &CTextArtObject::DrawGradientFrame, false},
    {7, EffectStyles::Plain, &CTextArtObject::DrawStrokedOutline, false},
    {11, EffectStyles::Plain, &CTextArtObject::DrawBlurredFill, false},
    {3, EffectStyles::Plain, &CTextArtObject::DrawGlowImage, false},
    {12, EffectStyles::Plain, &CTextArtObject::DrawInnerGlow, false},
    {13, EffectStyles::Plain, &CTextArtObject::DrawShadedBevel, false},
    {14, EffectStyles::Plain, &CTextArtObject::DrawInsetBevel, false},
    {16, EffectStyles::Any, &CTextArtObject::DrawDoubleLine, false},
};

bool EffectApplies(EffectStyles styles, int32_t nStyle)
{
    switch (styles) {
    case EffectStyles::Any: return true;
    case EffectStyles::PlainOutlinedEngravedWarped: return nStyle == 1 || nStyle == 2 || nStyle == 19 || nStyle == 22;
    case EffectStyles::Plain: return nStyle == 1;
    }
    return false;
}

// The painter of each style. Styles 4 to 16 differ only in the 3D settings they are placed
// with; 6, 17, 18 and styles outside the table paint nothing. Style 22 with sub-style 11 is
// painted by the standard painter (below).
struct StyleRow {
    int32_t nFirst;
    int32_t nLast;
    Painter painter;
};
constexpr StyleRow kStyleRows[] = {
    {1, 1, &CTextArtObject::DrawStandard},     {2, 3, &CTextArtObject::DrawOutlined},
    {4, 16, &CTextArtObject::DrawPresetStyle}, {19, 19, &CTextArtObject::DrawEngraved},
    {20, 20, &CTextArtObject::DrawEmbossed},   {21, 21, &CTextArtObject::DrawOnCurve},
    {22, 22, &CTextArtObject::DrawWarped},
};

Painter StylePainter(int32_t nStyle, int32_t nSubStyle)
{
    if (nStyle == 22 && nSubStyle == 11)
        return &CTextArtObject::DrawStandard;
    for (const StyleRow& row : kStyleRows)
        if (nStyle >= row.nFirst && nStyle <= row.nLast)
            return row.painter;
    return nullptr;
}

// The hints every text-art paint takes.
void SetTextArtHints(Gdiplus::Graphics& g)
{
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    g.SetTextContrast(100);
}

} // namespace

Gdiplus::Pen TextArtRoundPen(const Gdiplus::Color& color, float width)
{
    Gdiplus::Pen pen(color, width);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    return pen;
}

TextArtFace::TextArtFace(const CTextArtObject& art, int32_t nAlign, int32_t nFormatFlags) :
    family(art.m_strFontFace.ToQString()),
    format(nFormatFlags)
{
    format.SetAlignment(CTextArtObject::AlignmentOf(nAlign));
}

// ---------------------------------------------------------------------------- construction

void CTextArtObject::InitTextArtDefaults()
{
    RegisterTextArtKind();
    m_nKind = OBJ_TEXTART;
    m_strId = NewGuidString();
}

CTextArtObject::CTextArtObject()
{
    InitTextArtDefaults();
    m_rcBounds = CRect(0, 0, 0, 0);
    m_nPage = 0;
    m_bSelected = FALSE;
    m_bLocked = FALSE;
    m_bFilled = FALSE;
    m_bNoOutline = TRUE;
    m_fLineWidth = 1.0f;
    m_fLine2Width = 4.0f;
    m_nDashStyle = 0;
    m_clrLine = 0x000000;
    m_clrLine2 = 0x00FFFF;
    m_clrFill = 0x7F7F7F;
    m_clrFill2 = 0xF8E4D8;
    m_clrShadow = 0x7F7F7F;
    m_byFillAlpha = m_byFill1Alpha = m_byFill2Alpha = m_byLineAlpha = m_byShadowAlpha = 255;
    m_nFillType = 1;
    m_nGradientStyle = 1;
    m_nEffect = m_nEffectStyle = m_nShadowDir = m_nShadowOffsetX = m_nShadowOffsetY = 0;
    m_nRotation = 0;
    m_nPerspective = 0;
    for (Gdiplus::PointF& p : m_ptPerspective)
        p = Gdiplus::PointF(0.0f, 0.0f);
    m_bFlipH = m_bFlipV = m_bGrouped = FALSE;
    m_rcGroup = CRect(0, 0, 0, 0);
    m_nPatternTileW = m_nPatternTileH = 40;
    m_nPatternLineWidth = 4;
    m_nPatternSymbol = -1;
    m_strPatternSymbolFile = CString();
    m_n3DMode = 0;
    m_n3DPreset = 1;
    m_n3DFill = 2;
    m_n3DAxisX = 15;
    m_n3DAxisY = -10;
    m_n3DScale = 9;
    m_f3DDepth = 5.0f;
    m_bClipByObject = FALSE;
    m_nClipMode = -1;
    m_strGroupId = CString();
    m_bLinkSource = m_bLinkTarget = FALSE;
    m_strLinkId = CString();
    m_strTextureFile = CString();
    m_fGradientOffsetX = m_fGradientOffsetY = m_fFocusScaleX = m_fFocusScaleY = 0.0f;
}

// The base copy keeps every stored attribute, so that undo and the clipboard give back the
// object as it was (light settings and second outline width included).
CTextArtObject::CTextArtObject(const CTextArtObject& src) :
    CDiagramObject(src),
    m_strText(src.m_strText),
    m_bBold(src.m_bBold),
    m_bItalic(src.m_bItalic),
    m_bUnderline(src.m_bUnderline),
    m_nArtStyle(src.m_nArtStyle),
    m_nArtSubStyle(src.m_nArtSubStyle),
    m_nAlign(src.m_nAlign),
    m_nFontSize(src.m_nFontSize),
    m_strFontFace(src.m_strFontFace),
    m_nFaceSetting(src.m_nFaceSetting)
{
    InitTextArtDefaults();
    // A copy is linked to nothing and makes its own caches.
    m_bLinkSource = m_bLinkTarget = FALSE;
    m_strLinkId = CString();
    Build3DModelOfCopy();
}

CTextArtObject::~CTextArtObject() = default;

// ---------------------------------------------------------------------------- measuring

Gdiplus::StringAlignment CTextArtObject::AlignmentOf(int32_t nAlign)
{
    if (nAlign == 0)
        return Gdiplus::StringAlignmentNear;
    if (nAlign == 2)
        return Gdiplus::StringAlignmentFar;
    return Gdiplus::StringAlignmentCenter;
}

int32_t CTextArtObject::FontStyleWord(bool withUnderline) const
{
    int32_t style = Gdiplus::FontStyleRegular;
    if (m_bBold)
        style |= Gdiplus::FontStyleBold;
    if (m_bItalic)
        style |= Gdiplus::FontStyleItalic;
    if (withUnderline && m_bUnderline)
        style |= Gdiplus::FontStyleUnderline;
    return style;
}

float CTextArtObject::WidenedWidth(float w) const
{
    // Bold glyphs and script faces run wider than the regular face measures.
    if (m_bBold)
        w = w + w / 6.0f;
    if (m_strFontFace.ToQString().contains(QStringLiteral("Script"), Qt::CaseSensitive))
        w = w + w / 6.0f;
    return w;
}

Gdiplus::RectF CTextArtObject::MeasureLayoutBox(Gdiplus::Graphics& graphics, const Gdiplus::FontFamily& family,
                                                const Gdiplus::StringFormat& format) const
{
    const float left = float(m_rcBounds.left);
    const float top = float(m_rcBounds.top);
    const Gdiplus::Font font(&family, float(m_nFontSize), Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::RectF measured;
    graphics.MeasureString(m_strText.ToQString(), &font, Gdiplus::RectF(left, top, 2000.0f, 2000.0f), &format,
                           &measured);
    return Gdiplus::RectF(left, top, WidenedWidth(measured.Width), measured.Height);
}

void CTextArtObject::AddTextToPath(Gdiplus::GraphicsPath& path, const Gdiplus::FontFamily& family, int32_t nStyle,
                                   const Gdiplus::RectF& box, const Gdiplus::StringFormat& format,
                                   const CString* pText) const
{
    path.AddString((pText ? *pText : m_strText).ToQString(), &family, nStyle, float(m_nFontSize), box, &format);
}

void CTextArtObject::StoreMeasuredBox(const Gdiplus::RectF& box)
{
    const CRect before = m_rcBounds;
    m_rcBounds.right = ClampToInt(int64_t(m_rcBounds.left) + TruncToInt(box.Width));
    m_rcBounds.bottom = ClampToInt(int64_t(m_rcBounds.top) + TruncToInt(box.Height));
    // The extruded model is laid out in the box: one built in the box the text was placed
    // with would draw apart from the one a reopened document builds in the measured box.
    if (m_n3DMode == 1 && m_rcBounds != before)
        Build3DModel();
}

void CTextArtObject::ResetPerspectiveCorners(float x, float y, float w, float h)
{
    m_ptPerspective[0] = Gdiplus::PointF(x, y);
    m_ptPerspective[1] = Gdiplus::PointF(x + w, y);
    m_ptPerspective[2] = Gdiplus::PointF(x, y + h);
    m_ptPerspective[3] = Gdiplus::PointF(x + w, y + h);
}

// ---------------------------------------------------------------------------- outline

void CTextArtObject::ApplyTextPathEffects(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    if (m_nPerspective == 1 || m_nPerspective == 2)
        ApplyPerspective(pPath);
    if (m_n3DMode != 0) {
        const Gdiplus::RectF box = ToRectF(m_rcBounds);
        const float d = m_f3DDepth;
        const int32_t sign = PresetLean();
        // A tilt of a box without area would divide by its size.
        if (sign != 0 && box.Width > 0.0f && box.Height > 0.0f && std::isfinite(d)) {
            const float e = float(sign) * d;
            const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
            const Gdiplus::PointF dest[4] = {{x, y - e}, {x + w, y + e}, {x, y + h - e}, {x + w, y + h + e}};
            pPath->Warp(dest, 4, box, nullptr, Gdiplus::WarpModePerspective, 0.25f);
        }
    }
    if (pPath != &m_path) {
        m_path.Reset();
        m_path.AddPath(pPath, FALSE);
        m_path.SetFillMode(pPath->GetFillMode());
    }
}

void CTextArtObject::BuildMeasuredTextPath(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath)
{
    if (!pGraphics || !pPath)
        return;
    const TextArtFace face(*this, m_nAlign);
    const Gdiplus::RectF box = MeasureLayoutBox(*pGraphics, face.family, face.format);
    AddTextToPath(*pPath, face.family, FontStyleWord(true), box, face.format);
    if (pPath != &m_path) {
        m_path.Reset();
        m_path.AddPath(pPath, FALSE);
    }
    UpdateCornerPoints(pPath);
}

void CTextArtObject::BuildPath(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF, float)
{
    if (!pPath)
        return;
    const TextArtFace face(*this, m_nAlign);
    Gdiplus::RectF box = ToRectF(m_rcBounds);
    box.Width = WidenedWidth(box.Width);
    AddTextToPath(*pPath, face.family, FontStyleWord(true), box, face.format);
    if (pPath != &m_path) {
        m_path.Reset();
        m_path.AddPath(pPath, FALSE);
    }
    UpdateCornerPoints(pPath);
}

void CTextArtObject::BuildTextPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    BuildPath(pPath, Gdiplus::RectF(), 0.0f);
    ApplyTextPathEffects(pPath);
}

void CTextArtObject::ApplyClipByGroup(Gdiplus::Graphics* pGraphics)
{
    if (pGraphics)
        ClipByGroupPartner(*this, *pGraphics);
}

// ---------------------------------------------------------------------------- painting

void CTextArtObject::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    const Gdiplus::ObjectGraphics graphics(pDC);
    DrawWithEffects(&*graphics);
}

void CTextArtObject::DrawWithEffects(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    SetTextArtHints(*pGraphics);
    // A painter's clip and rotation never reach the handles or the next object.
    const Gdiplus::GraphicsState state = pGraphics->Save();
    ClipToPageClip(*pGraphics, m_rcBounds);
    bool painted = false;
    for (const EffectRow& row : kEffectRows) {
        if (row.nEffect != m_nEffect || !EffectApplies(row.styles, m_nArtStyle))
            continue;
        (this->*row.painter)(pGraphics);
        if (row.bThenText) {
            pGraphics->ResetTransform();
            DrawTextArt(pGraphics);
        }
        painted = true;
        break;
    }
    if (!painted)
        DrawTextArt(pGraphics);
    pGraphics->Restore(state);

    if (!m_bSelected || !m_bInteractiveFill)
        DrawSelectionTracker(pGraphics);
    else if (m_nGradientStyle == 15)
        DrawCustomGradientHandles(pGraphics);
    else
        DrawGradientHandles(pGraphics);
}

void CTextArtObject::DrawToGraphics(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    pGraphics->ResetTransform();
    // Output paints what the page shows, every style through the same painters.
    const Gdiplus::GraphicsState state = pGraphics->Save();
    DrawTextArt(pGraphics);
    pGraphics->Restore(state);
}

void CTextArtObject::DrawTextArt(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    if (const Painter painter = StylePainter(m_nArtStyle, m_nArtSubStyle))
        (this->*painter)(pGraphics);
}

void CTextArtObject::DrawSelectionTracker(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics || !g_pActiveView || g_pActiveView->IsOutputRender() || !m_bSelected)
        return;
    // Text art is moved, never resized: the selection shows as a frame, without handles, one
    // pixel wide at every zoom.
    const CRect r = m_bGrouped ? m_rcGroup : m_rcBounds;
    CMyRectTracker::PaintInDevicePixels(pGraphics, [&r](Gdiplus::Graphics& graphics, const CMyRectTracker::PixelMapper& toPixel) {
        CRect device(toPixel(r.TopLeft()), toPixel(r.BottomRight()));
        device.NormalizeRect();
        Gdiplus::Pen frame(Gdiplus::Color(0xFF369847), 1.0f);
        graphics.DrawRectangle(&frame, device.left, device.top, device.Width(), device.Height());
    });
}

void CTextArtObject::RotateAndFlip(Gdiplus::GraphicsPath& path, float cx, float cy, bool flip)
{
    if (m_nRotation != 0) {
        Gdiplus::Matrix turn;
        turn.RotateAt(float(m_nRotation), Gdiplus::PointF(cx, cy));
        path.Transform(&turn);
    }
    if (flip && (m_bFlipH || m_bFlipV))
        FlipPath(&path);
}

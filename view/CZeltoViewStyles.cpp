// Copying and applying styles: Get Style and Apply Style with the style tool, the style
// template of the fill presets, gradient presets, transparency, no fill and the two toggles.
#include "view/CZeltoView.h"

#include "core/ColorHelpers.h"
#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "platform/gdi/CDC.h"
#include "view/CommandTests.h"
#include "core/ObjectEditOps.h"
#include "view/SelectionSteps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
using selection_steps::ModifySelection;

CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

constexpr uint32_t Kinds(std::initializer_list<int32_t> kinds)
{
    uint32_t mask = 0;
    for (int32_t k : kinds)
        mask |= 1u << k;
    return mask;
}

bool InMask(uint32_t mask, int32_t kind) { return kind >= 0 && kind < 32 && (mask & (1u << kind)) != 0; }

// ---------------------------------------------------------------- the attribute groups

void CopyLine(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_fLineWidth = f.m_fLineWidth;
    t.m_clrLine = f.m_clrLine;
    t.m_nDashStyle = f.m_nDashStyle;
}

void CopyBasicFill(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_bFilled = f.m_bFilled;
    t.m_clrFill = f.m_clrFill;
    t.m_nFillType = f.m_nFillType;
    t.m_nGradientStyle = f.m_nGradientStyle;
    t.m_byFillAlpha = f.m_byFillAlpha;
    t.m_nGradientDirection = f.m_nGradientDirection;
    t.m_bNoOutline = f.m_bNoOutline;
    t.m_strTextureFile = f.m_strTextureFile;
}

void CopySecondColor(const CDiagramObject& f, CDiagramObject& t) { t.m_clrFill2 = f.m_clrFill2; }

void CopyGradient(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_byFill2Alpha = f.m_byFill2Alpha;
    t.m_byFill1Alpha = f.m_byFill1Alpha;
    t.m_nGradientAngle = f.m_nGradientAngle;
    t.m_gradient = f.m_gradient;
    t.m_fGradientRadius = f.m_fGradientRadius;
    t.m_ptGradientCenter = f.m_ptGradientCenter;
    t.m_fGradientOffsetX = f.m_fGradientOffsetX;
    t.m_fGradientOffsetY = f.m_fGradientOffsetY;
    t.m_fFocusScaleX = f.m_fFocusScaleX;
    t.m_fFocusScaleY = f.m_fFocusScaleY;
    t.m_nGradientMid1 = f.m_nGradientMid1;
    t.m_nGradientMid2 = f.m_nGradientMid2;
}

void CopyPattern(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_nPattern = f.m_nPattern;
    t.m_strPatternSymbolFile = f.m_strPatternSymbolFile;
    t.m_nPatternSymbol = f.m_nPatternSymbol;
}

void CopyPatternTile(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_nPatternTileW = f.m_nPatternTileW;
    t.m_nPatternTileH = f.m_nPatternTileH;
    t.m_nPatternSetting = f.m_nPatternSetting;
    t.m_nPatternLineWidth = f.m_nPatternLineWidth;
}

void CopyEffect(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_nEffect = f.m_nEffect;
    t.m_clrShadow = f.m_clrShadow;
}

void CopyEffectDetail(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_nEffectStyle = f.m_nEffectStyle;
    t.m_nShadowDir = f.m_nShadowDir;
    t.m_nShadowOffsetX = f.m_nShadowOffsetX;
    t.m_nShadowOffsetY = f.m_nShadowOffsetY;
    t.m_byShadowAlpha = f.m_byShadowAlpha;
}

void CopyLight(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_nLightIntensity = f.m_nLightIntensity;
    t.m_nLightGradient = f.m_nLightGradient;
    t.m_nLightAngle = f.m_nLightAngle;
}

void CopyRepeat(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_bRepeatFilled = f.m_bRepeatFilled;
    t.m_bRepeatEvenSteps = f.m_bRepeatEvenSteps;
    t.m_fRepeatStep = f.m_fRepeatStep;
    t.m_nRepeatCount = f.m_nRepeatCount;
    t.m_nRepeatOffsetX = f.m_nRepeatOffsetX;
    t.m_nRepeatOffsetY = f.m_nRepeatOffsetY;
}

// A curve keeps these three in its own style; the slots hold them in the base's place.
void ReadExtra(const CDiagramObject& o, int32_t out[3])
{
    const auto read = GetObjectEditOps(OBJ_CURVE).readStyleExtra;
    if (o.m_nKind == OBJ_CURVE && read) {
        read(o, out);
        return;
    }
    out[0] = o.m_nStyleSetting1;
    out[1] = o.m_nStyleSetting2;
    out[2] = o.m_nStyleSetting3;
}

void WriteExtra(CDiagramObject& o, const int32_t in[3])
{
    const auto write = GetObjectEditOps(OBJ_CURVE).writeStyleExtra;
    if (o.m_nKind == OBJ_CURVE && write) {
        write(o, in);
        return;
    }
    o.m_nStyleSetting1 = in[0];
    o.m_nStyleSetting2 = in[1];
    o.m_nStyleSetting3 = in[2];
}

void CopyExtra(const CDiagramObject& f, CDiagramObject& t)
{
    int32_t values[3];
    ReadExtra(f, values);
    WriteExtra(t, values);
}

void CopyOutlineForm(const CDiagramObject& f, CDiagramObject& t)
{
    t.m_nPerspective = f.m_nPerspective;
    t.m_fReflectionSlant = f.m_fReflectionSlant;
}

void CopyCurveStroke(const CDiagramObject& f, CDiagramObject& t) { t.m_nBrushMode = f.m_nBrushMode; }

struct StyleGroup {
    const char* pszName;
    uint32_t copiedFrom;
    uint32_t writtenTo;
    void (*copy)(const CDiagramObject& from, CDiagramObject& to);
};

// In the order of the table of attribute groups. The kind-owned parts of the curve stroke,
// text art and calendar groups go through the kinds' own style copy.
static constexpr StyleGroup kStyleGroups[] = {
    {"line", Kinds({3, 4, 5, 8, 9}), Kinds({3, 4, 5, 8, 9}), &CopyLine},
    {"basic fill", Kinds({3, 4, 5, 8, 9}), Kinds({3, 4, 5, 8, 9}), &CopyBasicFill},
    {"second colour", Kinds({4, 5, 8, 9}), Kinds({4, 5, 8}), &CopySecondColor},
    {"gradient", Kinds({4, 5, 8, 9}), Kinds({4, 5, 8, 9}), &CopyGradient},
    {"pattern", Kinds({4, 5, 8, 9}), Kinds({4, 5, 8, 9}), &CopyPattern},
    {"pattern tile", Kinds({4, 5, 8, 9}), Kinds({4, 5, 9}), &CopyPatternTile},
    {"effect", Kinds({3, 4, 5, 8, 9}), Kinds({3, 4, 5, 8, 9}), &CopyEffect},
    {"effect detail", Kinds({4, 5, 8, 9}), Kinds({4, 5, 8, 9}), &CopyEffectDetail},
    {"light", Kinds({4, 5}), Kinds({4, 5}), &CopyLight},
    {"repeat", Kinds({4, 5}), Kinds({4, 5}), &CopyRepeat},
    {"extra", Kinds({4, 5, 8, 9}), Kinds({4, 5, 8, 9}), &CopyExtra},
    {"outline form", Kinds({3, 4, 5, 8, 9}), Kinds({3, 4, 9}), &CopyOutlineForm},
    {"curve stroke", Kinds({5}), Kinds({5}), &CopyCurveStroke},
};

bool HasStyle(int32_t kind) { return InMask(Kinds({3, 4, 5, 8, 9}), kind); }

// A shape or curve takes a shape's or a curve's style; the other kinds only their own.
bool AcceptsStyleOf(int32_t target, int32_t source)
{
    if (target == OBJ_SHAPE || target == OBJ_CURVE)
        return source == OBJ_SHAPE || source == OBJ_CURVE;
    return (target == OBJ_CALENDAR || target == OBJ_SYMBOL || target == OBJ_TEXTART) && source == target;
}

std::shared_ptr<CDiagramObject>* OwnSource(CopiedStyle& style, int32_t kind)
{
    switch (kind) {
    case OBJ_CURVE: return &style.pCurveSource;
    case OBJ_TEXTART: return &style.pTextArtSource;
    case OBJ_CALENDAR: return &style.pCalendarSource;
    default: return nullptr;
    }
}

bool IsShapeCurveSymbolOrTextArt(const CDiagramObject& o)
{
    return o.m_nKind == OBJ_SHAPE || o.m_nKind == OBJ_CURVE || o.m_nKind == OBJ_SYMBOL || o.m_nKind == OBJ_TEXTART;
}

// ---------------------------------------------------------------- the style template

void ResetGradientHandles(CZeltoView& view, CDiagramObject& o)
{
    for (Gdiplus::PointF* p : {&o.m_ptGradientStart, &o.m_ptGradientEnd, &o.m_ptGradientMid1, &o.m_ptGradientMid2})
        *p = Gdiplus::PointF(-1.0f, -1.0f);
    o.m_bInteractiveFill = FALSE;
    if (view.m_nToolMode == 31)
        view.m_nToolMode = 0;
}

void CopyTemplateGradient(const StyleTemplate& s, CDiagramObject& o)
{
    o.m_nFillType = s.nFillType;
    o.m_clrFill = s.clrFill;
    o.m_clrFill2 = s.clrFill2;
    o.m_byFill1Alpha = s.byFill1Alpha;
    o.m_byFill2Alpha = s.byFill2Alpha;
    o.m_fGradientOffsetX = s.fGradientOffsetX;
    o.m_fGradientOffsetY = s.fGradientOffsetY;
    o.m_fFocusScaleX = s.fFocusScaleX;
    o.m_fFocusScaleY = s.fFocusScaleY;
    o.m_gradient = s.gradient;
}

void ApplyTemplateNone(CZeltoView& view, CDiagramObject& o)
{
    o.m_nFillType = 0;
    o.m_bFilled = FALSE;
    o.m_bNoOutline = FALSE;
    ResetGradientHandles(view, o);
}

void ApplyTemplateSolid(CZeltoView& view, const StyleTemplate& s, CDiagramObject& o)
{
    o.m_nFillType = 1;
    o.m_clrFill = s.clrFill;
    ResetGradientHandles(view, o);
    if (s.nEffect != 0) {
        o.m_clrShadow = s.clrShadow;
        o.m_byShadowAlpha = s.byShadowAlpha;
        o.m_nEffect = s.nEffect;
        o.m_nShadowDir = s.nShadowDir;
        o.m_nEffectStyle = s.nEffectStyle;
        o.m_nLightIntensity = s.nLightIntensity;
        o.m_nLightGradient = s.nLightGradient;
        o.m_nLightAngle = s.nLightAngle;
    }
    o.m_bFilled = TRUE;
}

void ApplyTemplateLinear(CZeltoView& view, const StyleTemplate& s, CDiagramObject& o)
{
    CopyTemplateGradient(s, o);
    o.m_nGradientStyle = s.nGradientStyle;
    o.m_nGradientMid1 = s.nGradientMid1;
    o.m_nGradientMid2 = s.nGradientMid2;
    o.m_nGradientAngle = s.nGradientAngle;
    o.m_nGradientSteps = s.nGradientSteps;
    if (s.nFillType == 7)
        ResetGradientHandles(view, o);
    o.m_bFilled = TRUE;
}

void ApplyTemplateRadial(const StyleTemplate& s, CDiagramObject& o)
{
    CopyTemplateGradient(s, o);
    const CRect& b = o.m_rcBounds;
    const float w = float(b.Width()), h = float(b.Height());
    // Shapes and text art place the centre on the page, the other kinds inside themselves.
    const bool onPage = o.m_nKind == OBJ_SHAPE || o.m_nKind == OBJ_TEXTART;
    const float cx = (onPage ? float(b.left) : 0.0f) + w / 2.0f, cy = (onPage ? float(b.top) : 0.0f) + h / 2.0f;
    o.m_ptGradientCenter = Gdiplus::PointF(cx + s.fGradientOffsetX, cy + s.fGradientOffsetY);
    o.m_fGradientRadius = std::sqrt(w * w + h * h) / 2.0f;
    GradientStops stops;
    stops.nCount = 3;
    stops.aColors[0] = stops.aColors[1] = ColorrefToArgb(s.clrFill, s.byFill1Alpha);
    stops.aColors[2] = ColorrefToArgb(s.clrFill2, s.byFill2Alpha);
    stops.aPositions[0] = 0.0f;
    stops.aPositions[1] = 0.2f;
    stops.aPositions[2] = 1.0f;
    o.m_gradient = stops;
    o.m_nGradientStyle = 15;
    o.m_bFilled = TRUE;
}

void ApplyTemplate(CZeltoView& view, const StyleTemplate& s, CDiagramObject& o)
{
    switch (s.nFillType) {
    case 0: ApplyTemplateNone(view, o); break;
    case 1: ApplyTemplateSolid(view, s, o); break;
    case 2:
    case 7: ApplyTemplateLinear(view, s, o); break;
    case 3:
    case 4: ApplyTemplateRadial(s, o); break;
    case 5:
        o.m_nFillType = 5;
        o.m_strTextureFile = s.strTextureFile;
        ResetGradientHandles(view, o);
        break;
    case 6:
        o.m_nFillType = 6;
        o.FreeCachedBitmap();
        ResetGradientHandles(view, o);
        break;
    default: break;
    }
    // The effect is drawn anew, except the bitmap shadow, which knows when to rebuild.
    if (o.m_nEffect != 3)
        o.FreeCachedBitmap();
}

// ---------------------------------------------------------------- gradient presets

struct GradientPreset {
    int32_t nFillType;
    bool bLighter;
    int32_t nAmount;
    int32_t nStyle;
    int32_t nAngle;
};

static constexpr GradientPreset kGradientPresets[] = {
    {2, true, 60, 1, 90},   {2, true, 40, 1, 90},   {2, false, 60, 1, 90},  {2, false, 40, 1, 90},
    {2, true, 60, 1, 0},    {2, true, 40, 1, 0},    {2, false, 60, 1, 0},   {2, false, 40, 1, 0},
    {2, true, 60, 1, 45},   {2, true, 40, 1, 45},   {2, false, 60, 1, 45},  {2, false, 40, 1, 45},
    {2, true, 60, 1, 135},  {2, true, 40, 1, 135},  {2, false, 60, 1, 135}, {2, false, 40, 1, 135},
    {2, true, 60, 9, 90},   {2, true, 40, 9, 90},   {2, true, 60, 9, 0},    {2, true, 40, 9, 0},
    {2, false, 60, 9, 90},  {2, false, 40, 9, 90},  {2, false, 60, 9, 0},   {2, false, 40, 9, 0},
    {4, true, 60, 17, 0},
};
static_assert(std::size(kGradientPresets) == 25);
}

// ---------------------------------------------------------------- Get Style and Apply Style

void CZeltoView::OnGetStyle()
{
    if (!m_pCurrent)
        return;
    m_nToolMode = 33;
    const int32_t kind = m_pCurrent->m_nKind;
    if (!HasStyle(kind))
        return;
    m_copiedStyle.nSourceKind = kind;
    for (const StyleGroup& group : kStyleGroups)
        if (InMask(group.copiedFrom, kind))
            group.copy(*m_pCurrent, *m_copiedStyle.pSlots);
    if (std::shared_ptr<CDiagramObject>* own = OwnSource(m_copiedStyle, kind))
        own->reset(CopyObject(*m_pCurrent));
}

void CZeltoView::ApplyCopiedStyle(CDiagramObject* target)
{
    if (!target || !AcceptsStyleOf(target->m_nKind, m_copiedStyle.nSourceKind))
        return;
    const int32_t kind = target->m_nKind;
    for (const StyleGroup& group : kStyleGroups)
        if (InMask(group.writtenTo, kind))
            group.copy(*m_copiedStyle.pSlots, *target);
    std::shared_ptr<CDiagramObject>* own = OwnSource(m_copiedStyle, kind);
    const auto copyOwn = GetObjectEditOps(kind).copyOwnStyle;
    if (own && *own && copyOwn)
        copyOwn(**own, *target);
    target->FreeCachedBitmap();
}

void CZeltoView::OnApplyStyle()
{
    if (!m_pCurrent && CountSelected() == 0)
        return;
    BeginUndoStep(3);
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bSelected || o->m_bLocked || !(IsShapeCurveSymbolOrTextArt(*o) || o->m_nKind == OBJ_CALENDAR))
            continue;
        RecordUndoBefore(o, 3, FALSE);
        ApplyCopiedStyle(o);
        RecordUndoAfter(o);
    }
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
    DeselectAll();
}

void CZeltoView::ApplyStyleToolAt(CPoint page)
{
    CDC dc;
    OnPrepareDC(&dc);
    BeginUndoStep(3);
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetPrev(pos));
        if (!o || !IsShapeCurveSymbolOrTextArt(*o) || !IsOnActiveLayer(*o) || !HitTestObject(o, &dc, page.x, page.y))
            continue;
        RecordUndoBefore(o, 3, FALSE);
        ApplyCopiedStyle(o);
        RecordUndoAfter(o);
    }
    // A click on empty space counts a step too.
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

// ---------------------------------------------------------------- template and presets

void CZeltoView::ApplyStyleToSelection()
{
    if (CountSelected() == 0 || !m_pCurrent)
        return;
    const auto applies = [](const CDiagramObject& o) {
        return IsShapeCurveSymbolOrTextArt(o) || o.m_nKind == OBJ_TABLE || o.m_nKind == OBJ_MESH;
    };
    ModifySelection(*this, applies, [this](CDiagramObject& o) { ApplyTemplate(*this, m_style, o); });
}

void CZeltoView::SetSelectionGradientFill(int32_t preset)
{
    if (preset < 0 || preset >= int32_t(std::size(kGradientPresets)))
        return;
    const GradientPreset& p = kGradientPresets[preset];
    const auto applies = [](const CDiagramObject& o) { return IsShapeCurveSymbolOrTextArt(o) || o.m_nKind == OBJ_TABLE; };
    ModifySelection(*this, applies, [&p](CDiagramObject& o) {
        const DWORD rgb = p.bLighter ? LightenColor(o.m_clrFill, p.nAmount) : DarkenColor(o.m_clrFill, p.nAmount);
        o.m_clrFill2 = ArgbToColorref(rgb);
        o.m_byFill1Alpha = 255;
        o.m_byFill2Alpha = 255;
        o.m_bFilled = TRUE;
        o.m_nFillType = p.nFillType;
        o.m_nGradientAngle = p.nAngle;
        o.m_nGradientStyle = p.nStyle;
        if (o.m_nEffect != 3)
            o.FreeCachedBitmap();
    });
}

void CZeltoView::SetCurrentTransparency(int32_t alpha)
{
    if (!m_pCurrent)
        return;
    const BYTE a = BYTE(std::clamp(alpha, 0, 255));
    m_pCurrent->m_byFillAlpha = a;
    // A bitmap's pixels take the alpha too; a metafile, PNG or GIF picture keeps its own.
    if (m_pCurrent->m_nKind == OBJ_IMAGE && GetObjectFacts(*m_pCurrent).nImageType == 1)
        if (const auto apply = GetObjectEditOps(OBJ_IMAGE).applyTransparency)
            apply(*m_pCurrent, a);
    InvalidateClient();
}

// ---------------------------------------------------------------- fill and outline commands

void CZeltoView::OnNoFill()
{
    if (CountSelected() == 0 && !m_pCurrent)
        return;
    ModifySelection(*this, IsShapeCurveSymbolOrTextArt, [](CDiagramObject& o) { o.m_bFilled = FALSE; });
}

void CZeltoView::OnToggleOutline()
{
    if (!m_pCurrent || CountSelected() == 0)
        return;
    const int32_t kind = m_pCurrent->m_nKind;
    if (!IsShapeCurveSymbolOrTextArt(*m_pCurrent) && kind != OBJ_MESH && kind != OBJ_CONNECTOR)
        return;
    ModifySelection(*this, [](CDiagramObject& o) { o.m_bNoOutline = !o.m_bNoOutline; });
}

void CZeltoView::OnToggleWindingFill()
{
    if (!m_pCurrent || !m_pCurrent->m_bFilled)
        return;
    selection_steps::ModifyObjects(*this, {m_pCurrent},
                                   [](CDiagramObject& o) { o.m_nFillMode = o.m_nFillMode == 1 ? 0 : 1; });
}

#include "libraries/CSymbolObject.h"

#include "core/FloatToInt.h"
#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"
#include "core/GroupClipPath.h"
#include "libraries/SymbolKind.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The 3D presets that tilt the outline, and which way.
struct PresetWarp {
    int32_t preset;
    float dy; // the left corners move by +dy, the right ones by -dy
};
constexpr PresetWarp kPresetWarps[] = {{5, 10.0f}, {10, 10.0f}, {13, 10.0f}, {18, 10.0f},
                                       {6, -10.0f}, {9, -10.0f}, {14, -10.0f}, {17, -10.0f}};

bool IsLineType(BYTE type)
{
    return (type & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeLine;
}

bool IsBezierType(BYTE type)
{
    return (type & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeBezier;
}

} // namespace

void CSymbolObject::SetSymbolDefaults()
{
    RegisterSymbolKind();
    m_nKind = OBJ_SYMBOL;
    m_strId = NewGuidString();
    m_nFillType = 1;
    m_bFilled = TRUE;
    m_clrFill = RGB(127, 127, 127);
    m_clrShadow = RGB(127, 127, 127);
    m_clrLine = RGB(0, 0, 0);
    m_clrLine2 = RGB(255, 255, 0);
    m_clrFill2 = RGB(216, 228, 248);
    m_byFillAlpha = 255;
    m_byLineAlpha = 255;
    m_byShadowAlpha = 255;
    m_byFill2Alpha = 255;
    m_byFill1Alpha = 255;
    m_fLineWidth = 1.0f;
    m_fLine2Width = 2.0f;
    m_nGradientStyle = 1;
    m_nGradientMid1 = 50;
    m_nGradientMid2 = 50;
    m_n3DPreset = 1;
    m_n3DScale = 10;
    m_f3DDepth = 5.0f;
    m_n3DMode = 0;
    m_nClipMode = -1;
    m_bClipByObject = FALSE;
    m_strGroupId = CString();
}

CSymbolObject::CSymbolObject() { SetSymbolDefaults(); }

CSymbolObject::CSymbolObject(const CString& fontName, int32_t charCode)
{
    SetSymbolDefaults();
    m_nSymbolMode = 1;
    m_strFontName = fontName;
    m_nCharCode = charCode;
}

CSymbolObject::CSymbolObject(const PointF* points, const BYTE* types, int32_t count)
{
    SetSymbolDefaults();
    if (!points || !types || count <= 0 || count > kMaxPoints)
        return;
    SetPoints(points, types, count);
    int32_t maxX = 0, maxY = 0;
    for (int32_t i = 0; i < count; ++i) {
        // Coordinates beyond any page give no rectangle: they are left to the painters' limits.
        if (std::isfinite(points[i].X) && points[i].X > float(maxX))
            maxX = TruncToInt(points[i].X);
        if (std::isfinite(points[i].Y) && points[i].Y > float(maxY))
            maxY = TruncToInt(points[i].Y);
    }
    m_rcBounds = CRect(0, 0, maxX, maxY);
    const float w = float(maxX), h = float(maxY);
    m_ptPerspective[0] = PointF(0.0f, 0.0f);
    m_ptPerspective[1] = PointF(w, 0.0f);
    m_ptPerspective[2] = PointF(0.0f, h);
    m_ptPerspective[3] = PointF(w, h);
    m_bNoOutline = TRUE;
    m_nShadowOffsetX = 6;
    m_nShadowOffsetY = 6;
}

CSymbolObject::CSymbolObject(const CSymbolObject& src) : CDiagramObject(src)
{
    RegisterSymbolKind();
    m_strId = NewGuidString();
    m_nSymbolMode = src.m_nSymbolMode;
    m_strFontName = src.m_strFontName;
    m_nCharCode = src.m_nCharCode;
    if (src.m_pPoints && src.m_pTypes)
        SetPoints(src.m_pPoints, src.m_pTypes, src.m_nPoints);
    Build3DModelOfCopy();
}

CSymbolObject::~CSymbolObject() { FreePoints(); }

void CSymbolObject::FreePoints()
{
    delete[] m_pTypes;
    delete[] m_pPoints;
    m_pTypes = nullptr;
    m_pPoints = nullptr;
    m_nPoints = 0;
}

bool CSymbolObject::SetPoints(const PointF* points, const BYTE* types, int32_t count)
{
    if (count < 0 || count > kMaxPoints || (count > 0 && (!points || !types)))
        return false;
    FreePoints();
    if (count == 0)
        return true;
    m_pPoints = new PointF[size_t(count)];
    m_pTypes = new BYTE[size_t(count)];
    std::copy(points, points + count, m_pPoints);
    std::memcpy(m_pTypes, types, size_t(count));
    m_nPoints = count;
    return true;
}

bool CSymbolObject::PaintsAsCharacter() const
{
    return m_strFontName == CString("Symbol") || m_strFontName == CString("symbol");
}

// ---------------------------------------------------------------- move and resize

void CSymbolObject::SetRect(int32_t a, int32_t b, int32_t c, int32_t d)
{
    const CRect B = GetBoundingRect();
    const int32_t newW = c - a, newH = d - b;
    if (newW == B.Width() && newH == B.Height()) {
        if (a != B.left || b != B.top)
            m_rcBounds.OffsetRect(a - B.left, b - B.top);
        return;
    }
    // An axis without extent has nothing to scale by.
    const bool scaleX = newW != B.Width() && B.Width() != 0;
    const bool scaleY = newH != B.Height() && B.Height() != 0;
    const float sx = scaleX ? float(newW) / float(B.Width()) : 1.0f;
    const float sy = scaleY ? float(newH) / float(B.Height()) : 1.0f;
    for (int32_t i = 0; i < m_nPoints && m_pPoints; ++i) {
        m_pPoints[i].X *= sx;
        m_pPoints[i].Y *= sy;
    }
    const int32_t cx = ClampToInt(int64_t(a) + newW / 2), cy = ClampToInt(int64_t(b) + newH / 2);
    const float W = float(m_rcBounds.Width()), H = float(m_rcBounds.Height());
    if (newW != B.Width()) {
        if (scaleX) {
            m_rcBounds.left = TruncToInt(float(cx) - sx * W / 2.0f);
            m_rcBounds.right = TruncToInt(float(cx) + sx * W / 2.0f);
        } else {
            m_rcBounds.left = a;
            m_rcBounds.right = c;
        }
    }
    if (newH != B.Height()) {
        if (scaleY) {
            m_rcBounds.top = TruncToInt(float(cy) - sy * H / 2.0f);
            m_rcBounds.bottom = TruncToInt(float(cy) + sy * H / 2.0f);
        } else {
            m_rcBounds.top = b;
            m_rcBounds.bottom = d;
        }
    }
}

// ---------------------------------------------------------------- outline

void CSymbolObject::BuildPath(GraphicsPath* pPath, RectF, float)
{
    if (!pPath)
        return;
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    if (m_strFontName.CompareNoCase(CString("Symbol")) == 0) {
        // The character itself is painted as text.
        pPath->AddRectangle(RectF(0.0f, 0.0f, w, h));
    } else if (m_nSymbolMode != 0) {
        const Gdiplus::FontFamily family(m_strFontName.ToQString());
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        const char16_t ch = char16_t(m_nCharCode & 0xFFFF);
        GraphicsPath glyph;
        glyph.AddString(&ch, 1, &family, Gdiplus::FontStyleRegular, std::max(std::min(w, h), 6.0f),
                        RectF(0.0f, 0.0f, w, h), &format);
        pPath->AddPath(&glyph, FALSE);
        m_path = glyph;
    } else if (m_nPoints > 0 && m_pPoints && m_pTypes) {
        const GraphicsPath outline(m_pPoints, m_pTypes, m_nPoints, Gdiplus::FillModeAlternate);
        pPath->AddPath(&outline, FALSE);
        m_path = outline;
        Gdiplus::Matrix move;
        move.Translate(float(m_rcBounds.left), float(m_rcBounds.top));
        m_path.Transform(&move);
    }
    UpdateCornerPoints(pPath);
}

void CSymbolObject::ApplyPathTransforms(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    if (m_bFlipH || m_bFlipV)
        FlipPath(pPath);
    if (m_nRotation != 0)
        ApplyRotation(pPath);
    if (m_nCopyPreset == 0)
        AddPivotRotatedCopies(pPath);
    else if (m_nCopyPreset >= 1 && m_nCopyPreset <= 5)
        AddArrayCopies(pPath);
    else if (m_nCopyPreset == 6)
        AddSpiralCopies(pPath);
    if (m_nPerspective == 1 || m_nPerspective == 2)
        ApplyPerspective(pPath);
    if (m_n3DMode == 0)
        return;
    // The painters draw in the symbol's own space, so the warp's source is local for both
    // kinds of symbol.
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    for (const PresetWarp& warp : kPresetWarps) {
        if (warp.preset != m_n3DPreset)
            continue;
        const PointF corners[4] = {PointF(0.0f, warp.dy), PointF(w, -warp.dy), PointF(0.0f, h + warp.dy),
                                   PointF(w, h - warp.dy)};
        pPath->Warp(corners, 4, RectF(0.0f, 0.0f, w, h), nullptr, Gdiplus::WarpModePerspective, 0.25f);
        break;
    }
}

void CSymbolObject::BuildTransformedPath(GraphicsPath* pPath, int32_t left, int32_t top, int32_t right,
                                         int32_t bottom)
{
    BuildPath(pPath, RectF(float(left), float(top), float(right - left), float(bottom - top)), 0.0f);
    ApplyPathTransforms(pPath);
}

void CSymbolObject::ApplyClipByGroup(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics || !m_bClipByObject || (m_nClipMode == 0 && m_bClipMask))
        return;
    Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace;
    if (!ClipCombineMode(m_nClipMode, mode))
        return;
    GraphicsPath clip;
    int32_t kind = 0, x = 0, y = 0;
    CollectGroupClipPath(this, m_strGroupId, &clip, &kind, &x, &y);
    if (clip.GetPointCount() < 2)
        return;
    // The symbol paints in its own space: partners in page coordinates move by its corner,
    // partners with points relative to their own corner by the difference of the corners.
    Gdiplus::Matrix move;
    if (KindHasRelativePoints(kind))
        move.Translate(float(x - m_rcBounds.left), float(y - m_rcBounds.top));
    else
        move.Translate(float(-m_rcBounds.left), float(-m_rcBounds.top));
    clip.Transform(&move);
    pGraphics->SetClip(&clip, mode);
}

void CSymbolObject::BuildExtrudedPath(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    const std::vector<PointF> p = pPath->Points();
    const std::vector<BYTE> types = pPath->Types();
    const int32_t n = int32_t(p.size());
    if (n == 0)
        return;
    std::vector<PointF> q(p);
    for (PointF& v : q) {
        v.X += float(m_n3DAxisX);
        v.Y += float(m_n3DAxisY);
    }
    GraphicsPath moved(q.data(), types.data(), n, pPath->GetFillMode());
    pPath->Reset();
    pPath->AddPath(&moved, FALSE);
    for (int32_t i = 1; i < n; ++i) {
        const BYTE type = types[size_t(i)];
        if (IsBezierType(type) && i + 2 < n) {
            pPath->StartFigure();
            pPath->AddBezier(p[size_t(i - 1)], p[size_t(i)], p[size_t(i + 1)], p[size_t(i + 2)]);
            pPath->AddBezier(q[size_t(i + 2)], q[size_t(i + 1)], q[size_t(i)], q[size_t(i - 1)]);
            pPath->CloseFigure();
            i += 2;
        } else if (IsLineType(type) || IsBezierType(type)) {
            // A Bezier run cut short by the file is faced as a line.
            const PointF face[4] = {p[size_t(i - 1)], p[size_t(i)], q[size_t(i)], q[size_t(i - 1)]};
            pPath->AddPolygon(face, 4);
        }
    }
    const PointF last[4] = {p[size_t(n - 1)], p[0], q[0], q[size_t(n - 1)]};
    pPath->AddPolygon(last, 4);
    GraphicsPath front(p.data(), types.data(), n, Gdiplus::FillModeAlternate);
    pPath->AddPath(&front, FALSE);
    UpdateCornerPoints(pPath);
}

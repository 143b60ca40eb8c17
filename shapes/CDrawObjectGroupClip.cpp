// The shape's clip by its clip group, its outline appended to the symbol record, and the
// outline replaced from outside.
#include "shapes/CDrawObject.h"

#include "core/LibraryRecordFiles.h"
#include "editing/GroupClipPath.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"

#include <vector>

namespace {

// The clip combine mode of each clip mode; mode 3 and unknown modes set no clip.
bool ClipCombineMode(int32_t nClipMode, Gdiplus::CombineMode& mode)
{
    switch (nClipMode) {
    case 0: mode = Gdiplus::CombineModeReplace; return true;
    case 1: mode = Gdiplus::CombineModeIntersect; return true;
    case 2: mode = Gdiplus::CombineModeUnion; return true;
    case 4:
    case 5: mode = Gdiplus::CombineModeExclude; return true;
    default: return false;
    }
}

} // namespace

void CDrawObject::ApplyClipByGroup(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics || !m_bClipByObject)
        return;
    // The mask of a replace-mode group is drawn whole.
    if (m_nClipMode == 0 && m_bClipMask)
        return;
    Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace;
    if (!ClipCombineMode(m_nClipMode, mode))
        return;
    Gdiplus::GraphicsPath partner;
    int32_t nKind = 0;
    int32_t left = 0;
    int32_t top = 0;
    CollectGroupClipPath(this, m_strGroupId, &partner, &nKind, &left, &top);
    // Curves and symbols keep their points relative to their bounds.
    if (nKind == OBJ_CURVE || nKind == OBJ_SYMBOL) {
        Gdiplus::Matrix m;
        m.Translate(float(left), float(top));
        partner.Transform(&m);
    }
    if (partner.GetPointCount() >= 2)
        pGraphics->SetClip(&partner, mode);
}

void CDrawObject::AppendToSymbolBuffer(float dx, float dy)
{
    const std::vector<Gdiplus::PointF>& points = m_path.Points();
    const std::vector<BYTE>& types = m_path.Types();
    const int64_t count = g_symbolRecord.count;
    const int64_t n = int64_t(points.size());
    // The record holds 3,000 points: an outline that does not fit is refused whole.
    if (count < 0 || count + n > kMaxRecordPoints)
        return;
    for (int64_t i = 0; i < n; ++i) {
        g_symbolRecord.points[count + i] = Gdiplus::PointF(points[size_t(i)].X - dx, points[size_t(i)].Y - dy);
        g_symbolRecord.types[count + i] = types[size_t(i)];
    }
    g_symbolRecord.count = int32_t(count + n);
}

void CDrawObject::SetPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath || pPath == &m_path)
        return;
    m_path.Reset();
    m_path.AddPath(pPath, FALSE);
}

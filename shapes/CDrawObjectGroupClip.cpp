// The shape's clip by its clip group, its outline appended to the symbol record, and the
// outline replaced from outside.
#include "shapes/CDrawObject.h"

#include "core/LibraryRecordFiles.h"
#include "core/GroupClipPath.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"

#include <vector>

void CDrawObject::ApplyClipByGroup(Gdiplus::Graphics* pGraphics)
{
    if (pGraphics)
        ClipByGroupPartner(*this, *pGraphics);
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

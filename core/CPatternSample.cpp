#include "core/CPatternSample.h"

#include "core/ObjectId.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

constexpr int32_t kThumbnailSize = 42;

} // namespace

CPatternSample::CPatternSample(int32_t pattern, int32_t size)
{
    m_strId = NewGuidString();
    m_nKind = OBJ_SHAPE;
    m_nFillType = 6;
    m_nPattern = pattern;
    m_nPatternTileW = m_nPatternTileH = pattern > 18 ? 40 : 20;
    m_fLineWidth = 1.0f;
    m_rcBounds = CRect(0, 0, size, size);
    const float s = float(size);
    m_ptPerspective[0] = PointF(0, 0);
    m_ptPerspective[1] = PointF(s, 0);
    m_ptPerspective[2] = PointF(0, s);
    m_ptPerspective[3] = PointF(s, s);
    std::copy(m_ptPerspective, m_ptPerspective + 4, m_ptCorners);
}

void CPatternSample::BuildPath(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF rect, float)
{
    pPath->AddRectangle(rect);
}

std::unique_ptr<Gdiplus::Bitmap> CPatternSample::Render()
{
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(m_rcBounds.Width(), m_rcBounds.Height());
    if (bitmap->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    Gdiplus::Graphics graphics(bitmap.get());
    FillPattern(graphics);
    return bitmap;
}

std::unique_ptr<Gdiplus::Bitmap> CPatternSample::Thumbnail(int32_t pattern, COLORREF line, COLORREF front1,
                                                           COLORREF front2, COLORREF back)
{
    CPatternSample sample(pattern, kThumbnailSize);
    sample.m_clrLine = line;
    sample.m_clrFill = front1;
    sample.m_clrFill2 = front2;
    sample.m_clrLine2 = back;
    return sample.Render();
}

#pragma once
// Helpers for the shape tests: a page object of any kind whose geometry is the rectangle it
// is given (recording what it was given), and path inspection.
#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <string>
#include <vector>

class RectGeometryObject : public CDiagramObject {
public:
    explicit RectGeometryObject(int32_t nKind)
    {
        m_strId = NewGuidString();
        m_nKind = nKind;
    }
    void Draw(CDC*) override {}
    void BuildPath(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF rect, float) override
    {
        m_builtRects.push_back(rect);
        if (rect.Width > 0.0f && rect.Height > 0.0f)
            pPath->AddRectangle(rect);
    }
    void ApplyPathEffects(Gdiplus::GraphicsPath*, Gdiplus::RectF* pRect) override
    {
        m_effectRects.push_back(pRect ? *pRect : Gdiplus::RectF(-1.0f, -1.0f, -1.0f, -1.0f));
    }

    std::vector<Gdiplus::RectF> m_builtRects;
    std::vector<Gdiplus::RectF> m_effectRects;
};

// The points where the path's figures start.
inline std::vector<Gdiplus::PointF> FigureStarts(const Gdiplus::GraphicsPath& path)
{
    std::vector<Gdiplus::PointF> starts;
    for (size_t i = 0; i < path.Types().size(); ++i)
        if ((path.Types()[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
            starts.push_back(path.Points()[i]);
    return starts;
}

inline bool HasPointNear(const Gdiplus::GraphicsPath& path, float x, float y, float tol = 0.01f)
{
    for (const Gdiplus::PointF& p : path.Points())
        if (p.X - x < tol && x - p.X < tol && p.Y - y < tol && y - p.Y < tol)
            return true;
    return false;
}

inline Gdiplus::RectF BoundsOf(const Gdiplus::GraphicsPath& path)
{
    Gdiplus::RectF b;
    path.GetBounds(&b);
    return b;
}

// Each figure's "c" when closed, "o" when left open.
inline std::string FigureShapes(const Gdiplus::GraphicsPath& path)
{
    std::string out;
    const auto& types = path.Types();
    for (size_t i = 0; i < types.size(); ++i) {
        const bool bLast = i + 1 == types.size() ||
                           (types[i + 1] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart;
        if (bLast)
            out += (types[i] & Gdiplus::PathPointTypeCloseSubpath) ? 'c' : 'o';
    }
    return out;
}

// The same points with the same types.
inline bool SamePath(const Gdiplus::GraphicsPath& a, const Gdiplus::GraphicsPath& b)
{
    return a.Types() == b.Types() && a.Points() == b.Points();
}

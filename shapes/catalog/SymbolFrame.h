#pragma once
// What the Symbol pictograms' builders share: points and boxes as fractions of the frame, and
// a pen position that lines, arcs and curves continue from.
#include "platform/gdiplus/GraphicsPath.h"

#include <initializer_list>
#include <vector>

namespace symbol {

// The frame (x, y, w, h): a point (a, b) is (x + a w, y + b h), a box (a, b, c, d) has its
// left at x + a w, its top at y + b h and is c w wide and d h high.
struct Frame {
    float x, y, w, h;
    Gdiplus::PointF P(float a, float b) const { return Gdiplus::PointF(x + a * w, y + b * h); }
    Gdiplus::RectF Box(float a, float b, float c, float d) const { return Gdiplus::RectF(x + a * w, y + b * h, c * w, d * h); }
};

// One figure drawn as a chain: it starts a figure of its own, and every call goes on from where
// the last ended, so the path joins consecutive pieces with a straight line as a figure does.
class Chain {
public:
    explicit Chain(Gdiplus::GraphicsPath* pPath) : m_pPath(pPath) { m_pPath->StartFigure(); }
    // Lines from the chain's end through the points (the first point only starts a chain that
    // has none).
    void To(std::initializer_list<Gdiplus::PointF> points)
    {
        for (const Gdiplus::PointF& p : points) {
            if (m_bStarted)
                m_pPath->AddLine(m_at, p);
            m_at = p;
            m_bStarted = true;
        }
    }
    void Arc(const Gdiplus::RectF& box, float start, float sweep)
    {
        m_pPath->AddArc(box, start, sweep);
        Follow();
    }
    void Bezier(Gdiplus::PointF a, Gdiplus::PointF b, Gdiplus::PointF c, Gdiplus::PointF d)
    {
        m_pPath->AddBezier(a, b, c, d);
        Follow();
    }
    // A cardinal curve of the default tension through the points.
    void Curve(std::initializer_list<Gdiplus::PointF> points)
    {
        const std::vector<Gdiplus::PointF> pts(points);
        m_pPath->AddCurve(pts.data(), Gdiplus::INT(pts.size()));
        Follow();
    }
    void Close() { m_pPath->CloseFigure(); }

private:
    void Follow()
    {
        m_bStarted = m_pPath->GetLastPoint(&m_at) == Gdiplus::Ok;
    }
    Gdiplus::GraphicsPath* m_pPath;
    Gdiplus::PointF m_at;
    bool m_bStarted = false;
};

} // namespace symbol

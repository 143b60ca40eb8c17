#pragma once
// What the chart painting tests share: a 300 x 300 chart of a type with its default data, and a
// recording Graphics with the calls and texts it logged.
#include "chart/CGraphObject.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <memory>
#include <vector>

namespace chart_fixture {

inline std::unique_ptr<CGraphObject> Chart(int type, int series = 3, int categories = 4,
                                           CRect bounds = CRect(0, 0, 300, 300))
{
    auto c = std::make_unique<CGraphObject>();
    c->m_rcBounds = bounds;
    c->m_nChartType = type;
    c->m_nSeries = series;
    c->m_nCategories = categories;
    c->CreateDefaultData();
    return c;
}

struct Recording {
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics{&recorder, 800, 800};
    std::vector<Gdiplus::GraphicsCall> Named(const char* name) const { return recorder.Named(name); }
    const std::vector<Gdiplus::GraphicsCall>& Calls() const { return recorder.Calls(); }
    std::vector<QString> Texts() const
    {
        std::vector<QString> out;
        for (const Gdiplus::GraphicsCall& c : recorder.Named("DrawString"))
            out.push_back(c.text);
        return out;
    }
};

// The bounding box of a call's points in world units.
inline QRectF Bounds(const Gdiplus::GraphicsCall& c)
{
    QPolygonF poly;
    for (const Gdiplus::PointF& p : c.points)
        poly << QPointF(p.X, p.Y);
    return poly.boundingRect();
}

} // namespace chart_fixture

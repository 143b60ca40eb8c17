#pragma once
// Painting connectors into the call recorder, and the drawing calls written out as short
// text: the call's name, "W" or "K" for a white or black fill, then its points (an ellipse
// by its box, an arc by its first and last point), so a case states the primitives it expects.
#include "ConnectorFixture.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace connector_test {

inline Gdiplus::GraphicsRecorder Record(const std::function<void(Gdiplus::Graphics&)>& paint)
{
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics(&recorder, 800, 800);
    paint(graphics);
    return recorder;
}

inline bool IsDrawing(const Gdiplus::GraphicsCall& call)
{
    return call.name.startsWith(QLatin1String("Draw")) || call.name.startsWith(QLatin1String("Fill"));
}

inline std::string Number(float v)
{
    const float r = std::round(v * 100.0f) / 100.0f;
    return QString::number(double(r == 0.0f ? 0.0f : r), 'g', 6).toStdString();
}

inline std::string Describe(const Gdiplus::GraphicsCall& call)
{
    std::string s = call.name.toStdString();
    if (call.hasBrush && call.name.startsWith(QLatin1String("Fill")))
        s += call.brushColor == 0xFFFFFFFFu ? " W" : call.brushColor == 0xFF000000u ? " K" : " C";
    const auto& p = call.points;
    if (p.empty())
        return s;
    if (call.name.endsWith(QLatin1String("Ellipse"))) {
        float l = p[0].X, t = p[0].Y, r = l, b = t;
        for (const Gdiplus::PointF& q : p) {
            l = std::min(l, q.X), t = std::min(t, q.Y), r = std::max(r, q.X), b = std::max(b, q.Y);
        }
        return s + " " + Number(l) + "," + Number(t) + "," + Number(r - l) + "," + Number(b - t);
    }
    if (call.name == QLatin1String("DrawArc"))
        return s + " " + Number(p.front().X) + "," + Number(p.front().Y) + " " + Number(p.back().X) + "," +
               Number(p.back().Y);
    for (const Gdiplus::PointF& q : p) {
        s += ' ';
        s += Number(q.X);
        s += ',';
        s += Number(q.Y);
    }
    return s;
}

// Every drawing call of the recording, "; " between them.
inline std::string Drawn(const Gdiplus::GraphicsRecorder& recorder)
{
    std::string out;
    for (const Gdiplus::GraphicsCall& call : recorder.Calls()) {
        if (!IsDrawing(call))
            continue;
        if (!out.empty())
            out += "; ";
        out += Describe(call);
    }
    return out;
}

// The main pen a connector's renderers get.
inline Gdiplus::Pen MainPen(const CConnector& c)
{
    Gdiplus::Pen pen(Gdiplus::Color::FromCOLORREF(c.m_clrLine, c.m_byLineAlpha), c.m_fLineWidth);
    c.ApplyLineStyle(&pen);
    return pen;
}

} // namespace connector_test

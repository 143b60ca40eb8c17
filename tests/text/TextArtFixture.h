#pragma once
// What the text-art tests share: a text art in an installed face, the painters' calls recorded
// on a Graphics that paints nothing, and the paint calls among them.
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/StringFormat.h"
#include "text/CTextArtObject.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace textart {

using Gdiplus::GraphicsCall;

// "Art" in Liberation Sans at 40 pixels at (20, 30), regular, filled solid, outlined.
inline void Prepare(CTextArtObject& art, const char* text = "Art")
{
    art.m_strText = CString(text);
    art.m_strFontFace = CString("Liberation Sans");
    art.m_nFontSize = 40;
    art.m_rcBounds = CRect(20, 30, 20, 30);
    art.m_bBold = FALSE;
    art.m_bFilled = TRUE;
    art.m_bNoOutline = FALSE;
    art.m_clrFill = 0x0000FF;
    art.m_clrLine = 0x00FF00;
}

// Every call `paint` makes on a recording Graphics.
inline std::vector<GraphicsCall> Record(const std::function<void(Gdiplus::Graphics&)>& paint)
{
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 1000, 800);
    paint(g);
    return recorder.Calls();
}

// The calls that put paint on the surface.
inline std::vector<GraphicsCall> PaintCalls(const std::vector<GraphicsCall>& calls)
{
    std::vector<GraphicsCall> out;
    for (const GraphicsCall& c : calls)
        if (c.name.startsWith("Fill") || c.name.startsWith("Draw"))
            out.push_back(c);
    return out;
}

// The calls of `calls` named `name`, in order.
inline std::vector<GraphicsCall> Named(const std::vector<GraphicsCall>& calls, const char* name)
{
    std::vector<GraphicsCall> out;
    for (const GraphicsCall& c : calls)
        if (c.name == name)
            out.push_back(c);
    return out;
}

// The same paint calls: names, points and colours.
inline bool SameCalls(const std::vector<GraphicsCall>& a, const std::vector<GraphicsCall>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].points != b[i].points || a[i].penColor != b[i].penColor ||
            a[i].brushColor != b[i].brushColor)
            return false;
    return true;
}

inline std::vector<GraphicsCall> PaintsOf(CTextArtObject& art)
{
    return PaintCalls(Record([&](Gdiplus::Graphics& g) { art.DrawTextArt(&g); }));
}

// The text added to a path in `box` with the object's face, the style word and alignment.
inline Gdiplus::GraphicsPath TextPath(const CTextArtObject& art, const Gdiplus::RectF& box, int32_t style,
                                      int32_t align)
{
    const TextArtFace face(art, align);
    Gdiplus::GraphicsPath path;
    art.AddTextToPath(path, face.family, style, box, face.format);
    return path;
}

// The measured layout box of the object's text with its own alignment.
inline Gdiplus::RectF LayoutBox(const CTextArtObject& art, int32_t nFormatFlags = 0)
{
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 1000, 800);
    const TextArtFace face(art, art.m_nAlign, nFormatFlags);
    return art.MeasureLayoutBox(g, face.family, face.format);
}

// The bounds of a point array (non-empty).
inline Gdiplus::RectF BoundsOf(const std::vector<Gdiplus::PointF>& points)
{
    float l = points[0].X, r = l, t = points[0].Y, b = t;
    for (const Gdiplus::PointF& p : points) {
        l = std::min(l, p.X);
        r = std::max(r, p.X);
        t = std::min(t, p.Y);
        b = std::max(b, p.Y);
    }
    return Gdiplus::RectF(l, t, r - l, b - t);
}

inline bool SamePoints(const std::vector<Gdiplus::PointF>& a, const std::vector<Gdiplus::PointF>& b,
                       float dx = 0.0f, float dy = 0.0f, float tolerance = 1e-3f)
{
    if (a.size() != b.size() || a.empty())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].X - (b[i].X + dx)) > tolerance || std::abs(a[i].Y - (b[i].Y + dy)) > tolerance)
            return false;
    return true;
}

} // namespace textart

/*
 * Appends ready-made shapes to a GDI+ path supplied by the caller, from plain polylines to
 * cylinders and clouds. The state that matters is the path's current figure: GDI+ links each new
 * open segment to the last one, so most helpers start a figure first and then let those links draw
 * the straight sides. Large solid areas take another route: DiagramScanFits tells a caller whether
 * drawing them stroke by stroke is acceptable, and AddDiagramSolidInk takes the area as a filled
 * path instead.
 */
#include "table/templates/diagrams/DiagramFigures.h"

#include "core/FloatToInt.h"
#include "table/CTableObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::PointF;

Gdiplus::Color DiagramColor(COLORREF color) { return Gdiplus::Color::FromCOLORREF(color); }

void AddDiagramFigure(Gdiplus::GraphicsPath& path, std::initializer_list<PointF> points, bool closed)
{
    path.StartFigure();
    const std::vector<PointF> v(points);
    path.AddLines(v.data(), int32_t(v.size()));
    if (closed)
        path.CloseFigure();
}

void AddDiagramIntFigure(Gdiplus::GraphicsPath& path, std::initializer_list<PointF> points, bool closed)
{
    path.StartFigure();
    std::vector<Gdiplus::Point> v;
    for (const PointF& q : points)
        v.emplace_back(TruncToInt(q.X), TruncToInt(q.Y));
    path.AddLines(v.data(), int32_t(v.size()));
    if (closed)
        path.CloseFigure();
}

void AddDiagramLine(Gdiplus::GraphicsPath& path, float x1, float y1, float x2, float y2)
{
    path.StartFigure();
    path.AddLine(x1, y1, x2, y2);
}

void AddDiagramIntLine(Gdiplus::GraphicsPath& path, float x1, float y1, float x2, float y2)
{
    path.StartFigure();
    path.AddLine(TruncToInt(x1), TruncToInt(y1), TruncToInt(x2), TruncToInt(y2));
}

// r is the side of the box each arc is cut from, so the corner radius is half of it: r = 10 rounds
// by 5.
void AddDiagramRoundRect(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, float r)
{
    path.StartFigure();
    path.AddArc(x, y, r, r, 180.0f, 90.0f);
    path.AddArc(x + w - r, y, r, r, 270.0f, 90.0f);
    path.AddArc(x + w - r, y + h - r, r, r, 0.0f, 90.0f);
    path.AddArc(x, y + h - r, r, r, 90.0f, 90.0f);
    path.CloseFigure();
}

void AddDiagramCentredCircle(Gdiplus::GraphicsPath& path, float W, float H, float inset)
{
    Gdiplus::RectF box = H >= W ? Gdiplus::RectF(0.0f, 0.5f * H - 0.5f * W, W, W) : Gdiplus::RectF(0.5f * W - 0.5f * H, 0.0f, H, H);
    box.Inflate(-inset, -inset);
    path.AddEllipse(box);
}

void AddDiagramDocument(Gdiplus::GraphicsPath& path, float W, float H)
{
    AddDiagramFigure(path, {{0.0f, 0.0f}, {W, 0.0f}, {W, 0.75f * H}}, false);
    // The control points lie above the edge on the right and below it on the left, giving the
    // wave; CloseFigure then draws the left side.
    path.AddBezier(W, 0.75f * H, 0.75f * W, 0.5f * H, 0.25f * W, H, 0.0f, 0.75f * H);
    path.CloseFigure();
}

void AddDiagramCylinder(Gdiplus::GraphicsPath& path, float W, float H, float top)
{
    const float rim = top * H, drop = (1.0f - top) * H;
    path.StartFigure();
    // Sweeps through the lower half of the rim. With H = 100 and top = 0.3 the rim is 30 high, the
    // sides run from 15 to 85 and the base reaches 100.
    path.AddArc(0.0f, 0.0f, W, rim, 180.0f, -180.0f);
    PointF end;
    path.GetLastPoint(&end);
    path.AddLine(end.X, end.Y, end.X, end.Y + drop);
    path.AddArc(0.0f, drop, W, rim, 0.0f, 180.0f);
    path.GetLastPoint(&end);
    path.AddLine(end.X, end.Y, 0.0f, rim);
    path.CloseFigure();
    path.StartFigure();
    path.AddArc(0.0f, 0.0f, W, rim, 180.0f, 360.0f);
}

void AddDiagramCylinderRims(Gdiplus::GraphicsPath& path, float W, float H, std::initializer_list<float> drops,
                            bool fromZeroFirst)
{
    AddDiagramCylinder(path, W, H);
    for (float drop : drops) {
        const Gdiplus::RectF box(0.0f, drop, W, 0.3f * H + drop);
        // Both arcs follow the lower half, there and back, so the pen returns to its starting
        // side: right if fromZeroFirst, else left. No figure is started, so each rim is linked to
        // what precedes it.
        if (fromZeroFirst) {
            path.AddArc(box, 0.0f, 180.0f);
            path.AddArc(box, 180.0f, -180.0f);
        } else {
            path.AddArc(box, 180.0f, -180.0f);
            path.AddArc(box, 0.0f, 180.0f);
        }
    }
}

void AddDiagramCapsule(Gdiplus::GraphicsPath& path, float W, float h, float y0)
{
    path.StartFigure();
    path.AddArc(0.0f, y0, h, h, 90.0f, 180.0f);
    path.AddArc(W - h, y0, h, h, 270.0f, 180.0f);
    path.CloseFigure();
}

void AddDiagramCloud(Gdiplus::GraphicsPath& path, float W, float H)
{
    const PointF p[9] = {{0.0f, 0.5f * H}, {0.2f * W, 0.0f}, {0.5f * W, 0.0f}, {0.8f * W, 0.0f}, {W, 0.5f * H},
                         {0.8f * W, H},    {0.5f * W, H},    {0.2f * W, H},    {0.0f, 0.5f * H}};
    path.StartFigure();
    for (int j = 0; j < 8; ++j) {
        const float dx = p[j + 1].X - p[j].X, dy = p[j + 1].Y - p[j].Y;
        // The points run clockwise, so (dy, -dx) points outward: along the top edge it is straight
        // up.
        const float L = std::sqrt(dx * dx + dy * dy);
        // A chord of no length (a body of no size) has no normal: it bulges nowhere.
        const float nx = L > 0.0f ? dy / L : 0.0f, ny = L > 0.0f ? -dx / L : 0.0f;
        // A chord of 30 puts its control points 18 out, and the curve peaks at three quarters of
        // that, 13.5, beyond the W by H body.
        const float out = 0.6f * L;
        path.AddBezier(p[j].X, p[j].Y, p[j].X + out * nx, p[j].Y + out * ny, p[j + 1].X + out * nx,
                       p[j + 1].Y + out * ny, p[j + 1].X, p[j + 1].Y);
    }
    path.CloseFigure();
}

bool DiagramScanFits(float strokes) { return strokes <= kMaxDiagramScanStrokes; }

void AddDiagramSolidInk(CTableObject& table, const Gdiplus::GraphicsPath& area)
{
    // Without a solid ink path the area is dropped. FALSE keeps it from being linked to the figure
    // before it.
    if (table.m_pSolidInk)
        table.m_pSolidInk->AddPath(&area, FALSE);
}

// Marker leaders: a small fixed-size symbol on the first point and a leader line out to the
// note. They paint opaque in the line colour whatever the line's alpha, style or markers, and
// keep the first leader segment upright.
#include "connectors/CConnector.h"

#include "connectors/painting/RoutePaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using route_paint::F;

namespace {

enum class Symbol : uint8_t { None, Diamond, Triangle, Square, Circle, RightTriangle, Cross, Dot };

struct LeaderRow {
    int32_t type;
    Symbol symbol;
    // True: the leader runs down or up from the symbol, then to P2, stroked with the symbol's
    // outline; false: the symbol is only filled and one line runs P0-P1.
    bool threePoints;
};

constexpr LeaderRow kLeaders[] = {
    {281, Symbol::Diamond, true},   {282, Symbol::Triangle, true}, {283, Symbol::Square, true},
    {284, Symbol::Circle, true},    {285, Symbol::RightTriangle, true}, {286, Symbol::Cross, true},
    {287, Symbol::Dot, true},       {288, Symbol::None, true},     {289, Symbol::Diamond, false},
    {290, Symbol::Triangle, false}, {291, Symbol::Circle, false},  {292, Symbol::None, true},
};

// The closed symbol around the first point; 14 high, hanging below it, except the dot.
void AddSymbol(GraphicsPath& path, Symbol symbol, const CPoint& p)
{
    const int32_t x = p.x, y = p.y;
    switch (symbol) {
    case Symbol::Diamond: {
        const PointF d[] = {F(x, y), F(x + 7, y + 7), F(x, y + 14), F(x - 7, y + 7)};
        path.AddPolygon(d, 4);
        break;
    }
    case Symbol::Triangle: {
        const PointF t[] = {F(x, y), F(x + 7, y), F(x, y + 14), F(x - 7, y), F(x, y)};
        path.AddPolygon(t, 5);
        break;
    }
    case Symbol::Square: path.AddRectangle(Gdiplus::RectF(float(x - 7), float(y), 14.0f, 14.0f)); break;
    case Symbol::Circle: path.AddEllipse(float(x - 7), float(y), 14.0f, 14.0f); break;
    case Symbol::RightTriangle: {
        const PointF t[] = {F(x, y), F(x - 7, y), F(x, y + 14)};
        path.AddPolygon(t, 3);
        break;
    }
    case Symbol::Dot: path.AddEllipse(float(x - 1), float(y - 1), 3.0f, 3.0f); break;
    case Symbol::Cross:
    case Symbol::None: break;
    }
}

} // namespace

void CConnector::DrawMarkerLeader(Graphics& graphics, Pen& /*mainPen*/)
{
    const LeaderRow* row = nullptr;
    for (const LeaderRow& r : kLeaders)
        if (r.type == m_nConnectorType)
            row = &r;
    if (!row)
        return;
    const Color colour = Color::FromCOLORREF(m_clrLine, 255);
    Pen pen(colour, m_fLineWidth);
    Gdiplus::SolidBrush brush(colour);
    GraphicsPath path;
    CPoint& p0 = m_aRoute[0];
    CPoint& p1 = m_aRoute[1];
    const CPoint p2 = m_aRoute[2];
    if (!row->threePoints) {
        AddSymbol(path, row->symbol, p0);
        graphics.FillPath(&brush, &path);
        graphics.DrawLine(&pen, F(p0), F(p1));
        return;
    }
    p1.x = p0.x;
    const PointF leader[] = {F(p0), F(p1), F(p2)};
    const int32_t leaderPoints = m_nConnectorType == 292 ? 2 : 3;
    if (row->symbol == Symbol::Cross || row->symbol == Symbol::None) {
        graphics.DrawLines(&pen, leader, leaderPoints);
        if (row->symbol != Symbol::Cross)
            return;
        pen.SetWidth(3.0f);
        graphics.DrawLine(&pen, F(p0.x - 7, p0.y + 7), F(p0.x + 7, p0.y - 7));
        graphics.DrawLine(&pen, F(p0.x - 7, p0.y - 7), F(p0.x + 7, p0.y + 7));
        return;
    }
    // The symbol's outline and the leader are stroked together.
    AddSymbol(path, row->symbol, p0);
    graphics.FillPath(&brush, &path);
    path.StartFigure();
    path.AddLines(leader, 3);
    graphics.DrawPath(&pen, &path);
}

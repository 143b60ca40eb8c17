// Painting: the ends are placed on their objects' borders, then the connector's outline is
// stroked with its line style and, when selected, its route points get handles.
#include "connectors/CConnector.h"

#include "core/CPageViewServices.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;

void CConnector::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    Graphics graphics(pDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetPageUnit(Gdiplus::UnitWorld);
    DrawToGraphics(&graphics);
    // Handles on the route points of a selected connector, outside exports.
    if (!m_bSelected || (g_pActiveView && g_pActiveView->IsOutputRender()))
        return;
    Gdiplus::SolidBrush fill(Color(255, 255, 255, 255));
    Gdiplus::Pen frame(Color(255, 0, 0, 255), 1.0f);
    for (int32_t i = 0; i < RouteCount(); ++i) {
        const CPoint& p = m_aRoute[i];
        graphics.FillRectangle(&fill, p.x - 3, p.y - 3, 6, 6);
        graphics.DrawRectangle(&frame, p.x - 3, p.y - 3, 6, 6);
    }
}

void CConnector::DrawToGraphics(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    ClampEndsToObjects();
    PlaceEndsOnBorders();
    GraphicsPath outline;
    BuildOutlinePath(&outline);
    if (m_bNoOutline)
        return;
    Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    ApplyLineStyle(&pen);
    pGraphics->DrawPath(&pen, &outline);
}

// Nothing is painted outside a graphics: the connector has no content of its own.
void CConnector::DrawContent(CDC*) {}

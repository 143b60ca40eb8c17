/*
 * Paints a preview of the border by reading the dialog's current style, width and colour at each
 * repaint. paintEvent draws into an off-screen bitmap through DrawItem and then copies it to the
 * widget. The sample keeps only a reference to the dialog, which therefore has to outlive it.
 */
#include "images/dialogs/CImageBorederSample.h"

#include "images/dialogs/CImageBorderDlg.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

#include <QPainter>

using Gdiplus::Color;

namespace {
constexpr Gdiplus::ARGB kPictureStandIn = 0xFFFF00FF;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;

// COLORREF keeps red in its lowest byte and has no alpha, so the channels are taken apart and made
// opaque: 0x0000FF becomes ARGB 0xFFFF0000.
Color Opaque(COLORREF c) { return Color(255, GetRValue(c), GetGValue(c), GetBValue(c)); }
}

CImageBorederSample::CImageBorederSample(CImageBorderDlg& dialog) : m_dialog(dialog)
{
    setObjectName(QString::number(CImageBorderDlg::kSample));
    setFixedSize(150, 110);
}

void CImageBorederSample::DrawItem(Gdiplus::Graphics* g, const CRect& item) const
{
    const float w = float(m_dialog.m_nWidth);
    const Color border = Opaque(m_dialog.m_clrBorder);
    const Gdiplus::INT left = item.left, top = item.top, W = item.Width(), H = item.Height();
    Gdiplus::SolidBrush picture{Color(kPictureStandIn)};
    switch (m_dialog.m_nStyle) {
    case 1: {
        // The pen is centred on the item's edge, so only the inner half of the band falls inside
        // it: 5 pixels for width 10.
        const Gdiplus::Pen band(border, w);
        g->DrawRectangle(&band, left, top, W, H);
        // For width 10 in a 150 x 110 item, m is 7: the white line's rectangle is 136 x 96 at (7,
        // 7) and the picture 134 x 94 at (8, 8).
        const int m = int(w / 2.0f + 2.0f);
        const Gdiplus::Pen line(Color(kWhite), 2.0f);
        g->DrawRectangle(&line, left + m, top + m, W - 2 * m, H - 2 * m);
        g->FillRectangle(&picture, left + m + 1, top + m + 1, W - 2 * (m + 1), H - 2 * (m + 1));
        break;
    }
    case 2: {
        const Gdiplus::Pen band(Color(kWhite), w);
        g->DrawRectangle(&band, left, top, W, H);
        const Gdiplus::Pen line(border, 2.0f);
        // Drawn after the white band, as the band would otherwise cover this outline on the same
        // edge.
        g->DrawRectangle(&line, left, top, W, H);
        // Width 10 gives n = 5, so the picture fills 140 x 100 just inside the band.
        const int n = int(w / 2.0f);
        g->FillRectangle(&picture, left + n, top + n, W - 2 * n, H - 2 * n);
        break;
    }
    default:
        break;
    }
}

void CImageBorederSample::paintEvent(QPaintEvent*)
{
    Gdiplus::Bitmap canvas(width(), height(), Gdiplus::PixelFormat32bppARGB);
    {
        Gdiplus::Graphics g(&canvas);
        // This grey is all that shows when the style is neither 1 nor 2.
        g.Clear(Color(0xFFF0F0F0));
        DrawItem(&g, CRect(0, 0, width(), height()));
    }
    QPainter painter(this);
    if (const QImage* pixels = canvas.GetNativeImage())
        painter.drawImage(0, 0, *pixels);
}

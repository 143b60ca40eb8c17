#pragma once
// The page drawn for output (no desk, grid or handles) onto a picture of its own size and
// background; shared by the test tools.
#include "platform/gdi/CDC.h"
#include "view/CZeltoView.h"

#include <QImage>

inline QImage RenderWholePageImage(CZeltoView& page)
{
    const CSize size = page.GetPageSize();
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    image.fill(QColor(GetRValue(page.m_clrBackground), GetGValue(page.m_clrBackground), GetBValue(page.m_clrBackground)));
    CDC dc;
    dc.AttachImage(&image);
    page.m_bOutputRender = TRUE;
    page.OnDraw(&dc);
    page.m_bOutputRender = FALSE;
    dc.EndPainting();
    return image;
}

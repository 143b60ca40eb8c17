#pragma once
// A page drawn for output (page export, PDF pages): the page rectangle and every object's
// bounds, or the page's crop rectangle when it has one, grown by 2 on each side, on white;
// one page unit is one pixel; only objects on visible layers, without handles.
#include "platform/mfc/CRect.h"

#include <QImage>
#include <QString>

class CZeltoView;

// Null when the area is empty or too large to allocate.
QImage RenderPageImage(CZeltoView& page);
// The same drawing of one page area, its top-left corner at pixel (0, 0).
QImage RenderPageArea(CZeltoView& page, const CRect& area);
// Writes a page picture as the page export does; PNG is written with a fast compression
// level. False when the file cannot be written.
bool SavePageImage(const QImage& image, const QString& path, const char* format);

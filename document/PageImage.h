#pragma once
// A page drawn for output (page export, PDF pages): the page rectangle and every object's
// bounds, or the page's crop rectangle when it has one, grown by 2 on each side, on white;
// one page unit is one pixel; only objects on visible layers (only the selected ones while the
// page's selection-only flag is set), without handles.
#include "platform/mfc/CRect.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>

#include <vector>

class CDC;
class CDiagramObject;
class CZeltoView;

// The picture a page export writes in `format` ("PNG", "JPEG", "BMP", "GIF"; null for PNG):
// the page and its objects' area at one unit a pixel whenever the format takes its sides and
// its pixels can be held; else the page's own area, with `pLeftOut` (when given) saying what
// the picture leaves out, and empty when nothing is. Null only when not even the page's own
// area can be held.
QImage RenderPageImage(CZeltoView& page, QString* pLeftOut = nullptr, const char* format = nullptr);
// What a page export tells when the picture written to `path` holds the page alone.
QString PageOnlyMessage(const QString& path, const QString& leftOut);
// Whether a picture of `width` x `height` pixels, four bytes each, can be held in memory
// (a part of the machine's memory, within what the process may map) and painted.
bool PagePictureFits(int64_t width, int64_t height);
// The same drawing of one page area, its top-left corner at pixel (0, 0).
QImage RenderPageArea(CZeltoView& page, const CRect& area);
// The same again without smoothing: whole pixels, no line thinner than one, so that an outline
// closed on the page, however thin and however curved, is closed in the picture too.
QImage RenderPageAreaAliased(CZeltoView& page, const CRect& area);
// The given objects of the page alone drawn for output over `area` on `background` (a
// translucent one gives a picture with alpha), smoothed unless `smooth` is false; null like
// the page's. Objects that later opaque fills paint over wholly are passed over: the picture
// is the same without them.
QImage RenderObjectsArea(CZeltoView& page, const std::vector<CDiagramObject*>& objects, const CRect& area,
                         const QColor& background, bool smooth = true);
// Whether outputs pass over the objects that later opaque fills paint over wholly (on unless
// turned off); the benchmarks turn it off to time the painting of every object.
void SetPassOverHiddenObjects(bool on);
// How many of the objects the page's output shows it passes over.
size_t PassedOverObjectCount(CZeltoView& page);
// Draws the objects for output onto `dc`, one unit a pixel, the corner of `area` at (0, 0),
// then ends its painting.
void DrawObjectsForOutput(CZeltoView& page, const std::vector<CDiagramObject*>& objects, const CRect& area, CDC& dc);
// The same drawing as the page's own, neither marked for output nor painted once: as a repaint
// of the screen draws the objects.
void DrawObjectsAtPixels(CZeltoView& page, const std::vector<CDiagramObject*>& objects, const CRect& area, CDC& dc);
// Draws the page onto a printer's DC: the objects the page output shows, drawn as for output
// (no handles, no trackers) on the page's printer mapping, at the printer's resolution. The
// DC stays open for the rest of the job.
void DrawPageForPrinting(CZeltoView& page, CDC& dc);
// Writes a page picture as the page export does; PNG is written with a fast compression
// level. False when the file cannot be written.
bool SavePageImage(const QImage& image, const QString& path, const char* format);

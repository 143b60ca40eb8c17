#pragma once
// Pictures of charts for the chart dialogs: the preview of each chart type, drawn from a
// sample chart of that type at the size the type dialog shows it, and a chart painted into an
// image with its own paint operation.
#include <QImage>

#include <cstdint>

class CGraphObject;

// The preview of a type in the type dialog: its picture number and size in pixels.
struct ChartPreviewArt {
    int32_t nType;
    int nBitmap;
    int nWidth;
    int nHeight;
};

// The row of a type, null outside 0..46.
const ChartPreviewArt* FindChartPreview(int32_t type);
// A sample chart of the type (three series over four categories, uneven values, the default
// labels, names and colours) at the preview's size; a null image outside 0..46.
QImage RenderChartPreview(int32_t type);
// Paints `chart` into `image` at the chart's own coordinates, without handles or page clip.
void PaintChartImage(CGraphObject& chart, QImage& image);

/*
 * Draws the sample pictures shown for the chart types. RenderChartPreview looks up the picture
 * size by type, fills a temporary chart with fixed values and passes it to PaintChartImage, which
 * paints any chart into an image through a device context. The sample lives only for the call; the
 * image is returned by value.
 */
#include "chart/ChartPreview.h"

#include "chart/CGraphObject.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "core/ViewSettings.h"

#include <iterator>

namespace {

// In type order; 235 x 180 unless the picture is of its own size.
constexpr ChartPreviewArt kChartPreviews[] = {
    {0, 305, 235, 180},   {1, 306, 235, 180},   {2, 307, 235, 180},   {3, 939, 235, 180},
    {4, 947, 235, 180},   {5, 321, 235, 180},   {6, 938, 235, 180},   {7, 315, 235, 180},
    {8, 313, 235, 180},   {9, 314, 235, 180},   {10, 959, 193, 134},  {11, 958, 235, 180},
    {12, 312, 235, 180},  {13, 311, 235, 180},  {14, 316, 235, 180},  {15, 940, 235, 180},
    {16, 941, 235, 180},  {17, 943, 235, 180},  {18, 942, 235, 180},  {19, 860, 235, 180},
    {20, 652, 235, 180},  {21, 323, 235, 180},  {22, 932, 235, 180},  {23, 933, 235, 180},
    {24, 934, 235, 185},  {25, 946, 235, 180},  {26, 945, 235, 180},  {27, 240, 235, 180},
    {28, 1274, 235, 180}, {29, 949, 235, 180},  {30, 948, 235, 180},  {31, 956, 235, 176},
    {32, 950, 235, 180},  {33, 957, 235, 180},  {34, 951, 235, 180},  {35, 952, 235, 180},
    {36, 953, 235, 180},  {37, 954, 235, 180},  {38, 955, 235, 180},  {39, 1506, 283, 196},
    {40, 1507, 291, 200}, {41, 1508, 255, 176}, {42, 1509, 236, 158}, {43, 1510, 245, 165},
    {44, 1513, 220, 158}, {45, 1514, 221, 153}, {46, 1640, 223, 153},
};
// This checks the number of rows, not their order. FindChartPreview uses the type as the index, so
// row n must be type n.
static_assert(std::size(kChartPreviews) == CGraphObject::kTypeCount);

// The sample's values by series and category: uneven, so every slice, bar and line shows.
constexpr float kSampleValues[3][4] = {{30, 45, 25, 60}, {20, 35, 50, 40}, {45, 25, 30, 20}};

} // namespace

const ChartPreviewArt* FindChartPreview(int32_t type)
{
    if (type < 0 || type >= CGraphObject::kTypeCount)
        return nullptr;
    return &kChartPreviews[type];
}

void PaintChartImage(CGraphObject& chart, QImage& image)
{
    CDC dc;
    dc.AttachImage(&image);
    {
        // The inner scope destroys the graphics object before EndPainting closes the device
        // context it draws on.
        Gdiplus::Graphics graphics(&dc);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        graphics.SetTextContrast(100);
        chart.PaintChart(&graphics, TRUE);
    }
    dc.EndPainting();
}

QImage RenderChartPreview(int32_t type)
{
    const ChartPreviewArt* art = FindChartPreview(type);
    if (!art)
        return QImage();
    CGraphObject sample;
    // The bounds start at 0, 0 because the chart paints at its own coordinates, which here must
    // fall inside the image.
    sample.m_rcBounds = CRect(0, 0, art->nWidth, art->nHeight);
    sample.m_nChartType = type;
    // The scatter plot pairs its series: two make one set of points.
    sample.m_nSeries = type == 13 ? 2 : 3;
    sample.m_nCategories = 4;
    // The counts must be set before this call, and the colours and values written after it so that
    // the defaults do not replace them. The counts must also stay within the 3 by 4 sample array.
    sample.CreateDefaultData();
    // The pictures are the same whatever series colours the user has set.
    for (int32_t s = 0; s < sample.m_nSeries; ++s) {
        sample.m_series[s].clr = kDefaultSeriesColors[s];
        for (int32_t c = 0; c < sample.m_nCategories; ++c)
            sample.SetValue(s, c, kSampleValues[s][c]);
    }
    QImage image(art->nWidth, art->nHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before the chart is painted over it.
    image.fill(Qt::white);
    PaintChartImage(sample, image);
    return image;
}

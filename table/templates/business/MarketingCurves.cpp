// The market-adoption curves: a curve of two cubic segments cut into coloured vertical
// slices, one label per slice, and for 877 and 878 two axes with open arrowheads.
#include "table/templates/business/ChartConventions.h"

#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"

#include <array>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A slice as fractions of the width and height its kind places slices in.
struct Slice {
    float x, y, w, h;
};

// The five slices of 876 and 877 and the four of 878.
static constexpr Slice kAdoptionSlices[] = {
    {0.0f, 0.5f, 0.15f, 0.5f}, {0.15f, 0.0f, 0.15f, 1.0f}, {0.3f, 0.0f, 0.2f, 1.0f},
    {0.5f, 0.0f, 0.2f, 1.0f},  {0.7f, 0.0f, 0.3f, 1.0f},
};
static constexpr Slice kLifeCycleSlices[] = {
    {0.0f, 0.5f, 0.25f, 0.5f}, {0.25f, 0.0f, 0.3f, 1.0f}, {0.55f, 0.0f, 0.25f, 1.0f}, {0.8f, 0.0f, 0.2f, 1.0f}};

// 876 labels its slices inside the curve in a band 0.3 of the height on the baseline; the
// widths are its own (slice 2's label is narrower than the slice), slice 0 keeps its rectangle.
static constexpr float kInsideLabelWidths[] = {0.15f, 0.15f, 0.15f, 0.2f, 0.3f};

constexpr float kAxisBand = 30.0f; // height of the label band under 877 and 878
constexpr float kAxisMargin = 20.0f;
constexpr float kAxisArrow = 8.0f;

struct Curve {
    std::array<PointF, 7> points;
    const Slice* slices = nullptr;
    int32_t sliceCount = 0;
    float x = 0, y = 0, w = 0, h = 0; // the rectangle the slices divide
    bool bAxes = false;              // 877 and 878: axes, labels in a band under the baseline
    bool bDropToBaseline = false;    // 878 ends above the baseline
};

RectF SliceRect(const Curve& c, int32_t k)
{
    const Slice& s = c.slices[k];
    return RectF(c.x + s.x * c.w, c.y + s.y * c.h, s.w * c.w, s.h * c.h);
}

// Slice k's cell: row k of the data column; a row the table lacks is an empty, unfilled slice.
const TableCellRecord* SliceCell(const CTableObject& t, int32_t k)
{
    return ChartCell(t, int64_t(k) * int64_t(t.m_nColumns) + 1 - int64_t(t.m_bRowHeadings ? 1 : 0));
}

QString SliceText(const TableCellRecord* cell) { return cell ? FixedText(cell->szText) : QString(); }

void DrawAxes(const CTableObject& t, Gdiplus::Graphics& g, const Curve& c)
{
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetChartLinePen(pen, t);
    const Gdiplus::AdjustableArrowCap open(kAxisArrow, kAxisArrow, FALSE);
    pen.SetCustomEndCap(&open);
    const float baseline = c.y + c.h;
    g.DrawLine(&pen, c.x, baseline, c.x + float(t.m_nGridWidth), baseline);
    g.DrawLine(&pen, c.x, baseline, c.x, c.y);
}

void PaintCurve(const CTableObject& t, Gdiplus::Graphics& g, const Curve& c)
{
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetChartLinePen(pen, t);
    const ChartFont font = ChartContentFont(t);
    const float baseline = c.y + c.h;
    if (c.bAxes)
        g.DrawBeziers(&pen, c.points.data(), Gdiplus::INT(c.points.size()));

    Gdiplus::GraphicsPath outline;
    outline.AddBeziers(c.points.data(), Gdiplus::INT(c.points.size()));
    if (c.bDropToBaseline)
        outline.AddLine(c.points[6], PointF(c.points[6].X, baseline));
    outline.CloseFigure();

    // The curve clips the slices inside whatever clip the page already set.
    const Gdiplus::GraphicsState unclipped = g.Save();
    g.SetClip(&outline, Gdiplus::CombineModeIntersect);
    for (int32_t k = 0; k < c.sliceCount; ++k) {
        const TableCellRecord* cell = SliceCell(t, k);
        const RectF slice = SliceRect(c, k);
        if (cell) {
            const Gdiplus::SolidBrush fill(ChartColor(cell->clrFill));
            g.FillRectangle(&fill, slice);
        }
        g.DrawRectangle(&pen, slice);
        if (!c.bAxes) {
            const RectF label =
                k == 0 ? slice : RectF(slice.X, baseline - 0.3f * c.h, kInsideLabelWidths[k] * c.w, 0.3f * c.h);
            DrawChartText(g, SliceText(cell), font, label,
                          k == 4 ? Gdiplus::StringAlignmentNear : Gdiplus::StringAlignmentCenter);
        }
    }
    g.Restore(unclipped);
    g.DrawPath(&pen, &outline);

    if (!c.bAxes) {
        // The first label once more, unclipped, so the rising curve does not cut it.
        DrawChartText(g, SliceText(SliceCell(t, 0)), font, SliceRect(c, 0));
        return;
    }
    for (int32_t k = 0; k < c.sliceCount; ++k) {
        const RectF slice = SliceRect(c, k);
        DrawChartText(g, SliceText(SliceCell(t, k)), font, RectF(slice.X, baseline, slice.Width, kAxisBand));
    }
    DrawAxes(t, g, c);
}

// The adoption curve of 876 and 877 on unit u = w / rows: peak at 3u, end at 6u.
std::array<PointF, 7> AdoptionPoints(const Curve& c, int32_t rows)
{
    const float x = c.x, top = c.y, B = c.y + c.h, u = c.w / float(rows);
    return {PointF(x, B),           PointF(x + 1.5f * u, B), PointF(x + 2.0f * u, top), PointF(x + 3.0f * u, top),
            PointF(x + 4.0f * u, top), PointF(x + 4.5f * u, B), PointF(x + 6.0f * u, B)};
}

// The life cycle of 878 on u = w / (rows + 1): a rise to a plateau and a slight decline that
// ends above the baseline.
std::array<PointF, 7> LifeCyclePoints(const Curve& c, int32_t rows)
{
    const float X = c.x, Y = c.y, B = c.y + c.h, H = c.h, u = c.w / float(rows + 1);
    return {PointF(X, B),           PointF(X + 2.5f * u, B), PointF(X + 3.5f * u, Y),          PointF(X + 4.0f * u, Y),
            PointF(X + 4.5f * u, Y), PointF(X + 5.0f * u, Y + 0.15f * H), PointF(X + 6.0f * u, Y + 0.25f * H)};
}

struct CurveKind {
    const Slice* slices;
    int32_t sliceCount;
    bool bAxes;
    bool bDropToBaseline;
    std::array<PointF, 7> (*points)(const Curve&, int32_t rows);
};

static constexpr CurveKind kAdoption{kAdoptionSlices, 5, false, false, &AdoptionPoints};
static constexpr CurveKind kAdoptionWithAxes{kAdoptionSlices, 5, true, false, &AdoptionPoints};
static constexpr CurveKind kLifeCycle{kLifeCycleSlices, 4, true, true, &LifeCyclePoints};

// The curve in the body, or in the body less the axis margin and label band. The rows set only
// the curve's unit; a table without rows draws the axes alone.
void PaintCurveKind(const CTableObject& t, Gdiplus::Graphics* g, const CurveKind& kind)
{
    Curve c;
    c.slices = kind.slices;
    c.sliceCount = kind.sliceCount;
    c.bAxes = kind.bAxes;
    c.bDropToBaseline = kind.bDropToBaseline;
    c.x = t.m_fGridX;
    c.y = t.m_fGridY;
    c.w = float(t.m_nGridWidth) - (kind.bAxes ? kAxisMargin : 0.0f);
    c.h = float(t.m_nGridHeight) - (kind.bAxes ? kAxisBand : 0.0f);
    const int32_t rows = ChartItemCount(t.m_nRows);
    if (rows == 0) {
        if (kind.bAxes)
            DrawAxes(t, *g, c);
        return;
    }
    c.points = kind.points(c, rows);
    PaintCurve(t, *g, c);
}

} // namespace

void CTableObject::DrawMarketingCurve876(Gdiplus::Graphics* pGraphics) { PaintCurveKind(*this, pGraphics, kAdoption); }
void CTableObject::DrawMarketingCurve877(Gdiplus::Graphics* pGraphics)
{
    PaintCurveKind(*this, pGraphics, kAdoptionWithAxes);
}
void CTableObject::DrawMarketingCurve878(Gdiplus::Graphics* pGraphics) { PaintCurveKind(*this, pGraphics, kLifeCycle); }

// Three-dimensional line and area charts over the flat axes: ribbons raised one series slot up
// and to the right (type 35), area blocks set back one slot per series (type 36), and stacked
// layers as blocks of one depth, on the value scale (type 37) or at 100 % (type 38). Every face
// is filled with its series colour; depth shows through outlines and painting order.
#include "chart/CGraphObject.h"

#include "chart/CategoryLabelRow.h"
#include "chart/Chart3DFaces.h"
#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <vector>

using Gdiplus::Point;

namespace {

// These numbers pick the branches in Depth3DLayout and Draw3DAreaBlocks. 35 and 36 shift every
// series by a slot, while 37 and 38 keep all layers in one place.
constexpr int32_t kLine = 35, kArea = 36, kStacked = 37, kPercentage = 38;

// The working values of one drawing call.
struct Depth3DLayout {
    // All sizes are whole pixels. A point of category j lies j * pitch to the right of the one for
    // category 0, and slot is the sideways shift from one series to the next in types 35 and 36.
    int32_t span3 = 0, gap = 0, unit = 0, bandW = 0, pitch = 0, sx0 = 0, slot = 0, depth = 0;
    int32_t valueH = 0, zeroY = 0;

    // Needs nS and nC above zero, because both are divisors here. The callers return before
    // building the layout when the chart has too little data.
    Depth3DLayout(const ChartFlatFrame& f, int32_t type)
    {
        const bool layered = type == kStacked || type == kPercentage;
        const int32_t nS = f.nS, nC = f.nC;
        // With plotW 400, 4 categories and 2 series, type 35 gets span3 260, gap 16, unit 4, bandW
        // (260 - 48) / 4 = 53, pitch 69 and slot 26. The layered types get span3 240, gap 15, unit
        // 4, bandW 48, pitch 63 and depth 1.2 * 22 = 26.
        span3 = ChartTrunc((layered ? 0.6 : 0.65) * f.plotW);
        gap = span3 / (4 * nC);
        unit = layered ? ChartTrunc(double(gap) / (2 * nS) + 0.5) : gap / (2 * nS);
        bandW = int32_t((int64_t(span3) - int64_t(nC - 1) * gap) / nC);
        pitch = bandW + gap;
        sx0 = ChartClampSum(f.xLeft, 4 * int64_t(unit));
        slot = bandW / nS;
        depth = layered ? ChartTrunc(1.2 * int32_t((int64_t(bandW) - int64_t(nS - 1) * unit) / nS)) : slot;
        // The callers stretch valueH by 1.1, so a full-scale value rises 0.88 of plotH above
        // zeroY. With plotH 300 that is 264 pixels up from y0 + 279, which leaves 15 pixels below
        // y0.
        valueH = ChartTrunc(0.8 * f.plotH);
        zeroY = ChartClampSum(f.y0, ChartTrunc(0.93 * f.plotH));
    }
    int64_t Base(int32_t type, int32_t k) const { return type == kLine || type == kArea ? int64_t(sx0) + int64_t(k) * slot : sx0; }
    // Points sit in the middle of their band. With the type 35 numbers above, series 1 in category
    // 2 lands at sx0 + 26 + 26 + 138 = sx0 + 190.
    int64_t X(int32_t type, int32_t k, int32_t j) const { return Base(type, k) + bandW / 2 + int64_t(j) * pitch; }
};

// k must be a valid index into m_series, which supplies the dash style. The colour comes from the
// caller: black for ribbons, the bar border colour for areas.
Gdiplus::Pen SeriesOutline(const CGraphObject& c, int32_t k, Gdiplus::Color color)
{
    Gdiplus::Pen pen(color, float(c.m_nSeriesLineWidth));
    pen.SetStartCap(Gdiplus::LineCapRound);
    pen.SetEndCap(Gdiplus::LineCapRound);
    pen.SetDashStyle(ChartSeriesDash(c.m_series[k].nLineStyle));
    return pen;
}

} // namespace

void CGraphObject::Draw3DLine(Gdiplus::Graphics* pGraphics)
{
    // The ribbons stand on the grey floor, so the chart keeps the open style.
    m_nCoordinateStyle = 0;
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    // A ribbon needs two neighbouring points, so a single category leaves just the axes. The test
    // also has to come before the layout, which divides by both counts.
    if (nC < 2 || nS < 1)
        return;
    const Depth3DLayout l(f, kLine);
    const Gdiplus::Pen tick(ChartColor(m_clrAxis), 1.0f);
    // The label row starts at sx0 with the band width and pitch of series 0, so the texts belong
    // to the front ribbon and not to the shifted ones behind it.
    CategoryLabelRow row = CategoryLabelRow::LineForm(float(l.sx0), float(f.textTop), f.axisY, l.bandW, 1, &tick);
    row.bTextsOnly = true;
    row.fCursorStep = float(l.pitch);
    row.nTickEnd = 4;
    DrawCategoryLabelRow(pGraphics, row);

    const float data = LargestValue(false);
    // A user maximum can enlarge the scale but not cut it: with data up to 100, a setting of 80 is
    // ignored and 120 is used. A minimum below 0.001, negative ones included, counts as 0.
    const double max = m_fMaxValue > data ? m_fMaxValue : data, min = m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;
    const auto y = [&](float v) {
        return int64_t(l.zeroY) - ChartTrunc(ChartRatio(double(v) - min, max - min) * l.valueH * 1.1);
    };
    const int64_t s = l.slot;
    // Higher series start further right and count as further back, so they are painted first and
    // the nearer ribbons cover them.
    for (int32_t k = nS - 1; k >= 0; --k) {
        const Gdiplus::SolidBrush brush(ChartColor(m_series[k].clr));
        const Gdiplus::Pen pen = SeriesOutline(*this, k, Gdiplus::Color(0xFF000000));
        Gdiplus::GraphicsPath path;
        for (int32_t j = 0; j + 1 < nC; ++j) {
            const int64_t xa = l.X(kLine, k, j), xb = l.X(kLine, k, j + 1);
            const int64_t ya = y(GetValue(k, j)), yb = y(GetValue(k, j + 1));
            // The corners run along the front edge and return along the back edge, which is s
            // pixels right and up. With s = 26, the edge (100, 200) to (169, 180) gets the back
            // corners (195, 154) and (126, 174).
            const Point ribbon[] = {FacePoint(xa, ya), FacePoint(xb, yb), FacePoint(xb + s, yb - s), FacePoint(xa + s, ya - s)};
            // The path is shared by all ribbons of the series. Without the reset, each pass would
            // fill and outline the earlier ribbons again.
            path.Reset();
            path.AddLines(ribbon, 4);
            path.CloseFigure();
            pGraphics->FillPath(&brush, &path);
            pGraphics->DrawPath(&pen, &path);
        }
    }
}

void CGraphObject::Draw3DArea(Gdiplus::Graphics* pGraphics) { Draw3DAreaBlocks(pGraphics, kArea); }

void CGraphObject::Draw3DStackedArea(Gdiplus::Graphics* pGraphics) { Draw3DAreaBlocks(pGraphics, kStacked); }

void CGraphObject::Draw3DPercentageArea(Gdiplus::Graphics* pGraphics) { Draw3DAreaBlocks(pGraphics, kPercentage); }

void CGraphObject::Draw3DAreaBlocks(Gdiplus::Graphics* pGraphics, int32_t type)
{
    if (type == kArea)
        m_nCoordinateStyle = 0;
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC < 2 || nS < 1)
        return;
    const Depth3DLayout l(f, type);
    if (type == kPercentage)
        DrawPercentageScale(pGraphics, f.xLeft, f.baseY, f.plotH);
    const Gdiplus::Pen tick(ChartColor(m_clrAxis), 1.0f);
    if (type == kArea) {
        CategoryLabelRow row = CategoryLabelRow::LineForm(float(l.sx0), float(f.textTop), f.axisY, l.bandW, 1, &tick);
        row.bTextsOnly = true;
        row.fCursorStep = float(l.pitch);
        row.nTickEnd = 4;
        DrawCategoryLabelRow(pGraphics, row);
    } else {
        CategoryLabelRow row = CategoryLabelRow::LineForm(float(l.sx0), float(f.textTop), f.axisY, l.bandW,
                                                          m_nLabelStep, nullptr);
        // The cursor has to skip as many bands as the label step does: a usable step of 3 with a
        // pitch of 63 moves it 189 pixels.
        row.fCursorStep = float(int64_t(CategoryLabelRow::UsableStep(m_nLabelStep)) * l.pitch);
        DrawCategoryLabelRow(pGraphics, row);
    }

    // C(k, j): the running sums of the layers; one entry per category, however many.
    const size_t n = size_t(nC);
    std::vector<float> sums(n, 0.0f), totals(n, 0.0f);
    // The category totals are the denominators of the 100 % chart.
    for (int32_t j = 0; j < nC; ++j)
        totals[size_t(j)] = CategorySum(j);
    // Layered charts take their maximum from category sums, since the top layer reaches the whole
    // sum. Plain areas take it from single values.
    const float data = LargestValue(type != kArea);
    const double max = m_fMaxValue > data ? m_fMaxValue : data, min = m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;
    // The 100 % form ignores minimum and maximum and uses the share of the category total. A
    // running sum of 30 out of 120 with valueH 240 gives 0.25 * 240 * 1.1 = 66 pixels.
    const auto height = [&](float v, int32_t j) {
        const double fraction = type == kPercentage ? ChartRatio(v, totals[size_t(j)]) : ChartRatio(double(v) - min, max - min);
        return ChartTrunc(fraction * l.valueH * 1.1);
    };

    const int64_t d = l.depth;
    std::vector<Point> top(n);
    // Back to front for type 36, top layer first for the stacked types. A layer's front reaches
    // down to the floor, so the layers painted after it leave just its own strip visible: values
    // 10, 20 and 30 are painted with tops at 60, 30 and 10.
    for (int32_t k = nS - 1; k >= 0; --k) {
        // Value line and floor rise by the same k slots. Together with the shift to the right in
        // Base, this moves the whole block back along the diagonal without changing its heights.
        const int64_t yz = int64_t(l.zeroY) - (type == kArea ? int64_t(k) * l.slot : 0);
        const int64_t floor = int64_t(f.baseY) - (type == kArea ? int64_t(k) * l.slot : 0);
        for (int32_t j = 0; j < nC; ++j) {
            float v = GetValue(k, j);
            // Stacked layers use the sum of series 0 to k, so the top of a layer is also the lower
            // edge of the next one.
            if (type != kArea) {
                v = 0.0f;
                for (int32_t s = 0; s <= k; ++s)
                    v += GetValue(s, j);
            }
            top[size_t(j)] = FacePoint(l.X(type, k, j), yz - height(v, j));
        }
        const Gdiplus::SolidBrush brush(ChartColor(m_series[k].clr));
        const Gdiplus::Pen pen = SeriesOutline(*this, k, ChartColor(m_clrBarBorder));
        // Lower stacked layers get no top face. They are painted after the layers above them, and
        // a face rising by d would cover part of those fronts.
        if (type == kArea || k == nS - 1) {
            // The faces so far are filled and outlined again after each one, so the earlier
            // outlines stay visible over the later faces.
            Gdiplus::GraphicsPath faces;
            for (int32_t j = 0; j + 1 < nC; ++j) {
                const Point& a = top[size_t(j)];
                const Point& b = top[size_t(j) + 1];
                const Point face[] = {a, b, FacePoint(int64_t(b.X) + d, int64_t(b.Y) - d),
                                      FacePoint(int64_t(a.X) + d, int64_t(a.Y) - d)};
                faces.StartFigure();
                faces.AddLines(face, 4);
                faces.CloseFigure();
                pGraphics->FillPath(&brush, &faces);
                pGraphics->DrawPath(&pen, &faces);
            }
        }
        const Point& first = top.front();
        const Point& last = top.back();
        Gdiplus::GraphicsPath front;
        std::vector<Point> outline;
        // Room for the tops plus three floor points: the left corner, the right corner and the
        // extra point on the floor line.
        outline.reserve(n + 3);
        outline.push_back(FacePoint(first.X, floor));
        outline.insert(outline.end(), top.begin(), top.end());
        outline.push_back(FacePoint(last.X, floor));
        // With a depth past half the band the floor line runs on beyond the last point.
        outline.push_back(FacePoint(l.Base(type, k) + int64_t(nC - 1) * l.pitch + d, floor));
        front.AddLines(outline.data(), int32_t(outline.size()));
        front.CloseFigure();
        pGraphics->FillPath(&brush, &front);
        pGraphics->DrawPath(&pen, &front);

        // The right end face runs from the last point down to the floor and is shifted back by d.
        // It is painted after the front, and in the stacked types the lower layers then paint over
        // its lower part.
        const Point end[] = {last, FacePoint(int64_t(last.X) + d, int64_t(last.Y) - d),
                             FacePoint(int64_t(last.X) + d, floor - d), FacePoint(last.X, floor)};
        Gdiplus::GraphicsPath endFace;
        endFace.AddLines(end, 4);
        endFace.CloseFigure();
        pGraphics->FillPath(&brush, &endFace);
        pGraphics->DrawPath(&pen, &endFace);
    }
}

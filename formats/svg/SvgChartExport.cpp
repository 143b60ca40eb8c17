// A flat chart as SVG primitives after its group: frame, labels, bars, lines, curves,
// scatter points and legend, laid out as the chart lays out its plot. Every element's "id"
// is the chart's identifier followed by a suffix; each step counts its own numbers. A part
// whose layout would divide by a zero count or an empty value range is left out.
#include "chart/CGraphObject.h"
#include "chart/ChartPaint.h"
#include "core/FloatToInt.h"
#include "core/ObjectStyleTypes.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgElementWriters.h"
#include "formats/svg/SvgExport.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int Trunc(double v) { return ChartTrunc(v); }

QString PointText(double x, double y) { return QString::asprintf("%f,%f ", x, y); }

class ChartWriter {
public:
    ChartWriter(CGraphObject& chart, CSvgDocument& document)
        : c(chart), m_document(document), m_strId(chart.m_strId.ToQString()), m_strLayer(document.LayerNameOf(chart.m_nLayer))
    {
        left = c.m_rcBounds.left;
        top = c.m_rcBounds.top;
        right = c.m_rcBounds.right;
        W = ClampToInt(int64_t(right) - left);
        H = ClampToInt(int64_t(c.m_rcBounds.bottom) - top);
        series = std::clamp(c.m_nSeries, 0, CGraphObject::kMaxSeries);
        categories = std::max(0, c.m_nCategories);
        centred = c.m_nChartType == 16 || c.m_nChartType == 18;
        Layout();
        GetChartValueRange(c, &maxValue, &minValue);
    }

    void Layout()
    {
        plotW = Trunc(W * (0.8 + 0.2 * double(c.m_fGrowX)));
        plotH = Trunc(H * (0.75 + 0.25 * double(c.m_fGrowY)));
        const bool noTitle = c.m_bHideTitle != FALSE;
        switch (c.m_nLegendPosition) {
        case 1: x0 = Trunc(0.05 * W); y0 = Trunc(0.1 * H); break;
        case 2: x0 = Trunc(0.1 * W); y0 = Trunc((noTitle ? 0.12 : 0.2) * H); break;
        case 3: x0 = Trunc(0.1 * W); y0 = Trunc((noTitle ? 0.07 : 0.1) * H); break;
        case 4: x0 = Trunc(0.1 * W); y0 = Trunc((noTitle ? 0.12 : 0.15) * H); break;
        default:
            x0 = Trunc(Trunc(0.05 * W) + double(c.m_fMoveX));
            y0 = Trunc(Trunc(0.2 * H) + double(c.m_fMoveY));
            break;
        }
        if (categories > 10)
            x0 = Trunc(0.05 * W);
        axisX = Trunc(left + x0 + 0.1 * plotW);
        innerW = Trunc(0.8 * plotW);
        topY = top + y0 + Trunc(0.05 * plotH);
        bottomY = top + y0 + Trunc(0.95 * plotH);
        innerH = Trunc(0.9 * plotH);
        steps = c.m_bShowMinorGrid ? 10 : 5;
        step = double(innerH) / steps;
        if (centred)
            step /= 2.0;
    }

    float Value(int s, int j) const
    {
        const ChartSeries& cs = c.m_series[s];
        return cs.pValues && j >= 0 && j < cs.nValues ? cs.pValues[j] : 0.0f;
    }
    QString Name(int s) const
    {
        const char16_t* name = c.m_series[s].szName;
        int n = 0;
        while (n < ChartSeries::kNameLength && name[n])
            ++n;
        return QString::fromUtf16(name, n);
    }
    QString Id(const QString& suffix) const { return m_strId + suffix; }
    void Add(std::unique_ptr<CElement> e)
    {
        e->AddAttribute(QStringLiteral("layer"), m_strLayer);
        m_document.AppendElement(std::move(e));
    }
    bool HasRange() const { return maxValue != minValue; }

    // Whole numbers when every value shows ".00" with two decimals.
    bool WholeValues(int from, int every) const
    {
        for (int s = from; s < series; s += every)
            for (int j = 0; j < categories; ++j)
                if (!QString::asprintf("%0.2f", double(Value(s, j))).endsWith(QLatin1String(".00")))
                    return false;
        return true;
    }
    static QString Number(double v, bool whole) { return whole ? QString::number(Trunc(v)) : QString::asprintf("%0.2f", v); }

    CGraphObject& c;
    int left = 0, top = 0, right = 0, W = 0, H = 0, series = 0, categories = 0;
    bool centred = false;
    int plotW = 0, plotH = 0, x0 = 0, y0 = 0, axisX = 0, innerW = 0, topY = 0, bottomY = 0, innerH = 0, steps = 5;
    double step = 0.0;
    float maxValue = 0.0f, minValue = 0.0f;

private:
    CSvgDocument& m_document;
    QString m_strId;
    QString m_strLayer;
};

void Frame(ChartWriter& w)
{
    const CGraphObject& c = w.c;
    int k = 1;
    auto id = [&] { return w.Id(QStringLiteral("_%1").arg(k++)); };
    if (c.m_nBackgroundFill == 1 || c.m_nBackgroundFill == 2)
        w.Add(MakeSvgRect(id(), w.left, w.top, w.W, w.H, c.m_clrBorder, c.m_nBorderWidth, c.m_clrBackground, 1.0f, TRUE));
    const int marks = w.centred ? 10 : w.steps;
    if (c.m_nCoordinateStyle != 0) {
        w.Add(MakeSvgRect(id(), w.axisX, w.topY, w.innerW, w.innerH, c.m_clrAxis, c.m_nAxisLineWidth, 0, 1.0f, FALSE));
        for (int i = 1; i < marks; ++i) {
            const int y = Trunc(w.topY + i * w.step);
            w.Add(MakeSvgLine(id(), w.axisX, y, w.axisX + w.innerW, y, c.m_clrGridline, 1));
        }
        if (w.centred) {
            const int y = Trunc(w.topY + 5 * w.step);
            w.Add(MakeSvgLine(id(), w.axisX, y, w.axisX + w.innerW, y, c.m_clrAxis, c.m_nAxisLineWidth));
        }
    } else {
        w.Add(MakeSvgLine(id(), w.axisX, w.bottomY, w.axisX + w.innerW, w.bottomY, c.m_clrAxis, c.m_nAxisLineWidth));
        w.Add(MakeSvgLine(id(), w.axisX, w.bottomY, w.axisX, w.bottomY - w.innerH, c.m_clrAxis, c.m_nAxisLineWidth));
        for (int i = 0; i <= marks; ++i) {
            const int y = Trunc(w.bottomY - i * w.step);
            w.Add(MakeSvgLine(id(), w.axisX, y, w.axisX - 3, y, c.m_clrGridline, 1));
        }
    }
}

void ValueLabels(ChartWriter& w)
{
    const CGraphObject& c = w.c;
    const bool whole = w.WholeValues(0, 1);
    const int size = c.m_nAxisLabelFontSize;
    const int n = w.steps;
    const int first = w.centred ? -n : 0;
    for (int i = first, k = 0; i <= n; ++i, ++k) {
        const double value = w.centred ? double(i) * w.maxValue / n : w.minValue + double(w.maxValue - w.minValue) * i / n;
        QString text = ChartWriter::Number(value, whole);
        if (!c.m_strValueSuffix.IsEmpty())
            text += c.m_strValueSuffix.ToQString();
        if (!c.m_strValuePrefix.IsEmpty())
            text = c.m_strValuePrefix.ToQString() + text;
        const int y = Trunc(w.bottomY - k * w.step + size / 2);
        w.Add(MakeSvgText(w.Id(QStringLiteral("_V_%1").arg(i)), text, c.m_strAxisLabelFont.ToQString(), size, 2, 0, w.left,
                          y, w.axisX - w.left, size));
    }
}

void CategoryLabels(ChartWriter& w)
{
    const CGraphObject& c = w.c;
    if (w.categories <= 0 || w.series <= 0)
        return;
    const bool lineType = c.m_nChartType == 1 || c.m_nChartType == 12 || c.m_nChartType == 14;
    const int gap = lineType ? 0 : Trunc(double(w.innerW) / (8.0 * w.categories));
    const int halfGap = lineType ? 0 : Trunc(double(gap) / (2.0 * w.series) + 0.5);
    const int slot = Trunc(double(w.innerW - (int64_t(w.categories) - 1) * gap) / w.categories);
    // A step below one would never leave the first slot.
    const int labelStep = std::max(1, c.m_nLabelStep);
    const int size = c.m_nAxisLabelFontSize;
    const int labelY = w.bottomY + Trunc(0.05 * w.plotH);
    double x = w.axisX + halfGap;
    auto label = [&](int number, const QString& text) {
        const QString id = w.Id(QStringLiteral("_H_%1").arg(number));
        const int sx = Trunc(x);
        w.Add(MakeSvgText(id, text, c.m_strAxisLabelFont.ToQString(), size, 1, c.m_nXLabelAngle, sx, labelY, slot, size));
        w.Add(MakeSvgLine(id, sx + slot / 2, w.bottomY - 1, sx + slot / 2, w.bottomY - 3, 0, 1));
    };
    if (c.m_bTextLabels) {
        for (int k = 0; k < w.categories; ++k) {
            label(k, c.m_astrCategories.GetAt(k).ToQString());
            x += double(labelStep) * slot + gap;
        }
        return;
    }
    for (int64_t p = 0; p < w.categories; p += labelStep) {
        if (!(c.m_nLabelStart == 0 && p == 0))
            label(int(p), QString::number(p + c.m_nLabelStart));
        x += double(labelStep) * slot + gap;
    }
}

void XValueLabels(ChartWriter& w)
{
    const CGraphObject& c = w.c;
    float xMax = 0.0f, xMin = 0.0f;
    for (int s = 0; s < w.series; s += 2)
        for (int j = 0; j < w.categories; ++j) {
            xMax = std::max(xMax, w.Value(s, j));
            xMin = std::min(xMin, w.Value(s, j));
        }
    const bool whole = w.WholeValues(0, 2);
    const int labelStep = Trunc(0.75 * w.plotW / 5);
    int number = 1;
    auto next = [&] { return w.Id(QStringLiteral("_H_%1").arg(number++)); };
    auto tick = [&](int x) { w.Add(MakeSvgLine(next(), x, w.bottomY, x, w.bottomY - 3, 0, 1)); };
    auto text = [&](double value, int x) {
        w.Add(MakeSvgText(next(), ChartWriter::Number(value, whole), c.m_strAxisLabelFont.ToQString(), c.m_nAxisLabelFontSize,
                          1, c.m_nXLabelAngle, x, w.bottomY + 5, 30, 16));
    };
    tick(w.axisX + Trunc(0.75 * w.plotW) - 10);
    text(xMax, Trunc(w.axisX - 10 + 0.75 * w.plotW - 15));
    const double range = double(xMax) - xMin;
    for (int k = 1; k <= 4; ++k) {
        const int x = w.axisX + k * labelStep - 10;
        tick(x);
        text(xMin + range * k / 5, x - 15);
        if (c.m_bShowMinorGrid) {
            const double xm = x - labelStep / 2.0;
            tick(Trunc(xm));
            text(xMin + range * k / 5 - range / 10, Trunc(xm - 15));
        }
    }
}

struct BarRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Whether bars can be laid out: categories, a bar series and a value range to divide by.
bool BarsFit(const ChartWriter& w)
{
    const int barSeries = w.c.m_nChartType == 21 ? w.series - 1 : w.series;
    if (w.categories <= 0 || barSeries <= 0)
        return false;
    return w.centred ? w.maxValue != 0.0f : w.HasRange();
}

BarRect GetSvgChartBarRect(const ChartWriter& w, int i, int j)
{
    const int type = w.c.m_nChartType;
    const int cats = w.categories, ser = w.series;
    const int g = Trunc(double(w.innerW) / ((type == 21 ? 6.0 : 8.0) * cats));
    const int h = Trunc(double(g) / (2.0 * ser) + 0.5);
    int S, B;
    if (type == 21) {
        S = Trunc(double(w.innerW - (int64_t(cats) - 1) * g + int64_t(cats) * (ser - 2) * h) / cats);
        B = Trunc(double(S - int64_t(ser - 2) * h) / (ser - 1));
    } else {
        S = Trunc(double(w.innerW - (int64_t(cats) - 1) * g) / cats);
        B = Trunc(double(S - int64_t(ser - 1) * h) / ser);
    }
    const double v = w.Value(i, j);
    BarRect r;
    r.x = ClampToInt(int64_t(w.axisX) + int64_t(j) * (S + g) + h + int64_t(i) * (B + h));
    r.width = B;
    if (type == 16) {
        int height = Trunc(v / w.maxValue * w.plotH * 0.45);
        const int mid = Trunc(w.top + 0.13 * w.H + double(w.c.m_fMoveY) + 0.05 * w.plotH) - Trunc(-0.425 * w.plotH) + 2;
        r.y = mid - height;
        if (height < 0) {
            r.y = mid;
            height = -height;
        }
        r.height = height;
    } else {
        const int base = Trunc(w.top + w.y0 + 0.95 * w.plotH - 1);
        r.height = Trunc((v - w.minValue) / (double(w.maxValue) - w.minValue) * w.plotH * 0.9);
        r.y = base - r.height;
    }
    return r;
}

void BarsOf(ChartWriter& w, int seriesCount)
{
    for (int i = 0; i < seriesCount; ++i)
        for (int j = 0; j < w.categories; ++j) {
            const BarRect r = GetSvgChartBarRect(w, i, j);
            w.Add(MakeSvgRect(w.Id(QStringLiteral("_%1_%2").arg(i).arg(j)), r.x, r.y, r.width, r.height, 0x808080, 1,
                              w.c.m_series[i].clr, 1.0f, TRUE));
        }
}

void Bars(ChartWriter& w)
{
    if (BarsFit(w))
        BarsOf(w, w.series);
}

void BarsAndLine(ChartWriter& w)
{
    // One series leaves no bar series to lay out.
    if (!BarsFit(w))
        return;
    BarsOf(w, w.series - 1);
    const CGraphObject& c = w.c;
    const int X0 = Trunc(0.05 * w.W + w.left + double(c.m_fMoveX) + 0.15 * w.plotW);
    const int Y0 = Trunc(w.top + 0.2 * w.H + double(c.m_fMoveY) + 0.05 * w.plotH);
    const int width = Trunc(0.75 * w.plotW), height = Trunc(0.9 * w.plotH);
    const int g = Trunc(double(width) / (8.0 * w.categories));
    const int half = Trunc(double(g) / (2.0 * w.series) + 0.5);
    const int lineStep =
        Trunc(double(width - (int64_t(w.categories) - 1) * g + int64_t(w.categories) * (w.series - 2) * half) / w.categories);
    const int last = w.series - 1;
    QString points;
    for (int j = 0; j < w.categories; ++j) {
        const int x = X0 + j * lineStep + lineStep / 2;
        const int y = Y0 + height - Trunc((w.Value(last, j) - w.minValue) / (double(w.maxValue) - w.minValue) * height);
        points += PointText(x, y);
    }
    w.Add(MakeSvgPolyline(w.Id(QStringLiteral("_%1_%2").arg(w.categories).arg(1)), points, c.m_series[last].clr,
                          c.m_nSeriesLineWidth));
}

void Marker(ChartWriter& w, const QString& id, int s, double x, double y)
{
    const COLORREF colour = w.c.m_series[s].clr;
    const int width = w.c.m_nSeriesLineWidth;
    switch (s) {
    case 0: w.Add(MakeSvgRect(id, Trunc(x - 2), Trunc(y - 2), 4, 4, colour, width, colour, 1.0f, TRUE)); break;
    case 1: w.Add(MakeSvgCircle(id, Trunc(x), Trunc(y), 2, colour, width, colour, TRUE)); break;
    case 2:
        w.Add(MakeSvgPolygon(id, QString::asprintf("%f,%f %f,%f %f,%f %f,%f", x, y - 2, x + 2, y, x, y + 2, x - 2, y), colour,
                             width, colour, TRUE));
        break;
    default:
        w.Add(MakeSvgPolygon(id, QString::asprintf("%f,%f %f,%f %f,%f", x, y - 2, x + 2, y + 2, x - 2, y + 2), colour, width,
                             colour, TRUE));
        break;
    }
}

void Lines(ChartWriter& w)
{
    if (w.categories <= 0 || !w.HasRange())
        return;
    const CGraphObject& c = w.c;
    const int base = Trunc(w.top + w.y0 + 0.94 * w.plotH);
    const int h = Trunc(0.9 * w.plotH);
    const int lineStep = Trunc(Trunc(double(w.innerW - 20) / w.categories) * 1.06);
    auto pointAt = [&](int s, int j, double& x, double& y) {
        x = w.axisX + j * lineStep + lineStep / 2;
        y = base - Trunc((w.Value(s, j) - w.minValue) / (double(w.maxValue) - w.minValue) * h);
    };
    for (int s = 0; s < w.series; ++s) {
        QString points;
        for (int j = 0; j < w.categories; ++j) {
            double x, y;
            pointAt(s, j, x, y);
            points += PointText(x, y);
        }
        w.Add(MakeSvgPolyline(w.Id(QStringLiteral("_%1_%2").arg(s).arg(w.categories)), points, c.m_series[s].clr,
                              c.m_nSeriesLineWidth));
    }
    if (c.m_nChartType != 12)
        return;
    for (int s = 0; s < w.series; ++s)
        for (int j = 0; j < w.categories; ++j) {
            double x, y;
            pointAt(s, j, x, y);
            Marker(w, w.Id(QStringLiteral("_%1_%2").arg(s).arg(w.categories)), s, x, y);
        }
}

void CenteredLines(ChartWriter& w)
{
    if (w.categories <= 0 || w.maxValue == 0.0f)
        return;
    const CGraphObject& c = w.c;
    const int mid = Trunc(w.top + w.y0 + 0.5 * w.plotH);
    const int h = Trunc(0.45 * w.plotH);
    const int lineStep = Trunc(Trunc(double(w.innerW - 20) / w.categories) * 1.07);
    for (int s = 0; s < w.series; ++s) {
        QString points;
        for (int j = 0; j < w.categories; ++j)
            points += PointText(w.axisX + j * lineStep + lineStep / 2, mid - Trunc(w.Value(s, j) / w.maxValue * h));
        w.Add(MakeSvgPolyline(w.Id(QStringLiteral("_%1_%2").arg(s).arg(w.categories)), points, c.m_series[s].clr,
                              c.m_nSeriesLineWidth));
    }
}

void Curves(ChartWriter& w)
{
    if (w.categories <= 0 || !w.HasRange())
        return;
    const CGraphObject& c = w.c;
    const int X0 = Trunc(0.05 * w.W + w.left + double(c.m_fMoveX) + 0.15 * w.plotW);
    const int Y0 = Trunc(w.top + 0.2 * w.H + double(c.m_fMoveY) + 0.05 * w.plotH);
    const int width = Trunc(0.8 * w.plotW), h = Trunc(0.9 * w.plotH);
    const int curveStep = Trunc(double(width - 20) / w.categories);
    std::vector<Gdiplus::PointF> points(size_t(w.categories));
    for (int s = 0; s < w.series; ++s) {
        for (int j = 0; j < w.categories; ++j)
            points[size_t(j)] = Gdiplus::PointF(
                float(X0 + curveStep / 2 + j * curveStep),
                float(Y0 + 0.9 * h - Trunc(0.9 * h * (w.Value(s, j) - w.minValue) / (double(w.maxValue) - w.minValue))));
        // The spline's Bezier points, as many as the categories give.
        Gdiplus::GraphicsPath spline;
        if (w.categories > 1)
            spline.AddCurve(points.data(), w.categories, 0.5f);
        const std::vector<Gdiplus::PointF>& bezier = w.categories > 1 ? spline.Points() : points;
        QString d = QStringLiteral("M") + PointText(bezier[0].X, bezier[0].Y);
        if (bezier.size() > 1)
            d += u'C';
        for (size_t k = 1; k < bezier.size(); ++k)
            d += PointText(bezier[k].X, bezier[k].Y);
        w.Add(MakeSvgPath(w.Id(QStringLiteral("_%1_%2").arg(s).arg(w.categories)), d, c.m_series[s].clr,
                          c.m_nSeriesLineWidth, 0, 1.0f, FALSE));
    }
}

void Scatter(ChartWriter& w)
{
    const CGraphObject& c = w.c;
    float xMax = 0.0f, xMin = 0.0f, yMax = 0.0f;
    // Only whole pairs: a last series without its Y partner is left out.
    const int pairs = w.series / 2;
    for (int p = 0; p < pairs; ++p)
        for (int j = 0; j < w.categories; ++j) {
            xMax = std::max(xMax, w.Value(2 * p, j));
            xMin = std::min(xMin, w.Value(2 * p, j));
            yMax = std::max(yMax, w.Value(2 * p + 1, j));
        }
    yMax = std::max(yMax, c.m_fMaxValue);
    const float yMin = c.m_fMinValue >= 0.001f ? c.m_fMinValue : 0.0f;
    if (xMax == xMin || yMax == yMin)
        return;
    for (int j = 0; j < w.categories; ++j)
        for (int p = 0; p < pairs; ++p) {
            const int x = w.axisX - Trunc(10 - (w.Value(2 * p, j) - xMin) / (double(xMax) - xMin) * w.plotW * 0.75);
            const int y = w.bottomY - Trunc((w.Value(2 * p + 1, j) - yMin) / (double(yMax) - yMin) * w.plotH * 0.9);
            const QString id = w.Id(QStringLiteral("_%1_%2").arg(j).arg(2 * p));
            // Later pairs take turns with the first two pairs' marks, in their own colour.
            const COLORREF colour = c.m_series[p == 1 ? 2 : 2 * p].clr;
            if (p % 2 == 0)
                w.Add(MakeSvgRect(id, x - 2, y - 2, 4, 4, colour, c.m_nSeriesLineWidth, colour, 1.0f, TRUE));
            else
                w.Add(MakeSvgCircle(id, x, y, 2, colour, c.m_nSeriesLineWidth, colour, TRUE));
        }
}

void Legend(ChartWriter& w)
{
    const CGraphObject& c = w.c;
    if (c.m_nLegendPosition == 4 || w.series <= 0)
        return;
    const int every = c.m_nChartType == 13 ? 2 : 1;
    std::vector<int> taken;
    for (int s = 0; s < w.series; s += every)
        taken.push_back(s);
    const int size = c.m_nLegendFontSize;
    const QString font = c.m_strLegendFont.ToQString();
    if (c.m_nLegendPosition == 2 || c.m_nLegendPosition == 3) {
        int64_t characters = 0;
        for (int s : taken)
            characters += w.Name(s).size();
        const int64_t rowWidth = int64_t(size) * characters + 8 * int64_t(taken.size());
        const int rowX = ClampToInt(int64_t(w.left) + w.W / 2 - rowWidth / 2);
        const int rowY = c.m_nLegendPosition == 2 ? w.top + Trunc(0.05 * w.plotH) : w.top + w.plotH + Trunc(0.15 * w.plotH);
        int number = 1;
        int64_t placed = 0;
        for (int s : taken) {
            const QString name = w.Name(s);
            const int x = ClampToInt(rowX + int64_t(size) * placed + 14 * int64_t(s));
            w.Add(MakeSvgRect(w.Id(QStringLiteral("_%1").arg(number++)), x, rowY, 8, 8, 0, 1, c.m_series[s].clr, 1.0f, TRUE));
            w.Add(MakeSvgText(w.Id(QStringLiteral("_%1").arg(number++)), name, font, size, 0, 0, x + 8, rowY + size,
                              ClampToInt(int64_t(name.size()) * size + 6), 8));
            placed += name.size();
        }
        return;
    }
    if (c.m_nLegendPosition != 1)
        return;
    const int x = Trunc(w.left + w.x0 + 0.1 * w.plotW + w.innerW + 6);
    const int y = w.topY;
    int number = 1;
    if (c.m_nBackgroundFill != 0) {
        w.Add(MakeSvgRect(w.Id(QStringLiteral("_L_%1").arg(1)), x, y, w.right - x - 12, 16 * w.series, 0, 1, c.m_clrLegend,
                          1.0f, TRUE));
        number = 2;
    }
    const int r = (10 * w.series - 6) / w.series;
    for (int k : taken) {
        const QString name = w.Name(k);
        w.Add(MakeSvgRect(w.Id(QStringLiteral("_%1").arg(number++)), x + 5, y + k * (r + 6) + 6, 8, r, 0, 1, c.m_series[k].clr,
                          1.0f, TRUE));
        w.Add(MakeSvgText(w.Id(QStringLiteral("_%1").arg(number++)), name, font, size, 0, 0, x + 16, y + (k + 1) * (r + 6),
                          ClampToInt(int64_t(name.size()) * 16), r));
    }
}

using ChartStep = void (*)(ChartWriter&);
struct ChartTypeSteps {
    int32_t nType;
    ChartStep steps[5];
};
// The flat types the export draws, each with its steps in order.
constexpr ChartTypeSteps kChartTypeSteps[] = {
    {0, {Frame, CategoryLabels, ValueLabels, Legend, Bars}},
    {16, {Frame, CategoryLabels, ValueLabels, Legend, Bars}},
    {21, {Frame, CategoryLabels, BarsAndLine, ValueLabels, Legend}},
    {1, {Frame, CategoryLabels, Lines, ValueLabels, Legend}},
    {12, {Frame, CategoryLabels, Lines, ValueLabels, Legend}},
    {18, {Frame, CategoryLabels, CenteredLines, ValueLabels, Legend}},
    {14, {Frame, CategoryLabels, Curves, ValueLabels, Legend}},
    {13, {Frame, ValueLabels, XValueLabels, Scatter, Legend}},
};

} // namespace

void ExportSvgChart(CDiagramObject* object, CSvgDocument* document)
{
    auto* chart = dynamic_cast<CGraphObject*>(object);
    if (!chart || !document || chart->m_nKind != OBJ_CHART)
        return;
    for (const ChartTypeSteps& row : kChartTypeSteps)
        if (row.nType == chart->m_nChartType) {
            ChartWriter w(*chart, *document);
            for (ChartStep stepOf : row.steps)
                stepOf(w);
            return;
        }
}

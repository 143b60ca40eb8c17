#include "formats/svg/SvgElementWriters.h"

#include "chart/CGraphObject.h"
#include "formats/svg/SvgTextLines.h"

#include <algorithm>

QString SvgInt(int64_t value) { return QString::number(value); }

// QString::asprintf formats in the C locale whatever the user's locale is.
QString SvgFloat(double value) { return QString::asprintf("%f", value); }

QString SvgColor(COLORREF color)
{
    return QString::asprintf("#%02x%02x%02x", unsigned(GetRValue(color)), unsigned(GetGValue(color)),
                             unsigned(GetBValue(color)));
}

QString SvgArgbColor(uint32_t argb)
{
    return QString::asprintf("#%02x%02x%02x", unsigned((argb >> 16) & 0xFF), unsigned((argb >> 8) & 0xFF),
                             unsigned(argb & 0xFF));
}

namespace {

std::unique_ptr<CElement> MakeTagged(const char* tag, const QString& id)
{
    auto e = std::make_unique<CElement>();
    e->m_strTag = QString::fromLatin1(tag);
    e->AddAttribute(QStringLiteral("id"), id);
    return e;
}

void AddStroke(CElement& e, COLORREF stroke, int strokeWidth)
{
    e.AddAttribute(QStringLiteral("stroke"), SvgColor(stroke));
    e.AddAttribute(QStringLiteral("stroke-width"), SvgInt(strokeWidth));
}

void AddFill(CElement& e, COLORREF fill, BOOL filled)
{
    e.AddAttribute(QStringLiteral("fill"), filled ? SvgColor(fill) : QStringLiteral("none"));
}

void AddFillWithOpacity(CElement& e, COLORREF fill, float opacity, BOOL filled)
{
    AddFill(e, fill, filled);
    if (filled)
        e.AddAttribute(QStringLiteral("fill-opacity"), SvgFloat(opacity));
}

// A "text" element with its text and font, which every text writer starts with.
std::unique_ptr<CElement> MakeFontText(const QString& id, const QString& text, const QString& fontFamily, int fontSize)
{
    auto e = MakeTagged("text", id);
    e->m_strText = text;
    e->AddAttribute(QStringLiteral("font-family"), fontFamily);
    e->AddAttribute(QStringLiteral("font-size"), SvgInt(fontSize));
    return e;
}

// For a rotation above 0, a "transform" turning about the box's middle (anchor 0) or its
// bottom-left corner.
void AddTextTurn(CElement& e, int rotation, int anchor, int x, int y, int width, int height)
{
    if (rotation <= 0)
        return;
    const int64_t cx = anchor == 0 ? int64_t(x) + width / 2 : x;
    const int64_t cy = anchor == 0 ? int64_t(y) + height / 2 : int64_t(y) + height;
    e.AddAttribute(QStringLiteral("transform"), QStringLiteral("rotate(%1 %2, %3)").arg(rotation).arg(cx).arg(cy));
}

} // namespace

std::unique_ptr<CElement> MakeSvgRect(const QString& id, int x, int y, int width, int height, COLORREF stroke,
                                      int strokeWidth, COLORREF fill, float fillOpacity, BOOL filled)
{
    auto e = MakeTagged("rect", id);
    e->AddAttribute(QStringLiteral("x"), SvgInt(x));
    e->AddAttribute(QStringLiteral("y"), SvgInt(y));
    e->AddAttribute(QStringLiteral("width"), SvgInt(width));
    e->AddAttribute(QStringLiteral("height"), SvgInt(height));
    AddStroke(*e, stroke, strokeWidth);
    AddFillWithOpacity(*e, fill, fillOpacity, filled);
    return e;
}

std::unique_ptr<CElement> MakeSvgLine(const QString& id, int x1, int y1, int x2, int y2, COLORREF stroke,
                                      int strokeWidth)
{
    auto e = MakeTagged("line", id);
    e->AddAttribute(QStringLiteral("x1"), SvgInt(x1));
    e->AddAttribute(QStringLiteral("y1"), SvgInt(y1));
    e->AddAttribute(QStringLiteral("x2"), SvgInt(x2));
    e->AddAttribute(QStringLiteral("y2"), SvgInt(y2));
    AddStroke(*e, stroke, strokeWidth);
    return e;
}

std::unique_ptr<CElement> MakeSvgPolyline(const QString& id, const QString& points, COLORREF stroke, int strokeWidth)
{
    auto e = MakeTagged("polyline", id);
    e->AddAttribute(QStringLiteral("points"), points);
    AddStroke(*e, stroke, strokeWidth);
    // SVG fills a polyline black unless told otherwise; a chart's line is never filled.
    e->AddAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    return e;
}

std::unique_ptr<CElement> MakeSvgPolygon(const QString& id, const QString& points, COLORREF stroke, int strokeWidth,
                                         COLORREF fill, BOOL filled)
{
    auto e = MakeTagged("polygon", id);
    e->AddAttribute(QStringLiteral("points"), points);
    AddStroke(*e, stroke, strokeWidth);
    AddFill(*e, fill, filled);
    return e;
}

std::unique_ptr<CElement> MakeSvgCircle(const QString& id, int cx, int cy, int r, COLORREF stroke, int strokeWidth,
                                        COLORREF fill, BOOL filled)
{
    auto e = MakeTagged("circle", id);
    e->AddAttribute(QStringLiteral("cx"), SvgInt(cx));
    e->AddAttribute(QStringLiteral("cy"), SvgInt(cy));
    e->AddAttribute(QStringLiteral("r"), SvgInt(r));
    AddStroke(*e, stroke, strokeWidth);
    AddFill(*e, fill, filled);
    return e;
}

std::unique_ptr<CElement> MakeSvgPath(const QString& id, const QString& pathData, COLORREF stroke, int strokeWidth,
                                      COLORREF fill, float fillOpacity, BOOL filled)
{
    auto e = MakeTagged("path", id);
    e->AddAttribute(QStringLiteral("d"), pathData);
    AddStroke(*e, stroke, strokeWidth);
    AddFillWithOpacity(*e, fill, fillOpacity, filled);
    return e;
}

std::unique_ptr<CElement> MakeSvgText(const QString& id, const QString& text, const QString& fontFamily, int fontSize,
                                      int anchor, int rotation, int x, int y, int width, int height)
{
    auto e = MakeFontText(id, text, fontFamily, fontSize);
    e->AddAttribute(QStringLiteral("x"), SvgInt(x));
    e->AddAttribute(QStringLiteral("text-anchor"), SvgAnchorWord(anchor));
    const int64_t baseline = int64_t(y) + height;
    e->AddAttribute(QStringLiteral("y"), SvgInt(baseline));
    e->AddAttribute(QStringLiteral("textLength"), SvgInt(width));
    AddTextTurn(*e, rotation, anchor, x, y, width, height);
    return e;
}

std::unique_ptr<CElement> MakeSvgBoxText(const QString& id, const QString& text, const QString& fontFamily,
                                         int fontSize, int anchor, int rotation, int x, int y, int width, int height)
{
    auto e = MakeFontText(id, text, fontFamily, fontSize);
    const int64_t baseline = int64_t(y) + height;
    const std::vector<SvgTextLine> lines = BoxTextLines(text, fontFamily, fontSize, anchor, x, y, width, height);
    if (!lines.empty()) {
        AddSvgTextLines(*e, lines, 0, fontFamily, float(fontSize));
    } else {
        const int64_t at = anchor == 0 ? int64_t(x) : anchor == 1 ? int64_t(x) + width / 2 : int64_t(x) + width;
        e->AddAttribute(QStringLiteral("x"), SvgInt(at));
        e->AddAttribute(QStringLiteral("text-anchor"), SvgAnchorWord(anchor));
        e->AddAttribute(QStringLiteral("y"), SvgInt(baseline));
    }
    AddTextTurn(*e, rotation, anchor, x, y, width, height);
    return e;
}

void GetChartValueRange(const CGraphObject& chart, float* maximum, float* minimum)
{
    float top = 0.0f;
    const int series = std::clamp(chart.m_nSeries, 0, CGraphObject::kMaxSeries);
    for (int i = 0; i < chart.m_nCategories; ++i)
        for (int j = 0; j < series; ++j) {
            const ChartSeries& s = chart.m_series[j];
            // A series holds only the values it was given.
            if (s.pValues && i < s.nValues && s.pValues[i] > top)
                top = s.pValues[i];
        }
    if (maximum)
        *maximum = std::max(top, chart.m_fMaxValue);
    if (minimum)
        *minimum = chart.m_fMinValue >= 0.001f ? chart.m_fMinValue : 0.0f;
}

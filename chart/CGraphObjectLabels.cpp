// Value labels, legends, axis titles, point markers and the category label row.
#include "chart/CGraphObject.h"

#include "chart/CategoryLabelRow.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/mfc/FormatText.h"

#include <algorithm>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Scatter charts list every second series (pairs of x and y), 3D scatter every third.
int32_t LegendStep(int32_t type) { return type == 13 ? 2 : type == 39 ? 3 : 1; }

// The legend's drawing objects and line height.
struct LegendText {
    Gdiplus::Font font;
    Gdiplus::StringFormat format;
    Gdiplus::SolidBrush brush;
    Gdiplus::Pen outline;
    RectF chartRect;
    // Must stay the last member: members are initialised in declaration order, and this one's
    // initialiser calls Measure, which already reads font, format and chartRect.
    float fLineHeight;
    LegendText(const CGraphObject& chart, Gdiplus::Graphics* g)
        : font(ChartFont(chart.m_strLegendFont, chart.m_nLegendFontSize)),
          format(ChartFormat(Gdiplus::StringAlignmentCenter)), brush(ChartColor(chart.m_clrLegendText)),
          outline(Gdiplus::Color(255, 0, 0, 0), 1.0f),
          chartRect(0.0f, 0.0f, float(chart.m_rcBounds.Width()), float(chart.m_rcBounds.Height())),
          fLineHeight(Measure(g, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")).Height)
    {
    }
    // Lays the text out within the whole chart's rectangle, so the line height, the row's total
    // width and each name's advance all come from the same font and format.
    RectF Measure(Gdiplus::Graphics* g, const QString& text) const
    {
        return MeasureChartText(g, text, font, chartRect, &format);
    }
};

QString LegendName(const CGraphObject& chart, int32_t s)
{
    return FormatString(QStringLiteral("%s"), chart.GetSeriesName(s).ToQString());
}

// Fills first and outlines second, so the border lies on top of the colour.
void DrawSwatch(Gdiplus::Graphics* g, const RectF& rect, COLORREF color, const Gdiplus::Pen& outline)
{
    const Gdiplus::SolidBrush fill(ChartColor(color));
    g->FillRectangle(&fill, rect);
    g->DrawRectangle(&outline, rect);
}

} // namespace

// ---------------------------------------------------------------- value labels

void CGraphObject::DrawValueLabelAt(Gdiplus::Graphics* pGraphics, CString text, float x, float y)
{
    if (!m_bShowValues || !pGraphics)
        return;
    const Gdiplus::SolidBrush brush(ChartColor(m_clrValueText));
    const Gdiplus::Font font = ChartFont(m_strValueFont, m_nValueFontSize);
    const QString s = text.ToQString();
    // The point handed over is the text's top left, so y is raised by the font size and the caller
    // can pass roughly where the label should stand. With y = 100 and size 12 the text starts at
    // 88. The length is counted in UTF-16 units, as DrawString expects.
    pGraphics->DrawString(reinterpret_cast<const char16_t*>(s.utf16()), Gdiplus::INT(s.size()), &font,
                          PointF(x, y - float(m_nValueFontSize)), &brush);
}

// Unlike DrawValueLabelAt, this makes no shift of its own: the centred format places the text
// within the caller's rectangle.
void CGraphObject::DrawValueLabelIn(Gdiplus::Graphics* pGraphics, CString text, const RectF& rect)
{
    if (!m_bShowValues || !pGraphics)
        return;
    const Gdiplus::SolidBrush brush(ChartColor(m_clrValueText));
    const Gdiplus::Font font = ChartFont(m_strValueFont, m_nValueFontSize);
    const Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentCenter);
    pGraphics->DrawString(text.ToQString(), &font, rect, &format, &brush);
}

// ---------------------------------------------------------------- legends

void CGraphObject::DrawLegendRow(Gdiplus::Graphics* pGraphics)
{
    // A pie's legend goes below it, and stays there.
    if (IsPieType())
        m_nLegendPosition = 3;
    const int32_t W = m_rcBounds.Width(), H = m_rcBounds.Height();
    // Swatches and gaps are fractions of these two lengths, so the legend scales with the chart. A
    // chart of 1000 by 500 gives W4 = 400 and H4 = 200, hence a swatch of 20 by 15 and text 24 to
    // the right of the swatch's left edge.
    const int32_t H4 = ChartTrunc(0.4 * H), W4 = ChartTrunc(0.4 * W);
    // Position 3 puts the row near the bottom, any other value near the top: 425 or 65 for a
    // height of 500. Swatches and names then start one line height further down.
    const int32_t y = m_nLegendPosition == 3 ? ChartTrunc(0.85 * H) : ChartTrunc(0.13 * H);
    const LegendText legend(*this, pGraphics);
    // The clamp bounds the index into m_series, and a negative count becomes an empty legend.
    const int32_t series = std::clamp(m_nSeries, 0, kMaxSeries);
    const int32_t step = LegendStep(m_nChartType);
    // The names are joined only to get their total width, which is needed before the first swatch
    // can be placed.
    QString all;
    for (int32_t s = 0; s < series; s += step)
        all += LegendName(*this, s);
    const float T = legend.Measure(pGraphics, all).Width;

    const float h = legend.fLineHeight;
    const int32_t swatchW = ChartTrunc(0.05 * W4), swatchH = ChartTrunc(0.075 * H4);
    const float textY = float(y) + h;
    const float swatchTop = float(y) + h + float(ChartTrunc(0.03 * H4) / 2);
    const int32_t textOffset = swatchW + ChartTrunc(0.01 * W4);
    // Half of the width left over becomes the left margin. With W = 1000, three series, a swatch
    // width of 20 and 200 of text, this is (1000 - 25 * 3 - 200) / 2 = 362. A legend wider than
    // the chart would give a negative margin, so it starts at 0 and runs on to the right.
    int64_t x = (int64_t(W) - int64_t(5 + ChartTrunc(0.05 * W4)) * series - TruncToInt(T)) / 2;
    if (x < 0)
        x = 0;
    for (int32_t s = 0; s < series; s += step) {
        DrawSwatch(pGraphics, RectF(float(x), swatchTop, float(swatchW), float(swatchH)), m_series[s].clr,
                   legend.outline);
        const QString name = LegendName(*this, s);
        pGraphics->DrawString(reinterpret_cast<const char16_t*>(name.utf16()), Gdiplus::INT(name.size()), &legend.font,
                              PointF(float(x + textOffset), textY), &legend.brush);
        // Moves past the name, the swatch with its text gap, and 5 of spacing: with W4 = 400 a
        // name 60 wide advances x by 60 + 24 + 5 = 89.
        x += TruncToInt(legend.Measure(pGraphics, name).Width) + ChartTrunc(0.06 * W4) + 5;
    }
}

void CGraphObject::DrawLegendColumn(Gdiplus::Graphics* pGraphics)
{
    const int32_t W = m_rcBounds.Width(), H = m_rcBounds.Height();
    const int32_t H4 = ChartTrunc(0.4 * H), W4 = ChartTrunc(0.4 * W);
    const bool boxed = m_nCoordinateStyle == 1 || IsPieType();
    // A boxed plot or a pie pushes the column further right and 14 lower. For a width of 1000, x
    // is 60 + 740 = 800 when boxed and 60 + 660 = 720 otherwise.
    const double f = boxed ? 1.85 : 1.65;
    const int32_t d = boxed ? 14 : 0;
    const int32_t x = ChartTrunc(0.06 * W) + ChartTrunc(f * W4);
    const LegendText legend(*this, pGraphics);
    const float h = legend.fLineHeight;
    const int32_t series = std::clamp(m_nSeries, 0, kMaxSeries);
    const int32_t top = ChartTrunc(0.15 * H) + d;
    // The panel is painted before the rows because it would cover them otherwise. Its height
    // leaves half a line spare: three series with a line height of 16 give 56.
    if (m_nBackgroundFill != 0) {
        const RectF box(float(x), float(top), float(ChartTrunc(0.45 * W4)), float(ChartTrunc((series + 0.5) * h)));
        const Gdiplus::SolidBrush fill(ChartColor(m_clrLegend));
        pGraphics->FillRectangle(&fill, box);
        pGraphics->DrawRectangle(&legend.outline, box);
    }
    const int32_t swatchW = ChartTrunc(0.05 * W4), swatchH = ChartTrunc(0.075 * H4);
    float rowY = float(top + ChartTrunc(0.014 * H4));
    for (int32_t s = 0; s < series; s += LegendStep(m_nChartType)) {
        DrawSwatch(pGraphics,
                   RectF(float(x + 3), rowY + float(ChartTrunc(0.03 * H4) / 2), float(swatchW), float(swatchH)),
                   m_series[s].clr, legend.outline);
        const QString name = LegendName(*this, s);
        pGraphics->DrawString(reinterpret_cast<const char16_t*>(name.utf16()), Gdiplus::INT(name.size()), &legend.font,
                              PointF(float(x + 3 + swatchW + ChartTrunc(0.01 * W4)), rowY), &legend.brush);
        // Advances by the truncated line height, so a fractional height does not build up from row
        // to row.
        rowY += float(TruncToInt(h));
    }
}

// ---------------------------------------------------------------- axis titles and markers

void CGraphObject::DrawAxisTitles(Gdiplus::Graphics* pGraphics)
{
    if (IsPieType())
        return;
    const float W = float(m_rcBounds.Width()), H = float(m_rcBounds.Height());
    const Gdiplus::Font font = ChartFont(m_strAxisTitleFont, m_nAxisTitleFontSize);
    const Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentCenter);
    const Gdiplus::SolidBrush brush(ChartColor(m_clrAxisTitle));
    // The left fifth of the chart. It bounds the measuring of both titles and is also the layout
    // box of the turned Y title.
    const RectF strip(0.0f, 0.0f, 0.2f * W, H);
    if (!m_strYTitle.IsEmpty()) {
        const QString title = m_strYTitle.ToQString();
        const RectF size = MeasureChartText(pGraphics, title, font, strip, &format);
        if (m_nYTitlePosition == 1) {
            // Along the left edge, reading upwards: turned about the strip's centre.
            Gdiplus::Matrix saved;
            // The three calls below change the transform of the caller's Graphics. It is saved
            // here and put back after the text, or everything drawn later would be turned as well.
            pGraphics->GetTransform(&saved);
            // GDI+ puts each new transform in front of the earlier ones, so these act on the text
            // in reverse: the strip's centre moves to the origin, the text turns a quarter
            // anticlockwise, and the centre moves back.
            pGraphics->TranslateTransform(0.1f * W, 0.5f * H);
            pGraphics->RotateTransform(-90.0f);
            pGraphics->TranslateTransform(-0.1f * W, -0.5f * H);
            pGraphics->DrawString(title, &font, strip, &format, &brush);
            pGraphics->SetTransform(&saved);
        } else {
            pGraphics->DrawString(title, &font, RectF(0.1f * W, 0.07f * H, size.Width, size.Height), &format, &brush);
        }
    }
    if (!m_strXTitle.IsEmpty()) {
        const QString title = m_strXTitle.ToQString();
        const RectF size = MeasureChartText(pGraphics, title, font, strip, &format);
        // The box is worked back from its bottom right corner, which stays at 0.9 W and 0.89 H
        // whatever the text's size. In a chart of 1000 by 500 a title of 80 by 16 starts at (820,
        // 429).
        const RectF box(0.8f * W + 0.1f * W - size.Width, 0.82f * H + 0.07f * H - size.Height, size.Width, size.Height);
        pGraphics->DrawString(title, &font, box, &format, &brush);
    }
}

// Makes a brush for this one marker and passes it on. A caller drawing many markers in one colour
// can keep a brush and use the other overload.
void DrawChartMarker(Gdiplus::Graphics* pGraphics, int32_t kind, Gdiplus::ARGB color, int32_t x, int32_t y)
{
    if (pGraphics)
        DrawChartMarker(pGraphics, kind, Gdiplus::SolidBrush{Gdiplus::Color(color)}, x, y);
}

void DrawChartMarker(Gdiplus::Graphics* pGraphics, int32_t kind, const Gdiplus::SolidBrush& brush, int32_t x, int32_t y)
{
    if (!pGraphics)
        return;
    // x and y are the marker's centre, and the shapes fit a square of 4 around it: a centre of
    // (50, 50) gives 48 to 52 both ways.
    const int32_t x0 = x - 2, y0 = y - 2;
    switch (kind) {
    case 0: pGraphics->FillRectangle(&brush, x0, y0, 4, 4); break;
    case 1: pGraphics->FillEllipse(&brush, x0, y0, 4, 4); break;
    case 2: {
        const Gdiplus::Point up[] = {{x0 + 2, y0}, {x0, y0 + 4}, {x0 + 4, y0 + 4}};
        pGraphics->FillPolygon(&brush, up, 3);
        break;
    }
    case 3: {
        const Gdiplus::Point diamond[] = {{x0 + 2, y0}, {x0 + 4, y0 + 2}, {x0 + 2, y0 + 4}, {x0, y0 + 2}};
        pGraphics->FillPolygon(&brush, diamond, 4);
        break;
    }
    case 4: {
        const Gdiplus::Point down[] = {{x0, y0}, {x0 + 4, y0}, {x0 + 2, y0 + 4}};
        pGraphics->FillPolygon(&brush, down, 3);
        break;
    }
    // A kind outside 0 to 4 draws nothing, and callers may pass one.
    default: break;
    }
}

// ---------------------------------------------------------------- the category label row

CategoryLabelRow CategoryLabelRow::BarForm(float start, float textTop, int32_t axisY, int32_t catW, int32_t gap,
                                           int32_t step, const Gdiplus::Pen* tickPen)
{
    // The three forms build on each other: BarForm adjusts StackForm, which adjusts LineForm. Here
    // a label's slot shrinks to one category, while the cursor still moves by the whole step.
    CategoryLabelRow row = StackForm(start, textTop, axisY, catW, gap, step, tickPen);
    row.fSlotWidth = float(catW);
    row.bSkipZero = true;
    row.bClosingLabel = true;
    row.bWidenOnlyWider = true;
    return row;
}

CategoryLabelRow CategoryLabelRow::StackForm(float start, float textTop, int32_t axisY, int32_t catW, int32_t gap,
                                             int32_t step, const Gdiplus::Pen* tickPen)
{
    CategoryLabelRow row = LineForm(start, textTop, axisY, catW, step, tickPen);
    // The gap is added once per label, not once per category: catW = 40, gap = 10 and step = 2
    // give a cursor step of 90.
    row.fCursorStep += float(gap);
    return row;
}

CategoryLabelRow CategoryLabelRow::LineForm(float start, float textTop, int32_t axisY, int32_t catW, int32_t step,
                                            const Gdiplus::Pen* tickPen)
{
    CategoryLabelRow row;
    // The width of all categories one label stands for, multiplied in 64 bits so that a large step
    // cannot overflow. A step of 3 with catW = 40 gives 120, while the tick stays at 20, the
    // middle of the first category.
    const float span = float(int64_t(UsableStep(step)) * catW);
    row.fStart = start;
    row.fTextTop = textTop;
    row.nAxisY = axisY;
    row.fSlotWidth = span;
    row.fCursorStep = span;
    row.fTickOffset = float(catW / 2);
    row.fClosingWidth = span;
    row.pTickPen = tickPen;
    return row;
}

void CGraphObject::DrawCategoryLabelRow(Gdiplus::Graphics* pGraphics, const CategoryLabelRow& row)
{
    if (!pGraphics)
        return;
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    const Gdiplus::FontFamily family(m_strAxisLabelFont.ToQString());
    Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentCenter);
    if (row.bNearAlign)
        format.SetAlignment(Gdiplus::StringAlignmentNear);
    const Gdiplus::SolidBrush brush(ChartColor(m_clrAxisLabel));
    const float fontSize = float(m_nAxisLabelFontSize);
    const int64_t step = CategoryLabelRow::UsableStep(m_nLabelStep);
    const int32_t count = std::clamp(m_nCategories, 0, kMaxCategories);
    const bool texts = row.bTextsOnly || m_bTextLabels;
    // The running left edge of the current slot. The lambdas below share it by reference: drawText
    // and drawTick read it, advance moves it, so advance has to come last for each label.
    double sx = row.fStart;

    const auto drawText = [&](const QString& text, bool number) {
        RectF rect(float(sx), row.fTextTop, row.fSlotWidth, fontSize);
        if (m_nXLabelAngle == 0) {
            // Centres the number on the slot's left edge instead of its middle: a slot from 100 to
            // 220 becomes 40 to 160.
            if (number && row.bLevelShift && step > 1)
                rect.X -= rect.Width / 2.0f;
            pGraphics->DrawString(text, &font, rect, &format, &brush);
            return;
        }
        // Besides level text only these two angles are drawn. Any other angle leaves the text out,
        // while ticks and cursor carry on.
        if (m_nXLabelAngle != -90 && m_nXLabelAngle != -60)
            return;
        // Measured in a roomy box rather than in the slot, since the turned text may be longer
        // than the slot is wide.
        const float w = MeasureChartText(pGraphics, text, font, RectF(0.0f, 0.0f, 200.0f, 200.0f), &format).Width;
        // Resizes the box to the text about the slot's middle. A text 60 wide in a slot of 40
        // moves the left edge by -10. With bWidenOnlyWider set, a text that fits keeps the slot's
        // own box.
        if (!row.bWidenOnlyWider || w > rect.Width) {
            rect.X += (rect.Width - w) / 2.0f;
            rect.Width = w;
        }
        // Turning about the centre lifts one end of the text by half its width, so the box is
        // first lowered by as much. Without this, upright labels would reach up into the plot.
        rect.Y += rect.Width / 2.0f;
        Gdiplus::GraphicsPath path;
        // The outline is turned instead of the Graphics, so there is no transform to restore.
        // AddString takes a family and a size, which is why the family is kept beside the font.
        path.AddString(text, &family, Gdiplus::FontStyleRegular, fontSize, rect, &format);
        const PointF centre(rect.X + rect.Width / 2.0f, rect.Y + rect.Height / 2.0f);
        Gdiplus::Matrix turn;
        turn.Translate(centre.X, centre.Y);
        turn.Rotate(float(m_nXLabelAngle));
        turn.Translate(-centre.X, -centre.Y);
        path.Transform(&turn);
        pGraphics->FillPath(&brush, &path);
    };
    const auto drawTick = [&] {
        if (!row.pTickPen)
            return;
        const int32_t x = ChartTrunc(sx + row.fTickOffset);
        pGraphics->DrawLine(row.pTickPen, x, row.nAxisY - 1, x, row.nAxisY - row.nTickEnd);
    };
    const auto advance = [&] {
        sx += row.fCursorStep;
        // Dropping the fraction at each step keeps slots on whole positions: from 10 with a step
        // of 45.5 the cursor goes to 55 and then 100, not 101.
        if (row.bTruncCursor)
            sx = ChartTrunc(sx);
    };

    if (texts) {
        for (int32_t j = 0; j < count; ++j) {
            drawText(GetCategoryLabel(j).ToQString(), false);
            drawTick();
            advance();
        }
        return;
    }
    int64_t j = 0;
    // j is 64 bits wide, so adding the step cannot overflow near the top of the 32-bit range. It
    // ends on the first multiple of the step that is not below count: 10 categories with a step of
    // 4 label 0, 4 and 8 and leave 12.
    for (; j < count; j += step) {
        // A skipped zero loses its text and tick but still uses up its slot, so the following
        // labels keep their places.
        if (!(row.bSkipZero && j == 0 && m_nLabelStart == 0)) {
            drawText(QString::number(int64_t(m_nLabelStart) + j), true);
            drawTick();
        }
        advance();
    }
    if (row.bClosingLabel && step > 1) {
        // The cursor now stands where the next slot would begin, and the closing number is centred
        // on that point: sx = 500 with a width of 120 gives 440 to 560. It is drawn level at every
        // label angle.
        const RectF rect(float(sx - 0.5 * row.fClosingWidth), row.fTextTop, row.fClosingWidth, fontSize);
        pGraphics->DrawString(FormatString(QStringLiteral("%d"), j), &font, rect, &format, &brush);
    }
}

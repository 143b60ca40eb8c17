#include "document/ChartRecord.h"

#include "chart/CGraphObject.h"
#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"

#include <algorithm>

namespace {

constexpr qsizetype kSeriesAt = 1996;
constexpr qsizetype kSeriesEntrySize = 312;
constexpr qsizetype kCategoriesAt = 5740;
constexpr qsizetype kCategoryTextWidth = 4096;

// The offset of every stored field. The record names the chart's own fields by their word in
// the order of the chart's settings (a text counting one word):
//   words 2, 3 (548)     m_nBorderWidth, m_nCoordinateStyle
//   words 5-10 (660)     m_fMaxValue, m_fMinValue, m_fGrowX, m_fGrowY, m_fMoveX, m_fMoveY
//   words 12-16 (556)    m_clrBorder, m_clrBackground, m_clrBarBorder, m_clrAxis, m_clrGridline
//   word 17 (14976)      m_clrLegend            word 18 (14564)  m_clrValueText
//   word 19 (584)        m_nGridlineStyle
//   words 20-25 (592)    m_nShadowDirection, m_nBackgroundFill, m_nSpare1, m_nSeriesLineWidth,
//                        m_nSpare2, m_nBarFillStyle
//   words 28-30 (624)    m_bShowValues, m_nLegendPosition, m_bHideTitle
//   words 33, 34 (648)   m_nYTitlePosition, m_bIntegerValues
//   words 36-38 (636)    m_nLabelStart, m_nLabelStep, m_bTextLabels
//   words 39-43 (684..)  m_strTitle, m_strXTitle, m_strYTitle, m_strValuePrefix, m_strValueSuffix
//   words 44-47          m_clrTitle (14136), m_clrAxisTitle (14348), m_clrAxisLabel (14356),
//                        m_clrLegendText (14972)
//   words 49-53          m_strTitleFont (13932), m_strAxisTitleFont (14148), m_strAxisLabelFont
//                        (14364), m_strValueFont (14572), m_strLegendFont (14772)
//   words 54-58          m_nTitleFontSize (14132), m_nAxisTitleFontSize (14352),
//                        m_nAxisLabelFontSize (14360), m_nValueFontSize (14568),
//                        m_nLegendFontSize (14980)
//   words 60, 61 (14140) m_bTitleBold, m_bTitleItalic
// and the base fields named by position: 580 next after m_nPerspective m_fReflectionSlant, 588
// next after m_byFillAlpha m_nGradientDirection. Word 4 (m_nAxisLineWidth), 31
// (m_bShowMinorGrid), 35 (m_nPieThickness) and 48 (m_nXLabelAngle) are not stored. Bytes 24 to
// 543 and 1994 to 1995 are unused.
template <class Io, class Chart>
void MapChartRecord(Io& io, Chart& s)
{
    io.Rect(0, s.m_rcBounds);
    io.Int(16, s.m_nPage);
    io.Int(20, s.m_nLayer);
    io.Int(544, s.m_nChartType);
    io.Int(548, s.m_nBorderWidth);
    io.Int(552, s.m_nCoordinateStyle);
    io.Color(556, s.m_clrBorder);
    io.Color(560, s.m_clrBackground);
    io.Color(564, s.m_clrBarBorder);
    io.Color(568, s.m_clrAxis);
    io.Color(572, s.m_clrGridline);
    io.Int(576, s.m_nPerspective);
    io.Float(580, s.m_fReflectionSlant);
    io.Int(584, s.m_nGridlineStyle);
    io.Int(588, s.m_nGradientDirection);
    io.Int(592, s.m_nShadowDirection);
    io.Int(596, s.m_nBackgroundFill);
    io.Int(600, s.m_nSpare1);
    io.Int(604, s.m_nSeriesLineWidth);
    io.Int(608, s.m_nSpare2);
    io.Int(612, s.m_nBarFillStyle);
    io.Int(616, s.m_nSeries);
    io.Int(620, s.m_nCategories);
    io.Int(624, s.m_bShowValues);
    io.Int(628, s.m_nLegendPosition);
    io.Int(632, s.m_bHideTitle);
    io.Int(636, s.m_nLabelStart);
    io.Int(640, s.m_nLabelStep);
    io.Int(644, s.m_bTextLabels);
    io.Int(648, s.m_nYTitlePosition);
    io.Int(652, s.m_bIntegerValues);
    io.Int(656, s.m_bLocked);
    io.Float(660, s.m_fMaxValue);
    io.Float(664, s.m_fMinValue);
    io.Float(668, s.m_fGrowX);
    io.Float(672, s.m_fGrowY);
    io.Float(676, s.m_fMoveX);
    io.Float(680, s.m_fMoveY);
    io.Text(684, s.m_strTitle, 255);
    io.Text(1194, s.m_strXTitle, 100);
    io.Text(1394, s.m_strYTitle, 100);
    io.Text(1594, s.m_strValuePrefix, 100);
    io.Text(1794, s.m_strValueSuffix, 100);
    io.Text(13932, s.m_strTitleFont, 100);
    io.Int(14132, s.m_nTitleFontSize);
    io.Color(14136, s.m_clrTitle);
    io.Int(14140, s.m_bTitleBold);
    io.Int(14144, s.m_bTitleItalic);
    io.Text(14148, s.m_strAxisTitleFont, 100);
    io.Color(14348, s.m_clrAxisTitle);
    io.Int(14352, s.m_nAxisTitleFontSize);
    io.Color(14356, s.m_clrAxisLabel);
    io.Int(14360, s.m_nAxisLabelFontSize);
    io.Text(14364, s.m_strAxisLabelFont, 100);
    io.Color(14564, s.m_clrValueText);
    io.Int(14568, s.m_nValueFontSize);
    io.Text(14572, s.m_strValueFont, 100);
    io.Text(14772, s.m_strLegendFont, 100);
    io.Color(14972, s.m_clrLegendText);
    io.Color(14976, s.m_clrLegend);
    io.Int(14980, s.m_nLegendFontSize);
    io.Int(14984, s.m_bGrouped);
    io.Rect(14988, s.m_rcGroup);
}

using namespace StoredRange;

// Font sizes beyond this take the text layout seconds per paint.
constexpr double kMaxFontSize = 1000.0;
// A user scale keeps any finite float; the infinities open as the largest one and NaN as 0.
constexpr double kMaxScaleValue = 3.4e38;

constexpr StoredFieldLimit FontSize(int32_t offset) { return {offset, 1, StoredNumber::Int32, 0.0, kMaxFontSize}; }

// The stored numbers the painters and the data are driven by, in the layout's order.
static constexpr StoredFieldLimit kChartLimits[] = {
    Coordinates(0, 4),                                                           // m_rcBounds
    LineWidth(548, StoredNumber::Int32),                                         // m_nBorderWidth
    Factors(580, 1),                                                             // m_fReflectionSlant
    LineWidth(604, StoredNumber::Int32),                                         // m_nSeriesLineWidth
    {616, 1, StoredNumber::Int32, 1.0, double(CGraphObject::kMaxSeries)},        // m_nSeries
    {620, 1, StoredNumber::Int32, 1.0, double(CGraphObject::kMaxCategories)},    // m_nCategories
    {660, 2, StoredNumber::Float, -kMaxScaleValue, kMaxScaleValue},              // user maximum, minimum
    Factors(668, 2),                                                             // m_fGrowX, m_fGrowY
    Coordinates(676, 2, StoredNumber::Float),                                    // m_fMoveX, m_fMoveY
    FontSize(14132),                                                             // title
    FontSize(14352),                                                             // axis titles
    FontSize(14360),                                                             // axis labels
    FontSize(14568),                                                             // value labels
    FontSize(14980),                                                             // legend
    Coordinates(14988, 4),                                                       // m_rcGroup
};

void WriteSeries(const CGraphObject& chart, RecordWriter& record)
{
    // All twelve entries, in use or not; the place of the value array is written as zero.
    for (int s = 0; s < CGraphObject::kMaxSeries; ++s) {
        const qsizetype at = kSeriesAt + kSeriesEntrySize * s;
        record.SetUInt32(at, chart.m_series[s].clr);
        record.SetInt32(at + 4, chart.m_series[s].nLineStyle);
        record.SetUtf16(at + 8, chart.GetSeriesName(s), ChartSeries::kNameLength);
        record.SetInt32(at + 308, 0);
    }
}

void ReadSeries(const RecordView& record, CGraphObject& chart)
{
    for (int s = 0; s < chart.m_nSeries && s < CGraphObject::kMaxSeries; ++s) {
        const qsizetype at = kSeriesAt + kSeriesEntrySize * s;
        chart.m_series[s].clr = uint32_t(record.Int32(at));
        chart.m_series[s].nLineStyle = record.Int32(at + 4);
        chart.SetSeriesName(s, CString(record.Utf16(at + 8, ChartSeries::kNameLength)));
    }
}

void WriteCategories(const CGraphObject& chart, RecordWriter& record)
{
    QString text;
    for (int32_t c = 0; c < chart.m_nCategories; ++c)
        text += chart.GetCategoryLabel(c).ToQString() + u'|';
    record.SetUtf16(kCategoriesAt, text, kCategoryTextWidth);
}

// The first m_nCategories pieces before a "|"; a text with fewer gives empty labels for the rest.
void ReadCategories(const RecordView& record, CGraphObject& chart)
{
    const QString text = record.Utf16(kCategoriesAt, kCategoryTextWidth);
    chart.m_astrCategories.RemoveAll();
    qsizetype from = 0;
    for (int32_t c = 0; c < chart.m_nCategories; ++c) {
        const qsizetype bar = text.indexOf(u'|', from);
        if (bar < 0)
            break;
        chart.m_astrCategories.Add(CString(text.mid(from, bar - from)));
        from = bar + 1;
    }
}

} // namespace

namespace ChartRecord {

void Write(const CGraphObject& chart, RecordWriter& record)
{
    RecordOut out{record};
    MapChartRecord(out, chart);
    WriteSeries(chart, record);
    WriteCategories(chart, record);
}

std::span<const StoredFieldLimit> FieldLimits() { return kChartLimits; }

bool Read(const RecordView& record, CGraphObject& chart, QString& error)
{
    if (record.Size() < kSize) {
        error = QString("the chart record is %1 bytes long").arg(record.Size());
        return false;
    }
    chart.FreeData();
    RecordIn in{record, {}};
    MapChartRecord(in, chart);
    chart.m_nSeries = std::clamp(chart.m_nSeries, 1, CGraphObject::kMaxSeries);
    chart.m_nCategories = std::clamp(chart.m_nCategories, 1, CGraphObject::kMaxCategories);
    ReadSeries(record, chart);
    ReadCategories(record, chart);
    // The values are kept after the records; until they are read, the default ones.
    chart.CreateDefaultValues();
    return true;
}

}

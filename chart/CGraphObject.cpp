/*
 * Owns a chart's data: the settings, up to twelve series each with a heap array of floats, the
 * category labels, and a two-way link to a data table. A chart starts without data, and
 * CreateDefaultData or CreateDefaultValues brings the counts into range before
 * AllocateDefaultValues builds the arrays. The counts are public and can change without the
 * arrays, so GetValue and SetValue check the counts as well as each array's own length. Label and
 * name texts travel as comma-terminated lists that the Get and Set functions write and read alike.
 * The destructor first breaks the table link, then frees the arrays.
 */
#include "chart/CGraphObject.h"

#include "chart/ChartKind.h"
#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"
#include "platform/mfc/FormatText.h"
#include "table/CTableObject.h"
#include "core/ViewSettings.h"

#include <algorithm>

namespace {

QString NameOf(const ChartSeries& s) { return FixedText(s.szName); }

void StoreName(ChartSeries& s, const QString& name) { CopyToFixed(s.szName, name); }

} // namespace

CGraphObject::CGraphObject()
{
    SetChartDefaults();
    m_rcBounds = CRect(0, 0, 200, 200);
}

// Fields are copied one by one, so a field added to the class must be added here too.
// m_pLinkedTable is left out on purpose of the two-way link: a table points back to one chart, and
// that stays the source.
CGraphObject::CGraphObject(const CGraphObject& src) : CDiagramObject()
{
    // This comes first because it also resets the page, kind, shadow, rotation, effect and group,
    // which the copied values then replace. The new identifier it makes is kept.
    SetChartDefaults();
    m_rcBounds = src.m_rcBounds;
    m_nKind = src.m_nKind;
    m_bSelected = src.m_bSelected;
    m_bLocked = src.m_bLocked;
    m_nPage = src.m_nPage;
    m_nLayer = src.m_nLayer;
    m_bGrouped = src.m_bGrouped;
    m_rcGroup = src.m_rcGroup;
    m_nEffect = src.m_nEffect;
    m_nRotation = src.m_nRotation;
    m_clrShadow = src.m_clrShadow;
    m_nShadowOffsetX = src.m_nShadowOffsetX;
    m_nShadowOffsetY = src.m_nShadowOffsetY;
    m_nGradientDirection = src.m_nGradientDirection;

    m_nChartType = src.m_nChartType;
    m_nBorderWidth = src.m_nBorderWidth;
    m_nCoordinateStyle = src.m_nCoordinateStyle;
    m_nAxisLineWidth = src.m_nAxisLineWidth;
    m_fMaxValue = src.m_fMaxValue;
    m_fMinValue = src.m_fMinValue;
    m_fGrowX = src.m_fGrowX;
    m_fGrowY = src.m_fGrowY;
    m_fMoveX = src.m_fMoveX;
    m_fMoveY = src.m_fMoveY;
    m_clrBorder = src.m_clrBorder;
    m_clrBackground = src.m_clrBackground;
    m_clrBarBorder = src.m_clrBarBorder;
    m_clrAxis = src.m_clrAxis;
    m_clrGridline = src.m_clrGridline;
    m_clrLegend = src.m_clrLegend;
    m_clrValueText = src.m_clrValueText;
    m_nGridlineStyle = src.m_nGridlineStyle;
    m_nShadowDirection = src.m_nShadowDirection;
    m_nBackgroundFill = src.m_nBackgroundFill;
    m_nSpare1 = src.m_nSpare1;
    m_nSeriesLineWidth = src.m_nSeriesLineWidth;
    m_nSpare2 = src.m_nSpare2;
    m_nBarFillStyle = src.m_nBarFillStyle;
    // Both counts are clamped before the loops below use them to index m_series and to size the
    // arrays.
    m_nSeries = std::clamp(src.m_nSeries, 0, kMaxSeries);
    m_nCategories = std::clamp(src.m_nCategories, 0, kMaxCategories);
    m_bShowValues = src.m_bShowValues;
    m_nLegendPosition = src.m_nLegendPosition;
    m_bHideTitle = src.m_bHideTitle;
    m_bShowMinorGrid = src.m_bShowMinorGrid;
    m_nYTitlePosition = src.m_nYTitlePosition;
    m_bIntegerValues = src.m_bIntegerValues;
    m_nPieThickness = src.m_nPieThickness;
    m_nLabelStart = src.m_nLabelStart;
    m_nLabelStep = src.m_nLabelStep;
    m_bTextLabels = src.m_bTextLabels;
    m_strTitle = src.m_strTitle;
    m_strXTitle = src.m_strXTitle;
    m_strYTitle = src.m_strYTitle;
    m_strValuePrefix = src.m_strValuePrefix;
    m_strValueSuffix = src.m_strValueSuffix;
    m_clrTitle = src.m_clrTitle;
    m_clrAxisTitle = src.m_clrAxisTitle;
    m_clrAxisLabel = src.m_clrAxisLabel;
    m_clrLegendText = src.m_clrLegendText;
    m_nXLabelAngle = src.m_nXLabelAngle;
    m_strTitleFont = src.m_strTitleFont;
    m_strAxisTitleFont = src.m_strAxisTitleFont;
    m_strAxisLabelFont = src.m_strAxisLabelFont;
    m_strValueFont = src.m_strValueFont;
    m_strLegendFont = src.m_strLegendFont;
    m_nTitleFontSize = src.m_nTitleFontSize;
    m_nAxisTitleFontSize = src.m_nAxisTitleFontSize;
    m_nAxisLabelFontSize = src.m_nAxisLabelFontSize;
    m_nValueFontSize = src.m_nValueFontSize;
    m_nLegendFontSize = src.m_nLegendFontSize;
    m_bTitleBold = src.m_bTitleBold;
    m_bTitleItalic = src.m_bTitleItalic;

    for (int32_t s = 0; s < m_nSeries; ++s) {
        ChartSeries& to = m_series[s];
        const ChartSeries& from = src.m_series[s];
        to.clr = from.clr;
        to.nLineStyle = from.nLineStyle;
        std::copy(std::begin(from.szName), std::end(from.szName), std::begin(to.szName));
        // Ends the name even when the source array is full, at the cost of its last character at
        // most.
        to.szName[ChartSeries::kNameLength - 1] = u'\0';
        if (m_nCategories > 0) {
            // The copy needs its own array, since both destructors delete theirs. Reading through
            // GetValue fills categories beyond a short or absent source array with 0.
            to.pValues = new float[size_t(m_nCategories)];
            to.nValues = m_nCategories;
            for (int32_t c = 0; c < m_nCategories; ++c)
                to.pValues[c] = src.GetValue(s, c);
        }
    }
    // A source with fewer labels than categories gives empty ones, so every category has one.
    for (int32_t c = 0; c < m_nCategories; ++c)
        m_astrCategories.Add(src.GetCategoryLabel(c));
}

CGraphObject::~CGraphObject()
{
    // Without this the table would keep a pointer to a destroyed chart.
    UnlinkTable();
    FreeData();
}

void CGraphObject::SetChartDefaults()
{
    RegisterChartKind();
    m_nPage = 0;
    m_strId = NewGuidString();
    m_nKind = OBJ_CHART;
    m_clrShadow = 0x7F7F7F;
    m_nShadowOffsetX = 5;
    m_nShadowOffsetY = 5;
    m_nRotation = 0;
    m_nEffect = 0;
    m_bGrouped = FALSE;
    m_rcGroup = CRect(0, 0, 0, 0);
}

// ---------------------------------------------------------------- data

void CGraphObject::AllocateDefaultValues()
{
    // Callers clamp the counts first, because m_nSeries indexes m_series here unchecked. Old
    // arrays are deleted before new ones are made, so a repeated call does not leak. Series 2 in
    // category 3 gets 10 * 2 + 10 * 3 = 50.
    for (int32_t s = 0; s < m_nSeries; ++s) {
        ChartSeries& series = m_series[s];
        delete[] series.pValues;
        series.pValues = nullptr;
        series.nValues = 0;
        if (m_nCategories <= 0)
            continue;
        series.pValues = new float[size_t(m_nCategories)];
        series.nValues = m_nCategories;
        for (int32_t c = 0; c < m_nCategories; ++c)
            series.pValues[c] = float(10 * s + 10 * c);
    }
}

// Labels are appended, so a chart that already has some needs FreeData first; otherwise the old
// labels stay in front of the new "1", "2" and so on.
void CGraphObject::CreateDefaultData()
{
    m_nSeries = std::clamp(m_nSeries, 1, kMaxSeries);
    m_nCategories = std::clamp(m_nCategories, 1, kMaxCategories);
    for (int32_t i = 1; i <= m_nCategories; ++i)
        m_astrCategories.Add(CString(FormatString(QStringLiteral("%d"), i)));
    for (int32_t s = 0; s < m_nSeries; ++s) {
        ChartSeries& series = m_series[s];
        StoreName(series, FormatString(QStringLiteral("S%d"), s + 1));
        series.clr = g_aSeriesColors[s].color;
        series.nLineStyle = 0;
    }
    AllocateDefaultValues();
}

void CGraphObject::CreateDefaultValues()
{
    m_nSeries = std::clamp(m_nSeries, 1, kMaxSeries);
    m_nCategories = std::clamp(m_nCategories, 1, kMaxCategories);
    // Only missing labels are added, as empty strings; labels beyond the category count stay.
    while (m_astrCategories.GetSize() < m_nCategories)
        m_astrCategories.Add(CString());
    AllocateDefaultValues();
}

// Counts, names and colours stay as they are. Until arrays are allocated again, GetValue returns 0
// and SetValue returns FALSE.
void CGraphObject::FreeData()
{
    m_astrCategories.SetSize(0);
    // Every array goes, in use or not, so a count changed behind the data leaks nothing.
    for (ChartSeries& series : m_series) {
        delete[] series.pValues;
        series.pValues = nullptr;
        series.nValues = 0;
    }
}

float CGraphObject::GetValue(int32_t s, int32_t c) const
{
    if (s < 0 || s >= m_nSeries || s >= kMaxSeries || c < 0 || c >= m_nCategories)
        return 0.0f;
    const ChartSeries& series = m_series[s];
    // The array's own length is checked too, because m_nCategories may have grown since the array
    // was allocated.
    return series.pValues && c < series.nValues ? series.pValues[c] : 0.0f;
}

BOOL CGraphObject::SetValue(int32_t s, int32_t c, float value)
{
    if (s < 0 || s >= m_nSeries || s >= kMaxSeries || c < 0 || c >= m_nCategories)
        return FALSE;
    ChartSeries& series = m_series[s];
    if (!series.pValues || c >= series.nValues)
        return FALSE;
    series.pValues[c] = value;
    return TRUE;
}

CString CGraphObject::GetCategoryLabel(int32_t i) const { return m_astrCategories.GetAt(i); }

CString CGraphObject::GetSeriesName(int32_t s) const
{
    if (s < 0 || s >= kMaxSeries)
        return CString();
    return CString(NameOf(m_series[s]));
}

void CGraphObject::SetSeriesName(int32_t s, const CString& name)
{
    if (s >= 0 && s < kMaxSeries)
        StoreName(m_series[s], name.ToQString());
}

BOOL CGraphObject::IsPieType(int32_t type) { return (type >= 2 && type <= 6) || (type >= 22 && type <= 26); }

BOOL CGraphObject::IsPieType() const { return IsPieType(m_nChartType); }

// Only a comma completes a piece: "East,West,North" sets two labels and leaves the third as it
// was, while "East,West,North," sets all three.
void CGraphObject::SetCategoryLabels(const CString& text)
{
    const QString s = text.ToQString();
    const bool pie = IsPieType();
    int32_t i = 0;
    qsizetype from = 0;
    for (qsizetype comma = s.indexOf(u','); comma >= 0; comma = s.indexOf(u',', from)) {
        // Surplus pieces stop at the last label; the labels set so far stay.
        if (i >= m_astrCategories.GetSize())
            return;
        const QString piece = s.mid(from, comma - from);
        QString label = piece;
        // On a pie type "East:0.00" gives the label "East", and a piece without a colon gives an
        // empty label.
        if (pie) {
            const qsizetype colon = piece.indexOf(u':');
            label = colon >= 0 ? piece.left(colon) : QString();
        }
        m_astrCategories.SetAt(i++, CString(label));
        // The search resumes after the comma, so two commas in a row give an empty piece, which
        // still uses up a label.
        from = comma + 1;
    }
}

void CGraphObject::SetSeriesNames(const CString& text)
{
    const QString s = text.ToQString();
    int32_t i = 0;
    qsizetype from = 0;
    // The loop also ends at the last series in use, so surplus names never reach unused series.
    for (qsizetype comma = s.indexOf(u','); comma >= 0 && i < m_nSeries && i < kMaxSeries;
         comma = s.indexOf(u',', from)) {
        StoreName(m_series[i++], s.mid(from, comma - from));
        from = comma + 1;
    }
}

CString CGraphObject::GetCategoryText() const
{
    QString text;
    for (int32_t c = 0; c < m_nCategories; ++c) {
        text += GetCategoryLabel(c).ToQString();
        // The number after the colon is a fixed "0.00", and SetCategoryLabels drops it again when
        // the text comes back.
        if (IsPieType())
            text += FormatString(QStringLiteral(":%.2f"), 0.0);
        // The last label gets a comma too, because SetCategoryLabels ignores a piece without one.
        text += u',';
    }
    return CString(text);
}

CString CGraphObject::GetSeriesNamesText() const
{
    // Pie types give no names to edit. Passing this empty text to SetSeriesNames changes nothing.
    if (IsPieType())
        return CString();
    QString text;
    for (int32_t s = 0; s < m_nSeries && s < kMaxSeries; ++s)
        text += NameOf(m_series[s]) + u',';
    return CString(text);
}

// ---------------------------------------------------------------- the data table

void CGraphObject::LinkTable(CTableObject* table)
{
    if (table == m_pLinkedTable)
        return;
    // The old table is released first, so it does not go on pointing to this chart. A null table
    // therefore just unlinks.
    UnlinkTable();
    if (!table)
        return;
    // A table taken over from another chart must be cleared there, or two charts would hold it.
    // Only that chart's pointer needs clearing, as the table's own is overwritten below.
    if (table->m_pLinkedChart && table->m_pLinkedChart != this)
        table->m_pLinkedChart->m_pLinkedTable = nullptr;
    m_pLinkedTable = table;
    table->m_pLinkedChart = this;
}

void CGraphObject::UnlinkTable()
{
    // The table's pointer is cleared only while it names this chart, so a link the table has to
    // another chart survives.
    if (m_pLinkedTable && m_pLinkedTable->m_pLinkedChart == this)
        m_pLinkedTable->m_pLinkedChart = nullptr;
    m_pLinkedTable = nullptr;
}

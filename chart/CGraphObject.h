#pragma once
// The chart page object (kind 6): one of 47 chart types drawn from up to twelve series of float
// values over a list of categories, in a frame with a title, a legend and axis titles.
//
// The own fields are declared in the order of the chart's settings; the chart record maps each
// stored one by name (document/ChartRecord.cpp).
#include "chart/ChartSeries.h"
#include "core/CDiagramObject.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CStringArray.h"

#include <cstdint>

class CTableObject;
struct CategoryLabelRow;
struct ChartFlatFrame;
struct ChartHorizontalFrame;
struct ChartBarScale;
namespace Gdiplus {
class Brush;
class Graphics;
class Pen;
class SolidBrush;
}

// The plot rectangle every renderer lays out: origin (top-left of the plot frame), width V and
// height U, in coordinates local to the chart.
struct ChartPlot {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t nWidth = 0;    // V
    int32_t nHeight = 0;   // U
};

// The value axis: top T, bottom B, range R = T - B, and whether every value is a whole number
// (labels then written with "%d").
struct ChartValueScale {
    float fTop = 0.0f;
    float fBottom = 0.0f;
    float fRange = 0.0f;
    BOOL bInteger = FALSE;
};

class CGraphObject : public CDiagramObject {
public:
    static constexpr int32_t kMaxSeries = 12;
    // The most categories a chart keeps: the most labels the stored category text can hold.
    static constexpr int32_t kMaxCategories = 4095;
    static constexpr int32_t kTypeCount = 47;

    // Kind 6, bounds (0, 0, 200, 200), every setting at its default, no data: the creator sets
    // the counts and calls CreateDefaultData.
    CGraphObject();
    // A new identifier, every setting, the counts, labels and series with value arrays of its
    // own; no linked table.
    CGraphObject(const CGraphObject& src);
    // Unlinks the data table both ways and frees the value arrays.
    ~CGraphObject() override;
    CGraphObject& operator=(const CGraphObject&) = delete;

    // Data (CGraphObject.cpp).
    // Appends the labels "1".."n" and gives every series in use its default name, colour,
    // solid line and values 10 s + 10 c. Counts outside their ranges are brought into them.
    void CreateDefaultData();
    // Empties the labels and frees every value array.
    void FreeData();
    // Value arrays of the default values for the series in use, names, colours and labels
    // kept, and labels padded to the category count: what a chart read from a file gets.
    void CreateDefaultValues();
    // The value of series s in category c; 0 outside the data.
    float GetValue(int32_t s, int32_t c) const;
    // Sets a value inside the data; false outside it.
    BOOL SetValue(int32_t s, int32_t c, float value);
    // Category label i; empty outside the list.
    CString GetCategoryLabel(int32_t i) const;
    CString GetSeriesName(int32_t s) const;
    // Stores a name cut to the array (149 characters); nothing outside the twelve series.
    void SetSeriesName(int32_t s, const CString& name);
    // The label dialog's category text: each piece before a "," becomes the next label (on a
    // pie type the part before its ":"); a piece without its "," and pieces past the last
    // label are ignored.
    void SetCategoryLabels(const CString& text);
    // The label dialog's series-name text: each piece before a "," names the next series in
    // use, cut to 149 characters; pieces past the series in use are ignored.
    void SetSeriesNames(const CString& text);
    // The text the label dialog edits for the categories and for the series names.
    CString GetCategoryText() const;
    CString GetSeriesNamesText() const;
    // Types 2..6 and 22..26, the pies and doughnuts.
    BOOL IsPieType() const;
    static BOOL IsPieType(int32_t type);

    // The data table link, set both ways; a chart holds one table at most.
    void LinkTable(CTableObject* table);
    void UnlinkTable();

    // Painting (CGraphObjectDraw.cpp).
    // DrawContent, then the selection handles.
    void Draw(CDC* pDC) override;
    // The whole chart on the view's DC, clipped to the page's crop rectangle.
    void DrawContent(CDC* pDC) override;
    // The whole chart into a given surface at its page position (images, exports): no
    // handles, and type 46 without its plot.
    void DrawToGraphics(Gdiplus::Graphics* pGraphics) override;
    // What both paints share: frame, plot, title, legend and axis titles. On the screen the
    // world transform is translated from the current one, elsewhere from identity.
    void PaintChart(Gdiplus::Graphics* pGraphics, BOOL bScreen);
    // Shadow, background and border of the frame in page coordinates.
    void DrawFrame(Gdiplus::Graphics* pGraphics, const Gdiplus::Brush* pBackground, const Gdiplus::Pen* pBorder);
    // Moves the frame against its drop shadow by the shadow direction.
    void OffsetFrameRect(Gdiplus::RectF& rect) const;
    // The title centred 5 units below the top edge, unless hidden.
    void DrawTitle(Gdiplus::Graphics* pGraphics);
    // The handles of a selected chart at zoom 1, outside output renders.
    void DrawSelection(CDC* pDC);
    // The renderer of the chart type; a type without one draws no plot.
    void DrawPlot(Gdiplus::Graphics* pGraphics);

    // Plot area and value scale (CGraphObjectPlot.cpp).
    CPoint GetPlotOrigin() const;
    // Plot size from the growth factors, origin from GetPlotOrigin (or the default), moved.
    ChartPlot GetPlotRect() const;
    // The value axis of the chart's type: data maximum (category sums too for the stacked
    // types when `bStackedSums`), user maximum and minimum, integer flag.
    ChartValueScale GetValueScale(BOOL bStackedSums) const;
    BOOL AllValuesWhole() const;
    // A value-axis number with the prefix and suffix: "%d" of the truncated value when
    // `bInteger`, else `format`.
    CString FormatAxisNumber(float value, BOOL bInteger, const char16_t* format = u"%0.2f") const;

    // The series and categories a renderer draws: the counts held to their ranges.
    int32_t SeriesInUse() const;
    int32_t CategoriesInUse() const;
    // The largest of 0 and every value in use, or of 0 and every category sum.
    float LargestValue(bool bCategorySums) const;
    // The largest of 0 and every value's magnitude.
    float LargestMagnitude() const;
    // The values of category c summed over the series in use, in series order.
    float CategorySum(int32_t c) const;

    // Axes and grid (CGraphObjectAxes.cpp).
    void DrawAxes(Gdiplus::Graphics* pGraphics, int32_t x0, int32_t y0, int32_t V, int32_t U);
    void DrawMidZeroValueLabels(Gdiplus::Graphics* pGraphics, int32_t refY, float T, float B, BOOL bInteger);
    void DrawHorizontalMidZeroValueLabels(Gdiplus::Graphics* pGraphics, int32_t refY, float T, BOOL bInteger);
    void DrawHorizontalValueLabels(Gdiplus::Graphics* pGraphics, int32_t refY, float T, float B, BOOL bInteger);
    void DrawBoxAxes(Gdiplus::Graphics* pGraphics, int32_t x0, int32_t y0, int32_t V, int32_t U);

    // Renderers of the flat chart types, one per type (CGraphObjectBars.cpp, ...BarsH.cpp,
    // ...MidZero.cpp, ...Lines.cpp, ...Areas.cpp, ...Pies.cpp). Each draws into object-local
    // coordinates and changes no field, except that Draw2DBarHD boxes its plot for good.
    void Draw2DBar(Gdiplus::Graphics* pGraphics);
    void Draw2DStackBar(Gdiplus::Graphics* pGraphics);
    void Draw2DPercentageBar(Gdiplus::Graphics* pGraphics);
    void Draw2DBarH(Gdiplus::Graphics* pGraphics);
    void Draw2DBarHD(Gdiplus::Graphics* pGraphics);
    void Draw2DStackedBarH(Gdiplus::Graphics* pGraphics);
    void Draw2DPercentageBarH(Gdiplus::Graphics* pGraphics);
    void Draw2DBarD(Gdiplus::Graphics* pGraphics);
    void Draw2DBarGrowthRate(Gdiplus::Graphics* pGraphics);
    void Draw2DLineD(Gdiplus::Graphics* pGraphics);
    void Draw2DBarAndLine(Gdiplus::Graphics* pGraphics);
    void Draw2DLine(Gdiplus::Graphics* pGraphics);
    void Draw2DCurve(Gdiplus::Graphics* pGraphics);
    void Draw2DMarkedLine(Gdiplus::Graphics* pGraphics);
    void Draw2DXYScatter(Gdiplus::Graphics* pGraphics);
    void Draw2DStackedArea(Gdiplus::Graphics* pGraphics);
    void Draw2DPercentageArea(Gdiplus::Graphics* pGraphics);
    void DrawPie(Gdiplus::Graphics* pGraphics);
    void DrawCutPie(Gdiplus::Graphics* pGraphics);
    void DrawPieCutOneSlice(Gdiplus::Graphics* pGraphics);
    void DrawDonaut(Gdiplus::Graphics* pGraphics);
    void DrawCutDonaut(Gdiplus::Graphics* pGraphics);
    // Renderers of the three-dimensional types (CGraphObject3DBars.cpp, ...3DBarsH.cpp,
    // ...3DAreas.cpp, ...BoxCharts.cpp, ...3DScatter.cpp). Types 34, 35, 36, 44 and 45 set the
    // coordinate style to 0 for good; type 46 turns the spin angle and keeps its ball stops in
    // the gradient record.
    void Draw3DBar(Gdiplus::Graphics* pGraphics);
    void Draw3DBarPro(Gdiplus::Graphics* pGraphics);
    void Draw3DStackedBar(Gdiplus::Graphics* pGraphics);
    void Draw3DPercentageBar(Gdiplus::Graphics* pGraphics);
    void Draw3DBarColumn(Gdiplus::Graphics* pGraphics);
    void Draw3DBarH(Gdiplus::Graphics* pGraphics);
    void Draw3DStackedBarH(Gdiplus::Graphics* pGraphics);
    void Draw3DPercentageBarH(Gdiplus::Graphics* pGraphics);
    void Draw3DLine(Gdiplus::Graphics* pGraphics);
    void Draw3DArea(Gdiplus::Graphics* pGraphics);
    void Draw3DStackedArea(Gdiplus::Graphics* pGraphics);
    void Draw3DPercentageArea(Gdiplus::Graphics* pGraphics);
    void Draw3DBarWith3DAxis(Gdiplus::Graphics* pGraphics);
    void Draw3DBarProWith3DAxis(Gdiplus::Graphics* pGraphics);
    void Draw3DStackedWith3DAxis(Gdiplus::Graphics* pGraphics);
    void Draw3DPercentWith3DAxis(Gdiplus::Graphics* pGraphics);
    void Draw3DColumnWith3DAxis(Gdiplus::Graphics* pGraphics);
    void Draw3DLineWith3DAxis(Gdiplus::Graphics* pGraphics);
    void Draw3DScatter(Gdiplus::Graphics* pGraphics);
    void Draw3DScatterPoints(Gdiplus::Graphics* pGraphics);
    void Draw3DPlotSpin(Gdiplus::Graphics* pGraphics);
    // The percentage scale left of a percentage chart's value axis: 100% down to 0% in
    // tens (the odd tens with the minor grid), all with one left edge.
    void DrawPercentageScale(Gdiplus::Graphics* pGraphics, int32_t xLeft, int32_t baseY, int32_t plotH);

    // Labels, legends and titles (CGraphObjectLabels.cpp).
    // Value labels, only while values are shown: the text's top-left one font size above
    // (x, y), or centred in the rectangle.
    void DrawValueLabelAt(Gdiplus::Graphics* pGraphics, CString text, float x, float y);
    void DrawValueLabelIn(Gdiplus::Graphics* pGraphics, CString text, const Gdiplus::RectF& rect);
    void DrawLegendRow(Gdiplus::Graphics* pGraphics);
    void DrawLegendColumn(Gdiplus::Graphics* pGraphics);
    void DrawAxisTitles(Gdiplus::Graphics* pGraphics);
    // The category labels under a category axis with their ticks, in the form `row` gives.
    void DrawCategoryLabelRow(Gdiplus::Graphics* pGraphics, const CategoryLabelRow& row);

    // Own fields.
    int32_t m_nChartType = -1;
    int32_t m_nBorderWidth = 1;
    int32_t m_nCoordinateStyle = 1;
    int32_t m_nAxisLineWidth = 1;
    float m_fMaxValue = 0.0f;
    float m_fMinValue = 0.0f;
    float m_fGrowX = 0.0f;
    float m_fGrowY = 0.0f;
    float m_fMoveX = 0.0f;
    float m_fMoveY = 0.0f;
    CTableObject* m_pLinkedTable = nullptr;   // not owned
    COLORREF m_clrBorder = 0x000000;
    COLORREF m_clrBackground = 0xFFFFFF;
    COLORREF m_clrBarBorder = 0x7F7F7F;
    COLORREF m_clrAxis = 0x000000;
    COLORREF m_clrGridline = 0x99A8AC;
    COLORREF m_clrLegend = 0xFFFFFF;
    COLORREF m_clrValueText = 0x000000;
    int32_t m_nGridlineStyle = 0;
    int32_t m_nShadowDirection = 1;
    int32_t m_nBackgroundFill = 1;
    int32_t m_nSpare1 = 1;
    int32_t m_nSeriesLineWidth = 1;
    int32_t m_nSpare2 = 0;
    int32_t m_nBarFillStyle = 0;
    int32_t m_nSeries = 0;
    int32_t m_nCategories = 0;
    BOOL m_bShowValues = FALSE;
    int32_t m_nLegendPosition = 2;
    BOOL m_bHideTitle = TRUE;
    BOOL m_bShowMinorGrid = FALSE;
    // The options dialog's own default: the value-axis title along the left edge.
    int32_t m_nYTitlePosition = 1;
    BOOL m_bIntegerValues = FALSE;
    int32_t m_nPieThickness = 40;
    int32_t m_nLabelStart = 1;
    int32_t m_nLabelStep = 1;
    BOOL m_bTextLabels = FALSE;
    CString m_strTitle;
    CString m_strXTitle;
    CString m_strYTitle;
    CString m_strValuePrefix;
    CString m_strValueSuffix;
    COLORREF m_clrTitle = 0x000000;
    COLORREF m_clrAxisTitle = 0x000000;
    COLORREF m_clrAxisLabel = 0x000000;
    COLORREF m_clrLegendText = 0x000000;
    int32_t m_nXLabelAngle = 0;
    CString m_strTitleFont = CString("Arial");
    CString m_strAxisTitleFont = CString("Arial");
    CString m_strAxisLabelFont = CString("Arial");
    CString m_strValueFont = CString("Arial");
    CString m_strLegendFont = CString("Arial");
    int32_t m_nTitleFontSize = 15;
    int32_t m_nAxisTitleFontSize = 10;
    int32_t m_nAxisLabelFontSize = 10;
    int32_t m_nValueFontSize = 10;
    int32_t m_nLegendFontSize = 10;
    BOOL m_bTitleBold = FALSE;
    BOOL m_bTitleItalic = FALSE;
    ChartSeries m_series[kMaxSeries];
    CStringArray m_astrCategories;

private:
    // The plot frame of a flat chart after its axes and grid are drawn.
    ChartFlatFrame DrawFlatAxes(Gdiplus::Graphics* pGraphics);
    // A bar of types 0 and 21 from the foot up to its value, filled by the bar fill style; the
    // bar's top.
    float FillClusteredBar(Gdiplus::Graphics* pGraphics, int32_t series, float v, const ChartBarScale& scale,
                           int64_t x, int32_t barW, const Gdiplus::Pen* outline, bool footShort);
    // Types 8 and 9: segments stacked upwards, scaled to the maximum or to 100 %.
    void DrawStackedBars(Gdiplus::Graphics* pGraphics, bool percentage);
    // Types 1 and 12: straight segments, with point markers for type 12.
    void DrawLineSegments(Gdiplus::Graphics* pGraphics, bool marked);
    // Types 19 and 20: stacked areas, on the value scale or at 100 % in every category.
    void DrawAreas(Gdiplus::Graphics* pGraphics, bool percentage);
    // The horizontal bars' frame, its box or axes with grid lines or ticks (P ends as the
    // outline pen), and types 7 and 15, 11 and 10.
    ChartHorizontalFrame HorizontalFrame() const;
    void DrawHorizontalFrame(Gdiplus::Graphics* pGraphics, const ChartHorizontalFrame& f, Gdiplus::Pen& P);
    // The percentage labels under the horizontal percentage bars, their tops at `top`.
    void DrawHorizontalPercentScale(Gdiplus::Graphics* pGraphics, const ChartHorizontalFrame& f, float top);
    void DrawClusteredBarsH(Gdiplus::Graphics* pGraphics, int32_t type);
    void DrawStackedBarsH(Gdiplus::Graphics* pGraphics, bool percentage);
    // Types 16, 17 and 18 about the middle zero line; the growth-rate scale and the lines.
    void DrawMidZero(Gdiplus::Graphics* pGraphics, int32_t type);
    void DrawGrowthRateScale(Gdiplus::Graphics* pGraphics, const ChartFlatFrame& f, int32_t zeroY, float max,
                             BOOL whole);
    void DrawMidZeroLines(Gdiplus::Graphics* pGraphics, const ChartFlatFrame& f, float max, const Gdiplus::Pen& black);
    // Types 27 and 28, 30 and 32: blocks side by side, or segments stacked in one block.
    void Draw3DClusteredBars(Gdiplus::Graphics* pGraphics, bool pro);
    // The blocks of types 27 and 40 (turned columns for 28 and 41) from x on the floor `foot`,
    // w wide, barGap apart within a category and gap between categories.
    void DrawClusteredBlocks(Gdiplus::Graphics* pGraphics, bool pro, int64_t x, int64_t foot, int32_t w,
                             int32_t barGap, int32_t gap, double fullH);
    // Types 34 and 44: for each category (catW apart from x), one block per series w wide,
    // each series p behind and above the one before it on the floor `foot`.
    void DrawBlockRows(Gdiplus::Graphics* pGraphics, int64_t x, int64_t foot, int32_t catW, int32_t w, int32_t p,
                       double fullH);
    void Draw3DStackedBars(Gdiplus::Graphics* pGraphics, bool percentage);
    // Types 31 and 33: segments laid end to end.
    void Draw3DStackedBarsH(Gdiplus::Graphics* pGraphics, bool percentage);
    // Types 36, 37 and 38: area blocks.
    void Draw3DAreaBlocks(Gdiplus::Graphics* pGraphics, int32_t type);
    // Types 40 and 41, 42 and 43 in the open box.
    void DrawBoxBars(Gdiplus::Graphics* pGraphics, bool pro);
    void DrawBoxStacked(Gdiplus::Graphics* pGraphics, bool percentage);
    void SetChartDefaults();
    // A value array of `count` floats per series in use, value[c] = 10 s + 10 c.
    void AllocateDefaultValues();
};

// The angle in degrees (0 to 359) of every spin plot's floor axes; one degree more per screen
// paint of a spin chart.
extern int32_t g_nSpinAngle;

// A point marker of the marked-line and scatter charts in the 4 x 4 box around (x, y): 0 square,
// 1 circle, 2 triangle up, 3 diamond, 4 triangle down; other kinds draw nothing.
void DrawChartMarker(Gdiplus::Graphics* pGraphics, int32_t kind, Gdiplus::ARGB color, int32_t x, int32_t y);
// The same with the caller's brush, for a run of markers of one colour.
void DrawChartMarker(Gdiplus::Graphics* pGraphics, int32_t kind, const Gdiplus::SolidBrush& brush, int32_t x, int32_t y);

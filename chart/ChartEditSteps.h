#pragma once
// The chart side of the page view's chart commands: each opens its dialog on the current
// chart's values and applies what OK hands back. The dialogs of the type, colours, fonts, line
// styles, options and position record one modification step (action 3) through the view;
// the labels and the data table record none. The caller repaints when one returns TRUE (or a
// table). Cancel changes nothing and records nothing.
#include "platform/mfc/WinTypes.h"

class CGraphObject;
class CPageViewServices;
class CTableObject;

// Type and fill; a changed series or segment count replaces the data with default data.
BOOL EditChartStyle(CPageViewServices& view, CGraphObject& chart);
BOOL EditChartColors(CPageViewServices& view, CGraphObject& chart);
BOOL EditChartFonts(CPageViewServices& view, CGraphObject& chart);
BOOL EditChartLineStyle(CPageViewServices& view, CGraphObject& chart);
BOOL EditChartOptions(CPageViewServices& view, CGraphObject& chart);
// The plot's size and offsets, with a preview of a copy of the chart.
BOOL EditChartPosition(CPageViewServices& view, CGraphObject& chart);
// Titles, value range, label numbering, category labels and series names; no undo step.
BOOL EditChartLabels(CGraphObject& chart);
// Places a data table under a chart that has none, links the two and appends the table to the
// view's page; no undo step. Null when the chart already has its table.
CTableObject* EditChartData(CPageViewServices& view, CGraphObject& chart);
// The data table of a chart: one row per category and one column per series, plus an empty
// last row and column, the values written with "%0.2f"; not linked.
CTableObject* MakeChartDataTable(const CGraphObject& chart, int32_t page);

#pragma once
// The two kind maps of the business charts as data: kinds 753 to 920 (168 entries) drawn by
// CTableObject::DrawMarketingChart and kinds 924 to 980 (57 entries) by
// CTableObject::DrawChartShape. A row names the drawer of its kinds; a row without a name is
// a gap, which paints nothing, and a named row whose drawer is not built yet paints nothing
// either until its family fills the row in.
#include "table/CTableObject.h"

#include <cstdint>
#include <span>

using ChartDrawer = void (CTableObject::*)(Gdiplus::Graphics*);

struct ChartKindRow {
    int16_t first;
    int16_t last;
    const char* name;   // the drawer's member name; null for a gap
    ChartDrawer drawer; // null for a gap and for a drawer still to come
    int16_t sameAs = 0; // a marketing kind whose drawer serves these kinds too
};

inline constexpr int32_t kFirstMarketingChartKind = 753;
inline constexpr int32_t kLastMarketingChartKind = 920;
inline constexpr int32_t kFirstChartShapeKind = 924;
inline constexpr int32_t kLastChartShapeKind = 980;

// The rows in kind order.
std::span<const ChartKindRow> MarketingChartRows();
std::span<const ChartKindRow> ChartShapeRows();
// The row of a kind, null outside the map's range.
const ChartKindRow* MarketingChartRowOf(int32_t kind);
const ChartKindRow* ChartShapeRowOf(int32_t kind);
// The drawer a dispatcher calls for a kind; null paints nothing.
ChartDrawer MarketingChartDrawerOf(int32_t kind);
ChartDrawer ChartShapeDrawerOf(int32_t kind);

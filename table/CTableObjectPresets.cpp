// The presets of every table kind and the default sizes of templates placed with the mouse:
// lookups by kind in the generated tables of TablePresetData.inc.
#include "table/CTableObject.h"
#include "core/ViewSettings.h"

#include <cstdint>

namespace {

// One row covers the kinds first to last, both included. The fields do not share one rule for
// "unchanged": the flags, colours, stripeGradients, totalRow and doubleBorder use -1, while the
// fields from noTitle on use 0.
struct DesignPreset {
    int16_t first;
    int16_t last;
    // row headings, fill column heading, fill row heading, horizontal lines, vertical lines,
    // stripes, horizontal style, vertical style, heading line, heading column line, border,
    // background mode, gradient fill; -1 leaves the field as it is.
    int8_t flags[13];
    int32_t stripe2;
    int32_t rowHeading;
    int8_t stripeGradients;
    int8_t totalRow;
    int8_t doubleBorder;
    int8_t noTitle;
    int8_t noColumnHeadings;
    int8_t sizeRules0;
    int8_t noFill;
    int8_t keepGradientMode;
    int8_t rows;
    int8_t columns;
    // The column count for kind 26 alone, so that one row can cover it together with its
    // neighbours.
    int8_t columns26;
};

// None and KindOnly act alike in ApplyTemplate: the base sets nothing, but the font size, counts
// and heading colour of the row still apply.
enum class TemplateBase { None, KindOnly, Diagram, DiagramBlackLine, DiagramThreeRows, DiagramTeal, TemplateF, FormTable, Plain };

// A font size or count of 0 or less leaves the table's value. For colHeading only a negative value
// does, because 0 is black.
struct TemplatePreset {
    int16_t first;
    int16_t last;
    TemplateBase base;
    int8_t cellFontSize;
    int8_t rows;
    int8_t columns;
    int32_t colHeading;
};

// Counts that override those of the matching TemplatePreset; clipFirst may be 0, and a negative
// value leaves the field alone.
struct TemplateCounts {
    int16_t first;
    int16_t last;
    int8_t rows;
    int8_t columns;
    int8_t clipFirst;
};

// The business charts and the chart shapes with gradients: every field a value or -1.
enum ChartField {
    // These names index ChartPreset::values, so the data rows must keep this order.
    // kChartFieldCount stays last because it sizes the array.
    kSizeRules, kNoTitle, kDoubleBorder, kLineWidth, kStripe1, kStripe2, kHorzLines, kVertLines,
    kBackgroundMode, kHorzStyle, kVertStyle, kHeadingLine, kHeadingColumnLine, kClrLine, kClrFill,
    kRows, kColumns, kColHeading, kRowHeading, kRowHeadings, kNoColumnHeadings, kFillColHeading,
    kFillRowHeading, kStripes, kBorder, kGradientFill, kGradientMode, kTemplateStyle, kRowStripeGradient,
    kFillType, kChartFieldCount
};

// A row with fewer values than fields is filled with 0 by the language, and Put stores 0 as a real
// value, so unchanged fields at the end must still be written as -1.
struct ChartPreset {
    int16_t first;
    int16_t last;
    int32_t values[kChartFieldCount];
};

struct KindSize {
    int16_t first;
    int16_t last;
    int16_t width;
    int16_t height;
};

#include "table/TablePresetData.inc"

// The row of `rows` whose kind range holds `kind` most narrowly; null when none does.
template <class Row, size_t N>
const Row* Narrowest(const Row (&rows)[N], int32_t kind)
{
    // With rows for 40 to 60 and 45 to 50, kind 47 takes the second, as its span of 5 is less than
    // 20. The comparison is strict, so of two equally narrow rows the earlier wins.
    const Row* best = nullptr;
    for (const Row& r : rows)
        if (kind >= r.first && kind <= r.last && (!best || r.last - r.first < best->last - best->first))
            best = &r;
    return best;
}

// A preset value; -1 leaves the field as it is.
template <class Field>
void Put(Field& field, int32_t v)
{
    // Zero is stored, so a preset can turn a flag off or set a colour to black.
    if (v >= 0)
        field = Field(v);
}

// The view settings and fixed defaults go in first and the preset's own values after them, so the
// preset wins; the row heading colour, for one, may be set twice.
void ApplyGridDesign(CTableObject& t, const DesignPreset& p)
{
    t.m_clrFill = g_clrTableBackground;
    t.m_clrColHeading = g_clrTableColHeading;
    t.m_clrRowHeading = g_clrTableRowHeading;
    t.m_nTextAlign = g_nTableColumnAlignment;
    t.m_bShadow = g_nTableShadow != 0;
    t.m_nLineWidth = 1;
    if (!p.keepGradientMode)
        t.m_nGradientMode = 4;
    // Kinds 35 and 36 keep the first stripe colour and double border they already had, unless the
    // preset sets the border below.
    if (t.m_nTableKind != 35 && t.m_nTableKind != 36) {
        // A COLORREF holds blue, green, red from the high byte down, so this is red 158, green
        // 234, blue 255, a light blue.
        t.m_clrStripe1 = 0xFFEA9E;
        t.m_bDoubleBorder = FALSE;
    }
    // The indexes follow the order given at DesignPreset::flags; the two must be changed together.
    Put(t.m_bRowHeadings, p.flags[0]);
    Put(t.m_bFillColHeading, p.flags[1]);
    Put(t.m_bFillRowHeading, p.flags[2]);
    Put(t.m_bHorzLines, p.flags[3]);
    Put(t.m_bVertLines, p.flags[4]);
    Put(t.m_bStripes, p.flags[5]);
    Put(t.m_nHorzLineStyle, p.flags[6]);
    Put(t.m_nVertLineStyle, p.flags[7]);
    Put(t.m_bHeadingLine, p.flags[8]);
    Put(t.m_bHeadingColumnLine, p.flags[9]);
    Put(t.m_bBorder, p.flags[10]);
    Put(t.m_nBackgroundMode, p.flags[11]);
    Put(t.m_bGradientFill, p.flags[12]);
    if (p.stripe2 >= 0)
        t.m_clrStripe2 = COLORREF(p.stripe2);
    if (p.rowHeading >= 0)
        t.m_clrRowHeading = COLORREF(p.rowHeading);
    // One preset value drives both the row and the column stripe gradients.
    if (p.stripeGradients >= 0)
        t.m_bStripeGradient = t.m_bColumnStripeGradient = p.stripeGradients;
    Put(t.m_bTotalRow, p.totalRow);
    Put(t.m_bDoubleBorder, p.doubleBorder);
    // This and the switches below for column headings, size rules and fill work one way: nonzero
    // applies them, zero leaves the table as it was.
    if (p.noTitle)
        t.m_bNoTitle = TRUE;
    if (p.noColumnHeadings)
        t.m_bNoColumnHeadings = TRUE;
    if (p.sizeRules0)
        t.m_nColumnWidthMode = t.m_nRowHeightMode = 0;
    if (p.noFill)
        t.m_bNoFill = TRUE;
    if (p.rows > 0)
        t.m_nRows = p.rows;
    // The special count for kind 26 is looked at only when columns is above 0. With columns 5 and
    // columns26 3, kind 26 gets 3 and the other kinds of the row get 5.
    if (p.columns > 0)
        t.m_nColumns = t.m_nTableKind == 26 && p.columns26 > 0 ? p.columns26 : p.columns;
}

// Unlike ApplyGridDesign this sets no defaults first, so a field at -1 keeps whatever the table
// had before.
void ApplyChart(CTableObject& t, const ChartPreset& p)
{
    const int32_t* v = p.values;
    // A single value sets both the column width and the row height mode.
    Put(t.m_nColumnWidthMode, v[kSizeRules]);
    Put(t.m_nRowHeightMode, v[kSizeRules]);
    Put(t.m_bNoTitle, v[kNoTitle]);
    Put(t.m_bDoubleBorder, v[kDoubleBorder]);
    Put(t.m_nLineWidth, v[kLineWidth]);
    Put(t.m_clrStripe1, v[kStripe1]);
    Put(t.m_clrStripe2, v[kStripe2]);
    Put(t.m_bHorzLines, v[kHorzLines]);
    Put(t.m_bVertLines, v[kVertLines]);
    Put(t.m_nBackgroundMode, v[kBackgroundMode]);
    Put(t.m_nHorzLineStyle, v[kHorzStyle]);
    Put(t.m_nVertLineStyle, v[kVertStyle]);
    Put(t.m_bHeadingLine, v[kHeadingLine]);
    Put(t.m_bHeadingColumnLine, v[kHeadingColumnLine]);
    Put(t.m_clrLine, v[kClrLine]);
    Put(t.m_clrFill, v[kClrFill]);
    Put(t.m_nRows, v[kRows]);
    Put(t.m_nColumns, v[kColumns]);
    Put(t.m_clrColHeading, v[kColHeading]);
    Put(t.m_clrRowHeading, v[kRowHeading]);
    Put(t.m_bRowHeadings, v[kRowHeadings]);
    Put(t.m_bNoColumnHeadings, v[kNoColumnHeadings]);
    Put(t.m_bFillColHeading, v[kFillColHeading]);
    Put(t.m_bFillRowHeading, v[kFillRowHeading]);
    Put(t.m_bStripes, v[kStripes]);
    Put(t.m_bBorder, v[kBorder]);
    Put(t.m_bGradientFill, v[kGradientFill]);
    Put(t.m_nGradientMode, v[kGradientMode]);
    Put(t.m_nTemplateStyle, v[kTemplateStyle]);
    Put(t.m_bStripeGradient, v[kRowStripeGradient]);
    Put(t.m_nFillType, v[kFillType]);
}

// The common start of four template bases; ApplyTemplate changes single fields afterwards. Fields
// not set here, such as m_bStripes and m_bDoubleBorder, keep the table's earlier values.
void ApplyDiagramBase(CTableObject& t)
{
    t.m_clrLine = 0x186769;
    t.m_clrFill = 0xF7EEE8;
    t.m_nRows = t.m_nColumns = 1;
    t.m_nColumnWidthMode = t.m_nRowHeightMode = 0;
    t.m_clrColHeading = 0xE4E4D8;
    t.m_clrRowHeading = 0xFFFFFF;
    t.m_bNoTitle = TRUE;
    t.m_bRowHeadings = TRUE;
    t.m_bNoColumnHeadings = FALSE;
    t.m_bFillColHeading = t.m_bFillRowHeading = FALSE;
    t.m_nLineWidth = 1;
    t.m_clrStripe1 = t.m_clrStripe2 = 0xFFD9D9;
    t.m_nHorzLineStyle = t.m_nVertLineStyle = 0;
    t.m_bBorder = TRUE;
    t.m_bShadow = FALSE;
    t.m_bGradientFill = TRUE;
    t.m_nGradientMode = 1;
}

// Leaves the fill and line colours alone; the TemplateF case adds its own fill.
void ApplyTemplateBase(CTableObject& t)
{
    t.m_nRows = t.m_nColumns = 1;
    t.m_clrColHeading = t.m_clrRowHeading = 0xB9B9B9;
    t.m_bRowHeadings = TRUE;
    t.m_bDoubleBorder = FALSE;
    t.m_bFillColHeading = t.m_bFillRowHeading = TRUE;
    t.m_nLineWidth = 1;
    t.m_clrStripe1 = 0xFFEA9E;
    t.m_clrStripe2 = 0xA08727;
    t.m_bHorzLines = t.m_bVertLines = TRUE;
    t.m_nBackgroundMode = 2;
    t.m_bStripes = FALSE;
    t.m_nHorzLineStyle = t.m_nVertLineStyle = 5;
    t.m_bHeadingLine = t.m_bHeadingColumnLine = TRUE;
    t.m_bBorder = TRUE;
    t.m_bGradientFill = FALSE;
    t.m_nGradientMode = 4;
}

// Values are laid down from general to specific: the base, then the row's own fields, then
// kTemplateCounts. A base of 3 rows, a preset of 2 and a count entry of 5 end as 5 rows.
void ApplyTemplate(CTableObject& t, const TemplatePreset& p)
{
    switch (p.base) {
    case TemplateBase::None:
    case TemplateBase::KindOnly:
        break;
    case TemplateBase::Diagram:
        ApplyDiagramBase(t);
        break;
    case TemplateBase::DiagramBlackLine:
        ApplyDiagramBase(t);
        t.m_clrLine = 0;
        break;
    case TemplateBase::DiagramThreeRows:
        ApplyDiagramBase(t);
        // This must follow ApplyDiagramBase, which sets one row and turns the gradient on.
        t.m_nRows = 3;
        t.m_bGradientFill = FALSE;
        break;
    case TemplateBase::DiagramTeal:
        ApplyDiagramBase(t);
        t.m_clrFill = 0x5BD9D2;
        break;
    case TemplateBase::TemplateF:
        ApplyTemplateBase(t);
        t.m_clrFill = 0xF0CAA6;
        break;
    // The row and column counts are not touched here, so they stay as they were unless the preset
    // or kTemplateCounts gives them.
    case TemplateBase::FormTable:
        t.m_clrLine = 0;
        t.m_clrFill = 0xFFFFFF;
        t.m_nColumnWidthMode = t.m_nRowHeightMode = 0;
        t.m_clrRowHeading = 0xB9B9B9;
        t.m_bNoTitle = TRUE;
        t.m_bRowHeadings = FALSE;
        t.m_bNoColumnHeadings = TRUE;
        t.m_bFillColHeading = t.m_bFillRowHeading = FALSE;
        t.m_nLineWidth = 1;
        t.m_bShadow = FALSE;
        t.m_bGradientFill = FALSE;
        t.m_nGradientMode = 4;
        break;
    case TemplateBase::Plain:
        t.m_clrLine = 0x808080;
        t.m_clrFill = 0xFFFFFF;
        t.m_nLineWidth = 1;
        t.m_bGradientFill = FALSE;
        break;
    }
    if (p.cellFontSize > 0)
        t.m_nCellFontSize = p.cellFontSize;
    if (p.rows > 0)
        t.m_nRows = p.rows;
    if (p.columns > 0)
        t.m_nColumns = p.columns;
    if (p.colHeading >= 0)
        t.m_clrColHeading = COLORREF(p.colHeading);
    // The lookup uses the table's stored kind, so m_nTableKind has to be set before this runs, as
    // ApplyDesign does.
    if (const TemplateCounts* c = Narrowest(kTemplateCounts, t.m_nTableKind)) {
        if (c->rows > 0)
            t.m_nRows = c->rows;
        if (c->columns > 0)
            t.m_nColumns = c->columns;
        if (c->clipFirst >= 0)
            t.m_nClipFirst = c->clipFirst;
    }
}

} // namespace

// The grid designs are searched first, then the charts, then the templates, which are tried only
// for kinds above 36; the first table with a match decides. A kind found in none of them is still
// stored and changes nothing else.
void CTableObject::ApplyDesign(int32_t kind, BOOL bKeepCounts)
{
    m_nTableKind = kind;
    // The counts are saved before a preset can overwrite them, both for bKeepCounts and for the
    // resize below.
    const int32_t rows = m_nRows, columns = m_nColumns;
    if (const DesignPreset* d = Narrowest(kDesignPresets, kind))
        ApplyGridDesign(*this, *d);
    else if (const ChartPreset* c = Narrowest(kChartPresets, kind))
        ApplyChart(*this, *c);
    else if (kind > 36)
        if (const TemplatePreset* p = Narrowest(kTemplatePresets, kind))
            ApplyTemplate(*this, *p);
    // Restoring the counts also makes the comparison below find no change, so the arrays are not
    // resized.
    if (bKeepCounts) {
        m_nRows = rows;
        m_nColumns = columns;
    }
    // A preset that changes the counts of a table with arrays resizes them with it.
    if (HasArrays() && (m_nRows != rows || m_nColumns != columns)) {
        // The old counts go back first so that they still describe the existing arrays when
        // ResizeArrays is called. A 3 by 4 table given a 1 by 1 preset is set to 3 by 4 again and
        // then resized to 1 by 1. A table without arrays simply keeps the new counts.
        const int32_t newRows = m_nRows, newColumns = m_nColumns;
        m_nRows = rows;
        m_nColumns = columns;
        ResizeArrays(newRows, newColumns);
    }
}

// The top left corner of the bounds stays and only the right and bottom move. Some sizes depend on
// the row and column counts, so those must be set beforehand.
void CTableObject::SetDefaultSize()
{
    const int32_t kind = m_nTableKind;
    int32_t w = 0, h = 0;
    bool wholeGrid = true;
    if (kind >= 23 && kind <= 28) {
        // Each column and row adds 40 to a fixed margin: 4 columns and 5 rows give 260 by 350.
        w = 40 * m_nColumns + 100;
        h = 40 * m_nRows + 150;
    } else if (kind == 29) {
        w = 140;
        h = 240;
    } else if (kind == 30) {
        w = 40 * m_nColumns;
        h = 125;
    } else if (kind == 31) {
        w = 400;
        h = 40;
    } else if (kind == 32) {
        w = 40;
        h = 400;
    } else if (const KindSize* s = Narrowest(kKindSizes, kind)) {
        w = s->width;
        h = s->height;
        // A size from the table changes only the bounds; the grid's size and origin are left as
        // they are.
        wholeGrid = false;
    } else {
        // A kind with no default size keeps its bounds and grid unchanged.
        return;
    }
    m_rcBounds.right = m_rcBounds.left + w;
    m_rcBounds.bottom = m_rcBounds.top + h;
    if (wholeGrid) {
        // For the kinds sized above by formula or constant, the grid fills the whole bounds from
        // their top left corner.
        m_nGridWidth = w;
        m_nGridHeight = h;
        m_fGridX = m_fGridY = 0.0f;
    }
}

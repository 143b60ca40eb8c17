#include "document/TableRecord.h"

#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "table/CTableObject.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace {

// The offset of every stored field of the table record. The layout names the table's own
// fields by their place ("own word k", a text, pointer or list counting as the words it
// takes: a string array 5, an object list 7); in the declared order they are
//   1068 words 40, 41     m_nColumnWidthMode, m_nRowHeightMode
//   1076 words 45-47      m_clrColHeading, m_clrRowHeading, m_clrTitleFill
//   1100 words 48-53      m_bNoTitle, m_bRowHeadings, m_bNoColumnHeadings, m_bDoubleBorder,
//                         m_bFillColHeading, m_bFillRowHeading
//   1124 words 90-97      m_bTitleBold .. m_bCellItalic
//   1156 word 8           m_bNoFill
//   1160 word 54          m_strTitleFont (100 characters)
//   1360 word 55          m_nTitleFontSize
//   1368 word 57          m_nTitleAlign
//   1372, 1572 words 59, 60  m_strColHeadingFont, m_strRowHeadingFont
//   1772 words 61-64      m_nColHeadingFontSize, m_nRowHeadingFontSize, m_clrColHeadingText,
//                         m_clrRowHeadingText
//   1788 word 65          m_strCellFont
//   1988 words 66-70      m_nCellFontSize, m_clrCellText, m_nLineWidth, m_nVertLineWidth,
//                         m_nHorzLineWidth
//   2020 words 71-81      m_clrHorzLine .. m_nShadowDir
//   2064 word 98          m_nTemplateStyle
//   2068 words 82-88      m_bHeadingLine .. m_bShadow
//   2096 word 89          m_bGradientFill (read back as the fill type)
//   2100 word 99          m_nGradientMode
//   2104 word 14          m_nClipFirst (read also into m_nReserved1, word 100)
//   2108 words 101-103    m_nReserved2, m_bStripeGradient, m_bColumnStripeGradient
//   2132 words 104-108    m_nGridWidth, m_nGridHeight, m_fGridX, m_fGridY, m_nHeaderEdit
//   2152 words 109-378    m_editCell
// and the base field next after m_nPerspective is m_fReflectionSlant. Not stored: the title
// text colour (word 56), the text alignment (word 58), the title height (word 6), the
// selection and the table clipboard. Bytes 24 to 543 are unused.
template <class Io, class Table>
void MapTableRecord(Io& io, Table& t)
{
    io.Rect(0, t.m_rcBounds);
    io.Int(16, t.m_nPage);
    io.Int(20, t.m_nLayer);
    io.Text(544, t.m_strTitle, 256);
    io.Int(1056, t.m_nTableKind);
    io.Int(1068, t.m_nColumnWidthMode);
    io.Int(1072, t.m_nRowHeightMode);
    io.Color(1076, t.m_clrColHeading);
    io.Color(1080, t.m_clrRowHeading);
    io.Color(1084, t.m_clrTitleFill);
    io.Int(1088, t.m_nPerspective);
    io.Float(1092, t.m_fReflectionSlant);
    io.Int(1096, t.m_nTitleShape);
    io.Int(1100, t.m_bNoTitle);
    io.Int(1104, t.m_bRowHeadings);
    io.Int(1108, t.m_bNoColumnHeadings);
    io.Int(1112, t.m_bDoubleBorder);
    io.Int(1116, t.m_bFillColHeading);
    io.Int(1120, t.m_bFillRowHeading);
    io.Int(1124, t.m_bTitleBold);
    io.Int(1128, t.m_bTitleItalic);
    io.Int(1132, t.m_bRowHeadingBold);
    io.Int(1136, t.m_bRowHeadingItalic);
    io.Int(1140, t.m_bColHeadingBold);
    io.Int(1144, t.m_bColHeadingItalic);
    io.Int(1148, t.m_bCellBold);
    io.Int(1152, t.m_bCellItalic);
    io.Int(1156, t.m_bNoFill);
    io.Text(1160, t.m_strTitleFont, 100);
    io.Int(1360, t.m_nTitleFontSize);
    io.Color(1364, t.m_clrFill2);
    io.Int(1368, t.m_nTitleAlign);
    io.Text(1372, t.m_strColHeadingFont, 100);
    io.Text(1572, t.m_strRowHeadingFont, 100);
    io.Int(1772, t.m_nColHeadingFontSize);
    io.Int(1776, t.m_nRowHeadingFontSize);
    io.Color(1780, t.m_clrColHeadingText);
    io.Color(1784, t.m_clrRowHeadingText);
    io.Text(1788, t.m_strCellFont, 100);
    io.Int(1988, t.m_nCellFontSize);
    io.Color(1992, t.m_clrCellText);
    io.Int(1996, t.m_nLineWidth);
    io.Int(2000, t.m_nVertLineWidth);
    io.Int(2004, t.m_nHorzLineWidth);
    io.Color(2008, t.m_clrLine);
    io.Color(2012, t.m_clrFill);
    io.Color(2016, t.m_clrShadow);
    io.Color(2020, t.m_clrHorzLine);
    io.Color(2024, t.m_clrVertLine);
    io.Color(2028, t.m_clrStripe1);
    io.Color(2032, t.m_clrStripe2);
    io.Int(2036, t.m_bHorzLines);
    io.Int(2040, t.m_bVertLines);
    io.Int(2044, t.m_nBackgroundMode);
    io.Int(2048, t.m_bStripes);
    io.Int(2052, t.m_nHorzLineStyle);
    io.Int(2056, t.m_nVertLineStyle);
    io.Int(2060, t.m_nShadowDir);
    io.Int(2064, t.m_nTemplateStyle);
    io.Int(2068, t.m_bHeadingLine);
    io.Int(2072, t.m_bHeadingColumnLine);
    io.Int(2076, t.m_bBorder);
    io.Int(2080, t.m_bTotalRow);
    io.Int(2084, t.m_bTotalColumn);
    io.Int(2088, t.m_bSolidShadow);
    io.Int(2092, t.m_bShadow);
    io.Int(2100, t.m_nGradientMode);
    io.Int(2104, t.m_nClipFirst);
    io.Int(2108, t.m_nReserved2);
    io.Int(2112, t.m_bStripeGradient);
    io.Int(2116, t.m_bColumnStripeGradient);
    io.Int(2120, t.m_bLocked);
    io.Int(2132, t.m_nGridWidth);
    io.Int(2136, t.m_nGridHeight);
    io.Float(2140, t.m_fGridX);
    io.Float(2144, t.m_fGridY);
    io.Int(2148, t.m_nHeaderEdit);
    io.Int(3232, t.m_bGrouped);
    io.Rect(3236, t.m_rcGroup);
}

constexpr qsizetype kGradientFlagOffset = 2096;
constexpr qsizetype kNoFillOffset = 1156;
constexpr qsizetype kEditCellOffset = 2152;

// A fixed text array of a record, through the map's text field.
template <class Io, int N>
void FixedField(Io& io, qsizetype at, std::conditional_t<std::is_same_v<Io, RecordIn>, char16_t, const char16_t> (&text)[N])
{
    if constexpr (std::is_same_v<Io, RecordIn>) {
        CString read;
        io.Text(at, read, N);
        CopyToFixed(text, read);
    } else {
        io.Text(at, CString(FixedText(text)), N);
    }
}

template <class Io, class Row>
void MapRow(Io& io, Row& r, qsizetype o = 0)
{
    io.Float(o + 0, r.fHeight);
    io.Int(o + 4, r.nSubType);
    io.Int(o + 8, r.bHighlight);
    FixedField(io, o + 12, r.szName);
    FixedField(io, o + 522, r.szMajor);
    io.Int(o + 1032, r.nHeadingStyle);
    io.Color(o + 1036, r.clrHeadingText);
}

template <class Io, class Column>
void MapColumn(Io& io, Column& c, qsizetype o = 0)
{
    io.Float(o + 0, c.fWidth);
    io.Int(o + 4, c.nSubType);
    io.Int(o + 8, c.nAlign);
    io.Int(o + 12, c.bHighlight);
    FixedField(io, o + 16, c.szName);
    FixedField(io, o + 526, c.szMajor);
    io.Int(o + 1036, c.nHeadingStyle);
    io.Color(o + 1040, c.clrHeadingText);
}

// The symbol font code at 1060 is 0 none, 1 Webdings, 2 Wingdings, 3 Wingdings 2, other
// Wingdings 3, as the cell holds it.
template <class Io, class Cell>
void MapCell(Io& io, Cell& c, qsizetype o = 0)
{
    io.Int(o + 0, c.nStyle);
    io.Color(o + 4, c.clrText);
    io.Color(o + 8, c.clrFill);
    FixedField(io, o + 12, c.szText);
    io.Int(o + 1036, c.bFill);
    io.Int(o + 1040, c.nAlign);
    io.Int(o + 1044, c.nVAlign);
    io.Int(o + 1048, c.bOwnAlign);
    io.Int(o + 1052, c.bUnderline);
    io.Int(o + 1056, c.bSymbol);
    io.Int(o + 1060, c.nSymbolFont);
    io.Int(o + 1064, c.nCharCode);
    io.Int(o + 1068, c.nSymbolSize);
    io.Int(o + 1072, c.nRow);
    io.Int(o + 1076, c.nColumn);
}

template <class Io, class Merged>
void MapMerged(Io& io, Merged& m)
{
    io.Int(0, m.m_nStyle);
    io.Color(4, m.m_clrText);
    io.Color(8, m.m_clrFill);
    io.Int(12, m.m_nAlign);
    io.Int(16, m.m_nVAlign);
    io.Int(20, m.m_nFontSize);
    io.Int(24, m.m_nSymbolSize);
    io.Text(28, m.m_strText, 4096);
    io.Int(8220, m.m_bFill);
    io.Int(8224, m.m_bUnderline);
    io.Int(8228, m.m_nFirstRow);
    io.Int(8232, m.m_nFirstColumn);
    io.Int(8236, m.m_nLastRow);
    io.Int(8240, m.m_nLastColumn);
}

// The piece's fill flag has no place: a piece read back has it cleared. Bytes 2108 to 2111
// are unused.
template <class Io, class Split>
void MapSplit(Io& io, Split& s)
{
    io.Int(0, s.m_nStyle);
    io.Color(4, s.m_clrText);
    io.Color(8, s.m_clrFill);
    io.Text(12, s.m_strText, 1024);
    io.Int(2060, s.m_nAlign);
    io.Int(2064, s.m_nVAlign);
    io.Int(2068, s.m_nFontSize);
    io.Int(2072, s.m_bUnderline);
    io.Int(2076, s.m_bLast);
    io.Int(2080, s.m_nOrientation);
    io.Int(2084, s.m_bSymbol);
    io.Int(2088, s.m_nSymbolFont);
    io.Int(2092, s.m_nCharCode);
    io.Int(2096, s.m_nSymbolSize);
    io.Int(2100, s.m_nRow);
    io.Int(2104, s.m_nColumn);
    io.Double(2112, s.m_dStart);
    io.Double(2120, s.m_dEnd);
}

// RecordIn and RecordOut know no doubles: the split piece's fractions go through these.
struct SplitOut : RecordOut {
    void Double(qsizetype at, double v) { r.SetDouble(at, v); }
};
struct SplitIn : RecordIn {
    void Double(qsizetype at, double& v) { v = r.Double(at); }
};

using namespace StoredRange;

// Font sizes in pixels: larger faces take the text layout seconds per string.
constexpr StoredFieldLimit FontSizes(int32_t offset, int32_t words) { return {offset, words, kInt, 1.0, 2000.0}; }

// The stored numbers the painters lay out and stroke with, with their ranges.
static constexpr StoredFieldLimit kTableLimits[] = {
    Coordinates(0, 4),                    // m_rcBounds
    FontSizes(1360, 1),                   // m_nTitleFontSize
    FontSizes(1772, 2),                   // m_nColHeadingFontSize, m_nRowHeadingFontSize
    FontSizes(1988, 1),                   // m_nCellFontSize
    LineWidth(1996, kInt),                // m_nLineWidth
    LineWidth(2000, kInt),                // m_nVertLineWidth
    LineWidth(2004, kInt),                // m_nHorzLineWidth
    Sizes(2132, 2, kInt),                 // m_nGridWidth, m_nGridHeight
    Coordinates(2140, 2, StoredNumber::Float),   // m_fGridX, m_fGridY
    Coordinates(3236, 4),                 // m_rcGroup
};

// A stored size that no layout can use reads as the nearest one that it can.
float StoredSize(float v)
{
    if (!(v == v))
        return 0.0f;
    return std::clamp(v, float(-StoredRange::kSize), float(StoredRange::kSize));
}

// A split piece's end as a fraction of its host cell.
double Fraction(double v) { return v == v ? std::clamp(v, 0.0, 1.0) : 0.0; }

bool InsideGrid(const CTableObject& t, int32_t r, int32_t c) { return r >= 0 && c >= 0 && r < t.m_nRows && c < t.m_nColumns; }

} // namespace

namespace TableRecord {

std::span<const StoredFieldLimit> FieldLimits() { return kTableLimits; }

void Write(const CTableObject& table, RecordWriter& record, RecordWriter& arrays)
{
    RecordOut out{record};
    MapTableRecord(out, table);
    // The painter keeps both flags in step with the fill type before it fills: a table saved
    // before its first paint is stored as that paint leaves it.
    out.Int(kGradientFlagOffset, table.m_nFillType == 2);
    out.Int(kNoFillOffset, table.m_bNoFill && table.m_nFillType == 0);
    MapCell(out, table.m_editCell, kEditCellOffset);
    // A table without arrays is stored as one blank cell, so that it reads back.
    const bool hasArrays = table.HasArrays();
    const int32_t rows = hasArrays ? table.m_nRows : 1;
    const int32_t columns = hasArrays ? table.m_nColumns : 1;
    out.Int(kRowsOffset, rows);
    out.Int(kColumnsOffset, columns);
    out.Int(kSplitCountOffset, table.m_splitCells.GetCount());
    out.Int(kMergedCountOffset, table.m_mergedCells.GetCount());
    auto append = [&arrays](qsizetype size, auto map) {
        RecordWriter one(size);
        RecordOut o{one};
        map(o);
        arrays.Append(one.Data());
    };
    const TableRowRecord blankRow{};
    const TableColumnRecord blankColumn{};
    const TableCellRecord blankCell{};
    for (int32_t r = 0; r < rows; ++r)
        append(kRowSize, [&](RecordOut& o) { MapRow(o, hasArrays ? table.m_pRows[r] : blankRow); });
    for (int32_t c = 0; c < columns; ++c)
        append(kColumnSize, [&](RecordOut& o) { MapColumn(o, hasArrays ? table.m_pColumns[c] : blankColumn); });
    for (int32_t i = 0; i < rows * columns; ++i)
        append(kCellSize, [&](RecordOut& o) { MapCell(o, hasArrays ? table.m_pCells[i] : blankCell); });
    for (POSITION pos = table.m_mergedCells.GetHeadPosition(); pos;) {
        const auto* m = dynamic_cast<const MergedCell*>(table.m_mergedCells.GetNext(pos));
        const MergedCell blank;
        append(kMergedSize, [&](RecordOut& o) { MapMerged(o, m ? *m : blank); });
    }
    for (POSITION pos = table.m_splitCells.GetHeadPosition(); pos;) {
        const auto* s = dynamic_cast<const SplitCell*>(table.m_splitCells.GetNext(pos));
        const SplitCell blank;
        RecordWriter one(kSplitSize);
        SplitOut o{{one}};
        MapSplit(o, s ? *s : blank);
        arrays.Append(one.Data());
    }
}

bool Read(const RecordView& record, RecordReader& following, CTableObject& table, QString& error)
{
    if (!ReadRecordFields(record, kSize, "table", error, [&](RecordIn& in) {
            MapTableRecord(in, table);
            MapCell(in, table.m_editCell, kEditCellOffset);
        }))
        return false;
    table.m_nReserved1 = table.m_nClipFirst;
    // The stored gradient flag chooses the fill and stays set: tables that paint by the flag
    // and are saved before drawn would otherwise lose their gradient. A table stored without
    // fill keeps it: the painter fills every table whose fill type is not 0.
    table.m_bGradientFill = record.Int32(kGradientFlagOffset) != 0 ? TRUE : FALSE;
    table.m_bNoFill = table.m_bNoFill ? TRUE : FALSE;
    table.m_nFillType = table.m_bNoFill ? 0 : table.m_bGradientFill ? 2 : 1;
    table.m_nGradientAngle = 90;

    const int32_t rows = record.Int32(kRowsOffset);
    const int32_t columns = record.Int32(kColumnsOffset);
    if (rows < 1 || rows > kMaxRows || columns < 1 || columns > kMaxColumns) {
        error = QString("the table names %1 rows and %2 columns (1 to %3 and 1 to %4)")
                    .arg(rows)
                    .arg(columns)
                    .arg(kMaxRows)
                    .arg(kMaxColumns);
        return false;
    }
    const qint64 arrayBytes = qint64(rows) * kRowSize + qint64(columns) * kColumnSize + qint64(rows) * columns * kCellSize;
    if (arrayBytes > following.Remaining()) {
        error = QString("the table's %1 x %2 cells need %3 bytes where the file holds %4")
                    .arg(rows)
                    .arg(columns)
                    .arg(arrayBytes)
                    .arg(following.Remaining());
        return false;
    }
    table.m_nRows = rows;
    table.m_nColumns = columns;
    table.FreeArrays();
    table.ResizeArrays(rows, columns);
    RecordView one;
    for (int32_t r = 0; r < rows && following.ReadRecord(kRowSize, one); ++r) {
        RecordIn i{one, {}};
        MapRow(i, table.m_pRows[r]);
        table.m_pRows[r].fHeight = StoredSize(table.m_pRows[r].fHeight);
    }
    for (int32_t c = 0; c < columns && following.ReadRecord(kColumnSize, one); ++c) {
        RecordIn i{one, {}};
        MapColumn(i, table.m_pColumns[c]);
        table.m_pColumns[c].fWidth = StoredSize(table.m_pColumns[c].fWidth);
    }
    for (int32_t k = 0; k < rows * columns && following.ReadRecord(kCellSize, one); ++k) {
        RecordIn i{one, {}};
        MapCell(i, table.m_pCells[k]);
        // The position fields always name the cell's place.
        table.m_pCells[k].nRow = k / columns;
        table.m_pCells[k].nColumn = k % columns;
    }
    if (table.m_nTableKind >= 37 && table.m_nTableKind <= 751)
        table.m_bShowArrow = TRUE;

    const int32_t merged = record.Int32(kMergedCountOffset);
    const int32_t split = record.Int32(kSplitCountOffset);
    const qint64 pieceBytes = qint64(merged) * kMergedSize + qint64(split) * kSplitSize;
    if (merged < 0 || merged > kMaxPieces || split < 0 || split > kMaxPieces || pieceBytes > following.Remaining()) {
        error = QString("the table names %1 merged ranges and %2 split pieces where the file holds at most %3 bytes")
                    .arg(merged)
                    .arg(split)
                    .arg(following.Remaining());
        return true;
    }
    int32_t dropped = 0;
    for (int32_t k = 0; k < merged && following.ReadRecord(kMergedSize, one); ++k) {
        auto m = std::make_unique<MergedCell>();
        RecordIn i{one, {}};
        MapMerged(i, *m);
        if (!InsideGrid(table, m->m_nFirstRow, m->m_nFirstColumn) || !InsideGrid(table, m->m_nLastRow, m->m_nLastColumn) ||
            m->m_nFirstRow > m->m_nLastRow || m->m_nFirstColumn > m->m_nLastColumn) {
            ++dropped;
            continue;
        }
        table.m_mergedCells.AddTail(m.release());
    }
    for (int32_t k = 0; k < split && following.ReadRecord(kSplitSize, one); ++k) {
        auto s = std::make_unique<SplitCell>();
        SplitIn i{{one, {}}};
        MapSplit(i, *s);
        s->m_bFill = FALSE;
        s->m_dStart = Fraction(s->m_dStart);
        s->m_dEnd = Fraction(s->m_dEnd);
        if (!InsideGrid(table, s->m_nRow, s->m_nColumn)) {
            ++dropped;
            continue;
        }
        table.m_splitCells.AddTail(s.release());
    }
    if (dropped > 0)
        error = QString("%1 merged ranges or split pieces of the table lie outside its grid").arg(dropped);
    return true;
}

}

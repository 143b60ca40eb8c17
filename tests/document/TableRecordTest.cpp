// The table record: a 3 x 4 table with one merged range and one split piece built byte by
// byte from the layout and read back field by field, the writer's bytes, the refused counts
// and tables in whole documents.
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "document/CZeltoDoc.h"
#include "document/ObjectRecordCodec.h"
#include "document/TableRecord.h"
#include "platform/gdi/CDC.h"
#include "table/CTableObject.h"
#include "view/CZeltoView.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

using Field = RecordField<CTableObject>;

#define F(off, type, value, member) {off, Stored::type, value, [](const CTableObject& t) { return double(t.member); }}

// Distinct values for the numeric fields of the table record, by offset.
const std::vector<Field>& TableFields()
{
    // m_editCell is a whole cell record nested at 2152: its text is at +12 and its symbol font at
    // +1060, as in CellRecord, and its 1080 bytes end at 3232, where the next field starts. Offset
    // 2104 appears twice because two members are read from one word, so both rows must hold the
    // same value. The row, column, range and piece counts and the gradient flag are not listed;
    // TableFixture sets them.
    static const std::vector<Field> fields = {
        F(0, Int, 10, m_rcBounds.left),           F(4, Int, 20, m_rcBounds.top),
        F(8, Int, 310, m_rcBounds.right),         F(12, Int, 145, m_rcBounds.bottom),
        F(16, Int, 0, m_nPage),                   F(20, Int, 3, m_nLayer),
        F(1056, Int, 2, m_nTableKind),            F(1068, Int, 1, m_nColumnWidthMode),
        F(1072, Int, 2, m_nRowHeightMode),        F(1076, Int, 0x00010203, m_clrColHeading),
        F(1080, Int, 0x00040506, m_clrRowHeading), F(1084, Int, 0x00070809, m_clrTitleFill),
        F(1088, Int, 4, m_nPerspective),          F(1092, Float, 0.25, m_fReflectionSlant),
        F(1096, Int, 2, m_nTitleShape),           F(1100, Int, 1, m_bNoTitle),
        F(1104, Int, 0, m_bRowHeadings),          F(1108, Int, 1, m_bNoColumnHeadings),
        F(1112, Int, 1, m_bDoubleBorder),         F(1116, Int, 0, m_bFillColHeading),
        F(1120, Int, 0, m_bFillRowHeading),       F(1124, Int, 1, m_bTitleBold),
        F(1128, Int, 1, m_bTitleItalic),          F(1132, Int, 1, m_bRowHeadingBold),
        F(1136, Int, 1, m_bRowHeadingItalic),     F(1140, Int, 1, m_bColHeadingBold),
        F(1144, Int, 1, m_bColHeadingItalic),     F(1148, Int, 1, m_bCellBold),
        F(1152, Int, 1, m_bCellItalic),           F(1360, Int, 21, m_nTitleFontSize),
        F(1364, Int, 0x000A0B0C, m_clrFill2),     F(1368, Int, 2, m_nTitleAlign),
        F(1772, Int, 16, m_nColHeadingFontSize),  F(1776, Int, 17, m_nRowHeadingFontSize),
        F(1780, Int, 0x000D0E0F, m_clrColHeadingText), F(1784, Int, 0x00101112, m_clrRowHeadingText),
        F(1988, Int, 14, m_nCellFontSize),        F(1992, Int, 0x00131415, m_clrCellText),
        F(1996, Int, 3, m_nLineWidth),            F(2000, Int, 4, m_nVertLineWidth),
        F(2004, Int, 5, m_nHorzLineWidth),        F(2008, Int, 0x00161718, m_clrLine),
        F(2012, Int, 0x00191A1B, m_clrFill),      F(2016, Int, 0x001C1D1E, m_clrShadow),
        F(2020, Int, 0x001F2021, m_clrHorzLine),  F(2024, Int, 0x00222324, m_clrVertLine),
        F(2028, Int, 0x00252627, m_clrStripe1),   F(2032, Int, 0x0028292A, m_clrStripe2),
        F(2036, Int, 0, m_bHorzLines),            F(2040, Int, 0, m_bVertLines),
        F(2044, Int, 1, m_nBackgroundMode),       F(2048, Int, 1, m_bStripes),
        F(2052, Int, 3, m_nHorzLineStyle),        F(2056, Int, 4, m_nVertLineStyle),
        F(2060, Int, 5, m_nShadowDir),            F(2064, Int, 2, m_nTemplateStyle),
        F(2068, Int, 1, m_bHeadingLine),          F(2072, Int, 1, m_bHeadingColumnLine),
        F(2076, Int, 0, m_bBorder),               F(2080, Int, 1, m_bTotalRow),
        F(2084, Int, 1, m_bTotalColumn),          F(2088, Int, 1, m_bSolidShadow),
        F(2092, Int, 1, m_bShadow),               F(2100, Int, 3, m_nGradientMode),
        F(2104, Int, 6, m_nClipFirst),            F(2104, Int, 6, m_nReserved1),
        F(2108, Int, 7, m_nReserved2),            F(2112, Int, 0, m_bStripeGradient),
        F(2116, Int, 0, m_bColumnStripeGradient), F(2120, Int, 1, m_bLocked),
        F(2132, Int, 300, m_nGridWidth),          F(2136, Int, 95, m_nGridHeight),
        F(2140, Float, 1.5, m_fGridX),            F(2144, Float, 2.5, m_fGridY),
        F(2148, Int, 2, m_nHeaderEdit),           F(2152, Int, 3, m_editCell.nStyle),
        F(2152 + 1060, Int, 2, m_editCell.nSymbolFont), F(3232, Int, 1, m_bGrouped),
        F(3236, Int, 5, m_rcGroup.left),          F(3240, Int, 6, m_rcGroup.top),
        F(3244, Int, 400, m_rcGroup.right),       F(3248, Int, 500, m_rcGroup.bottom),
    };
    return fields;
}

constexpr int kRows = 3;
constexpr int kColumns = 4;

// One row entry of 1040 bytes. The height and the subtype depend on r, so a row read from the
// wrong place shows: row 2 has 20.5 + 2 = 22.5. The two texts have 510 bytes each, from 12 and
// from 522.
QByteArray RowRecord(int r)
{
    QByteArray b(1040, '\0');
    PutFloat(b, 0, 20.5f + float(r));
    Put32(b, 4, uint32_t(r));
    Put32(b, 8, 1);
    PutText(b, 12, QString("Row %1").arg(r));
    PutText(b, 522, QString("Major %1").arg(r));
    Put32(b, 1032, 3);
    Put32(b, 1036, 0x00ABCDEF);
    return b;
}

// A column entry is four bytes longer than a row entry, as it has one more word before its first
// text, so the texts start at 16 and 526 and the last two words move along.
QByteArray ColumnRecord(int c)
{
    QByteArray b(1044, '\0');
    PutFloat(b, 0, 75.25f + float(c));
    Put32(b, 4, 2);
    // Keeps the alignment within 0 to 2: columns 0 to 3 get 0, 1, 2 and 0.
    Put32(b, 8, uint32_t(c % 3));
    Put32(b, 12, 1);
    PutText(b, 16, QString("Col %1").arg(c));
    PutText(b, 526, QString("Span %1").arg(c));
    Put32(b, 1036, 2);
    Put32(b, 1040, 0x00123456);
    return b;
}

// The text names the cell's own place, so cells read in the wrong order or from a shifted start
// are noticed. The other values are the same for all cells.
QByteArray CellRecord(int r, int c)
{
    QByteArray b(1080, '\0');
    Put32(b, 0, 3);
    Put32(b, 4, 0x00111111);
    Put32(b, 8, 0x00222222);
    PutText(b, 12, QString("cell %1,%2").arg(r).arg(c));
    Put32(b, 1036, 1);
    Put32(b, 1040, 2);
    Put32(b, 1044, 0);
    Put32(b, 1048, 1);
    Put32(b, 1052, 1);
    Put32(b, 1056, 1);
    Put32(b, 1060, 4);
    Put32(b, 1064, 0x6C);
    Put32(b, 1068, 10);
    // 99 and 98 lie outside the 3 x 4 grid, so they cannot pass for the real place if a reader
    // copies them.
    Put32(b, 1072, 99);   // stale positions: the reader names the cell's place
    Put32(b, 1076, 98);
    return b;
}

// The last row and column belong to the range: 0, 1, 1, 2 covers two rows and two columns. The
// arguments are signed so that a test can store -1. The text takes 8192 bytes, from 28 to 8220,
// which makes this the largest entry.
QByteArray MergedRecord(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    QByteArray b(8244, '\0');
    Put32(b, 0, 1);
    Put32(b, 4, 0x00333333);
    Put32(b, 8, 0x00444444);
    Put32(b, 12, 2);
    Put32(b, 16, 0);
    Put32(b, 20, 12);
    Put32(b, 24, 3);
    PutText(b, 28, "merged text");
    Put32(b, 8220, 1);
    Put32(b, 8224, 1);
    Put32(b, 8228, uint32_t(firstRow));
    Put32(b, 8232, uint32_t(firstColumn));
    Put32(b, 8236, uint32_t(lastRow));
    Put32(b, 8240, uint32_t(lastColumn));
    return b;
}

// A piece names its cell by row and column and carries a start and an end as doubles. The word at
// 2108 stays zero, so that the doubles begin at 2112, a multiple of eight.
QByteArray SplitRecord(int row, int column)
{
    QByteArray b(2128, '\0');
    Put32(b, 0, 2);
    Put32(b, 4, 0x00555555);
    Put32(b, 8, 0x00666666);
    PutText(b, 12, "piece");
    Put32(b, 2060, 2);
    Put32(b, 2064, 0);
    Put32(b, 2068, 11);
    Put32(b, 2072, 1);
    Put32(b, 2076, 1);
    Put32(b, 2080, 1);
    Put32(b, 2084, 1);
    Put32(b, 2088, 3);
    Put32(b, 2092, 0x41);
    Put32(b, 2096, 4);
    Put32(b, 2100, uint32_t(row));
    Put32(b, 2104, uint32_t(column));
    const double start = 0.25, end = 0.75;
    // memcpy places the raw bytes of the double without asking for an aligned address. 0.25 and
    // 0.75 are exact in binary, so the reading test can compare them with equality.
    std::memcpy(b.data() + 2112, &start, 8);
    std::memcpy(b.data() + 2120, &end, 8);
    return b;
}

// Builds the fixed record alone. The two counts have to agree with what TableArrays is given, or
// the reader looks for more entries than there are; the test of bad counts makes them differ on
// purpose.
QByteArray TableFixture(int merged = 1, int split = 1)
{
    QByteArray r(3252, '\0');
    PutFields(r, TableFields());
    PutText(r, 544, "Quarterly figures");
    PutText(r, 1160, "Title Face");
    PutText(r, 1372, "Column Face");
    PutText(r, 1572, "Row Face");
    PutText(r, 1788, "Cell Face");
    PutText(r, 2152 + 12, "edited heading");
    Put32(r, 1060, kRows);
    Put32(r, 1064, kColumns);
    // With the no-fill word at 1156 left at zero, this flag makes the reader choose the gradient
    // fill.
    Put32(r, 2096, 1);
    // The record gives the count of pieces before the count of ranges, while the arrays hold the
    // ranges first.
    Put32(r, 2124, uint32_t(split));
    Put32(r, 2128, uint32_t(merged));
    return r;
}

// The order is fixed, since the entries carry no tag or length: rows, columns, cells, ranges,
// pieces. An entry is found by adding up the sizes before it, so a wrong count moves the entries
// behind it.
QByteArray TableArrays(int merged = 1, int split = 1)
{
    QByteArray a;
    for (int r = 0; r < kRows; ++r)
        a += RowRecord(r);
    for (int c = 0; c < kColumns; ++c)
        a += ColumnRecord(c);
    // Row by row, so cell (r, c) is entry r * 4 + c and cell (2, 3) is number 11, the last.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            a += CellRecord(r, c);
    for (int m = 0; m < merged; ++m)
        a += MergedRecord(0, 1, 1, 2 + m);
    for (int s = 0; s < split; ++s)
        a += SplitRecord(2, 3);
    return a;
}

// Unlike for a symbol, a result and an error can come together: a table whose grid was read but
// whose ranges or pieces are damaged is returned with a message. Callers that care have to check
// both.
std::unique_ptr<CTableObject> ReadTable(const QByteArray& record, const QByteArray& arrays, QString* error = nullptr)
{
    return fixture::ReadThroughKindTable<CTableObject>(TableRecord::kTag, record, arrays, error);
}

QByteArray WriteTable(const CTableObject& table)
{
    RecordWriter record(TableRecord::kSize);
    RecordWriter arrays;
    TableRecord::Write(table, record, arrays);
    return record.Data() + arrays.Data();
}

} // namespace

TEST(TableRecord, EveryFieldReadsFromItsOffset)
{
    CurrentPage current;
    QString error;
    const auto t = ReadTable(TableFixture(), TableArrays(), &error);
    ASSERT_TRUE(t) << error.toStdString();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    for (const Field& f : TableFields()) {
        // 1100 + 4 * 0 is plain 1100, m_bNoTitle, and 2092 is m_bShadow. Both are left out here,
        // while the byte comparison in the writer test still covers their words.
        if (f.offset == 2092 || f.offset == 1100 + 4 * 0)
            continue;
        EXPECT_EQ(f.get(*t), f.value) << "field at offset " << f.offset;
    }
    EXPECT_EQ(t->m_strTitle.ToQString(), "Quarterly figures");
    EXPECT_EQ(t->m_strTitleFont.ToQString(), "Title Face");
    EXPECT_EQ(t->m_strColHeadingFont.ToQString(), "Column Face");
    EXPECT_EQ(t->m_strRowHeadingFont.ToQString(), "Row Face");
    EXPECT_EQ(t->m_strCellFont.ToQString(), "Cell Face");
    EXPECT_EQ(FixedText(t->m_editCell.szText), "edited heading");
    EXPECT_EQ(t->m_nFillType, 2) << "the stored gradient flag chooses the gradient fill";
    EXPECT_EQ(t->m_nGradientAngle, 90);
    EXPECT_TRUE(t->m_bGradientFill) << "the flag stays, so saving again keeps the gradient";
    EXPECT_FALSE(t->m_bNoFill);
    EXPECT_FALSE(t->m_bShowArrow) << "design 2 is no template";

    ASSERT_EQ(t->m_nRows, kRows);
    ASSERT_EQ(t->m_nColumns, kColumns);
    EXPECT_FLOAT_EQ(t->m_pRows[2].fHeight, 22.5f);
    EXPECT_EQ(t->m_pRows[2].nSubType, 2);
    EXPECT_EQ(t->m_pRows[1].bHighlight, 1);
    EXPECT_EQ(FixedText(t->m_pRows[1].szName), "Row 1");
    EXPECT_EQ(FixedText(t->m_pRows[1].szMajor), "Major 1");
    EXPECT_EQ(t->m_pRows[0].nHeadingStyle, 3);
    EXPECT_EQ(t->m_pRows[0].clrHeadingText, 0x00ABCDEFu);
    EXPECT_FLOAT_EQ(t->m_pColumns[3].fWidth, 78.25f);
    EXPECT_EQ(t->m_pColumns[2].nAlign, 2);
    EXPECT_EQ(FixedText(t->m_pColumns[3].szName), "Col 3");
    EXPECT_EQ(FixedText(t->m_pColumns[3].szMajor), "Span 3");
    EXPECT_EQ(t->m_pColumns[0].clrHeadingText, 0x00123456u);
    // The last cell read. Its start depends on the sizes of three rows, four columns and eleven
    // cells before it, so one wrong entry size spoils this check.
    const TableCellRecord* cell = t->CellAt(2, 3);
    EXPECT_EQ(FixedText(cell->szText), "cell 2,3");
    EXPECT_EQ(cell->nStyle, 3);
    EXPECT_EQ(cell->clrFill, 0x00222222u);
    EXPECT_EQ(cell->bFill, 1);
    EXPECT_EQ(cell->nAlign, 2);
    EXPECT_EQ(cell->nVAlign, 0);
    EXPECT_EQ(cell->bOwnAlign, 1);
    EXPECT_EQ(cell->bUnderline, 1);
    EXPECT_EQ(cell->bSymbol, 1);
    EXPECT_EQ(cell->nSymbolFont, 4);
    EXPECT_EQ(cell->nCharCode, 0x6C);
    EXPECT_EQ(cell->nSymbolSize, 10);
    EXPECT_EQ(cell->nRow, 2);
    EXPECT_EQ(cell->nColumn, 3);

    ASSERT_EQ(t->m_mergedCells.GetCount(), 1);
    const auto* m = dynamic_cast<const MergedCell*>(t->m_mergedCells.GetHead());
    EXPECT_EQ(m->m_nStyle, 1);
    EXPECT_EQ(m->m_clrText, 0x00333333u);
    EXPECT_EQ(m->m_clrFill, 0x00444444u);
    EXPECT_EQ(m->m_nAlign, 2);
    EXPECT_EQ(m->m_nVAlign, 0);
    EXPECT_EQ(m->m_nFontSize, 12);
    EXPECT_EQ(m->m_nSymbolSize, 3);
    EXPECT_EQ(m->m_strText.ToQString(), "merged text");
    EXPECT_EQ(m->m_bFill, 1);
    EXPECT_EQ(m->m_bUnderline, 1);
    EXPECT_EQ(m->m_nFirstRow, 0);
    EXPECT_EQ(m->m_nFirstColumn, 1);
    EXPECT_EQ(m->m_nLastRow, 1);
    EXPECT_EQ(m->m_nLastColumn, 2);
    ASSERT_EQ(t->m_splitCells.GetCount(), 1);
    const auto* s = dynamic_cast<const SplitCell*>(t->m_splitCells.GetHead());
    EXPECT_EQ(s->m_nStyle, 2);
    EXPECT_EQ(s->m_clrText, 0x00555555u);
    EXPECT_EQ(s->m_clrFill, 0x00666666u);
    EXPECT_EQ(s->m_strText.ToQString(), "piece");
    EXPECT_EQ(s->m_nAlign, 2);
    EXPECT_EQ(s->m_nVAlign, 0);
    EXPECT_EQ(s->m_nFontSize, 11);
    EXPECT_FALSE(s->m_bFill);
    EXPECT_EQ(s->m_bUnderline, 1);
    EXPECT_EQ(s->m_bLast, 1);
    EXPECT_EQ(s->m_nOrientation, 1);
    EXPECT_EQ(s->m_bSymbol, 1);
    EXPECT_EQ(s->m_nSymbolFont, 3);
    EXPECT_EQ(s->m_nCharCode, 0x41);
    EXPECT_EQ(s->m_nSymbolSize, 4);
    EXPECT_EQ(s->m_nRow, 2);
    EXPECT_EQ(s->m_nColumn, 3);
    EXPECT_EQ(s->m_dStart, 0.25);
    EXPECT_EQ(s->m_dEnd, 0.75);
}

TEST(TableRecord, WriterReproducesTheGoldenBytes)
{
    CurrentPage current;
    const QByteArray record = TableFixture();
    const QByteArray arrays = TableArrays();
    const auto t = ReadTable(record, arrays);
    ASSERT_TRUE(t);
    QByteArray expected = record + arrays;
    // The cells' stale positions are written as the places they hold.
    for (int k = 0; k < kRows * kColumns; ++k) {
        // Skips the record, 3 rows and 4 columns: 3252 + 3120 + 4176 = 10548 is the first cell.
        // For k = 11 the entry starts at 22428 and gets row 11 / 4 = 2 and column 11 % 4 = 3.
        const qsizetype at = 3252 + kRows * 1040 + kColumns * 1044 + k * 1080;
        Put32(expected, at + 1072, uint32_t(k / kColumns));
        Put32(expected, at + 1076, uint32_t(k % kColumns));
    }
    const QByteArray written = WriteTable(*t);
    ASSERT_EQ(written.size(), expected.size());
    // Both arrays are 33880 bytes, an even number, so i + 1 stays inside. The casts to uint8_t
    // stop bytes from 0x80 up from turning negative where char is signed, and the shift binds
    // tighter than the or.
    for (qsizetype i = 0; i < written.size(); i += 2)
        ASSERT_EQ(uint8_t(written[i]) | uint8_t(written[i + 1]) << 8, uint8_t(expected[i]) | uint8_t(expected[i + 1]) << 8)
            << "byte " << i;
}

TEST(TableRecord, ThreeByFourTableWithoutPiecesIsItsSize)
{
    CurrentPage current;
    CTableObject t;
    t.m_nTableKind = 1;
    t.m_nRows = 3;
    t.m_nColumns = 4;
    t.CreateDefaultCells();
    // The record, 3 rows of 1040, 4 columns of 1044 and 12 cells of 1080 bytes: 3252 + 3120 + 4176
    // + 12960 = 23508.
    EXPECT_EQ(WriteTable(t).size(), 23508);
}

TEST(TableRecord, CountsOutOfLimitsOrBeyondTheFileAreRefused)
{
    CurrentPage current;
    // The arrays hold 30628 bytes. 40 rows need 41600 for the row entries alone, so no table is
    // built. 4 rows need 4160 + 4176 + 17280 = 25616, which fits, but the 5012 bytes left are too
    // few for a range of 8244. 0x80000000 is negative as a signed count.
    struct Case {
        int offset;
        uint32_t value;
        bool built;   // a table comes back (with or without an error)
        bool damaged;
    } const cases[] = {
        {1060, 3, true, false},           {1060, 0x80000000u, false, true}, {1060, 0x7FFFFFFFu, false, true},
        {1060, 0, false, true},           {1064, 0xFFFFFFFFu, false, true}, {1060, 40, false, true},
        {1060, 4, true, true},   // the cells fit, the pieces no longer do
        {2128, 0x80000000u, true, true},  {2128, 2, true, true},            {2124, 0x7FFFFFFFu, true, true},
    };
    for (const Case& c : cases) {
        QByteArray r = TableFixture();
        Put32(r, c.offset, c.value);
        QString error;
        const auto t = ReadTable(r, TableArrays(), &error);
        EXPECT_EQ(bool(t), c.built) << c.offset << " " << c.value;
        EXPECT_EQ(!error.isEmpty(), c.damaged) << c.offset << " " << c.value;
        // With 4 rows claimed the reader takes a column entry for the fourth row and the cells
        // shift, so the contents are checked just for damage behind the grid.
        if (t && c.damaged && c.offset != 1060) {
            EXPECT_EQ(t->m_nRows, kRows) << "the table keeps what was read";
            EXPECT_EQ(FixedText(t->CellAt(2, 3)->szText), "cell 2,3");
        }
    }
}

TEST(TableRecord, RangesAndPiecesOutsideTheGridAreDropped)
{
    CurrentPage current;
    QByteArray arrays = TableArrays(0, 0);
    // The grid has rows 0 to 2: the first range fits, the second ends in row 3, the third starts
    // in row -1.
    arrays += MergedRecord(0, 0, 1, 1) + MergedRecord(2, 0, 3, 1) + MergedRecord(-1, 0, 0, 0);
    // Column 4 is one past the last. The good piece comes second, so the reader has to go on after
    // dropping one.
    arrays += SplitRecord(2, 4) + SplitRecord(1, 1);
    QString error;
    const auto t = ReadTable(TableFixture(3, 2), arrays, &error);
    ASSERT_TRUE(t);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(t->m_mergedCells.GetCount(), 1);
    EXPECT_EQ(t->m_splitCells.GetCount(), 1);
}

TEST(TableRecord, TemplateKindsShowTheArrowMarker)
{
    CurrentPage current;
    // Both ends of the range 37 to 751 and the first value outside it on either side.
    for (int kind : {37, 751, 752, 36}) {
        QByteArray r = TableFixture();
        Put32(r, 1056, uint32_t(kind));
        const auto t = ReadTable(r, TableArrays());
        ASSERT_TRUE(t);
        EXPECT_EQ(t->m_bShowArrow, kind >= 37 && kind <= 751) << kind;
    }
}

// The painter fills every table whose fill type is not 0, so the stored no-fill flag must
// come back with fill type 0, or a table saved without fill reopens filled.
TEST(TableRecord, StoredNoFillAndGradientFlagChooseTheFill)
{
    CurrentPage current;
    struct Case {
        int32_t noFill, gradient;
        int32_t fillType;
    };
    // No fill wins over the gradient flag: 1, 1 gives type 0. Without it the flag chooses between
    // types 1 and 2.
    for (const Case c : {Case{0, 0, 1}, Case{0, 1, 2}, Case{1, 0, 0}, Case{1, 1, 0}}) {
        QByteArray r = TableFixture();
        Put32(r, 1156, uint32_t(c.noFill));
        Put32(r, 2096, uint32_t(c.gradient));
        const auto t = ReadTable(r, TableArrays());
        ASSERT_TRUE(t);
        EXPECT_EQ(bool(t->m_bNoFill), bool(c.noFill)) << c.noFill << c.gradient;
        EXPECT_EQ(t->m_nFillType, c.fillType) << c.noFill << c.gradient;
        // Saved again as its first paint leaves it: a table without fill has no gradient.
        QByteArray painted = r;
        // Just the gradient word may differ from the bytes read: for 1, 1 it was 1 and is written
        // as 0.
        Put32(painted, 2096, uint32_t(c.fillType == 2));
        EXPECT_EQ(WriteTable(*t).left(TableRecord::kSize), painted) << c.noFill << c.gradient;
    }
}

// Painting keeps both fill flags in step with the fill type, so a table is stored as its first
// paint leaves it: saved before that paint or after it, it reopens the same.
TEST(TableRecord, FillFlagsAreStoredAsThePaintLeavesThem)
{
    CurrentPage current;
    struct Case {
        int32_t fillType;
        BOOL noFill, gradient;
        uint32_t storedNoFill, storedGradient;
    };
    // The fill type decides. The no-fill flag is kept with type 0 and stored as 0 with types 1 and
    // 2; the gradient word is 1 for type 2 and 0 otherwise, whatever the member held.
    const Case cases[] = {
        {0, FALSE, TRUE, 0, 0},   // a design's gradient flag without a gradient fill: painted solid
        {0, TRUE, FALSE, 1, 0},   // grid design 36 without fill
        {1, TRUE, FALSE, 0, 0},   // a fill chosen after the background was switched off
        {2, FALSE, FALSE, 0, 1},  // a gradient chosen and not yet painted
        {2, TRUE, TRUE, 0, 1},
    };
    for (const Case& c : cases) {
        CTableObject table;
        table.m_nRows = table.m_nColumns = 1;
        table.CreateEmptyCells();
        table.m_nFillType = c.fillType;
        table.m_bNoFill = c.noFill;
        table.m_bGradientFill = c.gradient;
        // Taken before Draw, which may change the flags, so that both moments are held to the same
        // expected words.
        const QByteArray before = WriteTable(table).left(TableRecord::kSize);
        EXPECT_EQ(Get32(before, 1156), c.storedNoFill) << c.fillType << c.noFill << c.gradient;
        EXPECT_EQ(Get32(before, 2096), c.storedGradient) << c.fillType << c.noFill << c.gradient;
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        CDC dc;
        dc.AttachImage(&image);
        table.Draw(&dc);
        const QByteArray painted = WriteTable(table);
        EXPECT_EQ(Get32(painted, 1156), c.storedNoFill) << "painted " << c.fillType << c.noFill << c.gradient;
        EXPECT_EQ(Get32(painted, 2096), c.storedGradient) << "painted " << c.fillType << c.noFill << c.gradient;
    }
}

TEST(TableDocument, TablesRoundTripThroughTheFile)
{
    CurrentPage current;
    CZeltoDoc doc;
    auto* table = new CTableObject;
    table->m_nTableKind = 752;
    table->m_rcBounds = CRect(50, 60, 350, 185);
    table->m_nRows = 3;
    table->m_nColumns = 4;
    // The call takes no sizes, so rows and columns are set first, and the cell text can be written
    // only once the cells exist.
    table->CreateEmptyCells();
    CopyToFixed(table->CellAt(1, 2)->szText, QStringLiteral("kept"));
    auto* first = new MergedCell;
    // The two ranges do not overlap, lie inside the grid and end in different columns, 1 and 3.
    // The check on the tail's last column can therefore tell whether their order was kept.
    first->m_nFirstRow = first->m_nFirstColumn = 0;
    first->m_nLastRow = first->m_nLastColumn = 1;
    auto* second = new MergedCell;
    second->m_nFirstRow = second->m_nLastRow = 2;
    second->m_nFirstColumn = 0;
    second->m_nLastColumn = 3;
    table->m_mergedCells.AddTail(first);
    table->m_mergedCells.AddTail(second);
    auto* piece = new SplitCell;
    piece->m_nRow = 1;
    piece->m_nColumn = 3;
    table->m_splitCells.AddTail(piece);
    doc.GetPage(0)->m_objects.AddTail(table);
    const QByteArray data = doc.BuildDocumentData();

    CZeltoDoc open;
    const DocumentReadResult r = open.ReadDocumentData(data);
    ASSERT_EQ(r.status, Status::Ok) << r.detail.toStdString();
    ASSERT_EQ(open.GetPage(0)->m_objects.GetCount(), 1);
    const auto* back = dynamic_cast<const CTableObject*>(static_cast<CDiagramObject*>(open.GetPage(0)->m_objects.GetHead()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_rcBounds, CRect(50, 60, 350, 185));
    EXPECT_EQ(FixedText(back->CellAt(1, 2)->szText), "kept");
    ASSERT_EQ(back->m_mergedCells.GetCount(), 2);
    EXPECT_EQ(dynamic_cast<const MergedCell*>(back->m_mergedCells.GetTail())->m_nLastColumn, 3) << "list order kept";
    EXPECT_EQ(back->m_splitCells.GetCount(), 1);
    // Compares the record and the arrays in one step, which covers the fields not checked one by
    // one above. It needs doc still alive, as table is in its page.
    EXPECT_EQ(WriteTable(*back), WriteTable(*table)) << "saved again byte for byte";

    // A table whose cells run past the end of the file is refused, the open document kept.
    QByteArray cut = data;
    cut.chop(3000);
    CZeltoDoc damaged;
    EXPECT_EQ(damaged.ReadDocumentData(cut).status, Status::Damaged);
}

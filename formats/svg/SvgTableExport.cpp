// A table as SVG primitives after its group: the grid designs 1 to 18 (rows, columns and
// heading designs) and the form table with its merged and split cells. Every element's "id"
// is the table's identifier followed by a suffix.
#include "core/FloatToInt.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgElementWriters.h"
#include "formats/svg/SvgExport.h"
#include "table/CTableObject.h"
#include "table/TableRecords.h"

namespace {

constexpr int kFormTable = 752;

// The dash list of an inner column line style; none for another style.
const char* ColumnDashes(int32_t style)
{
    switch (style) {
    case 1: return "5,3,2";
    case 2: return "8,3,2,1,2";
    case 3: return "11,3,2,1,2,1,2";
    case 4: return "6,1,2,1,2";
    default: return nullptr;
    }
}

class TableWriter {
public:
    TableWriter(CTableObject& table, CSvgDocument& document)
        : t(table), m_document(document), m_strId(table.m_strId.ToQString()), m_strLayer(document.LayerNameOf(table.m_nLayer))
    {
        left = t.m_rcBounds.left;
        top = t.m_rcBounds.top;
        right = t.m_rcBounds.right;
        bottom = t.m_rcBounds.bottom;
        w = ClampToInt(int64_t(right) - left);
        y0 = t.m_bNoTitle ? top : ClampToInt(int64_t(top) + t.m_nTitleHeight);
        h = ClampToInt(int64_t(bottom) - y0);
        bw = t.m_nLineWidth;
        rows = std::max(0, t.m_nRows);
        columns = std::max(0, t.m_nColumns);
    }

    QString Id(const QString& suffix) const { return m_strId + suffix; }
    CElement* Add(std::unique_ptr<CElement> e, bool layer = true)
    {
        if (layer)
            e->AddAttribute(QStringLiteral("layer"), m_strLayer);
        return m_document.AppendElement(std::move(e));
    }
    // A rectangle filled and without outline: stroke 0 of width 0, then opacity 0.
    void NoOutlineRect(const QString& suffix, int x, int y, int width, int height, COLORREF fill, bool layer)
    {
        auto e = MakeSvgRect(Id(suffix), x, y, width, height, 0, 0, fill, 1.0f, TRUE);
        e->AddAttribute(QStringLiteral("stroke-opacity"), SvgFloat(0.0));
        Add(std::move(e), layer);
    }
    QString Next(const char* format) { return QString::asprintf(format, n++); }
    int RowHeight(int r) const { return TruncToInt(t.RowHeightAt(r)); }
    int ColumnWidth(int c) const { return TruncToInt(t.ColumnWidthAt(c)); }
    COLORREF ColumnLine() const { return t.m_clrVertLine; }

    void FrameLines()
    {
        Add(MakeSvgLine(Id(QStringLiteral("_1")), left, y0, right, y0, t.m_clrLine, bw));
        Add(MakeSvgLine(Id(QStringLiteral("_2")), left, bottom, right, bottom, t.m_clrLine, bw));
        n = 3;
    }
    void FrameRect(COLORREF stroke, int width)
    {
        Add(MakeSvgRect(Id(QStringLiteral("_1")), left, y0, w, h, stroke, width, t.m_clrFill, 1.0f, !t.m_bNoFill));
        n = 2;
    }
    // A horizontal line under row r at the running sum.
    void RowLine(int r, int acc)
    {
        const int y = ClampToInt(int64_t(y0) + acc);
        Add(MakeSvgLine(Id(QStringLiteral("_R_%1").arg(r)), left, y, right, y, ColumnLine(), 1));
    }
    CElement* ColumnLineAt(const QString& suffix, int x, int from, int to)
    {
        auto e = MakeSvgLine(Id(suffix), x, from, x, to, ColumnLine(), 1);
        if (const char* dashes = ColumnDashes(t.m_nVertLineStyle))
            e->AddAttribute(QStringLiteral("stroke-dasharray"), QString::fromLatin1(dashes));
        return Add(std::move(e));
    }

    void Texts();

    CTableObject& t;
    int left = 0, top = 0, right = 0, bottom = 0, w = 0, y0 = 0, h = 0, bw = 0, rows = 0, columns = 0;
    int n = 2;

private:
    CSvgDocument& m_document;
    QString m_strId;
    QString m_strLayer;
};

void TableWriter::Texts()
{
    const int k = t.m_bRowHeadings ? 1 : 0;
    float x = float(left);
    for (int c = 0; c < columns; ++c) {
        float y = float(y0);
        for (int r = 0; r < rows; ++r) {
            QString text;
            if (c == 0 && r == 0 && k == 1) {
                y += t.RowHeightAt(0);
                continue;
            }
            if (c == 0 && k == 1)
                text = t.RowNameAt(r - 1);
            else if (r == 0)
                text = t.ColumnNameAt(c - k);
            else
                text = t.CellTextAt((int64_t(r) - 1) * columns + c - k);
            Add(MakeSvgBoxText(Id(QStringLiteral("_Text_%1_%2").arg(c).arg(r)), text, t.m_strCellFont.ToQString(),
                            t.m_nCellFontSize, 1, 0, TruncToInt(x), TruncToInt(y), ColumnWidth(c), RowHeight(r)));
            y += t.RowHeightAt(r);
        }
        x += float(ColumnWidth(c));
    }
    if (!t.m_bNoTitle)
        Add(MakeSvgBoxText(Id(QStringLiteral("_Title")), t.m_strTitle.ToQString(), t.m_strTitleFont.ToQString(),
                        t.m_nTitleFontSize, 1, 0, left, top, w, t.m_nTitleHeight));
}

// Designs 1 to 9: a frame, the heading row's fill (every row's in the banded designs) and the
// lines under the rows.
void DesignRows(TableWriter& tw, int design)
{
    const bool lines = design == 3 || design == 4 || design == 5 || design == 6 || design == 9;
    const bool banded = design == 2 || design == 3 || design == 8 || design == 9;
    const bool onlyFirstLine = design == 5 || design == 9;
    if (lines)
        tw.FrameLines();
    else
        tw.FrameRect(tw.t.m_clrLine, tw.bw);
    int acc = 0;
    for (int r = 0; r < tw.rows; ++r) {
        if (r == 0 || banded) {
            const COLORREF fill = r == 0 ? tw.t.m_clrColHeading : r % 2 == 0 ? tw.t.m_clrStripe1 : tw.t.m_clrStripe2;
            tw.NoOutlineRect(tw.Next("_RF_%d"), tw.left, ClampToInt(int64_t(tw.y0) + acc), tw.w, tw.RowHeight(r), fill, false);
        }
        if (r == tw.rows - 1)
            break;
        acc = TruncToInt(float(acc) + tw.t.RowHeightAt(r));
        tw.RowLine(r, acc);
        if (onlyFirstLine)
            break;
    }
    tw.Texts();
}

// Designs 10 to 12: a frame, banded column fills, the lines between columns and under the
// heading row.
void DesignColumns(TableWriter& tw)
{
    tw.FrameRect(0, 1);
    int xr = 0;
    QString lastColumnId = QStringLiteral("_1");
    for (int c = 0; c < tw.columns; ++c) {
        const float width = tw.t.ColumnWidthAt(c);
        xr = TruncToInt(float(xr) + width);
        const int x = TruncToInt(float(tw.left) + float(xr) - width + 1.0f);
        tw.NoOutlineRect(tw.Next("_CF_%d"), x, ClampToInt(int64_t(tw.y0) + tw.bw), TruncToInt(width - 1.0f),
                         ClampToInt(int64_t(tw.h) - 2 * int64_t(tw.bw)), c % 2 == 0 ? tw.t.m_clrStripe1 : tw.t.m_clrStripe2,
                         true);
        lastColumnId = QStringLiteral("_C_%1").arg(c);
        if (c < tw.columns - 1)
            tw.ColumnLineAt(lastColumnId, ClampToInt(int64_t(tw.left) + xr), tw.y0, tw.bottom);
    }
    const int y = TruncToInt(float(tw.y0) + tw.t.RowHeightAt(0));
    tw.Add(MakeSvgLine(tw.Id(lastColumnId), tw.left, y, tw.right, y, tw.ColumnLine(), 1));
    tw.Texts();
}

// Designs 13 to 18: a frame, the heading column's and heading row's fills, the row and column
// lines.
void DesignHeaders(TableWriter& tw, int design)
{
    if (design == 13)
        tw.FrameLines();
    else
        tw.FrameRect(tw.t.m_clrLine, tw.bw);
    tw.NoOutlineRect(tw.Next("_CF_%d"), tw.left + 1, ClampToInt(int64_t(tw.y0) + tw.bw),
                     TruncToInt(tw.t.ColumnWidthAt(0) - 2.0f), ClampToInt(int64_t(tw.h) - 2 * int64_t(tw.bw)),
                     tw.t.m_clrRowHeading, true);
    int acc = 0;
    for (int r = 0; r < tw.rows; ++r) {
        if (r == 0)
            tw.NoOutlineRect(tw.Next("_RF_%d"), tw.left + 1, tw.y0 + 1, tw.w - 2, TruncToInt(tw.t.RowHeightAt(0) - 2.0f),
                             tw.t.m_clrColHeading, false);
        if (r == tw.rows - 1)
            break;
        acc = TruncToInt(float(acc) + tw.t.RowHeightAt(r));
        tw.RowLine(r, acc);
    }
    int xa = 0;
    for (int c = 0; c + 1 < tw.columns; ++c) {
        xa = TruncToInt(float(xa) + tw.t.ColumnWidthAt(c));
        const int x = ClampToInt(int64_t(tw.left) + xa);
        tw.Add(MakeSvgLine(tw.Id(QStringLiteral("_C_%1").arg(c)), x, tw.y0, x, tw.bottom, tw.ColumnLine(), 1));
    }
    tw.Texts();
}

const char* SymbolFace(int32_t font)
{
    switch (font) {
    case 1: return "Webdings";
    case 2: return "Wingdings";
    case 3: return "Wingdings 2";
    default: return "Wingdings 3";
    }
}

// One UTF-16 character of a symbol piece; nothing for a code that is no character.
QString SymbolText(int32_t code)
{
    if (code <= 0 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString();
    return QString(QChar(char16_t(code)));
}

} // namespace

void ExportSvgTableDesign(CTableObject* table, CSvgDocument* document)
{
    if (!table || !document)
        return;
    TableWriter tw(*table, *document);
    const int design = table->m_nTableKind;
    if (design >= 1 && design <= 9)
        DesignRows(tw, design);
    else if (design >= 10 && design <= 12)
        DesignColumns(tw);
    else if (design >= 13 && design <= 18)
        DesignHeaders(tw, design);
}

void ExportSvgTable(CTableObject* table, CSvgDocument* document)
{
    if (!table || !document || table->m_nTableKind != kFormTable)
        return;
    TableWriter tw(*table, *document);
    CTableObject& t = *table;
    tw.Add(MakeSvgRect(tw.Id(QStringLiteral("_1")), tw.left, tw.top, tw.w, ClampToInt(int64_t(tw.bottom) - tw.top), 0, 1,
                       t.m_clrFill, 1.0f, !t.m_bNoFill));
    tw.n = 2;
    QString lastLine = QStringLiteral("_1");
    int xa = 0;
    for (int c = 1; c < tw.columns; ++c) {
        xa = TruncToInt(float(xa) + t.ColumnWidthAt(c - 1));
        lastLine = QStringLiteral("_C_%1").arg(c);
        tw.ColumnLineAt(lastLine, ClampToInt(int64_t(tw.left) + xa), tw.top, tw.bottom);
    }
    int ya = 0;
    for (int r = 1; r < tw.rows; ++r) {
        ya = TruncToInt(float(ya) + t.RowHeightAt(r - 1));
        const int y = ClampToInt(int64_t(tw.top) + ya);
        lastLine = QStringLiteral("_R_%1").arg(r);
        tw.Add(MakeSvgLine(tw.Id(lastLine), tw.left, y, tw.right, y, tw.ColumnLine(), 1));
    }
    float x = float(tw.left);
    for (int c = 0; c < tw.columns; ++c) {
        float y = float(tw.top);
        for (int r = 0; r < tw.rows; ++r) {
            tw.Add(MakeSvgBoxText(tw.Id(QStringLiteral("_Text_%1_%2").arg(c).arg(r)), t.CellTextAt(int64_t(r) * tw.columns + c),
                               t.m_strCellFont.ToQString(), t.m_nCellFontSize, 1, 0, TruncToInt(x), TruncToInt(y),
                               tw.ColumnWidth(c), tw.RowHeight(r)));
            y += t.RowHeightAt(r);
        }
        x += t.ColumnWidthAt(c);
    }
    for (POSITION pos = t.m_mergedCells.GetHeadPosition(); pos;) {
        const auto* m = dynamic_cast<const MergedCell*>(t.m_mergedCells.GetNext(pos));
        if (!m)
            continue;
        const Gdiplus::RectF first = t.GetCellRectF(m->m_nFirstRow, m->m_nFirstColumn);
        const Gdiplus::RectF last = t.GetCellRectF(m->m_nLastRow, m->m_nLastColumn);
        const int mx = TruncToInt(first.X), my = TruncToInt(first.Y);
        const int mw = TruncToInt(last.X - first.X + last.Width), mh = TruncToInt(last.Y - first.Y + last.Height);
        // A range that names cells the table lacks, or runs backwards, has no area.
        if (mw <= 0 || mh <= 0)
            continue;
        tw.Add(MakeSvgRect(tw.Id(tw.Next("_M_%d")), mx, my, mw, mh, 0, 1, m->m_clrFill, 1.0f, m->m_bFill));
        if (!m->m_strText.IsEmpty())
            tw.Add(MakeSvgBoxText(tw.Id(tw.Next("_Text_%d")), m->m_strText.ToQString(), t.m_strCellFont.ToQString(),
                               ClampToInt(int64_t(m->m_nFontSize) + m->m_nSymbolSize), 1, 0, mx, my, mw, mh));
    }
    for (POSITION pos = t.m_splitCells.GetHeadPosition(); pos;) {
        const auto* piece = dynamic_cast<const ::SplitCell*>(t.m_splitCells.GetNext(pos));
        if (!piece)
            continue;
        const Gdiplus::Rect rc = t.GetSplitCellRect(*piece);
        if (rc.Width <= 0 || rc.Height <= 0)
            continue;
        const int px = ClampToInt(int64_t(rc.X) + tw.left), py = ClampToInt(int64_t(rc.Y) + tw.top);
        const int pr = ClampToInt(int64_t(px) + rc.Width), pb = ClampToInt(int64_t(py) + rc.Height);
        if (!piece->m_bLast) {
            if (piece->m_nOrientation != 0)
                tw.Add(MakeSvgLine(tw.Id(lastLine), px, pb, pr, pb, t.m_clrVertLine, 1));
            else
                tw.Add(MakeSvgLine(tw.Id(lastLine), pr, py, pr, pb, t.m_clrHorzLine, 1));
        }
        const bool symbol = piece->m_bSymbol && piece->m_nSymbolFont != 0;
        if (!piece->m_strText.IsEmpty() || symbol)
            tw.Add(MakeSvgBoxText(tw.Id(tw.Next("_Text_%d")), symbol ? SymbolText(piece->m_nCharCode) : piece->m_strText.ToQString(),
                               symbol ? QString::fromLatin1(SymbolFace(piece->m_nSymbolFont)) : t.m_strCellFont.ToQString(),
                               ClampToInt(int64_t(piece->m_nFontSize) + piece->m_nSymbolSize), 1, 0, px, py, rc.Width,
                               rc.Height));
    }
}

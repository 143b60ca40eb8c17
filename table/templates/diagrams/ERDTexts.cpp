// The texts of the database diagram symbols, kinds 476..595: entity names over their
// attribute rows, placeholders for new symbols (the cardinality notations among them), the
// ORM readings under their role boxes and the upright-reading outlined texts of 585.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"
#include "table/templates/diagrams/DiagramTextWriter.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>

namespace {

struct Placeholder {
    int16_t first;
    int16_t last;
    const char* text;
};

// What a symbol shows while its first cell is empty; drawn, never stored.
static constexpr Placeholder kPlaceholders[] = {
    {516, 516, "Table"}, {526, 528, "Table"},   {517, 517, "View"},  {529, 529, "View"},
    {483, 486, "Attribute"}, {494, 494, "1"},   {495, 495, "M"},     {496, 496, "1:N"},
    {497, 497, "M:N"},   {508, 508, "1"},       {509, 509, "0..*"},  {510, 510, "1..*"},
    {511, 511, "0..1"},  {512, 512, "(1,n)"},   {513, 513, "(0,n)"}, {514, 514, "(1,1)"},
    {515, 515, "(0,1)"}, {562, 565, "Data type"}, {568, 568, "Schema"}, {569, 570, "Schema entity"},
    {571, 571, "#,#,#,(#,#)"}, {572, 572, "#,#,name"}, {581, 581, "E"}, {582, 582, "V"},
    {583, 583, "...has..."}, {584, 585, "...has.../...has..."}, {586, 586, "...has.../...has.../...has..."},
    {587, 587, "...has.../...has.../...has.../...has..."}, {589, 590, "2-3"}, {591, 591, "I"},
    {592, 592, "P"},     {595, 595, "U"},
};

constexpr float kBand = 25.0f;
constexpr float kRow = 15.0f;
constexpr float kKeyColumn = 40.0f;

// Attribute rows r = 1 .. rows - 1, as many as the table's records hold at most.
int64_t AttributeRowsOf(int32_t rows) { return std::clamp<int64_t>(rows, 0, CTableObject::kImportMaxRows); }
float RowTop(int64_t r) { return kBand + kRow * float(r - 1); }

// A text turned to read upward, stroked as a black outline: laid out in `box`, then turned
// -90 degrees about the pivot.
void UpwardOutline(Gdiplus::Graphics* g, const DiagramTextWriter& w, const QString& text, const Gdiplus::RectF& box,
                   Gdiplus::PointF pivot)
{
    if (text.isEmpty())
        return;
    const Gdiplus::FontFamily family(w.Face());
    Gdiplus::GraphicsPath path;
    path.AddString(text, &family, w.Style(), w.Size(), box, &w.Format());
    Gdiplus::Matrix turn;
    turn.RotateAt(-90.0f, pivot);
    path.Transform(&turn);
    const Gdiplus::Pen black(Gdiplus::Color(255, 0, 0, 0), 1.0f);
    g->DrawPath(&black, &path);
}

} // namespace

void CTableObject::DrawERDText(Gdiplus::Graphics* g)
{
    if (!g)
        return;
    const int32_t k = m_nTableKind, w = m_nGridWidth, h = m_nGridHeight;
    const float W = float(w), H = float(h), halfH = float(h / 2);
    DiagramTextWriter writer(*this, k == 485 ? Gdiplus::FontStyleUnderline : 0);
    QString main = CellTextAt(0);
    if (main.isEmpty())
        for (const Placeholder& p : kPlaceholders)
            if (k >= p.first && k <= p.last)
                main = QString::fromUtf8(p.text);
    // Cells are read through the bounds-checked accessors: a table with fewer columns or rows
    // than a symbol lists shows the rest empty.
    const auto cell = [&](int64_t index, float x, float y, float cw, float ch) { writer.Draw(g, CellTextAt(index), x, y, cw, ch); };
    const auto at = [&](int64_t r, int64_t c) { return FixedText(CellOrBlank(r, c).szText); };
    const int64_t rows = AttributeRowsOf(m_nRows);
    if (k == 476 || k == 516 || k == 517 || k == 526 || k == 529) {
        writer.Draw(g, main, 0, 0, W, kBand);
        writer.AlignNear();
        for (int64_t r = 1; r < rows; ++r)
            writer.Draw(g, at(r, 0), 0, RowTop(r), W, kRow);
    } else if (k == 477 || k == 527) {
        writer.Draw(g, main, 0, 0, W, kBand);
        writer.AlignNear();
        for (int64_t r = 1; r < rows; ++r) {
            writer.Draw(g, at(r, 0), kKeyColumn, RowTop(r), W - kKeyColumn, kRow);
            writer.Draw(g, at(r, 1), 0, RowTop(r), kKeyColumn, kRow);
        }
    } else if (k == 528) {
        writer.Draw(g, main, 0, 0, W, kBand);
        writer.AlignNear();
        const float rest = W - kKeyColumn;
        for (int64_t r = 1; r < rows; ++r) {
            writer.Draw(g, at(r, 0), 0, RowTop(r), kKeyColumn, kRow);
            writer.Draw(g, at(r, 1), kKeyColumn, RowTop(r), 2 * rest / 3, kRow);
            writer.Draw(g, at(r, 2), kKeyColumn + 2 * rest / 3, RowTop(r), rest / 3, kRow);
        }
    } else if (k == 520) {
        cell(0, 0, 0, W / 2, H);
        cell(1, W / 2, 0, W / 2, H);
    } else if (k == 562 || k == 563) {
        writer.Draw(g, main, 0, 0, W - 15, H);
    } else if (k == 564) {
        writer.Draw(g, main, 15, 0, W - 15, H);
    } else if (k == 568) {
        writer.Draw(g, main, 0, 0, W, halfH);
        cell(1, 0, halfH, W, halfH);
    } else if (k == 583 || k == 584 || k == 586 || k == 587) {
        // The reading below, the role names in the boxes above.
        writer.Draw(g, main, 0, halfH, W, halfH);
        const int32_t boxes = k == 583 ? 1 : k == 584 ? 2 : k == 586 ? 3 : 4;
        for (int32_t b = 0; b < boxes; ++b)
            cell(1 + b, float(b * w / boxes), 0, float(w / boxes), halfH);
    } else if (k == 585) {
        const float halfW = float(w / 2);
        UpwardOutline(g, writer, main, Gdiplus::RectF(halfW, H, H, halfW), Gdiplus::PointF(halfW, H));
        UpwardOutline(g, writer, CellTextAt(1), Gdiplus::RectF(0, halfH, halfH, halfW), Gdiplus::PointF(0, halfH));
        UpwardOutline(g, writer, CellTextAt(2), Gdiplus::RectF(0, H, halfH, halfW), Gdiplus::PointF(0, H));
    } else {
        writer.Draw(g, main, 0, 0, W, H);
    }
}

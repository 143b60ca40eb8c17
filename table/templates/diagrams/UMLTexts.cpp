// The texts of the UML symbols, kinds 611..713: names, keywords and stereotypes of the boxes,
// their attribute and operation rows, the captions of the small symbols and the few
// compartment lines that the outlines leave to the text (components and nodes). Cells are read
// through the bounds-checked accessors: a table with fewer rows than a layout reads shows the
// defaults and leaves the rest out.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"
#include "table/templates/diagrams/DiagramTextWriter.h"
#include "table/templates/diagrams/UMLFigures.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

using Gdiplus::RectF;

namespace {


// The name font (bold) and the body font (regular) share one format.
struct UMLWriters {
    // The styles depend on the kind, so the writers are built anew for each drawing. Names are
    // bold throughout and underlined for 624; the body text is underlined for 695 and 706 to 708.
    UMLWriters(const CTableObject& t, int32_t kind)
        : name(t, DiagramTextWriter::OwnStyle{Gdiplus::FontStyleBold | (kind == 624 ? Gdiplus::FontStyleUnderline : 0)}),
          body(t, DiagramTextWriter::OwnStyle{(kind == 695 || (kind >= 706 && kind <= 708)) ? Gdiplus::FontStyleUnderline : 0})
    {
    }
    // Nothing here switches the alignment back, so headings that keep the writers' first alignment
    // must be drawn before this call.
    void Near()
    {
        name.AlignNear();
        body.AlignNear();
    }
    DiagramTextWriter name, body;
};

// Bundles what the layout functions need. It holds references to the table and the writers, so it
// must not outlive the DrawUMLText call that makes it.
struct Text {
    CTableObject& t;
    Gdiplus::Graphics* g;
    UMLWriters& w;
    float W, H;
    QString Cell(int64_t i) const { return t.CellTextAt(i); }
    // A compartment line in the text pen, relative to the drawing area.
    void Line(float x1, float y1, float x2, float y2) const
    {
        const Gdiplus::Pen pen(DiagramColor(t.m_clrLine), 1.0f);
        g->DrawLine(&pen, t.m_fGridX + x1, t.m_fGridY + y1, t.m_fGridX + x2, t.m_fGridY + y2);
    }
};

// Attribute rows get "- " unless they start with "+", operation rows "+ " unless they start
// with "-"; the first empty one of each names its compartment.
QString Compartment(const QString& raw, bool attribute, bool first)
{
    // Trimming comes first, so a row of blanks counts as empty and a sign after leading blanks is
    // still found.
    const QString text = raw.trimmed();
    // An empty row after the first gives an empty text, but ClassRows still leaves its 15 units of
    // height.
    if (text.isEmpty())
        return first ? QString::fromUtf8(attribute ? "attribute" : "operation") : QString();
    // An attribute "id" becomes "- id" and "+ id" stays; an operation "run()" becomes "+ run()"
    // and "-run()" stays.
    if (attribute)
        return text.startsWith(QLatin1Char('+')) ? text : QStringLiteral("- ") + text;
    return text.startsWith(QLatin1Char('-')) ? text : QStringLiteral("+ ") + text;
}

// Attributes from row `first` to n, operations after them, each 15 high from `top`.
void ClassRows(const Text& x, int64_t first, float top)
{
    // n is the index of the last attribute row, not a count from `first`. ClassBox and
    // StereotypeBox place their divider from the same value.
    const int64_t n = UMLAttributeRows(x.t), rows = UMLRowCount(x.t);
    x.w.Near();
    for (int64_t r = first; r < rows; ++r) {
        const bool attribute = r <= n;
        // The first operation row is normally n + 1, but the loop may start later: with first = 2
        // and n = 0, row 1 is never visited, so std::max makes row 2 the one that gets the default
        // word.
        const QString text = Compartment(x.Cell(r), attribute, attribute ? r == first : r == std::max(n + 1, first));
        // With first = 1, n = 2 and top = 30, the attributes lie at 30 and 45 and the first
        // operation at 60, just under the divider that ClassBox draws at 15 * (2 + 2) = 60.
        x.w.body.Draw(x.g, text, 0, top + 15.0f * float(r - first), x.W, 15);
    }
}

void ClassText(const Text& x)
{
    x.w.name.Draw(x.g, DiagramTextOr(x.Cell(0), "Class"), 0, 0, x.W, 30);
    // The same test as in ClassBox: with row 1 empty neither the divider nor any row appears, even
    // if later rows hold text.
    if (x.Cell(1).isEmpty())
        return;
    ClassRows(x, 1, 30);
}

void StereotypeText(const Text& x)
{
    // The two heading lines of 20 end at 40, where StereotypeBox draws its line and the rows
    // begin.
    x.w.body.Draw(x.g, DiagramGuillemets(DiagramTextOr(x.Cell(0), "stereotype")), 0, 0, x.W, 20);
    x.w.name.Draw(x.g, DiagramTextOr(x.Cell(1), "Class"), 0, 20, x.W, 20);
    if (x.Cell(2).isEmpty())
        return;
    ClassRows(x, 2, 40);
}

// Plain rows from `first`, their text unchanged, each 15 high from `top`.
void PlainRows(const Text& x, int64_t first, float top, float width)
{
    x.w.Near();
    // An empty cell keeps its place, so the rows below do not move up. With no row from `first`
    // on, the loop draws nothing.
    for (int64_t r = first; r < UMLRowCount(x.t); ++r)
        x.w.body.Draw(x.g, x.Cell(r), 0, top + 15.0f * float(r - first), width, 15);
}

// `keyword` is shown in guillemets on the first line and cannot be edited in the table; `name`
// stands in for an empty cell 0.
struct KeywordKind {
    int16_t kind;
    const char* keyword;
    const char* name;
};
static constexpr KeywordKind kKeywordKinds[] = {
    {614, "interface", "Interface"},         {615, "Enumeration", "Enumeration"}, {616, "dataType", "Data Type"},
    {617, "primitive", "Primitive Type"},    {618, "signal", "Signal"},           {657, "Data Store", "Data Store"},
    {658, "Central Buffer", "Central Buffer"}, {662, "metaclass", "Class"},
};

void KeywordText(const Text& x, const KeywordKind& k)
{
    x.w.body.Draw(x.g, DiagramGuillemets(QString::fromUtf8(k.keyword)), 0, 0, x.W, 20);
    x.w.name.Draw(x.g, DiagramTextOr(x.Cell(0), k.name), 0, 20, x.W, 20);
    // For the other keyword kinds an empty row 1 just leaves a gap and the later rows still show;
    // for 662 it hides them all.
    if (k.kind == 662 && x.Cell(1).isEmpty())
        return;
    PlainRows(x, 1, 40, x.W);
}

// Boxes whose name sits over plain rows from row 1.
struct RowsKind {
    // The key that DrawUMLText looks up. The numbers after it must follow the outline of that
    // kind, since the text is not clipped or fitted to it here.
    int16_t kind;
    const char* name;
    float nameX, nameY, nameScale, nameInset, nameH; // name box (x, y, scale (W - inset), h)
    float rowTop, rowInset;                          // rows (0, top + 15 (r - 1), W - inset, 15)
    float lineY, lineInset;                          // a line from (0, y) to (W - inset, y); y < 0: none
    const char* keyword;                             // a keyword line above the name, or null
};
// Examples of that match: 611 starts its rows at 30, the height of its tab, and 636 and 637 stop
// 15 short of the right edge and draw their own line at 45, because their outline has faces but no
// compartment line.
static constexpr RowsKind kRowsKinds[] = {
    {611, "Package", 0, 0, 0.75f, 30, 30, 30, 0, -1, 0, nullptr},
    {624, "Object", 0, 0, 1, 0, 30, 30, 0, -1, 0, nullptr},
    {627, "Information Item", 0, 0, 1, 0, 30, 30, 0, -1, 0, nullptr},
    {631, "Component", 0, 10, 1, 30, 20, 40, 0, 40, 0, nullptr},
    {636, "Node", 0, 15, 1, 15, 30, 45, 15, 45, 15, nullptr},
    {637, "Device", 0, 30, 1, 15, 15, 45, 0, 45, 15, "Device"},
    {667, "State", 2, 0, 1, 4, 20, 20, 0, -1, 0, nullptr},
    {668, "Substate Machine", 2, 0, 1, 4, 20, 20, 0, -1, 0, nullptr},
    {669, "Composite State", 2, 0, 1, 4, 20, 20, 0, -1, 0, nullptr},
};

void RowsText(const Text& x, const RowsKind& k)
{
    // The keyword takes 15 to 30, so a kind with a keyword needs nameY of at least 30, as 637 has.
    if (k.keyword)
        x.w.body.Draw(x.g, DiagramGuillemets(QString::fromUtf8(k.keyword)), 0, 15, x.W - 15, 15);
    // The inset is taken off before scaling: for 611 with W = 200 the name gets 0.75 * (200 - 30)
    // = 127.5 of a tab 150 wide. For 667 to 669, x = 2 and inset 4 leave a margin of 2 on both
    // sides.
    x.w.name.Draw(x.g, DiagramTextOr(x.Cell(0), k.name), k.nameX, k.nameY, k.nameScale * (x.W - k.nameInset), k.nameH);
    // Negative means no line; 0 would draw one along the top edge.
    if (k.lineY >= 0)
        x.Line(0, k.lineY, x.W - k.lineInset, k.lineY);
    // Kept last because PlainRows changes the alignment of both writers.
    PlainRows(x, 1, k.rowTop, x.W - k.rowInset);
}

// Stereotype from cell 0 and name from cell 1, as the component, execution environment,
// deployment spec, profile and stereotyped object show them.
void CellStereotypeText(const Text& x, int32_t kind)
{
    const int64_t rows = UMLRowCount(x.t);
    switch (kind) {
    case 635:
        // The width stops 30 short of the edge because ComponentIcon draws its symbol at the top
        // right.
        x.w.name.Draw(x.g, DiagramGuillemets(DiagramTextOr(x.Cell(0), "Component")), 0, 0, x.W - 30, 20);
        x.w.name.Draw(x.g, DiagramTextOr(x.Cell(1), "Component"), 0, 20, x.W - 30, 20);
        // The outline of 635 is a plain box, so the compartment line is drawn here.
        x.Line(0, 40, x.W, 40);
        return PlainRows(x, 2, 55, x.W);
    case 638:
        x.w.body.Draw(x.g, DiagramGuillemets(DiagramTextOr(x.Cell(0), "Excution Environment")), 0, 15, x.W - 15, 15);
        x.w.name.Draw(x.g, DiagramTextOr(x.Cell(1), "Excution Environment"), 0, 30, x.W - 15, 15);
        x.Line(0, 45, x.W - 15, 45);
        if (rows >= 3)
            PlainRows(x, 2, 70, x.W - 15);
        return;
    case 639:
        x.w.body.Draw(x.g, DiagramGuillemets(DiagramTextOr(x.Cell(0), "Deployment Specification")), 0, 0, x.W, 20);
        x.w.name.Draw(x.g, DiagramTextOr(x.Cell(1), "Deployment"), 0, 20, x.W, 20);
        if (rows >= 3)
            PlainRows(x, 2, 55, x.W);
        return;
    case 697:
        // Both headings belong in the tab, which BuildUMLPath ends 30 before the right edge and
        // makes 40 high; the rows start right below it.
        x.w.body.Draw(x.g, DiagramGuillemets(DiagramTextOr(x.Cell(0), "profile")), 0, 0, x.W - 30, 20);
        x.w.name.Draw(x.g, DiagramTextOr(x.Cell(1), "Package"), 0, 20, x.W - 30, 20);
        if (!x.Cell(2).isEmpty())
            PlainRows(x, 2, 40, x.W);
        return;
    case 707:
        x.w.name.Draw(x.g, DiagramGuillemets(DiagramTextOr(x.Cell(0), "stereotype")), 0, 0, x.W, 30);
        x.w.body.Draw(x.g, x.Cell(1).isEmpty() ? QStringLiteral(": Object") : QStringLiteral(": ") + x.Cell(1), 0, 20, x.W,
                      x.H - 30);
        return;
    default:
        return;
    }
}

// One text from cell 0: `prefix` + cell + `suffix`, or `fallback` (may be null: nothing) when
// the cell is empty, into the kind's box.
struct SingleText {
    // An inclusive range of kinds that share one layout. The ranges in the table do not overlap,
    // so the order of its entries has no effect.
    int16_t first, last;
    const char* fallback;
    const char* prefix;
    const char* suffix;
    bool nameFont;
    // A plain function pointer, so the lambdas in the table must not capture anything. W and H are
    // the drawing area as floats, w its whole width for boxes that need integer division.
    RectF (*box)(float W, float H, int64_t w);
};
// Captions under small symbols are wider than the symbol yet centred on it: x = -W with width 3 *
// W and W = 40 spans -40 to 80, whose middle is 20. The box of 659 to 661, from -1.2 * W to 2.2 *
// W, has the same middle.
static constexpr SingleText kSingleTexts[] = {
    {619, 619, "Diagram", "", "", false, [](float, float, int64_t) { return RectF(0, 0, 150, 30); }},
    {622, 622, nullptr, "", "", false, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {623, 623, nullptr, "", "", false, [](float W, float H, int64_t) { return RectF(-30, H, W + 60, 40); }},
    {625, 625, "Collaboration", "", "", false, [](float W, float, int64_t) { return RectF(0, 0, W, 30); }},
    {626, 626, "Occurrence", "", "", false, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {628, 630, "Object", "", "", false, [](float W, float H, int64_t w) { return RectF(0, float(2 * w / 3), W, H - W); }},
    {640, 640, "Node", "", "", true, [](float W, float, int64_t) { return RectF(0, 15, W - 15, 30); }},
    {641, 641, "Activity", "", "", true, [](float W, float, int64_t) { return RectF(0, 0, W, 30); }},
    {642, 642, "Action", "", "", true, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {643, 644, "Action", "", "", true, [](float W, float, int64_t) { return RectF(0, 0, W, 40); }},
    {647, 647, nullptr, "", "", true, [](float W, float H, int64_t) { return RectF(-W, H, 3 * W, 20); }},
    {648, 649, nullptr, "", "", true, [](float W, float H, int64_t) { return RectF(0, 0, 0.75f * W, H); }},
    {650, 652, nullptr, "", "", true, [](float W, float H, int64_t) { return RectF(-W, H, 3 * W, 20); }},
    {654, 654, nullptr, "", "", true, [](float W, float, int64_t) { return RectF(0, 0, W, 40); }},
    {659, 661, nullptr, "", "", true, [](float W, float H, int64_t) { return RectF(-1.2f * W, H, 3.4f * W, 20); }},
    {663, 663, "Use Case", "", "", true, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {664, 664, "Test Case", "", "", true, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {665, 666, nullptr, "", "", true, [](float W, float, int64_t) { return RectF(0, 0, W, 40); }},
    {670, 670, "State", "", "", true, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {671, 677, nullptr, "", "", true, [](float W, float H, int64_t) { return RectF(-W, H, 3 * W, 20); }},
    {680, 681, nullptr, "", "", true, [](float W, float H, int64_t) { return RectF(-W, H, 3 * W, 20); }},
    {684, 684, "Actor", "", "", false, [](float W, float, int64_t) { return RectF(-40, 80, W + 80, 15); }},
    {685, 685, "Object", "", "", false, [](float W, float, int64_t) { return RectF(0, 0, W, 60); }},
    {686, 688, "Object", "", "", false, [](float W, float, int64_t) { return RectF(-30, 60, W + 60, 15); }},
    {693, 693, "{S}", "{", "}", false, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {694, 694, "{d...t}", "", "", false, [](float W, float H, int64_t) { return RectF(0, 0.25f * H, W, 0.5f * H); }},
    {695, 695, "Part", "", "", false, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {696, 696, "{d...t}", "", "", false, [](float W, float H, int64_t) { return RectF(0, 0.5f * H - 15, W, 15); }},
    {698, 698, "Package", "", "", false, [](float W, float H, int64_t) { return RectF(0, 15, W, H - 15); }},
    {703, 703, "Event", "", "", false, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {704, 704, "{d..t}", "{", "}", false, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {706, 706, ": Object", ": ", "", false, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
    {708, 708, ": Multi-Object", ": ", "", false, [](float W, float H, int64_t) { return RectF(0, 0, W, H); }},
};

void Single(const Text& x, const SingleText& s)
{
    const QString cell = x.Cell(0);
    // The fallback is used as it stands, without prefix or suffix, so it carries its own signs:
    // for 693 a cell "x" gives "{x}" and an empty cell gives "{S}".
    const QString text = !cell.isEmpty() ? QString::fromUtf8(s.prefix) + cell + QString::fromUtf8(s.suffix)
                         : s.fallback    ? QString::fromUtf8(s.fallback)
                                         : QString();
    if (x.t.m_nTableKind == 622)
        x.w.Near();
    // For 628 to 630 the box starts at 2 * w / 3 in whole numbers, the same division that Control
    // and Entity use for their circles: w = 50 gives 33.
    const RectF r = s.box(x.W, x.H, x.t.m_nGridWidth);
    (s.nameFont ? x.w.name : x.w.body).Draw(x.g, text, r.X, r.Y, r.Width, r.Height);
}

// Ball or socket of an interface: the name under a wide one, beside a tall one.
void InterfaceText(const Text& x, int32_t kind)
{
    RectF r(0, x.H - 20, x.W, 20);
    // Beside a tall symbol the name stands level with its round end, which is at the top for the
    // ball of 633 and at the bottom for the socket of 634. It starts 2 right of the stem.
    if (!(x.H < x.W))
        r = RectF(0.5f * x.W + 2, kind == 633 ? 0 : x.H - 20, 3 * x.W, 20);
    x.w.name.Draw(x.g, x.Cell(0), r.X, r.Y, r.Width, r.Height);
}

void ConstraintText(const Text& x)
{
    // Drawn before Near, so the keyword keeps the first alignment. The width stops 20 short of the
    // edge, clear of the 15 wide folded corner.
    x.w.body.Draw(x.g, DiagramGuillemets(DiagramTextOr(x.Cell(0), "constraint")), 0, 0, x.W - 20, 20);
    x.w.Near();
    x.w.body.Draw(x.g, x.Cell(1), 0, 0, x.W, x.H);
}

void FragmentText(const Text& x, int32_t kind)
{
    static constexpr const char* kOperators[] = {"seq", "alt", "loop", "ref"};
    // The index is valid for 689 to 692 alone, which the switch in DrawUMLText guarantees; 690
    // gives index 1, "alt". The operator is fixed by the kind, not read from a cell.
    x.w.body.Draw(x.g, QString::fromUtf8(kOperators[kind - 689]), 0, 0, 30, 15);
    if (kind != 690)
        return x.w.body.Draw(x.g, x.Cell(0), 0, 10, x.W, x.H - 10);
    // The guards of the first and second operands.
    x.w.body.Draw(x.g, x.Cell(0), 0, 10, x.W, 30);
    // The second guard starts at 30, the least height that Fragment allows the first operand.
    x.w.body.Draw(x.g, x.Cell(1), 0, 30, x.W, 30);
}

} // namespace

void CTableObject::DrawUMLText(Gdiplus::Graphics* g)
{
    if (!g)
        return;
    const int32_t k = m_nTableKind;
    UMLWriters writers(*this, k);
    // Filled in member order, so a new member of Text must be matched here.
    const Text x{*this, g, writers, float(m_nGridWidth), float(m_nGridHeight)};
    switch (k) {
    case 612:
        return ClassText(x);
    case 613:
        return StereotypeText(x);
    case 621:
        return ConstraintText(x);
    case 633: case 634:
        return InterfaceText(x, k);
    case 635: case 638: case 639: case 697: case 707:
        return CellStereotypeText(x, k);
    case 689: case 690: case 691: case 692:
        return FragmentText(x, k);
    default:
        break;
    }
    // The switch takes the kinds with their own layout; the rest are looked up in the three
    // tables. No kind stands in two of them, and one found in none, such as 632, shows no text.
    for (const KeywordKind& kw : kKeywordKinds)
        if (kw.kind == k)
            return KeywordText(x, kw);
    for (const RowsKind& rk : kRowsKinds)
        if (rk.kind == k)
            return RowsText(x, rk);
    for (const SingleText& s : kSingleTexts)
        if (k >= s.first && k <= s.last)
            return Single(x, s);
}

// The SysML symbols, kinds 715..751: property boxes, blocks with keyword compartments, the
// parametric constraint block with attribute and operation rows, and requirement boxes with
// their field lines. The outlines are rectangles with at most one compartment line; the rest
// is text and separators of the text pass.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"
#include "table/templates/diagrams/DiagramTextWriter.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>
#include <array>
#include <span>

using Gdiplus::StringAlignmentCenter;
using Gdiplus::StringAlignmentNear;

namespace {

// The compartment line under a block's name and a requirement's name.
constexpr int32_t kBlockLine = 45;
constexpr int32_t kRequirementLine = 40;

void CompartmentBox(Gdiplus::GraphicsPath& p, int32_t x, int32_t y, int32_t w, int32_t h, int32_t line)
{
    p.AddRectangle(Gdiplus::Rect(x, y, w, h));
    const int32_t at = ClampToInt(int64_t(y) + line), right = ClampToInt(int64_t(x) + w);
    const Gdiplus::Point there[] = {{x, at}, {right, at}, {x, at}};
    p.StartFigure();
    p.AddLines(there, 3);
}


// The rows a SysML pass walks: the stored count, no more than a table can hold.
int64_t Rows(const CTableObject& t) { return std::clamp<int64_t>(t.m_nRows, 0, CTableObject::kImportMaxRows); }

// The fonts, formats, pen and brush of the text pass: bold, regular and italic in the content
// face, a format centred both ways that later aligns left, and a heading format centred at the
// top.
struct SysMLInk {
    explicit SysMLInk(const CTableObject& t)
        : bold(t, DiagramTextWriter::OwnStyle{Gdiplus::FontStyleBold}), regular(t, DiagramTextWriter::OwnStyle{0}),
          italic(t, DiagramTextWriter::OwnStyle{Gdiplus::FontStyleItalic}), separator(DiagramColor(t.m_clrLine), 1.0f),
          x(t.m_fGridX), y(t.m_fGridY), W(float(t.m_nGridWidth)), H(float(t.m_nGridHeight))
    {
        italic.Align(StringAlignmentCenter, StringAlignmentNear);
    }
    // Everything after the name lines starts at the left.
    void Near()
    {
        bold.AlignNear();
        regular.AlignNear();
    }
    void Separator(Gdiplus::Graphics* g, float top) const { g->DrawLine(&separator, x, y + top, x + W, y + top); }
    DiagramTextWriter bold, regular, italic;
    Gdiplus::Pen separator;
    float x, y, W, H;
};

struct PropertyKind {
    int16_t kind;
    const char* name;
};
static constexpr PropertyKind kPropertyKinds[] = {
    {715, "Shared Property"}, {716, "Distributed Property"}, {717, "Reference Property"},
    {718, "Valued Property"}, {719, "Part Property"},        {720, "Constraint Property"},
};

struct BlockKind {
    int16_t kind;
    const char* stereotype;
    const char* name;
    std::span<const char* const> keywords;
};
static constexpr const char* kBlockKeywords[] = {"constraints", "operations", "parts", "values",
                                                 "references", "properties", "flow ports"};
static constexpr const char* kValueKeywords[] = {"values"};
static constexpr const char* kConstraintKeywords[] = {"constraints", "parameters"};
static constexpr BlockKind kBlockKinds[] = {
    {721, "block", "Block", kBlockKeywords},
    {748, "Part", "Part", kBlockKeywords},
    {725, "ValueType", "ValueType", kValueKeywords},
    {726, "ConstraintBlock", "ConstraintBlock", kConstraintKeywords},
    {723, "Unit", "Unit", {}},
    {724, "Dimension", "Dimension", {}},
    {727, "QuantityKind", "QuantityKind", {}},
    {728, "FlowSpecification", "FlowSpecification", {}},
    {731, "Requirement", "Requirement", {}},
    {732, "TestCase", "TestCase", {}},
    {729, "constrint", "ConstraintBlock", {}},
};

struct RequirementKind {
    int16_t kind;
    const char* stereotype; // null: row 0 holds the stereotype
    const char* name;
};
static constexpr RequirementKind kRequirementKinds[] = {
    {735, nullptr, "Requirement"},
    {736, "feature", "Feature"},
    {737, "risk", "Risk"},
    {738, "functional", "Functional"},
    {739, "business", "Business"},
    {740, "user", "User"},
    {741, "non-functional", "Non-functional"},
    {742, "architectural", "Architectural"},
    {743, "implementation", "Implementation"},
    {744, "regulatory", "Regulatory"},
    {745, "security", "Security"},
};

// A field's label with and without a value: the blank before the quotes goes when it has one,
// but for ID and Text.
struct FieldLabel {
    const char* filled;
    const char* empty;
};
static constexpr FieldLabel kFields[] = {
    {"ID= ", "ID= "},   {"Source=", "Source= "}, {"Kind=", "Kind= "},   {"VerifyMethod=", "VerifyMethod= "},
    {"Risk=", "Risk= "}, {"Status=", "Status= "}, {"Text= ", "Text= "},
};
constexpr size_t kTextField = 6;

QString FieldLine(size_t field, const QString& value)
{
    const FieldLabel& f = kFields[field];
    return QString::fromUtf8(value.isEmpty() ? f.empty : f.filled) + QLatin1Char('"') + value + QLatin1Char('"');
}

bool IsKeyword(const QString& text, std::span<const char* const> keywords)
{
    return std::any_of(keywords.begin(), keywords.end(),
                       [&](const char* k) { return text.compare(QString::fromUtf8(k), Qt::CaseInsensitive) == 0; });
}

void BlockHead(const CTableObject& t, Gdiplus::Graphics* g, SysMLInk& ink, const char* stereotype, const char* name)
{
    ink.regular.Draw(g, DiagramGuillemets(QString::fromUtf8(stereotype)), 0, 0, ink.W, 20);
    ink.bold.Draw(g, DiagramTextOr(t.CellTextAt(0), name), 0, 20, ink.W, 25);
    ink.Near();
}

float LineTop(int64_t row) { return float(kBlockLine) + 15.0f * float(row - 1); }

void BlockText(const CTableObject& t, Gdiplus::Graphics* g, SysMLInk& ink, const BlockKind& b)
{
    BlockHead(t, g, ink, b.stereotype, b.name);
    if (t.CellTextAt(1).isEmpty())
        return;
    for (int64_t i = 1; i < Rows(t); ++i) {
        const QString text = t.CellTextAt(i);
        if (!b.keywords.empty() && IsKeyword(text, b.keywords)) {
            ink.Separator(g, LineTop(i));
            ink.italic.Draw(g, text, 0, LineTop(i), ink.W, 15);
        } else {
            ink.regular.Draw(g, text, 0, LineTop(i), ink.W, 15);
        }
    }
}

// The parametric constraint block: attribute rows, a separator 5 above the first operation's
// line, then the operation rows.
void ConstraintBlockText(const CTableObject& t, Gdiplus::Graphics* g, SysMLInk& ink, const BlockKind& b)
{
    BlockHead(t, g, ink, b.stereotype, b.name);
    if (t.CellTextAt(1).isEmpty())
        return;
    const int64_t rows = Rows(t), n = std::clamp<int64_t>(t.m_nClipFirst, 0, std::max<int64_t>(0, rows - 1));
    for (int64_t i = 1; i <= n; ++i)
        ink.regular.Draw(g, t.CellTextAt(i), 0, LineTop(i), ink.W, 15);
    if (t.CellTextAt(n + 1).isEmpty())
        return;
    const int32_t x = TruncToInt(ink.x), right = TruncToInt(ink.x + ink.W);
    const int32_t y = TruncToInt(ink.y + 40.0f + 15.0f * float(n));
    g->DrawLine(&ink.separator, x, y, right, y);
    for (int64_t i = n + 1; i < rows; ++i)
        ink.regular.Draw(g, t.CellTextAt(i), 0, LineTop(i), ink.W, 15);
}

// The stereotype and name only, overlapping by 10.
void PlainRequirementText(const CTableObject& t, Gdiplus::Graphics* g, SysMLInk& ink)
{
    ink.regular.Draw(g, DiagramGuillemets(DiagramTextOr(t.CellTextAt(0), "requirement")), 0, 0, ink.W, 30);
    ink.bold.Draw(g, DiagramTextOr(t.CellTextAt(1), "Requirement"), 0, 20, ink.W, ink.H - 30);
}

void ShortRequirementText(const CTableObject& t, Gdiplus::Graphics* g, SysMLInk& ink)
{
    ink.regular.Draw(g, DiagramGuillemets(DiagramTextOr(t.CellTextAt(0), "requirement")), 0, 0, ink.W, 20);
    ink.bold.Draw(g, DiagramTextOr(t.CellTextAt(1), "Requirement"), 0, 20, ink.W, 25);
    ink.Near();
    const float u = float(TruncToInt(ink.y + 45.0f)) - ink.y;
    if (Rows(t) > 2)
        ink.regular.Draw(g, FieldLine(0, t.CellTextAt(2)), 0, u, ink.W, 15);
    if (Rows(t) > 3)
        ink.regular.Draw(g, FieldLine(kTextField, t.CellTextAt(3)), 0, u + 15, ink.W, ink.H - 60);
}

void RequirementText(const CTableObject& t, Gdiplus::Graphics* g, SysMLInk& ink, const RequirementKind& r)
{
    const bool own = r.stereotype == nullptr;
    const QString stereotype = own ? DiagramTextOr(t.CellTextAt(0), "requirement") : QString::fromUtf8(r.stereotype);
    ink.regular.Draw(g, DiagramGuillemets(stereotype), 0, 0, ink.W, 20);
    ink.bold.Draw(g, DiagramTextOr(t.CellTextAt(own ? 1 : 0), r.name), 0, 20, ink.W, 25);
    ink.Near();
    const int64_t first = own ? 2 : 1;
    // The rows past the Text field have no field of their own and show nothing.
    const int64_t last = std::min<int64_t>(Rows(t), first + int64_t(std::size(kFields)));
    int64_t u = TruncToInt(ink.y + 45.0f);
    for (int64_t i = first; i < last; ++i) {
        const size_t field = size_t(i - first);
        const int64_t h = field == kTextField ? TruncToInt(ink.H + ink.y - float(u)) : 15;
        ink.regular.Draw(g, FieldLine(field, t.CellTextAt(i)), 0, float(u) - ink.y, ink.W, float(h));
        u += h;
    }
}

} // namespace

void CTableObject::BuildSysMLPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    Gdiplus::GraphicsPath& p = *pPath;
    const int32_t x = TruncToInt(m_fGridX), y = TruncToInt(m_fGridY), w = m_nGridWidth, h = m_nGridHeight;
    const int32_t k = m_nTableKind;
    if ((k >= 715 && k <= 719) || k == 722 || k == 730 || k == 746) {
        p.AddRectangle(Gdiplus::Rect(x, y, w, h));
    } else if (k == 720) {
        // Corners of radius 10 whatever the box's size.
        Gdiplus::GraphicsPath rounded;
        AddDiagramRoundRect(rounded, float(x), float(y), float(w), float(h), 20.0f);
        p.AddPath(&rounded, FALSE);
    } else if (k == 721 || (k >= 723 && k <= 729) || k == 731 || k == 732 || k == 748) {
        CompartmentBox(p, x, y, w, h, kBlockLine);
    } else if ((k >= 735 && k <= 745) || k == 747) {
        CompartmentBox(p, x, y, w, h, kRequirementLine);
    }
}

void CTableObject::DrawSysMLStrokes(Gdiplus::Graphics* g, Gdiplus::GraphicsPath*, Gdiplus::Pen*)
{
    if (!g || m_nTableKind != 722)
        return;
    // A black open arrow across the small square, whatever the template's line settings.
    Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
    Gdiplus::AdjustableArrowCap head(6.0f, 6.0f, TRUE);
    head.SetFillState(FALSE);
    pen.SetCustomEndCap(&head);
    const int32_t y = TruncToInt(m_fGridY + float(m_nGridHeight) * 0.5f);
    g->DrawLine(&pen, TruncToInt(m_fGridX + 3.0f), y, TruncToInt(m_fGridX + float(m_nGridWidth) - 3.0f), y);
}

void CTableObject::DrawSysMLText(Gdiplus::Graphics* g)
{
    if (!g)
        return;
    const int32_t k = m_nTableKind;
    SysMLInk ink(*this);
    for (const PropertyKind& p : kPropertyKinds)
        if (p.kind == k)
            return ink.regular.Draw(g, DiagramTextOr(CellTextAt(0), p.name), 0, 0, ink.W, ink.H);
    for (const BlockKind& b : kBlockKinds)
        if (b.kind == k)
            return k == 729 ? ConstraintBlockText(*this, g, ink, b) : BlockText(*this, g, ink, b);
    if (k == 746)
        return PlainRequirementText(*this, g, ink);
    if (k == 747)
        return ShortRequirementText(*this, g, ink);
    for (const RequirementKind& r : kRequirementKinds)
        if (r.kind == k)
            return RequirementText(*this, g, ink, r);
}

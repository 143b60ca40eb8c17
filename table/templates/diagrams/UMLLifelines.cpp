// The timing lifelines: a state lifeline draws a step signal across its state rows, a value
// lifeline a chain of value bands; the columns after the names are the time timeSlots, and kinds
// 699 and 700 number a time axis along the bottom.
#include "table/CTableObject.h"
#include "table/templates/diagrams/UMLFigures.h"

#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"

#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>

using Gdiplus::Color;
using Gdiplus::RectF;

namespace {

constexpr Gdiplus::ARGB kBlack = 0xFF000000;
constexpr float kTick = 20.0f;
// The axis of a wider lifeline than any page stops numbering here.
constexpr int64_t kMaxTicks = 5000;

// Texts in the title face at 11 pixels, black; lines black.
struct LifelineInk {
    explicit LifelineInk(const CTableObject& t)
        : font(t.m_strTitleFont.ToQString(), 11.0f,
               (t.m_bTitleBold ? Gdiplus::FontStyleBold : 0) | (t.m_bTitleItalic ? Gdiplus::FontStyleItalic : 0),
               Gdiplus::UnitPixel)
    {
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    }
    void Text(Gdiplus::Graphics* g, const QString& text, const RectF& box) const
    {
        g->DrawString(text, &font, box, &format, &brush);
    }
    Gdiplus::Font font;
    Gdiplus::StringFormat format;
    Gdiplus::SolidBrush brush{Color(kBlack)};
    Gdiplus::Pen pen{Color(kBlack), 1.0f};
};

// The numbered ticks along the bottom, every 20 units from `left`, labelled 0, 5, 10, ...
void TimeAxis(Gdiplus::Graphics* g, const LifelineInk& ink, int32_t left, int32_t bottom, float span)
{
    const int64_t n = std::min<int64_t>(TruncToInt(span / kTick), kMaxTicks);
    for (int64_t k = 0; k < n; ++k) {
        const int32_t x = ClampToInt(left + 20 * k);
        ink.Text(g, QString::asprintf("%d", int(5 * k)), RectF(float(x - 15), float(bottom - 20), 30.0f, 15.0f));
        g->DrawLine(&ink.pen, x, bottom, x, bottom - 5);
    }
}

QString OrDefault(const QString& text, const char* format, int64_t number)
{
    return text.isEmpty() ? QString::asprintf(format, int(number)) : text;
}

// The time timeSlots of the columns from `first`: each one's left edge, advanced by the widths and
// truncated after each step, and its width.
struct Slot {
    int64_t column;
    int32_t x;
    float w;
};
std::vector<Slot> SlotsFrom(const CTableObject& t, int64_t first, int32_t left)
{
    std::vector<Slot> timeSlots;
    int32_t x = left;
    const int64_t columns = std::min<int64_t>(t.m_nColumns, CTableObject::kImportMaxColumns);
    for (int64_t j = first; j < columns; ++j) {
        const float w = t.ColumnWidthAt(j);
        timeSlots.push_back({j, x, w});
        x = TruncToInt(float(x) + w);
    }
    return timeSlots;
}

} // namespace

void CTableObject::DrawStateLifeline(Gdiplus::Graphics* g, Gdiplus::GraphicsPath* outline, Gdiplus::Pen*)
{
    if (!g || !outline)
        return;
    const UMLArea a = UMLAreaOf(*this);
    LifelineInk ink(*this);
    const float c0 = ColumnWidthAt(0), c1 = ColumnWidthAt(1);
    const int32_t xs = TruncToInt(m_fGridX + c0 + c1), yb = TruncToInt(m_fGridY + a.H);
    g->DrawPath(&ink.pen, outline);
    if (m_nTableKind == 699)
        TimeAxis(g, ink, xs, yb, a.W - c0 - c1);
    ink.Text(g, OrDefault(FixedText(CellOrBlank(0, 0).szText), "Lifeline", 0), RectF(m_fGridX, m_fGridY, c0, a.H));
    ink.pen.SetWidth(2.0f);
    ink.format.SetAlignment(Gdiplus::StringAlignmentNear);
    // Row tops, each truncated after adding the row above.
    const int64_t rows = UMLRowCount(*this);
    std::vector<int32_t> tops(size_t(rows) + 1);
    tops[0] = TruncToInt(m_fGridY);
    for (int64_t r = 0; r < rows; ++r) {
        const float h = RowHeightAt(r);
        ink.Text(g, OrDefault(FixedText(CellOrBlank(r, 1).szText), "state%d", r + 1),
                 RectF(m_fGridX + c0, float(tops[size_t(r)]), c1, h));
        tops[size_t(r) + 1] = TruncToInt(float(tops[size_t(r)]) + h);
    }
    const std::vector<Slot> timeSlots = SlotsFrom(*this, 2, xs);
    if (m_bSelected && !(g_pActiveView && g_pActiveView->IsOutputRender())) {
        // The editing grid shows only on screen while the table is selected: pictures, prints
        // and exports leave it out.
        const Gdiplus::Pen grey(Color(0xFF808080), 1.0f);
        const int32_t top = TruncToInt(m_fGridY), bottom = ClampToInt(int64_t(top) + a.h - (m_nTableKind == 699 ? 25 : 0));
        for (const Slot& s : timeSlots)
            g->DrawLine(&grey, s.x, top, s.x, bottom);
        const int32_t right = ClampToInt(int64_t(xs) + TruncToInt(a.W - c0 - c1));
        for (int64_t r = 0; r < rows; ++r)
            g->DrawLine(&grey, xs, tops[size_t(r) + 1], right, tops[size_t(r) + 1]);
    }
    // One segment per marked slot, at the middle of the first marked row, each joined to the
    // one before: steps where the state changes, slants over empty timeSlots.
    Gdiplus::GraphicsPath signal;
    for (const Slot& s : timeSlots)
        for (int64_t r = 0; r < rows; ++r) {
            if (!CellOrBlank(r, s.column).szText[0])
                continue;
            const int32_t y = TruncToInt(float(tops[size_t(r)]) + RowHeightAt(r) / 2);
            Gdiplus::GraphicsPath segment;
            segment.AddLine(s.x, y, TruncToInt(float(s.x) + s.w), y);
            signal.AddPath(&segment, TRUE);
            break;
        }
    g->DrawPath(&ink.pen, &signal);
}

void CTableObject::DrawValueLifeline(Gdiplus::Graphics* g, Gdiplus::GraphicsPath* outline, Gdiplus::Pen*)
{
    if (!g || !outline)
        return;
    const UMLArea a = UMLAreaOf(*this);
    LifelineInk ink(*this);
    const float c0 = ColumnWidthAt(0);
    const int32_t e = TruncToInt(m_fGridX + c0), y0 = TruncToInt(a.y0);
    const int64_t q1 = a.h / 4, q2 = a.h / 2, q3 = 3 * a.h / 4;
    g->DrawPath(&ink.pen, outline);
    if (m_nTableKind == 700)
        TimeAxis(g, ink, e, TruncToInt(m_fGridY + a.H), a.W - c0);
    ink.Text(g, OrDefault(FixedText(CellOrBlank(0, 0).szText), "Lifeline", 0), RectF(m_fGridX, m_fGridY, c0, a.H));
    ink.pen.SetWidth(2.0f);
    const int32_t top = ClampToInt(y0 + q1), mid = ClampToInt(y0 + q2), bottom = ClampToInt(y0 + q3);
    const std::vector<Slot> timeSlots = SlotsFrom(*this, 1, e);
    for (size_t i = 0; i < timeSlots.size(); ++i) {
        const Slot& s = timeSlots[i];
        const int32_t x = s.x, right = TruncToInt(float(x) + s.w);
        ink.Text(g, OrDefault(FixedText(CellOrBlank(0, s.column).szText), "state%d", s.column),
                 RectF(float(x), float(y0 + q1), s.w, float(q2)));
        const auto line = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) { g->DrawLine(&ink.pen, x1, y1, x2, y2); };
        if (i + 1 < timeSlots.size()) {
            // An elongated hexagon: neighbours meet at their points, the crossing of a change.
            const int32_t wj = TruncToInt(s.w);
            line(x + 15, top, x + wj - 15, top);
            line(x + wj - 15, top, x + wj, mid);
            line(x + wj, mid, x + wj - 15, bottom);
            line(x + wj - 15, bottom, x + 15, bottom);
            line(x + 15, bottom, x, mid);
            line(x, mid, x + 15, top);
        } else {
            line(x + 15, top, right, top);
            line(right, bottom, x + 15, bottom);
            line(x + 15, bottom, x, mid);
            line(x, mid, x + 15, top);
        }
    }
}

// The decision tree nodes, kinds 981..989: decision, chance and end nodes, the rejected-branch
// slashes and four frameless labels with their placeholders. The body lies below the title
// band unless the title is hidden, so every point is offset by the body's origin.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"
#include "table/templates/diagrams/DiagramTextWriter.h"

#include "platform/gdiplus/GraphicsPath.h"

namespace {

struct NodeLabel {
    int32_t kind;
    const char* placeholder;
};

static constexpr NodeLabel kPlaceholders[] = {{986, "$0.0"}, {987, "P"}, {988, "EV"}, {989, "Payoff"}};

} // namespace

void CTableObject::BuildDecisionTreePath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    const float x = m_fGridX, y = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    switch (m_nTableKind) {
    case 982: pPath->AddEllipse(x, y, W, H); break;
    case 983: AddDiagramFigure(*pPath, {{x, y + 0.5f * H}, {x + W, y}, {x + W, y + H}}, true); break;
    case 984:
        AddDiagramLine(*pPath, x + 0.25f * W, y, x + W, y + 0.75f * H);
        AddDiagramLine(*pPath, x, y + 0.25f * H, x + 0.75f * W, y + H);
        break;
    case 985:
        AddDiagramLine(*pPath, x, y + 0.75f * H, x + 0.75f * W, y);
        AddDiagramLine(*pPath, x + 0.25f * W, y + H, x + W, y + 0.25f * H);
        break;
    default: pPath->AddRectangle(Gdiplus::RectF(x, y, W, H)); break;
    }
}

void CTableObject::DrawDecisionTreeText(Gdiplus::Graphics* g)
{
    QString text = CellTextAt(0);
    // Only a text of length 0 gives way to the placeholder: a typed space stays.
    if (text.isEmpty())
        for (const NodeLabel& label : kPlaceholders)
            if (label.kind == m_nTableKind)
                text = QString::fromUtf8(label.placeholder);
    const DiagramTextWriter writer(*this);
    writer.Draw(g, text, 0.0f, 0.0f, float(m_nGridWidth), float(m_nGridHeight));
}

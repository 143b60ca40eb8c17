// What a UML symbol shows beyond its filled and stroked outline: folded corners, the
// collaboration line, the component icon, shaded node faces, black and bull's-eye nodes, the
// duration arrows, the refilled communication objects, and the sequence participants'
// lifelines with the activation bars of the messages attached to them.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"
#include "table/templates/diagrams/UMLFigures.h"

#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "core/CPageViewServices.h"
#include "core/LifelineMessages.h"

#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <limits>
#include <vector>

using Gdiplus::Color;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr Gdiplus::ARGB kBlack = 0xFF000000;
constexpr float kLifelineDashes[] = {8.0f, 4.0f};

Color Shade(DWORD rgb) { return Color(kBlack | (rgb & 0xFFFFFF)); }

void FoldedCorner(Gdiplus::Graphics* g, Gdiplus::GraphicsPath* outline, Gdiplus::Pen* pen, const UMLArea& a)
{
    g->DrawPath(pen, outline);
    outline->Reset();
    const PointF corner[] = {{a.xR - 15, a.y0}, {a.xR - 15, a.y0 + 15}, {a.xR, a.y0 + 15}};
    outline->AddLines(corner, 3);
    outline->CloseFigure();
    const Gdiplus::SolidBrush grey(Color(0xFFD7D7D7));
    g->FillPath(&grey, outline);
}

void CollaborationLine(Gdiplus::Graphics* g, Gdiplus::GraphicsPath* outline, const UMLArea& a)
{
    Gdiplus::Pen dashed(Color(kBlack), 1.0f);
    dashed.SetDashStyle(Gdiplus::DashStyleDash);
    dashed.SetDashPattern(kLifelineDashes, 2);
    // Within the ellipse only; the page clip around it stays.
    const Gdiplus::GraphicsState state = g->Save();
    g->SetClip(outline, Gdiplus::CombineModeIntersect);
    g->DrawLine(&dashed, a.x0, a.y0 + 30, a.xR, a.y0 + 30);
    g->Restore(state);
    g->DrawPath(&dashed, outline);
}

void ComponentIcon(Gdiplus::Graphics* g, Gdiplus::GraphicsPath* outline, Gdiplus::Pen* pen, const UMLArea& a)
{
    g->DrawPath(pen, outline);
    const Gdiplus::SolidBrush amber(Color(0xFFFFC300));
    outline->Reset();
    outline->AddRectangle(Gdiplus::Rect(TruncToInt(a.xR - 30), TruncToInt(a.y0 + 10), 15, 20));
    g->FillPath(&amber, outline);
    g->DrawPath(pen, outline);
    outline->Reset();
    outline->AddRectangle(Gdiplus::Rect(TruncToInt(a.xR - 35), TruncToInt(a.y0 + 14), 10, 5));
    outline->AddRectangle(Gdiplus::Rect(TruncToInt(a.xR - 35), TruncToInt(a.y0 + 22), 10, 5));
    g->FillPath(&amber, outline);
    g->DrawPath(pen, outline);
}

void ShadedFaces(const CTableObject& t, Gdiplus::Graphics* g, Gdiplus::Pen* pen, const UMLArea& a)
{
    const Color shades[] = {DiagramColor(t.m_clrFill), Shade(DarkenColor(t.m_clrFill, 15)), Shade(LightenColor(t.m_clrFill, 20))};
    const auto faces = UMLNodeFaces(a);
    for (size_t i = 0; i < faces.size(); ++i) {
        Gdiplus::GraphicsPath face;
        face.AddLines(faces[i].p, 4);
        face.CloseFigure();
        const Gdiplus::SolidBrush brush(shades[i]);
        g->FillPath(&brush, &face);
        g->DrawPath(pen, &face);
    }
}

void BullsEye(Gdiplus::Graphics* g, Gdiplus::GraphicsPath* outline, Gdiplus::Pen* pen, const Gdiplus::SolidBrush& fill,
              const UMLArea& a)
{
    g->FillPath(&fill, outline);
    const RectF eye(a.x0 + 0.5f * a.W - 6, a.y0 + 0.5f * a.H - 6, 12.0f, 12.0f);
    const Gdiplus::SolidBrush black{Color(kBlack)};
    g->FillEllipse(&black, eye);
    g->DrawEllipse(pen, eye);
}

// The duration arrows: black, 1 wide, open arrowheads at the ends that `start` and `end` ask for.
void DurationArrows(Gdiplus::Graphics* g, int32_t kind, const UMLArea& a)
{
    Gdiplus::AdjustableArrowCap head(6.0f, 6.0f, FALSE);
    head.SetFillState(FALSE);
    Gdiplus::Pen pen(Color(kBlack), 1.0f);
    pen.SetCustomEndCap(&head);
    const int32_t cx = TruncToInt(a.x0 + 0.5f * a.W), cy = TruncToInt(a.y0 + 0.5f * a.H);
    if (kind == 694) {
        g->DrawLine(&pen, cx, cy - 10, cx, TruncToInt(a.y0 + 1));
        g->DrawLine(&pen, cx, cy + 10, cx, TruncToInt(a.yB - 1));
        return;
    }
    pen.SetCustomStartCap(&head);
    g->DrawLine(&pen, TruncToInt(a.x0), cy, TruncToInt(a.xR), cy);
}

void StackedBack(const CTableObject& t, Gdiplus::Graphics* g, Gdiplus::GraphicsPath* outline, Gdiplus::Pen* pen,
                 const Gdiplus::SolidBrush& fill)
{
    const RectF back(6.0f, -6.0f, float(t.m_rcBounds.right - t.m_rcBounds.left), float(t.m_rcBounds.bottom - t.m_rcBounds.top));
    g->FillRectangle(&fill, back);
    g->DrawRectangle(pen, back);
    g->FillPath(&fill, outline);
}

void Lifeline(CTableObject& t, Gdiplus::Graphics* g, const UMLArea& a)
{
    Gdiplus::Pen dashed(Color(kBlack), 1.0f);
    dashed.SetDashStyle(Gdiplus::DashStyleDash);
    dashed.SetDashPattern(kLifelineDashes, 2);
    const int64_t head = t.m_nTableKind == 684 ? kUMLActorHead : kUMLParticipantHead;
    const int32_t x = TruncToInt(a.x0 + 0.5f * a.W);
    g->DrawLine(&dashed, x, TruncToInt(a.y0 + float(head) + 20.0f), x, ClampToInt(a.h));
    t.DrawActivationBars(g);
}

bool Lists(const CObList& objects, const CDiagramObject* object)
{
    return objects.Find(object) != nullptr;
}

// The object list of the page that holds the table: the page being drawn when it does, else
// the document's page that lists it; null for a table on no page.
const CObList* PageListing(const CDiagramObject* table)
{
    if (const CObList* painted = LifelineMessageScope::PageListing(table))
        return painted;
    if (g_pActiveView && Lists(g_pActiveView->GetObjects(), table))
        return &g_pActiveView->GetObjects();
    return FindDocumentPageListing(table);
}

// Orders the message ends by y as a selection sort does (the first of several equal ys is
// taken, then swapped into place), with a tournament tree, so that every end a lifeline has is
// placed in n log n steps.
void SortLikeSelection(std::vector<LifelineMessageEnd>& e)
{
    const size_t n = e.size();
    if (n < 2)
        return;
    size_t leaves = 1;
    while (leaves < n)
        leaves *= 2;
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    std::vector<size_t> tree(2 * leaves, kNone);
    const auto better = [&](size_t l, size_t r) {
        if (l == kNone)
            return r;
        if (r == kNone)
            return l;
        return e[r].y < e[l].y ? r : l; // equal ys: the earlier position
    };
    const auto set = [&](size_t pos, size_t value) {
        size_t node = leaves + pos;
        tree[node] = value;
        for (node /= 2; node >= 1; node /= 2)
            tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    };
    for (size_t i = 0; i < n; ++i)
        tree[leaves + i] = i;
    for (size_t node = leaves - 1; node >= 1; --node)
        tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    for (size_t i = 0; i + 1 < n; ++i) {
        const size_t j = tree[1];
        std::swap(e[i], e[j]);
        set(i, kNone);
        if (j != i)
            set(j, j);
    }
}

} // namespace

void CTableObject::DrawUMLStrokes(Gdiplus::Graphics* g, Gdiplus::GraphicsPath* outline, Gdiplus::Pen* pen)
{
    if (!g || !outline || !pen)
        return;
    const UMLArea a = UMLAreaOf(*this);
    const Gdiplus::SolidBrush fill(DiagramColor(m_clrFill));
    const Gdiplus::SolidBrush black{Color(kBlack)};
    switch (m_nTableKind) {
    case 621: case 622:
        return FoldedCorner(g, outline, pen, a);
    case 625:
        return CollaborationLine(g, outline, a);
    case 631: case 635:
        return ComponentIcon(g, outline, pen, a);
    case 636: case 637: case 638:
        return ShadedFaces(*this, g, pen, a);
    case 651: case 655: case 656: case 672: case 674: case 678: case 679:
        g->FillPath(&black, outline);
        g->DrawPath(pen, outline);
        return;
    case 652: case 673:
        return BullsEye(g, outline, pen, fill, a);
    case 684: case 685: case 686: case 687: case 688:
        return Lifeline(*this, g, a);
    case 694: case 696:
        return DurationArrows(g, m_nTableKind, a);
    case 706: case 707:
        // Communication objects never show the gradient.
        g->FillPath(&fill, outline);
        return;
    case 708:
        return StackedBack(*this, g, outline, pen, fill);
    default:
        return;
    }
}

void CTableObject::DrawActivationBars(Gdiplus::Graphics* g)
{
    if (!g)
        return;
    std::vector<LifelineMessageEnd> ends;
    if (const CObList* page = PageListing(this))
        CollectLifelineMessageYs(this, *page, ends);
    if (ends.empty())
        return;
    SortLikeSelection(ends);
    const Gdiplus::SolidBrush brush(DiagramColor(m_clrFill));
    const Gdiplus::Pen pen(Color(kBlack), 1.0f);
    const int32_t x = TruncToInt(float(m_nGridWidth / 2) + m_fGridX - 5.0f);
    const size_t n = ends.size();
    for (size_t i = 0; i < n;) {
        // A bar runs to the first reply this lifeline sends, else to the last message.
        size_t close = n - 1;
        for (size_t j = i + 1; j < n; ++j)
            if (ends[j].nFlag == 1) {
                close = j;
                break;
            }
        const int64_t ys = ends[i].y, ye = ends[close].y;
        const Gdiplus::Rect bar(x, ClampToInt(ys - m_rcBounds.top), 10, ClampToInt(ye - ys + 10));
        g->FillRectangle(&brush, bar);
        g->DrawRectangle(&pen, bar);
        i = close + 1;
    }
}

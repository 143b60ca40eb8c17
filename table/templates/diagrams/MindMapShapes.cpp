// The mind map topics (ellipse, rounded frame, capsule, two bursts and the cloud, kinds
// 413..427), the labelled branch arrows of kinds 391..404 and the text pass of 391..427. The
// body is the whole object for these kinds.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"
#include "table/templates/diagrams/DiagramTextWriter.h"

#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;

namespace {

constexpr float kFrameCorner = 12.0f;
constexpr float kQuarterTurn = 1.5707963f;

// 24 teeth, every third one deeper, the first pointing up.
void Burst24(Gdiplus::GraphicsPath& p, int32_t W, int32_t H)
{
    const float R = 0.5f * float(std::min(W, H));
    const float cx = float(W / 2), cy = float(H / 2);
    constexpr float kStep = 0.13089969166666668f;
    const auto at = [&](float radius, float a) { return PointF(cx + radius * std::cos(a), cy + radius * std::sin(a)); };
    p.StartFigure();
    float t = 0.0f;
    for (int i = 0; i < 24; ++i) {
        const PointF outer = at(R, t - kQuarterTurn);
        t += kStep;
        const PointF inner = at((i % 3 == 0 ? 0.65f : 0.75f) * R, t - kQuarterTurn);
        t += kStep;
        p.AddLine(outer, inner);
    }
    p.CloseFigure();
}

// 12 uneven spikes, the first pointing right.
void Burst12(Gdiplus::GraphicsPath& p, int32_t W, int32_t H)
{
    const float R = 0.5f * float(std::min(W, H));
    const float cx = float(W / 2), cy = float(H / 2), r = R * 4.5f / 6.0f;
    static constexpr float kSpike[12] = {1.0f, 1.1f, 1.3f, 1.1f, 0.9f, 0.9f, 0.9f, 1.1f, 1.3f, 1.1f, 1.0f, 1.1f};
    const auto at = [&](float radius, float a) { return PointF(cx + radius * std::cos(a), cy + radius * std::sin(a)); };
    p.StartFigure();
    for (int j = 0; j < 12; ++j) {
        const float a = float(j) * 6.283185f / 12.0f;
        const PointF outer = at(R * kSpike[j], a);
        const PointF inner = at(j >= 3 && j <= 7 ? 0.8f * r : r, a + 0.26179937f);
        p.AddLine(outer, outer);
        p.AddLine(outer, inner);
    }
    p.CloseFigure();
}

// A branch arrow: one segment, or two with a gap and the head on the second only; then the
// label's rectangle. Points and rectangles are fractions of the body.
struct BranchArrow {
    int16_t kind;
    float x1, y1, x2, y2;
    bool split;
    float x3, y3, x4, y4;
    float lx, ly, lw, lh;
};

static constexpr BranchArrow kArrows[] = {
    {391, 0, 0.5f, 0.8f, 0.5f, false, 0, 0, 0, 0, 0.8f, 0, 0.2f, 1},
    {392, 0.4f, 0.25f, 1, 1, false, 0, 0, 0, 0, 0, 0, 0.8f, 0.25f},
    {393, 0.4f, 0.75f, 1, 0, false, 0, 0, 0, 0, 0, 0.75f, 0.8f, 0.25f},
    {394, 0, 1, 1, 1, false, 0, 0, 0, 0, 0, 0, 1, 1},
    {395, 0.6f, 0.5f, 1, 0.5f, false, 0, 0, 0, 0, 0, 0, 0.6f, 1},
    {396, 0.4f, 0.5f, 0, 0.5f, false, 0, 0, 0, 0, 0.4f, 0, 0.6f, 1},
    {397, 0.5f, 0.25f, 1, 1, false, 0, 0, 0, 0, -0.25f, 0, 0.75f, 0.25f},
    {398, 0.5f, 0.25f, 1, 1, false, 0, 0, 0, 0, 0, 0, 1, 0.25f},
    {399, 0, 0, 0.4f, 0.4f, true, 0.6f, 0.6f, 1, 1, 0, 0.35f, 1, 0.3f},
    {400, 0.5f, 0.75f, 1, 0, false, 0, 0, 0, 0, -0.25f, 0.75f, 0.75f, 0.25f},
    {401, 0.5f, 0.75f, 1, 0, false, 0, 0, 0, 0, 0, 0.75f, 1, 0.25f},
    {402, 0, 1, 0.4f, 0.6f, true, 0.6f, 0.4f, 1, 0, 0, 0.35f, 1, 0.3f},
    {403, 0.5f, 0.25f, 0, 1, false, 0, 0, 0, 0, 0.5f, 0, 1, 0.25f},
    {404, 0.5f, 0.75f, 0, 0, false, 0, 0, 0, 0, 0.5f, 0.75f, 1, 0.25f},
};

const BranchArrow* ArrowOf(int32_t kind)
{
    for (const BranchArrow& a : kArrows)
        if (a.kind == kind)
            return &a;
    return nullptr;
}

} // namespace

void CTableObject::BuildMindMapPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    const int32_t w = m_nGridWidth, h = m_nGridHeight;
    const float W = float(w), H = float(h);
    const int32_t kind = m_nTableKind;
    if (kind >= 413 && kind <= 415)
        pPath->AddEllipse(0, 0, w, h);
    else if (kind >= 416 && kind <= 418)
        AddDiagramRoundRect(*pPath, 0.0f, 0.0f, W, H, kFrameCorner);
    else if (kind >= 419 && kind <= 424)
        AddDiagramCapsule(*pPath, W, H, 0.0f);
    else if (kind == 425)
        Burst24(*pPath, w, h);
    else if (kind == 426)
        Burst12(*pPath, w, h);
    else if (kind == 427)
        AddDiagramCloud(*pPath, W, H);
}

void CTableObject::DrawMindMapArrows(Gdiplus::Graphics* g, Gdiplus::GraphicsPath*, Gdiplus::Pen*)
{
    const BranchArrow* a = g ? ArrowOf(m_nTableKind) : nullptr;
    if (!a)
        return;
    const float x0 = m_fGridX, y0 = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    Gdiplus::Pen pen(DiagramColor(m_clrLine), float(m_nLineWidth));
    const Gdiplus::AdjustableArrowCap head(6.0f, 4.0f, TRUE);
    const auto segment = [&](float ax, float ay, float bx, float by) {
        g->DrawLine(&pen, x0 + ax * W, y0 + ay * H, x0 + bx * W, y0 + by * H);
    };
    if (a->split) {
        // The head goes on late so the first segment ends bare.
        segment(a->x1, a->y1, a->x2, a->y2);
        pen.SetCustomEndCap(&head);
        segment(a->x3, a->y3, a->x4, a->y4);
    } else {
        pen.SetCustomEndCap(&head);
        segment(a->x1, a->y1, a->x2, a->y2);
    }
}

void CTableObject::DrawMindMapText(Gdiplus::Graphics* g)
{
    const float W = float(m_nGridWidth), H = float(m_nGridHeight);
    const DiagramTextWriter writer(*this);
    // Labels of the branch arrows may reach past the body: they are not clipped to it.
    if (const BranchArrow* a = ArrowOf(m_nTableKind))
        writer.Draw(g, CellTextAt(0), a->lx * W, a->ly * H, a->lw * W, a->lh * H);
    else
        writer.Draw(g, CellTextAt(0), 0.0f, 0.0f, W, H);
}

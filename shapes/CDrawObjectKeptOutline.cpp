// The common shapes' finished outlines, and the plain ones kept between paints.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"

using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

// The kinds whose builders read only the rectangle, the two angles and the two adjustments,
// and correct them in place only to values a second build keeps.
constexpr int32_t kFirstKeptKind = 1;
constexpr int32_t kLastKeptKind = 11;

} // namespace

void CDrawObject::FinishCommonOutline(GraphicsPath* pPath, OutlineBuilder build, const RectF& r, bool bClose,
                                      bool bBlendSteps)
{
    // Effects, flips, copies and repeats read many more fields, and blend steps another object.
    const bool bPlain = m_nGroup == 4 && m_nCategory == 1 && m_nShapeKind >= kFirstKeptKind &&
                        m_nShapeKind <= kLastKeptKind && !HasOutlineEffects() && !m_bFlipH && !m_bFlipV &&
                        m_fRepeatStep == 0.0f && !(bBlendSteps && m_bLinkSource);
    const auto keyNow = [&] {
        KeptOutline::Key key;
        key.build = build;
        key.rect = r;
        key.bClose = bClose;
        key.nKind = m_nShapeKind;
        key.nStartAngle = m_nStartAngle;
        key.nShapeAngle = m_nShapeAngle;
        key.fAdjust1 = m_fAdjust1;
        key.fAdjust2 = m_fAdjust2;
        key.nFillMode = m_nFillMode;
        return key;
    };
    if (bPlain && pPath->GetPointCount() == 0 && pPath->GetFillMode() == Gdiplus::FillModeAlternate) {
        if (const GraphicsPath* kept = m_keptOutline.Find(keyNow())) {
            *pPath = *kept;
            // The effects leave the finished outline in `m_path`, as hit tests read it.
            m_path.Reset();
            m_path.AddPath(pPath, FALSE);
            m_path.SetFillMode(pPath->GetFillMode());
            return;
        }
    }
    (this->*build)(pPath, r.X, r.Y, r.Width, r.Height);
    if (bClose)
        pPath->CloseFigure();
    ApplyPathEffects(pPath, nullptr);
    AddRepeatCopies(pPath);
    if (bBlendSteps)
        AddBlendSteps(pPath);
    if (bPlain)
        m_keptOutline.Keep(keyNow(), *pPath);
}

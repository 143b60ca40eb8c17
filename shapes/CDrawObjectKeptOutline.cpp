// The common and catalogue shapes' finished outlines, and the ones kept between paints.
#include "shapes/CDrawObject.h"

#include "core/BlendSteps.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/KeptFillRasters.h"

#include <algorithm>
#include <iterator>

using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

// The kinds whose outlines are kept, by the category whose painters paint them: their builders
// read only the fields of the key, and write back (corrected parameters, the stars' point
// count, the spirals' corners and warp mode, fixed angles and ratios) only values a second
// build keeps. The common kinds, block arrowheads, star shapes, banners (their folds too),
// swirls, shields, plants, buildings, symbols, callouts and 3D direction maps; the parts some
// painters draw over the outline (windows, petals, bridge faces) are still built on every
// paint. Floor plans build for the device's visible area and the wall thickness setting, which
// the key does not hold. The science plane figures fill an outline on whole units of the
// bounds and stroke it without effects, and the math curves and 3D structures draw their
// figures without any: they are built on every paint too.
struct KeptKinds {
    int32_t nCategory;
    int32_t nFirstKind;
    int32_t nLastKind;
};
constexpr KeptKinds kKeptKinds[] = {
    {1, 1, 53},
    {2, 1, 28},
    {3, 1, 28},
    {4, 1, 20},
    {5, 1, 28},
    {59, 1, 18},
    {6, 1, 29},    // plants
    {9, 1, 16},    // buildings
    {10, 1, 30},   // symbols
    {31, 1, 51},   // cause and effect
    {72, 1, 51},   // callouts
    // 3D direction maps; kind 26 fills a star through the star painters as well.
    {68, 1, 25},
    {68, 27, 28},
    // Science: 3D geometry, electromagnetism, electric circuits, optics, molecules, laboratory
    // equipment and mechanics.
    {49, 1, 22},
    {52, 1, 26},
    {53, 1, 31},
    {54, 1, 21},
    {55, 1, 22},
    {57, 1, 30},
    {58, 1, 45},
    {121, 1, 46},
};

// The symbol library paints its two categories as the basic shapes do, the plant library
// every category as plants, and the maps group everything as 3D direction maps.
constexpr int32_t kPlantCategory = 6;
constexpr int32_t kDirectionMapCategory = 68;
int32_t PaintedCategory(int32_t nGroup, int32_t nCategory)
{
    switch (nGroup) {
    case 4:
    case 5: return nCategory;
    case 10: return kPlantCategory;
    case 8: return nCategory;
    case 15: return kDirectionMapCategory;
    default: return 0;
    }
}

bool IsKeptKind(int32_t nCategory, int32_t nKind)
{
    for (const KeptKinds& k : kKeptKinds)
        if (k.nCategory == nCategory && nKind >= k.nFirstKind && nKind <= k.nLastKind)
            return true;
    return false;
}

} // namespace

KeptOutline::Key CDrawObject::KeptOutlineKey(OutlineBuilder build, const RectF& r, bool bClose) const
{
    KeptOutline::Key key;
    key.build = build;
    key.rect = r;
    key.bClose = bClose;
    key.rcBounds = m_rcBounds;
    key.rcShape = m_rcShape;
    key.rcGroup = m_rcGroup;
    key.nKind = m_nKind;
    key.nGroup = m_nGroup;
    key.nCategory = m_nCategory;
    key.nShapeKind = m_nShapeKind;
    key.nStartAngle = m_nStartAngle;
    key.nShapeAngle = m_nShapeAngle;
    key.fAdjust1 = m_fAdjust1;
    key.fAdjust2 = m_fAdjust2;
    key.nFillMode = m_nFillMode;
    key.nPolygonPoints = m_nPolygonPoints;
    key.bFilled = m_bFilled;
    key.bGrouped = m_bGrouped;
    key.bFlipH = m_bFlipH;
    key.bFlipV = m_bFlipV;
    key.ptAnchor = m_ptAnchor;
    key.nDistortion = m_nDistortion;
    key.nDistortionParam1 = m_nDistortionParam1;
    key.nDistortionParam2 = m_nDistortionParam2;
    key.nDistortionParam3 = m_nDistortionParam3;
    key.fDistortionParam4 = m_fDistortionParam4;
    key.fDistortionParam5 = m_fDistortionParam5;
    key.nEnvelopeMode = m_nEnvelopeMode;
    std::copy(std::begin(m_ptEnvelope), std::end(m_ptEnvelope), key.ptEnvelope);
    key.nPerspective = m_nPerspective;
    std::copy(std::begin(m_ptPerspective), std::end(m_ptPerspective), key.ptPerspective);
    key.nRotation = m_nRotation;
    key.ptRotateCenter = m_ptRotateCenter;
    key.nCopyPreset = m_nCopyPreset;
    key.nCopyCount = m_nCopyCount;
    key.nCopyGap = m_nCopyGap;
    key.nCopyMirror = m_nCopyMirror;
    key.bCopyInterior = m_bCopyInterior;
    key.bCopyConnect = m_bCopyConnect;
    key.nCopyAngleStep = m_nCopyAngleStep;
    key.nCopyTotalAngle = m_nCopyTotalAngle;
    key.nCopyStartAngle = m_nCopyStartAngle;
    key.nCopyShift = m_nCopyShift;
    key.nCopyGrowMode = m_nCopyGrowMode;
    key.fCopyScale = m_fCopyScale;
    key.nCopyPivot = m_nCopyPivot;
    key.nCopyPivotX = m_nCopyPivotX;
    key.nCopyPivotY = m_nCopyPivotY;
    key.n3DMode = m_n3DMode;
    key.n3DPreset = m_n3DPreset;
    key.n3DScale = m_n3DScale;
    key.n3DAxisX = m_n3DAxisX;
    key.n3DAxisY = m_n3DAxisY;
    key.f3DDepth = m_f3DDepth;
    key.fRepeatStep = m_fRepeatStep;
    key.nRepeatCount = m_nRepeatCount;
    key.nRepeatOffsetX = m_nRepeatOffsetX;
    key.nRepeatOffsetY = m_nRepeatOffsetY;
    key.bRepeatEvenSteps = m_bRepeatEvenSteps;
    key.bRepeatFilled = m_bRepeatFilled;
    key.fLineWidth = m_fLineWidth;
    std::copy(std::begin(m_ptCorners), std::end(m_ptCorners), key.ptCornersBefore);
    key.nPointCount = m_nPointCount;
    return key;
}

void CDrawObject::FinishCommonOutline(GraphicsPath* pPath, OutlineBuilder build, const RectF& r, bool bClose,
                                      bool bBlendSteps)
{
    // Blend steps read another object, which may change without this one knowing. Only an
    // outline finished into an empty path is the family's outline alone, and only one built
    // with its corners worked out can give them back.
    const bool bKept = pPath->GetPointCount() == 0 && pPath->GetFillMode() == Gdiplus::FillModeAlternate &&
                       IsKeptKind(PaintedCategory(m_nGroup, m_nCategory), m_nShapeKind) &&
                       !(bBlendSteps && m_bLinkSource) && m_nCornersKept == 0;
    if (bKept) {
        const KeptOutline::Built kept = m_keptOutline.Find(KeptOutlineKey(build, r, bClose));
        if (kept.pPath) {
            *pPath = *kept.pPath;
            // Hit tests, trackers and exports read the outline and corners the build stored.
            m_path = *kept.pStored;
            std::copy(kept.pCorners, kept.pCorners + 4, m_ptCorners);
            return;
        }
    }
    Gdiplus::PointF cornersBefore[4];
    std::copy(std::begin(m_ptCorners), std::end(m_ptCorners), cornersBefore);
    (this->*build)(pPath, r.X, r.Y, r.Width, r.Height);
    if (bClose)
        pPath->CloseFigure();
    ApplyPathEffects(pPath, nullptr);
    AddRepeatCopies(pPath);
    if (bBlendSteps)
        AddBlendSteps(pPath);
    // A one-off paint (an export) takes kept outlines but keeps none: nothing paints them again.
    if (bKept && !Gdiplus::KeptFillRasters::OneOffPaint::Active()) {
        KeptOutline::Key key = KeptOutlineKey(build, r, bClose);
        std::copy(std::begin(cornersBefore), std::end(cornersBefore), key.ptCornersBefore);
        m_keptOutline.Keep(key, *pPath, m_path, m_ptCorners);
    }
}

void CDrawObject::BuildKeptParts(GraphicsPath* pFirst, GraphicsPath* pSecond, PartsBuilder build, bool bStoresOutline)
{
    // No outline builder is null: the key of a kind's parts never finds its outline.
    // Only paths built from empty are the parts alone.
    const auto empty = [](const GraphicsPath* p) {
        return p->GetPointCount() == 0 && p->GetFillMode() == Gdiplus::FillModeAlternate;
    };
    const bool bKept =
        empty(pFirst) && empty(pSecond) && IsKeptKind(PaintedCategory(m_nGroup, m_nCategory), m_nShapeKind) &&
        m_nCornersKept == 0;
    const RectF r = ShapeRectF();
    if (bKept) {
        const KeptOutline::Built kept = m_keptOutline.Find(KeptOutlineKey(nullptr, r, false));
        if (kept.pPath) {
            *pFirst = *kept.pPath;
            *pSecond = *kept.pPart;
            if (bStoresOutline) {
                m_path = *kept.pStored;
                std::copy(kept.pCorners, kept.pCorners + 4, m_ptCorners);
            }
            return;
        }
    }
    Gdiplus::PointF cornersBefore[4];
    std::copy(std::begin(m_ptCorners), std::end(m_ptCorners), cornersBefore);
    (this->*build)(pFirst, pSecond);
    if (bKept && !Gdiplus::KeptFillRasters::OneOffPaint::Active()) {
        KeptOutline::Key key = KeptOutlineKey(nullptr, r, false);
        std::copy(std::begin(cornersBefore), std::end(cornersBefore), key.ptCornersBefore);
        m_keptOutline.Keep(key, *pFirst, bStoresOutline ? m_path : GraphicsPath(), m_ptCorners, pSecond);
    }
}

bool CDrawObject::HasRepeatCopies() const
{
    return !m_bRepeatFilled && m_fRepeatStep != 0.0f && RepeatCopyCount(m_nRepeatCount) != 0;
}

void CDrawObject::FinishEffectedOutline(GraphicsPath* pPath, OutlineBuilder build, const RectF& r)
{
    // Without repeat copies this is the family's outline, and kept under the same key.
    if (!HasRepeatCopies()) {
        FinishCommonOutline(pPath, build, r, false, false);
        return;
    }
    (this->*build)(pPath, r.X, r.Y, r.Width, r.Height);
    ApplyPathEffects(pPath, nullptr);
}

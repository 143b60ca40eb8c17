// A shape painted again, or painted after one of its fields, the zoom or a setting changed,
// gives exactly the picture of a shape built afresh in that state: whatever a paint keeps for
// the next one never shows. Every
// common kind, every catalogue kind of the library pages and every effect, pixel for pixel.
#include "shapes/CDrawObject.h"

#include "libraries/ShapeLibraryPage.h"
#include "platform/gdi/CDC.h"
#include "support/FakePageView.h"
#include "tests/shapes/FloorPlanTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 180;

// A shape of (group, category, kind) with its tool defaults, 100 x 70 at (30, 40), filled.
CDrawObject MakeShape(int32_t group, int32_t category, int32_t kind)
{
    CDrawObject s(group, category, kind, 1.0f, 0, RGB(0x20, 0x30, 0x40), TRUE, RGB(0x80, 0xA0, 0xC0), 30, 40, 130,
                  110);
    s.ApplyKindDefaults();
    s.m_clrFill2 = RGB(0xF0, 0xE0, 0x40);
    s.m_nShadowOffsetX = 4;
    s.m_nShadowOffsetY = 4;
    s.m_nShadowDir = 1;
    return s;
}

// The shape's Draw on white, on a device whose mapping scales page units by `scale`.
QImage Paint(CDrawObject& shape, int scale = 1)
{
    QImage image(kSide * scale, kSide * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    if (scale != 1) {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(scale, scale);
    }
    shape.Draw(&dc);
    dc.EndPainting();
    return image;
}

// A change made to a painted shape. What the paint before it stored back into the shape is
// part of its state, so the picture is compared with a copy of the changed shape, which keeps
// nothing of earlier paints.
struct Change {
    const char* name;
    std::function<void(CDrawObject&)> apply;
};

const std::vector<Change>& Changes()
{
    static const std::vector<Change> changes = {
        {"moved", [](CDrawObject& s) { s.m_rcBounds.OffsetRect(7, -5); }},
        {"resized", [](CDrawObject& s) { s.m_rcBounds.right -= 23; s.m_rcBounds.bottom += 9; }},
        {"adjusted", [](CDrawObject& s) { s.m_fAdjust1 *= 0.5f; s.m_fAdjust2 += 0.1f; }},
        {"angles", [](CDrawObject& s) { s.m_nStartAngle += 20; s.m_nShapeAngle = s.m_nShapeAngle / 2 + 10; }},
        {"rotated", [](CDrawObject& s) { s.m_nRotation = 30; s.m_ptRotateCenter = s.m_rcBounds.CenterPoint(); }},
        {"flipped", [](CDrawObject& s) { s.m_bFlipH = TRUE; s.m_bFlipV = TRUE; }},
        {"unfilled", [](CDrawObject& s) { s.m_bFilled = FALSE; }},
        {"gradient", [](CDrawObject& s) { s.m_nFillType = 2; s.m_nGradientAngle = 45; }},
        {"shadowed", [](CDrawObject& s) { s.m_nEffect = 2; }},
        {"copies", [](CDrawObject& s) { s.m_nCopyPreset = 1; s.m_nCopyCount = 1; s.m_nCopyGap = 3; }},
        {"anchor", [](CDrawObject& s) { s.m_ptAnchor = CPoint(s.m_rcBounds.left + 12, s.m_rcBounds.top + 9); }},
        {"envelope",
         [](CDrawObject& s) {
             s.m_nEnvelopeMode = 2;
             const CRect& b = s.m_rcBounds;
             const int mx = (b.left + b.right) / 2, my = (b.top + b.bottom) / 2;
             const Gdiplus::PointF h[8] = {{float(b.left), float(b.top)},      {float(mx), float(b.top) - 15.0f},
                                           {float(b.right), float(b.top)},     {float(b.right), float(my)},
                                           {float(b.right), float(b.bottom)},  {float(mx), float(b.bottom)},
                                           {float(b.left), float(b.bottom)},   {float(b.left) + 10.0f, float(my)}};
             for (int i = 0; i < 8; ++i)
                 s.m_ptEnvelope[i] = h[i];
         }},
        {"distorted", [](CDrawObject& s) { s.m_nDistortion = 1; s.m_nDistortionParam1 = 20; }},
    };
    return changes;
}

// The identities of every kind the shape object paints: the common kinds and each page of the
// basic, floor-plan, science and direction-map groups.
struct Identity {
    int32_t group, category, kind;
};
std::vector<Identity> PaintedKinds()
{
    std::vector<Identity> kinds;
    for (int32_t kind = 1; kind <= 53; ++kind)
        kinds.push_back({4, 1, kind});
    for (const ShapeLibraryPage& page : ShapeLibraryPages()) {
        const bool bShapeGroup = page.nGroup == 4 || page.nGroup == 6 || page.nGroup == 8 || page.nGroup == 15;
        if (!bShapeGroup || page.nPage == 1 || page.nPage == ShapeLibraryPage::kAnyPage)
            continue;
        for (int32_t kind = 1; kind <= page.nItems; ++kind)
            kinds.push_back({page.nGroup, page.nPage, kind});
    }
    return kinds;
}

std::string Name(const Identity& id)
{
    return std::to_string(id.group) + "/" + std::to_string(id.category) + "/" + std::to_string(id.kind);
}

bool SamePicture(const QImage& a, const QImage& b) { return a == b; }

class RepaintIdentityTest : public ::testing::Test {
protected:
    FakePageView m_view;
};

TEST_F(RepaintIdentityTest, PaintingAgainGivesTheSamePicture)
{
    for (const Identity& id : PaintedKinds()) {
        CDrawObject fresh = MakeShape(id.group, id.category, id.kind);
        CDrawObject painted = MakeShape(id.group, id.category, id.kind);
        const QImage first = Paint(painted);
        EXPECT_TRUE(SamePicture(Paint(painted), first)) << Name(id) << " painted twice";
        EXPECT_TRUE(SamePicture(Paint(fresh), first)) << Name(id) << " against a fresh shape";
    }
}

TEST_F(RepaintIdentityTest, AChangeAfterAPaintShowsAsOnACopy)
{
    for (const Identity& id : PaintedKinds())
        for (const Change& change : Changes()) {
            CDrawObject painted = MakeShape(id.group, id.category, id.kind);
            Paint(painted);
            change.apply(painted);
            CDrawObject copy(painted);
            EXPECT_TRUE(SamePicture(Paint(painted), Paint(copy))) << Name(id) << " " << change.name;
        }
}

TEST_F(RepaintIdentityTest, EveryEffectPaintsAgainAsFresh)
{
    const Identity kinds[] = {{4, 1, 1}, {4, 1, 3}, {4, 1, 9}, {4, 1, 17}, {4, 3, 2}, {4, 2, 5}};
    for (const Identity& id : kinds)
        for (int32_t effect = 0; effect <= 16; ++effect) {
            CDrawObject painted = MakeShape(id.group, id.category, id.kind);
            painted.m_nEffect = effect;
            const QImage first = Paint(painted);
            CDrawObject fresh = MakeShape(id.group, id.category, id.kind);
            fresh.m_nEffect = effect;
            EXPECT_TRUE(SamePicture(Paint(painted), first)) << Name(id) << " effect " << effect << " twice";
            EXPECT_TRUE(SamePicture(Paint(fresh), first)) << Name(id) << " effect " << effect << " fresh";
        }
}

TEST_F(RepaintIdentityTest, ZoomAndGlobalsChangeTheNextPaint)
{
    for (const Identity& id : PaintedKinds()) {
        CDrawObject painted = MakeShape(id.group, id.category, id.kind);
        Paint(painted);
        CDrawObject copy(painted);
        EXPECT_TRUE(SamePicture(Paint(painted, 2), Paint(copy, 2))) << Name(id) << " at zoom 2";
    }
    // Walls read the wall thickness of the options whenever they are built.
    for (int32_t kind = 1; kind <= 6; ++kind) {
        CDrawObject painted = MakeShape(6, 11, kind);
        {
            const WallThickness thin(6);
            Paint(painted);
        }
        const WallThickness thick(14);
        CDrawObject copy(painted);
        EXPECT_TRUE(SamePicture(Paint(painted), Paint(copy))) << "wall " << kind << " after a new thickness";
    }
}

} // namespace

// A press passes over objects whose reach misses the point without building their outlines;
// it must still hit every object where the full test hits it, including hit areas that reach
// outside the object's bounds.
#include "shapes/CDrawObject.h"
#include "support/PointerPageFixture.h"

#include <functional>
#include <memory>

namespace {

CDrawObject* NewShape(int category, int kind, CRect box)
{
    return new CDrawObject(4, category, kind, 1.0f, 0, 0, TRUE, 0xFFFFFF, box.left, box.top, box.right, box.bottom);
}

struct ReachCase {
    const char* what;
    std::function<CDiagramObject*()> make;
};

const ReachCase kReachCases[] = {
    {"rotated rectangle",
     [] {
         CDrawObject* s = NewShape(1, 1, CRect(200, 200, 320, 260));
         s->m_nRotation = 30;
         return s;
     }},
    {"rotated ellipse with a wide pen and a shadow",
     [] {
         CDrawObject* s = NewShape(1, 4, CRect(200, 200, 330, 250));
         s->m_nRotation = 75;
         s->m_fLineWidth = 24.0f;
         s->m_nShadowDir = 1;
         s->m_nShadowOffsetX = 12;
         s->m_nShadowOffsetY = 12;
         return s;
     }},
    {"callout with its anchor below and left",
     [] {
         CDrawObject* s = NewShape(72, 1, CRect(200, 200, 300, 260));
         s->InitAnchorPoint();
         return s;
     }},
    {"callout whose anchor was dragged far out",
     [] {
         CDrawObject* s = NewShape(72, 1, CRect(200, 200, 300, 260));
         s->InitAnchorPoint();
         s->m_ptAnchor = CPoint(380, 330);
         return s;
     }},
};

using PressReachTest = PointerPageTest;

// An object that is selected takes the full test; the same object unselected may be passed
// over by its reach. Both must answer alike at every point around it.
TEST_F(PressReachTest, AnUnselectedObjectIsHitWhereverTheFullTestHitsIt)
{
    for (const ReachCase& c : kReachCases) {
        CDiagramObject* object = c.make();
        m_view.m_objects.AddTail(object);
        CRect around = object->m_rcBounds;
        around.InflateRect(110, 110);
        int hits = 0, outsideBounds = 0, differ = 0;
        for (int y = around.top; y < around.bottom; y += 3) {
            for (int x = around.left; x < around.right; x += 3) {
                object->m_bSelected = TRUE;
                const BOOL full = m_view.HitTestObject(object, nullptr, x, y);
                object->m_bSelected = FALSE;
                const BOOL culled = m_view.HitTestObject(object, nullptr, x, y);
                differ += full != culled ? 1 : 0;
                hits += full ? 1 : 0;
                outsideBounds += full && !object->m_rcBounds.PtInRect(CPoint(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(differ, 0) << c.what;
        EXPECT_GT(hits, 0) << c.what;
        // Each case reaches outside its bounds, or it would show nothing.
        EXPECT_GT(outsideBounds, 0) << c.what;
        m_view.m_objects.RemoveAll();
        delete object;
    }
}

// The press picks the topmost object whose outline covers the point, also where that lies
// outside its bounds, over a crowd of objects far away.
TEST_F(PressReachTest, APressOutsideTheBoundsOfATurnedShapeSelectsIt)
{
    for (int i = 0; i < 200; ++i)
        m_view.m_objects.AddTail(NewShape(1, 4, CRect(600 + i % 20 * 10, 500 + i / 20 * 10, 640 + i % 20 * 10, 530 + i / 20 * 10)));
    CDrawObject* below = NewShape(1, 1, CRect(150, 150, 400, 350));
    m_view.m_objects.AddTail(below);
    CDrawObject* turned = NewShape(1, 1, CRect(200, 230, 340, 270));
    turned->m_nRotation = 90; // stands upright: 70 units above and below its bounds' middle
    m_view.m_objects.AddTail(turned);
    const auto click = [&](CPoint page) {
        Press(page);
        Release(page);
    };
    click(CPoint(270, 190)); // above the bounds, inside the upright outline
    EXPECT_EQ(m_view.m_pCurrent, turned);
    EXPECT_TRUE(turned->m_bSelected);
    EXPECT_FALSE(below->m_bSelected);
    click(CPoint(210, 190)); // beside the upright outline, inside the shape below
    EXPECT_EQ(m_view.m_pCurrent, below);
    EXPECT_FALSE(turned->m_bSelected);
    click(CPoint(500, 450)); // nothing there
    EXPECT_EQ(m_view.m_pCurrent, nullptr);
    EXPECT_FALSE(below->m_bSelected);
}

} // namespace

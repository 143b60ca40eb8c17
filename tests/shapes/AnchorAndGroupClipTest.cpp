// The shape's anchor point, its clip by clip group (painted into a bitmap and probed), the
// symbol record buffer and SetPath. Expected anchors are worked out by hand from the bounds.
#include "shapes/CDrawObject.h"

#include "core/LibraryRecordFiles.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"
#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class AnchorAndGroupClipTest : public ::testing::Test {
protected:
    static std::unique_ptr<CDrawObject> Make(int32_t group, int32_t category, int32_t kind, CRect rc)
    {
        return std::make_unique<CDrawObject>(group, category, kind, 1.0f, 0, 0, FALSE, 0, rc.left, rc.top, rc.right,
                                             rc.bottom);
    }
    void TearDown() override
    {
        while (!m_view.m_objects.IsEmpty())
            delete static_cast<CDiagramObject*>(m_view.m_objects.RemoveHead());
    }
    FakePageView m_view;
};

} // namespace

TEST_F(AnchorAndGroupClipTest, NewShapesTakeTheirKindsDefaultAnchor)
{
    const struct {
        int32_t group, category, kind;
        CRect bounds;
        CPoint anchor;
    } cases[] = {
        {4, 72, 5, CRect(100, 100, 300, 200), CPoint(95, 210)},     // callout tip below left
        {4, 72, 34, CRect(100, 100, 300, 200), CPoint(300, 300)},
        {4, 72, 20, CRect(100, -51, 300, 0), CPoint(-200, -25)},    // trunc(-25.5)
        {4, 72, 24, CRect(0, 0, 100, 51), CPoint(130, 25)},
        {4, 72, 48, CRect(0, 10, 100, 61), CPoint(180, 35)},
        {4, 1, 39, CRect(0, 0, 101, 51), CPoint(50, 25)},            // scroll bar knob centred
        {8, 50, 8, CRect(0, 0, 101, 50), CPoint(40, 25)},            // (w - 20) / 2
        {8, 50, 16, CRect(0, 0, 100, 101), CPoint(53, 75)},          // 3h/4 = 303/4
        {8, 48, 5, CRect(0, 0, 101, 40), CPoint(75, 0)},             // 3w/4 = 303/4
        {8, 57, 6, CRect(100, 0, 201, 50), CPoint(50, 30)},          // L - w/2
        {8, 121, 25, CRect(0, 0, 101, 101), CPoint(80, 40)},         // 4w/5, 2h/5
        {8, 53, 26, CRect(0, 0, 100, 100), CPoint(66, 25)},          // 2w/3
    };
    for (const auto& c : cases) {
        auto s = Make(c.group, c.category, c.kind, c.bounds);
        s->InitAnchorPoint();
        EXPECT_EQ(s->m_ptAnchor, c.anchor) << c.group << "/" << c.category << "/" << c.kind;
    }
    // Kinds without a default keep the anchor the constructor gave them.
    for (auto [category, kind] : {std::pair{72, 18}, std::pair{1, 1}, std::pair{50, 19}}) {
        auto s = Make(4, category, kind, CRect(0, 0, 100, 100));
        const CPoint before = s->m_ptAnchor;
        s->InitAnchorPoint();
        EXPECT_EQ(s->m_ptAnchor, before) << category << "/" << kind;
    }
}

TEST_F(AnchorAndGroupClipTest, DraggingTheAnchorChangesOnlyTheCoordinatesTheKindAllows)
{
    const struct {
        int32_t group, category, kind;
        bool x, y;
    } cases[] = {
        {4, 1, 39, false, true},   // vertical scroll bar
        {4, 1, 40, true, false},   // track bar
        {4, 1, 51, true, false},   // slider
        {4, 72, 19, true, false},
        {4, 72, 5, true, true},
        {4, 31, 3, true, true},
        {8, 50, 99, true, true},   // every math curve
        {8, 48, 4, true, false},
        {8, 57, 24, false, true},
        {8, 58, 34, false, true},
        {8, 121, 32, true, false},
        {4, 2, 10, false, false},  // block arrows have no anchor to drag
        {4, 1, 1, false, false},
    };
    for (const auto& c : cases) {
        auto s = Make(c.group, c.category, c.kind, CRect(0, 0, 100, 100));
        s->m_ptAnchor = CPoint(10, 20);
        s->SetAnchorPoint(77, 88);
        EXPECT_EQ(s->m_ptAnchor, CPoint(c.x ? 77 : 10, c.y ? 88 : 20)) << c.group << "/" << c.category << "/" << c.kind;
    }
}

TEST_F(AnchorAndGroupClipTest, AnchorHitTestCoversAnEightUnitSquareOfKindsWithAnchors)
{
    const struct {
        int32_t group, category, kind;
        int32_t x, y;
        BOOL hit;
    } cases[] = {
        {4, 72, 30, 98, 98, TRUE},    // 2 left and 2 above
        {4, 72, 30, 95, 100, FALSE},  // 5 to the left
        {4, 72, 30, 96, 96, TRUE},    // the square's top-left corner
        {4, 72, 30, 104, 100, FALSE}, // its right side is outside
        {4, 72, 30, 103, 103, TRUE},
        {4, 1, 40, 100, 100, TRUE},   // the track bar's knob
        {4, 1, 52, 100, 100, TRUE},   // a slider's knob
        {8, 50, 7, 100, 100, TRUE},   // every Math Curve kind
        {8, 121, 32, 100, 100, TRUE}, // a mechanics kind with a drag rule
        {4, 2, 10, 100, 100, TRUE},   // kinds 1 to 17 of any category
        {4, 2, 40, 100, 100, TRUE},   // 38 to 42
        {4, 2, 52, 100, 100, TRUE},   // 50 to 53
        {4, 2, 20, 100, 100, FALSE},  // outside the anchor kinds
        {4, 121, 99, 100, 100, TRUE}, // every kind of an anchor category
        {4, 1, 10, 100, 100, TRUE},   // a kind whose anchor no drag moves answers all the same
    };
    for (const auto& c : cases) {
        auto s = Make(c.group, c.category, c.kind, CRect(0, 0, 50, 50));
        s->m_ptAnchor = CPoint(100, 100);
        EXPECT_EQ(s->HitTestAnchorPoint(c.x, c.y), c.hit)
            << c.group << "/" << c.category << "/" << c.kind << " at " << c.x << "," << c.y;
        EXPECT_EQ(s->m_bAnchorDragging, c.hit);
    }
    auto s = Make(4, 72, 1, CRect(0, 0, 50, 50));
    s->m_ptAnchor = CPoint(5, 6);
    s->MoveAnchor(-10, 4);
    EXPECT_EQ(s->m_ptAnchor, CPoint(-5, 10));
}

namespace {

// Members of one clip group: the painted shape B over (0,0)-(100,100), the first partner A over
// (0,0)-(50,50) and a further partner C over (70,70)-(80,80); the graphics starts clipped to
// (40,40)-(100,100).
struct ClipCase {
    const char* name;
    BOOL clipByObject;
    int32_t mode;
    BOOL mask;
    bool painted[5];  // at the probes below
};
const CPoint kProbes[5] = {
    {20, 20},  // in A only
    {45, 45},  // in A and the first clip
    {75, 75},  // in C and the first clip
    {20, 75},  // in none
    {95, 95},  // in the first clip only
};

} // namespace

TEST_F(AnchorAndGroupClipTest, ClipByGroupCombinesThePartnersOutlineByMode)
{
    const ClipCase cases[] = {
        {"replace", TRUE, 0, FALSE, {true, true, false, false, false}},
        {"replace, mask", TRUE, 0, TRUE, {false, true, true, false, true}},
        {"intersect", TRUE, 1, FALSE, {false, true, false, false, false}},
        {"intersect, mask", TRUE, 1, TRUE, {false, true, false, false, false}},
        {"union", TRUE, 2, FALSE, {true, true, true, false, true}},
        {"mode 3", TRUE, 3, FALSE, {false, true, true, false, true}},
        {"exclude", TRUE, 4, FALSE, {false, false, true, false, true}},
        {"exclude all", TRUE, 5, FALSE, {false, false, false, false, true}},
        {"unknown mode", TRUE, 9, FALSE, {false, true, true, false, true}},
        {"not clipped", FALSE, 0, FALSE, {false, true, true, false, true}},
    };
    for (const ClipCase& c : cases) {
        auto* a = Make(4, 124, 1, CRect(0, 0, 50, 50)).release();
        auto* cc = Make(4, 124, 1, CRect(70, 70, 80, 80)).release();
        auto* b = Make(4, 124, 1, CRect(0, 0, 100, 100)).release();
        for (CDiagramObject* o : {static_cast<CDiagramObject*>(a), static_cast<CDiagramObject*>(cc),
                                  static_cast<CDiagramObject*>(b)}) {
            o->m_strGroupId = CString("G");
            o->m_bClipByObject = c.clipByObject;
            o->m_nClipMode = c.mode;
            m_view.m_objects.AddTail(o);
        }
        b->m_bClipMask = c.mask;
        Gdiplus::Bitmap bitmap(100, 100);
        {
            Gdiplus::Graphics g(&bitmap);
            g.SetClip(RectF(40, 40, 60, 60));
            b->ApplyClipByGroup(&g);
            Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
            g.FillRectangle(&red, RectF(0, 0, 100, 100));
        }
        for (int i = 0; i < 5; ++i) {
            Gdiplus::Color px;
            bitmap.GetPixel(kProbes[i].x, kProbes[i].y, &px);
            EXPECT_EQ(px.GetValue() == 0xFFFF0000u, c.painted[i]) << c.name << " at probe " << i;
        }
        TearDown();
    }
}

namespace {

// A curve whose points are relative to its bounds: its outline is (0,0)-(w,h).
class RelativeCurve : public CDiagramObject {
public:
    RelativeCurve() { m_nKind = OBJ_CURVE; }
    void Draw(CDC*) override {}
    void BuildPath(GraphicsPath* pPath, RectF, float) override
    {
        pPath->AddRectangle(RectF(0, 0, float(m_rcBounds.Width()), float(m_rcBounds.Height())));
    }
};

} // namespace

TEST_F(AnchorAndGroupClipTest, ClipToACurveUsesItsPointsMovedOntoItsBounds)
{
    auto* curve = new RelativeCurve;
    curve->m_rcBounds = CRect(60, 0, 80, 20);
    curve->m_strGroupId = CString("G");
    auto* shape = Make(4, 124, 1, CRect(0, 0, 100, 100)).release();
    shape->m_strGroupId = CString("G");
    shape->m_bClipByObject = TRUE;
    m_view.m_objects.AddTail(curve);
    m_view.m_objects.AddTail(shape);
    Gdiplus::Bitmap bitmap(100, 100);
    {
        Gdiplus::Graphics g(&bitmap);
        shape->ApplyClipByGroup(&g);
        Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
        g.FillRectangle(&red, RectF(0, 0, 100, 100));
    }
    Gdiplus::Color inside, outside;
    bitmap.GetPixel(70, 10, &inside);
    bitmap.GetPixel(10, 10, &outside);
    EXPECT_EQ(inside.GetValue(), 0xFFFF0000u);
    EXPECT_NE(outside.GetValue(), 0xFFFF0000u);
}

TEST_F(AnchorAndGroupClipTest, SymbolBufferTakesTheOutlineMovedOrRefusesItWhole)
{
    const SymbolFileRecord saved = g_symbolRecord;
    auto s = Make(4, 124, 1, CRect(10, 20, 110, 70));
    GraphicsPath path;
    s->BuildPath(&path, RectF(10, 20, 100, 50), 0.0f);
    ASSERT_EQ(s->m_path.GetPointCount(), 4);

    const struct {
        int32_t countBefore;
        int32_t countAfter;
    } cases[] = {{0, 4}, {2996, 3000}, {2997, 2997}, {3000, 3000}};
    for (const auto& c : cases) {
        g_symbolRecord = SymbolFileRecord();
        g_symbolRecord.count = c.countBefore;
        s->AppendToSymbolBuffer(10.0f, 20.0f);
        EXPECT_EQ(g_symbolRecord.count, c.countAfter) << c.countBefore;
        if (c.countAfter > c.countBefore) {
            EXPECT_EQ(g_symbolRecord.points[c.countBefore], PointF(0, 0));
            EXPECT_EQ(g_symbolRecord.points[c.countBefore + 2], PointF(100, 50));
            EXPECT_EQ(g_symbolRecord.types[c.countBefore], s->m_path.Types()[0]);
            EXPECT_EQ(g_symbolRecord.types[c.countBefore + 3], s->m_path.Types()[3]);
        } else {
            // Refused: nothing written past the old count.
            for (int32_t i = c.countBefore; i < kMaxRecordPoints; ++i)
                ASSERT_EQ(g_symbolRecord.points[i], PointF(0, 0));
        }
    }
    g_symbolRecord = saved;
}

TEST_F(AnchorAndGroupClipTest, SetPathReplacesTheOutlineAndNullKeepsIt)
{
    auto s = Make(4, 124, 1, CRect(0, 0, 100, 100));
    GraphicsPath built;
    s->BuildPath(&built, RectF(0, 0, 100, 100), 0.0f);
    const GraphicsPath before = s->m_path;
    s->SetPath(nullptr);
    EXPECT_EQ(s->m_path, before);
    GraphicsPath other;
    other.AddEllipse(RectF(5, 5, 10, 10));
    s->SetPath(&other);
    EXPECT_EQ(s->m_path, other);
}

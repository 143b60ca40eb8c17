// A page picture leaves out the objects later opaque fills paint over and comes out pixel for
// pixel as the painting of every object: on a crowd of overlapping shapes of the six large
// kinds with the cases that must not hide (translucent, rotated, wide outlines, effects, other
// fills, a clipped page, objects cut by the picture's edge), and case by case.
#include "core/ObjectStyleTypes.h"
#include "document/PageImage.h"
#include "platform/gdi/CDC.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"
#include "view/HiddenObjects.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int32_t kLargeKinds[] = {1, 2, 4, 7, 8, 9};

struct Page {
    CZeltoView view;
    std::vector<CDiagramObject*> objects;
    Page() { view.m_clrBackground = RGB(255, 255, 255); }
    CDrawObject* Add(int32_t kind, const CRect& r, COLORREF fill, float lineWidth = 1.0f)
    {
        auto* shape = new CDrawObject(4, 1, kind, lineWidth, 0, RGB(0x20, 0x30, 0x40), TRUE, fill, r.left, r.top,
                                      r.right, r.bottom);
        shape->ApplyKindDefaults();
        shape->m_ptRotateCenter = r.CenterPoint();
        view.m_objects.AddTail(shape);
        objects.push_back(shape);
        return shape;
    }
    // The picture as the page export paints it, the objects less the hidden ones painted in
    // turn, and every object painted in turn.
    QImage Exported(const CRect& area) { return RenderObjectsArea(view, objects, area, Qt::white); }
    QImage Shown(const CRect& area)
    {
        const std::vector<bool> hidden = Hidden(area);
        std::vector<CDiagramObject*> shown;
        for (size_t i = 0; i < objects.size(); ++i)
            if (!hidden[i])
                shown.push_back(objects[i]);
        return Painted(shown, area);
    }
    QImage EveryObject(const CRect& area) { return Painted(objects, area); }
    QImage Painted(const std::vector<CDiagramObject*>& these, const CRect& area)
    {
        QImage image(area.Width(), area.Height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        DrawObjectsForOutput(view, these, area, dc);
        return image;
    }
    std::vector<bool> Hidden(const CRect& area)
    {
        CPageViewServices* previous = g_pActiveView;
        g_pActiveView = &view;
        const std::vector<bool> hidden = HiddenObjects(objects, area.TopLeft(), CSize(area.Width(), area.Height()));
        g_pActiveView = previous;
        return hidden;
    }
};

// The first pixel where the pictures differ, or "" when none does.
std::string FirstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

int CountOf(const std::vector<bool>& flags)
{
    int n = 0;
    for (bool f : flags)
        n += f;
    return n;
}

TEST(HiddenObjects, ACrowdOfShapesPaintsAsEveryObjectDoes)
{
    Page page;
    for (int i = 0; i < 400; ++i) {
        const int x = int((i * 7919LL) % 560) - 40, y = int((i * 104729LL) % 400) - 40;
        const CRect r(x, y, x + 40 + i * 13 % 160, y + 30 + i * 7 % 120);
        CDrawObject* s = page.Add(kLargeKinds[i % 6], r, RGB(0x40 + i * 37 % 0xB0, 0x60 + i * 91 % 0x90, 0x80 + i * 53 % 0x70));
        // The ones that hide nothing or must be painted, spread through the crowd.
        if (i % 7 == 3)
            s->m_byFillAlpha = 150;
        if (i % 11 == 5)
            s->m_nRotation = 10 + i % 70;
        if (i % 13 == 6)
            s->m_fLineWidth = 9.0f + float(i % 4);
        if (i % 17 == 2)
            s->m_bFilled = FALSE;
        if (i % 19 == 4) {
            s->m_nFillType = FILL_LINEAR_GRADIENT;
            s->m_clrFill2 = RGB(250, 200, 10);
        }
        if (i % 23 == 7) {
            s->m_nEffect = 2;
            s->m_nShadowOffsetX = s->m_nShadowOffsetY = 6;
            s->m_byShadowAlpha = 120;
        }
        if (i % 29 == 8)
            s->m_byLineAlpha = 90;
    }
    // The whole crowd (shapes reach past every edge), a part of it, and a crop of the page.
    struct Case {
        const char* name;
        CRect area;
        CRect clip;
        int minHidden;
    };
    const Case cases[] = {
        {"whole", CRect(-60, -60, 700, 540), CRect(), 40},
        {"inner part", CRect(90, 70, 410, 300), CRect(), 40},
        {"cropped page", CRect(-60, -60, 700, 540), CRect(100, 80, 380, 330), 10},
    };
    for (const Case& c : cases) {
        page.view.m_rcPageClip = c.clip;
        EXPECT_GT(CountOf(page.Hidden(c.area)), c.minHidden) << c.name << ": the crowd hides many";
        const QImage every = page.EveryObject(c.area);
        EXPECT_EQ(FirstDifference(page.Shown(c.area), every), "") << c.name;
        EXPECT_EQ(FirstDifference(page.Exported(c.area), every), "") << c.name << ", exported";
    }
}

TEST(HiddenObjects, OnlyAnOpaquePlainFillOverEverythingHides)
{
    // A small rhombus under a large hexagon cover, changed per case.
    struct Case {
        const char* name;
        std::function<void(CDrawObject& under, CDrawObject& cover, Page& page)> change;
        bool hidden;
    };
    const Case cases[] = {
        {"opaque cover", [](CDrawObject&, CDrawObject&, Page&) {}, true},
        {"rotated cover", [](CDrawObject&, CDrawObject& c, Page&) { c.m_nRotation = 30; }, true},
        // Its rounded corners meet the sides at a hair-thin dent.
        {"rounded triangle cover",
         [](CDrawObject& u, CDrawObject& c, Page&) {
             c.m_nShapeKind = 8;
             c.ApplyKindDefaults();
             u.m_rcBounds = CRect(110, 150, 150, 180);
         },
         true},
        {"translucent cover", [](CDrawObject&, CDrawObject& c, Page&) { c.m_byFillAlpha = 254; }, false},
        {"unfilled cover", [](CDrawObject&, CDrawObject& c, Page&) { c.m_bFilled = FALSE; }, false},
        {"gradient cover",
         [](CDrawObject&, CDrawObject& c, Page&) {
             c.m_nFillType = FILL_LINEAR_GRADIENT;
             c.m_clrFill2 = RGB(0, 0, 0);
         },
         false},
        {"cover with a shadow",
         [](CDrawObject&, CDrawObject& c, Page&) {
             c.m_nEffect = 2;
             c.m_nShadowOffsetX = 5;
         },
         false},
        {"outline wider than the cover", [](CDrawObject& u, CDrawObject&, Page&) { u.m_fLineWidth = 90.0f; }, false},
        {"sharp miters reaching out",
         [](CDrawObject& u, CDrawObject&, Page&) {
             u.m_fLineWidth = 8.0f;
             u.m_nMiterLimit = 12;
         },
         false},
        {"selected shape under it", [](CDrawObject& u, CDrawObject&, Page&) { u.m_bSelected = TRUE; }, false},
        {"page crop through the cover",
         [](CDrawObject&, CDrawObject&, Page& p) { p.view.m_rcPageClip = CRect(0, 0, 130, 400); }, false},
        {"page crop round the shape alone",
         [](CDrawObject&, CDrawObject&, Page& p) { p.view.m_rcPageClip = CRect(60, 60, 200, 180); }, true},
        {"cover under the shape",
         [](CDrawObject& u, CDrawObject&, Page& p) {
             p.view.m_objects.RemoveHead();
             p.view.m_objects.AddTail(&u);
             std::swap(p.objects[0], p.objects[1]);
         },
         false},
    };
    const CRect area(0, 0, 300, 260);
    for (const Case& c : cases) {
        Page page;
        CDrawObject* under = page.Add(7, CRect(110, 100, 150, 140), RGB(200, 0, 0));
        CDrawObject* cover = page.Add(9, CRect(20, 20, 240, 220), RGB(0, 90, 200));
        c.change(*under, *cover, page);
        const std::vector<bool> hidden = page.Hidden(area);
        ASSERT_EQ(hidden.size(), 2u);
        const bool underHidden = page.objects[0] == under ? hidden[0] : hidden[1];
        EXPECT_EQ(underHidden, c.hidden) << c.name;
        EXPECT_EQ(FirstDifference(page.Shown(area), page.EveryObject(area)), "") << c.name;
    }
}

TEST(HiddenObjects, AShapeOffThePictureOrOfAnotherKindIsLeftToItsPaint)
{
    Page page;
    // Nothing of it reaches the picture: it changes no pixel, hidden or not.
    page.Add(1, CRect(-400, -400, -300, -300), RGB(0, 200, 0));
    // The circle fills a square of its own and is not known: always painted.
    page.Add(3, CRect(60, 60, 100, 100), RGB(0, 0, 200));
    page.Add(1, CRect(0, 0, 200, 200), RGB(90, 90, 90));
    const std::vector<bool> hidden = page.Hidden(CRect(0, 0, 200, 200));
    EXPECT_EQ(hidden, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(FirstDifference(page.Shown(CRect(0, 0, 200, 200)), page.EveryObject(CRect(0, 0, 200, 200))), "");
}

} // namespace

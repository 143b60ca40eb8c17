/*
 * Checks the state a diagram object is born with, what a copy takes over, what deletion frees and
 * what the base operations leave alone, then the limit on gradient stops and the order of the
 * style tables. A FakePageView makes itself the current view while it lives, and the object's
 * constructor reads page and layer from it. The view is therefore declared ahead of the object,
 * except in the test that needs no view at all. Owned caches are filled with real allocations so
 * that a leak or a double delete shows up when the object goes.
 */
#include "TestObjects.h"

#include "core/Mesh3D.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/TextureBrush.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

using Gdiplus::PointF;

TEST(CDiagramObject, FreshObjectHasTheBaseDefaults)
{
    FakePageView view;
    const TestObject o;
    EXPECT_EQ(o.m_rcBounds, CRect(0, 0, 0, 0));
    EXPECT_EQ(o.m_rcGroup, CRect(0, 0, 0, 0));
    EXPECT_EQ(o.m_nCopyPreset, -1);
    EXPECT_EQ(o.m_nEnvelopeHandle, -1);
    EXPECT_EQ(o.m_nEditHandle, -1);
    // Start, end and centre begin at (-1, -1) but the first mid point at (0, 0), so one shared
    // initial value for all gradient points would fail here.
    EXPECT_EQ(o.m_ptGradientStart, PointF(-1, -1));
    EXPECT_EQ(o.m_ptGradientEnd, PointF(-1, -1));
    EXPECT_EQ(o.m_ptGradientCenter, PointF(-1, -1));
    EXPECT_EQ(o.m_ptGradientMid1, PointF(0, 0));
    EXPECT_EQ(o.m_nGradientAngle, 90);
    EXPECT_EQ(o.m_nGradientSteps, 256);
    EXPECT_EQ(o.m_f3DDepth, 5.0f);
    EXPECT_EQ(o.m_n3DScale, 10);
    EXPECT_EQ(o.m_nLightIntensity, 0);
    EXPECT_EQ(o.m_nLightAngle, 45);
    EXPECT_EQ(o.m_nMiterLimit, 5);
    EXPECT_EQ(o.m_nPatternLineWidth, 4);
    EXPECT_EQ(o.m_nOverlayLineWidth, 1);
    EXPECT_EQ(o.m_fShadowDarkness, 1.0f);
    EXPECT_EQ(o.m_fCastScaleX, 1.0f);
    EXPECT_EQ(o.m_fCastScaleY, 0.5f);
    EXPECT_EQ(o.m_bPatternSymbolOriginalSize, TRUE);
    EXPECT_EQ(o.m_bCopyConnect, TRUE);
    EXPECT_EQ(o.m_bCopyInterior, TRUE);
    EXPECT_EQ(o.m_nEnvelopeMode, 0);
    EXPECT_EQ(o.m_fCopyScale, 0.0f);
    // All slots hold opaque black although nCount is 0, so a stop brought into use by raising the
    // count alone has a defined colour.
    for (int i = 0; i < GradientStops::kMaxStops; ++i)
        EXPECT_EQ(o.m_gradient.aColors[i], 0xFF000000u) << i;
    EXPECT_EQ(o.m_gradient.nCount, 0);
    EXPECT_EQ(o.m_path.GetPointCount(), 0);
    EXPECT_EQ(o.m_path.GetFillMode(), Gdiplus::FillModeAlternate);
    // The object deletes what these pointers hold, so they must start null: an object that never
    // built a cache is destroyed as well.
    EXPECT_EQ(o.m_p3DModel, nullptr);
    EXPECT_EQ(o.m_hCacheBitmap, nullptr);
    EXPECT_EQ(o.m_pCacheImage, nullptr);
    EXPECT_EQ(o.m_pTextureBrush, nullptr);
    EXPECT_TRUE(o.m_strName.IsEmpty());
    EXPECT_TRUE(o.m_strGroupId.IsEmpty());
    EXPECT_TRUE(o.m_strLinkId.IsEmpty());
}

TEST(CDiagramObject, PageAndLayerComeFromTheCurrentView)
{
    FakePageView view;
    // Set before the object is constructed, because page and layer are picked up at that moment.
    view.m_nPageIndex = 3;
    view.m_nCurrentLayer = 7;
    const TestObject o;
    EXPECT_EQ(o.m_nPage, 3);
    EXPECT_EQ(o.m_nLayer, 7);
}

TEST(CDiagramObject, WithoutACurrentViewStartsOnPageAndLayerZero)
{
    // A view left registered by an earlier test would supply its own page and layer, so the test
    // stops here rather than compare against the wrong source.
    ASSERT_EQ(g_pActiveView, nullptr);
    TestObject o;
    EXPECT_EQ(o.m_nPage, 0);
    EXPECT_EQ(o.m_nLayer, 0);
    o.m_strGroupId = "{g}";
    o.m_rcBounds = CRect(1, 2, 3, 4);
    o.UpdateGroupBounds();  // only the object itself is known
    EXPECT_EQ(o.m_rcGroup, CRect(1, 2, 3, 4));
}

TEST(CDiagramObject, CopyTakesTheFieldsButNeitherIdentifierNorCaches)
{
    FakePageView view;
    TestObject src(OBJ_CURVE);
    // The values differ from the defaults on purpose. A field the copy skipped would show its
    // default, and one it wrongly took over would show the source's value, such as 9 instead of 5
    // for the miter limit.
    src.m_rcBounds = CRect(10, 20, 110, 70);
    src.m_nPage = 2;
    src.m_strName = "Leaf";
    src.m_strGroupId = "{group}";
    src.m_clrFill = RGB(1, 2, 3);
    src.m_nRotation = 30;
    src.m_ptEnvelope[5] = PointF(4, 5);
    src.m_ptCorners[3] = PointF(50, 20);
    src.m_nCopyPreset = 3;
    src.m_gradient.nCount = 2;
    src.m_gradient.aColors[1] = 0xFF112233;
    src.m_gradient.aPositions[1] = 1.0f;
    // Fields no copy takes over.
    src.m_nMiterLimit = 9;
    src.m_nTextureX = 4;
    src.m_nTextureY = 6;
    src.m_nGradientHandle = 2;
    src.m_nEnvelopeHandle = 3;
    src.m_path.AddLine(0.0f, 0.0f, 5.0f, 5.0f);
    src.m_hCacheBitmap = new GdiBitmap;
    src.m_pCacheImage = new Gdiplus::Bitmap(4, 4);
    // Locals go in reverse order, so the tile is destroyed before src deletes the brush made from
    // it. The brush must not need the tile by then.
    const Gdiplus::Bitmap tile(2, 2);
    src.m_pTextureBrush = new Gdiplus::TextureBrush(&tile);
    src.m_p3DModel = new Mesh3D;

    // Tells the two possible sources of the page apart: the copy has to show 2 from src, not 5
    // from the view that is current while it is constructed.
    view.m_nPageIndex = 5;
    const TestObject copy(src);
    // Being different is not enough, since an empty identifier would also differ from the
    // source's.
    EXPECT_FALSE(copy.m_strId.IsEmpty());
    EXPECT_NE(copy.m_strId, src.m_strId);
    EXPECT_EQ(copy.m_nKind, OBJ_CURVE);
    EXPECT_EQ(copy.m_rcBounds, src.m_rcBounds);
    EXPECT_EQ(copy.m_nPage, 2);
    EXPECT_EQ(copy.m_strName, CString("Leaf"));
    EXPECT_EQ(copy.m_strGroupId, CString("{group}"));
    EXPECT_EQ(copy.m_clrFill, RGB(1, 2, 3));
    EXPECT_EQ(copy.m_nRotation, 30);
    EXPECT_EQ(copy.m_ptEnvelope[5], PointF(4, 5));
    EXPECT_EQ(copy.m_ptCorners[3], PointF(50, 20));
    EXPECT_EQ(copy.m_nCopyPreset, 3);
    EXPECT_EQ(copy.m_gradient.nCount, 2);
    EXPECT_EQ(copy.m_gradient.aColors[1], 0xFF112233u);
    EXPECT_EQ(copy.m_gradient.aPositions[1], 1.0f);

    // From here on the expected values are those of a fresh object, not zeros throughout: the
    // miter limit is 5 and the envelope handle -1.
    EXPECT_EQ(copy.m_nMiterLimit, 5);
    EXPECT_EQ(copy.m_nTextureX, 0);
    EXPECT_EQ(copy.m_nTextureY, 0);
    EXPECT_EQ(copy.m_nGradientHandle, 0);
    EXPECT_EQ(copy.m_nEnvelopeHandle, -1);
    EXPECT_EQ(copy.m_path.GetPointCount(), 0);
    EXPECT_EQ(copy.m_hCacheBitmap, nullptr);
    EXPECT_EQ(copy.m_pCacheImage, nullptr);
    EXPECT_EQ(copy.m_p3DModel, nullptr);
    EXPECT_EQ(copy.m_pTextureBrush, nullptr);
    // Both are destroyed here; the sanitizers catch a cache that was shared or leaked.
}

TEST(CDiagramObject, DestroyedThroughTheBasePointer)
{
    FakePageView view;
    // The static type is the base class, so delete reaches the derived part only through a virtual
    // destructor.
    CDiagramObject* p = new TestObject;
    p->m_hCacheBitmap = new GdiBitmap;
    p->m_pCacheImage = new Gdiplus::Bitmap(8, 8);
    const Gdiplus::Bitmap tile(2, 2);
    p->m_pTextureBrush = new Gdiplus::TextureBrush(&tile);
    p->m_p3DModel = new Mesh3D;
    // One face with four vertices nests two arrays inside the model. They are freed only if the
    // model itself is deleted as a complete Mesh3D.
    p->m_p3DModel->nFaces = 1;
    p->m_p3DModel->pFaces = std::make_unique<Mesh3DFace[]>(1);
    p->m_p3DModel->pFaces[0].pVertices = std::make_unique<Point3F[]>(4);
    delete p;  // the leak checker fails the run if any of it stays
}

TEST(CDiagramObject, BaseOperationsLeaveEverythingAlone)
{
    FakePageView view;
    TestObject o;
    Gdiplus::GraphicsPath path;
    o.BuildPath(&path, Gdiplus::RectF(0, 0, 10, 10), 0.0f);
    Gdiplus::RectF rect(0, 0, 10, 10);
    o.ApplyPathEffects(&path, &rect);
    o.BuildExtrudedPath(&path);
    o.SetPath(&path);
    EXPECT_EQ(path.GetPointCount(), 0);
    EXPECT_EQ(o.m_path.GetPointCount(), 0);
    o.MoveAnchor(5, 5);
    // The bounds of a fresh object are all zero, so any shift by the call would show.
    EXPECT_EQ(o.m_rcBounds, CRect());
    o.ReservedOperation1(nullptr);
    EXPECT_EQ(o.ReservedOperation2(nullptr), 0);
}

TEST(GradientStops, UsedCountStaysWithinTheArrays)
{
    struct Case {
        int32_t nCount;
        int32_t expected;
    };
    // 10 is the last count that fits; 11 is the first to be cut back, and negative counts become
    // 0. INT32_MIN catches a clamp that negates the value, which would overflow.
    const Case cases[] = {{0, 0}, {4, 4}, {10, 10}, {11, 10}, {3000, 10}, {-1, 0}, {INT32_MIN, 0}};
    for (const Case& c : cases) {
        GradientStops g;
        g.nCount = c.nCount;
        EXPECT_EQ(g.UsedCount(), c.expected) << c.nCount;
    }
}

// Code may index these tables by value, so a row inserted out of order would silently describe the
// wrong type. Kinds start at 1 and need index kind - 1, while fills and effects start at 0.
TEST(ObjectStyleTypes, TablesRunInValueOrder)
{
    int32_t expectedKind = 1;
    for (const ObjectKindInfo& k : kObjectKinds)
        EXPECT_EQ(k.nKind, expectedKind++);
    // The counter ends one past the last kind, so 12 means eleven rows. A new kind has to change
    // this number too.
    EXPECT_EQ(expectedKind, 12);
    EXPECT_STREQ(kObjectKinds[OBJ_SHAPE - 1].pszClass, "CDrawObject");
    EXPECT_TRUE(kObjectKinds[OBJ_MESH - 1].bRelativePoints);
    EXPECT_FALSE(kObjectKinds[OBJ_TEXTART - 1].bRelativePoints);

    int32_t expectedFill = 0;
    for (const FillTypeInfo& f : kFillTypes)
        EXPECT_EQ(f.nType, expectedFill++);
    EXPECT_EQ(expectedFill, 8);
    EXPECT_TRUE(FindFillType(FILL_SOLID)->bNeedsFilled);
    EXPECT_FALSE(FindFillType(FILL_LINEAR_GRADIENT)->bShapeNeedsFilled);
    EXPECT_TRUE(FindFillType(FILL_RADIAL_GRADIENT)->bShapeNeedsFilled);
    // The fill types run from 0 to 7, so 8 is the first value without a row and must give null
    // instead of reading past the table.
    EXPECT_EQ(FindFillType(8), nullptr);

    int32_t expectedEffect = 0;
    for (const EffectTypeInfo& e : kEffectTypes)
        EXPECT_EQ(e.nEffect, expectedEffect++);
    EXPECT_EQ(expectedEffect, 17);
    EXPECT_EQ(FindEffectType(EFFECT_BITMAP_SHADOW)->body, BODY_REPLACED);
    EXPECT_EQ(FindEffectType(EFFECT_CAST_SHADOW)->body, BODY_AFTER_EFFECT);
    EXPECT_EQ(FindEffectType(EFFECT_DOUBLE_LINE)->body, BODY_REPLACED);
    EXPECT_EQ(FindEffectType(-1), nullptr);
}

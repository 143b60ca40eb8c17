// Copying and applying styles: Get Style, Apply Style and the style tool by kind, the style
// template, gradient presets, transparency, No Fill and the two toggles.
#include "core/ColorHelpers.h"
#include "platform/mfc/VirtualKey.h"
#include "view/EditCommandsFixture.h"

#include <cmath>

namespace {
// A curve whose own stroke setting and extra settings live in its class.
class StandInCurve : public ToolObject {
public:
    // Fixes the kind to OBJ_CURVE, the kind under which SetUp registers kCurveStyleOps. The casts
    // in that table rely on this pairing.
    StandInCurve() : ToolObject(OBJ_CURVE) {}
    // Memberwise copying takes nStrokeStyle and aOwnExtra along, which CopyWithCurves needs.
    StandInCurve(const StandInCurve&) = default;
    int32_t nStrokeStyle = 0;
    int32_t aOwnExtra[3] = {0, 0, 0};
};

// The view gets this function as its object copier. Curves are tested for first so that the copy
// is a full StandInCurve with its own stroke and extra settings; other objects go to the fixture's
// CopyStandIn.
CDiagramObject* CopyWithCurves(const CDiagramObject& o)
{
    if (const auto* c = dynamic_cast<const StandInCurve*>(&o))
        return new StandInCurve(*c);
    return CopyStandIn(o);
}

// The operations table for OBJ_CURVE. Its callbacks cast with static_cast and check nothing, so in
// these tests an object of that kind must be a StandInCurve, made by AddCurve. The table has
// static lifetime because SetObjectEditOps is given its address.
const ObjectEditOps kCurveStyleOps = [] {
    ObjectEditOps ops;
    // Hits by bounding rectangle alone. PtInRect counts the left and top edges as inside but not
    // the right and bottom ones.
    ops.hitTest = [](CPageViewServices&, CDiagramObject& o, CPoint p) -> BOOL { return o.m_rcBounds.PtInRect(p); };
    ops.copyOwnStyle = [](const CDiagramObject& from, CDiagramObject& to) {
        static_cast<StandInCurve&>(to).nStrokeStyle = static_cast<const StandInCurve&>(from).nStrokeStyle;
    };
    // Copies exactly three values out of the curve's own array; writeStyleExtra puts three back.
    // Both sides must keep that length.
    ops.readStyleExtra = [](const CDiagramObject& c, int32_t out[3]) {
        std::copy(std::begin(static_cast<const StandInCurve&>(c).aOwnExtra),
                  std::end(static_cast<const StandInCurve&>(c).aOwnExtra), out);
    };
    ops.writeStyleExtra = [](CDiagramObject& c, const int32_t in[3]) {
        std::copy(in, in + 3, static_cast<StandInCurve&>(c).aOwnExtra);
    };
    return ops;
}();

class StylesTest : public EditCommandsTest {
public:
    void SetUp() override
    {
        // The base goes first, so the curve-aware copier set next is the one in force during the
        // test.
        EditCommandsTest::SetUp();
        CZeltoView::SetObjectCopier(&CopyWithCurves);
        SetObjectEditOps(OBJ_CURVE, &kCurveStyleOps);
    }
    void TearDown() override
    {
        // The table is registered per kind outside the view, so it has to be taken out again or
        // later tests would still find it for OBJ_CURVE.
        SetObjectEditOps(OBJ_CURVE, nullptr);
        EditCommandsTest::TearDown();
    }
    // Appends straight to the object list: no undo step is recorded and the current object is not
    // set. Tests therefore count steps from 0 and assign m_pCurrent themselves.
    StandInCurve* AddCurve(CRect bounds, bool selected = false)
    {
        auto* c = new StandInCurve;
        c->m_rcBounds = bounds;
        c->m_bSelected = selected;
        m_view->m_objects.AddTail(c);
        return c;
    }
    // Like AddCurve, but with a real CDrawObject. No kind is set here; the copied style of such an
    // object reports OBJ_SHAPE as its source.
    CDrawObject* AddShape(CRect bounds, bool selected = false)
    {
        auto* s = new CDrawObject;
        s->m_rcBounds = bounds;
        s->m_bSelected = selected;
        m_view->m_objects.AddTail(s);
        return s;
    }
};

// Gives every styled attribute a value no object has by default.
void GiveStyle(CDiagramObject& o)
{
    o.m_fLineWidth = 3.0f;
    o.m_clrLine = RGB(255, 0, 0);
    o.m_nDashStyle = 2;
    o.m_bFilled = TRUE;
    o.m_clrFill = RGB(0, 255, 0);
    o.m_nFillType = 2;
    o.m_clrFill2 = RGB(1, 2, 3);
    o.m_nGradientAngle = 45;
    o.m_fGradientOffsetX = 4.0f;
    o.m_nPattern = 7;
    o.m_nPatternTileW = 30;
    o.m_nEffect = 2;
    o.m_nShadowOffsetX = 9;
    o.m_nLightIntensity = 5;
    o.m_nRepeatCount = 4;
    o.m_nPerspective = 1;
    // Travels with the curve's stroke group: the first test finds 3 on a second curve and 0 on a
    // shape.
    o.m_nBrushMode = 3;
}

// Follows a style on its whole way: OnGetStyle reads the current object into m_copiedStyle and
// ApplyCopiedStyle writes it to a target, choosing the groups by the kinds of source and target.
TEST_F(StylesTest, ACurveStyleOnAShapeCarriesEveryGroupButTheCurveStroke)
{
    StandInCurve* curve = AddCurve(CRect(0, 0, 50, 50));
    GiveStyle(*curve);
    curve->nStrokeStyle = 6;
    curve->aOwnExtra[0] = 11;
    curve->aOwnExtra[1] = 12;
    curve->aOwnExtra[2] = 13;
    CDrawObject* shape = AddShape(CRect(100, 0, 150, 50));
    m_view->m_pCurrent = curve;
    m_view->OnGetStyle();
    // 33 is the mode of the style tool, which Get Style arms as a side effect.
    EXPECT_EQ(m_view->m_nToolMode, 33);
    m_view->ApplyCopiedStyle(shape);
    EXPECT_FLOAT_EQ(shape->m_fLineWidth, 3.0f);
    EXPECT_EQ(shape->m_clrLine, RGB(255, 0, 0));
    EXPECT_EQ(shape->m_nDashStyle, 2);
    EXPECT_TRUE(shape->m_bFilled);
    EXPECT_EQ(shape->m_clrFill, RGB(0, 255, 0));
    EXPECT_EQ(shape->m_nFillType, 2);
    EXPECT_EQ(shape->m_clrFill2, RGB(1, 2, 3));
    EXPECT_EQ(shape->m_nGradientAngle, 45);
    EXPECT_FLOAT_EQ(shape->m_fGradientOffsetX, 4.0f);
    EXPECT_EQ(shape->m_nPattern, 7);
    EXPECT_EQ(shape->m_nPatternTileW, 30);
    EXPECT_EQ(shape->m_nEffect, 2);
    EXPECT_EQ(shape->m_nShadowOffsetX, 9);
    EXPECT_EQ(shape->m_nLightIntensity, 5);
    EXPECT_EQ(shape->m_nRepeatCount, 4);
    EXPECT_EQ(shape->m_nPerspective, 1);
    // The curve's own extra settings land in the shape's base settings.
    EXPECT_EQ(shape->m_nStyleSetting1, 11);
    EXPECT_EQ(shape->m_nStyleSetting3, 13);
    EXPECT_EQ(shape->m_nBrushMode, 0) << "no curve stroke settings on a shape";
    // A curve takes the stroke, its own extra settings and the rest back.
    StandInCurve* other = AddCurve(CRect(200, 0, 250, 50));
    // Applying does not use up the copied style, so the same one can go to a second target. Here
    // source and target are both curves, and the stroke group is written as well.
    m_view->ApplyCopiedStyle(other);
    EXPECT_EQ(other->nStrokeStyle, 6);
    EXPECT_EQ(other->m_nBrushMode, 3);
    EXPECT_EQ(other->aOwnExtra[1], 12);
    EXPECT_EQ(other->m_nLightIntensity, 5);
}

// All three targets are selected and unlocked, so what stays unchanged does so because of its
// kind.
TEST_F(StylesTest, ASymbolStyleChangesOnlySymbols)
{
    ToolObject* source = Add(OBJ_SYMBOL, CRect(0, 0, 10, 10));
    source->m_clrLine = RGB(255, 0, 0);
    source->m_nPatternTileW = 30; // pattern tiles are not written to symbols
    ToolObject* shape = Add(OBJ_SHAPE, CRect(20, 0, 30, 10), true);
    ToolObject* symbol = Add(OBJ_SYMBOL, CRect(40, 0, 50, 10), true);
    ToolObject* image = Add(OBJ_IMAGE, CRect(60, 0, 70, 10), true);
    m_view->m_pCurrent = source;
    m_view->OnGetStyle();
    // The source is not selected; Apply Style starts from the current object, which must now be
    // one of the targets.
    m_view->m_pCurrent = symbol;
    m_view->OnApplyStyle();
    EXPECT_EQ(symbol->m_clrLine, RGB(255, 0, 0));
    EXPECT_EQ(symbol->m_nPatternTileW, 0);
    EXPECT_EQ(shape->m_clrLine, 0u);
    EXPECT_EQ(image->m_clrLine, 0u);
    // One step covers the whole selection, however many objects it holds.
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
    EXPECT_EQ(LastStep().nAction, 3);
    EXPECT_EQ(LastStep().pBefore.size(), 2u); // the shape is recorded, the image is not
    // Apply Style also clears the selection, here from three objects to none.
    EXPECT_EQ(m_view->CountSelected(), 0);
}

// A table gives no style: the one copied before from the shape stays in m_copiedStyle and is what
// the tool applies next.
TEST_F(StylesTest, GetStyleOnATableOnlyArmsTheTool)
{
    CDrawObject* shape = AddShape(CRect(0, 0, 10, 10));
    shape->m_clrLine = RGB(0, 0, 255);
    m_view->m_pCurrent = shape;
    m_view->OnGetStyle();
    ToolObject* table = Add(OBJ_TABLE, CRect(20, 0, 30, 10));
    table->m_clrLine = RGB(9, 9, 9);
    m_view->m_pCurrent = table;
    // Cleared so that the 33 checked below can come only from the second call, not from the first.
    m_view->m_nToolMode = 0;
    m_view->OnGetStyle();
    EXPECT_EQ(m_view->m_nToolMode, 33);
    EXPECT_EQ(m_view->m_copiedStyle.nSourceKind, OBJ_SHAPE);
    CDrawObject* target = AddShape(CRect(40, 0, 50, 10));
    m_view->ApplyCopiedStyle(target);
    EXPECT_EQ(target->m_clrLine, RGB(0, 0, 255));
}

TEST_F(StylesTest, TheStyleToolStylesWhatItHitsAndCountsAStepOnEmptySpace)
{
    CDrawObject* source = AddShape(CRect(0, 0, 10, 10));
    source->m_clrLine = RGB(0, 0, 255);
    StandInCurve* target = AddCurve(CRect(100, 100, 200, 200));
    m_view->m_pCurrent = source;
    m_view->OnGetStyle();
    ASSERT_EQ(m_view->m_nToolMode, 33);
    // Mouse handlers take client coordinates, so the page origin is added. Page point (150, 150)
    // is the middle of the curve's 100..200 square and passes the hit test of kCurveStyleOps.
    m_view->OnLButtonDown(MK_LBUTTON, CPoint(150 + kPageOriginInClient.x, 150 + kPageOriginInClient.y));
    EXPECT_EQ(target->m_clrLine, RGB(0, 0, 255));
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
    EXPECT_EQ(m_view->m_nToolMode, 33) << "the tool stays";
    // (600, 600) lies outside both objects. No style is applied, yet the step is opened and
    // counted, taking the index from 1 to 2.
    m_view->ApplyStyleToolAt(CPoint(600, 600));
    EXPECT_EQ(m_view->GetUndoIndex(), 2);
}

TEST_F(StylesTest, GradientPresetTwoDarkensAWhiteFillAt90Degrees)
{
    CDrawObject* shape = AddShape(CRect(0, 0, 10, 10), true);
    shape->m_clrFill = RGB(255, 255, 255);
    m_view->m_pCurrent = shape;
    m_view->SetSelectionGradientFill(2);
    EXPECT_EQ(shape->m_nFillType, 2);
    EXPECT_EQ(shape->m_nGradientAngle, 90);
    EXPECT_EQ(shape->m_nGradientStyle, 1);
    EXPECT_TRUE(shape->m_bFilled);
    EXPECT_EQ(shape->m_byFill1Alpha, 255);
    EXPECT_EQ(shape->m_byFill2Alpha, 255);
    const COLORREF second = shape->m_clrFill2;
    // Equal channels mean a grey: the white fill lost lightness but gained no tint.
    EXPECT_EQ(GetRValue(second), GetGValue(second));
    EXPECT_EQ(GetGValue(second), GetBValue(second));
    // RGBToHLS is given red in the high byte, while a COLORREF keeps red in the low one, so the
    // channels are reordered first. The low byte of the result must be 195, the 255 of white less
    // 60.
    EXPECT_EQ(RGBToHLS(int32_t((GetRValue(second) << 16) | (GetGValue(second) << 8) | GetBValue(second))) & 0xFF,
              255 - 60);
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
    // Outside 0..24 nothing changes.
    m_view->SetSelectionGradientFill(25);
    // 25 and -1 are the first values beyond either end. The index staying at 1 shows that they do
    // not even record an empty step.
    m_view->SetSelectionGradientFill(-1);
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
}

TEST_F(StylesTest, TheLastGradientPresetIsARadialFillLighterBy60)
{
    CDrawObject* shape = AddShape(CRect(0, 0, 10, 10), true);
    shape->m_clrFill = RGB(0, 0, 128);
    m_view->m_pCurrent = shape;
    m_view->SetSelectionGradientFill(24);
    EXPECT_EQ(shape->m_nFillType, 4);
    EXPECT_EQ(shape->m_nGradientStyle, 17);
    EXPECT_EQ(shape->m_nGradientAngle, 0);
    // The expected colour comes from LightenColor itself, so this checks the amount of 60 and the
    // conversion back to a COLORREF, not the lightening arithmetic.
    EXPECT_EQ(shape->m_clrFill2, ArgbToColorref(LightenColor(RGB(0, 0, 128), 60)));
}

// Shape and table have the same bounds, 200 wide and 100 high, so their differing centres come
// from their kinds alone.
TEST_F(StylesTest, APathGradientTemplateCentresOnTheObject)
{
    CDrawObject* shape = AddShape(CRect(100, 100, 300, 200), true);
    ToolObject* table = Add(OBJ_TABLE, CRect(100, 100, 300, 200), true);
    m_view->m_pCurrent = shape;
    // m_style is the view's style template, separate from the m_copiedStyle that Get Style fills.
    m_view->m_style.nFillType = 3;
    m_view->m_style.clrFill = RGB(255, 0, 0);
    m_view->m_style.clrFill2 = RGB(0, 0, 255);
    m_view->m_style.byFill1Alpha = 200;
    m_view->ApplyStyleToSelection();
    // The middle in page coordinates: (100 + 300) / 2 = 200 and (100 + 200) / 2 = 150.
    EXPECT_FLOAT_EQ(shape->m_ptGradientCenter.X, 200.0f);
    EXPECT_FLOAT_EQ(shape->m_ptGradientCenter.Y, 150.0f);
    // Half the diagonal, about 111.8, so the circle reaches the corners of the bounds.
    EXPECT_FLOAT_EQ(shape->m_fGradientRadius, std::sqrt(200.0f * 200.0f + 100.0f * 100.0f) / 2.0f);
    EXPECT_EQ(shape->m_nGradientStyle, 15);
    ASSERT_EQ(shape->m_gradient.nCount, 3);
    // The stops are ARGB: alpha 200 is C8, followed by red. The first two stops share this colour,
    // so the first fifth of the gradient, up to position 0.2, stays plain.
    EXPECT_EQ(shape->m_gradient.aColors[0], 0xC8FF0000u);
    EXPECT_EQ(shape->m_gradient.aColors[1], 0xC8FF0000u);
    EXPECT_FLOAT_EQ(shape->m_gradient.aPositions[1], 0.2f);
    EXPECT_EQ(shape->m_gradient.aColors[2], 0xFF0000FFu);
    EXPECT_TRUE(shape->m_bFilled);
    // Other kinds keep the centre relative to themselves.
    EXPECT_FLOAT_EQ(table->m_ptGradientCenter.X, 100.0f);
    EXPECT_FLOAT_EQ(table->m_ptGradientCenter.Y, 50.0f);
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
}

TEST_F(StylesTest, FillTypeNoneEndsTheFillToolAndResetsTheHandles)
{
    CDrawObject* shape = AddShape(CRect(0, 0, 10, 10), true);
    shape->m_bFilled = TRUE;
    shape->m_bNoOutline = TRUE;
    shape->m_bInteractiveFill = TRUE;
    shape->m_ptGradientStart = Gdiplus::PointF(3.0f, 3.0f);
    m_view->m_pCurrent = shape;
    // 31 is the mode of the interactive fill tool; a template without a fill has to leave it,
    // since there are no handles left to drag.
    m_view->m_nToolMode = 31;
    m_view->m_style.nFillType = 0;
    m_view->ApplyStyleToSelection();
    EXPECT_FALSE(shape->m_bFilled);
    EXPECT_FALSE(shape->m_bNoOutline);
    EXPECT_FALSE(shape->m_bInteractiveFill);
    // -1 is the value for a gradient point that is not set.
    EXPECT_FLOAT_EQ(shape->m_ptGradientStart.X, -1.0f);
    EXPECT_EQ(m_view->m_nToolMode, 0);
}

TEST_F(StylesTest, TransparencySetsTheAlphaWithoutAStep)
{
    ToolObject* shape = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    // Called before the test names a current object. The step count at the end covers this call
    // too.
    m_view->SetCurrentTransparency(100);
    m_view->m_pCurrent = shape;
    m_view->SetCurrentTransparency(100);
    EXPECT_EQ(shape->m_byFillAlpha, 100);
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
}

// The three objects differ in one respect each: the shape takes all commands, the image is another
// kind and the third is locked.
TEST_F(StylesTest, NoFillAndTheOutlineAndWindingToggles)
{
    ToolObject* shape = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    ToolObject* image = Add(OBJ_IMAGE, CRect(20, 0, 30, 10), true);
    ToolObject* locked = Add(OBJ_SHAPE, CRect(40, 0, 50, 10), true);
    locked->m_bLocked = TRUE;
    for (ToolObject* o : {shape, image, locked})
        o->m_bFilled = TRUE;
    m_view->m_pCurrent = shape;
    m_view->OnNoFill();
    EXPECT_FALSE(shape->m_bFilled);
    // The image is passed over for its kind and the last object for its lock, though both are
    // selected.
    EXPECT_TRUE(image->m_bFilled);
    EXPECT_TRUE(locked->m_bFilled);
    EXPECT_EQ(m_view->GetUndoIndex(), 1);

    // The outline toggle takes every selected, unlocked kind once its current object is one.
    m_view->OnToggleOutline();
    EXPECT_TRUE(shape->m_bNoOutline);
    EXPECT_TRUE(image->m_bNoOutline);
    EXPECT_FALSE(locked->m_bNoOutline);
    m_view->m_pCurrent = image;
    m_view->OnToggleOutline();
    // Had the toggle run, the shape would have gone back to FALSE.
    EXPECT_TRUE(shape->m_bNoOutline) << "an image as current object toggles nothing";

    m_view->m_pCurrent = shape;
    m_view->OnToggleWindingFill();
    // OnNoFill above took the shape's fill away, so the winding toggle leaves its mode at 0. The
    // image kept its fill and can be toggled below.
    EXPECT_EQ(shape->m_nFillMode, 0) << "only a filled object";
    m_view->m_pCurrent = image;
    m_view->OnToggleWindingFill();
    EXPECT_EQ(image->m_nFillMode, 1);
    m_view->OnToggleWindingFill();
    EXPECT_EQ(image->m_nFillMode, 0);
}
}

/*
 * Checks the view's effect, shadow, line and shape-parameter setters on a headless page. Some
 * setters work on the current object, others on the selection, and the selection setters also need
 * a current object before they act. The tests put objects on the page, call setters through View()
 * and read the fields back. The undo index serves as a second witness: it grows by one when a
 * setter applies and stays put when the setter refuses.
 */
#include "ToolsFixture.h"

#include <functional>

namespace {
class EffectSetters : public ToolsTest {
public:
    // Relies on AppendObject making the shape current: tests that call a setter straight after
    // AddShape do not set m_pCurrent themselves.
    CDrawObject* AddShape(bool selected = true)
    {
        auto* s = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), FALSE, RGB(4, 5, 6), 10, 10, 60, 60);
        s->m_bSelected = selected;
        View().AppendObject(s);
        return s;
    }
    // Ask again after a setter or an undo instead of keeping the pointer, since an undo makes a
    // restored copy the current object.
    CDiagramObject* Current() { return View().m_pCurrent; }
};

TEST_F(EffectSetters, GlossStyleChoosesTheFillType)
{
    AddShape();
    // Styles 1, 2, 7 and 8 give fill type 4, styles 3 to 5 give 2, and the other styles listed
    // give 1. All rows run on the same shape, so style 6 after style 5 must write 1 over the 2
    // left there.
    const struct {
        int style, fillType;
    } rows[] = {{1, 4}, {2, 4}, {7, 4}, {8, 4}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {9, 1}, {0, 1}};
    for (const auto& r : rows) {
        View().SetGlossEffect(r.style);
        EXPECT_EQ(Current()->m_nEffect, 15) << r.style;
        EXPECT_EQ(Current()->m_nEffectStyle, r.style);
        EXPECT_EQ(Current()->m_nFillType, r.fillType) << r.style;
    }
}

TEST_F(EffectSetters, CurrentObjectSettersNeedAShapeCurveSymbolOrTextArt)
{
    // An image, a text, a table: nothing changes and no step is recorded.
    for (int kind : {OBJ_IMAGE, OBJ_TEXT, OBJ_TABLE}) {
        ToolObject* o = Add(kind);
        View().m_pCurrent = o;
        // Read after Add, so that only steps recorded by the setters can move the index.
        const int before = View().GetUndoIndex();
        View().SetGlossEffect(1);
        View().SetBevelShadow(9, 8, 0x565656, 10, 100, 225, 50);
        View().SetCastShadow(3, 1.0f, 0xC0C0C0, 0, 0, 2.0f, 0.78f);
        View().SetFancy3DEffect(40, 0xFF, 0xFFFF00);
        View().SetExtrudeEffect(50, 10, 10, 0, 2, 1, 0x404000, FALSE);
        // Touches neither m_nEffect nor m_n3DMode in the checks below, so only the undo index
        // would show that this call went through.
        View().SetShapeParameters(10, 90, 50, 25);
        EXPECT_EQ(o->m_nEffect, 0) << kind;
        EXPECT_EQ(o->m_n3DMode, 0) << kind;
        EXPECT_EQ(View().GetUndoIndex(), before) << kind;
    }
    // A curve takes the effects, but the shape parameters are a shape's alone.
    ToolObject* curve = Add(OBJ_CURVE);
    View().m_pCurrent = curve;
    View().SetCastShadow(3, 1.0f, 0xC0C0C0, 4, 5, 2.0f, 0.78f);
    EXPECT_EQ(curve->m_nEffect, 4);
    // Taken after the shadow was applied, so the comparison covers SetShapeParameters alone.
    const int before = View().GetUndoIndex();
    View().SetShapeParameters(10, 90, 50, 25);
    EXPECT_EQ(View().GetUndoIndex(), before);
}

TEST_F(EffectSetters, SelectionShadowDirectionAndOffsets)
{
    CDrawObject* shape = AddShape();
    // The signs of dx and dy choose the direction and the offsets keep only the magnitudes: (-4,
    // 6) gives direction 3 with offsets 4 and 6. A dx of 0 counts with the negative side, so (0,
    // 5) is also 3. Perspective overrides the signs with direction 5, and gives effect 1 even
    // though soft is FALSE.
    const struct {
        int dx, dy;
        BOOL soft, perspective;
        int effect, dir, ox, oy;
    } rows[] = {
        {3, 3, FALSE, FALSE, 2, 1, 3, 3},   {-3, -3, FALSE, FALSE, 2, 2, 3, 3}, {3, -3, FALSE, FALSE, 2, 4, 3, 3},
        {-4, 6, FALSE, FALSE, 2, 3, 4, 6},  {0, 5, TRUE, FALSE, 1, 3, 0, 5},    {3, 3, FALSE, TRUE, 1, 5, 3, 3},
    };
    for (const auto& r : rows) {
        // 0x119 is 281, too wide for the alpha byte. Masking leaves 0x19, or 25, where clamping
        // would have given 255.
        View().SetSelectionShadow(0xC0C0C0, r.dx, r.dy, 0x119, r.soft, r.perspective);
        shape = static_cast<CDrawObject*>(Current());
        EXPECT_EQ(shape->m_nEffect, r.effect) << r.dx << "," << r.dy;
        EXPECT_EQ(shape->m_nShadowDir, r.dir) << r.dx << "," << r.dy;
        EXPECT_EQ(shape->m_nShadowOffsetX, r.ox);
        EXPECT_EQ(shape->m_nShadowOffsetY, r.oy);
        EXPECT_EQ(shape->m_byShadowAlpha, 0x19);  // the low byte
        EXPECT_EQ(shape->m_clrShadow, 0xC0C0C0u);
    }
}

TEST_F(EffectSetters, SelectionSettersSkipLockedAndOtherKinds)
{
    // Reads go through the pointers taken here even after several setters have run, so the
    // selection setters must change the objects in place.
    CDrawObject* shape = AddShape();
    ToolObject* table = Add(OBJ_TABLE, CRect(0, 0, 10, 10), true);
    ToolObject* image = Add(OBJ_IMAGE, CRect(0, 0, 10, 10), true);
    ToolObject* connector = Add(OBJ_CONNECTOR, CRect(0, 0, 10, 10), true);
    ToolObject* locked = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    locked->m_bLocked = TRUE;
    // The fill and the no-outline flag start as TRUE so that a setter which clears either of them
    // on a locked object is caught below.
    locked->m_bFilled = TRUE;
    locked->m_bNoOutline = TRUE;
    // The selection setters need a current object, and it must be one that is not locked, so the
    // choice is not left to the Add calls.
    View().m_pCurrent = shape;

    View().SetSelectionShadow(0x123456, 3, 3, 255, FALSE, FALSE);
    EXPECT_EQ(shape->m_nEffect, 2);
    EXPECT_EQ(table->m_nEffect, 2);
    EXPECT_EQ(image->m_nEffect, 0);  // an image takes no hard shadow
    View().SetSelectionLineColor(0x0000FF, FALSE);
    EXPECT_EQ(shape->m_clrLine, 0x0000FFu);
    EXPECT_NE(connector->m_clrLine, 0x0000FFu);  // connectors only when asked
    View().SetSelectionLineColor(0x00FF00, TRUE);
    EXPECT_EQ(connector->m_clrLine, 0x00FF00u);
    View().SetSelectionLineWidth(6, FALSE);
    EXPECT_EQ(shape->m_fLineWidth, 6.0f);
    EXPECT_NE(connector->m_fLineWidth, 6.0f);
    // Takes no connector flag, unlike colour and width: selected connectors follow the style every
    // time.
    View().SetSelectionLineStyle(3);
    EXPECT_EQ(connector->m_nDashStyle, 3);
    View().SetSelectionShadowColor(0x654321);
    // The image refused the hard shadow above, yet it still takes a shadow colour.
    EXPECT_EQ(image->m_clrShadow, 0x654321u);
    View().ClearSelectionFill();

    // The locked object keeps every field.
    EXPECT_EQ(locked->m_nEffect, 0);
    EXPECT_EQ(locked->m_clrShadow, 0u);
    EXPECT_EQ(locked->m_clrLine, 0u);
    EXPECT_TRUE(locked->m_bNoOutline);
    EXPECT_EQ(locked->m_nDashStyle, 0);
    EXPECT_TRUE(locked->m_bFilled);

    // Without a current object the selection setters do nothing.
    View().m_pCurrent = nullptr;
    const int before = View().GetUndoIndex();
    View().SetSelectionShadow(0x123456, 3, 3, 255, FALSE, FALSE);
    View().SetSelectionLineColor(0, TRUE);
    View().SetSelectionLineWidth(1, TRUE);
    View().SetSelectionLineStyle(1);
    View().SetSelectionShadowColor(0);
    EXPECT_EQ(View().GetUndoIndex(), before);
}

// Each setter is one step, and undoing it gives the shape back as it was.
TEST_F(EffectSetters, EachSetterIsOneUndoStep)
{
    using Setter = std::function<void(CZeltoView&)>;
    // The changed predicate is used twice, expected true after the setter and false after the
    // undo. A new row therefore needs values that differ from those AddShape gives, or its second
    // check fails.
    const struct {
        const char* name;
        Setter run;
        std::function<bool(const CDrawObject&)> changed;
    } rows[] = {
        {"gloss", [](CZeltoView& v) { v.SetGlossEffect(3); }, [](const CDrawObject& s) { return s.m_nEffect == 15; }},
        {"bevel", [](CZeltoView& v) { v.SetBevelShadow(9, 8, 0x565656, 10, 100, 225, 50); },
         [](const CDrawObject& s) { return s.m_nEffect == 9 && s.m_nShadowOffsetY == 10 && s.m_nLightAngle == 225; }},
        // A darkness below 1 is kept as it is.
        {"cast", [](CZeltoView& v) { v.SetCastShadow(3, 0.5f, 0xC0C0C0, 4, 5, 2.0f, 0.78f); },
         [](const CDrawObject& s) {
             return s.m_nEffect == 4 && s.m_fShadowDarkness == 0.5f && s.m_fCastScaleX == 2.0f && s.m_nShadowOffsetY == 5;
         }},
        {"fancy", [](CZeltoView& v) { v.SetFancy3DEffect(40, 0xFF, 0xFFFF00); },
         [](const CDrawObject& s) { return s.m_n3DMode == 3 && s.m_f3DDepth == 40.0f && s.m_clrFill2 == 0xFFFF00; }},
        {"extrude", [](CZeltoView& v) { v.SetExtrudeEffect(50, 10, 20, 30, 2, 1, 0x404000, TRUE); },
         [](const CDrawObject& s) {
             return s.m_n3DMode == 1 && s.m_n3DScale == 8 && s.m_n3DAxisZ == 30 && s.m_b3DOutline;
         }},
        {"parameters", [](CZeltoView& v) { v.SetShapeParameters(10, 90, 50, 25); },
         [](const CDrawObject& s) {
             // The last two arguments are percentages stored as fractions: 50 becomes 0.5 and 25
             // becomes 0.25.
             return s.m_nStartAngle == 10 && s.m_nShapeAngle == 90 && s.m_fAdjust1 == 0.5f && s.m_fAdjust2 == 0.25f;
         }},
        {"shadow", [](CZeltoView& v) { v.SetSelectionShadow(0xC0C0C0, -4, 6, 25, TRUE, FALSE); },
         [](const CDrawObject& s) { return s.m_nEffect == 1 && s.m_nShadowDir == 3; }},
        {"line colour", [](CZeltoView& v) { v.SetSelectionLineColor(0xFF, TRUE); },
         [](const CDrawObject& s) { return s.m_clrLine == 0xFF; }},
        {"line style", [](CZeltoView& v) { v.SetSelectionLineStyle(2); },
         [](const CDrawObject& s) { return s.m_nDashStyle == 2; }},
        {"line width", [](CZeltoView& v) { v.SetSelectionLineWidth(7, TRUE); },
         [](const CDrawObject& s) { return s.m_fLineWidth == 7.0f; }},
        {"shadow colour", [](CZeltoView& v) { v.SetSelectionShadowColor(0xABCDEF); },
         [](const CDrawObject& s) { return s.m_clrShadow == 0xABCDEF; }},
    };
    // One shape serves all rows, because the undo at the end of each round brings back the
    // starting state.
    AddShape();
    for (const auto& r : rows) {
        const int before = View().GetUndoIndex();
        r.run(View());
        EXPECT_EQ(View().GetUndoIndex(), before + 1) << r.name;
        // Null when the current object is missing or is no longer a shape; the assertion then
        // stops the test before the dereference.
        auto* after = dynamic_cast<CDrawObject*>(Current());
        ASSERT_NE(after, nullptr) << r.name;
        EXPECT_TRUE(r.changed(*after)) << r.name;
        View().OnUndo();
        // Fetched anew, as the pointer from before the undo may no longer be the object on the
        // page.
        auto* undone = dynamic_cast<CDrawObject*>(Current());
        ASSERT_NE(undone, nullptr) << r.name;
        EXPECT_FALSE(r.changed(*undone)) << r.name;
        EXPECT_EQ(View().GetUndoIndex(), before) << r.name;
        // Undo leaves the restored copy current but not necessarily selected.
        undone->m_bSelected = TRUE;
    }
}
}

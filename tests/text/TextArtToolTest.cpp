// The text-art tool: what a new text art is placed with by effect and art style, and a press
// or a pane drop making one creation step.
#include "platform/mfc/VirtualKey.h"
#include "text/CTextArtObject.h"
#include "view/CZeltoView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Collects the text arts in list order, which the style test relies on to tell source from target.
// GetNext moves pos on by itself, and the cast skips other kinds of object. The pointers still
// belong to the view's list, so gather them again after a command that changes it.
std::vector<CTextArtObject*> Arts(CZeltoView& v)
{
    std::vector<CTextArtObject*> out;
    for (POSITION pos = v.m_objects.GetHeadPosition(); pos;)
        if (auto* a = dynamic_cast<CTextArtObject*>(static_cast<CDiagramObject*>(v.m_objects.GetNext(pos))))
            out.push_back(a);
    return out;
}

} // namespace

// Every row gets a new view, so no setting leaks from one placement into the next. The lambda
// checks what is special to the row, and the loop below checks what all rows have in common.
TEST(TextArtTool, PlacedWithTheSettingsOfItsEffectOrArtStyle)
{
    using Check = std::function<void(const CTextArtObject&)>;
    const struct {
        const char* name;
        int32_t style, effect, variant;
        Check check;
    } cases[] = {
        {"plain", 1, 0, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_strText.ToQString(), "WORD ART");
             // The press point (40, 60) becomes the top left corner and the box is 250 by 200,
             // hence 290 and 260.
             EXPECT_EQ(a.m_rcBounds, CRect(40, 60, 290, 260));
             EXPECT_EQ(a.m_n3DMode, 0);
             EXPECT_FALSE(a.m_bItalic);
         }},
        {"outlined", 2, 0, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_clrLine2, 0u);
             // Colours here are COLORREF values with red in the low byte: 0x00FFFF is yellow, over
             // a black second outline.
             EXPECT_EQ(a.m_clrLine, 0x00FFFFu);
             EXPECT_EQ(a.m_fLineWidth, 8.0f);
         }},
        {"outlined grey", 3, 0, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_clrLine2, 0xFFFFFFu);
             EXPECT_EQ(a.m_clrLine, 0x606060u);
             EXPECT_EQ(a.m_fLineWidth, 8.0f);
         }},
        {"lit bevel", 1, 8, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_clrShadow, 0x0000FFu);
             EXPECT_EQ(a.m_nLightAngle, 180);
             EXPECT_EQ(a.m_nLightIntensity, 100);
             EXPECT_EQ(a.m_nShadowOffsetX, 10);
             EXPECT_TRUE(a.m_bItalic);
         }},
        {"blurred yellow", 1, 11, 0, [](const CTextArtObject& a) {
             // The variant chooses the colour pair for this effect: yellow, white or red, with a
             // darker tone of it as the shadow.
             EXPECT_EQ(a.m_clrFill, 0x00FFFFu);
             EXPECT_EQ(a.m_clrShadow, 0x00D7FFu);
             EXPECT_EQ(a.m_nShadowOffsetX, 6);
             EXPECT_TRUE(a.m_bItalic);
         }},
        {"blurred white", 1, 11, 1, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_clrFill, 0xFFFFFFu);
             EXPECT_EQ(a.m_clrShadow, 0xE1E1E1u);
         }},
        {"blurred red", 1, 11, 2, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_clrFill, 0x0000FFu);
             EXPECT_EQ(a.m_clrShadow, 0x0000D3u);
         }},
        {"blurred, unknown variant: the style's defaults", 1, 11, 3, [](const CTextArtObject& a) {
             // A variant past 2 gets none of the effect's settings, so the shadow keeps its grey,
             // the offset stays 0 instead of 6, and the text stays upright.
             EXPECT_EQ(a.m_clrShadow, 0x7F7F7Fu);
             EXPECT_EQ(a.m_nShadowOffsetX, 0);
             EXPECT_FALSE(a.m_bItalic);
         }},
        {"stroked outline", 1, 7, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_clrShadow, 0x008000u);
             EXPECT_EQ(a.m_nShadowOffsetX, 10);
             // The fill is switched off here, so the letters show through their strokes alone.
             EXPECT_FALSE(a.m_bFilled);
             EXPECT_EQ(a.m_nEffectStyle, 5);
         }},
        {"inner glow", 1, 12, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_clrShadow, 0x000080u);
             EXPECT_EQ(a.m_nShadowOffsetX, 8);
             EXPECT_TRUE(a.m_bItalic);
         }},
        {"shaded bevel", 1, 13, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_nShadowOffsetX, 10);
             EXPECT_EQ(a.m_nLightAngle, 180);
         }},
        {"inset bevel", 1, 14, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_nShadowOffsetX, 16);
             EXPECT_EQ(a.m_nLightIntensity, 100);
         }},
        {"extruded 5", 5, 0, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_strText.ToQString(), "3D");
             // Extruded text gets a box 600 wide instead of 250, at the same height of 200.
             EXPECT_EQ(a.m_rcBounds, CRect(40, 60, 640, 260));
             EXPECT_EQ(a.m_n3DAxisX, 350);
             EXPECT_EQ(a.m_n3DAxisY, 350);
             EXPECT_EQ(a.m_n3DMode, 1);
             EXPECT_EQ(a.m_f3DDepth, 50.0f);
             EXPECT_EQ(a.m_n3DScale, 8);
             EXPECT_EQ(a.m_clrFill2, 0x404000u);
             // Mode 1 paints from a built model, so placing the object must already have built it.
             EXPECT_NE(a.m_p3DModel, nullptr);
         }},
        {"extruded 13", 13, 0, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_n3DAxisX, 15);
             EXPECT_EQ(a.m_n3DAxisY, -15);
             EXPECT_EQ(a.m_n3DAxisZ, -10);
         }},
        {"stepped 14", 14, 0, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_strText.ToQString(), "3D");
             EXPECT_EQ(a.m_rcBounds, CRect(40, 60, 290, 260));
             // Stepped text uses 3D mode 3 and keeps the ordinary 250 by 200 box, though its text
             // is "3D" as well.
             EXPECT_EQ(a.m_n3DMode, 3);
             EXPECT_EQ(a.m_f3DDepth, 40.0f);
             EXPECT_EQ(a.m_clrFill2, 0x00FFFFu);
             EXPECT_EQ(a.m_clrFill, 0x0000FFu);
         }},
        {"stepped 15", 15, 0, 0, [](const CTextArtObject& a) { EXPECT_EQ(a.m_clrFill, 0xFFB848u); }},
        {"stepped 17", 17, 0, 0, [](const CTextArtObject& a) {
             EXPECT_EQ(a.m_clrFill2, 0xC0C0C0u);
             EXPECT_EQ(a.m_clrFill, 0xFFFFFFu);
         }},
        {"an effect's settings replace the style's", 5, 8, 0, [](const CTextArtObject& a) {
             // The loop still finds style 5 stored in the object, yet effect 8 decides the
             // settings: no 3D mode and the ordinary text.
             EXPECT_EQ(a.m_n3DMode, 0);
             EXPECT_EQ(a.m_strText.ToQString(), "WORD ART");
         }},
    };
    for (const auto& c : cases) {
        CZeltoView v;
        // The text-art tool is made active first, so that the final check for mode 0 shows that
        // placing puts it away.
        v.m_nToolMode = 13;
        v.m_nNewArtStyle = c.style;
        v.m_nNewArtSubStyle = 19;
        v.m_nNewArtEffect = c.effect;
        v.m_nNewArtEffectVariant = c.variant;
        EXPECT_TRUE(v.PlaceTextArt(40, 60)) << c.name;
        const std::vector<CTextArtObject*> arts = Arts(v);
        // Stops before arts[0] is read from an empty list; two objects would mean one placement
        // had run twice.
        ASSERT_EQ(arts.size(), 1u) << c.name;
        const CTextArtObject& a = *arts[0];
        // The lambdas' expectations carry no message of their own, so this trace names the row in
        // their failures.
        SCOPED_TRACE(c.name);
        // What every text art is placed with.
        EXPECT_EQ(a.m_nArtStyle, c.style);
        EXPECT_EQ(a.m_nArtSubStyle, 19);
        EXPECT_EQ(a.m_nEffect, c.effect);
        EXPECT_EQ(a.m_nFontSize, 100);
        EXPECT_EQ(a.m_strFontFace.ToQString(), "Verdana");
        EXPECT_EQ(a.m_nFillType, 1);
        EXPECT_EQ(a.m_nAlign, 1);
        EXPECT_FALSE(a.m_bNoOutline);
        c.check(a);
        EXPECT_EQ(v.m_pCurrent, arts[0]);
        EXPECT_EQ(v.m_nToolMode, 0);
    }
}

// Both ways of placing must leave the same trace in the undo history: one step, with action 4, for
// one object.
TEST(TextArtTool, APressOrADropMakesOneCreationStep)
{
    for (bool drop : {false, true}) {
        CZeltoView v;
        v.m_nNewArtStyle = 22;
        v.m_nNewArtSubStyle = 27;
        if (drop) {
            // A drop goes by the tool group and does not need the tool mode, which is left unset
            // on this path.
            v.m_nToolGroup = 14;
            v.DropShapeAt(0, 100, 100);
        } else {
            v.m_nToolMode = 13;
            // Press and release at the same point, a plain click: the release must not add a
            // second object or a second undo step.
            v.OnLButtonDown(MK_LBUTTON, CPoint(100, 100));
            v.OnLButtonUp(MK_LBUTTON, CPoint(100, 100));
        }
        ASSERT_EQ(Arts(v).size(), 1u) << drop;
        EXPECT_EQ(v.GetUndoIndex(), 1) << drop;
        EXPECT_EQ(v.GetUndoStep(0).nAction, 4) << drop;
        EXPECT_EQ(v.m_nToolMode, 0);
        // One Undo takes it away, Redo brings back the warped text.
        v.OnUndo();
        EXPECT_TRUE(Arts(v).empty()) << drop;
        v.OnRedo();
        ASSERT_EQ(Arts(v).size(), 1u) << drop;
        // The sub-style is read from a freshly gathered list, as the object redone need not be the
        // one first placed.
        EXPECT_EQ(Arts(v)[0]->m_nArtSubStyle, 27);
    }
}

TEST(TextArtTool, GetAndApplyStyleCarryTheStyleAndFont)
{
    CZeltoView v;
    v.m_nNewArtStyle = 22;
    v.m_nNewArtSubStyle = 27;
    v.PlaceTextArt(10, 10);
    // The view's settings are read at the moment of placing, so changing them between the two
    // calls gives a warped source and a plain target.
    v.m_nNewArtStyle = 1;
    v.m_nNewArtSubStyle = 0;
    v.PlaceTextArt(10, 300);
    std::vector<CTextArtObject*> arts = Arts(v);
    ASSERT_EQ(arts.size(), 2u);
    CTextArtObject& source = *arts[0];
    CTextArtObject& target = *arts[1];
    // These values differ from what a new text art is placed with (size 100, Verdana, alignment
    // 1), so finding them on the target proves they were carried over.
    source.m_bItalic = TRUE;
    source.m_nFontSize = 64;
    source.m_strFontFace = CString("Liberation Serif");
    source.m_nAlign = 2;
    v.m_pCurrent = &source;
    // Takes the style from the current object, so the source has to be current now and the target
    // only afterwards. The edits above must come before this call to be picked up.
    v.OnGetStyle();
    // The target is made both selected and current before the style is applied to it.
    target.m_bSelected = TRUE;
    v.m_pCurrent = &target;
    v.OnApplyStyle();
    EXPECT_EQ(target.m_nArtStyle, 22);
    EXPECT_EQ(target.m_nArtSubStyle, 27);
    EXPECT_TRUE(target.m_bItalic);
    EXPECT_EQ(target.m_nFontSize, 64);
    EXPECT_EQ(target.m_strFontFace.ToQString(), "Liberation Serif");
    EXPECT_EQ(target.m_nAlign, 2);
    EXPECT_EQ(target.m_strText.ToQString(), "WORD ART") << "the text is not a style";
}

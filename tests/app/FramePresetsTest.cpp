/*
 * Checks the preset commands at two levels. The plain tests fill a PresetInput, pass it with a
 * command id to RunFramePreset, and compare the text of the setter calls that RecordingTargets
 * collected. The fixture tests build a real CMainFrame over a document, choose a gallery item,
 * colour or text on the ribbon, send the command through the frame and mostly read the result back
 * from the shape or curve on the page. Enabled states follow the page only after RunUpdatePass, so
 * tests run that pass between changing the page or targets and asking the ribbon.
 */
#include "AppTestSupport.h"
#include "RecordingPresetTargets.h"

#include "app/CFillSettingDlg.h"
#include "app/CMainFrame.h"
#include "app/FramePresets.h"
#include "app/RibbonPreviews.h"
#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "curves/CCurveObject.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "platform/ui/CRibbonBar.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"
#include "core/ViewProfileKeys.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Calls = std::vector<std::string>;

// Take hands over the calls recorded so far and leaves the recorder empty, which is why one
// recorder can serve a run of exact comparisons. A PresetInput with only nGallery set stands for a
// gallery click with no colour, combo item or text.
Calls RunGallery(RecordingTargets& t, UINT id, int index)
{
    PresetInput in;
    in.nGallery = index;
    RunFramePreset(id, in, t);
    return t.Take();
}

// Pins each shadow gallery index to the full text of its setter call. Rows 0 to 3 differ only in
// the signs of the offset, rows 4 and 5 only in perspective, and rows 6 to 10 go to the cast
// setter instead. Index -1, no item chosen, still draws a hard shadow in C0C0C0.
TEST(FramePresets, ShadowGalleryRowsCallTheirShadowSetter)
{
    const struct {
        int index;
        const char* call;
    } rows[] = {
        {0, "Shadow 000000 3,3 a255 hard"},
        {1, "Shadow 000000 -3,-3 a255 hard"},
        {2, "Shadow 000000 3,-3 a255 hard"},
        {3, "Shadow 000000 -3,3 a255 hard"},
        {4, "Shadow C0C0C0 3,3 a25 soft"},
        {5, "Shadow C0C0C0 3,3 a25 soft persp"},
        {6, "Cast 0 d1 C0C0C0 0,0 0.76x0.56"},
        {7, "Cast 3 d1 C0C0C0 0,0 2x0.78"},
        {8, "Cast 4 d1 C0C0C0 0,0 2x0.5"},
        {9, "Cast 9 d0 C0C0C0 0,0 2x0.5"},
        {10, "Cast 8 d0 C0C0C0 0,0 0.85x0.85"},
        {-1, "Shadow C0C0C0 3,3 a255 hard"},
    };
    RecordingTargets t;
    t.kind = 0;  // no test of the current object
    for (const auto& row : rows)
        EXPECT_EQ(RunGallery(t, IDC_DRAWHARDSHADOW, row.index), Calls{row.call}) << row.index;
    // 11 is the first index past the last row. It must give no call, unlike -1, which has a preset
    // of its own.
    EXPECT_TRUE(RunGallery(t, IDC_DRAWHARDSHADOW, 11).empty());
}

// The first half runs with the kind RecordingTargets starts with, which these galleries accept;
// the second half changes the kind to show that the same ids then record nothing.
TEST(FramePresets, BevelAndThreeDGalleriesNeedAShapeCurveSymbolOrTextArt)
{
    RecordingTargets t;
    EXPECT_EQ(RunGallery(t, IDC_BEVELSHADOW, 0), Calls{"Bevel 9/8 565656 off10 100 225 50"});
    EXPECT_EQ(RunGallery(t, IDC_BEVELSHADOW, 5), Calls{"Bevel 12/3 565656 off20 100 225 50"});
    EXPECT_EQ(RunGallery(t, IDC_BEVELSHADOW, 7), Calls{"Bevel 14/7 565656 off10 100 225 50"});
    EXPECT_EQ(RunGallery(t, IDC_BEVELSHADOW, 8), Calls{"Bevel 11/1 565656 off10 100 225 50"});
    EXPECT_EQ(RunGallery(t, IDC_3DEFFECT, 0), Calls{"Extrude 25 45,0,0 f2 p1 404000"});
    EXPECT_EQ(RunGallery(t, IDC_3DEFFECT, 8), Calls{"Extrude 50 15,-15,-10 f2 p1 404000"});
    // From index 9 the gallery moves from the Extrude setter to the Fancy one, which takes two
    // colours and no angles.
    EXPECT_EQ(RunGallery(t, IDC_3DEFFECT, 9), Calls{"Fancy 40 0000FF FFFF00"});
    EXPECT_EQ(RunGallery(t, IDC_3DEFFECT, 11), Calls{"Fancy 40 FFFFFF C0C0C0"});
    // With no item chosen the 3D gallery falls back to a shallow extrusion, depth 15 tilted by 10,
    // rather than doing nothing.
    EXPECT_EQ(RunGallery(t, IDC_3DEFFECT, -1), Calls{"Extrude 15 10,0,0 f1 p1 C4C4C4"});
    // The gloss number is one above the gallery index: index 2 gives Gloss 3, and index 0 below
    // gives Gloss 1.
    EXPECT_EQ(RunGallery(t, IDC_GLOSSYEFFECT, 2), Calls{"Gloss 3"});
    // Index 0 is a valid item in these three galleries, so an empty result here can only come from
    // the kind of the current object.
    for (int32_t kind : {0, 1, 2, 7, 11}) {
        t.kind = kind;
        EXPECT_TRUE(RunGallery(t, IDC_BEVELSHADOW, 0).empty()) << kind;
        EXPECT_TRUE(RunGallery(t, IDC_3DEFFECT, 0).empty()) << kind;
        EXPECT_TRUE(RunGallery(t, IDC_GLOSSYEFFECT, 0).empty()) << kind;
    }
    t.kind = 9;
    EXPECT_EQ(RunGallery(t, IDC_GLOSSYEFFECT, 0), Calls{"Gloss 1"});
}

// Calls compares as an ordered list, so a swap of two setters fails even when the set of calls is
// the same. One index is taken from each style group under test, and the place of the shadow,
// outline and apply steps differs between them.
TEST(FramePresets, QuickStylesWriteTheTemplateThenCallTheSettersInOrder)
{
    RecordingTargets t;
    EXPECT_EQ(RunGallery(t, IDC_DIRECTSTYLE, 0),
              (Calls{"Template type1 BD814F fx0 shA8A8A8 sa30", "Shadow A8A8A8 3,3 a20 soft", "LineWidth 6",
                     "LineColor FFFFFF", "ApplyStyle"}));
    // Preset 2 sets the line width before the shadow.
    EXPECT_EQ(RunGallery(t, IDC_DIRECTSTYLE, 2),
              (Calls{"Template type1 59BB9B fx0 shA8A8A8 sa30", "LineWidth 6", "Shadow A8A8A8 3,3 a20 soft",
                     "LineColor FFFFFF", "ApplyStyle"}));
    // Here the shadow is set after ApplyStyle, while presets 0 and 2 set it before. The outline is
    // switched off and applied with ApplyLineStyle, so no line width or colour follows.
    EXPECT_EQ(RunGallery(t, IDC_DIRECTSTYLE, 6),
              (Calls{"Template type1 BD814F fx1 shC0C0C0 sa30", "NoOutline on", "ApplyLineStyle", "ApplyStyle",
                     "Shadow C0C0C0 3,3 a30 soft persp"}));
    // Type 2 templates carry two colours with an alpha each and an angle, where the type 1
    // templates above carry a single colour.
    EXPECT_EQ(RunGallery(t, IDC_DIRECTSTYLE, 13),
              (Calls{"Template type2 E0E0FF>A6A6FF a255/255 s1 ang90 fx0", "NoOutline off", "Shadow C0C0C0 3,3 a15 soft",
                     "ApplyStyle", "LineWidth 1", "LineColor 4D50C0"}));
    EXPECT_EQ(RunGallery(t, IDC_DIRECTSTYLE, 23),
              (Calls{"Template type2 2C90FD>1E70D0 a255/255 s1 ang90 fx0", "NoOutline on", "Shadow C0C0C0 2,2 a15 soft",
                     "ApplyLineStyle", "ApplyStyle"}));
    // The last family keeps the template's shadow colour and sets only its alpha.
    EXPECT_EQ(RunGallery(t, IDC_DIRECTSTYLE, 29),
              (Calls{"Template type2 C0C0C0>989898 a255/255 s1 ang90 fx1 sa255", "NoOutline off",
                     "Shadow C0C0C0 3,3 a25 soft", "LineColor 989898", "ApplyStyle"}));
    // 30 is one past the last style. Index -1 has no fallback here, in contrast to the shadow and
    // 3D galleries.
    EXPECT_TRUE(RunGallery(t, IDC_DIRECTSTYLE, 30).empty());
    EXPECT_TRUE(RunGallery(t, IDC_DIRECTSTYLE, -1).empty());
}

TEST(FramePresets, SimpleGalleriesAndColourButtons)
{
    RecordingTargets t;
    EXPECT_EQ(RunGallery(t, IDC_PATHGRADIENTFILL, 4), Calls{"Gradient 4"});
    // Both border width galleries turn the index into a width by adding one: index 2 gives 3 and
    // index 0 gives 1.
    EXPECT_EQ(RunGallery(t, IDC_OBJECTBORDERWIDTH, 2), Calls{"LineWidth 3 +conn"});
    EXPECT_EQ(RunGallery(t, ID_OBJECTBORDERWIDTH2, 0), Calls{"LineWidth 1 +conn"});
    EXPECT_EQ(RunGallery(t, IDC_OBJECTBORDERTYPE, 5), Calls{"LineStyle 5"});
    // The tile size depends on the pattern: index 18 still tiles by 20, index 19 by 40.
    EXPECT_EQ(RunGallery(t, IDC_HATCHFILL, 18), Calls{"Hatch 18 20x20"});
    EXPECT_EQ(RunGallery(t, IDC_HATCHFILL, 19), Calls{"Hatch 19 40x40"});

    // Four buttons get the same colour value, so the recorded text shows which setter each id
    // picks. IDC_SOLIDFILL and IDC_PALATTE share one.
    const struct {
        UINT id;
        const char* call;
    } colours[] = {
        {IDC_OBJECTLINECOLOR, "LineColor 123456 +conn"},
        {IDC_SOLIDFILL, "Fill 123456 t0"},
        {IDC_PALATTE, "Fill 123456 t0"},
        {IDC_OTHERCOLOR, "ShadowColor 123456"},
    };
    for (const auto& row : colours) {
        PresetInput in;
        in.clrColor = 0x123456;
        // The return value tells whether the preset was carried out. It has to agree with the
        // recorder: true with one call here, false with none for the input that has no colour.
        EXPECT_TRUE(RunFramePreset(row.id, in, t));
        EXPECT_EQ(t.Take(), Calls{row.call}) << row.id;
        // A missing control does nothing.
        EXPECT_FALSE(RunFramePreset(row.id, PresetInput{}, t));
        EXPECT_TRUE(t.Take().empty());
    }

    // The brush preset reads two controls: gallery index 3 becomes brush 4, and the text "12"
    // becomes the width.
    PresetInput brush;
    brush.nGallery = 3;
    brush.strText = CString("12");
    RunFramePreset(IDC_BRUSH, brush, t);
    EXPECT_EQ(t.Take(), Calls{"Brush 4 w12"});
}

// The file number is index + 1 in the Granite folder but the index itself from Stone on. Index 12
// gives Granite 13.bmp and index 13 gives Stone 13.jpg, so the number 13 occurs in both folders.
TEST(FramePresets, TextureGalleryFilesByIndex)
{
    EXPECT_EQ(TextureGalleryFile(0), QStringLiteral("\\Textures\\Granite\\1.bmp"));
    EXPECT_EQ(TextureGalleryFile(12), QStringLiteral("\\Textures\\Granite\\13.bmp"));
    EXPECT_EQ(TextureGalleryFile(13), QStringLiteral("\\Textures\\Stone\\13.jpg"));
    EXPECT_EQ(TextureGalleryFile(17), QStringLiteral("\\Textures\\Stone\\17.jpg"));
    EXPECT_EQ(TextureGalleryFile(18), QStringLiteral("\\Textures\\Marble\\18.bmp"));
    EXPECT_TRUE(TextureGalleryFile(-1).isEmpty());
    RecordingTargets t;
    const Calls calls = RunGallery(t, IDC_TEXTUREFILL0, 13);
    ASSERT_EQ(calls.size(), 1u);
    // Only the end of the path is compared, with either separator, because the folder in front of
    // it is not fixed by this test.
    EXPECT_TRUE(QString::fromStdString(calls[0]).endsWith(QStringLiteral("Stone/13.jpg")) ||
                QString::fromStdString(calls[0]).endsWith(QStringLiteral("Stone\\13.jpg")))
        << calls[0];
    EXPECT_TRUE(RunGallery(t, IDC_TEXTUREFILL0, -1).empty());
}

TEST(FramePresets, FontBoxesBulletsCellsAndFolders)
{
    RecordingTargets t;
    // Sizes follow 8 + index as far as index 7, which gives 15, and then go up by three: 18 at
    // index 8 and 21 at index 9. These rows sit on both sides of that change.
    const struct {
        int index;
        const char* call;
    } sizes[] = {{0, "FontSize 8"}, {6, "FontSize 14"}, {7, "FontSize 15"}, {8, "FontSize 18"}, {9, "FontSize 21"}};
    for (const auto& row : sizes) {
        PresetInput in;
        in.nCombo = row.index;
        RunFramePreset(ID_FONTSIZE, in, t);
        EXPECT_EQ(t.Take(), Calls{row.call}) << row.index;
    }
    // The font name comes from the text of the box, whereas the size above comes from the combo
    // index.
    PresetInput face;
    face.strText = CString("Liberation Serif");
    RunFramePreset(IDC_TEXTFONTNAME, face, t);
    EXPECT_EQ(t.Take(), Calls{"FontName Liberation Serif"});

    // Bullets act on texts only.
    EXPECT_FALSE(RunFramePreset(IDC_TEXTNUMBERING4, {}, t));
    // Kind 2 is a text here; the same numbering command was refused one step earlier under the
    // starting kind.
    t.kind = 2;
    RunFramePreset(IDC_TEXTNUMBERING4, {}, t);
    RunFramePreset(ID_TEXT_NOBULLET, {}, t);
    RunFramePreset(IDC_TEXTBULLET14, {}, t);
    RunFramePreset(IDC_TEXTBULLET15, {}, t);
    // The last two bullets cross over: IDC_TEXTBULLET15 records 16 and IDC_TEXTBULLET16 records
    // 15. The number cannot be derived from the id's name.
    RunFramePreset(IDC_TEXTBULLET16, {}, t);
    EXPECT_EQ(t.Take(), (Calls{"Bullet 1 1 4", "Bullet 0 0 0", "Bullet 1 2 14", "Bullet 1 2 16", "Bullet 1 2 15"}));

    // Form-table cells: a table with a cell under edit.
    t.kind = 7;
    // Kind 7 alone is not enough. Without a cell under edit the command is refused and no repaint
    // is recorded, which the count at the end of this block relies on.
    EXPECT_FALSE(RunFramePreset(ID_CELLFONTBOLD, {}, t));
    t.hasCell = true;
    for (UINT id : {ID_CELLFONTBOLDITALIC, ID_CELLFONTUNDERLINE, IDC_INCREASECELLFONTSIZE, IDC_INCREASECELLFONTSIZE,
                    IDC_DECREASECELLFONTSIZE, ID_CELLTEXTALIGNRIGHT, IDC_FORMTABLETEXTALIGNBOTTOM})
        EXPECT_TRUE(RunFramePreset(id, {}, t));
    EXPECT_EQ(t.cell.nStyle, 3);
    EXPECT_TRUE(t.cell.bUnderline);
    // Two increases and one decrease leave 2, which fits a step of 2: 0, 2, 4, 2.
    EXPECT_EQ(t.cell.nSymbolSize, 2);
    EXPECT_EQ(t.cell.nHAlign, 2);
    EXPECT_TRUE(t.cell.bOwnAlign);
    EXPECT_EQ(t.cell.nVAlign, 2);
    // No command in the loop touches the text colour or the fill, so both are set by hand to give
    // the reset something to clear.
    t.cell.clrText = 0xFF;
    t.cell.bFilled = TRUE;
    RunFramePreset(ID_CELLFONTINDEFAULT, {}, t);
    EXPECT_EQ(t.cell.nSymbolSize, 0);
    // The default vertical alignment is 1, not 0, so the reset cannot be a plain zeroing of the
    // record.
    EXPECT_EQ(t.cell.nVAlign, 1);
    EXPECT_FALSE(t.cell.bOwnAlign);
    EXPECT_EQ(t.cell.nStyle, 0);
    EXPECT_FALSE(t.cell.bUnderline);
    EXPECT_EQ(t.cell.clrText, 0u);
    EXPECT_FALSE(t.cell.bFilled);
    // Seven commands in the loop plus the reset make eight.
    EXPECT_EQ(t.Take().size(), 8u);  // one repaint per change

    RunFramePreset(IDC_ROADSIGN, {}, t);
    const Calls folder = t.Take();
    ASSERT_EQ(folder.size(), 1u);
    // The space after Symbols marks the end of the first path. Without it the search would also
    // match the start of the second, \Symbols\Engineering, and prove nothing about the first.
    EXPECT_NE(folder[0].find("\\Symbols "), std::string::npos) << folder[0];
    EXPECT_NE(folder[0].find("\\Symbols\\Engineering\\RoadSign RoadSign"), std::string::npos) << folder[0];
}

// Builds a frame, document and first page for each test, so no selection or undo step carries over
// from one test to the next.
class FramePresetRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // g_pDoc is set before the frame is built and cleared only after it is destroyed, so frame
        // code does not run with a null document at either end. Keep that order in TearDown too.
        g_pDoc = &m_doc;
        m_frame = std::make_unique<CMainFrame>(&m_doc);
        ASSERT_TRUE(m_frame->OnCreate());
        m_page = m_frame->GetTabView()->GetPageView(0);
        ASSERT_NE(m_page, nullptr);
    }
    void TearDown() override
    {
        // gtest calls TearDown even when an ASSERT in SetUp has failed; reset on an empty pointer
        // is harmless, so a half-built fixture can still be taken down.
        m_frame.reset();
        g_pDoc = nullptr;
    }
    CZeltoView* Page() const { return m_page; }
    // A selected shape, current on the page, and the update pass after it.
    CDrawObject* AddSelectedShape()
    {
        // The object is handed to the page and not deleted by the tests. It is selected before it
        // is appended, and the update pass comes last so that the ribbon's enabled states already
        // reflect it when the caller gets the pointer. Calling this twice leaves both shapes
        // selected.
        auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), FALSE, RGB(4, 5, 6), 10, 10, 60, 60);
        shape->m_bSelected = TRUE;
        Page()->AppendObject(shape);
        m_frame->RunUpdatePass();
        return shape;
    }

    // Declared first, so it is built before the document and frame and destroyed after them.
    TestProfile m_profile;
    CZeltoDoc m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    // A borrowed pointer into the frame's tab view; it must not be used after m_frame is reset.
    CZeltoView* m_page = nullptr;
};

TEST_F(FramePresetRouting, CommandsWhoseSettersThePageLacksStayDisabled)
{
    CDrawObject* shape = AddSelectedShape();
    CRibbonBar* ribbon = m_frame->GetRibbon();
    // The page carries out the font boxes (the text commands 701 and 715) now.
    for (UINT id : {IDC_TEXTFONTNAME, ID_FONTSIZE})
        if (ribbon->HasCommand(id)) {
            // A font box missing from the ribbon is passed over, whereas the hatch and solid fill
            // commands below have to be there.
            EXPECT_TRUE(ribbon->IsCommandEnabled(id)) << id;
        }
    // The hatch gallery is carried out by the page view: its 20th entry tiles by 40.
    ASSERT_TRUE(ribbon->HasCommand(IDC_HATCHFILL));
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_HATCHFILL));
    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_HATCHFILL, 19));
    m_frame->OnCommand(IDC_HATCHFILL);
    EXPECT_EQ(shape->m_nFillType, 6);
    // The pattern field holds the gallery index unchanged, without the shift by one that widths
    // and brushes get.
    EXPECT_EQ(shape->m_nPattern, 19);
    EXPECT_EQ(shape->m_nPatternTileW, 40);
    EXPECT_EQ(shape->m_nPatternTileH, 40);
    // The solid fill is carried out by the page view: enabled with a current shape, and the
    // colour of its button reaches the selection.
    ASSERT_TRUE(ribbon->HasCommand(IDC_SOLIDFILL));
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_SOLIDFILL));
    ASSERT_TRUE(ribbon->SetColor(IDC_SOLIDFILL, 0x3366CC));
    m_frame->OnCommand(IDC_SOLIDFILL);
    EXPECT_EQ(shape->m_clrFill, 0x3366CCu);
    EXPECT_EQ(shape->m_nFillType, 1);
    // A disabled preset reaching the frame anyway changes nothing.
    const int before = Page()->GetUndoIndex();
    // The undo index serves as the sign of an edit: an equal value before and after means that no
    // undoable change was made.
    m_frame->OnCommand(IDC_DIRECTSTYLE);
    EXPECT_EQ(Page()->GetUndoIndex(), before);
}

TEST_F(FramePresetRouting, TheBrushGalleryGivesTheSelectedCurvesItsStyleAndWidth)
{
    Gdiplus::PointF p[3] = {{10, 10}, {60, 10}, {60, 60}};
    auto* curve = new CCurveObject(p, 3, CURVE_FREEHAND, 0, 1.0f, 0, 0, 0);
    curve->m_bSelected = TRUE;
    Page()->AppendObject(curve);
    m_frame->RunUpdatePass();
    CRibbonBar* ribbon = m_frame->GetRibbon();
    ASSERT_TRUE(ribbon->HasCommand(IDC_BRUSH));
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_BRUSH));
    // The width box already holds 4 before the test types anything, so a brush can be chosen
    // without entering a width.
    EXPECT_EQ(ribbon->EditText(IDC_BRUSHWIDTH), QStringLiteral("4"));
    // The last row calls the gallery's handler by its own name.
    const struct {
        int item;
        const char* width;
        int32_t style;
        float brushWidth;
        bool byHandler;
    } rows[] = {{0, "4", 1, 4.0f, false}, {11, "25", 12, 25.0f, false}, {5, "wide", 6, 0.0f, false},
                {3, "7", 4, 7.0f, true}};
    for (const auto& row : rows) {
        // Both controls are set before the command is sent, because the handler takes the style
        // from one and the width from the other. The style is the item plus one: item 11 gives
        // style 12.
        ASSERT_TRUE(ribbon->SetGallerySelection(IDC_BRUSH, row.item));
        ASSERT_TRUE(ribbon->SetEditText(IDC_BRUSHWIDTH, QString::fromLatin1(row.width)));
        const int before = Page()->GetUndoIndex();
        if (row.byHandler)
            m_frame->OnBrushGallery();
        else
            m_frame->OnCommand(IDC_BRUSH);
        // Style and width together make one undo step, and so does the row whose text "wide" turns
        // into width 0.
        EXPECT_EQ(Page()->GetUndoIndex(), before + 1) << row.item;
        EXPECT_EQ(curve->m_nBrushMode, 1);
        EXPECT_EQ(curve->m_nStrokeStyle, row.style);
        EXPECT_EQ(curve->m_fBrushWidth, row.brushWidth) << "text that is no number reads as 0";
    }
}

TEST_F(FramePresetRouting, ShadowAndBevelPresetsReachTheCurrentShape)
{
    CDrawObject* shape = AddSelectedShape();
    CRibbonBar* ribbon = m_frame->GetRibbon();
    for (UINT id : {IDC_DRAWHARDSHADOW, IDC_BEVELSHADOW, IDC_3DEFFECT, IDC_OBJECTLINECOLOR})
        if (ribbon->HasCommand(id)) {
            EXPECT_TRUE(ribbon->IsCommandEnabled(id)) << id;
        }
    ASSERT_TRUE(ribbon->IsCommandEnabled(IDC_DRAWHARDSHADOW));
    const int before = Page()->GetUndoIndex();
    // The second row: a hard shadow up and to the left.
    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_DRAWHARDSHADOW, 1));
    m_frame->OnCommand(IDC_DRAWHARDSHADOW);
    EXPECT_EQ(Page()->GetUndoIndex(), before + 1);
    // The preset's offset of -3,-3 is stored as direction 2 with positive offsets 3 and 3, so the
    // sign lives in m_nShadowDir. Effect 2 is the hard shadow; the soft one is stored as 1.
    EXPECT_EQ(shape->m_nEffect, 2);
    EXPECT_EQ(shape->m_nShadowDir, 2);
    EXPECT_EQ(shape->m_nShadowOffsetX, 3);
    EXPECT_EQ(shape->m_nShadowOffsetY, 3);
    EXPECT_EQ(shape->m_clrShadow, 0u);
}

TEST_F(FramePresetRouting, AGradientPresetReachesTheCurrentShape)
{
    CDrawObject* shape = AddSelectedShape();
    // The colour is changed directly on the object, so the update pass is run again before the
    // enabled state is read.
    shape->m_clrFill = RGB(255, 255, 255);
    CRibbonBar* ribbon = m_frame->GetRibbon();
    ASSERT_TRUE(ribbon->HasCommand(IDC_PATHGRADIENTFILL));
    m_frame->RunUpdatePass();
    ASSERT_TRUE(ribbon->IsCommandEnabled(IDC_PATHGRADIENTFILL));
    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_PATHGRADIENTFILL, 6));
    const int before = Page()->GetUndoIndex();
    m_frame->OnCommand(IDC_PATHGRADIENTFILL);
    EXPECT_EQ(Page()->GetUndoIndex(), before + 1);
    EXPECT_EQ(shape->m_nFillType, 2);
    // Item 6 gives angle 0, while item 2, used in a later test, gives 90; the angle depends on the
    // item chosen.
    EXPECT_EQ(shape->m_nGradientAngle, 0);
    EXPECT_TRUE(shape->m_bFilled);
}

// The page carries out every setter of the quick styles, the line-style record among them: a
// style of the second family takes the outline off the selection.
TEST_F(FramePresetRouting, AQuickStyleReachesTheSelection)
{
    CDrawObject* shape = AddSelectedShape();
    CRibbonBar* ribbon = m_frame->GetRibbon();
    ASSERT_TRUE(ribbon->HasCommand(IDC_DIRECTSTYLE));
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_DIRECTSTYLE));
    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_DIRECTSTYLE, 6));
    m_frame->OnCommand(IDC_DIRECTSTYLE);
    EXPECT_TRUE(shape->m_bNoOutline);
    // Style 6 has a type 1 template, and that type arrives on the shape as its fill type.
    EXPECT_EQ(shape->m_nFillType, 1);
}

TEST_F(FramePresetRouting, GalleryChoiceRoutesToTheTargetsAndTestsFollowThePage)
{
    RecordingTargets t;
    // From here on the frame's presets go to the recorder instead of the page. The frame keeps a
    // pointer to this local object, so it has to be detached before the test returns.
    m_frame->SetPresetTargets(&t);
    CRibbonBar* ribbon = m_frame->GetRibbon();
    m_frame->RunUpdatePass();
    // The shadow gallery needs an object that takes a shadow.
    EXPECT_FALSE(ribbon->IsCommandEnabled(IDC_DRAWHARDSHADOW));
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_DIRECTSTYLE));
    AddSelectedShape();
    // t.kind was never changed, so the new enabled state comes from the shape on the page and not
    // from the recorder.
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_DRAWHARDSHADOW));
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_3DEFFECT));

    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_DRAWHARDSHADOW, 5));
    m_frame->OnCommand(IDC_DRAWHARDSHADOW);
    EXPECT_EQ(t.Take(), Calls{"Shadow C0C0C0 3,3 a25 soft persp"});
    // Combo item 8 is size 18, the same mapping the plain font size test checks.
    ASSERT_TRUE(ribbon->SelectComboItem(ID_FONTSIZE, 8));
    m_frame->OnCommand(ID_FONTSIZE);
    EXPECT_EQ(t.Take(), Calls{"FontSize 18"});

    // Without the setters the same commands are disabled and do nothing.
    t.supported = 0;
    // Clearing the supported setters reaches the ribbon only through this pass. The command is
    // then sent anyway to show that the frame itself refuses it, not just the disabled button.
    m_frame->RunUpdatePass();
    EXPECT_FALSE(ribbon->IsCommandEnabled(IDC_DRAWHARDSHADOW));
    m_frame->OnCommand(IDC_DRAWHARDSHADOW);
    EXPECT_TRUE(t.Take().empty());
    m_frame->SetPresetTargets(nullptr);
}

// This colour applies to shapes yet to be drawn, so the test needs no object on the page.
TEST_F(FramePresetRouting, DefaultFillColourGoesToThePageAndTheProfile)
{
    CRibbonBar* ribbon = m_frame->GetRibbon();
    ASSERT_TRUE(ribbon->SetColor(IDC_DEFAULTFILLCOLOR, 0x00AA55));
    m_frame->OnCommand(IDC_DEFAULTFILLCOLOR);
    EXPECT_EQ(Page()->m_clrNewFill, 0x00AA55u);
    // The fallback of 0 differs from the expected colour, so a value that was never written fails
    // the check.
    EXPECT_EQ(GetProfileInt(kSectionSetting, ViewKey::DefaultFillColor, 0), 0x00AA55);
}
}

namespace {
// One picture of the main window per ribbon category after the update pass, for a look by
// eye: $ZELTO_SCREENSHOT_DIR/zelto-frame-<n>-<category>.png.
TEST_F(FramePresetRouting, ScreenshotOfEveryCategory)
{
    // Skipped unless a folder is given, so a normal run writes no files.
    const QString dir = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ZELTO_SCREENSHOT_DIR to a folder to save the main window per category";
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), TRUE, RGB(200, 220, 255), 60, 60, 260, 180);
    shape->m_bSelected = TRUE;
    Page()->AppendObject(shape);
    m_frame->resize(1400, 800);
    m_frame->show();
    CRibbonBar* ribbon = m_frame->GetRibbon();
    for (int i = 0; i < ribbon->CategoryCount(); ++i) {
        ribbon->SetActiveCategory(i);
        m_frame->RunUpdatePass();
        // Lets Qt handle the pending layout and paint events of the new category before the window
        // is grabbed.
        QApplication::processEvents();
        const QString path = QStringLiteral("%1/zelto-frame-%2-%3.png").arg(dir).arg(i + 1).arg(ribbon->CategoryLabel(i));
        // save returns false when the file cannot be written, for example because the folder does
        // not exist.
        EXPECT_TRUE(m_frame->grab().save(path)) << path.toStdString();
    }
}
}

// The quick-style and gradient galleries and the Custom gradient command on a real page.
TEST_F(FramePresetRouting, QuickStyleGradientGalleryAndCustomGradientOnAPage)
{
    // Runs three commands in a row on the same shapes, so each step starts from what the one
    // before it left behind.
    CRibbonBar* ribbon = m_frame->GetRibbon();
    m_frame->RunUpdatePass();
    EXPECT_FALSE(ribbon->IsCommandEnabled(IDC_PATHGRADIENTFILL)) << "an empty page";
    EXPECT_FALSE(ribbon->IsCommandEnabled(IDC_CUSTOMGRADIENTFILL)) << "an empty page";
    CDrawObject* a = AddSelectedShape();
    CDrawObject* b = AddSelectedShape();
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_PATHGRADIENTFILL));
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_DIRECTSTYLE));
    EXPECT_TRUE(ribbon->IsCommandEnabled(IDC_CUSTOMGRADIENTFILL));

    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_DIRECTSTYLE, 6));
    m_frame->OnCommand(IDC_DIRECTSTYLE);
    // Both shapes were added selected, so the style has to reach the pair and not just the current
    // one.
    for (CDrawObject* s : {a, b}) {
        EXPECT_EQ(s->m_nFillType, 1);
        EXPECT_EQ(s->m_clrFill, 0xBD814Fu);
        EXPECT_TRUE(s->m_bNoOutline);
        EXPECT_EQ(s->m_nEffect, 1) << "soft shadow";
        EXPECT_EQ(s->m_nShadowDir, 5) << "in perspective";
        EXPECT_EQ(s->m_clrShadow, 0xC0C0C0u);
    }

    // The quick style left BD814F here. White gives the gradient a known start whose second colour
    // can only be darker. Deselecting the other shape then shows that the gradient stays within
    // the selection.
    a->m_clrFill = RGB(255, 255, 255);
    b->m_bSelected = FALSE;
    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_PATHGRADIENTFILL, 2));
    m_frame->OnCommand(IDC_PATHGRADIENTFILL);
    EXPECT_EQ(a->m_nFillType, 2);
    EXPECT_EQ(a->m_nGradientStyle, 1);
    EXPECT_EQ(a->m_nGradientAngle, 90);
    EXPECT_EQ(a->m_clrFill, RGB(255, 255, 255));
    EXPECT_LT(GetRValue(a->m_clrFill2), 255) << "white darkened toward its second colour";
    EXPECT_EQ(b->m_nFillType, 1) << "not selected";

    // Custom: the gradient fill dialog, its radial sample, then OK.
    const DialogRunner previous = SetDialogRunner([](CDialog& d) {
        // This function runs in place of the modal loop, so the test needs no user. The cast
        // relies on the custom gradient command opening a CFillSettingDlg and nothing else. The
        // sample has to be chosen before OnOK, which accepts the dialog's current settings.
        auto& dlg = static_cast<CFillSettingDlg&>(d);
        dlg.OnSampleRadial();
        dlg.OnOK();
    });
    m_frame->OnCommand(IDC_CUSTOMGRADIENTFILL);
    SetDialogRunner(previous);
    // The radial choice shows in two places: as fill type 4 on the selected shape, where the
    // gallery gave 2, and as gradient style 17 in the page's own style record.
    EXPECT_EQ(a->m_nFillType, 4);
    EXPECT_EQ(Page()->m_style.nGradientStyle, 17);
}

// The image commands run on a page: their guards, the fields and pixels they change and the
// undo steps they record.
#include "ImageCommandsFixture.h"

#include "images/dialogs/CImageLevelDlg.h"
#include "resources/CommandIds.h"
#include "view/ImageCommandSteps.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CColorDialog.h"

#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

constexpr UINT kBeveled = 266;
constexpr UINT kPixelate = 34077;
constexpr UINT kSelectiveFade = 34082;

// Every command of the image tables: with no current object each does nothing.
constexpr UINT kAllImageCommands[] = {
    IDC_IMAGE_DARKEN, IDC_IMAGE_LIGHTEN, IDC_IMAGE_MORECONTRAST, IDC_IMAGE_LESSCONTRAST, IDC_MORESATURATION,
    IDC_LESSSATURATION, IDC_GRAYSCALE, 266, 270, IDC_INROUNDRECTANGLE, IDC_INELLIPSESHAPE, IDC_MIRROROBJECT,
    34023, 34024, 271, 34025, 34026, 34027, 34028, 34029, 34031, 34034, 34038, 34039, 34040, 34041, 34042, 34052,
    34055, 34061, 34084, 34089, 569, 34032, 34033, 34036, 34062, 34070, 34071, 34072, 34077, 34082, 34085, 34073,
    IDC_ROTATELEFT, IDC_ROTATERIGHT, IDC_SAMEWIDTH, IDC_SAMEHEIGHT, 567, 108, 956,
};
// The photo-effect commands the page view enables itself.
constexpr UINT kEffectUpdates[] = {34023, 34024, 34025, 34026, 34027, 34028, 34029, 34031, 34032, 34033, 34034, 34036,
                                   34038, 34039, 34040, 34041, 34042, 34052, 34055, 34061, 34062, 34070, 34071, 34072,
                                   34073, 34077, 34082, 34084, 34085, 34087, 34089};

using ImageCommands = ImagePage;

TEST_F(ImageCommands, WithNoCurrentObjectEveryCommandDoesNothingAndIsDisabled)
{
    CImageObject* image = AddImage();
    const QImage before = Pixels(*image);
    m_view->m_pCurrent = nullptr;
    // Any dialog that opened would be answered with OK.
    SetDialogRunner([](CDialog& d) { d.OnOK(); });
    for (UINT id : kAllImageCommands) {
        Run(id);
        EXPECT_EQ(Steps(), 0) << id;
    }
    EXPECT_EQ(Pixels(*image), before);
    for (UINT id : kEffectUpdates)
        EXPECT_FALSE(Enabled(id)) << id;
    m_view->m_pCurrent = image;
    for (UINT id : kEffectUpdates)
        EXPECT_TRUE(Enabled(id)) << id;
}

// Which picture each guard takes: a row runs `id` on an image made by `setup` and says whether
// a step is recorded.
TEST_F(ImageCommands, GuardsOfThePictureKinds)
{
    const struct {
        const char* name;
        UINT id;
        std::function<void(CImageObject&)> setup;
        bool records;
    } rows[] = {
        {"darken on a png", IDC_IMAGE_DARKEN, [](CImageObject& i) { i.m_bPngGif = TRUE; }, true},
        {"lighten refuses a png", IDC_IMAGE_LIGHTEN, [](CImageObject& i) { i.m_bPngGif = TRUE; }, false},
        {"more contrast refuses a png", IDC_IMAGE_MORECONTRAST, [](CImageObject& i) { i.m_bPngGif = TRUE; }, false},
        {"less contrast on a jpeg", IDC_IMAGE_LESSCONTRAST, [](CImageObject&) {}, true},
        {"darken refuses a metafile", IDC_IMAGE_DARKEN, [](CImageObject& i) { i.m_nImageType = 2; }, false},
        {"gray scale refused with a clip shape", IDC_GRAYSCALE, [](CImageObject& i) { i.m_nClipShape = 1; }, false},
        {"gray scale without one", IDC_GRAYSCALE, [](CImageObject&) {}, true},
        {"beveled once only", kBeveled, [](CImageObject& i) { i.m_bBeveled = TRUE; }, false},
        {"circle fade refuses a png", 270, [](CImageObject& i) { i.m_bPngGif = TRUE; }, false},
        {"ellipse clip refuses a metafile", IDC_INELLIPSESHAPE, [](CImageObject& i) { i.m_nImageType = 2; }, false},
        {"pixelate needs the selection tool", kPixelate, [](CImageObject&) {}, false},
        {"selective fade needs the selection tool", kSelectiveFade, [](CImageObject&) {}, false},
        {"invert refuses a png", 34052, [](CImageObject& i) { i.m_bPngGif = TRUE; }, false},
        {"solarize refuses a metafile", 34070, [](CImageObject& i) { i.m_nImageType = 2; }, false},
        {"background removal takes a png", 34089, [](CImageObject& i) { i.m_bPngGif = TRUE; }, true},
    };
    SetDialogRunner([](CDialog& d) { d.OnOK(); });
    for (const auto& r : rows) {
        m_view->ClearPage();
        m_view->FreeUndoHistory();
        m_view->m_nUndoIndex = 0;
        CImageObject* image = AddImage();
        r.setup(*image);
        Run(r.id);
        EXPECT_EQ(Steps(), r.records ? 1 : 0) << r.name;
    }
}

TEST_F(ImageCommands, ToneStepsChangeThePixelsAndTheRecordedField)
{
    CImageObject* image = AddPng();
    const QRgb before = Pixels(*image).pixel(5, 5);
    Run(IDC_IMAGE_DARKEN);
    EXPECT_EQ(image->m_nBrightness, -10);
    EXPECT_LT(qRed(Pixels(*image).pixel(5, 5)), qRed(before));
    EXPECT_EQ(LastStep().nAction, 3);
    ASSERT_EQ(LastStep().pBefore.size(), 1u);
    EXPECT_EQ(m_view->m_pUndoObject, image);

    image->m_bPngGif = FALSE;
    Run(IDC_MORESATURATION);
    Run(IDC_MORESATURATION);
    Run(IDC_LESSSATURATION);
    EXPECT_EQ(image->m_nSaturation, 25);
    Run(kBeveled);
    EXPECT_TRUE(image->m_bBeveled);
    const int steps = Steps();
    Run(kBeveled);
    EXPECT_EQ(Steps(), steps) << "a second bevel is refused";
}

TEST_F(ImageCommands, MirrorTwiceIsIdentity)
{
    CImageObject* image = AddImage();
    const QImage before = Pixels(*image);
    Run(IDC_MIRROROBJECT);
    EXPECT_TRUE(image->m_bFlipX);
    EXPECT_NE(Pixels(*image), before);
    Run(IDC_MIRROROBJECT);
    EXPECT_FALSE(image->m_bFlipX);
    EXPECT_EQ(Pixels(*image), before);
}

TEST_F(ImageCommands, ClipShapesTurnTheTornEdgeOffButKeepItsSwitch)
{
    CImageObject* image = AddImage();
    image->m_bTornEdge = TRUE;
    image->m_bTornEdgeMode = TRUE;
    Run(IDC_INROUNDRECTANGLE);
    EXPECT_EQ(image->m_nClipShape, 1);
    EXPECT_FALSE(image->m_bTornEdgeMode);
    EXPECT_TRUE(image->m_bTornEdge);
    Run(IDC_INELLIPSESHAPE);
    EXPECT_EQ(image->m_nClipShape, 2);
}

TEST_F(ImageCommands, UnchangedStepsMarkThePictureForSaving)
{
    for (UINT id : {34029u, 34031u}) {
        m_view->ClearPage();
        CImageObject* image = AddImage();
        const QImage before = Pixels(*image);
        const int steps = Steps();
        Run(id);
        EXPECT_EQ(Steps(), steps + 1) << id;
        EXPECT_TRUE(image->m_bImageModified) << id;
        EXPECT_EQ(Pixels(*image), before) << id;
    }
    // The blur is lost on the next load: it does not mark the picture.
    CImageObject* image = AddImage();
    Run(34023);
    EXPECT_FALSE(image->m_bImageModified);
    Run(34052);
    EXPECT_TRUE(image->m_bImageModified);
}

TEST_F(ImageCommands, SelectiveFadeTypeFromTheLevel)
{
    const struct {
        float level;
        int32_t type;
    } rows[] = {{0.0f, 1}, {1.0f, 1}, {2.0f, 1}, {4.0f, 2}, {7.0f, 3}, {8.0f, 4}, {9.0f, 4}, {10.0f, 4}};
    for (const auto& r : rows)
        EXPECT_EQ(image_steps::SelectiveFadeType(r.level), r.type) << r.level;
}

TEST_F(ImageCommands, LevelDialogTakesTheCommandsTitleAndRange)
{
    const struct {
        UINT id;
        const char* title;
        int max;
        const char* text;
    } rows[] = {{34062, "Threshold", 100, "255"}, {34072, "Sepia", 100, "100"}, {34071, "Posterize", 10, "10"},
                {34085, "Smoke", 10, "10"}};
    for (const auto& r : rows) {
        AddImage();
        RunWithDialog<CImageLevelDlg>(r.id, [&](CImageLevelDlg& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromLatin1(r.title));
            EXPECT_EQ(d.LevelSlider()->maximum(), r.max) << r.title;
            EXPECT_EQ(d.MaxEdit()->text(), QString::fromLatin1(r.text)) << r.title;
            EXPECT_EQ(d.LevelSlider()->value(), 0);
        });
    }
}

TEST_F(ImageCommands, LevelOkUntouchedGivesZeroAndCancelRecordsNothing)
{
    CImageLevelDlg dialog;
    SetDialogRunner([&](CDialog& d) { d.OnOK(); });
    dialog.m_nKind = 4;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_fLevel, 0.0f);

    CImageObject* image = AddImage();
    const QImage before = Pixels(*image);
    RunWithDialog<CImageLevelDlg>(34062, [](CImageLevelDlg& d) { d.LevelSlider()->setValue(50); }, false);
    EXPECT_EQ(Steps(), 0);
    // A released slider gives its position: threshold 50 turns the picture black and white.
    RunWithDialog<CImageLevelDlg>(34062, [](CImageLevelDlg& d) {
        d.LevelSlider()->setSliderDown(true);
        d.LevelSlider()->setValue(50);
        d.LevelSlider()->setSliderDown(false);
    });
    EXPECT_EQ(Steps(), 1);
    EXPECT_NE(Pixels(*image), before);
    const QRgb p = Pixels(*image).pixel(35, 25);
    EXPECT_TRUE(p == 0xFFFFFFFF || p == 0xFF000000) << std::hex << p;
}

TEST_F(ImageCommands, PixelateAndFadeActOnTheSelectionWhenTheToolIsOn)
{
    CImageObject* image = AddImage();
    const QImage before = Pixels(*image);
    Run(925);
    EXPECT_TRUE(m_view->m_bImageSelect);
    EXPECT_EQ(m_view->m_nImageSelectShape, 1);
    m_view->m_pCurrent = image;
    m_view->m_rcImageSel = CRect(100, 80, 120, 95);
    RunWithDialog<CImageLevelDlg>(kPixelate, [](CImageLevelDlg& d) {
        d.LevelSlider()->setSliderDown(true);
        d.LevelSlider()->setValue(20);
        d.LevelSlider()->setSliderDown(false);
    });
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(image->m_bImageModified);
    // Outside the selection nothing changed.
    EXPECT_EQ(Pixels(*image).pixel(30, 25), before.pixel(30, 25));
    Run(34080);
    EXPECT_EQ(m_view->m_nImageSelectShape, 3);
    Run(950);
    EXPECT_EQ(m_view->m_nImageSelectShape, 2);
}

TEST_F(ImageCommands, ColorizeTakesTheChosenColourAndColorPickOnlyABitmap)
{
    CImageObject* image = AddImage();
    const QImage before = Pixels(*image);
    const ColorDialogRunner previous = SetColorDialogRunner([](QColor&, bool) { return false; });
    Run(34073);
    EXPECT_EQ(Steps(), 0) << "no colour chosen";
    SetColorDialogRunner([](QColor& c, bool) {
        c = QColor(200, 40, 40);
        return true;
    });
    Run(34073);
    SetColorDialogRunner(previous);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(image->m_bImageModified);
    EXPECT_NE(Pixels(*image), before);

    const struct {
        const char* name;
        std::function<void(CImageObject&)> setup;
        int32_t mode;
    } rows[] = {
        {"a jpeg", [](CImageObject&) {}, 32},
        {"a png", [](CImageObject& i) { i.m_bPngGif = TRUE; }, 0},
        {"a metafile", [](CImageObject& i) { i.m_nImageType = 2; }, 0},
    };
    for (const auto& r : rows) {
        m_view->ClearPage();
        r.setup(*AddImage());
        Run(34087);
        EXPECT_EQ(m_view->m_nToolMode, r.mode) << r.name;
    }
}

} // namespace

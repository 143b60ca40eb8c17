// The image parameter dialogs driven through their controls, and the commands that open
// them. Set ZELTO_SCREENSHOT_DIR to a folder to get each dialog as a picture.
#include "ImageCommandsFixture.h"

#include "images/dialogs/CImageBorderDlg.h"
#include "images/dialogs/CImageBorederSample.h"
#include "images/dialogs/CImageEdgeFadeDlg.h"
#include "images/dialogs/CImageFrameDlg.h"
#include "images/dialogs/CImageShadowDlg.h"
#include "images/dialogs/CResizePhotoDlg.h"
#include "images/dialogs/CTronEdgeDlg.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "resources/CommandIds.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

constexpr UINT kTornEdge = 267;

// Runs `dialog` alone with `steps` in place of the user, then OK or Cancel.
template <class Dialog>
int RunAlone(Dialog& dialog, const std::function<void()>& steps, bool ok = true)
{
    const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
        steps();
        ok ? d.OnOK() : d.OnCancel();
    });
    const int result = dialog.DoModal();
    SetDialogRunner(previous);
    return result;
}

// The whole text replaced as a user's edit.
void Retype(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}

void Screenshot(QWidget& dialog, const char* name)
{
    const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    dialog.adjustSize();
    dialog.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

using ImageDialogs = ImagePage;

TEST_F(ImageDialogs, BorderSampleDrawsEachStyle)
{
    CImageBorderDlg dialog;
    dialog.m_nWidth = 10;
    dialog.m_clrBorder = RGB(0, 0, 255);
    CImageBorederSample& sample = *dialog.Sample();
    const struct {
        int style;
        QRgb edge;      // at (0, 50): on the item's edge
        QRgb inner;     // at (7, 50): the white line of style 1, the stand-in of style 2
        QRgb middle;
    } rows[] = {
        {1, 0xFF0000FF, 0xFFFFFFFF, 0xFFFF00FF},
        {2, 0xFF0000FF, 0xFFFF00FF, 0xFFFF00FF},
        {0, 0xFF808080, 0xFF808080, 0xFF808080},
    };
    for (const auto& r : rows) {
        dialog.m_nStyle = r.style;
        Gdiplus::Bitmap canvas(100, 100, Gdiplus::PixelFormat32bppARGB);
        Gdiplus::Graphics g(&canvas);
        g.Clear(Gdiplus::Color(0xFF808080));
        sample.DrawItem(&g, CRect(0, 0, 100, 100));
        const QImage& pixels = *canvas.GetNativeImage();
        EXPECT_EQ(pixels.pixel(0, 50), r.edge) << r.style;
        EXPECT_EQ(pixels.pixel(7, 50), r.inner) << r.style;
        EXPECT_EQ(pixels.pixel(50, 50), r.middle) << r.style;
    }
}

TEST_F(ImageDialogs, BorderControlsSetTheMembers)
{
    CImageBorderDlg dialog;
    dialog.m_nStyle = 0;
    dialog.m_nWidth = 4;
    dialog.m_clrBorder = RGB(10, 20, 30);
    EXPECT_EQ(RunAlone(dialog, [&] {
                  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
                  EXPECT_TRUE(dialog.Style2Radio()->isChecked()) << "no border shows Style 2";
                  EXPECT_EQ(dialog.m_nStyle, 0);
                  EXPECT_EQ(dialog.WidthEdit()->text(), QStringLiteral("4"));
                  EXPECT_EQ(dialog.WidthSpin()->GetPos(), 10);
                  dialog.ColorPicker()->ChooseColor(RGB(200, 0, 0));
                  dialog.Style1Radio()->click();
                  // Typing passes values beyond the spin's 20.
                  Retype(dialog.WidthEdit(), QStringLiteral("35"));
                  EXPECT_EQ(dialog.m_nWidth, 35);
                  Retype(dialog.WidthEdit(), QStringLiteral("x"));
                  EXPECT_EQ(dialog.m_nWidth, 0);
                  dialog.WidthSpin()->Step(1);
                  EXPECT_EQ(dialog.m_nWidth, 11);
                  EXPECT_EQ(dialog.WidthEdit()->text(), QStringLiteral("11"));
                  Screenshot(dialog, "image-border");
              }),
              IDOK);
    EXPECT_EQ(dialog.m_nStyle, 2);
    EXPECT_EQ(dialog.m_clrBorder, RGB(200, 0, 0));
    EXPECT_EQ(dialog.m_nWidth, 11);
}

TEST_F(ImageDialogs, AddBorderStoresTheThreeFieldsAndCancelNothing)
{
    CImageObject* image = AddImage();
    image->m_fLineWidth = 6.0f;
    RunWithDialog<CImageBorderDlg>(IDC_IMAGEBORDER, [](CImageBorderDlg& d) {
        EXPECT_EQ(d.WidthEdit()->text(), QStringLiteral("6"));
        d.Style2Radio()->click();
    }, false);
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(image->m_nBorderStyle, 0);
    RunWithDialog<CImageBorderDlg>(IDC_IMAGEBORDER, [](CImageBorderDlg& d) {
        d.ColorPicker()->ChooseColor(RGB(0, 128, 0));
        d.Style2Radio()->click();
        Retype(d.WidthEdit(), QStringLiteral("12"));
    });
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(image->m_nBorderStyle, 1);
    EXPECT_EQ(image->m_fLineWidth, 12.0f);
    EXPECT_EQ(image->m_clrLine, RGB(0, 128, 0));
}

TEST_F(ImageDialogs, FrameOkUntouchedGives1921AndAButtonChoosesItsMaterial)
{
    CImageFrameDlg dialog;
    EXPECT_EQ(RunAlone(dialog, [&] {
                  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Photo Frame Materials"));
                  Screenshot(dialog, "image-frame");
              }),
              IDOK);
    EXPECT_EQ(dialog.m_nFrameBitmap, 1921);
    RunAlone(dialog, [&] {
        ASSERT_TRUE(dialog.MaterialButton(29));
        EXPECT_EQ(dialog.MaterialButton(2)->objectName(), QStringLiteral("1096"));
        dialog.MaterialButton(29)->click();
    });
    EXPECT_EQ(dialog.m_nFrameBitmap, 1950);

    // The command frames the picture with the chosen tile, growing it on every side.
    CImageObject* image = AddImage();
    RunWithDialog<CImageFrameDlg>(IDC_IMAGEFRAME, [](CImageFrameDlg&) {});
    EXPECT_EQ(Steps(), 1);
    EXPECT_GT(image->m_pImage->GetWidth(), 40u);
    EXPECT_TRUE(image->m_bImageModified);
}

TEST_F(ImageDialogs, ShadowRoundTripKeepsTheDirectionUntilAButtonIsPressed)
{
    CImageObject* image = AddImage();
    image->m_nImageShadowDir = 3;
    image->m_nImageShadowSize = 5;
    image->m_byShadowAlpha = 90;
    image->m_clrShadow = RGB(1, 2, 3);
    RunWithDialog<CImageShadowDlg>(IDC_ADDSHADOW, [](CImageShadowDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Image Shadow"));
        EXPECT_EQ(d.SizeEdit()->text(), QStringLiteral("5"));
        EXPECT_EQ(d.DarknessSlider()->value(), 90);
        EXPECT_EQ(d.ColorPicker()->GetColor(), RGB(1, 2, 3));
        Screenshot(d, "image-shadow");
    });
    EXPECT_TRUE(image->m_bImageShadow);
    EXPECT_EQ(image->m_nImageShadowDir, 3);
    EXPECT_EQ(image->m_nImageShadowSize, 5);
    EXPECT_EQ(image->m_byShadowAlpha, 90);

    RunWithDialog<CImageShadowDlg>(IDC_ADDSHADOW, [](CImageShadowDlg& d) {
        d.DirectionButtonOf(1621)->click();
        d.SizeSpin()->Step(1);
        d.DarknessSlider()->setSliderDown(true);
        d.DarknessSlider()->setValue(200);
        d.DarknessSlider()->setSliderDown(false);
        d.ColorPicker()->ChooseColor(RGB(50, 60, 70));
    });
    EXPECT_EQ(image->m_nImageShadowDir, 4);
    EXPECT_EQ(image->m_nImageShadowSize, 6);
    EXPECT_EQ(image->m_byShadowAlpha, 200);
    EXPECT_EQ(image->m_clrShadow, RGB(50, 60, 70));
}

TEST_F(ImageDialogs, TornEdgeStoresTypeAndSizeBeforeTheStep)
{
    CTronEdgeDlg alone;
    RunAlone(alone, [&] {
        EXPECT_EQ(alone.SizeEdit()->text(), QStringLiteral("20"));
        EXPECT_EQ(alone.SizeSpin()->GetPos(), 10);
        Screenshot(alone, "torn-edge");
    });
    EXPECT_EQ(alone.m_nType, 0) << "no button, type 0";

    CImageObject* image = AddImage();
    RunWithDialog<CTronEdgeDlg>(kTornEdge, [](CTronEdgeDlg& d) {
        d.TypeButton(1627)->click();
        d.SizeSpin()->Step(-1);
    });
    EXPECT_EQ(image->m_nTornEdgeType, 6);
    EXPECT_EQ(image->m_nTornEdgeSize, 9);
    EXPECT_TRUE(image->m_bTornEdge);
    EXPECT_TRUE(image->m_bTornEdgeMode);
    m_view->OnUndo();
    auto* undone = dynamic_cast<CImageObject*>(m_view->m_pCurrent);
    ASSERT_TRUE(undone);
    EXPECT_FALSE(undone->m_bTornEdge) << "the flags come back";
    EXPECT_EQ(undone->m_nTornEdgeType, 6) << "type and size were stored before the step";
    EXPECT_EQ(undone->m_nTornEdgeSize, 9);
}

TEST_F(ImageDialogs, EdgeFadeWithAClipShapeStoresTheShapeAndLeavesThePixels)
{
    const struct {
        const char* name;
        bool oval;
        bool round;
        int32_t clip;
        bool pixelsChange;
    } rows[] = {
        {"oval", true, false, 2, false},
        {"both: the oval wins", true, true, 2, false},
        {"rounded rectangle", false, true, 1, false},
        {"neither: the edges fade", false, false, 0, true},
    };
    for (const auto& r : rows) {
        m_view->ClearPage();
        CImageObject* image = AddImage(Quadrants(80, 60));
        const QImage before = Pixels(*image);
        RunWithDialog<CImageEdgeFadeDlg>(IDC_SKEWIMAGE, [&](CImageEdgeFadeDlg& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Fade Edge "));
            d.Box(CImageEdgeFadeDlg::kLeft)->setChecked(true);
            d.Box(CImageEdgeFadeDlg::kOval)->setChecked(r.oval);
            d.Box(CImageEdgeFadeDlg::kRoundRect)->setChecked(r.round);
            Retype(d.DepthEdit(), QStringLiteral("20"));
        });
        EXPECT_EQ(image->m_nClipShape, r.clip) << r.name;
        EXPECT_EQ(image->m_edgeFade.nLeft, 1) << r.name;
        EXPECT_EQ(image->m_edgeFade.nDepth, 20) << r.name;
        EXPECT_EQ(Pixels(*image) != before, r.pixelsChange) << r.name;
    }
}

TEST_F(ImageDialogs, EdgeFadeSpinsSetDepthAndIntensity)
{
    CImageEdgeFadeDlg dialog;
    RunAlone(dialog, [&] {
        EXPECT_EQ(dialog.DepthEdit()->text(), QStringLiteral("60"));
        EXPECT_EQ(dialog.IntensityEdit()->text(), QStringLiteral("0"));
        dialog.IntensitySpin()->Step(1);
        dialog.DepthSpin()->Step(1);
        Screenshot(dialog, "fade-edge");
    });
    EXPECT_EQ(dialog.m_nIntensity, 3);
    EXPECT_EQ(dialog.m_nDepth, 61);
}

TEST_F(ImageDialogs, ResampleValuesFollowEachOther)
{
    CResizePhotoDlg dialog;
    dialog.m_nWidth = dialog.m_nHorizontal = 400;
    dialog.m_nHeight = dialog.m_nVertical = 300;
    dialog.m_fRatio = 400.0f / 300.0f;
    RunAlone(dialog, [&] {
        EXPECT_TRUE(dialog.PixelsRadio()->isChecked());
        Retype(dialog.HorizontalEdit(), QStringLiteral("200"));
        EXPECT_EQ(dialog.VerticalEdit()->text(), QStringLiteral("150"));
        Retype(dialog.VerticalEdit(), QStringLiteral("60"));
        EXPECT_EQ(dialog.HorizontalEdit()->text(), QStringLiteral("80"));
        dialog.PercentageRadio()->click();
        EXPECT_EQ(dialog.HorizontalEdit()->text(), QStringLiteral("100"));
        Retype(dialog.HorizontalEdit(), QStringLiteral("50"));
        EXPECT_EQ(dialog.VerticalEdit()->text(), QStringLiteral("50"));
        Screenshot(dialog, "resample");
    });
    EXPECT_EQ(dialog.NewWidth(), 200);
    EXPECT_EQ(dialog.NewHeight(), 150);
    RunAlone(dialog, [&] { dialog.PixelsRadio()->click(); });
    EXPECT_EQ(dialog.m_nHorizontal, 400);
    EXPECT_EQ(dialog.NewHeight(), 300);
}

TEST_F(ImageDialogs, ResampleWritesAFreshNumberedFileAndDrawsNoHandles)
{
    CImageObject* image = AddImage(Quadrants(40, 30));
    image->m_strTextureFile = CString(m_dir.filePath(QStringLiteral("dog.png")));
    image->m_strFilePath = image->m_strTextureFile;
    RunWithDialog<CResizePhotoDlg>(IDC_RESIZEIMAGE, [](CResizePhotoDlg& d) {
        EXPECT_EQ(d.HorizontalEdit()->text(), QStringLiteral("40"));
        Retype(d.HorizontalEdit(), QStringLiteral("80"));
    });
    const QString first = m_dir.filePath(QStringLiteral("dog0.png"));
    ASSERT_TRUE(QFileInfo::exists(first));
    const QImage written(first);
    EXPECT_EQ(written.size(), QSize(80, 60));
    EXPECT_EQ(image->m_rcBounds, CRect(100, 80, 180, 140));
    EXPECT_EQ(image->m_pImage->GetWidth(), 80u);
    EXPECT_EQ(image->m_strFilePath.ToQString(), m_dir.filePath(QStringLiteral("dog.png")));
    EXPECT_FALSE(image->m_bImageModified);
    EXPECT_EQ(Steps(), 0);
    // The selected image's handles are not in the picture: its corner keeps the picture's colour.
    EXPECT_EQ(written.pixel(0, 0), 0xFF2040C0);

    // "dog0.png" is taken now: the next resample writes another file and keeps this one.
    RunWithDialog<CResizePhotoDlg>(IDC_RESIZEIMAGE, [](CResizePhotoDlg& d) { Retype(d.HorizontalEdit(), QStringLiteral("20")); });
    EXPECT_EQ(QImage(first).size(), QSize(80, 60));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("dog0_1.png"))));
    EXPECT_EQ(image->m_pImage->GetWidth(), 20u);
}

TEST_F(ImageDialogs, ResampleRefusesSizesBelowOneOrAboveTheCap)
{
    CImageObject* image = AddImage(Quadrants(40, 30));
    image->m_strTextureFile = CString(m_dir.filePath(QStringLiteral("cat.png")));
    int messages = 0;
    const MessageBoxSink previous = SetMessageBoxSink([&](const MessageBoxRequest&) {
        ++messages;
        return IDOK;
    });
    for (const char* width : {"0", "-5", "99999"}) {
        RunWithDialog<CResizePhotoDlg>(IDC_RESIZEIMAGE, [&](CResizePhotoDlg& d) { Retype(d.HorizontalEdit(), QString::fromLatin1(width)); });
        EXPECT_EQ(image->m_pImage->GetWidth(), 40u) << width;
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("cat0.png")))) << width;
    }
    SetMessageBoxSink(previous);
    EXPECT_EQ(messages, 3);
}

} // namespace

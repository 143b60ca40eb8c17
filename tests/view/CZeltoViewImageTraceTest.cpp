// Trace into Curves through its dialog, headless: the dialog's controls and preview, and what
// the command puts on the page. Set ZELTO_SCREENSHOT_PNG to a file name to get the dialog as
// a picture.
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "images/CImageObject.h"
#include "images/PixelFixtures.h"
#include "images/dialogs/CImageTraceDlg.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CCmdUI.h"
#include "view/CZeltoView.h"
#include "view/DocumentPageFixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

// Sent through OnCmdMsg for both Execute and Update, so the tests cover the command's routing as
// well as its handler.
constexpr UINT kTraceCommand = 34090;

// Gray squares (x, y, size, gray) on white.
QImage Squares(int w, int h, std::initializer_list<std::array<int, 4>> squares)
{
    // An empty list leaves a plain white picture. Squares are painted in list order, so a later
    // one covers an earlier one where they overlap.
    QImage pixels(w, h, QImage::Format_ARGB32);
    pixels.fill(0xFFFFFFFF);
    for (const auto& s : squares)
        for (int y = s[1]; y < s[1] + s[2]; ++y)
            for (int x = s[0]; x < s[0] + s[2]; ++x)
                pixels.setPixel(x, y, qRgb(s[3], s[3], s[3]));
    return pixels;
}

// The slider dragged to `value` and let go, as a user does it.
void DragSlider(QSlider* slider, int value)
{
    // Press, change and release are separate signals in Qt. Holding the slider down around
    // setValue raises them in the order of a real drag, which a bare setValue would not.
    slider->setSliderDown(true);
    slider->setValue(value);
    slider->setSliderDown(false);
}

QImage Preview(const CImageTraceDlg& dialog)
{
    // Without a preview bitmap the result is a null image, whose size fails the size check before
    // any pixel is read.
    return dialog.m_hPreview ? dialog.m_hPreview->Image().convertToFormat(QImage::Format_ARGB32) : QImage();
}

// Runs the dialog alone with `steps` in place of the user; returns its result.
int RunDialog(CImageTraceDlg& dialog, const std::function<void()>& steps)
{
    // DoModal calls the runner instead of waiting for a user, so `steps` has to end the dialog
    // itself with OnOK or OnCancel. The earlier runner is put back afterwards, so calls do not
    // affect one another.
    const DialogRunner previous = SetDialogRunner([&](CDialog&) { steps(); });
    const int result = dialog.DoModal();
    SetDialogRunner(previous);
    return result;
}

class ImageTracePage : public DocumentPage {
public:
    void TearDown() override
    {
        // RunTrace leaves its runner installed, with references to the arguments of that call.
        // Clearing it before the page is torn down keeps it away from later dialogs.
        SetDialogRunner({});
        DocumentPage::TearDown();
    }
    // An image of `pixels` at (100, 80), one pixel per page unit, current.
    CImageObject* AddImage(const QImage& pixels)
    {
        // Release hands the image over to the page's list. With one unit per pixel, pixel x of the
        // picture lies at page x 100 + x, which the curve checks rely on.
        CImageObject* image = ImageOf(pixels).release();
        image->m_rcBounds = CRect(100, 80, 100 + pixels.width(), 80 + pixels.height());
        m_view->m_objects.AddTail(image);
        m_view->m_pCurrent = image;
        return image;
    }
    // The command with `steps` acting on its dialog, then OK (or Cancel when asked).
    void RunTrace(const std::function<void(CImageTraceDlg&)>& steps, bool ok = true)
    {
        // The cast relies on the trace dialog being the one this command opens. Capturing `steps`
        // by reference works because the dialog runs inside the OnCmdMsg call below.
        SetDialogRunner([&](CDialog& d) {
            auto& dialog = static_cast<CImageTraceDlg&>(d);
            steps(dialog);
            ok ? dialog.OnOK() : dialog.OnCancel();
        });
        m_view->OnCmdMsg(kTraceCommand, CmdMsgKind::Execute, nullptr);
    }
    std::vector<CCurveObject*> Curves() const
    {
        std::vector<CCurveObject*> out;
        // GetNext returns the object at `pos` and moves `pos` on, so it is called once per round.
        // The traced image fails the cast and is left out.
        for (POSITION pos = m_view->m_objects.GetHeadPosition(); pos;)
            if (auto* c = dynamic_cast<CCurveObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetNext(pos))))
                out.push_back(c);
        return out;
    }
    BOOL Enabled()
    {
        // Both flags are needed: m_bEnableSet shows that a handler answered the update at all, so
        // a command nobody handles does not count as enabled.
        CCmdUI ui(kTraceCommand);
        m_view->OnCmdMsg(kTraceCommand, CmdMsgKind::Update, &ui);
        return ui.m_bEnableSet && ui.m_bEnabled;
    }
};

} // namespace

TEST_F(ImageTracePage, DialogStartsAtOneFilledCurveAndThreshold100)
{
    // Declared before the dialog, which keeps a plain pointer to it, so the image is destroyed
    // after the dialog.
    const std::unique_ptr<CImageObject> image = ImageOf(Squares(40, 30, {{5, 5, 10, 90}}));
    CImageTraceDlg dialog;
    dialog.m_pImage = image.get();
    const int result = RunDialog(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Image Trace"));
        EXPECT_EQ(dialog.ThresholdSlider()->minimum(), 0);
        EXPECT_EQ(dialog.ThresholdSlider()->maximum(), 255);
        EXPECT_EQ(dialog.ThresholdSlider()->value(), 100);
        EXPECT_EQ(dialog.ThresholdEdit()->text(), QStringLiteral("100"));
        EXPECT_TRUE(dialog.ThresholdEdit()->isReadOnly());
        EXPECT_TRUE(dialog.OneCurveRadio()->isChecked());
        EXPECT_TRUE(dialog.FilledRadio()->isChecked());
        EXPECT_EQ(dialog.OneCurveRadio()->text(), QStringLiteral("One curve shape"));
        EXPECT_EQ(dialog.MultiCurveRadio()->text(), QStringLiteral("Multi-curve shapes"));
        EXPECT_EQ(dialog.OutlineRadio()->text(), QStringLiteral("Outline"));
        // The clicks reach the dialog's members at once, before OK. Clicking back afterwards shows
        // that both directions work and that OK returns the last choice.
        dialog.MultiCurveRadio()->click();
        dialog.OutlineRadio()->click();
        EXPECT_EQ(dialog.m_bOneCurve, FALSE);
        EXPECT_EQ(dialog.m_nStyle, 1);
        dialog.OneCurveRadio()->click();
        dialog.FilledRadio()->click();
        dialog.OnOK();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_nThreshold, 100);
    EXPECT_EQ(dialog.m_bOneCurve, TRUE);
    EXPECT_EQ(dialog.m_nStyle, 0);
}

TEST_F(ImageTracePage, PreviewFollowsTheSliderAndStretchesTo250By180)
{
    struct Case {
        const char* name;
        QImage pixels;
        int threshold;
        QRgb left, right;   // preview pixels at a quarter and three quarters across, mid height
    };
    // A pixel turns black when its gray is at or below the threshold. Left is gray 0 and right
    // gray 1, so threshold 0 splits the halves (1 > 0 is white) and threshold 1 blackens both.
    QImage halves(60, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            halves.setPixel(x, y, x < 30 ? qRgb(0, 0, 0) : qRgb(1, 1, 1));
    // Fitted into 250 by 180 with its proportions kept, this picture would be less than 4 pixels
    // wide (8 * 180 / 400 = 3.6), and the samples at a quarter and three quarters would miss it.
    // They are black only if it is stretched.
    QImage tall(8, 400, QImage::Format_ARGB32);
    tall.fill(0xFF202020);
    const Case cases[] = {
        {"threshold 255: all black", Squares(60, 40, {}), 255, 0xFF000000, 0xFF000000},
        {"threshold 0: gray 1 turns white", halves, 0, 0xFF000000, 0xFFFFFFFF},
        {"threshold 1: gray 1 stays black", halves, 1, 0xFF000000, 0xFF000000},
        // A tall narrow picture is stretched, not fitted.
        {"tall and narrow", tall, 100, 0xFF000000, 0xFF000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CImageObject> image = ImageOf(c.pixels);
        // A QImage copy keeps its value when the original is changed later, so comparing the two
        // at the end reveals any write to the source picture.
        const QImage before = *image->m_pImage->GetNativeImage();
        CImageTraceDlg dialog;
        dialog.m_pImage = image.get();
        RunDialog(dialog, [&] {
            DragSlider(dialog.ThresholdSlider(), c.threshold);
            EXPECT_EQ(dialog.m_nThreshold, c.threshold);
            EXPECT_EQ(dialog.ThresholdEdit()->text(), QString::number(c.threshold));
            const QImage preview = Preview(dialog);
            ASSERT_EQ(preview.size(), QSize(250, 180));
            EXPECT_EQ(dialog.PreviewControl()->pixmap().size(), QSize(250, 180));
            // 62 and 187 are a quarter and three quarters of 250, and 90 is half of 180. The edge
            // between the halves falls at 125, more than 60 pixels from either sample, so
            // smoothing along it cannot affect them.
            EXPECT_EQ(preview.pixel(62, 90), c.left);
            EXPECT_EQ(preview.pixel(187, 90), c.right);
            dialog.OnCancel();
        });
        EXPECT_EQ(*image->m_pImage->GetNativeImage(), before) << "the preview works on a copy";
    }
}

TEST_F(ImageTracePage, OkUntouchedTracesAt100IntoOneFilledCurveOverTheImage)
{
    // Gray 90 is at or below 100 and turns black; gray 150 turns white and is not traced.
    CImageObject* image = AddImage(Squares(120, 80, {{10, 10, 30, 90}, {60, 10, 30, 150}}));
    const QImage before = *image->m_pImage->GetNativeImage();
    const int undoBefore = m_view->GetUndoIndex();
    RunTrace([](CImageTraceDlg&) {});
    const std::vector<CCurveObject*> curves = Curves();
    ASSERT_EQ(curves.size(), 1u);
    const CCurveObject& curve = *curves[0];
    EXPECT_TRUE(curve.m_bFilled);
    EXPECT_TRUE(curve.m_bNoOutline);
    EXPECT_EQ(curve.m_rcBounds, image->m_rcBounds);
    float minX = 1e9f, maxX = -1e9f;
    // The curve's bounds are those of the whole image and its points are relative to them, so the
    // left edge is added to get page positions.
    for (int i = 0; i < curve.m_nPoints; ++i) {
        minX = std::min(minX, curve.m_pPoints[i].X + curve.m_rcBounds.left);
        maxX = std::max(maxX, curve.m_pPoints[i].X + curve.m_rcBounds.left);
    }
    // The dark square covers pixels 10 to 40, hence 110 to 140 on the page. Had the gray 150
    // square been traced too, the right end would be near 190 (100 + 60 + 30).
    EXPECT_NEAR(minX, 110.0f, 0.5f);
    EXPECT_NEAR(maxX, 140.0f, 0.5f);
    EXPECT_EQ(*image->m_pImage->GetNativeImage(), before) << "the command traces a thresholded copy";
    EXPECT_EQ(m_view->m_pCurrent, image);
    EXPECT_TRUE(m_doc->IsModified());

    // One creation step: Undo takes the curve away again.
    EXPECT_EQ(m_view->GetUndoIndex(), undoBefore + 1);
    m_view->OnUndo();
    EXPECT_TRUE(Curves().empty());
    // The image itself was added straight to the list, so Undo leaves it there.
    EXPECT_EQ(m_view->m_objects.GetCount(), 1);
}

TEST_F(ImageTracePage, SeveralOutlinedCurvesAreOneUndoStep)
{
    // Both squares are gray 0, well below the starting threshold, so each yields a curve without
    // moving the slider.
    AddImage(Squares(120, 80, {{10, 10, 20, 0}, {60, 10, 20, 0}}));
    const int undoBefore = m_view->GetUndoIndex();
    RunTrace([](CImageTraceDlg& dialog) {
        dialog.MultiCurveRadio()->click();
        dialog.OutlineRadio()->click();
    });
    const std::vector<CCurveObject*> curves = Curves();
    ASSERT_EQ(curves.size(), 2u);
    for (const CCurveObject* curve : curves) {
        EXPECT_FALSE(curve->m_bFilled);
        EXPECT_FALSE(curve->m_bNoOutline);
    }
    // Two curves but one step, so a single Undo removes both.
    EXPECT_EQ(m_view->GetUndoIndex(), undoBefore + 1);
    m_view->OnUndo();
    EXPECT_TRUE(Curves().empty());
}

TEST_F(ImageTracePage, CancelAndRefusedImagesTraceNothing)
{
    EXPECT_FALSE(Enabled()) << "no current object";
    // The command is sent although it is disabled: the handler must refuse on its own and not
    // count on the menu state.
    RunTrace([](CImageTraceDlg&) {});
    EXPECT_EQ(m_view->m_objects.GetCount(), 0);

    CImageObject* image = AddImage(Squares(40, 40, {{5, 5, 20, 0}}));
    EXPECT_TRUE(Enabled());
    RunTrace([](CImageTraceDlg&) {}, false);
    EXPECT_TRUE(Curves().empty()) << "Cancel";

    struct Case {
        const char* name;
        std::function<void(CImageObject&)> change;
    };
    const Case cases[] = {
        {"a PNG or GIF picture", [](CImageObject& i) { i.m_bPngGif = TRUE; }},
        {"a metafile", [](CImageObject& i) { i.m_nImageType = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*image);
        // Tells a dialog that never opened from one that opened and produced nothing.
        bool opened = false;
        RunTrace([&](CImageTraceDlg&) { opened = true; });
        EXPECT_FALSE(opened);
        EXPECT_TRUE(Curves().empty());
        // Both fields go back to their accepted values, so the next case is refused for its own
        // change and not for the previous one.
        image->m_bPngGif = FALSE;
        image->m_nImageType = 1;
    }
}

TEST_F(ImageTracePage, Screenshot)
{
    QImage pixels(320, 240, QImage::Format_ARGB32);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // Each axis contributes 0 to 255 and the sum is halved, so gray runs from 0 at the top
            // left to 255 at the bottom right. Green then spans 60 to 187 and blue 255 to 0,
            // within the range of a colour channel.
            const int gray = (x * 255 / 319 + y * 255 / 239) / 2;
            pixels.setPixel(x, y, qRgb(gray, gray / 2 + 60, 255 - gray));
        }
    const std::unique_ptr<CImageObject> image = ImageOf(pixels);
    CImageTraceDlg dialog;
    dialog.m_pImage = image.get();
    RunDialog(dialog, [&] {
        DragSlider(dialog.ThresholdSlider(), 128);
        // The runner replaces the modal loop, so the dialog is shown here and pending events are
        // processed for layout and painting before the picture is taken.
        dialog.show();
        QApplication::processEvents();
        const QImage shot = dialog.grab().toImage();
        // The dialog contains the 250 by 180 preview, so it has to be larger in both directions.
        EXPECT_GT(shot.width(), 250);
        EXPECT_GT(shot.height(), 180);
        const QByteArray path = qgetenv("ZELTO_SCREENSHOT_PNG");
        if (!path.isEmpty()) {
            EXPECT_TRUE(shot.save(QString::fromLocal8Bit(path)));
        }
        dialog.OnCancel();
    });
}

// The "Gradient Fill Dialog" headless: the samples' choices, the transparency formulas, the
// stored template, and the frame's Custom gradient command on a page.
#include "app/CFillSettingDlg.h"
#include "app/CSampleButton11.h"
#include "app/FillDialogHosts.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "shapes/CDrawObject.h"
#include "support/PointerPageFixture.h"

#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Puts one selected, filled object on a page and makes it the current one. The command takes its
// start values from that object and writes the result to m_view.m_style and to the object.
class GradientFillDialog : public PointerPageTest {
public:
    void SetUp() override
    {
        PointerPageTest::SetUp();
        m_shape = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(255, 255, 255), 0, 0, 100, 80);
        m_shape->m_bSelected = TRUE;
        m_shape->m_nFillType = 2;
        m_shape->m_nGradientStyle = 9;
        m_shape->m_clrFill = RGB(10, 20, 30);
        m_shape->m_clrFill2 = RGB(200, 100, 0);
        m_shape->m_byFill1Alpha = 255;
        // 128 has no exact percentage: it shows as 49, which converts back to 130. That gap lets a
        // test see whether the alpha was kept or recomputed from the controls.
        m_shape->m_byFill2Alpha = 128;
        m_shape->m_nGradientSteps = 2;
        m_view.m_objects.AddTail(m_shape);
        m_view.m_pCurrent = m_shape;
    }
    // Runs the frame's Custom gradient command with `steps` in place of the user, then OK.
    bool Run(const std::function<void(CFillSettingDlg&)>& steps)
    {
        const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
            auto& dlg = static_cast<CFillSettingDlg&>(d);
            steps(dlg);
            dlg.OnOK();
        });
        const bool ok = RunGradientFillDialog();
        SetDialogRunner(previous);
        return ok;
    }
    CDrawObject* m_shape = nullptr;
};

} // namespace

TEST(GradientFillFormulas, TransparencyAndAlpha)
{
    // The table fits (255 - alpha) * 100 / 255 with the fraction cut: for 128 that is 12700 / 255
    // = 49.8, so 49. The way back is (100 - percent) * 255 / 100: for 49 it is 130.05, so 130.
    const struct {
        int alpha, percent;
    } toPercent[] = {{255, 0}, {128, 49}, {0, 100}, {127, 50}};
    for (const auto& c : toPercent)
        EXPECT_EQ(CFillSettingDlg::PercentOfAlpha(c.alpha), c.percent) << c.alpha;
    const struct {
        int percent, alpha;
    } toAlpha[] = {{0, 255}, {49, 130}, {50, 127}, {100, 0}};
    for (const auto& c : toAlpha)
        EXPECT_EQ(CFillSettingDlg::AlphaOfPercent(c.percent), c.alpha) << c.percent;
}

TEST_F(GradientFillDialog, SamplesChooseStyleAndFillType)
{
    const struct {
        int sample;
        int32_t style, fillType, steps;
    } cases[] = {
        {-1, 9, 2, 2},   // OK untouched: the object's own type and style
        {0, 1, 2, 2},
        {1, 9, 2, 2},
        {2, 17, 4, 2},   // radial
        {3, 15, 3, 2},   // path gradient
        {4, 18, 7, 3},   // conical: fewer than 3 steps are stored as 3
    };
    for (const auto& c : cases) {
        // The template is cleared so that each pass proves its own values. The object is not: it
        // keeps the type the pass before applied, so the untouched case has to come first, while
        // the type is still 2.
        m_view.m_style = StyleTemplate();
        ASSERT_TRUE(Run([&](CFillSettingDlg& d) {
            if (c.sample >= 0)
                QTest::mouseClick(d.SampleButton(c.sample), Qt::LeftButton);
        })) << c.sample;
        EXPECT_EQ(m_view.m_style.nGradientStyle, c.style) << c.sample;
        EXPECT_EQ(m_view.m_style.nFillType, c.fillType) << c.sample;
        EXPECT_EQ(m_view.m_style.nGradientSteps, c.steps) << c.sample;
        EXPECT_EQ(m_shape->m_nFillType, c.fillType) << "applied to the selection " << c.sample;
    }
}

TEST_F(GradientFillDialog, AlphaHandedInSurvivesUntilTheControlsAreRead)
{
    ASSERT_TRUE(Run([](CFillSettingDlg& d) { EXPECT_EQ(d.TransparencyEdit(1)->text(), QStringLiteral("49")); }));
    EXPECT_EQ(m_view.m_style.byFill2Alpha, 128);
    EXPECT_EQ(m_view.m_style.clrFill2, RGB(200, 100, 0));
    EXPECT_EQ(m_view.m_style.clrFill, RGB(10, 20, 30));
    // Choosing a colour makes the dialog read its controls, and the shown 49 replaces the 128. The
    // numbering crosses over: Colour2 sets clrFill, and edit 1 belongs to byFill2Alpha.
    ASSERT_TRUE(Run([](CFillSettingDlg& d) { d.Colour2()->ChooseColor(RGB(0, 0, 255)); }));
    EXPECT_EQ(m_view.m_style.byFill2Alpha, 130);
    EXPECT_EQ(m_view.m_style.clrFill, RGB(0, 0, 255));
    // A thumb drag reaches the edit only when it ends.
    ASSERT_TRUE(Run([](CFillSettingDlg& d) {
        QScrollBar* bar = d.TransparencyBar(2);
        // With the slider held down, setValue() acts like a drag in progress. Releasing it carries
        // the value over: 40 percent gives 60 * 255 / 100 = 153 in byFill1Alpha.
        bar->setSliderDown(true);
        bar->setValue(40);
        EXPECT_EQ(d.TransparencyEdit(2)->text(), QStringLiteral("0"));
        bar->setSliderDown(false);
        EXPECT_EQ(d.TransparencyEdit(2)->text(), QStringLiteral("40"));
    }));
    EXPECT_EQ(m_view.m_style.byFill1Alpha, 153);
}

TEST_F(GradientFillDialog, OutOfRangeTransparencyKeepsTheDialogOpen)
{
    int messages = 0;
    const MessageBoxSink sink = SetMessageBoxSink([&](const MessageBoxRequest&) {
        ++messages;
        return IDOK;
    });
    const DialogRunner previous = SetDialogRunner([](CDialog& d) {
        auto& dlg = static_cast<CFillSettingDlg&>(d);
        dlg.TransparencyEdit(1)->setText(QStringLiteral("101"));
        // 101 is over the limit, so this OK shows the one message and the dialog stays; the
        // corrected 20 is accepted and stored as 80 * 255 / 100 = 204.
        dlg.OnOK();
        dlg.TransparencyEdit(1)->setText(QStringLiteral("20"));
        dlg.OnOK();
    });
    EXPECT_TRUE(RunGradientFillDialog());
    SetDialogRunner(previous);
    SetMessageBoxSink(sink);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(m_view.m_style.byFill2Alpha, 204);
}

TEST_F(GradientFillDialog, ChosenSampleIsFramedInBlueOnlyAfterAClick)
{
    // Looks at one pixel near the left edge at half height, which is blue when the sample has its
    // frame.
    auto blueFrame = [](CSampleButton11* s) {
        const QImage image = s->grab().toImage();
        return QColor(image.pixel(1, image.height() / 2)) == QColor(0, 0, 255);
    };
    Run([&](CFillSettingDlg& d) {
        // No sample starts framed, although the object already has style 9, the one sample 1
        // stands for.
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(blueFrame(d.SampleButton(i))) << i;
        QTest::mouseClick(d.SampleButton(2), Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(blueFrame(d.SampleButton(i)), i == 2) << i;
        const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            d.grab().toImage().save(folder + QStringLiteral("/gradient-fill.png"));
    });
}

TEST_F(GradientFillDialog, OpensOnlyOnObjectsWithAFill)
{
    m_view.m_pCurrent = nullptr;
    bool shown = false;
    const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
        shown = true;
        // If the dialog did open, cancelling keeps the test from waiting; shown tells a refusal to
        // open apart from a cancelled dialog, as both could return false.
        d.OnCancel();
    });
    EXPECT_FALSE(RunGradientFillDialog());
    EXPECT_FALSE(shown);
    SetDialogRunner(previous);
}

// The "Custom Fill Selection" dialog headless: its preset table, the stop slider, the angle and
// offset boxes, the previews by pixel, and Custom Fill on a page through the dialog.
#include "app/CDirectSampleButton.h"
#include "app/CDirectSampleDlg.h"
#include "app/CDirectSampleScalor.h"
#include "app/FillDialogHosts.h"
#include "app/GradientPresets.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "support/PointerPageFixture.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

int RunDialog(CDialog& dialog, const std::function<void()>& steps)
{
    const DialogRunner previous = SetDialogRunner([&](CDialog&) { steps(); });
    const int result = dialog.DoModal();
    SetDialogRunner(previous);
    return result;
}

int IndexOf(const char* name)
{
    for (int i = 0; i < kGradientPresetCount; ++i)
        if (std::string(g_gradientPresets[i].pszName) == name)
            return i;
    return -1;
}

GradientStops StopsOf(const char* name)
{
    GradientStops s;
    EXPECT_TRUE(GradientPresetStops(IndexOf(name), s)) << name;
    return s;
}

struct Stop {
    uint32_t color;
    float position;
};

void ExpectStops(const char* name, const std::vector<Stop>& expected)
{
    const GradientStops s = StopsOf(name);
    ASSERT_EQ(s.nCount, int32_t(expected.size())) << name;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.aColors[i], expected[i].color) << name << " stop " << i;
        EXPECT_FLOAT_EQ(s.aPositions[i], expected[i].position) << name << " stop " << i;
    }
}

bool SameStops(const GradientStops& a, const GradientStops& b)
{
    if (a.nCount != b.nCount)
        return false;
    for (int i = 0; i < GradientStops::kMaxStops; ++i)
        if (a.aColors[i] != b.aColors[i] || a.aPositions[i] != b.aPositions[i] || a.aFactors[i] != b.aFactors[i])
            return false;
    return true;
}

GradientStops Block(std::initializer_list<Stop> stops)
{
    GradientStops s;
    for (const Stop& st : stops) {
        s.aColors[s.nCount] = st.color;
        s.aPositions[s.nCount] = st.position;
        s.aFactors[s.nCount] = 1.0f;
        ++s.nCount;
    }
    return s;
}

} // namespace

TEST(GradientPresets, NamesTypesStylesAndStopCountsInListOrder)
{
    struct Family {
        const char* format;
        int first, last, fillType;
        std::vector<int> counts;
    };
    const Family families[] = {
        {"Circular-%d", 1, 10, 4, {3, 5, 5, 4, 4, 4, 5, 5, 4, 4}},
        {"Cylinder-%d", 1, 15, 2, {8, 8, 6, 8, 5, 7, 7, 7, 8, 10, 10, 10, 4, 5, 6}},
        {"Radial-%d", 1, 15, 4, {3, 4, 5, 6, 7, 3, 10, 10, 10, 4, 5, 6, 10, 10, 10}},
        {"Screen_%d", 1, 10, 3, {6, 6, 6, 8, 10, 5, 6, 6, 8, 10}},
        {"Frame_%d", 1, 10, 3, {10, 10, 10, 10, 8, 10, 10, 10, 10, 8}},
        {"PathGradient-%d", 1, 15, 3, {8, 8, 5, 8, 5, 8, 7, 7, 10, 10, 10, 10, 4, 5, 6}},
    };
    int index = 0;
    for (const Family& f : families)
        for (int n = f.first; n <= f.last; ++n, ++index) {
            const GradientPreset& p = g_gradientPresets[index];
            EXPECT_EQ(std::string(p.pszName), QString::asprintf(f.format, n).toStdString());
            EXPECT_EQ(p.nFillType, f.fillType) << p.pszName;
            const int style = f.fillType == 2 ? (n <= 4 ? 25 + n : 30) : 19;
            EXPECT_EQ(p.nStyle, style) << p.pszName;
            GradientStops s;
            ASSERT_TRUE(GradientPresetStops(index, s));
            EXPECT_EQ(s.nCount, f.counts[size_t(n - f.first)]) << p.pszName;
        }
    const struct {
        const char* name;
        int fillType, style;
    } fixed[] = {{"Sea", 2, 71}, {"Landscape1", 2, 72}, {"Landscape2", 2, 73},
                 {"Conical_1", 7, 1}, {"Conical_2", 7, 2}, {"Conical_3", 7, 3}};
    for (const auto& f : fixed) {
        const GradientPreset& p = g_gradientPresets[index++];
        EXPECT_EQ(std::string(p.pszName), f.name);
        EXPECT_EQ(p.nFillType, f.fillType);
        EXPECT_EQ(p.nStyle, f.style);
    }
    EXPECT_EQ(index, 81);
    GradientStops none;
    EXPECT_FALSE(GradientPresetStops(IndexOf("Conical_2"), none));
    EXPECT_FALSE(GradientPresetStops(81, none));
    EXPECT_FALSE(GradientPresetStops(-1, none));
}

TEST(GradientPresets, EveryBlockRunsFromZeroToOneAndOnlyTheNamedRepeatsShareOne)
{
    for (int i = 0; i < 78; ++i) {
        GradientStops s;
        ASSERT_TRUE(GradientPresetStops(i, s));
        const char* name = g_gradientPresets[i].pszName;
        EXPECT_EQ(s.aPositions[0], 0.0f) << name;
        EXPECT_EQ(s.aPositions[s.nCount - 1], 1.0f) << name;
        for (int k = 0; k < s.nCount; ++k)
            EXPECT_EQ(s.aFactors[k], std::string(name) == "Radial-5" && k == s.nCount - 1 ? 0.0f : 1.0f) << name;
        for (int k = s.nCount; k < GradientStops::kMaxStops; ++k) {
            EXPECT_EQ(s.aColors[k], 0xFF000000u) << name;
            EXPECT_EQ(s.aPositions[k], 0.0f) << name;
        }
        for (int j = 0; j < i; ++j) {
            const bool repeat = (i >= 46 && i <= 49 && j == i - 5) || (i >= 55 && i <= 59 && j == i - 5);
            EXPECT_EQ(g_gradientPresets[i].nBlock == g_gradientPresets[j].nBlock, repeat)
                << g_gradientPresets[j].pszName << " / " << name;
        }
    }
    EXPECT_TRUE(SameStops(StopsOf("Screen_8"), StopsOf("Screen_3")));
    EXPECT_TRUE(SameStops(StopsOf("Frame_9"), StopsOf("Frame_4")));
}

TEST(GradientPresets, TellingRowsExactly)
{
    ExpectStops("Cylinder-1", {{0xFF385E00, 0}, {0xFF66AA00, 0.05f}, {0xFF99FF00, 0.17f}, {0xFFFFFFFF, 0.24f},
                               {0xFF99FF00, 0.46f}, {0xFF66AA00, 0.63f}, {0xFF385E00, 0.9f}, {0xFF2C4800, 1}});
    ExpectStops("Circular-1", {{0xFF000080, 0}, {0xFF0000FF, 0.168f}, {0xFFA8FFE1, 1}});
    ExpectStops("Radial-1", {{0xFFFF0000, 0}, {0xFFFFFFFF, 0.5f}, {0xFFFF0000, 1}});
    ExpectStops("Radial-6", {{0xFF3F4857, 0}, {0xFFFFFFFF, 0.5f}, {0xFF3F4857, 1}});
    ExpectStops("Screen_4", {{0xFF769535, 0}, {0xFFDAFDA7, 0.05f}, {0xFFDAFDA7, 0.16f}, {0xFF769535, 0.17f},
                             {0x009BBB59, 0.18f}, {0x00DAFDA7, 0.19f}, {0x00769535, 0.8f}, {0x009BBB59, 1}});
    ExpectStops("Screen_6", {{0xFF5B5B5B, 0}, {0xFFFFFFBB, 0.212f}, {0xFF5B5B5B, 0.322f}, {0xFFFFFFBB, 0.516f},
                             {0xFFFFFFBB, 1}});
    ExpectStops("PathGradient-3", {{0xFF008000, 0}, {0xFFFFFF00, 0.25f}, {0xFF008000, 0.5f}, {0xFFFFFF00, 0.312f},
                                   {0xFFFFFF00, 1}});
    const std::vector<Stop> head = {{0xFF2D96FF, 0}, {0xFF50A8FF, 0.2f}, {0xFFDDEEFF, 0.4f}, {0xFFFFFFFF, 0.7f},
                                    {0xFFFFFFFF, 0.71f}};
    const float tail[] = {0.72f, 0.82f, 0.92f, 0.95f, 1.0f};
    const struct {
        const char* name;
        uint32_t colors[5];
    } seas[] = {{"Sea", {0xFF80DAE1, 0xFF80DAE1, 0xFF80DAE1, 0xFF80DAE1, 0xFF80DAE1}},
                {"Landscape1", {0xFF00AE57, 0xFF00AE57, 0xFF00AE57, 0xFF00AE57, 0xFF00AE57}},
                {"Landscape2", {0xFF808000, 0xFFA8A800, 0xFFBFBF00, 0xFFE1E100, 0xFFE1E100}}};
    for (const auto& sea : seas) {
        std::vector<Stop> all = head;
        for (int i = 0; i < 5; ++i)
            all.push_back({sea.colors[i], tail[i]});
        ExpectStops(sea.name, all);
    }
    // Radial-12 has its own six stops, not the five of Radial-11.
    const GradientStops r12 = StopsOf("Radial-12");
    ASSERT_EQ(r12.nCount, 6);
    EXPECT_FALSE(SameStops(r12, StopsOf("Radial-11")));
    const float at[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(r12.aPositions[i], at[i]);
}

class DirectSample : public ::testing::Test {
public:
    void SetUp() override { g_editGradient = GradientStops(); }
    void Choose(const char* name) { m_dlg.Samples()->setCurrentRow(IndexOf(name)); }
    CDirectSampleDlg m_dlg;
};

TEST_F(DirectSample, ChoosingPresetsLoadsTheirStopsTypeStyleAndRadialColour)
{
    m_dlg.m_clrFill = RGB(1, 2, 3);
    m_dlg.m_clrFill2 = RGB(0, 0, 255);
    RunDialog(m_dlg, [&] {
        EXPECT_EQ(m_dlg.Samples()->count(), 81);
        EXPECT_EQ(m_dlg.Samples()->currentRow(), -1);
        Choose("Radial-1");
        EXPECT_EQ(m_dlg.m_clrFill, RGB(255, 0, 0));
        EXPECT_TRUE(SameStops(g_editGradient, StopsOf("Radial-1")));
        Choose("Cylinder-2");
        EXPECT_EQ(m_dlg.m_clrFill, RGB(255, 0, 0)) << "a linear preset keeps colour one";
        EXPECT_EQ(m_dlg.m_nGradientStyle, 27);
        // Conical_2 keeps a working block of five stops.
        g_editGradient = StopsOf("Circular-2");
        Choose("Conical_2");
        EXPECT_TRUE(SameStops(g_editGradient, StopsOf("Circular-2")));
        EXPECT_EQ(m_dlg.m_nFillType, 7);
        EXPECT_EQ(m_dlg.m_nGradientStyle, 2);
        EXPECT_EQ(m_dlg.Preview()->m_nFillType, 7);
        // Two sectors, centred straight down and up in colour one, colour two at their borders.
        const QImage image = m_dlg.Preview()->grab().toImage();
        const int w = image.width(), h = image.height();
        const QRgb red = qRgb(255, 0, 0);
        EXPECT_EQ(image.pixel(w / 2, h - 4) & 0xFFFFFF, red & 0xFFFFFF);
        EXPECT_EQ(image.pixel(w / 2, 3) & 0xFFFFFF, red & 0xFFFFFF);
        for (const QPoint p : {QPoint(w - 3, h / 2), QPoint(2, h / 2)}) {
            const QColor c = image.pixelColor(p);
            EXPECT_LT(c.red(), 20) << p.x();
            EXPECT_GT(c.blue(), 235) << p.x();
        }
        m_dlg.OnCancel();
    });
}

TEST_F(DirectSample, StopSliderPicksDragsAndRecolours)
{
    const GradientStops three = Block({{0xFF000000, 0}, {0x00FF0000, 0.5f}, {0xFF00FF00, 1}});
    const GradientStops close = Block({{0xFF000000, 0}, {0xFF00FF00, 0.5f}, {0xFF0000FF, 0.52f}, {0xFFFFFFFF, 1}});
    const struct {
        const char* what;
        GradientStops start;
        int clickX;              // percent of the width
        int dragX;               // slider pixels; -1 none
        int32_t selected;
        int32_t movedStop;       // -1 no stop moves
        float movedTo;
        bool recolour;
        uint32_t expectedColour; // of the selected stop after the pick (when recoloured)
    } cases[] = {
        {"miss between two triangles", three, 25, -1, -1, -1, 0, true, 0},
        {"overlap picks the lower index", close, 51, -1, 1, -1, 0, false, 0},
        {"the first stop stays put", three, 0, 100, 0, -1, 0, false, 0},
        {"the last stop leaves 1", three, 100, 50, 2, 2, 0.25f, false, 0},
        {"past the right end is stored", three, 50, 300, 1, 1, 1.5f, false, 0},
        {"a transparent stop becomes opaque", three, 50, -1, 1, -1, 0, true, 0xFFFF0000},
    };
    for (const auto& c : cases) {
        g_editGradient = c.start;
        CDirectSampleDlg dlg;
        RunDialog(dlg, [&] {
            CDirectSampleScalor* slider = dlg.Slider();
            slider->setFixedSize(200, 12);
            slider->grab();
            const int x = 200 * c.clickX / 100;
            QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(x, 3));
            EXPECT_EQ(dlg.m_nSelectedStop, c.selected) << c.what;
            if (c.dragX >= 0) {
                QMouseEvent move(QEvent::MouseMove, QPointF(c.dragX, 3), slider->mapToGlobal(QPointF(c.dragX, 3)),
                                 Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(slider, &move);
            }
            QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(c.dragX >= 0 ? c.dragX : x, 3));
            for (int i = 0; i < c.start.nCount; ++i)
                EXPECT_FLOAT_EQ(g_editGradient.aPositions[i], i == c.movedStop ? c.movedTo : c.start.aPositions[i])
                    << c.what << " stop " << i;
            if (c.recolour) {
                dlg.ColorPicker()->ChooseColor(RGB(255, 0, 0));
                EXPECT_EQ(dlg.m_clrFill, RGB(255, 0, 0)) << c.what;
                for (int i = 0; i < c.start.nCount; ++i)
                    EXPECT_EQ(g_editGradient.aColors[i], i == c.selected ? c.expectedColour : c.start.aColors[i])
                        << c.what << " stop " << i;
            }
            dlg.OnCancel();
        });
    }
    // A slider never painted has no width: a drag places nothing.
    g_editGradient = three;
    CDirectSampleDlg dlg;
    dlg.Slider()->m_rcSlider = CRect(10, 0, 10, 12);
    dlg.m_nSelectedStop = 1;
    dlg.Slider()->OnLButtonDown(500, 500);
    dlg.m_nSelectedStop = 1;
    dlg.Slider()->OnMouseMove(40);
    EXPECT_FLOAT_EQ(g_editGradient.aPositions[1], 0.5f);
}

TEST_F(DirectSample, PickedStopShowsItsPositionAndColour)
{
    g_editGradient = Block({{0xFF000000, 0}, {0xFF123456, 0.25f}, {0xFF00FF00, 1}});
    RunDialog(m_dlg, [&] {
        m_dlg.Slider()->setFixedSize(200, 12);
        m_dlg.Slider()->grab();
        QTest::mousePress(m_dlg.Slider(), Qt::LeftButton, {}, QPoint(50, 3));
        EXPECT_EQ(m_dlg.PositionEdit()->text(), QStringLiteral("0.250000"));
        EXPECT_EQ(m_dlg.m_clrFill, RGB(0x12, 0x34, 0x56));
        m_dlg.OnCancel();
    });
}

TEST_F(DirectSample, LinearPreviewRunsFromWhiteToColourOneWithoutStops)
{
    m_dlg.m_nFillType = 2;
    m_dlg.m_clrFill = RGB(0, 0, 255);
    RunDialog(m_dlg, [&] {
        const QImage image = m_dlg.Preview()->grab().toImage();
        const QColor left = image.pixelColor(1, image.height() / 2);
        const QColor right = image.pixelColor(image.width() - 2, image.height() / 2);
        EXPECT_GT(left.red(), 245);
        EXPECT_GT(left.green(), 245);
        EXPECT_LT(right.red(), 10);
        EXPECT_GT(right.blue(), 245);
        m_dlg.OnCancel();
    });
}

TEST(DirectSampleRunner, AngleAndOffsetBoxesReturnWhatTheyHold)
{
    const struct {
        const char* what;
        std::function<void(CDirectSampleDlg&)> steps;
        int32_t angle;
        float offsetX;
    } cases[] = {
        {"typed angle", [](CDirectSampleDlg& d) { d.AngleEdit()->setText(QStringLiteral("45")); }, 45, 0.25f},
        {"stepped angle then typed", [](CDirectSampleDlg& d) { d.AngleSpin()->Step(1); d.AngleEdit()->setText(QStringLiteral("45")); }, 45, 0.25f},
        {"typed X offset", [](CDirectSampleDlg& d) { d.OffsetXEdit()->setText(QStringLiteral("5")); }, 30, 0.5f},
        {"stepped X offset", [](CDirectSampleDlg& d) { d.OffsetXSpin()->Step(1); }, 30, 0.3f},
    };
    for (const auto& c : cases) {
        CustomFillRequest r;
        r.nGradientAngle = 30;
        r.fOffsetX = 0.25f;
        r.fOffsetX10 = 2.5f;
        r.stops = Block({{0xFF000000, 0}, {0xFFFFFFFF, 1}});
        const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
            c.steps(static_cast<CDirectSampleDlg&>(d));
            d.OnOK();
        });
        ASSERT_TRUE(RunCustomFillDialog(r)) << c.what;
        SetDialogRunner(previous);
        EXPECT_EQ(r.nGradientAngle, c.angle) << c.what;
        EXPECT_FLOAT_EQ(r.fOffsetX, c.offsetX) << c.what;
    }
}

class CustomFillOnPage : public PointerPageTest {
public:
    void TearDown() override
    {
        SetFillDialogRunners({});
        PointerPageTest::TearDown();
    }
};

TEST_F(CustomFillOnPage, RadialPresetReachesTheSelectedShape)
{
    InstallFillDialogs();
    auto* s = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(255, 255, 255), 0, 0, 100, 80);
    s->m_bSelected = TRUE;
    m_view.m_objects.AddTail(s);
    m_view.m_pCurrent = s;
    const DialogRunner previous = SetDialogRunner([](CDialog& d) {
        auto& dlg = static_cast<CDirectSampleDlg&>(d);
        dlg.Samples()->setCurrentRow(IndexOf("Radial-6"));
        d.OnOK();
    });
    ASSERT_TRUE(m_view.OnCmdMsg(IDC_PRESETFILL, CmdMsgKind::Execute, nullptr));
    SetDialogRunner(previous);
    EXPECT_EQ(s->m_nFillType, 4);
    EXPECT_EQ(s->m_nGradientStyle, 15);
    EXPECT_EQ(s->m_clrFill, RGB(0x3F, 0x48, 0x57));
    EXPECT_TRUE(SameStops(s->m_gradient, StopsOf("Radial-6")));
}

TEST_F(DirectSample, Screenshot)
{
    g_editGradient = StopsOf("Cylinder-1");
    m_dlg.m_nFillType = 2;
    m_dlg.m_clrFill = RGB(0, 128, 255);
    RunDialog(m_dlg, [&] {
        Choose("Cylinder-1");
        const QImage image = m_dlg.grab().toImage();
        EXPECT_FALSE(image.isNull());
        const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            image.save(folder + QStringLiteral("/custom-fill-selection.png"));
        m_dlg.OnCancel();
    });
}

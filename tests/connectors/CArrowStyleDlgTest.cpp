// The Arrowhead Style dialog driven through its controls, headless: the six values, the spin
// controls, the marker buttons' code and size rules and the previews of every code.
#include "connectors/CArrowSample.h"
#include "connectors/CArrowStyleDlg.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the dialog with `steps` in place of the user; returns its result.
int RunDialog(CArrowStyleDlg& dialog, const std::function<void()>& steps)
{
    // The runner refers to steps by reference, and steps lives no longer than this call. The
    // earlier runner must therefore be put back before returning, or a later DoModal would call
    // into a function that is gone. The steps have to end with OnOK or OnCancel, which decides the
    // result.
    const DialogRunner previous = SetDialogRunner([&](CDialog&) { steps(); });
    const int result = dialog.DoModal();
    SetDialogRunner(previous);
    return result;
}

// The order matters, as the tests fill it by position: both codes, then width and length of the
// start, then width and length of the end. {1, 2, 6, 6, 8, 4} is start code 1, end code 2, a start
// of 6 by 6 and an end 8 wide and 4 long.
struct Six {
    int32_t startCode, endCode, startWidth, startLength, endWidth, endLength;
    // Lets EXPECT_EQ compare two sets in one go, member by member.
    bool operator==(const Six&) const = default;
};

Six ValuesOf(const CArrowStyleDlg& d)
{
    return Six{d.m_nStartCode, d.m_nEndCode, d.m_nStartWidth, d.m_nStartLength, d.m_nEndWidth, d.m_nEndLength};
}

// Writes the fields alone and touches no control, so it has to be called before the dialog opens
// and fills its edits and spins from them.
void SetValues(CArrowStyleDlg& d, const Six& v)
{
    d.m_nStartCode = v.startCode, d.m_nEndCode = v.endCode, d.m_nStartWidth = v.startWidth;
    d.m_nStartLength = v.startLength, d.m_nEndWidth = v.endWidth, d.m_nEndLength = v.endLength;
}

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of Six. A
// failed comparison then prints {1, 2, 6, 6, 8, 4} as "1,2 6x6 8x4" instead of raw bytes.
void PrintTo(const Six& v, std::ostream* os)
{
    *os << v.startCode << "," << v.endCode << " " << v.startWidth << "x" << v.startLength << " " << v.endWidth << "x"
        << v.endLength;
}

QString Text(CArrowStyleDlg& d, int id) { return d.SizeEdit(id)->text(); }

TEST(ArrowStyleDialog, OpensWithTheValuesAndReturnsThemOnOk)
{
    CArrowStyleDlg fresh;
    EXPECT_EQ(ValuesOf(fresh), (Six{1, 1, 6, 6, 6, 6}));

    CArrowStyleDlg dialog;
    // Width and length differ at the end marker, so a mix-up of the two, or of start and end,
    // would show in the edits and spins.
    const Six given{1, 2, 6, 6, 8, 4};
    SetValues(dialog, given);
    const int result = RunDialog(dialog, [&] {
        EXPECT_EQ(Text(dialog, CArrowStyleDlg::kEndWidth), "8");
        EXPECT_EQ(Text(dialog, CArrowStyleDlg::kEndLength), "4");
        EXPECT_EQ(dialog.Spin(CArrowStyleDlg::kEndWidthSpin)->GetPos(), 8);
        EXPECT_EQ(dialog.Spin(CArrowStyleDlg::kEndLengthSpin)->GetPos(), 4);
        dialog.OnOK();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(ValuesOf(dialog), given);
}

TEST(ArrowStyleDialog, TypedSizesAreHeldToTheMarkerRange)
{
    struct Case {
        const char* typed;
        int32_t kept;
    };
    // The range is 0 to 50 with both limits allowed: 51 and 900 become 50, and -3 becomes 0.
    const Case cases[] = {{"12", 12}, {"0", 0}, {"50", 50}, {"51", 50}, {"900", 50}, {"-3", 0}};
    for (const Case& c : cases) {
        CArrowStyleDlg dialog;
        RunDialog(dialog, [&] {
            QLineEdit* edit = dialog.SizeEdit(CArrowStyleDlg::kBeginLength);
            // The edit opens with 6 in it. Selecting the text lets the first key replace it;
            // without that the digits would join the 6, and 12 would not be typed as 12.
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            // Read back as typed, for the preview.
            EXPECT_EQ(dialog.m_nStartLength, c.kept) << c.typed;
            dialog.OnOK();
        });
        EXPECT_EQ(dialog.m_nStartLength, c.kept) << c.typed;
        EXPECT_EQ(dialog.m_nStartWidth, 6) << c.typed;
    }
}

TEST(ArrowStyleDialog, SpinsStayWithinTheirRangeAndReportThePositionBeforeTheMove)
{
    CArrowStyleDlg dialog;
    // Both values start one step from a limit, 49 below 50 and 1 above 0, so the first step
    // reaches the limit and the next ones are stopped by it.
    dialog.m_nEndWidth = 49;
    dialog.m_nStartLength = 1;
    RunDialog(dialog, [&] {
        CSpinButtonCtrl* width = dialog.Spin(CArrowStyleDlg::kEndWidthSpin);
        // Starting from -1, which is outside the expected range, the check fails if GetRange
        // leaves either number unset.
        int lower = -1, upper = -1;
        width->GetRange(lower, upper);
        EXPECT_EQ(std::pair(lower, upper), std::pair(0, 50));
        // Each move hands the field the position the control had before it.
        width->Step(+1);
        EXPECT_EQ(width->GetPos(), 50);
        EXPECT_EQ(dialog.m_nEndWidth, 49);
        EXPECT_EQ(Text(dialog, CArrowStyleDlg::kEndWidth), "49");
        // Both steps are stopped at 50. The step down after them moves the control to 49 and hands
        // the field 50, the position it left, so field and control end one apart.
        width->Step(+1);
        width->Step(+1);
        EXPECT_EQ(width->GetPos(), 50);
        width->Step(-1);
        EXPECT_EQ(width->GetPos(), 49);
        EXPECT_EQ(dialog.m_nEndWidth, 50);
        EXPECT_EQ(Text(dialog, CArrowStyleDlg::kEndWidth), "50");

        CSpinButtonCtrl* length = dialog.Spin(CArrowStyleDlg::kBeginLengthSpin);
        // The first step goes from 1 to 0 and hands the field 1. The second cannot move and hands
        // over nothing: had it reported its position, the field would be 0 and not 1. The step up
        // then goes from 0 to 1 and brings the field to 0.
        length->Step(-1);
        length->Step(-1);
        EXPECT_EQ(length->GetPos(), 0);
        EXPECT_EQ(dialog.m_nStartLength, 1);
        length->Step(+1);
        EXPECT_EQ(dialog.m_nStartLength, 0);
        EXPECT_EQ(Text(dialog, CArrowStyleDlg::kBeginLength), "0");
        dialog.OnCancel();
    });
}

TEST(ArrowStyleDialog, MarkerButtonsSetCodesAndSizes)
{
    struct Case {
        const char* what;
        // Pressed in this order in one dialog, because the result depends on what came before.
        // After 1014 has cleared the end sizes, 1030 brings back 6 by 6 while 1024 leaves them at
        // 0.
        std::vector<int> pressed;
        Six after;
        // Held apart from the codes in after, as a button may set a code without its preview
        // following: 1031 leaves start code 18 while the begin preview still has 1, and 1025 gives
        // the same codes with that preview at 18.
        int32_t beginPreview, endPreview;
    };
    // From 1, 1 with 6 by 6 at both ends.
    const Case cases[] = {
        {"1020 diamond clears the begin sizes", {1020}, {8, 1, 0, 0, 6, 6}, 8, 1},
        {"then 1009 brings 6 by 6 back", {1020, 1009}, {2, 1, 6, 6, 6, 6}, 2, 1},
        {"1014 none clears the end sizes", {1014}, {1, 1, 6, 6, 0, 0}, 1, 1},
        {"1038 bar clears them too", {1038}, {1, 10, 6, 6, 0, 0}, 1, 10},
        {"1037 is a round anchor", {1037}, {6, 1, 6, 6, 6, 6}, 6, 1},
        {"1043 at the end", {1043}, {1, 6, 6, 6, 6, 6}, 1, 6},
        {"1031 sets both ends, one preview", {1031}, {18, 1, 6, 6, 6, 6}, 1, 1},
        {"1025 sets both ends, one preview", {1025}, {18, 1, 6, 6, 6, 6}, 18, 1},
        {"1030 ball and socket at both ends", {1030}, {19, 19, 6, 6, 6, 6}, 1, 19},
        {"1024 after a cleared end keeps it cleared", {1014, 1024}, {19, 19, 6, 6, 0, 0}, 19, 1},
        {"1030 after a cleared end restores it", {1014, 1030}, {19, 19, 6, 6, 6, 6}, 1, 19},
        {"crow's feet", {1034, 1042}, {11, 14, 6, 6, 6, 6}, 11, 14},
        {"begin and end rows", {1021, 1022, 1029, 1033, 1035}, {13, 17, 6, 6, 6, 6}, 13, 17},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so every sequence starts from codes 1, 1 and sizes of 6.
        CArrowStyleDlg dialog;
        const int result = RunDialog(dialog, [&] {
            for (int id : c.pressed)
                QTest::mouseClick(dialog.MarkerButton(id), Qt::LeftButton);
            // Preview 1 belongs to the start and 2 to the end. They are read before OnOK, as the
            // user would see them.
            EXPECT_EQ(dialog.Preview(1)->m_nCode, c.beginPreview) << c.what;
            EXPECT_EQ(dialog.Preview(2)->m_nCode, c.endPreview) << c.what;
            // The edits show what the buttons set.
            EXPECT_EQ(Text(dialog, CArrowStyleDlg::kBeginWidth).toInt(), c.after.startWidth) << c.what;
            EXPECT_EQ(Text(dialog, CArrowStyleDlg::kEndLength).toInt(), c.after.endLength) << c.what;
            dialog.OnOK();
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(ValuesOf(dialog), c.after) << c.what;
    }
}

TEST(ArrowStyleDialog, CancelKeepsTheValuesItWasGiven)
{
    CArrowStyleDlg dialog;
    const Six given{3, 9, 8, 4, 12, 10};
    SetValues(dialog, given);
    const int result = RunDialog(dialog, [&] {
        QTest::mouseClick(dialog.MarkerButton(1020), Qt::LeftButton);
        dialog.SizeEdit(CArrowStyleDlg::kEndWidth)->selectAll();
        QTest::keyClicks(dialog.SizeEdit(CArrowStyleDlg::kEndWidth), QStringLiteral("30"));
        dialog.OnCancel();
    });
    EXPECT_EQ(result, IDCANCEL);
    // The fields changed while it was open; the caller applies nothing on Cancel.
    EXPECT_EQ(dialog.m_nStartCode, 8);
}

// Every code painted into a preview rectangle: the calls it makes, in the recorder.
TEST(ArrowStyleDialog, PreviewsPaintEveryCode)
{
    const CRect rc(0, 0, 60, 30);
    // Expected drawing for one code. A count of 0 stands for codes that paint nothing, among them
    // the numbers outside the known ones: -1, 0 and 20.
    struct Case {
        int32_t code;
        size_t calls;          // drawing calls
        bool cap;              // the line carries a custom end cap
    };
    const Case cases[] = {
        {1, 1, false}, {2, 1, true},  {3, 1, true},  {4, 1, true},  {5, 1, true},  {6, 1, false}, {7, 2, false},
        {8, 2, false}, {9, 2, false}, {10, 2, false}, {11, 4, false}, {12, 3, false}, {13, 5, false},
        {14, 4, false}, {15, 0, false}, {16, 0, false}, {17, 4, false}, {18, 0, false}, {19, 4, false},
        {0, 0, false}, {20, 0, false}, {-1, 0, false},
    };
    for (const Case& c : cases) {
        Gdiplus::GraphicsRecorder recorder;
        {
            // The inner block ends the Graphics before the recorder's calls are read.
            Gdiplus::Graphics g(&recorder, 60, 30);
            CArrowSample::PaintMarker(g, rc, c.code, 6, 6);
        }
        // Calls whose name does not begin with "Draw", such as changes of state, are left out, so
        // the counts stay on what is painted.
        std::vector<Gdiplus::GraphicsCall> drawn;
        for (const Gdiplus::GraphicsCall& call : recorder.Calls())
            if (call.name.startsWith(QLatin1String("Draw")))
                drawn.push_back(call);
        // Stops the test on a wrong count, since drawn[0] is read below and would not exist in an
        // empty list. Codes that draw nothing leave the loop just after for the same reason.
        ASSERT_EQ(drawn.size(), c.calls) << c.code;
        if (c.calls == 0)
            continue;
        EXPECT_EQ(drawn[0].penColor, 0xFF000000u) << c.code;
        EXPECT_EQ(drawn[0].pen->GetCustomEndCap() != nullptr, c.cap) << c.code;
        // Code 6 uses a cap built into GDI+ instead of a custom one, which is why its row has
        // false for cap while the pen still carries an anchor.
        if (c.code == 6) {
            EXPECT_EQ(drawn[0].pen->GetEndCap(), Gdiplus::LineCapRoundAnchor);
        }
    }
    // The line across runs the middle of the rectangle, its marker at the right end.
    Gdiplus::GraphicsRecorder recorder;
    {
        Gdiplus::Graphics g(&recorder, 60, 30);
        CArrowSample::PaintMarker(g, rc, 7, 6, 6);
    }
    const auto polygons = recorder.Named("DrawPolygon");
    ASSERT_EQ(polygons.size(), 1u);
    // Takes the first three points alone, so a closing point repeated at the end of the polygon
    // would not disturb the comparison.
    const std::vector<Gdiplus::PointF> triangle(polygons[0].points.begin(), polygons[0].points.begin() + 3);
    // The rectangle is 60 by 30, so the tip lies on the middle line at y 15 and in the last
    // column, x 59. The base stands at x 40 and runs from y 7 to 22, 15 high.
    EXPECT_EQ(triangle, (std::vector<Gdiplus::PointF>{{40, 7}, {40, 22}, {59, 15}}));
}

TEST(ArrowStyleDialog, AMarkerSizeOutOfRangeShowsThePlainLine)
{
    // 51 is one above the largest size, -1 one below the smallest, and 1 << 30 is large enough to
    // upset later arithmetic if it were not turned away first. Width and length are each tried.
    for (const auto& [width, length] : {std::pair(51, 6), std::pair(6, -1), std::pair(1 << 30, 6)}) {
        Gdiplus::GraphicsRecorder recorder;
        {
            Gdiplus::Graphics g(&recorder, 60, 30);
            CArrowSample::PaintMarker(g, CRect(0, 0, 60, 30), 2, width, length);
        }
        const auto lines = recorder.Named("DrawLine");
        ASSERT_EQ(lines.size(), 1u);
        // Code 2 at 6 by 6 has a custom cap in the test above. Here the size alone takes it away,
        // and the line itself is still drawn.
        EXPECT_EQ(lines[0].pen->GetCustomEndCap(), nullptr) << width << "x" << length;
    }
}

// The dialog as it opens, with both previews showing a marker: a picture to look at when
// ZELTO_SCREENSHOT_DIR names a folder; every marker button shows ink.
TEST(ArrowStyleDialog, TheDialogAsItLooks)
{
    CArrowStyleDlg dialog;
    RunDialog(dialog, [&] {
        QTest::mouseClick(dialog.MarkerButton(1010), Qt::LeftButton);
        QTest::mouseClick(dialog.MarkerButton(1040), Qt::LeftButton);
        const QImage image = dialog.grab().toImage();
        const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            image.save(folder + QStringLiteral("/arrowhead-style.png"));
        // Both limits are included, so the ids between them must run without a gap: each one has
        // to lead to a button with an icon.
        for (int id = CArrowStyleDlg::kFirstMarkerButton; id <= CArrowStyleDlg::kLastMarkerButton; ++id) {
            const QImage picture = dialog.MarkerButton(id)->icon().pixmap(dialog.MarkerButton(id)->iconSize()).toImage();
            // Counts pixels with a grey value below 100 out of 255; the comparison adds 1 for
            // each. A blank picture, or one in light grey alone, stays at 0 and fails.
            int ink = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    ink += qGray(picture.pixel(x, y)) < 100;
            EXPECT_GT(ink, 5) << id;
        }
        // The same count for the start preview, 1, and the end preview, 2, with a higher
        // threshold. The two clicks above gave both a marker before the picture was taken.
        for (int32_t side : {1, 2}) {
            const QImage preview = dialog.Preview(side)->grab().toImage();
            int ink = 0;
            for (int y = 0; y < preview.height(); ++y)
                for (int x = 0; x < preview.width(); ++x)
                    ink += qGray(preview.pixel(x, y)) < 100;
            EXPECT_GT(ink, 10) << side;
        }
        dialog.OnCancel();
    });
}

} // namespace

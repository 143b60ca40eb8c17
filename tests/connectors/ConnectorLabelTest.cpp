// Connector labels: the texts dimension and angle lines compute, and the two label painters.
#include "ConnectorRecording.h"

#include "document/ConnectorRecord.h"
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"
#include "platform/gdi/CDC.h"
#include "platform/mfc/CObList.h"

#include <QImage>

using connector_test::Record;
using Gdiplus::Graphics;

namespace {

// The tests set a route and a label, then either call the text updates directly or run a painter
// under Record and inspect the drawing calls it made. Lengths depend on the unit held by the
// shared page, so a test that compares measured text has to know which unit is set.
class Labels : public ConnectorPage {
protected:
    CConnector& Dimension(int32_t type, const std::vector<CPoint>& route)
    {
        CConnector& c = *Line(type, {{0, 0}, {100, 100}});
        // std::copy does not check for room, so a route may hold no more points than m_aRoute has
        // entries.
        std::copy(route.begin(), route.end(), c.m_aRoute);
        c.m_nRoutePoints = int32_t(route.size());
        return c;
    }
    // The texts the painter drew as text (not as outlines).
    static std::vector<QString> Texts(const Gdiplus::GraphicsRecorder& r)
    {
        std::vector<QString> out;
        // Text converted to outlines arrives as path calls instead, so an empty result here does
        // not mean that nothing was written.
        for (const Gdiplus::GraphicsCall& call : r.Named("DrawString"))
            out.push_back(call.text);
        return out;
    }
};

// Lengths count 96 units to the inch. A span of 96 reads 1.000 in unit 0, 25.400 in unit 1 and
// plain 96 in unit 2; a length of 50 in unit 1 is 50 / 96 * 25.4 = 13.229.
TEST_F(Labels, DimensionsMeasureInThePagesUnit)
{
    struct Case {
        int32_t type;
        std::vector<CPoint> route;
        int32_t unit;
        const char* text;
    };
    // Which points are measured depends on the type. Type 122 takes the x distance of points 2 and
    // 3, 106 - 10 = 96, and types 123 and 125 their y distance, as in 40 - 10 = 30. Types 120 and
    // 131 take the straight distance of the first two points, so (30, 40) gives 50.
    const Case cases[] = {
        {122, {{0, 0}, {0, 0}, {10, 50}, {106, 50}}, 0, "1.000"},
        {122, {{0, 0}, {0, 0}, {10, 50}, {106, 50}}, 1, "25.400"},
        {122, {{0, 0}, {0, 0}, {10, 50}, {106, 50}}, 2, "96"},
        {120, {{0, 0}, {30, 40}}, 2, "50"},
        {123, {{0, 0}, {0, 0}, {5, 40}, {5, 10}}, 2, "30"},
        {125, {{0, 0}, {0, 0}, {5, 58}, {5, 10}}, 0, "0.500"},
        {131, {{0, 0}, {30, 40}}, 1, "13.229"},
        // The radius stores its length alone; the screen shows the R in front of it.
        {127, {{0, 0}, {30, 40}, {30, 40}}, 2, "50"},
    };
    for (const Case& c : cases) {
        // UpdateMeasureText works in the page's unit, and the page is shared by all rows, so the
        // unit is set anew before each call.
        page.m_nMeasureUnit = c.unit;
        CConnector& d = Dimension(c.type, c.route);
        d.UpdateMeasureText();
        EXPECT_EQ(d.m_strLabel.ToQString(), QString::fromLatin1(c.text)) << c.type << " unit " << c.unit;
    }
}

TEST_F(Labels, LabelsWithoutALengthRuleAreTheUsers)
{
    // The text must stay although m_bUserLabel is not set here: the type alone decides. Type 133
    // is among them because its text comes from UpdateAngleText, not from UpdateMeasureText.
    for (int32_t type : {105, 133, 136, 137, 140, 151, 174, 200, 281, 292}) {
        CConnector& c = Dimension(type, {{0, 0}, {30, 40}, {50, 60}, {70, 80}});
        c.m_strLabel = CString("Door");
        c.UpdateMeasureText();
        EXPECT_EQ(c.m_strLabel, CString("Door")) << type;
    }
}

// UpdateAngleText does two things at once: it returns the sweep in degrees and stores it in the
// label with two decimals, keeping the minus sign of a negative turn.
TEST_F(Labels, AnglesReadBetweenTheLegs)
{
    struct Case {
        CPoint r1, r2;
        const char* text;
        float sweep;
    };
    const Case cases[] = {
        {{10, 0}, {0, 10}, "90.00", 90.0f},
        {{10, 0}, {0, -10}, "-90.00", -90.0f},
        {{10, 0}, {-10, 0}, "180.00", 180.0f},
        {{-10, 0}, {10, 0}, "180.00", 180.0f},
    };
    for (const Case& c : cases) {
        CConnector& angle = Dimension(133, {{0, 0}, c.r1, c.r2});
        EXPECT_FLOAT_EQ(angle.UpdateAngleText(), c.sweep);
        EXPECT_EQ(angle.m_strLabel.ToQString(), QString::fromLatin1(c.text));
    }
}

// Type 136 has no length rule, so neither painter may replace the text. Both run before the save,
// so a label changed by drawing would also show up in the record.
TEST_F(Labels, AUserLabelOnAnOffsetDimensionSurvivesExportAndSave)
{
    CConnector& c = Dimension(136, {{0, 0}, {0, 80}, {30, 80}, {30, 0}});
    c.m_strLabel = CString("Door height");
    Record([&](Graphics& g) { c.DrawToGraphics(&g); });
    Record([&](Graphics& g) { c.DrawPage(g); });
    EXPECT_EQ(c.m_strLabel, CString("Door height"));
    RecordWriter record(ConnectorRecord::kSize);
    CObList none;
    ConnectorRecord::Write(c, record, &none);
    // Kept in a named variable because RecordView is given only a pointer and a size, and the
    // bytes have to stay alive while Read uses them.
    const QByteArray bytes = record.Data();
    QString error;
    const std::unique_ptr<CConnector> back(ConnectorRecord::Read(RecordView(bytes.constData(), bytes.size()), error));
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->m_strLabel, CString("Door height"));
}

// Type 120 does measure itself, so here m_bUserLabel is what separates a typed text from a
// measured one. The flag has to survive the record, or the next update would replace the text with
// the length.
TEST_F(Labels, ATypedLabelOnAMeasuringDimensionSurvivesPaintAndSave)
{
    page.m_nMeasureUnit = 2;
    // Writes the connector to a record and reads a new one from the bytes, so whatever the result
    // knows has passed through the stored form.
    const auto readBack = [](const CConnector& c) {
        RecordWriter record(ConnectorRecord::kSize);
        CObList none;
        ConnectorRecord::Write(c, record, &none);
        const QByteArray bytes = record.Data();
        QString error;
        return std::unique_ptr<CConnector>(ConnectorRecord::Read(RecordView(bytes.constData(), bytes.size()), error));
    };

    CConnector& typed = Dimension(120, {{0, 0}, {30, 40}});
    typed.m_strLabel = CString("Wall");
    typed.m_bUserLabel = TRUE;
    Record([&](Graphics& g) { typed.DrawToGraphics(&g); });
    EXPECT_EQ(typed.m_strLabel, CString("Wall"));
    const auto back = readBack(typed);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->m_bUserLabel);
    // The route is 50 long, so a lost flag would turn the label into \"50\" at this call.
    back->UpdateMeasureText();
    EXPECT_EQ(back->m_strLabel, CString("Wall"));

    // A measured label, in whichever unit it was written, keeps following the line.
    for (int unit : {0, 1, 2}) {
        // The unit in force when the label is written differs per round, and the flag must come
        // back FALSE each time: a text such as one in unit 1 must not be taken for a typed one.
        page.m_nMeasureUnit = unit;
        CConnector& measured = Dimension(120, {{0, 0}, {30, 40}});
        measured.UpdateMeasureText();
        const auto reread = readBack(measured);
        ASSERT_TRUE(reread);
        EXPECT_FALSE(reread->m_bUserLabel) << unit;
        // Doubles the length from 50 to 100. With the unit set to 2 below, the label must read 100
        // whatever unit it was saved in.
        reread->m_aRoute[1] = CPoint(60, 80);
        page.m_nMeasureUnit = 2;
        reread->UpdateMeasureText();
        EXPECT_EQ(reread->m_strLabel, CString("100")) << unit;
    }
}

// The word normally comes from the relation's code. For code 31 the label supplies it, and without
// a label only the two marks are drawn.
TEST_F(Labels, StereotypesAreShownBetweenGuillemets)
{
    struct Case {
        int32_t code;
        const char* label;
        QString shown;
    };
    const QString open(QChar(0x00AB)), close(QChar(0x00BB));
    const Case cases[] = {
        {19, "", open + "depend" + close},
        {15, "", open + "occurence" + close},
        {31, "own", open + "own" + close},
        {31, "", open + close},
    };
    for (const Case& c : cases) {
        // The code is passed as the last argument of Line, so it is in place before anything is
        // painted.
        CConnector& relation = *Line(214, {{0, 0}, {100, 100}}, nullptr, nullptr, c.code);
        relation.m_strLabel = CString(c.label);
        const auto r = Record([&](Graphics& g) { relation.PaintLabel(g); });
        EXPECT_EQ(Texts(r), std::vector<QString>{c.shown}) << c.code;
    }
    // Long words get a larger box.
    CConnector& path = *Line(214, {{0, 0}, {100, 100}}, nullptr, nullptr, 27);
    // The box is 200 by 20. The layout grows by 15 on the left and right and by 10 above and
    // below, giving -5, 10, 230, 40 about the same centre (110, 30).
    path.m_rcLabel = CRect(10, 20, 210, 40);
    const auto r = Record([&](Graphics& g) { path.PaintLabel(g); });
    ASSERT_EQ(r.Named("DrawString").size(), 1u);
    const Gdiplus::RectF layout = r.Named("DrawString").front().layout;
    EXPECT_EQ(layout.X, -5.0f);
    EXPECT_EQ(layout.Y, 10.0f);
    EXPECT_EQ(layout.Width, 230.0f);
    EXPECT_EQ(layout.Height, 40.0f);
}

// A prefix is added while painting and must not reach m_strLabel; otherwise it would be saved with
// the label and added again at the next paint.
TEST_F(Labels, PrefixesBelongToTheTargetAndNeverToTheStoredLabel)
{
    struct Case {
        int32_t type;
        QString screen;  // what the screen shows of the label "L"
    };
    const Case cases[] = {{128, "RL"}, {129, "RL"}, {132, QString(QChar(0x00D8)) + "L"}, {105, "L"}};
    for (const Case& c : cases) {
        CConnector& d = Dimension(c.type, {{0, 0}, {30, 40}, {30, 40}, {15, 20}});
        d.m_strLabel = CString("L");
        EXPECT_EQ(Texts(Record([&](Graphics& g) { d.PaintLabel(g); })), std::vector<QString>{c.screen}) << c.type;
        EXPECT_EQ(d.m_strLabel, CString("L")) << c.type;
    }
    // Into a metafile the radius has no R, and the diameter's sign is written once each time.
    CConnector& radius = Dimension(129, {{0, 0}, {30, 40}, {30, 40}, {15, 20}});
    // The label starts with an R and a wrong length on purpose. Drawing measures the line again,
    // so the old text vanishes and the bare 50 is written.
    radius.m_strLabel = CString("R5");
    const auto emf = Record([&](Graphics& g) { radius.DrawToGraphics(&g); });
    EXPECT_EQ(Texts(emf), std::vector<QString>{"50"});
    EXPECT_TRUE(emf.Named("DrawPath").empty());

    // A stale length is brought up to date before it is written.
    CConnector& diameter = Dimension(131, {{0, 0}, {30, 40}});
    diameter.m_strLabel = CString("7");
    // The second pass would show the sign twice if the first had stored it in the label.
    for (int i = 0; i < 2; ++i) {
        const auto written = Record([&](Graphics& g) { diameter.DrawToGraphics(&g); });
        // The sign written here is character 0x00BA, while the screen painter above uses 0x00D8
        // for type 132.
        EXPECT_EQ(Texts(written), std::vector<QString>{QString(QChar(0x00BA)) + "50"}) << i;
        EXPECT_EQ(diameter.m_strLabel, CString("50"));
    }
}

// The angle depends on the type as well as on the first segment: type 105 follows a diagonal at 45
// degrees, type 117 stays level on the same diagonal, and type 123 stands at -90 even though its
// first segment is level.
TEST_F(Labels, ScreenLabelsTurnWithTheFirstSegmentAboutTheWidenedBox)
{
    struct Case {
        int32_t type;
        CPoint r1;
        float angle;
    };
    const Case cases[] = {{120, {0, 100}, -90.0f}, {105, {100, 0}, 0.0f}, {105, {100, 100}, 45.0f},
                          {123, {100, 0}, -90.0f}, {117, {100, 100}, 0.0f}};
    for (const Case& c : cases) {
        // Repeating r1 fills all four points without adding another direction, so only the first
        // segment can supply the angle.
        CConnector& line = Dimension(c.type, {{0, 0}, c.r1, c.r1, c.r1});
        line.m_strLabel = CString("12");
        line.m_rcLabel = CRect(100, 50, 140, 70);
        const auto r = Record([&](Graphics& g) { line.PaintLabel(g); });
        ASSERT_EQ(r.Named("DrawString").size(), 1u) << c.type;
        const Gdiplus::GraphicsCall s = r.Named("DrawString").front();
        // A box narrower than 120 is laid out 120 wide and turns about that box's centre.
        EXPECT_EQ(s.layout.Width, 120.0f);
        // The box starts at x 100 and is widened from 40 to 120, so its centre is x 160, and y 60
        // lies midway between 50 and 70. Turning about that centre must map it onto itself.
        const QPointF centre = s.worldToDevice.map(QPointF(160, 60));
        EXPECT_NEAR(centre.x(), 160.0, 1e-3) << c.type;
        EXPECT_NEAR(centre.y(), 60.0, 1e-3) << c.type;
        // Follows a point 10 units to the right of the centre through the transform. At -90
        // degrees it lands 10 above the centre, and atan2(-10, 0) gives back -90.
        const QPointF right = s.worldToDevice.map(QPointF(170, 60)) - centre;
        EXPECT_NEAR(std::atan2(right.y(), right.x()) * 180.0 / 3.14159265, double(c.angle), 1e-3) << c.type;
        if (c.type != 117) {
            EXPECT_NEAR(line.m_fLabelAngle, c.angle, 1e-4) << c.type;
        }
    }
}

TEST_F(Labels, AGraphicsTargetWithoutABoxMakesOneAboutTheBounds)
{
    CConnector& height = Dimension(123, {{0, 0}, {0, 0}, {40, 100}, {40, 20}});
    height.m_rcBounds = CRect(0, 0, 100, 100);
    // The empty box is what makes DrawLabelToGraphics measure the text and place a box of its own.
    height.m_rcLabel = CRect(0, 0, 0, 0);
    height.m_strLabel = CString("0");
    const auto r = Record([&](Graphics& g) { height.DrawLabelToGraphics(&g); });
    // 100 - 20 = 80, unconverted. This test sets no unit, so it relies on the one the page starts
    // with.
    EXPECT_EQ(height.m_strLabel, CString("80"));
    EXPECT_FLOAT_EQ(height.m_fLabelAngle, -90.0f);
    // Twice as wide as the text, centred on the bounds.
    const CRect box = height.m_rcLabel;
    EXPECT_FALSE(box.IsRectEmpty());
    // Left plus right is twice the centre, so 100 means centred at x 50 of the 100 wide bounds.
    // One unit is allowed for whole-number edges.
    EXPECT_NEAR(box.left + box.right, 100, 1);
    EXPECT_NEAR(box.top + box.bottom, 100, 1);
    // A white box first, then the text as outlines.
    const auto fills = r.Named("FillPath");
    // The order matters: the white box painted second would cover the text.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].brushColor, 0xFFFFFFFFu);
    EXPECT_EQ(fills[1].brushColor, 0xFF000000u);
    // More points than a plain rectangle needs, which shows that the second fill holds letter
    // outlines.
    EXPECT_GT(fills[1].points.size(), 8u);
    EXPECT_TRUE(r.Named("DrawString").empty());
}

TEST_F(Labels, AMeasuredLabelOnANarrowConnectorIsLaidOutEightyWide)
{
    // The text is measured with a device context on an offscreen image, so no window is needed.
    // The image is declared before dc and therefore outlives it.
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    CDC dc;
    dc.AttachImage(&image);
    // Only the width of the bounds varies between calls. The label box starts empty at (20, 20),
    // and that corner must be kept.
    auto measured = [&](int32_t width) {
        CConnector& c = *Line(117, {{0, 0}, {100, 100}});
        c.m_strLabel = CString("one two three four five six seven");
        c.m_rcBounds = CRect(20, 20, 20 + width, 300);
        c.m_rcLabel = CRect(20, 20, 20, 20);
        c.MeasureLabelRect(&dc);
        return c.m_rcLabel;
    };
    // Bounds 3 wide would leave no room for a word, so the layout falls back to a width of 80.
    // Bounds 380 wide are used as they are, and the same text then takes more than 80 in width.
    const CRect narrow = measured(3), wide = measured(380);
    EXPECT_EQ(narrow.TopLeft(), CPoint(20, 20));
    EXPECT_LE(narrow.Width(), 80);
    EXPECT_GT(wide.Width(), 80);
    // The narrow layout wraps the words onto more lines.
    EXPECT_GE(narrow.Height(), 2 * wide.Height());
    dc.DeleteDC();
}

// The text area runs between the two ends, 5 units in from each. Ends at 20 and 200 give 25 to
// 195, a width of 170, and ends at -100 and 20 give -95 to 15 whichever end comes first. Ends only
// 4 apart leave no room, so the label box at x 100 is used, widened from 50 to 120.
TEST_F(Labels, AMessageWritesBetweenItsEnds)
{
    struct Case {
        CPoint r1;
        float x, width;
    };
    const Case cases[] = {{{200, 0}, 25.0f, 170.0f}, {{-100, 0}, -95.0f, 110.0f}, {{24, 0}, 100.0f, 120.0f}};
    for (const Case& c : cases) {
        CConnector& message = Dimension(221, {{20, 0}, c.r1});
        message.m_strLabel = CString("call()");
        message.m_rcLabel = CRect(100, 10, 150, 30);
        const auto r = Record([&](Graphics& g) { message.PaintLabel(g); });
        ASSERT_EQ(r.Named("DrawString").size(), 1u);
        EXPECT_EQ(r.Named("DrawString").front().layout.X, c.x) << c.r1.x;
        EXPECT_EQ(r.Named("DrawString").front().layout.Width, c.width) << c.r1.x;
    }
}

} // namespace

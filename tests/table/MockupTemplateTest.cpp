// The user-interface mock-ups as placed from their panes: texts from cells and defaults, the
// clocks and pickers at fixed times, switch states, counts that follow the table's rows and
// columns, and the clip that the glossy icon hands back.
#include "tests/table/ChartFixture.h"

#include "platform/mfc/SystemTime.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include <functional>

namespace {

// Every paint of a test sees this local time.
class FixedClock {
public:
    // Clocks have to be destroyed in the reverse order of their making, as each one restores the
    // source it found. Block scope takes care of that in these tests.
    FixedClock(int year, int month, int day, int hour, int minute)
    {
        const QDateTime at(QDate(year, month, day), QTime(hour, minute));
        m_previous = SetLocalTimeSource([at] { return at; });
    }
    ~FixedClock() { SetLocalTimeSource(m_previous); }

private:
    std::function<QDateTime()> m_previous;
};

// Paints the object anew on each call, so a cell changed between two calls shows in the second.
// The calls come back by value and outlast the temporary recording.
std::vector<Gdiplus::GraphicsCall> Strings(CTableObject& t)
{
    return charts::Record(t)->recorder.Named(QStringLiteral("DrawString"));
}

// Texts stand in drawing order, which need not be reading order, and an empty string that was
// drawn keeps its place in the list.
QStringList Texts(CTableObject& t)
{
    QStringList texts;
    for (const auto& call : Strings(t))
        texts << call.text;
    return texts;
}

// Cells are numbered row by row, so the index is row x columns + column. It is not checked here:
// the table must already be large enough.
void SetCell(CTableObject& t, int index, const QString& text) { CopyToFixed(t.m_pCells[index].szText, text); }

QString Joined(const QStringList& texts) { return texts.join(QStringLiteral("|")); }

} // namespace

TEST(MockupTemplate, StatusBarClocksOfPhonesTabletsAndAndroid)
{
    // The edges of the twelve-hour rule: midnight keeps hour 0, noon stays 12 but turns PM, and
    // from 13 on 12 is taken off. Minutes have two digits.
    const struct {
        int hour, minute;
        const char* shown;
    } kTimes[] = {{0, 5, "0:05 AM"}, {12, 30, "12:30 PM"}, {13, 0, "1:00 PM"}, {23, 59, "11:59 PM"}};
    for (int32_t kind : {1031, 1033, 1035, 1036, 1081, 1084})
        for (const auto& c : kTimes) {
            // Made before the paint and destroyed at the end of each pass, so every time shown
            // comes from its own clock.
            FixedClock clock(2026, 5, 4, c.hour, c.minute);
            auto t = charts::Placed(kind);
            EXPECT_TRUE(Texts(*t).contains(QString::fromLatin1(c.shown))) << kind << " " << c.shown << ": "
                                                                         << Joined(Texts(*t)).toStdString();
        }
}

TEST(MockupTemplate, DateTimePickerRowsFollowTheHourRule)
{
    // Rows are written middle, below, below that, above, top; the hour above 11 shows less 12.
    const QRegularExpression numbers(QStringLiteral("(-?\\d+)\\s+(-?\\d+)\\s+(AM|PM)$"));
    // Paints the picker at the given time and reduces each row to hour/minute and half of day.
    auto rows = [&](int hour, int minute) {
        FixedClock clock(2026, 7, 15, hour, minute);
        auto t = charts::Placed(1078);
        QStringList shown;
        for (const QString& text : Texts(*t)) {
            // The pattern is anchored at the end of the text, so the day in front is dropped:
            // "Today         9        5        AM" becomes "9/5 AM". A row that does not match is
            // kept whole and shows up in the failure message.
            const auto m = numbers.match(text);
            shown << (m.hasMatch() ? m.captured(1) + "/" + m.captured(2) + " " + m.captured(3) : text);
        }
        return shown;
    };
    // At 12:40 the middle row shows 12 - 12 = 0, the rows below it 13 - 12 = 1 and 14 - 12 = 2,
    // while 11 and 10 above stay as they are and turn AM. The minutes step with the rows, from 38
    // at the top to 42 at the bottom.
    EXPECT_EQ(rows(12, 40), (QStringList{"0/40 PM", "1/41 PM", "2/42 PM", "11/39 AM", "10/38 AM"}));
    // All five hours, 7 to 11, are below 12, so nothing is taken off, and the minutes are not
    // padded to two digits.
    EXPECT_EQ(rows(9, 5), (QStringList{"9/5 AM", "10/6 AM", "11/7 AM", "8/4 AM", "7/3 AM"}));
    // The clock inside the lambda ended with its last call, so the full texts need one of their
    // own.
    FixedClock clock(2026, 7, 15, 9, 5);
    auto t = charts::Placed(1078);
    const QStringList texts = Texts(*t);
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0], QStringLiteral("Today         9        5        AM"));
    // Index 3 is the row above the middle: one day, one hour and one minute earlier than 15 July,
    // 9:05.
    EXPECT_EQ(texts[3], QStringLiteral("Jul 14         8        4        AM"));
}

TEST(MockupTemplate, AndroidPickersAtFixedTimesAndMonths)
{
    {
        FixedClock clock(2026, 3, 9, 12, 5);
        auto t = charts::Placed(1103);
        const QStringList texts = Texts(*t);
        ASSERT_GE(texts.size(), 9);
        // Texts come in threes, hour, minute and half of day, for the middle row, then the one
        // above, then the one below. Here 12 shows as 0, and the next hour, 13, as 1.
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"0", "5", "PM"}));
        EXPECT_EQ(texts.mid(3, 3), (QStringList{"11", "4", "AM"}));
        EXPECT_EQ(texts.mid(6, 3), (QStringList{"1", "6", "PM"}));
        EXPECT_TRUE(texts.contains("Set time") && texts.contains("Cancel") && texts.contains("Set"));
    }
    // January and December test the two ends of the year, June an ordinary month with both
    // neighbours.
    const struct {
        int month;
        const char *middle, *upper, *lower;
    } kMonths[] = {{1, "Jan", "000", "Feb"}, {12, "Dec", "Nov", "Jan"}, {6, "Jun", "May", "Jul"}};
    for (const auto& c : kMonths) {
        FixedClock clock(2026, c.month, 10, 8, 0);
        auto t = charts::Placed(1104);
        const QStringList texts = Texts(*t);
        // Three rows of three texts, then the title at index 9 and two more. The month leads each
        // row, hence indices 0, 3 and 6. The exact count is asserted first because the indexing
        // below relies on it.
        ASSERT_EQ(texts.size(), 12) << c.month;
        EXPECT_EQ(texts[0], c.middle);
        EXPECT_EQ(texts[3], c.upper);
        EXPECT_EQ(texts[6], c.lower);
        EXPECT_EQ(texts[9], "Set Date");
    }
}

TEST(MockupTemplate, DefaultTextsOfListsMenusAndReports)
{
    // What each kind writes while its cells are empty, in drawing order: the message of 1077, for
    // instance, comes after its buttons. An empty list means the kind draws no text until a cell
    // is filled.
    const struct {
        int32_t kind;
        QStringList texts;
    } kDefaults[] = {
        {1075, {"Group1", "Item", "Item", "Item", "Item", "Group2", "Item", "Item"}},
        {1087, {"Item1", "SubItem", "SubItem", "SubItem", "Item2", "Item2", "SubItem", "SubItem"}},
        {1089, {"Item1", "SubText", "Item1", "SubText", "Item1", "SubText", "Item1", "SubText"}},
        {1102, {"Home", "Item2", "Item3", "Item4", "Item5"}},
        {1092, {"Tab1", "Tab2", "Tab3"}},
        {1119, {"File", "Edit", "Tools", "Window", "Help"}},
        {1117, {"Buttion", "Buttion", "Buttion", "Buttion", "Buttion"}},
        {1141, {}},
        {1045, {"One", "Two", "Three"}},
        {1077, {"Alert", "No", "Yes", "Alert text geos here"}},
        {1174, {"header"}},
        {1149, {"255", "255", "255", "255"}},
    };
    for (const auto& c : kDefaults) {
        auto t = charts::Placed(c.kind);
        EXPECT_EQ(Texts(*t), c.texts) << c.kind;
    }
}

TEST(MockupTemplate, TypedCellsReplaceDefaultsAndEmptiedCellsBringThemBack)
{
    auto t = charts::Placed(1119);
    // The resize has to come before the cells are set, since cell 6 does not exist in the preset's
    // five columns.
    t->ResizeArrays(1, 7);
    SetCell(*t, 1, QStringLiteral("Format"));
    SetCell(*t, 6, QStringLiteral("Extra"));
    // Columns past the fifth have no default word.
    EXPECT_EQ(Texts(*t), (QStringList{"File", "Format", "Tools", "Window", "Help", "", "Extra"}));
    // An emptied cell counts as never filled, so the default word returns.
    SetCell(*t, 1, QString());
    EXPECT_EQ(Texts(*t)[1], "Edit");
    auto report = charts::Placed(1141);
    // In the 5 x 5 report index 7 is 1 x 5 + 2, row 1 and column 2. With cells of 80 x 20 its text
    // starts at (160, 20).
    SetCell(*report, 7, QStringLiteral("cell"));
    const auto strings = Strings(*report);
    // Empty report cells draw no string at all, unlike the menu above, which draws an empty one
    // for its sixth column.
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].layout.X, 80.0f * 2);
    EXPECT_EQ(strings[0].layout.Y, 20.0f * 1);
}

TEST(MockupTemplate, TreeItemsFromTheFifthAreIndentedFurther)
{
    auto t = charts::Placed(1146);
    const auto strings = Strings(*t);
    ASSERT_EQ(strings.size(), 8u);
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(strings[i].text, QString::asprintf("Item%d", int(i + 1)));
        // Items 1 to 4 start at 30 and items 5 to 8 at 60. The indent depends on the position, as
        // no cell was filled here.
        EXPECT_EQ(strings[i].layout.X, i < 4 ? 30.0f : 60.0f) << i;
    }
}

TEST(MockupTemplate, SwitchesAreOnForAnyText)
{
    for (int32_t kind : {1052, 1053}) {
        auto t = charts::Placed(kind);
        EXPECT_EQ(Texts(*t), QStringList{"OFF"}) << kind;
        // The caption does not echo the cell: typing OFF makes the switch show ON, because any
        // text at all means on.
        SetCell(*t, 0, QStringLiteral("OFF"));
        const auto strings = Strings(*t);
        ASSERT_EQ(strings.size(), 1u);
        EXPECT_EQ(strings[0].text, "ON");
        EXPECT_EQ(strings[0].layout.X, 0.0f) << "the on state sits at the left";
        bool green = false;
        const auto recorded = charts::Record(*t);
        // A call without a brush has no meaningful brush colour, so hasBrush is tested first. One
        // opaque green fill among all calls is enough.
        for (const auto& call : recorded->recorder.Calls())
            green = green || (call.hasBrush && call.brushColor == 0xFF00FF00);
        EXPECT_TRUE(green) << kind;
    }
}

TEST(MockupTemplate, LineWidthReachesFramesButNotThinGlyphs)
{
    // The Bluetooth mark is the white stroke ending at the screen's right less 21.
    for (int32_t kind : {1031, 1032, 1033, 1034}) {
        auto t = charts::Placed(kind);
        t->m_nLineWidth = 3;
        const auto recorded = charts::Record(*t);
        float outline = 0, bluetooth = 0;
        for (const auto& call : recorded->recorder.Calls()) {
            // The test for 0 latches the first stroked path; later paths do not replace it.
            if (call.name == "DrawPath" && outline == 0 && call.hasPen)
                outline = call.penWidth;
            // There is no such latch here: each white line overwrites the one before, so the width
            // of the last one remains.
            if (call.name == "DrawLine" && call.penColor == 0xFFFFFFFF)
                bluetooth = call.penWidth;
        }
        EXPECT_EQ(outline, 3.0f) << kind;
        // Kinds 1032 and 1033 keep the mark at width 1 while their outline still follows the line
        // width; 1031 and 1034 draw both at 3.
        EXPECT_EQ(bluetooth, kind == 1032 || kind == 1033 ? 1.0f : 3.0f) << kind;
    }
}

TEST(MockupTemplate, CountsBelowOneDrawNoItemsButTheFixedParts)
{
    // The tab host keeps its panel and scroll arrows, the icon list its box, the column chart
    // its axes; a stored count of zero or below draws no tab, icon or bar.
    const struct {
        int32_t kind;
        int32_t rows, columns;
        const char* fixedCall;
    } kCases[] = {{1092, 1, 0, "FillPath"}, {1092, 1, -4, "FillPath"}, {1142, 0, 3, "FillRectangle"},
                  {1142, 3, -1, "FillRectangle"}, {1171, 1, 0, "DrawLine"}, {1171, 1, -2, "DrawLine"}};
    for (const auto& c : kCases) {
        auto t = charts::Placed(c.kind);
        // The counts are set directly, without ResizeArrays, to stand for a stored value of zero
        // or below. The cell array keeps the preset's size.
        t->m_nRows = c.rows;
        t->m_nColumns = c.columns;
        const auto recorded = charts::Record(*t);
        size_t rectangles = 0;
        for (const auto& call : recorded->recorder.Calls())
            rectangles += call.name == "FillRectangle" ? 1 : 0;
        EXPECT_FALSE(recorded->recorder.Named(QString::fromLatin1(c.fixedCall)).empty()) << c.kind;
        // The one rectangle allowed is the box of the icon list. A tab host or column chart that
        // drew a rectangle here would have drawn an item.
        EXPECT_EQ(rectangles, c.kind == 1142 ? 1u : 0u) << c.kind << " " << c.rows << " x " << c.columns;
        EXPECT_TRUE(Strings(*t).empty() || c.kind == 1142) << c.kind;
    }
    auto narrow = charts::Placed(1171);
    // Twenty columns leave no width for a bar, so the bars are skipped while the two axis lines
    // stay.
    narrow->ResizeArrays(1, 20);
    const auto recorded = charts::Record(*narrow);
    EXPECT_EQ(recorded->recorder.Named("DrawLine").size(), 2u);
    EXPECT_TRUE(recorded->recorder.Named("FillRectangle").empty()) << "no bar of width 0 or less";
}

TEST(MockupTemplate, OneColumnNavigationBarIsARectangle)
{
    auto t = charts::Placed(1165);
    // Changes the count alone; the object keeps its width of 240, which the single segment must
    // then fill.
    t->m_nColumns = 1;
    const auto fills = charts::Record(*t)->recorder.Named("FillPolygon");
    ASSERT_EQ(fills.size(), 1u);
    const charts::Bounds b = charts::BoundsOf(fills[0]);
    // With one column the segment has no arrow point or notch, so each corner must lie on the edge
    // of the bounding box and none inside it.
    for (const auto& p : fills[0].points) {
        EXPECT_TRUE(p.X == b.left || p.X == b.right || p.Y == b.top || p.Y == b.bottom);
        EXPECT_FALSE(p.Y > b.top && p.Y < b.bottom && p.X > b.left && p.X < b.right);
    }
    EXPECT_EQ(b.right - b.left, 240.0f);
    // With no columns there is no segment, and so no polygon.
    t->m_nColumns = 0;
    EXPECT_TRUE(charts::Record(*t)->recorder.Named("FillPolygon").empty());
}

TEST(MockupTemplate, AppIconsStoreTheirGradientAndTheGlossyIconKeepsThePageCrop)
{
    for (int32_t kind : {1037, 1038, 1039, 1086}) {
        auto t = charts::Placed(kind);
        // A marker beyond the five stops, to show that painting leaves the rest of the array
        // alone.
        t->m_gradient.aColors[7] = 0xFF123456;
        // Called for its side effect: painting writes the gradient into the object, and the checks
        // below read it from there.
        charts::Record(*t);
        EXPECT_EQ(t->m_gradient.nCount, 5) << kind;
        EXPECT_EQ(t->m_gradient.aColors[0], Gdiplus::Color::FromCOLORREF(t->m_clrFill).GetValue());
        EXPECT_FLOAT_EQ(t->m_gradient.aPositions[2], 0.4124f);
        EXPECT_EQ(t->m_gradient.aColors[7], 0xFF123456u) << "entries past the fifth stay";
    }
    // The page crop the drawer receives is in force again for the outline stroke.
    auto t = charts::Placed(1037);
    // The drawer is called directly here, not through charts::Record, so the test sets up the grid
    // area and the clip itself.
    t->ComputeGridArea();
    charts::Recorded r;
    r.graphics.SetClip(Gdiplus::Rect(10, 10, 30, 30));
    t->DrawWireFrame(&r.graphics);
    // The last stroked path is the outline. If its clip equals the crop set above, whatever clip
    // the gloss used has been undone by then.
    const auto strokes = r.recorder.Named("DrawPath");
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(strokes.back().clipBounds, QRectF(10, 10, 30, 30));
}

TEST(MockupTemplate, PaintsNothingForKindsWithoutAPicture)
{
    for (int32_t kind : {1055, 1058, 1079, 1080, 1115, 1116, 1133, 1135, 1159, 1160, 1166, 1167, 1175, 1190}) {
        auto t = charts::Placed(kind);
        // The cell gets text so that the test also shows that these kinds ignore what is typed
        // into them.
        SetCell(*t, 0, QStringLiteral("Text"));
        const auto recorded = charts::Record(*t);
        // Calls that carry neither points nor text may still be recorded; a shape or a string is
        // what fails the test.
        for (const auto& call : recorded->recorder.Calls())
            EXPECT_TRUE(call.points.empty() && call.text.isEmpty()) << kind << " " << call.name.toStdString();
    }
}

TEST(MockupTemplate, NewMockupsGetTheirRowsAndColumns)
{
    // Grouped by grid size. The other tests index cells by these presets, so a changed preset
    // would shift what they check.
    const struct {
        int32_t rows, columns;
        std::vector<int32_t> kinds;
    } kGrids[] = {
        {1, 2, {1044, 1046}},
        {1, 3, {1045, 1047, 1092, 1143, 1144, 1171}},
        {1, 4, {1149, 1164, 1165}},
        {1, 5, {1095, 1117, 1119}},
        {5, 1, {1074, 1088, 1090, 1091, 1102, 1120, 1128, 1129, 1130, 1131, 1173}},
        {8, 1, {1075, 1087, 1089, 1146}},
        {3, 3, {1142}},
        {5, 5, {1141}},
        {1, 1, {1031, 1040, 1078, 1081, 1103, 1111, 1145, 1161, 1174}},
    };
    for (const auto& g : kGrids)
        for (int32_t kind : g.kinds) {
            auto t = charts::Placed(kind);
            EXPECT_EQ(t->m_nRows, g.rows) << kind;
            EXPECT_EQ(t->m_nColumns, g.columns) << kind;
            EXPECT_EQ(t->m_clrFill, RGB(166, 202, 240)) << kind;
            EXPECT_EQ(t->m_nCellFontSize, 11) << kind;
        }
}

TEST(MockupTemplate, ClicksFindTheCellWhoseTextIsThere)
{
    // Points relative to the object's corner, placed at (100, 50).
    const struct {
        int32_t kind;
        int dx, dy;
        int64_t cell; // -1 for none
    } kClicks[] = {
        {1040, 40, 9, 0},   {1045, 200, 11, 2}, {1044, 10, 11, 0},   {1075, 50, 65, 3},   {1075, 50, 165, -1},
        {1141, 170, 45, 12}, {1142, 250, 290, 8}, {1142, 200, 200, -1}, {1149, 100, 10, 3}, {1092, 60, 10, 1},   {1092, 60, 50, -1},
        {1119, 330, 10, 4}, {1042, 20, 10, -1}, {1078, 100, 75, -1}, {1103, 100, 90, -1}, {1040, 90, 9, -1},
    };
    for (const auto& c : kClicks) {
        // Placed away from the origin, so a hit test that forgot the object's position would find
        // the wrong cell or none.
        auto t = charts::Placed(c.kind, 100, 50);
        CRect box;
        // Returns a pointer into the object's own cell array, or null for a miss, and hands back
        // the cell's rectangle through box.
        const TableCellRecord* cell = t->CellFromPoint(box, 100 + c.dx, 50 + c.dy);
        if (c.cell < 0) {
            EXPECT_EQ(cell, nullptr) << c.kind << " at " << c.dx << ", " << c.dy;
            // After a miss neither the index nor the box is checked.
            continue;
        }
        ASSERT_NE(cell, nullptr) << c.kind << " at " << c.dx << ", " << c.dy;
        // The pointer difference is the cell's index. In the 5 x 5 report of 80 x 20 cells, the
        // point (170, 45) is in column 2 and row 2, so 2 x 5 + 2 = 12.
        EXPECT_EQ(cell - t->m_pCells, c.cell) << c.kind;
        // The box is in the same coordinates as the click, with the object's corner already added.
        EXPECT_TRUE(box.PtInRect(CPoint(100 + c.dx, 50 + c.dy))) << c.kind;
    }
    // A list with fewer cells than its stored rows finds none past its array.
    auto list = charts::Placed(1074, 100, 50);
    // Only the count changes and the array stays allocated, so the miss at (10, 5) inside the list
    // comes from the count.
    list->m_nRows = 0;
    CRect box;
    EXPECT_EQ(list->CellFromPoint(box, 110, 55), nullptr);
}

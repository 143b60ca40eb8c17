/*
 * Opens the in-place editor over objects on a test page, types into it, commits, and checks what
 * reaches the object, the table cell, the linked chart and the document's modified flag. The
 * view's openers place the editor and set g_pInplaceEditor, the shared pointer through which the
 * tests reach it. Commit stores the text, and Settle lets deferred work run, such as the length
 * warning and the closing of the editor, so checks on these come after it. For a table's title and
 * headings the target is picked by fields of the table, which must be set before the commit.
 */
#include "InplaceEditorFixture.h"
#include "chart/CGraphObject.h"
#include "document/CZeltoDoc.h"
#include "platform/gdi/CDC.h"
#include "resources/CommandIds.h"

#include "libraries/CXCharGrid.h"
#include "libraries/CXCharMap.h"
#include "text/CInsertSymbolDlg.h"
#include "support/DialogScreenshot.h"
#include "text/CMaskWindow.h"

#include <QPushButton>
#include <QTextCursor>

#include <functional>
#include <random>

namespace {

QString Repeat(int n, QChar c = QChar('x')) { return QString(n, c); }

// A chart of `series` by `categories` at (100, 60), current, given its data table by Edit Data.
CGraphObject* AddChartWithDataTable(InplaceEditorPage& page, CZeltoView& view, int series, int categories)
{
    auto* chart = page.Add(new CGraphObject());
    chart->m_rcBounds = CRect(100, 60, 400, 360);
    chart->m_nSeries = series;
    chart->m_nCategories = categories;
    // The counts have to be set first, since the default data is made from them.
    chart->CreateDefaultData();
    // The command works on the current object, so the chart must be current before it is sent;
    // afterwards m_pLinkedTable holds the new table.
    view.m_pCurrent = chart;
    view.SendCommand(IDC_CHART_DATAEDIT);
    return chart;
}

} // namespace

TEST_F(InplaceEditorPage, OpenersPlaceTheEditorWithTextAndFont)
{
    // One entry for each opener, in the order of the openers array below. The loop pairs them by
    // index, and so knows entry 4 as the table cell.
    struct Row {
        const char* what;
        int id;
        bool border;
        CRect expected; // page rectangle the editor covers
        QString text;
        double points; // 0: the control's default font
    };
    auto* text = AddText(CRect(10, 20, 310, 120), CString(QStringLiteral("hello")));
    // The editor's point size is 0.8 of the object's font size: 10 gives 8, 20 gives 16 and 15
    // gives 12.
    text->m_nFontSize = 10;
    text->m_strFontFace = CString(QStringLiteral("Arial"));
    auto* art = Add(new CTextArtObject());
    art->m_rcBounds = CRect(40, 200, 240, 260);
    art->m_strText = CString(QStringLiteral("art"));
    art->m_nFontSize = 20;
    art->m_strFontFace = CString(QStringLiteral("Arial"));
    auto* connector = AddConnector();
    connector->m_rcLabel = CRect(300, 300, 380, 330);
    connector->m_strLabel = CString(QStringLiteral("label"));
    connector->m_nFontSize = 15;
    auto* callout = Add(new CDrawObject());
    callout->m_nCategory = 72;
    callout->m_nShapeKind = 48;
    callout->m_rcBounds = CRect(400, 100, 500, 150);
    // For this shape the editor takes its text from m_strTextureFile.
    callout->m_strTextureFile = CString(QStringLiteral("say"));
    auto* table = AddTable(2, 2);
    TableCellRecord* cell = table->CellAt(1, 1);
    CopyToFixed(cell->szText, QStringLiteral("cell"));
    const CRect cellRect = table->GetCellRect(1, 1);

    // Text, text art and label are covered exactly. The callout's editor is larger than its shape,
    // 220 by 100 against 100 by 50, but shares its centre at 450, 125. A cell's editor lies 2
    // units inside the cell on each side.
    const Row rows[] = {
        {"text", 1011, false, text->m_rcBounds, "hello", 8.0},
        {"text art", 1013, false, art->m_rcBounds, "art", 16.0},
        {"label", 1015, true, connector->m_rcLabel, "label", 12.0},
        {"callout", 1061, true, CRect(340, 75, 560, 175), "say", 0},
        {"cell", 1011, false, CRect(cellRect.left + 2, cellRect.top + 2, cellRect.right - 2, cellRect.bottom - 2), "cell", 0},
    };
    const std::function<CInplaceEditor*()> openers[] = {
        [&] { return m_view->OpenTextEditor(text); },
        [&] { return m_view->OpenTextArtEditor(art); },
        [&] { return m_view->OpenConnectorLabelEditor(connector); },
        [&] { return m_view->OpenCalloutEditor(callout); },
        [&] { return m_view->OpenTableCellEditor(table, cell, cellRect, true); },
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        CInplaceEditor* editor = openers[i]();
        ASSERT_TRUE(editor) << r.what;
        EXPECT_EQ(g_pInplaceEditor, editor) << r.what;
        EXPECT_EQ(editor->m_nId, r.id) << r.what;
        EXPECT_EQ(editor->frameShape() != QFrame::NoFrame, r.border) << r.what;
        const CRect device = m_view->PageToClient(r.expected);
        EXPECT_EQ(editor->geometry().topLeft(), QPoint(device.left, device.top)) << r.what;
        // Only the place and the width are compared, as the height may grow to fit the text.
        EXPECT_EQ(editor->width(), device.Width()) << r.what;
        EXPECT_EQ(editor->GetWindowText().ToQString(), r.text) << r.what;
        EXPECT_EQ(editor->m_strText.ToQString(), r.text) << r.what;
        if (r.points > 0) {
            EXPECT_DOUBLE_EQ(editor->font().pointSizeF(), r.points) << r.what;
        }
        EXPECT_TRUE(editor->hasFocus()) << r.what;
        EXPECT_EQ(editor->m_pCell, i == 4 ? cell : nullptr) << r.what;
        // Closed before the next row, so that each opener starts with no editor open.
        Commit();
        Settle();
        EXPECT_EQ(g_pInplaceEditor, nullptr) << r.what;
    }
}

TEST_F(InplaceEditorPage, TextToolOpensAnEmptyEditorOnItsNewFrame)
{
    m_view->PlaceTextFrame(100, 100);
    ASSERT_TRUE(g_pInplaceEditor);
    EXPECT_TRUE(g_pInplaceEditor->GetWindowText().IsEmpty());
    // The tool makes a frame of 300 by 100 at the point given, and the editor covers it fully.
    const CRect device = m_view->PageToClient(CRect(100, 100, 400, 200));
    EXPECT_EQ(g_pInplaceEditor->geometry(), QRect(device.left, device.top, device.Width(), device.Height()));
    // QPointer turns null when the editor is deleted. It is read below without a Settle in
    // between, so the second frame has to delete the first editor at once and not later.
    QPointer<CInplaceEditor> first(g_pInplaceEditor);
    m_view->PlaceTextFrame(100, 300);
    EXPECT_TRUE(first.isNull()) << "the text tool deletes an editor still open";
    EXPECT_TRUE(g_pInplaceEditor);
}

TEST_F(InplaceEditorPage, OverLongTextWarnsOnceAfterTheHandlerAndTheEditorLives)
{
    AddText(CRect(10, 10, 300, 100));
    for (const int length : {4095, 4096}) {
        m_warnings.clear();
        QPointer<CInplaceEditor> editor(m_view->OpenTextEditor(m_view->m_pCurrent));
        editor->SetWindowText(CString(Repeat(length)));
        // SetWindowText runs the change handler. A modal box shown from there would run an event
        // loop in the middle of the change, so the warning has to wait until events are processed.
        EXPECT_TRUE(m_warnings.empty()) << "no box inside the change handler";
        Settle();
        EXPECT_EQ(m_warnings.size(), length > CInplaceEditor::kWarnLength ? 1u : 0u) << length;
        ASSERT_FALSE(editor.isNull()) << length;
        EXPECT_EQ(g_pInplaceEditor, editor.data()) << length;
        // The warning cuts nothing: the member holds the full length until the commit.
        EXPECT_EQ(editor->m_strText.GetLength(), length);
        Commit();
        Settle();
        EXPECT_TRUE(editor.isNull());
    }
    // The list is emptied at the start of each pass, so what is left here comes from the 4,096
    // characters.
    if (!m_warnings.empty()) {
        EXPECT_EQ(m_warnings[0].ToQString(),
                  QStringLiteral("Text is too long to fit in one Text Object,please make it shorter."));
    }
}

TEST_F(InplaceEditorPage, CommitCutsByKindAndStoresIdeographicStops)
{
    auto* text = AddText(CRect(10, 10, 300, 100));
    m_view->OpenTextEditor(text);
    // The editor takes more than can be stored. The cut is made at the commit, to
    // kTextObjectLength for a text and to kLabelLength for a label.
    g_pInplaceEditor->SetWindowText(CString(Repeat(5000)));
    Commit();
    Settle();
    EXPECT_EQ(text->m_strText.GetLength(), CInplaceEditor::kTextObjectLength);

    auto* connector = AddConnector();
    connector->m_rcLabel = CRect(10, 10, 20, 20);
    m_view->OpenConnectorLabelEditor(connector);
    g_pInplaceEditor->SetWindowText(CString(Repeat(300)));
    Commit();
    Settle();
    EXPECT_EQ(connector->m_strLabel.GetLength(), CInplaceEditor::kLabelLength);
    // A typed label is the user's from now on; an emptied one goes back to the measurement.
    EXPECT_TRUE(connector->m_bUserLabel);
    m_view->OpenConnectorLabelEditor(connector);
    g_pInplaceEditor->SetWindowText(CString());
    Commit();
    Settle();
    EXPECT_FALSE(connector->m_bUserLabel);

    // U+3002 is the ideographic full stop; the commit stores it as a plain one, for a text, a text
    // art and a label alike.
    const QString typed = QStringLiteral("One\u3002Two\u3002");
    auto* art = Add(new CTextArtObject());
    art->m_rcBounds = CRect(0, 0, 100, 50);
    const std::function<CInplaceEditor*()> openers[] = {
        [&] { return m_view->OpenTextEditor(text); },
        [&] { return m_view->OpenTextArtEditor(art); },
        [&] { return m_view->OpenConnectorLabelEditor(connector); },
    };
    for (const auto& open : openers) {
        open()->SetWindowText(CString(typed));
        Commit();
        Settle();
    }
    EXPECT_EQ(text->m_strText.ToQString(), QStringLiteral("One.Two."));
    EXPECT_EQ(art->m_strText.ToQString(), QStringLiteral("One.Two."));
    EXPECT_EQ(connector->m_strLabel.ToQString(), QStringLiteral("One.Two."));
}

TEST_F(InplaceEditorPage, CommitGrowsBoundsToTheEditorAndKeepsLargerOnes)
{
    struct Case {
        CRect bounds;
        QSize editor;
        CRect expected;
    };
    // The right and bottom edges are treated apart, each moved out only if the editor reaches
    // further. From 10, 10 an editor of 200 by 90 reaches 210 and 100, so in the third case 400
    // stays while 30 gives way to 100.
    const Case cases[] = {
        {CRect(10, 10, 60, 30), QSize(200, 90), CRect(10, 10, 210, 100)},
        {CRect(10, 10, 400, 300), QSize(200, 90), CRect(10, 10, 400, 300)},
        {CRect(10, 10, 400, 30), QSize(200, 90), CRect(10, 10, 400, 100)},
    };
    for (const Case& c : cases) {
        auto* text = AddText(c.bounds, CString(QStringLiteral("t")));
        m_view->OpenTextEditor(text)->resize(c.editor);
        Commit();
        Settle();
        EXPECT_EQ(text->m_rcBounds, c.expected);
    }
}

TEST_F(InplaceEditorPage, EditorGrowsDownwardWithItsLinesAndNeverShrinks)
{
    auto* text = AddText(CRect(10, 10, 210, 30));
    CInplaceEditor* editor = m_view->OpenTextEditor(text);
    const int width = editor->width();
    const int start = editor->height();
    // Six lines need more than the 20 units of the frame, so the editor gets taller while its
    // width stays.
    editor->SetWindowText(CString(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6")));
    EXPECT_GT(editor->height(), start);
    EXPECT_EQ(editor->width(), width);
    const int grown = editor->height();
    // Going back to one line must leave the height alone. As the commit grows the bounds to the
    // editor's size, the height once reached is also what the object would get.
    editor->SetWindowText(CString(QStringLiteral("1")));
    EXPECT_EQ(editor->height(), grown);
}

TEST_F(InplaceEditorPage, ContextMenuItemsByObject)
{
    auto* text = AddText(CRect(10, 10, 300, 100));
    auto* art = Add(new CTextArtObject());
    auto* table = AddTable(2, 2);
    auto* connector = AddConnector();
    auto* shape = Add(new CDrawObject());
    shape->m_nCategory = 72;
    // Entries with nId 0 carry no command and are left out of the count.
    const auto count = [](const std::vector<CInplaceEditor::MenuItem>& items) {
        return std::count_if(items.begin(), items.end(), [](const auto& i) { return i.nId != 0; });
    };
    struct Row {
        std::function<CInplaceEditor*()> open;
        long items;
    };
    // A text has one command more than the 5 of text art, label and callout, and a cell has 21. A
    // command added to the menu changes the number for each kind that shows it.
    const Row rows[] = {
        {[&] { return m_view->OpenTextEditor(text); }, 6},
        {[&] { return m_view->OpenTableCellEditor(table, table->CellAt(1, 1), table->GetCellRect(1, 1), false); }, 21},
        {[&] { return m_view->OpenTextArtEditor(art); }, 5},
        {[&] { return m_view->OpenConnectorLabelEditor(connector); }, 5},
        {[&] { return m_view->OpenCalloutEditor(shape); }, 5},
    };
    for (const Row& r : rows) {
        CInplaceEditor* editor = r.open();
        EXPECT_EQ(count(editor->BuildContextMenu()), r.items);
        Commit();
        Settle();
    }
}

TEST_F(InplaceEditorPage, TabWalksTheCellsStoringEachAndStopsInTheLastColumn)
{
    CTableObject* table = AddTable(2, 3);
    m_view->OpenTableCellEditor(table, table->CellAt(1, 0), table->GetCellRect(1, 0), true);
    const QString texts[] = {QStringLiteral("a"), Repeat(600, QChar('b')), QStringLiteral("c")};
    // Tab stores the cell and moves on to the next, so g_pInplaceEditor is read again on each
    // pass: "a" goes to column 0, the long text to column 1 and "c" to column 2.
    for (const QString& t : texts) {
        g_pInplaceEditor->SetWindowText(CString(t));
        QTest::keyClick(g_pInplaceEditor, Qt::Key_Tab);
    }
    EXPECT_EQ(FixedText(table->CellAt(1, 0)->szText), QStringLiteral("a"));
    // One character of the fixed buffer is kept for the ending zero, so 600 letters leave
    // kTableCellTextChars - 1.
    EXPECT_EQ(FixedText(table->CellAt(1, 1)->szText), Repeat(kTableCellTextChars - 1, QChar('b')))
        << "a long text is cut to the cell, not written past it";
    EXPECT_EQ(FixedText(table->CellAt(1, 2)->szText), QStringLiteral("c"));
    // The third Tab is pressed in the last column: it stores "c" but has no cell to go to, so the
    // editor stays where it is with its text.
    ASSERT_TRUE(g_pInplaceEditor);
    EXPECT_EQ(g_pInplaceEditor->m_pCell, table->CellAt(1, 2));
    const CRect last = m_view->PageToClient(table->GetCellRect(1, 2));
    EXPECT_EQ(g_pInplaceEditor->geometry().topLeft(), QPoint(last.left, last.top));
    EXPECT_EQ(g_pInplaceEditor->GetWindowText().ToQString(), QStringLiteral("c")) << "no tab typed";
}

TEST_F(InplaceEditorPage, CommitOfTableTextsByHitKind)
{
    CTableObject* table = AddTable(3, 3);
    // hit and selType go into the table and decide where the commit writes: 3 is the title, 1 with
    // selType 2 a column's name, 2 with selType 1 a row's name, and 0 the cell the editor was
    // opened for. stored is a function because the target may be read only after the commit.
    struct Case {
        int hit;
        int selType;
        bool cell;
        int length;
        std::function<QString()> stored;
        int expected;
    };
    const Case cases[] = {
        {0, 0, true, 700, [&] { return FixedText(table->CellAt(2, 2)->szText); }, CInplaceEditor::kTableTextLength},
        {3, 0, false, 700, [&] { return table->m_strTitle.ToQString(); }, CInplaceEditor::kLabelLength},
        {1, 2, false, 700, [&] { return FixedText(table->m_pColumns[1].szName); }, CInplaceEditor::kLabelLength},
        {2, 1, false, 700, [&] { return FixedText(table->m_pRows[1].szName); }, CInplaceEditor::kLabelLength},
    };
    for (const Case& c : cases) {
        table->m_nHeaderEdit = c.hit;
        table->m_nSelType = c.selType;
        // For a heading this is the index of the column or row, so names land in entry 1 of
        // m_pColumns or m_pRows.
        table->m_nSelFirst = 1;
        if (c.cell)
            m_view->OpenTableCellEditor(table, table->CellAt(2, 2), table->GetCellRect(2, 2), false);
        else
            m_view->OpenTableTitleEditor(table, CRect(50, 50, 200, 80));
        g_pInplaceEditor->SetWindowText(CString(Repeat(c.length)));
        Commit();
        Settle();
        EXPECT_EQ(c.stored().size(), c.expected) << c.hit;
        EXPECT_EQ(g_pInplaceEditor, nullptr) << c.hit;
    }
    // A heading-less hit without a cell has nowhere to go: the editor stays.
    table->m_nHeaderEdit = 0;
    m_view->OpenTableTitleEditor(table, CRect(50, 50, 200, 80));
    Commit();
    Settle();
    EXPECT_TRUE(g_pInplaceEditor);
}

// A chart's data table made by Edit Data feeds the chart: a committed cell becomes the value
// of its series and category, a committed column heading the series' name.
TEST_F(InplaceEditorPage, EditsOfAChartsDataTableGoIntoTheChart)
{
    CGraphObject* chart = AddChartWithDataTable(*this, *m_view, 3, 4);
    CTableObject* table = chart->m_pLinkedTable;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->m_pLinkedChart, chart);

    // A neighbour of the value about to be edited: the same series in another category.
    const float untouched = chart->GetValue(2, 0);
    table->m_nHeaderEdit = 0;
    // The indices swap on the way to the chart: the cell at row 1, column 2 is the value of series
    // 2 in category 1. The number is read from the front of the text, so "12.5 kg" gives 12.5.
    m_view->OpenTableCellEditor(table, table->CellAt(1, 2), table->GetCellRect(1, 2), false);
    g_pInplaceEditor->SetWindowText(CString(u"12.5 kg"));
    Commit();
    Settle();
    EXPECT_FLOAT_EQ(chart->GetValue(2, 1), 12.5f);
    EXPECT_FLOAT_EQ(chart->GetValue(2, 0), untouched) << "the other cells keep their values";

    // A column heading renames its series; a row heading names its category, the label the
    // axis shows in Text Segment mode.
    const struct {
        int hit, selType, first;
        const char16_t* typed;
        std::function<QString()> stored;
    } headings[] = {
        {1, 2, 1, u"Costs", [&] { return chart->GetSeriesName(1).ToQString(); }},
        {2, 1, 2, u"March", [&] { return chart->m_astrCategories.GetAt(2).ToQString(); }},
    };
    for (const auto& h : headings) {
        table->m_nHeaderEdit = h.hit;
        table->m_nSelType = h.selType;
        table->m_nSelFirst = h.first;
        // The rectangle only places the editor; which heading is written comes from the three
        // fields set above.
        m_view->OpenTableTitleEditor(table, CRect(100, 362, 160, 382));
        g_pInplaceEditor->SetWindowText(CString(h.typed));
        Commit();
        Settle();
        EXPECT_EQ(h.stored(), QString::fromUtf16(h.typed));
    }
    // Category 1 still has its default label, its number counted from 1.
    EXPECT_EQ(chart->GetCategoryLabel(1).ToQString(), QStringLiteral("2")) << "the other labels stay";
}

// Cells of a chart's data table typed with line breaks: a trailing break draws nothing, and
// lines that overfill the cell start at its top instead of being centred up past it.
TEST_F(InplaceEditorPage, TypedLineBreaksDrawInsideTheirCells)
{
    CGraphObject* chart = AddChartWithDataTable(*this, *m_view, 2, 3);
    CTableObject* table = chart->m_pLinkedTable;
    ASSERT_NE(table, nullptr);
    table->m_nHeaderEdit = 0;
    // The record at 0, 0 is drawn at grid place 1, 1, below the heading row, so both pairs of
    // indices name the same cell.
    m_view->OpenTableCellEditor(table, table->CellAt(0, 0), table->GetCellRect(1, 1), false);
    g_pInplaceEditor->SetWindowText(CString());
    // The keys are sent one by one, so that the break comes from the Return key as it does when a
    // user types it.
    QTest::keyClicks(g_pInplaceEditor, QStringLiteral("15"));
    QTest::keyClick(g_pInplaceEditor, Qt::Key_Return);
    Commit();
    Settle();
    // Only the start is compared, since the stored text goes on with the break. The chart reads
    // its number from the front and is not disturbed by what follows.
    ASSERT_TRUE(FixedText(table->CellAt(0, 0)->szText).startsWith(QStringLiteral("15")));
    EXPECT_FLOAT_EQ(chart->GetValue(0, 0), 15.0f);

    const CRect& b = table->m_rcBounds;
    // Writes the text straight into the cell and draws the whole table on a white picture of its
    // own, so that two texts can be compared pixel by pixel. The cell keeps the text after the
    // call.
    const auto paint = [&](const QString& text) {
        CopyToFixed(table->CellAt(0, 0)->szText, text);
        QImage image(b.right + 10, b.bottom + 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        table->Draw(&dc);
        // The painting has to end while the image still exists, before the function gives it back.
        dc.EndPainting();
        return image;
    };
    const CRect cell = table->GetCellRect(1, 1);
    // One unit in from the cell's edges, which keeps the lines round it out of the comparison.
    const QRect inside(cell.left + 1, cell.top + 1, cell.Width() - 2, cell.Height() - 2);
    // The strip between the table's top and the cell's, where text centred past the top of the
    // cell would land.
    const QRect heading(cell.left + 2, b.top + 2, cell.Width() - 4, cell.top - b.top - 4);
    // Counts the dark pixels of an area. Dark is a grey value below 128 of 255, so the faint edges
    // of smoothed letters do not count.
    const auto ink = [](const QImage& image, const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    // Taken before the first call of paint, which overwrites the cell.
    const QString typed = FixedText(table->CellAt(0, 0)->szText);
    const QImage one = paint(QStringLiteral("15"));
    EXPECT_EQ(paint(typed).copy(inside), one.copy(inside)) << "the typed break draws nothing";
    // A heavy first line over two light ones: centred, only the light middle line would show.
    const QImage heavy = paint(QStringLiteral("88"));
    const QImage three = paint(QStringLiteral("88\n1\n1"));
    EXPECT_EQ(three.copy(heading), heavy.copy(heading)) << "nothing above the cell";
    // The lighter lines add ink of their own, so amounts are compared and not pixels. The factors
    // allow a loss of a tenth: if "88" alone has 100 dark pixels, at least 90 must be there.
    EXPECT_GE(ink(three, inside) * 10, ink(heavy, inside) * 9) << "the first line shows whole";
    // Without ink in the picture of "88" the check above would pass as 0 against 0.
    EXPECT_GT(ink(heavy, inside), 0);
}

TEST_F(InplaceEditorPage, CellCommandsWriteTheEditedCell)
{
    CTableObject* table = AddTable(2, 2);
    TableCellRecord* cell = table->CellAt(1, 1);
    CInplaceEditor* editor = m_view->OpenTableCellEditor(table, cell, table->GetCellRect(1, 1), false);
    // Cell commands write into the record at once, without a commit. The style adds up bits, so
    // bold and italic together give 3.
    editor->OnCommand(CInplaceEditor::kCellBoldItalic);
    EXPECT_EQ(cell->nStyle, 3);
    // nSymbolSize is a difference from the normal size: each decrease takes 2 from it, so two of
    // them turn 0 into -4.
    editor->OnCommand(CInplaceEditor::kCellFontDecrease);
    editor->OnCommand(CInplaceEditor::kCellFontDecrease);
    EXPECT_EQ(cell->nSymbolSize, -4) << "no lower bound";
    editor->OnCommand(CInplaceEditor::kCellAlignRight);
    EXPECT_EQ(cell->nAlign, 2);
    EXPECT_TRUE(cell->bOwnAlign);
    editor->OnCommand(CInplaceEditor::kCellUnderline);
    // Puts the fields checked below back to their defaults, 0 or false except for nVAlign, where
    // it is 1. Underline is set just before so that there is one to take away.
    editor->OnCommand(CInplaceEditor::kCellDefault);
    EXPECT_EQ(cell->nStyle, 0);
    EXPECT_EQ(cell->nSymbolSize, 0);
    EXPECT_EQ(cell->nAlign, 0);
    EXPECT_FALSE(cell->bOwnAlign);
    EXPECT_EQ(cell->nVAlign, 1);
    EXPECT_FALSE(cell->bUnderline);
}

TEST_F(InplaceEditorPage, InsertSymbolKeepsTheEditorOpenAndCancelLeavesTheText)
{
    auto* text = AddText(CRect(10, 10, 300, 100), CString(QStringLiteral("ab")));
    struct Case {
        bool insert;
        QString expected;
    };
    // The grid has 16 columns and starts at code 129, so the click at row 1, column 2 gives 129 +
    // 16 + 2 = 147. With the caret at 1 the character lands between a and b.
    const Case cases[] = {{true, QStringLiteral("a") + QChar(char16_t(129 + 16 + 2)) + QStringLiteral("b")},
                          {false, QStringLiteral("ab")}};
    for (const Case& c : cases) {
        // Needed for the second pass, as the first has stored its symbol in the object.
        text->m_strText = CString(QStringLiteral("ab"));
        CInplaceEditor* editor = m_view->OpenTextEditor(text);
        QTextCursor caret = editor->textCursor();
        caret.setPosition(1);
        editor->setTextCursor(caret);
        SetDialogRunner([&](CDialog& d) {
            // The cast holds because a text object opens this dialog; a table cell runs CXCharMap
            // instead.
            auto& dlg = static_cast<CInsertSymbolDlg&>(d);
            SaveDialogScreenshot(dlg, "insert-symbol.png");
            // The dialog has the focus now: the editor commits but stays.
            QApplication::setActiveWindow(&dlg);
            editor->OnCommand(CInplaceEditor::kCommit);
            dlg.OnGridClicked(1, 2);
            c.insert ? dlg.InsertButton()->click() : dlg.CancelButton()->click();
        });
        // Set before the command, so that after Settle it tells whether the editor outlived both
        // the dialog and the commit made while that was open.
        QPointer<CInplaceEditor> alive(editor);
        editor->OnCommand(CInplaceEditor::kInsertSymbol);
        Settle();
        ASSERT_FALSE(alive.isNull());
        EXPECT_EQ(g_pInplaceEditor, editor);
        // The flag has to be false again by now, as the next commit is expected to close the
        // editor.
        EXPECT_FALSE(editor->m_bKeepOpen);
        EXPECT_EQ(editor->GetWindowText().ToQString(), c.expected);
        Commit();
        Settle();
        EXPECT_TRUE(alive.isNull()) << "closes normally on the next commit";
        EXPECT_EQ(text->m_strText.ToQString(), c.expected);
    }
}

TEST_F(InplaceEditorPage, APressOnAnotherObjectCommitsFirst)
{
    auto* first = AddText(CRect(10, 10, 200, 60));
    auto* second = AddText(CRect(400, 400, 600, 500));
    m_view->OpenTextEditor(first)->SetWindowText(CString(QStringLiteral("typed")));
    // The press is given in the view's pixels, 10 inside the other object. Commit is not called
    // here: the press itself has to bring the commit about.
    const CRect other = m_view->PageToClient(second->m_rcBounds);
    QTest::mouseClick(m_widget->viewport(), Qt::LeftButton, {}, QPoint(other.left + 10, other.top + 10));
    Settle();
    EXPECT_EQ(first->m_strText.ToQString(), QStringLiteral("typed"));
    EXPECT_EQ(g_pInplaceEditor, nullptr);
}

TEST_F(InplaceEditorPage, MaskWindowReplacesTheOldOneAndGoesOnFocusLoss)
{
    QPointer<CMaskWindow> a(CMaskWindow::Show(m_widget->viewport(), QRect(0, 0, 50, 20), 1111));
    // Show deletes the window before it at once, so the first pointer is null without a Settle.
    QPointer<CMaskWindow> b(CMaskWindow::Show(m_widget->viewport(), QRect(0, 0, 50, 20), 1133));
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(g_pMaskWindow, b.data());
    KillFocusBeforePress(m_widget->viewport());
    Settle();
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(g_pMaskWindow, nullptr);
}

TEST_F(InplaceEditorPage, RandomEditingSequenceRunsClean)
{
    auto* text = AddText(CRect(10, 10, 300, 100));
    CTableObject* table = AddTable(3, 3);
    // A fixed seed gives the same series of numbers on each run, so a failing sequence can be
    // repeated.
    std::mt19937 rng(49);
    // Both symbol dialogs arrive at this one runner, so the type is tested before the cast further
    // down. Each dialog is then accepted or cancelled at random.
    SetDialogRunner([&](CDialog& d) {
        // A table cell's Insert Symbol runs the character map.
        if (auto* map = dynamic_cast<CXCharMap*>(&d)) {
            map->Grid()->m_nLeftRow = int(rng() % 8);
            map->Grid()->m_nLeftCol = int(rng() % 16);
            (rng() % 2) ? map->accept() : map->reject();
            return;
        }
        auto& dlg = static_cast<CInsertSymbolDlg&>(d);
        dlg.OnGridClicked(int(rng() % 8), int(rng() % 16));
        (rng() % 2) ? dlg.InsertButton()->click() : dlg.CancelButton()->click();
    });
    // Nothing is reset between the steps: an opener may meet an editor still open, and typing, Tab
    // or Insert Symbol may find none, which is why those cases test the pointer first.
    for (int step = 0; step < 300; ++step) {
        switch (rng() % 6) {
        case 0: m_view->OpenTextEditor(text); break;
        case 1: {
            const int r = int(rng() % 3), c = int(rng() % 3);
            m_view->OpenTableCellEditor(table, table->CellAt(r, c), table->GetCellRect(r, c), rng() % 2);
            break;
        }
        case 2:
            if (g_pInplaceEditor) {
                QTest::keyClicks(g_pInplaceEditor, QStringLiteral("ab"));
                // Put in as text and not by keyClicks, which works with Latin-1 characters; the
                // commit then has a stop to convert.
                g_pInplaceEditor->insertPlainText(QStringLiteral("\u3002"));
            }
            break;
        case 3:
            if (g_pInplaceEditor)
                QTest::keyClick(g_pInplaceEditor, Qt::Key_Tab);
            break;
        // Moves the focus to the view, so that an open editor loses it without a call of Commit.
        case 4: m_widget->setFocus(); break;
        case 5:
            if (g_pInplaceEditor)
                g_pInplaceEditor->OnCommand(CInplaceEditor::kInsertSymbol);
            break;
        }
        Settle();
    }
    // The main check is that the 300 steps run through; the length limit is the one rule tested on
    // the result.
    EXPECT_LE(text->m_strText.GetLength(), CInplaceEditor::kTextObjectLength);
}

// What the editor writes into an object is a change to save: a document whose only edit was
// typed in place must still ask before it closes, and one where nothing was changed must not.
TEST_F(InplaceEditorPage, WhatItStoresMarksTheDocumentAndWhatItLeavesDoesNot)
{
    // The editor marks the document in g_pDoc, so a local one takes its place. It must be put back
    // before doc is destroyed, and a check that returned early, such as ASSERT, would skip that
    // and leave the pointer dangling.
    CZeltoDoc doc;
    CZeltoDoc* const previous = g_pDoc;
    g_pDoc = &doc;
    auto* text = AddText(CRect(10, 10, 300, 100), CString(QStringLiteral("kept")));
    auto* connector = AddConnector();
    connector->m_strLabel = CString(QStringLiteral("kept"));
    CTableObject* table = AddTable(2, 3);
    CopyToFixed(table->CellAt(1, 1)->szText, CString(QStringLiteral("kept")));
    const auto typeAndCommit = [this](CInplaceEditor* editor, const char* typed) {
        editor->SetWindowText(CString(QString::fromUtf8(typed)));
        Commit();
        Settle();
    };
    const struct {
        const char* what;
        std::function<void()> edit;
        bool modified;
    } cases[] = {
        {"text typed into a text", [&] { typeAndCommit(m_view->OpenTextEditor(text), "typed"); }, true},
        {"a text left as it was", [&] { typeAndCommit(m_view->OpenTextEditor(text), "kept"); }, false},
        {"a connector's label typed",
         [&] { typeAndCommit(m_view->OpenConnectorLabelEditor(connector), "label"); }, true},
        {"a table cell typed",
         [&] {
             typeAndCommit(m_view->OpenTableCellEditor(table, table->CellAt(1, 1), table->GetCellRect(1, 1), false),
                           "42");
         },
         true},
        {"a table cell left as it was",
         [&] {
             typeAndCommit(m_view->OpenTableCellEditor(table, table->CellAt(1, 1), table->GetCellRect(1, 1), false),
                           "kept");
         },
         false},
        {"a cell typed then left by Tab",
         [&] {
             // Tab stores like a commit but leaves an editor open on the next cell, which the end
             // of the loop closes.
             m_view->OpenTableCellEditor(table, table->CellAt(1, 0), table->GetCellRect(1, 0), true);
             g_pInplaceEditor->SetWindowText(CString(QStringLiteral("tabbed")));
             QTest::keyClick(g_pInplaceEditor, Qt::Key_Tab);
         },
         true},
        {"a cell made bold from the editor's menu",
         [&] {
             // There is no commit in this case: the command alone has to mark the document.
             m_view->OpenTableCellEditor(table, table->CellAt(1, 2), table->GetCellRect(1, 2), false)
                 ->OnCommand(CInplaceEditor::kCellBold);
         },
         true},
    };
    for (const auto& c : cases) {
        // Each case starts from the same texts and a document with nothing to save.
        text->m_strText = CString(QStringLiteral("kept"));
        CopyToFixed(table->CellAt(1, 1)->szText, CString(QStringLiteral("kept")));
        // Cleared after the texts are put back and before the edit, so that the flag read below
        // comes from the edit alone.
        doc.SetModifiedFlag(FALSE);
        c.edit();
        // Read before the clean-up that follows, since the commit there could set the flag as
        // well.
        EXPECT_EQ(bool(doc.IsModified()), c.modified) << c.what;
        if (g_pInplaceEditor) {
            Commit();
            Settle();
        }
    }
    g_pDoc = previous;
}

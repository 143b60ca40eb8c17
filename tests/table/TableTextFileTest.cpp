// Table data in comma-separated files: the import's line, quote and column rules, the table it
// makes and where, what it refuses; the bytes of the ".csv" and ".txt" exports.
#include "platform/db/CsvText.h"
#include "platform/mfc/AfxMessageBox.h"
#include "support/FakePageView.h"
#include "table/CTableObject.h"
#include "table/io/CTableTextFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A page view to import into and a record of every message box.
class TableTextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Records each text and answers IDOK at once, so no box waits for a user. The sink
        // captures this fixture, so TearDown has to put the previous one back before the fixture
        // goes away.
        m_previous = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            m_messages.push_back(r.text.ToQString());
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxSink(m_previous);
        // Tables made by an import are held in the view's list and freed here, so a test must not
        // delete what Import returns. GetNext moves pos on before the object it returned is
        // deleted.
        for (POSITION pos = m_view.m_objects.GetHeadPosition(); pos;)
            delete static_cast<CDiagramObject*>(m_view.m_objects.GetNext(pos));
    }
    // The file is closed, and so flushed, when f goes out of scope on return, and a caller can
    // read the path straight away. The extension in name matters, since it decides whether
    // CTableTextFile reads the file at all.
    QString Write(const QByteArray& bytes, const char* name = "data.csv")
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The constructor does the whole import. The table outlives the local file object and stays in
    // m_view's list; the result is null when the import was refused.
    CTableObject* Import(const QByteArray& bytes)
    {
        CTableTextFile file{CString(Write(bytes))};
        return file.m_pImported;
    }
    static QByteArray ReadAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
    FakePageView m_view;
    std::vector<QString> m_messages;
    MessageBoxSink m_previous;
};

QString Cell(const CTableObject& t, int r, int c) { return FixedText(t.CellAt(r, c)->szText); }

// The first row sets the column count, so rows must not be empty and no later row may be longer
// than the first. The counts are set before CreateDefaultCells, which is passed no size of its
// own.
std::unique_ptr<CTableObject> TableOf(const std::vector<std::vector<QString>>& rows)
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = 752;
    t->m_nRows = int32_t(rows.size());
    t->m_nColumns = int32_t(rows.front().size());
    t->CreateDefaultCells();
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            CopyToFixed(t->CellAt(int(r), int(c))->szText, rows[r][c]);
    return t;
}

} // namespace

TEST_F(TableTextFileTest, LinesQuotesAndColumnsBecomeCells)
{
    struct Case {
        const char* what;
        // Raw bytes, because the encoding is part of the input. Valid UTF-8 is read as such,
        // anything else as Windows-1252: 0x80 alone is not UTF-8 and becomes the euro sign.
        QByteArray bytes;
        std::vector<std::vector<QString>> cells; // expected rows, each with every column
    };
    // The column count is the number of commas in the first record plus one, with commas inside
    // quotes included: a,"b,c",d has three commas, so four columns, and its three fields leave the
    // last cell empty. Later rows are padded or cut to that count. A quoted line break of any kind
    // is stored as CR LF, so two carriage returns in a row become two such pairs.
    const Case cases[] = {
        {"a quoted comma stays in its field (and counts)", "a,\"b,c\",d\r\n", {{"a", "b,c", "d", ""}}},
        {"the first line's commas count, quoted ones too", "x,\"y,z\"\r\n1,2,3\r\n", {{"x", "y,z", ""}, {"1", "2", "3"}}},
        {"an empty line ends the data", "a,b\r\nc,d\r\n\r\ne,f\r\n", {{"a", "b"}, {"c", "d"}}},
        {"line feeds alone end lines", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"carriage returns alone end lines, and either ends a line of a mixed file", "a,b\rc,d\ne,f\r\ng,h\r",
         {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}},
        {"a quoted line break stays in its cell", "a,\"b\r\nc\",d\r\ne,f,g\r\n", {{"a", "b\r\nc", "d"}, {"e", "f", "g"}}},
        {"quoted breaks of any kind, an empty line among them", "\"x\ny\",\"1\r\r2\"\n",
         {{"x\r\ny", "1\r\n\r\n2"}}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFZ\xC3\xBCrich,\xE2\x82\xAC\r\n",
         {{QStringLiteral("Z\u00FCrich"), QString(QChar(0x20AC))}}},
        {"a byte-order mark on a later line is an invisible cell, not the end of the data", "a\n\xEF\xBB\xBF\nb\n",
         {{"a"}, {""}, {"b"}}},
        {"UTF-8 without one", "Z\xC3\xBCrich,Gen\xC3\xA8ve\n", {{QStringLiteral("Z\u00FCrich"), QStringLiteral("Gen\u00E8ve")}}},
        {"fields past the first line's count are dropped", "a,b\r\nc,d,e,f\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a doubled quote in a quoted field is one quote, and its closing quote ends the field",
         "\"a\"\"b,c\",d,e\r\n", {{"a\"b,c", "d", "e", ""}}},
        {"a spreadsheet's row, every field quoted (quoted commas still count as columns)",
         "\"M\xC3\xBCller, J\xC3\xB6rg\",\"Z\xC3\xBCrich\",\"said \"\"hello\"\"\",1234.5\r\n",
         {{QStringLiteral("M\u00FCller, J\u00F6rg"), QStringLiteral("Z\u00FCrich"), "said \"hello\"", "1234.5", ""}}},
        {"Python's csv rows: quoted only where needed, a lone quote, an empty field, a quoted break",
         "\"M\xC3\xBCller, J\xC3\xB6rg\",Z\xC3\xBCrich,\"said \"\"hello\"\"\",1234.5\r\n"
         "\"\"\"\",,\"two\r\nlines \"\"x\"\"\",plain\r\n",
         {{QStringLiteral("M\u00FCller, J\u00F6rg"), QStringLiteral("Z\u00FCrich"), "said \"hello\"", "1234.5", ""},
          {"\"", "", "two\r\nlines \"x\"", "plain", ""}}},
        {"quotes inside a field that opens without one still count and drop", "a\"b,c\"d,e\r\n", {{"ab,cd", "e", ""}}},
        {"the last line needs no line end", "a,b\r\nc", {{"a", "b"}, {"c", ""}}},
        {"bytes that are not UTF-8 are Windows-1252", "\x80,\xE9\x9C\r\n", {{QString(QChar(0x20AC)), QString(QChar(0xE9)) + QChar(0x153)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.clear();
        CTableObject* t = Import(c.bytes);
        ASSERT_NE(t, nullptr);
        const int rows = int(c.cells.size()), columns = int(c.cells.front().size());
        EXPECT_EQ(m_messages, std::vector<QString>{QString("rows=%1, columns=%2").arg(rows).arg(columns)});
        ASSERT_EQ(t->m_nRows, rows);
        ASSERT_EQ(t->m_nColumns, columns);
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < columns; ++col)
                EXPECT_EQ(Cell(*t, r, col), c.cells[r][col]) << "cell " << r << "," << col;
    }
}

TEST_F(TableTextFileTest, AFourByThreeFileMakesACurrentFormTableAtTwoHundred)
{
    m_view.m_nPageIndex = 2;
    m_view.m_nCurrentLayer = 3;
    CTableObject* t = Import("a,b,c\r\nd,e,f\r\ng,h,i\r\nj,k,l\r\n");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(m_messages, std::vector<QString>{"rows=4, columns=3"});
    // The size works out at 40 a column and 20 a row: from 200, three columns reach 320 and four
    // rows reach 280.
    EXPECT_EQ(t->m_rcBounds, CRect(200, 200, 320, 280));
    EXPECT_EQ(t->m_nTableKind, 752);
    EXPECT_EQ(m_view.m_objects.GetCount(), 1);
    EXPECT_EQ(m_view.m_pCurrent, t);
    EXPECT_EQ(t->m_nPage, 2);
    EXPECT_EQ(t->m_nLayer, 3);
    EXPECT_EQ(Cell(*t, 3, 2), "l");
    EXPECT_TRUE(m_view.m_undoActions.empty()) << "an import records no undo step";
}

TEST_F(TableTextFileTest, FieldsAreCutToTheCellText)
{
    const QByteArray longField(700, 'q');
    CTableObject* t = Import(longField + ",x\r\n");
    ASSERT_NE(t, nullptr);
    // 700 characters are cut to 511, and the rest is dropped rather than carried into the next
    // cell, which still holds x.
    EXPECT_EQ(Cell(*t, 0, 0), QString(511, QLatin1Char('q')));
    EXPECT_EQ(Cell(*t, 0, 1), "x");
}

TEST_F(TableTextFileTest, NothingToReadGivesOneMessageAndNoTable)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The two size cases go just past their limits. N commas make N + 1 columns. Lines of nine
    // commas are ten cells each, and kImportMaxCells / 10 + 1 of them exceed the limit whatever
    // the division rounds off.
    const Case cases[] = {
        {"an empty file", ""},
        {"an empty first line", "\r\na,b\r\n"},
        {"line feeds only", "\n\n\n"},
        {"more columns than a table takes", QByteArray(CTableObject::kImportMaxColumns, ',') + "\r\n"},
        {"more cells than a table takes", QByteArray(",,,,,,,,,\r\n").repeated(CTableObject::kImportMaxCells / 10 + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.clear();
        EXPECT_EQ(Import(c.bytes), nullptr);
        EXPECT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_view.m_objects.GetCount(), 0);
    }
    // From here the messages add up: one for the missing file, a second for the folder, which
    // exists under a .csv name but cannot be read as a file, and none for the .dat path.
    m_messages.clear();
    CTableTextFile missing{CString(m_dir.filePath("none.csv"))};
    EXPECT_EQ(missing.m_pImported, nullptr);
    EXPECT_EQ(m_messages.size(), 1u);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.csv"));
    CTableTextFile folder{CString(m_dir.filePath("folder.csv"))};
    EXPECT_EQ(folder.m_pImported, nullptr);
    EXPECT_EQ(m_messages.size(), 2u);
    // A path of another type is not read at all.
    CTableTextFile other{CString(Write("a,b\r\n", "data.dat"))};
    EXPECT_EQ(other.m_pImported, nullptr);
    EXPECT_EQ(m_messages.size(), 2u);
}

TEST_F(TableTextFileTest, AOneByteExportReadsBackAsItWasWritten)
{
    // Written one byte a character, ü and é become 0xFC and 0xE9. Those bytes are not valid UTF-8
    // here, so the import falls back to Windows-1252, which gives the same letters back.
    auto table = TableOf({{QStringLiteral("Z\u00FCrich"), QStringLiteral("caf\u00E9")}, {"a", "b"}});
    const QString path = m_dir.filePath(QStringLiteral("round.csv"));
    CTableTextFile out(table.get(), CString(path), TRUE);
    ASSERT_TRUE(out.m_bWritten);
    // The braces matter: with parentheses this would declare a function taking a CString named
    // path. The exporter still exists at this point, so its constructor must already have finished
    // writing the file.
    CTableTextFile in{CString(path)};
    ASSERT_NE(in.m_pImported, nullptr);
    EXPECT_EQ(Cell(*in.m_pImported, 0, 0), QStringLiteral("Z\u00FCrich"));
    EXPECT_EQ(Cell(*in.m_pImported, 0, 1), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(Cell(*in.m_pImported, 1, 1), "b");
}

TEST_F(TableTextFileTest, ExportBytesByType)
{
    auto plain = TableOf({{"a", "b"}, {"c", "d"}, {"e", "f"}});
    auto comma = TableOf({{"x,y", "z"}});
    auto wide = TableOf({{QString(QChar(0x0141)) + "e", QString(QChar(0xE9))}});
    struct Case {
        const char* what;
        CTableObject* table;
        const char* name;
        QByteArray bytes;
    };
    // The wide table starts with U+0141. The .csv keeps 0x41 of it, an A; the .txt keeps both
    // bytes, the low one first. The length 12 is given because the zero bytes would otherwise end
    // the text, and the literals are split before e, which would be read as another hex digit.
    const Case cases[] = {
        {"three rows of two", plain.get(), "plain.csv", "a,b\r\nc,d\r\ne,f\r\n"},
        {"a comma in a cell adds a field", comma.get(), "comma.CSV", "x,y,z\r\n"},
        {"a character above U+00FF keeps its low byte", wide.get(), "wide.csv", QByteArray("\x41" "e,\xE9\r\n")},
        {"text is UTF-16LE without a byte-order mark", wide.get(), "wide.txt",
         QByteArray("\x41\x01" "e\0,\0\xE9\0\r\0\n\0", 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = m_dir.filePath(QString::fromLatin1(c.name));
        CTableTextFile file(c.table, CString(path), TRUE);
        EXPECT_TRUE(file.m_bWritten);
        EXPECT_EQ(ReadAll(path), c.bytes);
    }
    // An extension that is not handled gives neither a file nor a message; the empty list also
    // shows that the exports above were silent.
    const QString other = m_dir.filePath("plain.dat");
    CTableTextFile none(plain.get(), CString(other), TRUE);
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(TableTextFileTest, TextExportStopsAtTheLineLimit)
{
    CTableObject t;
    t.m_nTableKind = 752;
    t.m_nRows = CTableTextFile::kMaxTextLines + 3;
    t.m_nColumns = 1;
    t.CreateDefaultCells();
    const QString path = m_dir.filePath("many.txt");
    CTableTextFile file(&t, CString(path), TRUE);
    // Each line is an empty cell and its line end: two UTF-16 units.
    EXPECT_EQ(ReadAll(path).size(), qsizetype(CTableTextFile::kMaxTextLines) * 4);
}

TEST_F(TableTextFileTest, DamagedBytesNeverBreakTheImport)
{
    const QByteArray good = "name,\"a,b\",3\r\n\"x\"\"y\",\xE9,\r\nlast,line,here\r\n";
    // A fixed seed repeats the same 300 inputs on every run, so a failure can be reproduced.
    QRandomGenerator rng(36);
    for (int i = 0; i < 300; ++i) {
        // The upper end of bounded is excluded, so the + 1 lets the whole text through as well as
        // the empty one. Up to three bytes are then overwritten; the isEmpty check is there
        // because an empty text has no position to pick.
        QByteArray bytes = good.left(rng.bounded(good.size() + 1));
        for (int flips = rng.bounded(4); flips > 0 && !bytes.isEmpty(); --flips)
            bytes[rng.bounded(bytes.size())] = char(rng.bounded(256));
        m_messages.clear();
        CTableObject* t = Import(bytes);
        ASSERT_EQ(m_messages.size(), 1u);
        if (t) {
            EXPECT_GE(t->m_nRows, 1);
            // The text has three lines, and each of at most three overwritten bytes can add one
            // line end, which makes six and stays within this bound.
            EXPECT_LE(t->m_nRows, 7);
        }
    }
}

/*
 * Tests reading, appending and largest-id lookup of symbol and brush library files against byte
 * arrays built by hand. SymbolBytes and BrushBytes lay out the records, the fixture puts them in
 * temporary folders, and the tests compare what the library functions return or leave on disk.
 * Symbol calls pass their data through the global g_symbolRecord, so a test fills it before an
 * append and looks at it after a read, while brush calls take a record or the caller's buffers.
 * Coordinates are stored as 100 - 10 * v, so a fixture holds 90 where a test expects 1.
 */
#include "core/LibraryRecordFiles.h"

#include "core/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using Gdiplus::PointF;

namespace {

// Fixtures are laid out here from the documented table, independently of the record writer.
void PutInt32(QByteArray& b, int offset, int32_t v)
{
    // Writes four bytes in place without a bounds check, so b must already reach offset + 4.
    qToLittleEndian<int32_t>(v, b.data() + offset);
}
void PutFloat(QByteArray& b, int offset, float v)
{
    // The float goes out as its bit pattern; a plain conversion to uint32_t would turn 2.5 into 2.
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    qToLittleEndian<uint32_t>(bits, b.data() + offset);
}

// A record of `size` bytes with the outline at `points` and `types`; coordinates already encoded.
QByteArray RecordBytes(int size, int points, int types, int32_t id, int32_t count,
                       const std::vector<std::pair<float, float>>& stored, const std::vector<uint8_t>& typeBytes)
{
    // Starting from zeros makes the slots a test doesn't fill compare as zero bytes. count is
    // written as given and is not tied to stored.size(), which lets a damaged record claim 3001
    // points while none are passed.
    QByteArray b(size, '\0');
    PutInt32(b, 0, id);
    PutInt32(b, 4, count);
    for (size_t i = 0; i < stored.size(); ++i) {
        // A point takes 8 bytes, X and then Y: with points = 8 the second one lands at 16 and 20.
        PutFloat(b, points + 8 * int(i), stored[i].first);
        PutFloat(b, points + 4 + 8 * int(i), stored[i].second);
    }
    for (size_t i = 0; i < typeBytes.size(); ++i)
        b[types + int(i)] = char(typeBytes[i]);
    return b;
}

QByteArray SymbolBytes(int32_t id, int32_t count, const std::vector<std::pair<float, float>>& stored,
                       const std::vector<uint8_t>& types)
{
    // Two 4-byte fields and room for 3000 points of 8 bytes put the types at 8 + 24000 = 24008;
    // 3000 type bytes then end the record at 27008.
    return RecordBytes(27008, 8, 24008, id, count, stored, types);
}

QByteArray BrushBytes(int32_t id, int32_t count, float w, float h, const std::vector<std::pair<float, float>>& stored,
                      const std::vector<uint8_t>& types)
{
    // Width and height at 8 and 12 push both arrays 8 bytes further than in a symbol record.
    QByteArray b = RecordBytes(27016, 16, 24016, id, count, stored, types);
    PutFloat(b, 8, w);
    PutFloat(b, 12, h);
    return b;
}

class LibraryRecordFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opening a file for writing doesn't create its folder, so this one must exist before a
        // test places a program library in it.
        QDir().mkpath(m_program.path() + QStringLiteral("/Symbols"));
        InitAppFolders(m_program.path(), m_user.path());
        // The record is global and outlives a test; the reset keeps one test's points out of the
        // next.
        g_symbolRecord = SymbolFileRecord();
    }
    // Runs before the fixture's members are destroyed, so the temporary folders still exist at
    // this point.
    void TearDown() override { InitAppFolders(); }

    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        // ASSERT_TRUE needs a function returning void, and its failure leaves only this helper,
        // not the calling test. WriteOnly truncates, so a path can be reused for the next case,
        // and f closes on return, before the library code opens the file.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        // A file that can't be opened gives the same empty array as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void SetSymbol(int32_t id, std::initializer_list<PointF> points, std::initializer_list<BYTE> types)
    {
        // A fresh record keeps points of an earlier symbol from remaining past the new count.
        // Coordinates are given here in decoded form.
        g_symbolRecord = SymbolFileRecord();
        g_symbolRecord.id = id;
        g_symbolRecord.count = int32_t(points.size());
        std::copy(points.begin(), points.end(), g_symbolRecord.points);
        std::copy(types.begin(), types.end(), g_symbolRecord.types);
    }

    QTemporaryDir m_dir, m_program, m_user;
};

} // namespace

TEST_F(LibraryRecordFilesTest, SymbolRecordIsWrittenByteForByte)
{
    SetSymbol(2, {PointF(1, 2.5f), PointF(0, 10)}, {Gdiplus::PathPointTypeStart, 0x81});
    ASSERT_TRUE(AppendSymbolRecord(Path("a.sbm")));
    // (1, 2.5) is stored as (90, 75), (0, 10) as (100, 0).
    EXPECT_EQ(ReadFile(Path("a.sbm")), SymbolBytes(2, 2, {{90, 75}, {100, 0}}, {0x00, 0x81}));
}

TEST_F(LibraryRecordFilesTest, BrushRecordIsWrittenByteForByte)
{
    auto record = std::make_unique<BrushFileRecord>();
    record->id = 1;
    record->count = 1;
    record->width = 40.5f; // the box is stored as it is
    record->height = 12;
    record->points[0] = PointF(-3, 0.5f);
    record->types[0] = 0;
    record->points[1] = PointF(7, 8); // past the count: written as the buffer holds it
    ASSERT_TRUE(AppendBrushRecord(Path("a.bsh"), *record));
    // -3 is stored as 100 + 30 = 130 and 0.5 as 95, while (7, 8) past the count stays unencoded.
    EXPECT_EQ(ReadFile(Path("a.bsh")), BrushBytes(1, 1, 40.5f, 12, {{130, 95}, {7, 8}}, {0}));
}

TEST_F(LibraryRecordFilesTest, SymbolRecordsReadBackById)
{
    QByteArray file;
    // The records share most of their outline but claim 1 to 5 points, so the count that comes
    // back also tells which record was found.
    for (int id = 1; id <= 5; ++id)
        file += SymbolBytes(id, id, {{90, 75}, {100, 100}, {80, 60}, {70, 50}, {100 - 10 * float(id), 0}},
                            {0, 1, 3, 3, 0x83});
    WriteFile(Path("b.sbm"), file);

    // Success is reported as the size of one whole record in bytes.
    EXPECT_EQ(ReadSymbolRecord(Path("b.sbm"), 3), 27008);
    EXPECT_EQ(g_symbolRecord.id, 3);
    ASSERT_EQ(g_symbolRecord.count, 3);
    EXPECT_EQ(g_symbolRecord.points[0], PointF(1, 2.5f));
    EXPECT_EQ(g_symbolRecord.points[1], PointF(0, 0));
    // (80, 60) decodes to ((100 - 80) / 10, (100 - 60) / 10) = (2, 4).
    EXPECT_EQ(g_symbolRecord.points[2], PointF(2, 4));
    EXPECT_EQ(g_symbolRecord.points[3], PointF(70, 50)); // past the count: not decoded
    EXPECT_EQ(g_symbolRecord.types[2], 3);
    EXPECT_EQ(GetMaxSymbolRecordId(Path("b.sbm")), 5);

    // A miss clears the buffer, so a caller that ignores the result draws nothing stale.
    EXPECT_EQ(ReadSymbolRecord(Path("b.sbm"), 7), 0);
    EXPECT_EQ(g_symbolRecord.count, 0);
    EXPECT_EQ(g_symbolRecord.points[0], PointF(0, 0));
}

TEST_F(LibraryRecordFilesTest, FirstIdsOfNewFiles)
{
    // A missing symbol file answers 1 but an empty one 0, so the two must not be treated alike
    // when the first id is chosen.
    EXPECT_EQ(GetMaxSymbolRecordId(Path("none.sbm")), 1);
    EXPECT_EQ(GetMaxBrushRecordId(Path("none.bsh")), 0);
    WriteFile(Path("empty.sbm"), {});
    EXPECT_EQ(GetMaxSymbolRecordId(Path("empty.sbm")), 0);

    // The writers take the largest id plus one: 2 for a new symbol file, 1 for a new brush file.
    SetSymbol(GetMaxSymbolRecordId(Path("new.sbm")) + 1, {PointF(5, 5)}, {0});
    ASSERT_TRUE(AppendSymbolRecord(Path("new.sbm")));
    SetSymbol(GetMaxSymbolRecordId(Path("new.sbm")) + 1, {PointF(6, 6)}, {0});
    ASSERT_TRUE(AppendSymbolRecord(Path("new.sbm")));
    EXPECT_EQ(ReadFile(Path("new.sbm")).size(), 2 * 27008);
    EXPECT_EQ(GetMaxSymbolRecordId(Path("new.sbm")), 3);
    ASSERT_EQ(ReadSymbolRecord(Path("new.sbm"), 2), 27008);
    EXPECT_EQ(g_symbolRecord.points[0], PointF(5, 5));

    auto brush = std::make_unique<BrushFileRecord>();
    brush->id = GetMaxBrushRecordId(Path("new.bsh")) + 1;
    ASSERT_TRUE(AppendBrushRecord(Path("new.bsh"), *brush));
    EXPECT_EQ(GetMaxBrushRecordId(Path("new.bsh")), 1);
    // Negative ids never make the largest one negative.
    WriteFile(Path("neg.bsh"), BrushBytes(-4, 0, 0, 0, {}, {}));
    EXPECT_EQ(GetMaxBrushRecordId(Path("neg.bsh")), 0);
}

TEST_F(LibraryRecordFilesTest, BrushRecordsAreReadInTwoCalls)
{
    WriteFile(Path("c.bsh"), BrushBytes(1, 0, 5, 5, {}, {}) + BrushBytes(2, 2, 30, 20, {{90, 75}, {50, 100}}, {0, 1}));

    float w = -1, h = -1;
    // With every output null the call only reports the point count, from which a caller can size
    // the buffers for the second call.
    EXPECT_EQ(ReadBrushRecord(Path("c.bsh"), 2, nullptr, nullptr, nullptr, nullptr), 2);
    PointF points[2];
    BYTE types[2] = {9, 9};
    EXPECT_EQ(ReadBrushRecord(Path("c.bsh"), 2, points, types, &w, &h), 2);
    EXPECT_EQ(points[0], PointF(1, 2.5f));
    EXPECT_EQ(points[1], PointF(5, 0));
    EXPECT_EQ(types[1], 1);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);

    // A record with count 0 reads back as 0 and copies no points.
    PointF untouched(-7, -7);
    EXPECT_EQ(ReadBrushRecord(Path("c.bsh"), 1, &untouched, types, &w, &h), 0);
    EXPECT_EQ(untouched, PointF(-7, -7));

    // Only one of a pair given: that pair is not written.
    w = -1;
    // Points come without types and width without height; the count is still returned, but w keeps
    // its -1.
    EXPECT_EQ(ReadBrushRecord(Path("c.bsh"), 2, points, nullptr, &w, nullptr), 2);
    EXPECT_EQ(w, -1);

    // Unreadable file or missing id: 0 and nothing written.
    EXPECT_EQ(ReadBrushRecord(Path("missing.bsh"), 2, points, types, &w, &h), 0);
    EXPECT_EQ(ReadBrushRecord(Path("c.bsh"), 3, points, types, &w, &h), 0);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(points[0], PointF(1, 2.5f));
}

TEST_F(LibraryRecordFilesTest, DamagedRecordsAreRefused)
{
    // An intact record stands in front of each damaged one, so the cases also show that later
    // damage doesn't hide it.
    const QByteArray good = SymbolBytes(1, 1, {{90, 75}}, {0});
    struct Case {
        const char* what;
        QByteArray file;
        int32_t id;
    };
    // left(27007) drops just the last byte of a record. The two id bytes need an explicit length,
    // since the array would otherwise stop at the zero byte.
    const Case cases[] = {
        {"count above 3000", good + SymbolBytes(2, 3001, {}, {}), 2},
        {"negative count", good + SymbolBytes(2, -1, {}, {}), 2},
        {"file ends inside the record", good + SymbolBytes(2, 1, {{90, 75}}, {0}).left(27007), 2},
        {"file ends inside the id", good + QByteArray("\x02\x00", 2), 2},
    };
    for (const Case& c : cases) {
        WriteFile(Path("d.sbm"), c.file);
        ReadSymbolRecord(Path("d.sbm"), 1); // fills the buffer
        EXPECT_EQ(ReadSymbolRecord(Path("d.sbm"), c.id), 0) << c.what;
        EXPECT_EQ(g_symbolRecord.count, 0) << c.what;
        // The whole record before it is still found.
        EXPECT_EQ(ReadSymbolRecord(Path("d.sbm"), 1), 27008) << c.what;
        EXPECT_EQ(g_symbolRecord.points[0], PointF(1, 2.5f)) << c.what;
    }
    // A brush record with 3000 points is whole; 3001 is refused.
    WriteFile(Path("d.bsh"), BrushBytes(1, 3000, 1, 1, {}, {}) + BrushBytes(2, 3001, 1, 1, {}, {}));
    EXPECT_EQ(ReadBrushRecord(Path("d.bsh"), 1, nullptr, nullptr, nullptr, nullptr), 3000);
    EXPECT_EQ(ReadBrushRecord(Path("d.bsh"), 2, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(LibraryRecordFilesTest, AppendAfterACutRecordStaysFindable)
{
    const QByteArray cut = SymbolBytes(1, 1, {{90, 75}}, {0}).left(100);
    WriteFile(Path("e.sbm"), cut);
    EXPECT_EQ(GetMaxSymbolRecordId(Path("e.sbm")), 0); // the cut record is not counted
    SetSymbol(4, {PointF(2, 3)}, {0});
    ASSERT_TRUE(AppendSymbolRecord(Path("e.sbm")));
    const QByteArray bytes = ReadFile(Path("e.sbm"));
    // The 100 bytes are filled up to 27008 before the new record goes in, so that it starts on a
    // multiple of the record size instead of at byte 100.
    ASSERT_EQ(bytes.size(), 2 * 27008);
    EXPECT_EQ(bytes.left(100), cut); // the old bytes are kept, padded to a whole record
    EXPECT_EQ(ReadSymbolRecord(Path("e.sbm"), 4), 27008);
    EXPECT_EQ(g_symbolRecord.points[0], PointF(2, 3));
}

TEST_F(LibraryRecordFilesTest, AppendFailuresChangeNothing)
{
    SetSymbol(1, {PointF(1, 1)}, {0});
    EXPECT_FALSE(AppendSymbolRecord(Path("no/such/folder/f.sbm")));
    EXPECT_FALSE(QFile::exists(Path("no/such/folder/f.sbm")));

    WriteFile(Path("f.sbm"), SymbolBytes(1, 0, {}, {}));
    // One over the limit of 3000; the unchanged file size below shows that the refusal comes
    // before anything is written.
    g_symbolRecord.count = 3001;
    EXPECT_FALSE(AppendSymbolRecord(Path("f.sbm")));
    EXPECT_EQ(ReadFile(Path("f.sbm")).size(), 27008);
}

TEST_F(LibraryRecordFilesTest, ProgramLibrariesAreExtendedInTheUserLayer)
{
    const QString programFile = m_program.path() + QStringLiteral("/Symbols/Office1.sbm");
    const QByteArray shipped = SymbolBytes(1, 1, {{90, 75}}, {0});
    WriteFile(programFile, shipped);

    EXPECT_EQ(ReadSymbolRecord(programFile, 1), 27008);
    SetSymbol(GetMaxSymbolRecordId(programFile) + 1, {PointF(3, 3)}, {0});
    // Callers keep passing the program's path. The shipped record has to be carried into the user
    // copy as well, because that copy then answers for id 1 too.
    ASSERT_TRUE(AppendSymbolRecord(programFile));

    // The program's file is untouched; the user copy holds both records and is read first.
    EXPECT_EQ(ReadFile(programFile), shipped);
    EXPECT_EQ(ReadFile(m_user.path() + QStringLiteral("/Symbols/Office1.sbm")).size(), 2 * 27008);
    EXPECT_EQ(GetMaxSymbolRecordId(programFile), 2);
    ASSERT_EQ(ReadSymbolRecord(programFile, 2), 27008);
    EXPECT_EQ(g_symbolRecord.points[0], PointF(3, 3));
    ASSERT_EQ(ReadSymbolRecord(programFile, 1), 27008);
    EXPECT_EQ(g_symbolRecord.points[0], PointF(1, 2.5f));
}

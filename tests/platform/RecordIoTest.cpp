#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <gtest/gtest.h>

TEST(RecordIo, EveryFieldTypeRoundTripsAtItsOffset)
{
    RecordWriter w(40);
    w.SetInt32(0, -123456);
    w.SetUInt8(4, 0xAB);
    w.SetFloat(8, 1.5f);
    w.SetDouble(12, -2.25);
    w.SetUtf16(20, QStringLiteral("Hé"), 4);
    w.SetUInt16(28, 0xBEEF);
    ASSERT_EQ(w.Size(), 40);
    const QByteArray& d = w.Data();
    // Little-endian bytes, gaps left zero.
    EXPECT_EQ(uint8_t(d[0]), 0xC0);
    EXPECT_EQ(uint8_t(d[3]), 0xFF);
    EXPECT_EQ(uint8_t(d[5]), 0);
    EXPECT_EQ(uint8_t(d[20]), 'H');
    EXPECT_EQ(uint8_t(d[22]), 0xE9);
    EXPECT_EQ(uint8_t(d[26]), 0); // the fourth unit of the text array is zero

    RecordView v(d.constData(), d.size());
    EXPECT_EQ(v.Int32(0), -123456);
    EXPECT_EQ(v.UInt8(4), 0xAB);
    EXPECT_FLOAT_EQ(v.Float(8), 1.5f);
    EXPECT_DOUBLE_EQ(v.Double(12), -2.25);
    EXPECT_EQ(v.Utf16(20, 4), QStringLiteral("Hé"));
    uint16_t u16 = 0;
    EXPECT_TRUE(v.UInt16At(28, u16));
    EXPECT_EQ(u16, 0xBEEF);
}

TEST(RecordIo, TextsAreCutToWidthMinusOne)
{
    struct Case { QString text; QString stored; };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc")},     // exactly width - 1
        {QStringLiteral("abcdef"), QStringLiteral("abc")},  // longer: cut, terminator kept
        {QString(), QString()},
        {QStringLiteral("ab\U0001F600"), QStringLiteral("ab")}, // never half a surrogate pair
    };
    for (const Case& c : cases) {
        RecordWriter w;
        w.AppendUtf16(c.text, 4);
        w.AppendInt32(7);
        ASSERT_EQ(w.Size(), 12);
        EXPECT_EQ(uint16_t(uint8_t(w.Data()[6])), 0) << "terminator";
        RecordReader r(w.Data());
        QString s;
        int32_t after = 0;
        ASSERT_TRUE(r.ReadUtf16(4, s));
        ASSERT_TRUE(r.ReadInt32(after));
        EXPECT_EQ(s, c.stored);
        EXPECT_EQ(after, 7);
    }
}

TEST(RecordIo, ArrayWithoutNulReadsWholeWidthOnly)
{
    QByteArray raw;
    for (char c : {'x', 'y', 'z'})
        raw.append(c).append('\0');
    raw.append("Q\0", 2);
    RecordView v(raw.constData(), raw.size());
    EXPECT_EQ(v.Utf16(0, 3), QStringLiteral("xyz"));
}

TEST(RecordIo, ShortReadsAreReportedAndInventNothing)
{
    RecordWriter w;
    w.AppendInt32(42);
    w.AppendUInt8(9);
    QByteArray data = w.Data();
    RecordReader r(data);
    int32_t a = 0;
    ASSERT_TRUE(r.ReadInt32(a));
    EXPECT_EQ(a, 42);
    int32_t b = -1;
    EXPECT_FALSE(r.ReadInt32(b)); // one byte left
    EXPECT_EQ(b, -1);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.Remaining(), 1);
    RecordView rec;
    EXPECT_FALSE(r.ReadRecord(2, rec));
    QString s = QStringLiteral("keep");
    EXPECT_FALSE(r.ReadUtf16(1, s));
    EXPECT_EQ(s, QStringLiteral("keep"));
    EXPECT_FALSE(r.Skip(-1));
    uint8_t last = 0;
    EXPECT_TRUE(r.ReadUInt8(last));
    EXPECT_EQ(last, 9);
    EXPECT_TRUE(r.AtEnd());

    RecordView view(data.constData(), data.size());
    int32_t x = 5;
    EXPECT_FALSE(view.Int32At(2, x));
    EXPECT_FALSE(view.Int32At(-1, x));
    EXPECT_FALSE(view.Utf16At(0, 1 << 30, s));
    EXPECT_EQ(x, 5);
}

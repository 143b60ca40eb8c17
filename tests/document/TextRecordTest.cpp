// The text record: a golden record built from the layout opens with every field, the writer
// puts every field back at its offset, long texts, the clamps of damaged values, texts in
// whole documents, and Find finding a text on the page.
#include "CommandFixture.h"
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "document/CZeltoDoc.h"
#include "document/ObjectRecordCodec.h"
#include "document/TextRecord.h"
#include "platform/mfc/AfxMessageBox.h"
#include "resources/CommandIds.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

using Field = RecordField<CTextObject>;

#define F(off, type, value, member) {off, Stored::type, value, [](const CTextObject& s) { return double(s.member); }}

// A distinct value for every numeric field of the layout, by offset.
const std::vector<Field>& TextFields()
{
    static const std::vector<Field> fields = {
        F(0, Int, 11, m_rcBounds.left),
        F(4, Int, 12, m_rcBounds.top),
        F(8, Int, 313, m_rcBounds.right),
        F(12, Int, 114, m_rcBounds.bottom),
        F(16, Int, 2, m_nPage),
        F(20, Int, 5, m_nLayer),
        F(8736, Int, 33, m_nRotation),
        F(8740, Int, 4, m_nWrapTextShape),
        F(8744, Int, 2, m_nTextMode),
        F(8812, Int, 27, m_nFontSize),
        F(8828, Int, 1, m_bLocked),
        F(8832, Int, 0x00405060, m_clrLine),
        F(8836, Int, 1, m_bBold),
        F(8840, Int, 1, m_bItalic),
        F(8844, Int, 1, m_bUnderline),
        F(8852, Int, 1, m_bBullets),
        F(8856, Int, 2, m_nBulletKind),
        F(8860, Int, 13, m_nBulletStyle),
        F(8864, Int, 1, m_bVertical),
        F(8868, Float, 1.5, m_fLineSpacing),
        F(8872, Float, 0.75, m_fParagraphSpacing),
        F(8876, Int, 1, m_bParagraphIndent),
        F(8880, Int, 17, m_nParagraphIndent),
        F(8884, Int, 9, m_nFirstLineIndent),
        F(8888, Int, 1, m_bFirstLineIndent),
        F(8892, Int, 0, m_bParagraphSpacing),
        F(8896, Int, 3, m_nWrapPicture),
        F(8900, Int, 21, m_rcWrapPicture.left),
        F(8904, Int, 22, m_rcWrapPicture.top),
        F(8908, Int, 123, m_rcWrapPicture.right),
        F(8912, Int, 124, m_rcWrapPicture.bottom),
        F(8916, Int, 1, m_bHyphenate),
        F(8920, Int, 4, m_nDropCapRows),
        F(8924, Int, 0x00102030, m_clrDropCap),
        F(8928, Int, 1, m_bDropCapBold),
        F(8932, Int, 6, m_nDropCapSizeDelta),
        F(8936, Int, -7, m_nDropCapOffsetX),
        F(8940, Int, 8, m_nDropCapOffsetY),
        F(8944, Int, 3, m_nDropCapGap),
        F(8948, Int, 72, m_nAlign),
        F(8952, Int, 1, m_bGrouped),
        F(8956, Int, 31, m_rcGroup.left),
        F(8960, Int, 32, m_rcGroup.top),
        F(8964, Int, 433, m_rcGroup.right),
        F(8968, Int, 534, m_rcGroup.bottom),
    };
    return fields;
}
#undef F

QByteArray TextFixture(const QString& text = "Hello\r\nworld", const QString& face = "Liberation Sans")
{
    QByteArray r(8972, '\0');
    PutFields(r, TextFields());
    PutText(r, 544, text);
    PutText(r, 8748, face);
    return r;
}

std::unique_ptr<CTextObject> ReadText(const QByteArray& record, QString* error = nullptr)
{
    return fixture::ReadThroughKindTable<CTextObject>(TextRecord::kTag, record, {}, error);
}

QByteArray WriteText(const CTextObject& text)
{
    RecordWriter record(TextRecord::kSize);
    TextRecord::Write(text, record);
    return record.Data();
}

}

TEST(TextRecord, TheKindTableFindsIt)
{
    const ObjectRecordCodec* codec = FindObjectRecordCodec(2);
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->recordSize, 8972);
}

TEST(TextRecord, AGoldenRecordOpensWithEveryField)
{
    CurrentPage current;
    QString error;
    const std::unique_ptr<CTextObject> s = ReadText(TextFixture(), &error);
    ASSERT_TRUE(s) << error.toStdString();
    for (const Field& f : TextFields())
        EXPECT_EQ(f.get(*s), f.value) << "field at offset " << f.offset;
    EXPECT_EQ(s->m_strText.ToQString(), "Hello\r\nworld");
    EXPECT_EQ(s->m_strFontFace.ToQString(), "Liberation Sans");
    EXPECT_EQ(s->m_nKind, OBJ_TEXT);
    EXPECT_FALSE(s->m_bSelected);
    // Not stored: the defaults stay.
    EXPECT_EQ(s->m_nReserved1, 1);
    EXPECT_EQ(s->m_byReserved, 255);
    EXPECT_FALSE(s->m_bBorder);
}

TEST(TextRecord, WriterPutsEveryFieldAtItsOffset)
{
    CurrentPage current;
    // The text read from the hand-built record writes it again byte for byte, the unused
    // bytes zero, the reserved fields and the border nowhere.
    const QByteArray fixture = TextFixture();
    std::unique_ptr<CTextObject> s = ReadText(fixture);
    ASSERT_TRUE(s);
    s->m_nReserved1 = 77;
    s->m_nReserved2 = 78;
    s->m_nReserved3 = 79;
    s->m_nReserved4 = 80;
    s->m_byReserved = 81;
    s->m_bBorder = TRUE;
    const QByteArray written = WriteText(*s);
    ASSERT_EQ(written.size(), 8972);
    for (qsizetype i = 0; i < written.size(); i += 4)
        ASSERT_EQ(Get32(written, i), Get32(fixture, i)) << "word at offset " << i;
}

TEST(TextRecord, LongTextsAndArraysWithoutTerminator)
{
    CurrentPage current;
    struct Case {
        const char* name;
        int textChars;
        int faceChars;
        int readText;
        int readFace;
    } cases[] = {
        {"4,095 characters survive", 4095, 31, 4095, 31},
        {"longer texts are cut on writing", 5000, 40, 4095, 31},
    };
    for (const Case& c : cases) {
        CTextObject t;
        QString text;
        for (int i = 0; i < c.textChars; ++i)
            text += QChar(u'a' + i % 26);
        t.m_strText = CString(text);
        t.m_strFontFace = CString(QString(c.faceChars, QChar(u'F')));
        const std::unique_ptr<CTextObject> back = ReadText(WriteText(t));
        ASSERT_TRUE(back) << c.name;
        EXPECT_EQ(back->m_strText.ToQString(), text.left(c.readText)) << c.name;
        EXPECT_EQ(back->m_strFontFace.GetLength(), c.readFace) << c.name;
    }
    // A stored array filled to its end without a terminator reads to its end.
    QByteArray r = TextFixture();
    PutText(r, 544, QString(4096, QChar(u'x')));
    PutText(r, 8748, QString(32, QChar(u'y')));
    const std::unique_ptr<CTextObject> full = ReadText(r);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->m_strText.GetLength(), 4096);
    EXPECT_EQ(full->m_strFontFace.GetLength(), 32);
    EXPECT_EQ(full->m_nRotation, 33) << "the field after the text is untouched";
}

TEST(TextRecord, DamagedValuesAreHeldInRange)
{
    CurrentPage current;
    const std::vector<ClampCase<CTextObject>> cases = {
        {0, Stored::Int, -2000000000, [](const CTextObject& s) { return double(s.m_rcBounds.left); }, -1e9},
        {8812, Stored::Int, 2000000000, [](const CTextObject& s) { return double(s.m_nFontSize); }, 1e4},
        {8868, Stored::Float, std::numeric_limits<double>::quiet_NaN(),
         [](const CTextObject& s) { return double(s.m_fLineSpacing); }, 0.0},
        {8872, Stored::Float, std::numeric_limits<double>::infinity(),
         [](const CTextObject& s) { return double(s.m_fParagraphSpacing); }, 1e6},
        {8912, Stored::Int, 2000000000, [](const CTextObject& s) { return double(s.m_rcWrapPicture.bottom); }, 1e9},
        {8920, Stored::Int, 1000, [](const CTextObject& s) { return double(s.m_nDropCapRows); }, 5},
        {8920, Stored::Int, -3, [](const CTextObject& s) { return double(s.m_nDropCapRows); }, 0},
        {8932, Stored::Int, -2000000000, [](const CTextObject& s) { return double(s.m_nDropCapSizeDelta); }, -1e4},
        {8944, Stored::Int, 2000000000, [](const CTextObject& s) { return double(s.m_nDropCapGap); }, 1e6},
        {8736, Stored::Int, 725, [](const CTextObject& s) { return double(s.m_nRotation); }, 725},   // angles kept
        {8948, Stored::Int, 99, [](const CTextObject& s) { return double(s.m_nAlign); }, 99},        // kinds kept
    };
    ExpectClampedOnReading(TextRecord::kTag, TextFixture(), cases, [](const QByteArray& r) { return ReadText(r); });
    QString error;
    EXPECT_FALSE(ReadText(QByteArray(8000, '\0'), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TextDocument, TextsOpenAndSaveWithTheirAttributes)
{
    const ReopenedFile file("texts.qzp", [](CZeltoView& page) {
        auto* text = new CTextObject();
        text->m_rcBounds = CRect(10, 20, 310, 120);
        text->m_strText = CString("First paragraph\r\nSecond");
        text->m_strFontFace = CString("Liberation Serif");
        text->m_nFontSize = 22;
        text->m_nAlign = 73;
        text->m_fLineSpacing = 2.0f;
        text->m_nDropCapRows = 2;
        page.m_objects.AddTail(text);
    });
    ASSERT_TRUE(file.saved);
    ASSERT_EQ(file.result.status, Status::Ok);
    ASSERT_EQ(file.Count(), 1);
    const auto* text = file.At<CTextObject>(0);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->m_rcBounds, CRect(10, 20, 310, 120));
    EXPECT_EQ(text->m_strText.ToQString(), "First paragraph\r\nSecond");
    EXPECT_EQ(text->m_strFontFace.ToQString(), "Liberation Serif");
    EXPECT_EQ(text->m_nFontSize, 22);
    EXPECT_EQ(text->m_nAlign, 73);
    EXPECT_EQ(text->m_fLineSpacing, 2.0f);
    EXPECT_EQ(text->m_nDropCapRows, 2);
}

namespace {
class TextSearch : public DocumentCommands {};
}

TEST_F(TextSearch, FindFindsATextOnThePage)
{
    auto* other = new CTextObject();
    other->m_strText = CString("nothing here");
    auto* text = new CTextObject();
    text->m_strText = CString("Quarterly report");
    m_doc->GetPage(0)->m_objects.AddTail(other);
    m_doc->GetPage(0)->m_objects.AddTail(text);
    m_doc->OnSearch();
    m_doc->m_search.strFind = CString("report");
    m_doc->SendCommand(ID_FIND_REPLACE_OK);
    EXPECT_EQ(m_doc->m_pLastFound, text);
    EXPECT_TRUE(text->m_bSelected);
    EXPECT_FALSE(other->m_bSelected);
}

// An HTML text that fills the whole stored array (as no text of ours is written) cannot be
// drawn: reading the document says so once, however many such texts it holds.
TEST(TextDocument, AnHtmlTextTooLongToDrawIsReportedOnceWhenRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CZeltoDoc doc;
    CZeltoView* page = doc.GetPage(0);
    const QString body = QStringLiteral("<BODY>"), end = QStringLiteral("</BODY>");
    for (const QString& tail : {end, end, end + QStringLiteral("x")}) {
        auto* text = new CTextObject();
        text->m_rcBounds = CRect(10, 20, 310, 120);
        text->m_nTextMode = 3;
        text->m_strText = CString(body + QString(4095 - body.size() - tail.size(), u'a') + tail);
        page->m_objects.AddTail(text);
    }
    const QString path = dir.filePath("html.qzp");
    ASSERT_TRUE(doc.WriteDocumentFile(CString(path)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The terminator after the first two texts becomes one more character.
    const auto utf16 = [](const QString& s) {
        return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    };
    EXPECT_EQ(bytes.count(utf16(end) + QByteArray(2, '\0')), 2);
    bytes.replace(utf16(end) + QByteArray(2, '\0'), utf16(end + QStringLiteral(">")));
    std::vector<QString> messages;
    const MessageBoxSink previous = SetMessageBoxSink([&](const MessageBoxRequest& r) {
        messages.push_back(r.text.ToQString());
        return IDOK;
    });
    CZeltoDoc reopened;
    EXPECT_EQ(reopened.ReadDocumentData(bytes).status, Status::Ok);
    SetMessageBoxSink(previous);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The text is too long to be drawn in HTML format, please make it shorter.");
    const auto* first =
        dynamic_cast<CTextObject*>(static_cast<CDiagramObject*>(reopened.GetPage(0)->m_objects.GetHead()));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_strText.GetLength(), 4096);
}

// The native document file's frame: header, page records with their layer tables, the
// object loop's handling of tags and the refusal of damaged files.
#include "DocumentFixture.h"
#include "document/CZeltoDoc.h"
#include "curves/CCurveObject.h"
#include "platform/io/RecordWindow.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

// Three pages: names, several layers with mixed flags, a clip rectangle, a second layer
// current on page 2, stored scroll positions; page 3 is active.
QByteArray ThreePageFile()
{
    // The header holds the page count and the active page's index counted from zero, so 2 means
    // the third page.
    QByteArray b = Header(3, 2);
    Page p0;
    p0.width = 850;
    p0.height = 1400;
    p0.paper = 5;
    p0.landscape = 1;
    p0.name = "Cover";
    p0.scrollX = 120;
    p0.scrollY = 340;
    b += PageRecord(p0);
    // Size, paper, orientation and scroll position are taken over from the first page, so the
    // lines below set what differs.
    Page p1 = p0;
    p1.index = 1;
    p1.name = QString::fromUtf8("Plan \xC3\xA9tage");
    p1.layerCount = 3;
    // The flags stand for in use, visible and locked, in that order. The two layers take opposite
    // values for visible and locked, so swapping these flags on reading would show.
    p1.layers[1] = {"Walls", true, false, true};
    p1.layers[2] = {"Notes", true, true, false};
    p1.currentLayer = 1;
    p1.currentLayerName = "Walls";
    p1.clip[0] = 10;
    p1.clip[1] = 20;
    p1.clip[2] = 610;
    p1.clip[3] = 820;
    b += PageRecord(p1);
    // This page is copied from the first one rather than the second, so it has neither the extra
    // layers nor the clip rectangle.
    Page p2 = p0;
    p2.index = 2;
    p2.name = "Back";
    b += PageRecord(p2);
    return b;
}

// A document whose state shows whether a failed read touched it.
struct OpenDocument {
    CZeltoDoc doc;
    CZeltoView* firstPage = nullptr;
    OpenDocument()
    {
        // A new document already has one page, so this call makes it two, a count that differs
        // from the three pages of the test file.
        doc.AddPage();
        doc.GetPage(0)->m_strPageName = CString("Open A");
        doc.GetPage(1)->m_strPageName = CString("Open B");
        // Paper 9, width 827 and active page 1 all differ from the test file's 5, 850 and 2, so
        // any value that slips in from a refused file is noticed.
        doc.m_nPaperSize = 9;
        doc.m_nPageWidth = 827;
        doc.SetActivePage(1);
        firstPage = doc.GetPage(0);
    }
    void ExpectUntouched() const
    {
        // A failing ASSERT leaves this helper, not the calling test, but it does keep the lines
        // below from asking for pages that are gone.
        ASSERT_EQ(doc.GetPageCount(), 2);
        // The address is compared as well as the names: pages rebuilt with equal contents would
        // still break pointers others hold to the old ones.
        EXPECT_EQ(doc.GetPage(0), firstPage);
        EXPECT_EQ(doc.GetPage(0)->m_strPageName.ToQString(), "Open A");
        EXPECT_EQ(doc.GetPage(1)->m_strPageName.ToQString(), "Open B");
        EXPECT_EQ(doc.m_nPaperSize, 9);
        EXPECT_EQ(doc.m_nPageWidth, 827);
        EXPECT_EQ(doc.GetActivePageIndex(), 1);
    }
};

}

TEST(DocumentFile, OneEmptyPageWritesHeaderAndOneRecord)
{
    CZeltoDoc doc;
    CZeltoView* page = doc.GetPage(0);
    page->m_strPageName = CString("Page 1");
    page->m_ptScroll = CPoint(800, 1100);
    page->m_rcPageClip = CRect(1, 2, 3, 4);
    const QByteArray written = doc.BuildDocumentData();
    // The size is the 8-byte header plus one page record of 6324 bytes; a page without objects
    // adds nothing after it.
    ASSERT_EQ(written.size(), 6332);

    Page expected;
    expected.name = "Page 1";
    expected.scrollX = 800;
    expected.scrollY = 1100;
    expected.clip[0] = 1;
    expected.clip[1] = 2;
    expected.clip[2] = 3;
    expected.clip[3] = 4;
    // The expected bytes are put together by the fixture, not by the document's own writer, so a
    // change of layout in the writer cannot pass unnoticed. Fields not set above must match
    // between a new document and the fixture's default record.
    EXPECT_EQ(written, Header(1, 0) + PageRecord(expected));
}

TEST(DocumentFile, ThreePagesReadWithNamesLayersAndClip)
{
    CZeltoDoc doc;
    const DocumentReadResult r = doc.ReadDocumentData(ThreePageFile());
    ASSERT_EQ(r.status, Status::Ok) << r.detail.toStdString();
    // The page count is asserted because the lines below take pages by index.
    ASSERT_EQ(doc.GetPageCount(), 3);
    EXPECT_EQ(doc.m_nPageWidth, 850);
    EXPECT_EQ(doc.m_nPageHeight, 1400);
    EXPECT_EQ(doc.m_nPaperSize, 5);
    EXPECT_TRUE(doc.m_bLandscape);
    EXPECT_EQ(doc.GetActivePageIndex(), 2);
    EXPECT_EQ(doc.GetPage(0)->m_strPageName.ToQString(), "Cover");
    EXPECT_EQ(doc.GetPage(2)->m_strPageName.ToQString(), "Back");
    // Size is stored in every page record, and the view has to receive it as well as the document.
    EXPECT_EQ(doc.GetPage(0)->GetPageSize(), CSize(850, 1400));

    const CZeltoView& p = *doc.GetPage(1);
    EXPECT_EQ(p.m_strPageName.ToQString(), QString::fromUtf8("Plan \xC3\xA9tage"));
    EXPECT_EQ(p.m_nPageIndex, 1);
    EXPECT_EQ(p.m_nLayers, 3);
    EXPECT_EQ(p.m_nCurrentLayer, 1);
    EXPECT_EQ(p.m_szCurrentLayer.ToQString(), "Walls");
    EXPECT_EQ(p.m_layers[1].szName.ToQString(), "Walls");
    EXPECT_TRUE(p.m_layers[1].bInUse);
    EXPECT_FALSE(p.m_layers[1].bVisible);
    EXPECT_TRUE(p.m_layers[1].bLocked);
    EXPECT_EQ(p.m_layers[2].szName.ToQString(), "Notes");
    EXPECT_TRUE(p.m_layers[2].bVisible);
    EXPECT_FALSE(p.m_layers[2].bLocked);
    // The page has three layers, in slots 0 to 2, so the first slot past them must not appear as
    // in use.
    EXPECT_FALSE(p.m_layers[3].bInUse);
    EXPECT_EQ(p.m_rcPageClip, CRect(10, 20, 610, 820));
    EXPECT_EQ(p.m_objects.GetCount(), 0);
}

TEST(DocumentFile, PageRecordsWriteBackByteForByte)
{
    // The page layout moves the view after loading; a page not scrolled since writes back the
    // scroll position it read, and every other field as it was read.
    const QByteArray original = ThreePageFile();
    CZeltoDoc doc;
    ASSERT_EQ(doc.ReadDocumentData(original).status, Status::Ok);
    ASSERT_EQ(doc.GetPage(0)->GetScrollPosition(), CPoint(120, 340)) << "the page opens where it was stored";
    EXPECT_EQ(doc.BuildDocumentData(), original);
}

// A page opens scrolled to its stored position once it has its size, kept inside the page as
// a scroll by the user is; until the user scrolls it writes back what it read.
TEST(DocumentFile, APageOpensAtItsStoredScrollPosition)
{
    const struct {
        CPoint stored;
        bool inside;  // within the page's scroll range, so shown as stored
    } cases[] = {
        {CPoint(333, 777), true},
        {CPoint(120, 340), true},
        {CPoint(0, 0), true},
        {CPoint(1600, 50), true},
        {CPoint(-40, -900), false},
        {CPoint(99999, 12), false},
        {CPoint(5, 2000000), false},
    };
    for (const auto& c : cases) {
        Page p;
        p.width = 800;
        p.height = 1100;
        p.name = "Page";
        p.scrollX = c.stored.x;
        p.scrollY = c.stored.y;
        const QByteArray file = Header(1, 0) + PageRecord(p);
        CZeltoDoc doc;
        ASSERT_EQ(doc.ReadDocumentData(file).status, Status::Ok);
        CZeltoView& page = *doc.GetPage(0);
        // Where a scroll to the stored position puts the view of a page of that size.
        Page unscrolled = p;
        unscrolled.scrollX = unscrolled.scrollY = 0;
        CZeltoDoc other;
        ASSERT_EQ(other.ReadDocumentData(Header(1, 0) + PageRecord(unscrolled)).status, Status::Ok);
        CZeltoView& scrolled = *other.GetPage(0);
        scrolled.ScrollByUser(c.stored);
        EXPECT_EQ(page.GetScrollPosition(), scrolled.GetScrollPosition()) << c.stored.x << "," << c.stored.y;
        // Agreement between the two views is not enough: if both moved a valid position they would
        // still match. Rows marked inside must therefore show exactly what was stored.
        if (c.inside) {
            EXPECT_EQ(page.GetScrollPosition(), c.stored) << c.stored.x << "," << c.stored.y;
        }
        // For a row such as (-40, -900) the view shows a corrected position while the file still
        // gets -40 and -900, so opening and saving alone does not alter it.
        EXPECT_EQ(doc.BuildDocumentData(), file) << c.stored.x << "," << c.stored.y << ": written back as read";
    }
}

// A page the user scrolled or zoomed since it was read stores where it is now.
TEST(DocumentFile, APageScrolledSinceReadingStoresItsNewPosition)
{
    const struct {
        const char* what;
        std::function<void(CZeltoView&)> act;
        bool moved;
    } cases[] = {
        {"not touched", [](CZeltoView&) {}, false},
        {"laid out again", [](CZeltoView& v) { v.UpdatePageLayout(); }, false},
        {"scrolled", [](CZeltoView& v) { v.ScrollByUser(CPoint(200, 300)); }, true},
        {"zoomed in", [](CZeltoView& v) { v.OnZoomIn(); }, true},
    };
    for (const auto& c : cases) {
        CZeltoDoc doc;
        ASSERT_EQ(doc.ReadDocumentData(ThreePageFile()).status, Status::Ok);
        CZeltoView& page = *doc.GetPage(1);
        c.act(page);
        // The position is taken before saving, straight from the view, and is what the file must
        // hold if the user moved the page. Laying the page out again does not count as moving it.
        const CPoint now = page.m_ptScroll;
        CZeltoDoc again;
        ASSERT_EQ(again.ReadDocumentData(doc.BuildDocumentData()).status, Status::Ok);
        EXPECT_EQ(again.GetPage(1)->GetStoredScrollPosition(), c.moved ? now : CPoint(120, 340)) << c.what;
        // The stored position is tracked for each page separately, so moving the second page must
        // leave the first one's value as it was read.
        EXPECT_EQ(again.GetPage(0)->GetStoredScrollPosition(), CPoint(120, 340)) << c.what << ": another page";
    }
}

TEST(DocumentFile, ActivePageCountsOnlyWithSeveralPages)
{
    struct Case {
        int32_t pages, active, expected;
    };
    // An index outside the pages, such as 7 or -1 with three pages, falls back to page 0 and is no
    // reason to refuse the file. With a single page the stored 5 is ignored as well.
    const Case cases[] = {{3, 2, 2}, {3, 0, 0}, {1, 5, 0}, {3, 7, 0}, {3, -1, 0}};
    for (const Case& c : cases) {
        QByteArray b = Header(c.pages, c.active);
        for (int i = 0; i < c.pages; ++i) {
            Page p;
            p.index = i;
            b += PageRecord(p);
        }
        CZeltoDoc doc;
        ASSERT_EQ(doc.ReadDocumentData(b).status, Status::Ok);
        EXPECT_EQ(doc.GetActivePageIndex(), c.expected) << c.pages << " pages, stored " << c.active;
        // The global view pointer must name the active page of the document just read, not a view
        // from the round before.
        EXPECT_EQ(g_pActiveView, doc.GetActivePage());
    }
}

TEST(DocumentFile, UnknownTagIsSkippedAsOneWord)
{
    QByteArray b = Header(1, 0) + PageRecord(Page{});
    // Writing at the current size appends a word. Tag 12 has no record here, and the word after it
    // is again read as a tag. Had 12 been given a length, the 4 bytes left would be too few and
    // the status would be Damaged.
    Put32(b, b.size(), 12);
    Put32(b, b.size(), 0x7FFFFFFF);
    CZeltoDoc doc;
    const DocumentReadResult r = doc.ReadDocumentData(b);
    EXPECT_EQ(r.status, Status::Ok);
    EXPECT_EQ(r.nObjectsRead, 0);
    EXPECT_EQ(doc.GetPage(0)->m_objects.GetCount(), 0);
}

TEST(DocumentFile, LayersBeyondTheTenSlotsAreNotWritten)
{
    CZeltoDoc doc;
    CZeltoView& page = *doc.GetPage(0);
    // In memory a page can have more layers than the ten slots of the record, and the extra ones
    // must not push the later fields along.
    page.m_nLayers = 12;
    for (int j = 0; j < 12; ++j) {
        page.m_layers[j].szName = CString(QString("L%1").arg(j));
        page.m_layers[j].bInUse = TRUE;
    }
    const QByteArray b = doc.BuildDocumentData();
    ASSERT_EQ(b.size(), 6332);
    // The layer count is at byte 1064 of the page record, behind the 8-byte file header. It has to
    // be lowered to 10 too, because the reader refuses 11.
    EXPECT_EQ(Get32(b, 8 + 1064), 10u);
    // Slots start at byte 1068 and take 524 bytes each, so the tenth begins at 1068 + 9 * 524 =
    // 5784. Its in-use flag follows the 512 bytes of the name.
    EXPECT_EQ(Get32(b, 8 + 1068 + 524 * 9 + 512), 1u);
    // The name is stored as two-byte units, low byte first: L, 0, 9, 0. An octal escape ends after
    // three digits, so the 9 is a character of its own.
    EXPECT_EQ(b.mid(8 + 1068 + 524 * 9, 4), QByteArray("L\0009\000", 4));

    CZeltoDoc back;
    ASSERT_EQ(back.ReadDocumentData(b).status, Status::Ok);
    EXPECT_EQ(back.GetPage(0)->m_nLayers, 10);
    EXPECT_EQ(back.GetPage(0)->m_layers[9].szName.ToQString(), "L9");
}

TEST(DocumentFile, TextsAreCutToTheirArrays)
{
    // 255 characters fit a 256-unit array before its terminator; longer texts are cut there.
    CZeltoDoc doc;
    CZeltoView& page = *doc.GetPage(0);
    page.m_strPageName = CString(QString(300, QChar('p')));
    page.m_layers[0].szName = CString(QString(255, QChar('n')));
    // The current layer's name has a longer array than the others: 259 characters and the
    // terminator fill its 260 units, so this text comes back uncut.
    page.m_szCurrentLayer = CString(QString(259, QChar('c')));
    const QByteArray b = doc.BuildDocumentData();
    // The page name takes 512 bytes from offset 552, so its last unit is at 510. The word read
    // there also covers the first two bytes of the layer count, which the mask removes.
    EXPECT_EQ(Get32(b, 8 + 552 + 510) & 0xFFFF, 0u) << "terminator in the last unit";

    CZeltoDoc back;
    ASSERT_EQ(back.ReadDocumentData(b).status, Status::Ok);
    EXPECT_EQ(back.GetPage(0)->m_strPageName.ToQString(), QString(255, QChar('p')));
    EXPECT_EQ(back.GetPage(0)->m_layers[0].szName.ToQString(), QString(255, QChar('n')));
    EXPECT_EQ(back.GetPage(0)->m_szCurrentLayer.ToQString(), QString(259, QChar('c')));
}

TEST(DocumentFile, DamagedFramesAreRefusedAndTheOpenDocumentStays)
{
    const QByteArray good = ThreePageFile();
    // The array is taken by value, so the good file stays unchanged for the next row. An offset
    // equal to the size appends the word.
    auto withWord = [](QByteArray b, qsizetype at, uint32_t v) {
        Put32(b, at, v);
        return b;
    };
    struct Case {
        const char* what;
        QByteArray data;
    };
    // Offsets are 8 for the header plus 6324 for each page before the one meant; 8 + 6324 + 1064
    // is the second page's layer count. Page count 4 fails because three records are present. The
    // last rows keep the pages whole and break the object part: half a tag, tag 4 with 100 of its
    // 3364 bytes, and tag 4 with nothing behind it.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"header cut", good.left(5)},
        {"page count 0", withWord(good, 0, 0)},
        {"page count negative", withWord(good, 0, uint32_t(-3))},
        {"page count beyond the data", withWord(good, 0, 4)},
        {"huge page count", withWord(good, 0, 0x7FFFFFFF)},
        {"last page record cut", good.left(good.size() - 1)},
        {"eleven layers", withWord(good, 8 + 6324 + 1064, 11)},
        {"negative layer count", withWord(good, 8 + 1064, uint32_t(-1))},
        {"current layer 10", withWord(good, 8 + 6324 * 2 + 28, 10)},
        {"page width beyond a page's", withWord(good, 8 + 6324, 1275068419)},
        {"page height zero", withWord(good, 8 + 6324 * 2 + 4, 0)},
        {"negative page width", withWord(good, 8, uint32_t(-800))},
        {"file ends inside a tag", good + QByteArray("\x04\x00", 2)},
        {"file ends inside a record", withWord(good, good.size(), 4) + QByteArray(100, '\0')},
        {"tag with no record", withWord(good, good.size(), 4)},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh open document, so damage done by one row cannot show up in the
        // next.
        OpenDocument open;
        const DocumentReadResult r = open.doc.ReadDocumentData(c.data);
        EXPECT_EQ(r.status, Status::Damaged) << c.what;
        EXPECT_FALSE(r.detail.isEmpty()) << c.what;
        EXPECT_FALSE(r.bReplacedDocument) << c.what;
        open.ExpectUntouched();
    }
}

TEST(DocumentFile, ReadablePartOfADamagedFileIsKeptOnRequest)
{
    // The first four bytes are the unknown tag 12, which is skipped, and the single byte left is
    // too short for a tag. All three pages come before the damage.
    QByteArray b = ThreePageFile() + QByteArray("\x0C\x00\x00\x00\x01", 5);
    OpenDocument open;
    const DocumentReadResult r = open.doc.ReadDocumentData(b, true);
    // Keeping the readable part does not turn the result into Ok, so the caller can still tell the
    // user that something was lost.
    EXPECT_EQ(r.status, Status::Damaged);
    EXPECT_TRUE(r.bReplacedDocument);
    ASSERT_EQ(open.doc.GetPageCount(), 3);
    EXPECT_EQ(open.doc.GetPage(1)->m_nLayers, 3);
}

TEST(DocumentFile, FilesOnDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("three.qzp");
    {
        // The inner block closes the file, which writes out its buffer before the document reads
        // the same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ThreePageFile());
    }
    CZeltoDoc doc;
    ASSERT_EQ(doc.ReadDocumentFile(CString(path)).status, Status::Ok);
    EXPECT_EQ(doc.GetPageCount(), 3);

    const QString copy = dir.filePath("copy.qzp");
    ASSERT_TRUE(doc.WriteDocumentFile(CString(copy)));
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Disk and memory have to give the same bytes, so the tests on in-memory data also hold for
    // what is written to a file.
    EXPECT_EQ(f.readAll(), doc.BuildDocumentData());

    OpenDocument open;
    // Neither a missing file nor a folder nor a FIFO (which would wait for a writer) is read.
    const QString fifo = dir.filePath("fifo.qzp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& notADocument : {dir.filePath("missing.qzp"), dir.path(), fifo}) {
        EXPECT_EQ(open.doc.ReadDocumentFile(CString(notADocument)).status, Status::CannotOpen) << notADocument.toStdString();
        open.ExpectUntouched();
    }
    // Saving reports false for a missing folder and does not create it.
    EXPECT_FALSE(doc.WriteDocumentFile(CString(dir.filePath("no/such/folder/x.qzp"))));
}

namespace {
// The bytes this process has read from files so far.
qint64 BytesReadSoFar()
{
    // On Linux the rchar line counts the bytes returned by read calls, whether or not they came
    // from the disk. Reading this file adds a little itself, far below the limit tested. Where the
    // file or the line is missing the result is -1.
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
}

// A sparse file of 2 GB whose header names no pages it could hold is refused by its header,
// before the rest of it is read.
TEST(DocumentFile, AHugeFileWithAnImpossibleHeaderIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.qzp");
    // This is 2^31 - 1 bytes, the largest size a signed 32-bit number can hold.
    const qint64 size = (qint64(2) << 30) - 1;
    // The last row is the narrow one: 400000 pages of 6324 bytes need 2,529,600,000 bytes, more
    // than the 2,147,483,647 the file has. A limit on the count alone would not show that.
    const struct {
        int32_t pages;
        const char* detail;
    } cases[] = {
        {0, "the file cannot hold its 0 pages"},
        {-3, "the file cannot hold its -3 pages"},
        {400000, "the file cannot hold its 400000 pages"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray header(8, '\0');
            Put32(header, 0, c.pages);
            f.write(header);
            // Growing the file by resize writes no data, so on common file systems the test needs
            // hardly any disk space.
            ASSERT_TRUE(f.resize(size));
        }
        OpenDocument open;
        const qint64 before = BytesReadSoFar();
        const DocumentReadResult result = open.doc.ReadDocumentFile(CString(path));
        const qint64 read = BytesReadSoFar() - before;
        EXPECT_EQ(result.status, Status::Damaged);
        EXPECT_EQ(result.detail, c.detail);
        // Without a counter the value before is -1 and the difference says nothing, so this check
        // is skipped while the others still run.
        if (before >= 0) {
            EXPECT_LT(read, qint64(1) << 20) << "bytes read before the refusal";
        }
        open.ExpectUntouched();
    }
}

// A file of several megabytes is read through a window that moves on as objects are built:
// every record of it comes back.
TEST(DocumentFile, ALargeFileOnDiskReadsEveryObject)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int kShapes = 2000; // over 6 MB of shape records
    CZeltoDoc doc;
    // Bounds are derived from the index and differ for every shape, so a record that is lost, read
    // twice or out of order is noticed. The colour repeats after 256.
    for (int i = 0; i < kShapes; ++i)
        doc.GetPage(0)->m_objects.AddTail(
            new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(i % 256, 0, 0), i, 2 * i, i + 30, 2 * i + 20));
    const QString path = dir.filePath("large.qzp");
    ASSERT_TRUE(doc.WriteDocumentFile(CString(path)));
    // Each shape takes 4 + 3364 bytes, so 2000 of them make 6,736,000 bytes, above the 6,291,456
    // asked for here. The check keeps the test from passing on a file too small to move the
    // window.
    ASSERT_GT(QFileInfo(path).size(), qint64(6) << 20);
    CZeltoDoc back;
    const DocumentReadResult r = back.ReadDocumentFile(CString(path));
    ASSERT_EQ(r.status, Status::Ok);
    EXPECT_EQ(r.nObjectsRead, kShapes);
    const CObList& objects = back.GetPage(0)->m_objects;
    ASSERT_EQ(objects.GetCount(), kShapes);
    int i = 0;
    // GetNext returns the current object and moves the position on, so the loop itself only has to
    // advance the index.
    for (POSITION pos = objects.GetHeadPosition(); pos; ++i) {
        const auto* o = static_cast<const CDiagramObject*>(objects.GetNext(pos));
        ASSERT_EQ(o->m_rcBounds, CRect(i, 2 * i, i + 30, 2 * i + 20)) << i;
        ASSERT_EQ(o->m_clrFill, RGB(i % 256, 0, 0)) << i;
    }
}

TEST(DocumentFile, ARecordWhoseArraysAreMissingStopsReadingWithoutReplacing)
{
    // A whole mesh record of zeros names one node record, which the file does not hold.
    QByteArray b = ThreePageFile();
    Put32(b, b.size(), 10);
    b += QByteArray(612, '\0');
    OpenDocument open;
    // The pages are complete and the fault appears while an object is read. The open document may
    // therefore be replaced only once the objects have been read too.
    const DocumentReadResult r = open.doc.ReadDocumentData(b);
    EXPECT_EQ(r.status, Status::Damaged);
    EXPECT_FALSE(r.bReplacedDocument);
    open.ExpectUntouched();
}

// Objects that straddle the reading window's end and a curve whose points are larger than the
// window read from disk as from the same bytes in memory, whole or cut inside the curve.
TEST(DocumentFile, ObjectsLargerThanTheReadingWindowReadFromDiskAsFromMemory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CZeltoDoc doc;
    CObList& objects = doc.GetPage(0)->m_objects;
    // The 400 shapes put about 1.3 MB before the curve, so objects also fall across places where
    // the window has to move.
    for (int i = 0; i < 400; ++i)
        objects.AddTail(new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(i % 256, 0, 0), i, i, i + 30, i + 20));
    // Twelve bytes a point: well over the window.
    const int points = int(2 * RecordWindow::kWindow / 12);
    std::vector<Gdiplus::PointF> wave(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i)
        wave[size_t(i)] = Gdiplus::PointF(float(i % 500), float(i % 37));
    objects.AddTail(new CCurveObject(wave.data(), points, CURVE_POLYLINE, 0, 1.0f, 0, 0, RGB(0, 0, 0)));
    // Shapes behind the curve show that reading finds the right place again after a record larger
    // than the window.
    for (int i = 0; i < 300; ++i)
        objects.AddTail(new CDrawObject(4, 1, 3, 1.0f, 0, 0, TRUE, RGB(0, i % 256, 0), i, i, i + 10, i + 10));
    const QByteArray bytes = doc.BuildDocumentData();
    const QString path = dir.filePath("wave.qzp");
    ASSERT_TRUE(doc.WriteDocumentFile(CString(path)));

    // Cut inside the curve's points, and whole.
    for (const qsizetype size : {bytes.size() - 300 * (4 + 3364) - points * 6, bytes.size()}) {
        SCOPED_TRACE(size);
        const QByteArray cut = bytes.left(size);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(cut), cut.size());
        }
        CZeltoDoc fromDisk, fromMemory;
        // Both readers are asked to keep the readable part, so the cut file can be compared by
        // contents as well as by status.
        const DocumentReadResult disk = fromDisk.ReadDocumentFile(CString(path), true);
        const DocumentReadResult memory = fromMemory.ReadDocumentData(cut, true);
        EXPECT_EQ(disk.status, memory.status);
        // The message has to match too, so a fault is described alike whether it is met through
        // the window or in memory.
        EXPECT_EQ(disk.detail, memory.detail);
        EXPECT_EQ(disk.nObjectsRead, memory.nObjectsRead);
        EXPECT_EQ(fromDisk.BuildDocumentData(), fromMemory.BuildDocumentData());
    }
    CZeltoDoc back;
    ASSERT_EQ(back.ReadDocumentFile(CString(path)).status, Status::Ok);
    // The sum is 400 shapes, the curve and 300 more shapes.
    EXPECT_EQ(back.GetPage(0)->m_objects.GetCount(), 701);
    // The objects come back byte for byte (the page record's scroll position is the view's).
    const qsizetype firstObject = 8 + 6324;
    // The arrays are compared inside EXPECT_TRUE, so a failure does not print megabytes of data as
    // EXPECT_EQ would.
    EXPECT_TRUE(back.BuildDocumentData().mid(firstObject) == bytes.mid(firstObject));
}

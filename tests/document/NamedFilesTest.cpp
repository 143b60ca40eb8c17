// Paths a document names (texture pictures, pattern-symbol records) that lead to a device or
// a FIFO: the page paints at once without them, and nothing waits for a writer or reads for
// ever.
#include "DocumentSamples.h"
#include "core/LibraryRecordFiles.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/io/BoundedFile.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using Status = DocumentReadResult::Status;

namespace {

// The symbol pattern of the pattern fill (its grid of library outlines).
constexpr int32_t kSymbolPattern = 53;

// A temporary folder with a FIFO in it that no one writes to. A plain blocking open of it for
// reading would wait for ever. The folder is declared first because the path of the pipe is made
// from it.
struct Named {
    QTemporaryDir dir;
    QString fifo;
    Named()
    {
        fifo = dir.filePath("pipe");
        // EXPECT and not ASSERT, since gtest's fatal checks return from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }
};

// One page with a texture-filled and a symbol-pattern-filled shape naming `path`, saved and
// opened again as a user would open it.
QByteArray DocumentNaming(const QString& path)
{
    return samples::OnePageFile(CRect(0, 0, 300, 200), [&path] {
        auto* texture = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(200, 0, 0), 10, 10, 140, 190);
        texture->m_nFillType = FILL_TEXTURE;
        texture->m_strTextureFile = CString(path);
        auto* pattern = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(0, 200, 0), 150, 10, 290, 190);
        pattern->m_nFillType = FILL_PATTERN;
        // The pattern kind has to be the symbol one for the symbol file named below to matter.
        pattern->m_nPattern = kSymbolPattern;
        pattern->m_strPatternSymbolFile = CString(path);
        pattern->m_nPatternSymbol = 1;
        return std::vector<CDrawObject*>{texture, pattern};
    });
}

} // namespace

TEST(NamedFiles, ADeviceOrFifoAsTextureAndPatternSymbolPaintsAtOnceWithoutThem)
{
    Named named;
    // An endless device, a pipe without a writer and a folder: three paths that exist but are not
    // regular files.
    for (const QString& path : {QStringLiteral("/dev/zero"), named.fifo, named.dir.path()}) {
        CZeltoDoc doc;
        const DocumentReadResult r = doc.ReadDocumentData(DocumentNaming(path));
        ASSERT_EQ(r.status, Status::Ok) << path.toStdString();
        // Both shapes count as read, although the files they name are of no use.
        ASSERT_EQ(r.nObjectsRead, 2);
        // Coming back from this call is the main check: waiting on the pipe or reading the device
        // to its end would hang the test here.
        const QImage image = RenderPageImage(*doc.GetPage(0));
        ASSERT_FALSE(image.isNull()) << path.toStdString();
    }
}

TEST(NamedFiles, OnlyRegularFilesOfBoundedSizeOpen)
{
    Named named;
    const QString small = named.dir.filePath("small.bin");
    {
        // The inner block closes the file, so all 100 bytes are on disk before its size is tested.
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, 'x'));
    }
    const QString link = named.dir.filePath("zero-link");
    ASSERT_TRUE(QFile::link("/dev/zero", link));
    // The limit is inclusive: 100 bytes open with a limit of 100 and are refused with 99. A size
    // check alone would not stop /dev/zero, which reports a size of 0, and the link to it must be
    // judged by its target.
    const struct {
        QString path;
        qint64 limit;
        bool opens;
    } kCases[] = {
        {small, 100, true},         {small, 99, false},          {QStringLiteral("/dev/zero"), kMaxNamedFileSize, false},
        {named.fifo, 1000, false},  {named.dir.path(), 1000, false}, {link, 1000, false},
        {named.dir.filePath("missing"), 1000, false},
    };
    for (const auto& c : kCases) {
        QFile file;
        QString error;
        EXPECT_EQ(OpenBoundedFile(file, c.path, c.limit, &error), c.opens) << c.path.toStdString();
        // A refusal leaves the file closed and gives an error text; success gives none.
        EXPECT_EQ(file.isOpen(), c.opens);
        EXPECT_EQ(error.isEmpty(), c.opens) << error.toStdString();
    }
}

TEST(NamedFiles, RecordSearchesAndPicturesRefuseDevicesAndFifos)
{
    Named named;
    for (const QString& path : {QStringLiteral("/dev/zero"), named.fifo}) {
        // For these searches 0 means that no record was found, so a refused path looks like a
        // library without the record.
        EXPECT_EQ(ReadSymbolRecord(CString(path), 1), 0) << path.toStdString();
        EXPECT_EQ(ReadBrushRecord(CString(path), 1, nullptr, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(GetMaxBrushRecordId(CString(path)), 0);
        Gdiplus::Bitmap picture(path);
        EXPECT_EQ(picture.GetLastStatus(), Gdiplus::Win32Error) << path.toStdString();
    }
}

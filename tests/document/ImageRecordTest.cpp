// The image record: every field at its offset, the extension and name rules, the clamps of
// damaged values, and images in whole documents (the picture loaded again from its file).
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "document/CZeltoDoc.h"
#include "document/ImageRecord.h"
#include "document/ObjectRecordCodec.h"
#include "images/CImageObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "view/CZeltoView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

using Field = RecordField<CImageObject>;

#define F(off, type, value, member) {off, Stored::type, value, [](const CImageObject& s) { return double(s.member); }}

// A distinct value for every numeric field of the layout, by offset.
const std::vector<Field>& ImageFields()
{
    static const std::vector<Field> fields = {
        F(0, Int, 11, m_rcBounds.left),
        F(4, Int, 12, m_rcBounds.top),
        F(8, Int, 213, m_rcBounds.right),
        F(12, Int, 314, m_rcBounds.bottom),
        F(528, Int, 2, m_nPage),
        F(532, Int, 5, m_nLayer),
        F(1060, Int, 2, m_nClipShape),
        F(1064, Int, 1, m_nPerspective),
        F(1068, Float, 0.625, m_fReflectionSlant),
        F(1084, Int, 21, m_ptPerspective[0].X),
        F(1088, Int, 22, m_ptPerspective[0].Y),
        F(1092, Int, 23, m_ptPerspective[1].X),
        F(1096, Int, 24, m_ptPerspective[1].Y),
        F(1100, Int, 25, m_ptPerspective[2].X),
        F(1104, Int, 26, m_ptPerspective[2].Y),
        F(1108, Int, 27, m_ptPerspective[3].X),
        F(1112, Int, 28, m_ptPerspective[3].Y),
        F(1116, Int, 1, m_bTornEdgeMode),
        F(1120, Int, 45, m_nRotation),
        F(1124, Int, 200, m_byFillAlpha),
        F(1128, Int, 0x00102030, m_clrShadow),
        F(1132, Int, 1, m_bBeveled),
        F(1136, Int, 1, m_bTornEdge),
        F(1140, Int, 1, m_bCircleFade),
        F(1144, Int, 1, m_bImageShadow),
        F(1148, Int, 1, m_bGrayscale),
        F(1152, Int, 1, m_bFlipY),
        F(1156, Int, 1, m_bFlipX),
        F(1160, Int, 2, m_nBorderStyle),
        F(1164, IntFromFloat, 7, m_fLineWidth),
        F(1168, Int, 0x00405060, m_clrLine),
        F(1172, Int, 3, m_nTornEdgeType),
        F(1176, Int, 17, m_nTornEdgeSize),
        F(1180, Float, 1.25, m_fGammaR),
        F(1184, Float, 0.75, m_fGammaG),
        F(1188, Float, 1.5, m_fGammaB),
        F(1192, Int, 1, m_edgeFade.nLeft),
        F(1196, Int, 2, m_edgeFade.nTop),
        F(1200, Int, 3, m_edgeFade.nRight),
        F(1204, Int, 4, m_edgeFade.nBottom),
        F(1208, Int, 30, m_edgeFade.nDepth),
        F(1212, Int, 5, m_nEdgeFadeType),
        F(1216, Int, -20, m_nBrightness),
        F(1220, Int, 30, m_nContrast),
        F(1224, Int, -25, m_nSaturation),
        F(1228, Int, 1, m_nImageType),
        F(1232, Int, 1, m_bLocked),
        F(1236, Int, 3, m_nImageShadowDir),
        F(1240, Int, 9, m_nImageShadowSize),
        F(1244, Int, 99, m_byShadowAlpha),
        F(1248, Int, 6, m_nEffect),
        F(1252, Int, 1, m_bGrouped),
        F(1256, Int, 31, m_rcGroup.left),
        F(1260, Int, 32, m_rcGroup.top),
        F(1264, Int, 433, m_rcGroup.right),
        F(1268, Int, 534, m_rcGroup.bottom),
        F(1272, Int, 8, m_nKindValue),
    };
    return fields;
}
#undef F

const QString kFixturePath = "C:\\pictures\\holiday\\beach.jpg";

QByteArray ImageFixture(const QString& path = kFixturePath, const QString& extension = "jpg")
{
    QByteArray r(1276, '\0');
    PutFields(r, ImageFields());
    PutText(r, 16, path);
    PutText(r, 1072, extension);
    return r;
}

std::unique_ptr<CImageObject> ReadImage(const QByteArray& record, const QString& folder = {},
                                        QString* error = nullptr)
{
    const RecordView view(record.constData(), record.size());
    RecordReader nothing(QByteArray{});
    QString e;
    std::unique_ptr<CDiagramObject> object(ImageRecord::ReadObject(view, nothing, ObjectReadContext{folder}, e));
    if (error)
        *error = e;
    return std::unique_ptr<CImageObject>(static_cast<CImageObject*>(object.release()));
}

QByteArray WriteImage(const CImageObject& image)
{
    RecordWriter record(ImageRecord::kSize);
    ImageRecord::Write(image, record);
    return record.Data();
}

}

TEST(ImageRecord, TheKindTableFindsIt)
{
    const ObjectRecordCodec* codec = FindObjectRecordCodec(1);
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->recordSize, 1276);
}

TEST(ImageRecord, EveryFieldReadsFromItsOffset)
{
    CurrentPage current;
    QString error;
    const std::unique_ptr<CImageObject> s = ReadImage(ImageFixture(), {}, &error);
    ASSERT_TRUE(s) << error.toStdString();
    for (const Field& f : ImageFields())
        EXPECT_EQ(f.get(*s), f.value) << "field at offset " << f.offset;
    EXPECT_EQ(s->m_strFilePath.ToQString(), "C:/pictures/holiday/beach.jpg") << "separators converted";
    EXPECT_EQ(s->m_strExtension.ToQString(), "jpg");
    EXPECT_EQ(s->m_strName.ToQString(), "beach.jpg");
    EXPECT_FALSE(s->m_bPngGif);
    EXPECT_EQ(s->m_nKind, 1);
    EXPECT_FALSE(s->m_bSelected);
    // The file is missing: the picture is in its error state, the object still placed.
    ASSERT_TRUE(s->m_pImage);
    EXPECT_FALSE(s->m_pImage->IsValid());
    EXPECT_EQ(s->m_pImage->GetWidth(), 0u);
}

TEST(ImageRecord, WriterPutsEveryFieldAtItsOffset)
{
    CurrentPage current;
    // The image read from the hand-built record writes it again byte for byte, the unused
    // bytes zero; the stored path is written as the image now names it.
    const QByteArray fixture = ImageFixture("/pictures/holiday/beach.jpg");
    const std::unique_ptr<CImageObject> s = ReadImage(fixture);
    ASSERT_TRUE(s);
    const QByteArray written = WriteImage(*s);
    ASSERT_EQ(written.size(), 1276);
    for (qsizetype i = 0; i < written.size(); i += 4)
        ASSERT_EQ(Get32(written, i), Get32(fixture, i)) << "word at offset " << i;
}

TEST(ImageRecord, ExtensionAndNameRules)
{
    CurrentPage current;
    struct Case {
        const char* path;
        const char* extension;
        bool pngGif;
        const char* name;
    } cases[] = {
        {"C:\\art\\logo.png", "png", true, "logo.png"},
        {"C:\\art\\LOGO.PNG", "PNG", true, "LOGO.PNG"},
        {"C:\\art\\anim.gif", "gif", false, "anim.gif"},   // only png sets the flag on reading
        {"logo.png", "png", true, ""},                     // no separator: no name
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CImageObject> s = ReadImage(ImageFixture(c.path, c.extension));
        ASSERT_TRUE(s) << c.path;
        EXPECT_EQ(s->m_strExtension.ToQString(), c.extension) << c.path;
        EXPECT_EQ(bool(s->m_bPngGif), c.pngGif) << c.path;
        EXPECT_EQ(s->m_strName.ToQString(), c.name) << c.path;
    }
    // The writer takes the last three characters of the path, whatever the extension's length.
    CImageObject image;
    image.m_strFilePath = CString("/pictures/photo.jpeg");
    const QByteArray written = WriteImage(image);
    EXPECT_EQ(Get32(written, 1072), uint32_t('p' | ('e' << 16)));
    EXPECT_EQ(Get32(written, 1076), uint32_t('g'));
}

TEST(ImageRecord, DamagedValuesAreHeldInRange)
{
    CurrentPage current;
    const std::vector<ClampCase<CImageObject>> cases = {
        {0, Stored::Int, -2000000000, [](const CImageObject& s) { return double(s.m_rcBounds.left); }, -1e9},
        {1268, Stored::Int, 2000000000, [](const CImageObject& s) { return double(s.m_rcGroup.bottom); }, 1e9},
        {1240, Stored::Int, 2000000000, [](const CImageObject& s) { return double(s.m_nImageShadowSize); }, 1e6},
        {1208, Stored::Int, 2000000000, [](const CImageObject& s) { return double(s.m_edgeFade.nDepth); }, 1e6},
        {1176, Stored::Int, -2000000000, [](const CImageObject& s) { return double(s.m_nTornEdgeSize); }, -1e6},
        {1164, Stored::Int, 50000, [](const CImageObject& s) { return double(s.m_fLineWidth); }, 1e3},
        {1180, Stored::Float, std::numeric_limits<double>::quiet_NaN(),
         [](const CImageObject& s) { return double(s.m_fGammaR); }, 0.0},
        {1068, Stored::Float, std::numeric_limits<double>::infinity(),
         [](const CImageObject& s) { return double(s.m_fReflectionSlant); }, 1e6},
        {1084, Stored::Int, 2000000000, [](const CImageObject& s) { return double(s.m_ptPerspective[0].X); }, 1e9},
        {1120, Stored::Int, 725, [](const CImageObject& s) { return double(s.m_nRotation); }, 725},   // angles kept
    };
    ExpectClampedOnReading(ImageRecord::kTag, ImageFixture(), cases, [](const QByteArray& r) { return ReadImage(r); });
    QString error;
    EXPECT_FALSE(ReadImage(QByteArray(1000, '\0'), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ImageDocument, PicturesOpenFromTheirFilesAndSaveTheirPaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage pixels(40, 30, QImage::Format_ARGB32);
    pixels.fill(0xFF2080C0);
    ASSERT_TRUE(pixels.save(dir.filePath("tile.png")));

    CZeltoDoc doc;
    CZeltoView* page = doc.GetPage(0);
    {
        CPageViewServices* previous = g_pActiveView;
        g_pActiveView = page;
        auto* image = new CImageObject(CString(dir.filePath("tile.png")));
        g_pActiveView = previous;
        image->m_rcBounds = CRect(10, 20, 50, 50);
        image->m_nBorderStyle = 1;
        image->m_fLineWidth = 3.0f;
        page->m_objects.AddTail(image);
    }
    const QString path = dir.filePath("doc.qzp");
    ASSERT_TRUE(doc.WriteDocumentFile(CString(path)));

    // Opened from another folder's point of view: the stored absolute path still names it.
    CZeltoDoc reopened;
    ASSERT_EQ(reopened.ReadDocumentFile(CString(path)).status, Status::Ok);
    ASSERT_EQ(reopened.GetPage(0)->m_objects.GetCount(), 1);
    const auto* image = dynamic_cast<CImageObject*>(static_cast<CDiagramObject*>(reopened.GetPage(0)->m_objects.GetHead()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->m_rcBounds, CRect(10, 20, 50, 50));
    EXPECT_EQ(image->m_nBorderStyle, 1);
    EXPECT_EQ(image->m_fLineWidth, 3.0f);
    EXPECT_TRUE(image->m_bPngGif);
    EXPECT_EQ(image->m_strName.ToQString(), "tile.png");
    ASSERT_TRUE(image->HasBitmapPixels());
    EXPECT_EQ(image->m_pImage->GetWidth(), 40u);
    Gdiplus::Color c;
    image->GetBitmap()->GetPixel(5, 5, &c);
    EXPECT_EQ(c.GetValue(), 0xFF2080C0u);
}

TEST(ImageDocument, AMovedPictureIsFoundBesideTheDocument)
{
    CurrentPage current;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage pixels(8, 6, QImage::Format_ARGB32);
    pixels.fill(0xFF000000);
    ASSERT_TRUE(pixels.save(dir.filePath("beach.jpg"), "JPG"));
    const std::unique_ptr<CImageObject> s = ReadImage(ImageFixture(), dir.path());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->m_strFilePath.ToQString(), dir.filePath("beach.jpg"));
    ASSERT_TRUE(s->HasBitmapPixels());
    EXPECT_EQ(s->m_pImage->GetWidth(), 8u);
}

namespace {

// A document of one page holding one image of a picture file, saved beside the picture.
struct EditedPictureDocument {
    QTemporaryDir dir;
    CZeltoDoc doc;
    CImageObject* image = nullptr;
    QByteArray sourceBytes;

    explicit EditedPictureDocument(const QString& sourceName = "photo.jpg", const QString& folder = {})
    {
        QImage pixels(16, 12, QImage::Format_ARGB32);
        pixels.fill(0xFFC08040);
        const QString where = folder.isEmpty() ? dir.path() : folder;
        QDir().mkpath(where);
        const QString source = QDir(where).filePath(sourceName);
        pixels.save(source, QFileInfo(source).suffix() == "jpg" ? "JPG" : "PNG");
        QFile f(source);
        f.open(QIODevice::ReadOnly);
        sourceBytes = f.readAll();
        CPageViewServices* previous = g_pActiveView;
        g_pActiveView = doc.GetPage(0);
        image = new CImageObject(CString(source));
        g_pActiveView = previous;
        image->PlaceAt(CRect(0, 0, 16, 12));
        doc.GetPage(0)->m_objects.AddTail(image);
    }
    QString DocumentPath() const { return dir.filePath("doc.qzp"); }
    bool Save() { return doc.WriteDocumentFile(CString(DocumentPath())); }
    QStringList SavedPictures() const { return QDir(dir.path()).entryList({"*_Edit*.png"}, QDir::Files, QDir::Name); }
    // The image of the document read back from its file.
    std::unique_ptr<CZeltoDoc> Reopen() const
    {
        auto reopened = std::make_unique<CZeltoDoc>();
        EXPECT_EQ(reopened->ReadDocumentFile(CString(DocumentPath())).status, Status::Ok);
        return reopened;
    }
};

CImageObject* OnlyImage(CZeltoDoc& doc)
{
    if (doc.GetPage(0)->m_objects.GetCount() != 1)
        return nullptr;
    return dynamic_cast<CImageObject*>(static_cast<CDiagramObject*>(doc.GetPage(0)->m_objects.GetHead()));
}

uint32_t Pixel(const CImageObject& image, int x, int y)
{
    Gdiplus::Color c;
    image.GetBitmap()->GetPixel(x, y, &c);
    return c.GetValue();
}

}

TEST(ImageDocument, EditedPixelsAreSavedBesideTheDocumentAndOpenUnchanged)
{
    EditedPictureDocument d;
    CImageObject& image = *d.image;
    ASSERT_TRUE(image.HasBitmapPixels());
    // Pixels edited by hand, on top of replayed adjustments the pixels are taken to show.
    image.GetBitmap()->SetPixel(3, 4, Gdiplus::Color(0xFF00FF00));
    image.GetBitmap()->SetPixel(5, 5, Gdiplus::Color(0x00FFFFFF));
    image.m_bImageModified = TRUE;
    image.m_nBrightness = -20;
    image.m_fGammaR = 1.5f;
    image.m_bFlipX = TRUE;
    image.m_edgeFade = {1, 0, 1, 0, 8};
    image.m_bTornEdge = TRUE;
    image.m_bTornEdgeMode = TRUE;
    image.m_nTornEdgeType = 1;
    const uint32_t corner = Pixel(image, 0, 0);
    ASSERT_TRUE(d.Save());

    QFile source(image.m_strFilePath.ToQString());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), d.sourceBytes) << "the source file is never written";
    EXPECT_EQ(d.SavedPictures(), QStringList{"photo_Edit.png"});

    std::unique_ptr<CZeltoDoc> reopened = d.Reopen();
    CImageObject* back = OnlyImage(*reopened);
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->HasBitmapPixels());
    EXPECT_EQ(back->m_strFilePath.ToQString(), d.dir.filePath("photo_Edit.png"));
    EXPECT_EQ(Pixel(*back, 3, 4), 0xFF00FF00u);
    EXPECT_EQ(Pixel(*back, 5, 5) >> 24, 0u) << "an erased pixel stays erased";
    EXPECT_EQ(Pixel(*back, 0, 0), corner);
    // Nothing the pixels already show is applied again; decorations stay.
    EXPECT_EQ(back->m_nBrightness, 0);
    EXPECT_EQ(back->m_fGammaR, 1.0f);
    EXPECT_FALSE(back->m_bFlipX);
    EXPECT_EQ(back->m_edgeFade.nDepth, 0);
    EXPECT_TRUE(back->m_bTornEdge);
    EXPECT_EQ(back->m_nTornEdgeType, 1);
    // Still a JPEG-kind bitmap that every pixel command takes.
    EXPECT_EQ(back->m_strExtension.ToQString(), "jpg");
    EXPECT_FALSE(back->m_bPngGif);
}

TEST(ImageDocument, SavedPicturesAreWrittenOnlyWhenThePixelsChangeAndNeverOverAFile)
{
    EditedPictureDocument d;
    {
        // Somebody else's file of the first name.
        QFile other(d.dir.filePath("photo_Edit.png"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("not ours");
    }
    d.image->m_bImageModified = TRUE;
    ASSERT_TRUE(d.Save());
    EXPECT_EQ(d.SavedPictures(), (QStringList{"photo_Edit.png", "photo_Edit2.png"}));
    ASSERT_TRUE(d.Save());
    EXPECT_EQ(d.SavedPictures().size(), 2) << "unchanged pixels are not written again";
    d.image->GetBitmap()->SetPixel(0, 0, Gdiplus::Color(0xFF000000));
    ASSERT_TRUE(d.Save());
    EXPECT_EQ(d.SavedPictures(), (QStringList{"photo_Edit.png", "photo_Edit2.png", "photo_Edit3.png"}));
    QFile other(d.dir.filePath("photo_Edit.png"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("not ours"));
    std::unique_ptr<CZeltoDoc> reopened = d.Reopen();
    ASSERT_TRUE(OnlyImage(*reopened));
    EXPECT_EQ(Pixel(*OnlyImage(*reopened), 0, 0), 0xFF000000u);
}

TEST(ImageDocument, APathLongerThanTheRecordIsSavedUnderOneThatFits)
{
    QTemporaryDir deep;
    const QString folder = deep.filePath(QString(120, 'a') + "/" + QString(120, 'b'));
    EditedPictureDocument d("view.png", folder);
    ASSERT_GT(d.image->m_strFilePath.ToQString().size(), 255);
    ASSERT_TRUE(d.image->HasBitmapPixels());
    ASSERT_TRUE(d.Save());
    std::unique_ptr<CZeltoDoc> reopened = d.Reopen();
    CImageObject* back = OnlyImage(*reopened);
    ASSERT_TRUE(back);
    EXPECT_LE(back->m_strFilePath.ToQString().size(), 255);
    ASSERT_TRUE(back->HasBitmapPixels()) << back->m_strFilePath.ToQString().toStdString();
    EXPECT_EQ(Pixel(*back, 2, 2), 0xFFC08040u);
    EXPECT_TRUE(back->m_bPngGif);
}

TEST(ImageReapply, StoredAdjustmentsAreAppliedOnceWhenTheDocumentOpens)
{
    EditedPictureDocument edited("photo.bmp");
    edited.image->m_nBrightness = -20;
    edited.image->m_edgeFade = {1, 0, 0, 0, 4};
    edited.image->m_nEdgeFadeType = 1;
    ASSERT_TRUE(edited.Save());
    auto reopened = edited.Reopen();
    CImageObject* image = OnlyImage(*reopened);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->m_bPngGif);
    // 0xFFC08040 darkened by 20 once; twice would give 0xD7A05814.
    EXPECT_EQ(Pixel(*image, 8, 6), 0xEBAC6C2Cu);
    EXPECT_EQ(Pixel(*image, 2, 6) >> 24, 127u) << "then the edge fade";
    EXPECT_EQ(reopened->GetPage(0)->m_pCurrent, image) << "the page's last object is current";
}

TEST(ImageReapply, ATrimmedAndDarkenedPictureReopensTrimmedAndDarkenedOnce)
{
    EditedPictureDocument edited("photo.bmp");
    edited.image->m_nBrightness = -20;
    edited.image->AdjustBrightnessContrast(-20, 0);
    edited.image->TrimOffStrip(CRect(0, 0, 4, 12));
    ASSERT_EQ(edited.image->m_rcBounds, CRect(4, 0, 16, 12));
    ASSERT_TRUE(edited.Save());
    auto reopened = edited.Reopen();
    CImageObject* image = OnlyImage(*reopened);
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->HasBitmapPixels());
    EXPECT_EQ(image->m_pImage->GetWidth(), 12u) << "the trimmed pixels were kept";
    EXPECT_EQ(Pixel(*image, 3, 3), 0xEBAC6C2Cu) << "darkened once";
    QFile source(edited.dir.filePath("photo.bmp"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), edited.sourceBytes) << "the source file is never written";
}

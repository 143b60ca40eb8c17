// One document holding an object of every kind and family: every item of the shape-library
// pages placed as the pane places it, every curve kind and brush mode, texts in every mode,
// every grid design, and the seed documents' objects. It must save, reopen and save again to
// the same bytes, draw the same before and after reopening, and export to files that other
// programs open.
#include "CommandFixture.h"
#include "chart/CGraphObject.h"
#include "curves/CCurveObject.h"
#include "document/DocumentFileLayout.h"
#include "document/ExportSvgFile.h"
#include "document/ObjectRecordCodec.h"
#include "document/PageImage.h"
#include "formats/gif/CGifAnimationWriter.h"
#include "platform/gdi/EnhMetaFile.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/KeptFillRasters.h"
#include "view/PaintedExtent.h"
#include "libraries/LibraryItemChoice.h"
#include "libraries/ShapeLibraryNames.h"
#include "platform/io/RecordWriter.h"
#include "support/FixedClock.h"
#include "tools/SeedDocuments.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <functional>
#include <set>
#include <vector>

namespace {

constexpr int kCell = 130;    // each placed object gets a cell of its own
constexpr int kColumns = 6;
constexpr int kPerPage = 42;

// What goes on one page of the document, and its name.
struct PageBuild {
    QString name;
    std::function<void(CZeltoView&)> fill;
};

CPoint CellCorner(int i) { return CPoint(10 + kCell * (i % kColumns), 10 + kCell * (i / kColumns)); }

// The library pages that place objects on a drop; the picture and map pages insert files
// from the program folder, which have their own tests.
bool PlacesOnDrop(const ShapeLibraryNameList& list)
{
    if (list.nGroup == 7 || list.nGroup == 3)
        return false;
    return list.nGroup != 15 || list.nPage == 68;
}

// The items of a library page placed as a drop from the pane does: chosen, then dropped on
// a cell of the page.
void DropLibraryItems(CZeltoView& page, int32_t group, int32_t libraryPage, int first, int last)
{
    int32_t year = 2026;
    CString mapFile;
    const std::function<int32_t()> clock = [] { return 2026; };
    LibraryChoiceState state{year, mapFile, clock};
    CStringArray names;
    CString title;
    LoadShapeLibraryNames(group, libraryPage, names, title);
    for (int item = first; item <= last; ++item) {
        ChooseLibraryItem(page, group, libraryPage, item, names, state);
        const CPoint at = page.PageToClient(CRect(CellCorner(item - first), CSize(1, 1))).TopLeft();
        page.DropShapeAt(libraryPage, at.x, at.y);
        page.ResetToolState();
    }
    page.m_pCurrent = nullptr;
}

void AddCurveKinds(CZeltoView& page)
{
    for (int32_t kind = CURVE_CLOUD; kind <= CURVE_LINE; ++kind) {
        const CPoint at = CellCorner(kind - 1);
        const float x = float(at.x), y = float(at.y);
        Gdiplus::PointF points[] = {{x, y + 60}, {x + 30, y}, {x + 60, y + 90}, {x + 90, y + 20}, {x + 110, y + 70}};
        auto* curve = new CCurveObject(points, 5, kind, 0, 2.0f, 0, RGB(30, 30, 120), RGB(220, 230, 250));
        curve->m_nPage = page.m_nPageIndex;
        page.m_objects.AddTail(curve);
    }
    seeds::AddCurves(page, 0);
}

// Brush modes 1 to 4 with a few stroke styles each, and the line effects of mode 5.
void AddBrushStrokes(CZeltoView& page)
{
    int i = 0;
    for (int32_t mode = 1; mode <= 5; ++mode)
        for (int32_t style : {1, 2, 3}) {
            const CPoint at = CellCorner(i++);
            const float x = float(at.x), y = float(at.y);
            Gdiplus::PointF points[] = {{x, y + 80}, {x + 40, y + 10}, {x + 80, y + 90}, {x + 115, y + 20}};
            auto* stroke = new CCurveObject(points, 4, CURVE_SPLINE, style, 8.0f, 0, RGB(120, 40, 20), RGB(255, 255, 255));
            stroke->m_nBrushMode = mode;
            stroke->m_nStrokeStyle = style;
            stroke->m_nPage = page.m_nPageIndex;
            page.m_objects.AddTail(stroke);
        }
}

// Texts in each mode, upright and vertical, with and without bullets.
void AddTextModes(CZeltoView& page)
{
    int i = 0;
    for (int32_t mode = 1; mode <= 3; ++mode)
        for (const BOOL vertical : {FALSE, TRUE})
            for (const BOOL bullets : {FALSE, TRUE}) {
                const CPoint at = CellCorner(i++);
                auto* text = new CTextObject;
                text->m_rcBounds = CRect(at.x, at.y, at.x + 120, at.y + 120);
                text->m_strText = CString(QStringLiteral("Every kind\r\n<b>of</b> text"));
                text->m_nTextMode = mode;
                text->m_bVertical = vertical;
                text->m_bBullets = bullets;
                text->m_nPage = page.m_nPageIndex;
                page.m_objects.AddTail(text);
            }
}

void AddGridDesigns(CZeltoView& page, int32_t first, int32_t last)
{
    for (int32_t design = first; design <= last; ++design) {
        const CPoint at = CellCorner(design - first);
        page.m_nToolCommand = design;
        page.CreateGridTableAt(FALSE, at.x, at.y);
        page.ResetToolState();
    }
    page.m_pCurrent = nullptr;
}

// A bitmap next to the seeds' missing pictures.
void AddPictures(CZeltoView& page, const QString& bitmapPath)
{
    seeds::AddImages(page, 0);
    auto* image = new CImageObject(CString(bitmapPath));
    image->m_rcBounds = CRect(300, 300, 420, 400);
    image->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(image);
}

std::vector<PageBuild> EveryKindPages(const QString& bitmapPath)
{
    std::vector<PageBuild> pages;
    for (int l = 0; l < kShapeLibraryNameListCount; ++l) {
        const ShapeLibraryNameList& list = kShapeLibraryNameLists[l];
        if (!PlacesOnDrop(list))
            continue;
        for (int first = 0; first < list.nCount; first += kPerPage) {
            const int last = std::min(list.nCount, first + kPerPage) - 1;
            pages.push_back({QString::fromUtf16(list.pszTitle) + QStringLiteral(" %1").arg(first + 1),
                             [&list, first, last](CZeltoView& v) { DropLibraryItems(v, list.nGroup, list.nPage, first, last); }});
        }
    }
    // The text-art pages of the pane have no name lists.
    const int textArtItems[] = {13, 21, 12};
    for (int p = 0; p < 3; ++p)
        pages.push_back({QStringLiteral("Text art %1").arg(p + 1),
                         [p, n = textArtItems[p]](CZeltoView& v) { DropLibraryItems(v, 14, p, 0, n - 1); }});
    pages.push_back({QStringLiteral("Curves"), AddCurveKinds});
    pages.push_back({QStringLiteral("Brushes"), AddBrushStrokes});
    pages.push_back({QStringLiteral("Texts"), [](CZeltoView& v) {
                         AddTextModes(v);
                         seeds::AddTexts(v, 0);
                     }});
    pages.push_back({QStringLiteral("Designs 1"), [](CZeltoView& v) { AddGridDesigns(v, 1, 18); }});
    pages.push_back({QStringLiteral("Designs 2"), [](CZeltoView& v) { AddGridDesigns(v, 19, 36); }});
    pages.push_back({QStringLiteral("Pictures"), [bitmapPath](CZeltoView& v) { AddPictures(v, bitmapPath); }});
    const std::pair<const char*, void (*)(CZeltoView&, int)> seedPages[] = {
        {"Solids", seeds::AddSolids},     {"Fills", seeds::AddFills},         {"Effects", seeds::AddEffects},
        {"Tables", seeds::AddTables},     {"Business", seeds::AddBusinessCharts}, {"Calendars", seeds::AddCalendars},
        {"Charts", seeds::AddCharts},     {"Text art", seeds::AddTextArts},   {"Symbols", seeds::AddSymbols},
        {"Connectors", seeds::AddConnectors}, {"Meshes", seeds::AddMeshes},
    };
    for (const auto& [name, fill] : seedPages)
        pages.push_back({QString::fromLatin1(name), [fill](CZeltoView& v) { fill(v, 0); }});
    return pages;
}

// Runs a reader program; its exit code, or -1 when it cannot be started.
int RunReader(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(120000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Objects known to come back different, and why: on the named page, exactly `count` objects
// of the kind differ (in their stored bytes or their drawing); every other object of the
// document must come back the same.
struct KnownDifference {
    const char* page;
    int32_t kind;
    size_t count;
    bool stored;   // the objects' stored bytes differ, not their drawing
    const char* why;
};
// None now: every field that changes the drawing is kept.
constexpr std::array<KnownDifference, 0> kKnownDifferences{};

const KnownDifference* FindKnownDifference(const QString& page, bool stored)
{
    for (const KnownDifference& k : kKnownDifferences)
        if (page == QLatin1String(k.page) && k.stored == stored)
            return &k;
    return nullptr;
}

// The spin plot turns a degree each time it is painted on the screen: two drawings compare
// from the same angle.
QImage DrawnFromRest(CZeltoView& page, const std::vector<CDiagramObject*>& objects, const CRect& area)
{
    g_nSpinAngle = 0;
    return RenderObjectsArea(page, objects, area, Qt::white);
}

QImage PageFromRest(CZeltoView& page)
{
    g_nSpinAngle = 0;
    return RenderPageImage(page);
}

std::vector<CDiagramObject*> PageObjects(const CZeltoView& page)
{
    std::vector<CDiagramObject*> objects;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;)
        objects.push_back(static_cast<CDiagramObject*>(page.m_objects.GetNext(pos)));
    return objects;
}

// The stored record and arrays of one object, as the file holds them.
QByteArray StoredBytes(const CZeltoView& page, const CDiagramObject& object)
{
    const ObjectRecordCodec* codec = FindObjectRecordCodec(object.m_nKind);
    if (!codec)
        return {};
    RecordWriter record(codec->recordSize);
    RecordWriter arrays;
    ObjectWriteContext context;
    context.pPageObjects = &page.m_objects;
    if (!codec->write(object, record, arrays, context))
        return {};
    return record.Data() + arrays.Data();
}

// Names an object by its kind, its family numbers and its place on the page.
std::string Describe(const CDiagramObject& o)
{
    const auto* shape = dynamic_cast<const CDrawObject*>(&o);
    const auto* table = dynamic_cast<const CTableObject*>(&o);
    return QStringLiteral("kind %1 group %2 category %3 item %4 at (%5, %6)")
        .arg(o.m_nKind)
        .arg(shape ? shape->m_nGroup : 0)
        .arg(o.GetLibraryCategory())
        .arg(table ? table->m_nTableKind : o.m_nKindValue)
        .arg(o.m_rcBounds.left)
        .arg(o.m_rcBounds.top)
        .toStdString();
}

// The objects of two copies of a page whose stored bytes, or else drawings, differ.
struct Differing {
    const CDiagramObject* object;
    std::string what;
};
std::vector<Differing> ObjectsThatDiffer(CZeltoView& first, CZeltoView& second, bool stored)
{
    const std::vector<CDiagramObject*> a = PageObjects(first), b = PageObjects(second);
    std::vector<Differing> found;
    if (a.size() != b.size())
        return {{nullptr, "object counts differ"}};
    for (size_t i = 0; i < a.size(); ++i) {
        if (stored) {
            const QByteArray bytesA = StoredBytes(first, *a[i]), bytesB = StoredBytes(second, *b[i]);
            qsizetype at = 0;
            while (at < std::min(bytesA.size(), bytesB.size()) && bytesA[at] == bytesB[at])
                ++at;
            if (bytesA != bytesB)
                found.push_back({a[i], "stored bytes from " + std::to_string(at) + ": " + Describe(*a[i])});
            continue;
        }
        const CRect area = a[i]->m_rcBounds;
        const CRect box(area.left - 40, area.top - 40, area.right + 40, area.bottom + 40);
        if (DrawnFromRest(first, {a[i]}, box) != DrawnFromRest(second, {b[i]}, box))
            found.push_back({a[i], "drawing: " + Describe(*a[i])});
    }
    return found;
}

std::string Named(const std::vector<Differing>& differing)
{
    std::string names;
    for (const Differing& d : differing)
        names += "\n  " + d.what;
    return names;
}

// The page's objects come back the same, but for its known difference.
void ExpectSameButKnown(CZeltoView& before, CZeltoView& after, bool stored)
{
    const QString name = before.m_strPageName.ToQString();
    const KnownDifference* known = FindKnownDifference(name, stored);
    const std::vector<Differing> differing = ObjectsThatDiffer(before, after, stored);
    if (!known) {
        EXPECT_TRUE(differing.empty()) << name.toStdString() << Named(differing);
        if (!stored) {
            EXPECT_TRUE(PageFromRest(before) == PageFromRest(after)) << name.toStdString() << " drawn as a page";
        }
        return;
    }
    const bool onlyKnown = std::all_of(differing.begin(), differing.end(),
                                       [known](const Differing& d) { return d.object && d.object->m_nKind == known->kind; });
    EXPECT_TRUE(onlyKnown && differing.size() == known->count)
        << name.toStdString() << " (known: " << known->count << " of kind " << known->kind << ", " << known->why << ")"
        << Named(differing);
}

using namespace DocFile;

class EveryKindDocument : public DocumentCommands {
protected:
    // The mock-ups draw the clock: a minute that turns between two paints must not differ.
    FixedClock m_clock{QDate(2026, 6, 15)};

    void SetUp() override
    {
        DocumentCommands::SetUp();
        // Whatever dialog a placement opens is cancelled.
        SetDialogRunner([](CDialog& d) { d.EndDialog(IDCANCEL); });
        QImage bitmap(60, 40, QImage::Format_RGB32);
        bitmap.fill(QColor(30, 140, 90));
        ASSERT_TRUE(bitmap.save(m_profile.Path("photo.png")));
        const std::vector<PageBuild> pages = EveryKindPages(m_profile.Path("photo.png"));
        CPageViewServices* previous = g_pActiveView;
        for (size_t p = 0; p < pages.size(); ++p) {
            CZeltoView* page = p == 0 ? m_doc->GetPage(0) : m_doc->AddPage();
            page->m_strPageName = CString(pages[p].name);
            g_pActiveView = page;
            pages[p].fill(*page);
        }
        g_pActiveView = previous;
    }

    // Each page drawn for output once, as the user saw it: every object finishes its layout on
    // its first drawing.
    static void DrawPages(const CZeltoDoc& doc)
    {
        for (int p = 0; p < doc.GetPageCount(); ++p)
            RenderPageImage(*doc.GetPage(p));
    }
};

TEST_F(EveryKindDocument, HoldsEveryKindOfObject)
{
    std::set<int32_t> kinds;
    int objects = 0;
    for (int p = 0; p < m_doc->GetPageCount(); ++p)
        for (POSITION pos = m_doc->GetPage(p)->m_objects.GetHeadPosition(); pos;) {
            kinds.insert(static_cast<CDiagramObject*>(m_doc->GetPage(p)->m_objects.GetNext(pos))->m_nKind);
            ++objects;
        }
    const int32_t expected[] = {OBJ_SHAPE, OBJ_CURVE, OBJ_CONNECTOR, OBJ_TEXT, OBJ_TEXTART, OBJ_IMAGE,
                                OBJ_TABLE, OBJ_CHART, OBJ_CALENDAR, OBJ_SYMBOL, OBJ_MESH};
    for (const int32_t kind : expected)
        EXPECT_TRUE(kinds.count(kind)) << "no object of kind " << kind;
    EXPECT_GT(objects, 1500);
}

// Drawing a page again moves nothing: after one drawing, ten more change no object's bounds
// (objects joined by connectors included) nor any stored setting.
TEST_F(EveryKindDocument, DrawingAPageAgainChangesNothing)
{
    DrawPages(*m_doc);
    for (int p = 0; p < m_doc->GetPageCount(); ++p) {
        CZeltoView& page = *m_doc->GetPage(p);
        const std::vector<CDiagramObject*> objects = PageObjects(page);
        std::vector<QByteArray> first;
        std::vector<CRect> bounds;
        for (const CDiagramObject* o : objects) {
            first.push_back(StoredBytes(page, *o));
            bounds.push_back(o->m_rcBounds);
        }
        for (int again = 0; again < 10; ++again)
            RenderPageImage(page);
        std::string moved;
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->m_rcBounds != bounds[i] || StoredBytes(page, *objects[i]) != first[i])
                moved += "\n  " + Describe(*objects[i]);
        EXPECT_TRUE(moved.empty()) << page.m_strPageName.ToQString().toStdString() << moved;
    }
}

// Fills kept from one paint of the screen land in the next exactly what the raster engine
// fills: every page repainted from kept fills shows what a paint that keeps nothing shows.
TEST_F(EveryKindDocument, RepaintingFromKeptFillsShowsWhatPaintingAfreshShows)
{
    DrawPages(*m_doc);
    int kept = 0;
    for (int p = 0; p < m_doc->GetPageCount(); ++p) {
        CZeltoView& page = *m_doc->GetPage(p);
        const std::vector<CDiagramObject*> objects = PageObjects(page);
        CRect area(0, 0, 0, 0);
        for (const CDiagramObject* o : objects) {
            const CRect extent = PaintedExtent(*o);
            area = area.IsRectEmpty() ? extent : CRect(std::min(area.left, extent.left), std::min(area.top, extent.top),
                                                       std::max(area.right, extent.right), std::max(area.bottom, extent.bottom));
        }
        area.IntersectRect(area, CRect(-2000, -2000, 4000, 4000));
        // As a repaint of the screen draws: on a premultiplied image, nothing marks it one-off.
        const auto paint = [&] {
            g_nSpinAngle = 0;
            QImage image(area.Width(), area.Height(), QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(250, 248, 240));
            CDC dc;
            dc.AttachImage(&image);
            DrawObjectsAtPixels(page, objects, area, dc);
            return image;
        };
        Gdiplus::KeptFillRasters::Forget();
        paint();
        kept += Gdiplus::KeptFillRasters::KeptCount();
        const QImage repainted = paint();
        QImage afresh;
        {
            const Gdiplus::KeptFillRasters::OneOffPaint once;
            afresh = paint();
        }
        EXPECT_TRUE(repainted == afresh) << page.m_strPageName.ToQString().toStdString();
    }
    // Gradients and fills cut by a clip are not kept; the rest are, on many pages.
    EXPECT_GT(kept, 500);
}

// The file is its header, its page records and then each object's record and arrays in page
// order: equal page records and equal objects in the same order make equal files.
TEST_F(EveryKindDocument, SavesReopensAndSavesAgainToTheSameBytesAndPixels)
{
    // Saved as built, before any drawing (as a tool writes templates), and then as the user saw
    // it: what a paint lays out comes back from the file alone.
    for (const bool drawnFirst : {false, true}) {
        SCOPED_TRACE(drawnFirst ? "saved after drawing" : "saved before drawing");
        if (drawnFirst)
            DrawPages(*m_doc);
        const QByteArray saved = m_doc->BuildDocumentData();
        CZeltoDoc reopened;
        const DocumentReadResult read = reopened.ReadDocumentData(saved, false, m_profile.Path(QString()));
        ASSERT_EQ(read.status, DocumentReadResult::Status::Ok) << read.detail.toStdString();
        EXPECT_EQ(read.nObjectsDropped, 0);
        ASSERT_EQ(reopened.GetPageCount(), m_doc->GetPageCount());
        QByteArray again = reopened.BuildDocumentData();
        ASSERT_EQ(again.size(), saved.size());
        // The scroll position is the view's: each page view lays it out again on opening.
        for (int p = 0; p < m_doc->GetPageCount(); ++p) {
            const qsizetype record = kHeaderSize + qsizetype(kPageRecordSize) * p;
            for (const int32_t word : {kScrollX, kScrollY})
                for (int b = 0; b < 4; ++b)
                    again[record + word + b] = saved[record + word + b];
        }
        const qsizetype objectsStart = kHeaderSize + qsizetype(kPageRecordSize) * m_doc->GetPageCount();
        EXPECT_TRUE(again.left(objectsStart) == saved.left(objectsStart)) << "page records differ";
        for (int p = 0; p < m_doc->GetPageCount(); ++p)
            for (const bool stored : {true, false})
                ExpectSameButKnown(*m_doc->GetPage(p), *reopened.GetPage(p), stored);

        // What the file holds comes back whole: the copy saved again and reopened draws every
        // page as the first reopened copy does, known differences or not.
        CZeltoDoc second;
        ASSERT_EQ(second.ReadDocumentData(reopened.BuildDocumentData(), false, m_profile.Path(QString())).status,
                  DocumentReadResult::Status::Ok);
        ASSERT_EQ(second.GetPageCount(), reopened.GetPageCount());
        for (int p = 0; p < reopened.GetPageCount(); ++p)
            EXPECT_TRUE(PageFromRest(*reopened.GetPage(p)) == PageFromRest(*second.GetPage(p)))
                << reopened.GetPage(p)->m_strPageName.ToQString().toStdString();
    }
}

TEST_F(EveryKindDocument, ExportsOpenInOtherReaders)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    ASSERT_FALSE(rsvg.isEmpty()) << "rsvg-convert is not installed (tools/install-deps.sh)";
    const QSize pageSize(m_doc->GetPage(0)->GetPageSize().cx, m_doc->GetPage(0)->GetPageSize().cy);
    for (int p = 0; p < m_doc->GetPageCount(); ++p) {
        CZeltoView& page = *m_doc->GetPage(p);
        SCOPED_TRACE(page.m_strPageName.ToQString().toStdString());
        const QImage drawn = RenderPageImage(page);
        ASSERT_FALSE(drawn.isNull());
        const QString png = m_profile.Path(QStringLiteral("page-%1.png").arg(p));
        const QString jpeg = m_profile.Path(QStringLiteral("page-%1.jpg").arg(p));
        ASSERT_TRUE(SavePageImage(drawn, png, "PNG"));
        ASSERT_TRUE(SavePageImage(drawn, jpeg, "JPEG"));
        QImage readPng = QImageReader(png).read();
        EXPECT_TRUE(readPng.convertToFormat(QImage::Format_RGB32) == drawn.convertToFormat(QImage::Format_RGB32));
        QImageReader jpegReader(jpeg);
        EXPECT_EQ(jpegReader.format(), QByteArray("jpeg"));
        EXPECT_EQ(jpegReader.read().size(), drawn.size());

        const QString svg = m_profile.Path(QStringLiteral("page-%1.svg").arg(p));
        const QString svgPng = m_profile.Path(QStringLiteral("page-%1-svg.png").arg(p));
        ASSERT_TRUE(ExportSvgPage(page, svg, FALSE, pageSize.width(), pageSize.height()));
        QString said;
        EXPECT_EQ(RunReader(rsvg, {QStringLiteral("-o"), svgPng, svg}, &said), 0) << said.toStdString();
        EXPECT_EQ(QImage(svgPng).size(), pageSize);
    }
}

TEST_F(EveryKindDocument, OutputToPdfGivesOnePagePerPageThatPopplerDraws)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm is not installed (poppler-utils, tools/install-deps.sh)";
    const QString path = m_profile.Path(QStringLiteral("every.qzp"));
    ASSERT_TRUE(m_doc->WriteDocumentFile(CString(path)));
    ASSERT_TRUE(m_doc->OpenDocumentPath(CString(path)));
    const int pages = m_doc->GetPageCount();
    m_doc->OnOutputPdf();
    const QString pdf = m_profile.Path(QStringLiteral("every.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    QString said;
    ASSERT_EQ(RunReader(pdftoppm, {QStringLiteral("-r"), QStringLiteral("10"), QStringLiteral("-png"), pdf,
                                   m_profile.Path(QStringLiteral("pdf"))},
                        &said),
              0)
        << said.toStdString();
    int drawn = 0;
    for (int p = 1; p <= pages; ++p)
        for (const QString& digits : {QStringLiteral("%1").arg(p), QStringLiteral("%1").arg(p, 2, 10, QChar('0')),
                                      QStringLiteral("%1").arg(p, 3, 10, QChar('0'))})
            if (!QImage(m_profile.Path(QStringLiteral("pdf-%1.png").arg(digits))).isNull()) {
                ++drawn;
                break;
            }
    EXPECT_EQ(drawn, pages);
}

// A well-formed enhanced metafile as the format lays it out, read without our own reader: a
// header record first with the " EMF" signature, the file's size and record count; records of
// at least 8 bytes, sized in whole words, filling the file exactly; an end-of-file record last.
std::string EmfFaults(const QByteArray& file)
{
    const auto word = [&file](qsizetype at) {
        uint32_t v = 0;
        for (int b = 3; b >= 0; --b)
            v = (v << 8) | uint8_t(file[at + b]);
        return v;
    };
    if (file.size() < 88 || word(0) != 1 || word(40) != 0x464D4520u)
        return "no header record";
    if (word(48) != uint32_t(file.size()))
        return "the header's size is not the file's";
    uint32_t records = 0, last = 0;
    qsizetype at = 0;
    while (at + 8 <= file.size()) {
        const uint32_t size = word(at + 4);
        if (size < 8 || size % 4 != 0 || size > uint32_t(file.size() - at))
            return "record " + std::to_string(records) + " has a bad size";
        last = word(at);
        at += size;
        ++records;
    }
    if (at != file.size())
        return "the records do not fill the file";
    if (records != word(52))
        return "the header counts " + std::to_string(word(52)) + " records, the file holds " + std::to_string(records);
    return last == 14 ? std::string() : "the last record is no end-of-file record";
}

TEST_F(EveryKindDocument, MetafileAndAnimatedGifExportsAreWellFormed)
{
    std::vector<QString> frames;
    for (int p = 0; p < m_doc->GetPageCount(); ++p) {
        CZeltoView& page = *m_doc->GetPage(p);
        SCOPED_TRACE(page.m_strPageName.ToQString().toStdString());
        const QString emf = m_profile.Path(QStringLiteral("page-%1.emf").arg(p));
        ASSERT_TRUE(page.SaveAsEmf(CString(emf)));
        QFile file(emf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(EmfFaults(bytes), std::string());
        std::vector<uint8_t> data(bytes.begin(), bytes.end());
        const std::unique_ptr<Emf::EnhMetaFile> read = Emf::EnhMetaFile::FromBytes(std::move(data));
        ASSERT_TRUE(read);
        EXPECT_GT(read->ForEachRecord([](const Emf::EmfRecord&) { return true; }), size_t(2));
        // Every tenth page becomes a frame of the animation, so the GIF stays small.
        if (p % 10 == 0) {
            frames.push_back(m_profile.Path(QStringLiteral("frame-%1.png").arg(p)));
            ASSERT_TRUE(SavePageImage(RenderPageImage(page), frames.back(), "PNG"));
        }
    }
    const QString gif = m_profile.Path(QStringLiteral("pages.gif"));
    CGifAnimationWriter writer;
    writer.m_nRepeat = 0;
    writer.m_nDelay = 50;
    ASSERT_TRUE(writer.Start(gif));
    ASSERT_TRUE(writer.SetSize(400, 550));
    for (const QString& frame : frames)
        ASSERT_TRUE(writer.AddFrame(new Gdiplus::Bitmap(frame)));
    ASSERT_TRUE(writer.Finish());
    int error = 0;
    GifFileType* read = DGifOpenFileName(QFile::encodeName(gif).constData(), &error);
    ASSERT_NE(read, nullptr) << GifErrorString(error);
    EXPECT_EQ(DGifSlurp(read), GIF_OK) << GifErrorString(read->Error);
    EXPECT_EQ(read->ImageCount, int(frames.size()));
    EXPECT_EQ(read->SWidth, 400);
    EXPECT_EQ(read->SHeight, 550);
    DGifCloseFile(read, &error);
}

} // namespace

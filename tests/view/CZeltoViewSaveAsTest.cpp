// Saving the page or its selection: Save As Image in each format with its transparent
// ground, Save as Symbol and Save as Brush records with their pictures, the page picture's
// size limit, and the Animated GIF command.
#include "DocumentPageFixture.h"

#include "core/AppFolder.h"
#include "core/LibraryRecordFiles.h"
#include "curves/CCurveObject.h"
#include "platform/gdi/EmfPlayer.h"
#include "platform/gdi/EnhMetaFile.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "shapes/CDrawObject.h"
#include "view/PageContextMenu.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <vector>

namespace {
class SaveAsTest : public DocumentPage {
public:
    void SetUp() override
    {
        DocumentPage::SetUp();
        InitAppFolders(m_dir.filePath(QStringLiteral("program")), m_dir.filePath(QStringLiteral("user")));
        m_previousSink = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            m_messages << r.text.ToQString();
            return (r.flags & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxSink(m_previousSink);
        InitAppFolders();
        DocumentPage::TearDown();
    }
    // A filled rectangle (kind 4, 1, 1).
    CDrawObject* AddShape(CRect r, COLORREF fill, bool selected)
    {
        auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, fill, r.left, r.top, r.right, r.bottom);
        m_view->AppendObject(shape);
        shape->m_bSelected = selected ? TRUE : FALSE;
        return shape;
    }
    CCurveObject* AddCurve(std::vector<Gdiplus::PointF> points, bool selected)
    {
        auto* curve = new CCurveObject(points.data(), int32_t(points.size()), CURVE_POLYLINE, 0, 1.0f, 0, 0, 0);
        m_view->AppendObject(curve);
        curve->m_bSelected = selected ? TRUE : FALSE;
        return curve;
    }
    // Answers the next save dialog with `name` in the test folder and the filter `index`.
    QString Answer(const QString& name, int index)
    {
        const QString path = m_dir.filePath(name);
        SetFileDialogRunner([path, index](FileDialogRequest& request) {
            request.chosen = QStringList{path};
            request.filterIndex = index;
            return true;
        });
        return path;
    }
    QString User(const QString& relative) const { return m_dir.filePath(QStringLiteral("user/") + relative); }
    QString Program(const QString& relative) const { return m_dir.filePath(QStringLiteral("program/") + relative); }

    QStringList m_messages;
    MessageBoxSink m_previousSink;
};
}

TEST_F(SaveAsTest, SaveAsImageWritesTheChosenFormatAddingTheExtensionOnlyWhenMissing)
{
    AddShape(CRect(100, 100, 300, 200), RGB(200, 40, 40), false);
    const struct {
        const char* typed;
        int filter;
        const char* written;
        const char* format;
    } kCases[] = {
        {"page", 1, "page.bmp", "bmp"},       {"photo.JPG", 2, "photo.JPG", "jpeg"}, {"plan.png", 5, "plan.png", "png"},
        {"plan", 5, "plan.png", "png"},       {"anim", 4, "anim.gif", "gif"},        {"page.png", 1, "page.png.bmp", "bmp"},
    };
    for (const auto& c : kCases) {
        Answer(QString::fromLatin1(c.typed), c.filter);
        m_view->OnSaveAsImage();
        const QString path = m_dir.filePath(QString::fromLatin1(c.written));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.written;
        const QImage image = reader.read();
        // The page and the objects' area, grown by 2 on every side.
        EXPECT_EQ(image.size(), QSize(804, 1104)) << c.written;
        // GIF keeps the page's own colours.
        EXPECT_NEAR(qRed(image.pixel(200, 150)), 200, 6) << c.written;
    }
    EXPECT_FALSE(QFile::exists(m_dir.filePath("plan.png.png")));
    // The SVG filter writes the page as SVG.
    Answer(QStringLiteral("drawing"), 3);
    m_view->OnSaveAsImage();
    QFile svg(m_dir.filePath("drawing.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray svgText = svg.readAll();
    EXPECT_TRUE(svgText.contains("<svg")) << svgText.left(300).constData();
    EXPECT_FALSE(m_view->m_bSelectionOnly);
    EXPECT_FALSE(m_view->m_bOutputRender);
    // "plan" only became plan.png after the dialog, which asked about "plan": asked now.
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("plan.png already exists."))) << m_messages[0].toStdString();

    // Cancelled: nothing is written.
    SetFileDialogRunner([](FileDialogRequest&) { return false; });
    const int before = int(QDir(m_dir.path()).entryList(QDir::Files).size());
    m_view->OnSaveAsImage();
    EXPECT_EQ(int(QDir(m_dir.path()).entryList(QDir::Files).size()), before);
}

TEST_F(SaveAsTest, PngAndGifGetATransparentGroundAndASelectionDrawsAloneOverThePage)
{
    AddShape(CRect(100, 100, 300, 200), RGB(30, 90, 200), true);
    AddShape(CRect(400, 400, 500, 500), RGB(255, 255, 255), true);   // white inside: transparent too
    AddShape(CRect(100, 600, 300, 700), RGB(20, 160, 40), false);    // not selected: not drawn
    for (const char* name : {"sel.png", "sel.gif"}) {
        Answer(QString::fromLatin1(name), QByteArray(name).endsWith("png") ? 5 : 4);
        m_view->OnSaveAsImage();
        const QImage image(m_dir.filePath(QString::fromLatin1(name)));
        ASSERT_EQ(image.size(), QSize(804, 1104)) << name;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name;
        EXPECT_EQ(qAlpha(image.pixel(452, 452)), 0) << name;
        EXPECT_EQ(qAlpha(image.pixel(202, 152)), 255) << name;
        EXPECT_LT(qRed(image.pixel(202, 152)), 80) << name;
        EXPECT_EQ(qAlpha(image.pixel(202, 652)), 0) << name;
    }
    // JPEG keeps its white ground.
    Answer(QStringLiteral("sel.jpg"), 2);
    m_view->OnSaveAsImage();
    const QImage jpeg(m_dir.filePath("sel.jpg"));
    EXPECT_GT(qRed(jpeg.pixel(5, 5)), 245);
    EXPECT_GT(qRed(jpeg.pixel(202, 652)), 245);
}

namespace {
// The metafile read back by our reader and played at its own size: the picture, and where the
// page point (0, 0) falls on it.
struct PlayedBack {
    QImage image;
    QPointF origin;
};
PlayedBack PlayBack(const QString& path)
{
    PlayedBack out;
    std::unique_ptr<Emf::EnhMetaFile> metafile(GetEnhMetaFileW(path));
    if (!metafile)
        return out;
    const double w = metafile->FramePixelsWidth(), h = metafile->FramePixelsHeight();
    Gdiplus::Bitmap bitmap(int(w + 0.5), int(h + 0.5));
    {
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
        Emf::PlayEnhMetaFile(&graphics, *metafile, Gdiplus::RectF(0, 0, float(w), float(h)));
    }
    out.image = bitmap.GetNativeImage()->copy();
    out.origin = QPointF(-metafile->Frame().left * metafile->PixelsPerHimetricX(),
                         -metafile->Frame().top * metafile->PixelsPerHimetricY());
    return out;
}
}

TEST_F(SaveAsTest, TheEnhancedMetafileReadsBackWithThePageOrOnlyTheSelection)
{
    AddShape(CRect(100, 100, 300, 200), RGB(220, 20, 20), false);
    CDrawObject* green = AddShape(CRect(400, 400, 500, 500), RGB(20, 180, 20), false);
    Answer(QStringLiteral("page"), 6);
    m_view->OnSaveAsImage();
    const PlayedBack page = PlayBack(m_dir.filePath("page.emf"));
    ASSERT_FALSE(page.image.isNull());
    // As large as what is drawn: both shapes with their outlines, no more.
    EXPECT_NEAR(page.image.width(), 401, 4);
    EXPECT_NEAR(page.image.height(), 401, 4);
    auto at = [](const PlayedBack& p, int x, int y) { return p.image.pixel(QPoint(int(p.origin.x()) + x, int(p.origin.y()) + y)); };
    EXPECT_EQ(at(page, 200, 150), qRgb(220, 20, 20));
    EXPECT_EQ(at(page, 450, 450), qRgb(20, 180, 20));
    EXPECT_EQ(at(page, 350, 300), qRgb(255, 255, 255));

    // With a selection only the selected objects are recorded.
    green->m_bSelected = TRUE;
    Answer(QStringLiteral("green.emf"), 6);
    m_view->OnSaveAsImage();
    const PlayedBack selection = PlayBack(m_dir.filePath("green.emf"));
    ASSERT_FALSE(selection.image.isNull());
    EXPECT_NEAR(selection.image.width(), 101, 4);
    EXPECT_EQ(at(selection, 450, 450), qRgb(20, 180, 20));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("green.emf.emf")));
    // Only a name ending in "emf" is recorded.
    EXPECT_FALSE(m_view->SaveAsEmf(CString(m_dir.filePath("page.png"))));
    EXPECT_FALSE(m_view->SaveAsEmf(CString()));
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(SaveAsTest, FarObjectsAreWrittenWholeAndADrawingNoPictureHoldsGivesThePageWithAReason)
{
    // A 1920 x 1076 page; the picture is the page and the objects' area grown by 2.
    struct Case {
        const char* what;
        std::vector<CRect> shapes;
        int filter;   // 1 BMP, 2 JPEG, 5 PNG
        const char* name;
        QSize size;
        QPoint farPixel;   // a pixel of the last shape, on the picture
        const char* note;  // what the message says, or null for none
    };
    const Case cases[] = {
        {"a shape at (9000, 7000)", {CRect(9000, 7000, 9100, 7100)}, 5, "far", QSize(9104, 7104), QPoint(9052, 7052),
         nullptr},
        {"a shape past 30,000 to the right", {CRect(29900, 500, 30096, 600)}, 1, "wide", QSize(30100, 1080),
         QPoint(30000, 552), nullptr},
        {"drawings clamped at a million", {CRect(-1000000, -1000000, -999900, -999900), CRect(900, 500, 1000, 600)}, 5,
         "clamped", QSize(1924, 1080), QPoint(952, 552), "1 of 2 objects reach past the page"},
        {"wider than JPEG takes", {CRect(70000, 500, 70100, 600), CRect(900, 500, 1000, 600)}, 2, "wide jpeg",
         QSize(1924, 1080), QPoint(952, 552), "1 of 2 objects reach past the page"},
    };
    // The test reads back pictures larger than Qt reads by default.
    const int readLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_view->ClearPage();
        m_view->SetPageSize(1920, 1076);
        for (const CRect& r : c.shapes)
            AddShape(r, RGB(200, 40, 40), false);
        m_messages.clear();
        const QString path = Answer(QString::fromLatin1(c.name), c.filter);
        m_view->OnSaveAsImage();
        const QString written = path + (c.filter == 5 ? ".png" : c.filter == 2 ? ".jpg" : ".bmp");
        const QImage image(written);
        ASSERT_EQ(image.size(), c.size);
        EXPECT_NEAR(qRed(image.pixel(c.farPixel)), 200, 6);
        EXPECT_NEAR(qGreen(image.pixel(c.farPixel)), 40, 6);
        if (!c.note) {
            EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(' ').toStdString();
            continue;
        }
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages[0].contains(QStringLiteral("holds the page only"))) << m_messages[0].toStdString();
        EXPECT_TRUE(m_messages[0].contains(QString::fromLatin1(c.note))) << m_messages[0].toStdString();
    }
    QImageReader::setAllocationLimit(readLimit);
}

TEST_F(SaveAsTest, SaveAsSymbolAppendsRecordsFromTheSelectionsCorner)
{
    AddShape(CRect(100, 50, 200, 120), RGB(200, 0, 0), true);
    AddShape(CRect(500, 500, 600, 600), RGB(0, 200, 0), false);
    const QString library = Program(QStringLiteral("Symbols/MyCreation.sbm"));
    m_view->OnSaveAsSymbol();
    m_view->OnSaveAsSymbol();
    // A new library counts as holding id 1: the first record is 2, the next 3.
    EXPECT_TRUE(QFile::exists(User(QStringLiteral("Symbols/MyCreation.sbm"))));
    EXPECT_FALSE(QFile::exists(library));
    EXPECT_EQ(GetMaxSymbolRecordId(CString(library)), 3);
    ASSERT_GT(ReadSymbolRecord(CString(library), 2), 0);
    ASSERT_EQ(g_symbolRecord.count, 4);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int i = 0; i < g_symbolRecord.count; ++i) {
        minX = std::min(minX, g_symbolRecord.points[i].X);
        minY = std::min(minY, g_symbolRecord.points[i].Y);
        maxX = std::max(maxX, g_symbolRecord.points[i].X);
        maxY = std::max(maxY, g_symbolRecord.points[i].Y);
    }
    EXPECT_NEAR(minX, 0.0f, 0.01f);
    EXPECT_NEAR(minY, 0.0f, 0.01f);
    EXPECT_NEAR(maxX, 100.0f, 0.01f);
    EXPECT_NEAR(maxY, 70.0f, 0.01f);
    // Each record has its preview of the selected objects.
    for (const char* preview : {"Symbols/MyCreation/2.png", "Symbols/MyCreation/3.png"}) {
        const QImage image(User(QString::fromLatin1(preview)));
        ASSERT_FALSE(image.isNull()) << preview;
        EXPECT_EQ(qAlpha(image.pixel(552, 552)), 0) << preview;
        EXPECT_EQ(qAlpha(image.pixel(152, 87)), 255) << preview;
    }
    EXPECT_FALSE(m_view->m_bSelectionOnly);

    // A selected text and no shape or curve: a record with no points.
    m_view->DeselectAll();
    CDiagramObject* text = CZeltoView::MakeTextObject(CString("words"), CRect(10, 10, 90, 40));
    m_view->AppendObject(text);
    text->m_bSelected = TRUE;
    m_view->OnSaveAsSymbol();
    ASSERT_GT(ReadSymbolRecord(CString(library), 4), 0);
    EXPECT_EQ(g_symbolRecord.count, 0);
}

TEST_F(SaveAsTest, SaveAsBrushNumbersThumbnailsPerLibraryAndKeepsTheCurvesBox)
{
    const struct {
        UINT command;
        const char* library;
        const char* thumbnail;
    } kCases[] = {
        {33830, "Brushes/Artistic/Artistic.bsh", "Brushes/Artistic/1.png"},
        {33829, "Brushes/Bristle/bristle.bsh", "Brushes/Bristle/11.png"},
        {33831, "Brushes/Scatter/Scatter.bsh", "Brushes/Scatter/21.png"},
    };
    AddCurve({{100, 100}, {160, 140}, {220, 110}}, true);
    AddCurve({{130, 90}, {150, 200}}, true);
    AddShape(CRect(400, 400, 450, 450), RGB(0, 0, 200), true);  // drawn, not recorded
    for (const auto& c : kCases) {
        m_view->OnCmdMsg(c.command, CmdMsgKind::Execute, nullptr);
        EXPECT_TRUE(QFile::exists(User(QString::fromLatin1(c.thumbnail)))) << c.thumbnail;
        const CString library(Program(QString::fromLatin1(c.library)));
        EXPECT_EQ(GetMaxBrushRecordId(library), 1) << c.library;
        std::vector<Gdiplus::PointF> points(kMaxRecordPoints);
        std::vector<BYTE> types(kMaxRecordPoints);
        float w = 0, h = 0;
        EXPECT_EQ(ReadBrushRecord(library, 1, points.data(), types.data(), &w, &h), 5) << c.library;
        EXPECT_FLOAT_EQ(w, 120.0f);
        EXPECT_FLOAT_EQ(h, 110.0f);
        // The outlines lie in the box from its corner.
        for (int i = 0; i < 5; ++i) {
            EXPECT_GE(points[size_t(i)].X, -0.01f);
            EXPECT_GE(points[size_t(i)].Y, -0.01f);
        }
        EXPECT_NEAR(points[0].X, 0.0f, 0.01f);
        EXPECT_NEAR(points[0].Y, 10.0f, 0.01f);
    }
    // The thumbnail of the second artistic brush is 2.png, its record 2.
    m_view->OnSaveAsArtisticBrush();
    EXPECT_TRUE(QFile::exists(User(QStringLiteral("Brushes/Artistic/2.png"))));

    // Only shapes selected: a thumbnail and a record with no points.
    m_view->DeselectAll();
    AddShape(CRect(10, 10, 60, 60), RGB(0, 120, 0), true);
    m_view->OnSaveAsScatterBrush();
    EXPECT_TRUE(QFile::exists(User(QStringLiteral("Brushes/Scatter/22.png"))));
    const CString scatter(Program(QStringLiteral("Brushes/Scatter/Scatter.bsh")));
    EXPECT_EQ(GetMaxBrushRecordId(scatter), 2);
    float w = -1, h = -1;
    EXPECT_EQ(ReadBrushRecord(scatter, 2, nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(h, 0.0f);
}

TEST_F(SaveAsTest, TheCommandsRunFromThePageAndItsContextMenus)
{
    // Animated GIF opens the generator.
    QString opened;
    const DialogRunner previous = SetDialogRunner([&opened](CDialog& dialog) {
        opened = dialog.windowTitle();
        dialog.EndDialog(IDCANCEL);
    });
    m_view->OnCmdMsg(33963, CmdMsgKind::Execute, nullptr);
    SetDialogRunner(previous);
    EXPECT_EQ(opened, QStringLiteral("Animated GIF Generator"));

    // Save as Symbol and Save as Brush where the curve, shape and selection menus offer them.
    auto find = [](int popup, const char* text) -> const ContextMenuItem* {
        for (const ContextMenuItem& item : FindContextMenuPopup(popup)->items)
            if (item.text && QByteArray(item.text) == text)
                return &item;
        return nullptr;
    };
    for (int popup : {kMenuCurveObject, kMenuDrawObject, kMenuMultiSelection}) {
        const ContextMenuItem* symbol = find(popup, "Save as Symbol");
        ASSERT_NE(symbol, nullptr) << popup;
        EXPECT_EQ(symbol->id, 33659u);
        ASSERT_NE(find(popup, "Save as Image"), nullptr) << popup;
    }
    for (int popup : {kMenuCurveObject, kMenuMultiSelection}) {
        const ContextMenuItem* brush = find(popup, "Save as Brush");
        ASSERT_NE(brush, nullptr) << popup;
        std::vector<UINT> ids;
        for (const ContextMenuItem& item : brush->items)
            ids.push_back(item.id);
        EXPECT_EQ(ids, (std::vector<UINT>{33830, 33829, 33831})) << popup;
    }
}

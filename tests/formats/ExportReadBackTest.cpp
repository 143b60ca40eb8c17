// Pages exported to SVG and to EMF, read back by our own import and drawn by the other
// programs installed here (rsvg-convert, Inkscape; those missing are skipped and said), and
// their ink held against our own picture of the page: which pixels are covered, and the
// colour of named areas. Set ZELTO_FIXTURE_OUT to a folder to keep every picture.
#include "ExportFixturePages.h"
#include "ExportReaders.h"
#include "core/ObjectStyleTypes.h"
#include "document/ExportSvgFile.h"
#include "document/ImportMetafileFile.h"
#include "platform/gdi/EnhMetaFile.h"
#include "document/PageImage.h"
#include "shapes/CDrawObject.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "tools/ImportPage.h"
#include "tools/SeedDocuments.h"
#include "view/CZeltoView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int kPageWidth = 400, kPageHeight = 300;

// An area whose mean colour must agree with our page's within `distance` (0 to 255).
struct Probe {
    QRect area;
    double distance;
};

struct PageRow {
    const char* what;
    std::function<void(CZeltoView&, const QString& folder)> fill;
    double maskTolerance;   // share of covered pixels that may disagree (reach 3)
    std::vector<Probe> probes;
    bool importDrawsIt = true;   // false: our import has no object that draws it so
};

CDrawObject* AddShape(CZeltoView& page, int kind, CRect r, COLORREF fill)
{
    auto* shape = new CDrawObject(4, 1, kind, 2.0f, 0, RGB(20, 20, 20), TRUE, fill, r.left, r.top, r.right, r.bottom);
    shape->m_strId = CString(QStringLiteral("s%1").arg(page.m_objects.GetCount()));
    page.m_objects.AddTail(shape);
    return shape;
}

// Text art as the seed document places it: a plain text with a soft shadow, neither filled
// nor outlined, or turned into a 3D model.
CTextArtObject* AddUnfilledTextArt(CZeltoView& page, int effect, int mode3D)
{
    auto* art = new CTextArtObject;
    art->m_strText = CString(QStringLiteral("Seed art"));
    art->m_strFontFace = CString(QStringLiteral("Liberation Sans"));
    art->m_nFontSize = 60;
    art->m_rcBounds = CRect(20, 40, 380, 160);
    art->m_nArtStyle = 1;
    art->m_nEffect = effect;
    art->m_nShadowOffsetX = art->m_nShadowOffsetY = 4;
    art->m_n3DMode = mode3D;
    page.m_objects.AddTail(art);
    return art;
}

CTextObject* AddText(CZeltoView& page, CRect r, int align, const char* text)
{
    auto* t = new CTextObject;
    t->m_rcBounds = r;
    t->m_strText = CString(QString::fromUtf8(text));
    t->m_strFontFace = CString("Liberation Sans");
    t->m_nFontSize = 20;
    t->m_nAlign = align;
    t->m_strId = CString(QStringLiteral("t%1").arg(page.m_objects.GetCount()));
    page.m_objects.AddTail(t);
    return t;
}

// A texture picture of one colour with darker dots, as a texture file is.
QString WriteTexture(const QString& folder)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(40, 160, 90));
    for (int i = 0; i < 16; i += 4)
        image.setPixel(i, i, qRgb(20, 120, 60));
    const QString path = QDir(folder).filePath(QStringLiteral("texture.png"));
    image.save(path);
    return path;
}

const std::vector<PageRow>& SvgRows()
{
    static const std::vector<PageRow> rows = {
        {"texture, pattern and conical fills in their own colour",
         [](CZeltoView& page, const QString& folder) {
             CDrawObject* texture = AddShape(page, 1, CRect(20, 20, 120, 120), RGB(40, 160, 90));
             texture->m_nFillType = FILL_TEXTURE;
             texture->m_strTextureFile = CString(WriteTexture(folder));
             // A hatch of a darker red on the fill colour.
             CDrawObject* pattern = AddShape(page, 1, CRect(150, 20, 250, 120), RGB(220, 70, 70));
             pattern->m_nFillType = FILL_PATTERN;
             pattern->m_nPattern = 55;
             pattern->m_clrFill2 = RGB(170, 40, 40);
             // A fan from the fill colour to a lighter blue.
             CDrawObject* conical = AddShape(page, 1, CRect(280, 20, 380, 120), RGB(60, 60, 200));
             conical->m_nFillType = FILL_CONICAL_GRADIENT;
             conical->m_clrFill2 = RGB(100, 100, 230);
         },
         0.03,
         {{QRect(40, 40, 60, 60), 40}, {QRect(170, 40, 60, 60), 40}, {QRect(300, 40, 60, 60), 40}}},
        {"a radial fill: a disc of the stops on the fill colour, and one without radius",
         [](CZeltoView& page, const QString&) {
             CDrawObject* disc = AddShape(page, 1, CRect(20, 20, 220, 220), RGB(255, 220, 0));
             disc->m_nFillType = FILL_RADIAL_GRADIENT;
             disc->m_ptGradientCenter = Gdiplus::PointF(120.0f, 120.0f);
             disc->m_fGradientRadius = 60.0f;
             disc->m_gradient.nCount = 2;
             disc->m_gradient.aColors[0] = 0xFF0000FFu;   // the rim
             disc->m_gradient.aColors[1] = 0xFFFF0000u;   // the centre
             disc->m_gradient.aPositions[1] = 1.0f;
             // As the seed document has it: no centre, no radius, black stops.
             CDrawObject* seed = AddShape(page, 3, CRect(250, 20, 370, 110), RGB(200, 120, 40));
             seed->m_nFillType = FILL_RADIAL_GRADIENT;
             seed->m_gradient.nCount = 3;
             seed->m_gradient.aPositions[1] = 0.5f;
             seed->m_gradient.aPositions[2] = 1.0f;
         },
         0.03,
         {{QRect(112, 112, 16, 16), 40},   // the centre: red
          {QRect(120 + 48, 116, 8, 8), 50}, // near the rim: blue
          {QRect(30, 30, 20, 20), 20},     // outside the disc: the fill colour
          {QRect(290, 50, 40, 30), 20}}},
        {"text art neither filled nor outlined that paints a soft shadow",
         [](CZeltoView& page, const QString&) { AddUnfilledTextArt(page, 1, 0); }, 0.25,
         {{QRect(20, 40, 360, 120), 25}}},
        {"text art neither filled nor outlined in 3D",
         // The model stands a little off the letters' outline the file is given.
         [](CZeltoView& page, const QString&) { AddUnfilledTextArt(page, 0, 1); }, 0.35,
         {{QRect(20, 40, 360, 120), 25}}},
        {"a paragraph laid out at the left, line by line",
         [](CZeltoView& page, const QString&) {
             AddText(page, CRect(20, 20, 320, 120), 3, "Seed text that wraps over\r\nmore than one line.");
         },
         0.2, {{QRect(20, 20, 300, 30), 25}, {QRect(20, 50, 300, 30), 25}, {QRect(20, 80, 300, 40), 10}}},
        // As the seed document's second text has it: on a curve shape without a path, so the
        // page paints nothing of it. Our import keeps such a text to be seen.
        {"a text on a curve the page paints nothing of",
         [](CZeltoView& page, const QString&) {
             CTextObject* curved = AddText(page, CRect(20, 150, 220, 290), 3, "Seed text that wraps over\r\nmore.");
             curved->m_nTextMode = 2;
         },
         0.0, {{QRect(0, 0, 400, 300), 0}}, false},
        {"centred and right-aligned lines",
         [](CZeltoView& page, const QString&) {
             AddText(page, CRect(20, 20, 380, 90), 1, "Centred first\r\nand second");
             AddText(page, CRect(20, 150, 380, 240), 2, "Right first\r\nand second");
         },
         0.2,
         {{QRect(20, 20, 120, 60), 10}, {QRect(140, 20, 120, 60), 25}, {QRect(20, 150, 200, 90), 10},
          {QRect(260, 150, 120, 60), 25}}},
        {"a turned text and a text round a circle",
         [](CZeltoView& page, const QString&) {
             AddText(page, CRect(20, 20, 200, 80), 0, "Turned text")->m_nRotation = 20;
             CTextObject* round = AddText(page, CRect(220, 60, 380, 220), 0, "Round and round we go");
             round->m_nTextMode = 2;
             round->m_nWrapTextShape = 5;
         },
         // Our import reads letters set round a circle as one line of text: its picture is
         // not held against the page's.
         0.3, {{QRect(20, 20, 180, 100), 25}, {QRect(220, 60, 160, 160), 25}}, false},
        {"a table's title and cells inside their boxes",
         [](CZeltoView& page, const QString&) {
             auto table = ExportTable(1, TRUE, FALSE, CRect(20, 20, 320, 150));
             page.m_objects.AddTail(table.release());
         },
         0.2, {{QRect(20, 20, 300, 30), 25}, {QRect(20, 50, 300, 100), 25}}},
    };
    return rows;
}

class ExportReadBack : public ::testing::Test {
protected:
    // Our page's picture and its SVG and EMF files, written into the test's folder.
    void Build(const PageRow& row)
    {
        FreePageObjects(m_page);
        m_page.m_layers[0].szName = CString("Layer 1");
        m_page.SetPageSize(kPageWidth, kPageHeight);
        row.fill(m_page, m_dir.path());
        m_ours = RenderPageArea(m_page, CRect(0, 0, kPageWidth, kPageHeight)).convertToFormat(QImage::Format_RGB32);
        Keep(m_ours, row.what, "page");
    }
    ~ExportReadBack() override { FreePageObjects(m_page); }

    void Keep(const QImage& image, const char* what, const char* reader) const
    {
        const QString folder = qEnvironmentVariable("ZELTO_FIXTURE_OUT");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(QString::fromLatin1(what).replace(u' ', u'-').left(40) + u'.' +
                                             QString::fromLatin1(reader).replace(u' ', u'-') + QStringLiteral(".png")));
    }

    // The reader's picture against ours, pixel masks and probes.
    void Compare(const PageRow& row, const QImage& theirs, const char* reader) const
    {
        ASSERT_FALSE(theirs.isNull()) << row.what << " / " << reader;
        ASSERT_EQ(theirs.size(), m_ours.size()) << row.what << " / " << reader;
        Keep(theirs, row.what, reader);
        const double d = MaskDisagreement(m_ours, theirs, 3);
        EXPECT_LE(d, row.maskTolerance) << row.what << " / " << reader;
        for (const Probe& p : row.probes) {
            const double distance = ColourDistance(MeanColourOf(m_ours, p.area), MeanColourOf(theirs, p.area));
            EXPECT_LE(distance, p.distance) << row.what << " / " << reader << " at " << p.area.x() << "," << p.area.y();
        }
    }

    // Our own import of the file onto an empty page, drawn as the page export draws it.
    QImage ImportedSvg(const QString& path) const
    {
        CZeltoView page;
        QString why;
        if (!ImportDrawingPage(page, path, &why))
            return QImage();
        const QImage image = RenderPageArea(page, CRect(0, 0, kPageWidth, kPageHeight)).convertToFormat(QImage::Format_RGB32);
        FreePageObjects(page);
        return image;
    }

    QTemporaryDir m_dir;
    CZeltoView m_page;
    QImage m_ours;
};

TEST_F(ExportReadBack, SvgFilesShowWhatThePageShows)
{
    const OtherReader others[] = {Rsvg(), Inkscape()};
    for (const OtherReader& r : others)
        if (r.program.isEmpty())
            std::printf("%s is not installed: its reading of the SVG files is not checked\n", r.name);
    for (const PageRow& row : SvgRows()) {
        Build(row);
        const QString svg = m_dir.filePath(QStringLiteral("page.svg"));
        QString why;
        ASSERT_TRUE(ExportSvgPage(m_page, svg, FALSE, kPageWidth, kPageHeight, &why)) << why.toStdString();
        if (row.importDrawsIt)
            Compare(row, ImportedSvg(svg), "our import");
        for (const OtherReader& r : others) {
            if (r.program.isEmpty())
                continue;
            Compare(row, DrawWith(r, svg, &why), r.name);
        }
    }
}

// Pictures of a metafile stand wherever its reader puts them: they are held against our page
// with the corners of their ink together.
void CompareInk(const QImage& ours, const QImage& theirs, double tolerance, const std::string& what)
{
    ASSERT_FALSE(theirs.isNull()) << what;
    const QRect a = InkBounds(ours), b = InkBounds(theirs);
    ASSERT_FALSE(b.isNull()) << what << ": no ink";
    EXPECT_NEAR(a.width(), b.width(), 4) << what << ": " << a.width() << " wide against " << b.width();
    EXPECT_NEAR(a.height(), b.height(), 4) << what << ": " << a.height() << " high against " << b.height();
    const QSize size(std::max(a.width(), b.width()) + 8, std::max(a.height(), b.height()) + 8);
    auto cut = [&](const QImage& image, const QRect& ink) {
        QImage part(size, QImage::Format_RGB32);
        part.fill(Qt::white);
        QPainter painter(&part);
        painter.drawImage(QPoint(4, 4), image, QRect(ink.topLeft(), size - QSize(8, 8)));
        return part;
    };
    EXPECT_LE(MaskDisagreement(cut(ours, a), cut(theirs, b), 3), tolerance) << what;
}

std::unique_ptr<Emf::EnhMetaFile> ReadEmf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    return Emf::EnhMetaFile::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST_F(ExportReadBack, EmfFilesHoldWhatThePageShows)
{
    const OtherReader inkscape = Inkscape();
    if (inkscape.program.isEmpty())
        std::printf("Inkscape is not installed: its reading of the EMF files is not checked\n");
    // The connector page of the seed documents: every type and its label.
    const PageRow connectors{"connectors", [](CZeltoView& page, const QString&) { seeds::AddConnectors(page, 0); },
                             0.1, {}};
    Build(connectors);
    // Wide enough for the arrowheads that reach past the connectors' bounds.
    m_ours = RenderPageArea(m_page, CRect(0, 0, 760, 760)).convertToFormat(QImage::Format_RGB32);
    Keep(m_ours, "connectors", "page");
    const QString emf = m_dir.filePath(QStringLiteral("page.emf"));
    ASSERT_TRUE(m_page.SaveAsEmf(CString(emf)));
    {
        CZeltoView page;
        page.SetPageSize(kPageWidth, kPageHeight);
        CPageViewServices* previous = g_pActiveView;
        g_pActiveView = &page;
        ImportMetafileInto(page, CString(emf));
        g_pActiveView = previous;
        const QImage imported = RenderPageImage(page);
        Keep(imported, "connectors", "our import");
        CompareInk(m_ours, imported.convertToFormat(QImage::Format_RGB32), 0.1, "connectors / our import");
        FreePageObjects(page);
    }
    QString why;
    if (!inkscape.program.isEmpty()) {
        const QImage drawn = DrawWith(inkscape, emf, &why);
        Keep(drawn, "connectors", "Inkscape");
        CompareInk(m_ours, drawn, 0.1, "connectors / Inkscape");
    }

    // A page that draws nothing: a picture of the page's area that Inkscape opens.
    const PageRow empty{"empty page", [](CZeltoView&, const QString&) {}, 0.0, {}};
    Build(empty);
    ASSERT_TRUE(m_page.SaveAsEmf(CString(emf)));
    const std::unique_ptr<Emf::EnhMetaFile> read = ReadEmf(emf);
    ASSERT_TRUE(read);
    EXPECT_NEAR(double(read->Frame().right - read->Frame().left), kPageWidth * 2540.0 / 96, 30);
    EXPECT_NEAR(double(read->Frame().bottom - read->Frame().top), kPageHeight * 2540.0 / 96, 30);
    if (!inkscape.program.isEmpty()) {
        const QImage drawn = DrawWith(inkscape, emf, &why);
        ASSERT_FALSE(drawn.isNull()) << why.toStdString();
        EXPECT_EQ(drawn.size(), QSize(kPageWidth, kPageHeight));
        EXPECT_TRUE(InkBounds(drawn).isNull());
    }
}

} // namespace

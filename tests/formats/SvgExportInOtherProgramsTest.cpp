// Our SVG export as other programs read it: a page exported, drawn by rsvg-convert and probed
// where the page paints; and the solid fill and outline that text art is given.
#include "ExportFixturePages.h"
#include "core/ObjectStyleTypes.h"
#include "document/ExportSvgFile.h"
#include "formats/CElement.h"
#include "formats/svg/SvgExport.h"
#include "shapes/CDrawObject.h"
#include "text/CTextArtObject.h"
#include "view/CZeltoView.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Text art as the tool places it: red letters with a black outline.
CTextArtObject* PlacedTextArt(const CRect& bounds)
{
    auto* art = new CTextArtObject();
    art->m_strText = CString("WORD");
    art->m_strFontFace = CString("Arial");
    art->m_nFontSize = 60;
    art->m_rcBounds = bounds;
    art->m_nAlign = 1;
    art->m_nFillType = FILL_SOLID;
    art->m_bFilled = TRUE;
    art->m_clrFill = RGB(255, 0, 0);
    art->m_bNoOutline = FALSE;
    return art;
}

// The "style" text ExportSvgObject gives the object.
std::string StyleOf(CDiagramObject& object)
{
    CElement e(QStringLiteral("path"));
    ExportSvgObject(&object, &e, nullptr);
    return e.GetAttributeString(QStringLiteral("style")).toStdString();
}

int CountPixels(const QImage& image, const CRect& r, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace

TEST(SvgExportInOtherPrograms, DefaultFillsAndTextArtShowWhereThePagePaintsThem)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert is not installed";
    CZeltoView page;
    page.m_layers[0].szName = CString("Layer 1");
    page.SetPageSize(400, 300);
    // Fill type 0, as the starter templates' shapes have it: painted as the solid colour.
    auto* shape = new CDrawObject(4, 1, 1, 3.0f, 0, RGB(0, 0, 0), TRUE, RGB(220, 240, 220), 20, 20, 180, 120);
    shape->m_nFillType = FILL_SOLID_DEFAULT;
    page.m_objects.AddTail(shape);
    const CRect artBox(20, 150, 380, 280);
    page.m_objects.AddTail(PlacedTextArt(artBox));
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("page.svg")), png = dir.filePath(QStringLiteral("page.png"));
    QString why;
    ASSERT_TRUE(ExportSvgPage(page, svg, FALSE, 400, 300, &why)) << why.toStdString();
    FreePageObjects(page);
    ASSERT_EQ(QProcess::execute(rsvg, {QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-o"), png, svg}), 0);
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(400, 300));
    // The shape's inside is its own colour, exactly.
    EXPECT_EQ(image.pixel(100, 70), qRgb(220, 240, 220));
    EXPECT_EQ(image.pixel(20, 70), qRgb(0, 0, 0)) << "its outline";
    // The letters are red inside a black outline, in the object's box and nowhere else.
    const int red = CountPixels(image, artBox, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; });
    const int dark = CountPixels(image, artBox, [](QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; });
    EXPECT_GT(red, 1000);
    EXPECT_GT(dark, 200);
    EXPECT_EQ(CountPixels(image, CRect(0, 125, 400, 145), [](QRgb p) { return p != qRgb(255, 255, 255); }), 0);
}

TEST(SvgExportInOtherPrograms, TextArtIsGivenTheFillAndOutlineItPaints)
{
    struct Case {
        const char* what;
        void (*set)(CTextArtObject&);
        const char* fill;     // the fill the style must carry
        const char* stroke;   // the stroke it must carry
    };
    const Case cases[] = {
        {"placed by the tool", [](CTextArtObject&) {}, "fill:#ff0000;fill-opacity:1.000000;", "stroke:#000000;"},
        {"filled but not outlined", [](CTextArtObject& a) { a.m_bNoOutline = TRUE; }, "fill:#ff0000;", "stroke:none;"},
        {"standard style unfilled", [](CTextArtObject& a) { a.m_bFilled = FALSE; }, "fill:none;", "stroke:#000000;"},
        // The outlined styles fill and outline whatever the flags say.
        {"outlined style",
         [](CTextArtObject& a) {
             a.m_nArtStyle = 2;
             a.m_bFilled = FALSE;
             a.m_bNoOutline = TRUE;
         },
         "fill:#ff0000;", "stroke:#000000;"},
        // Neither filled nor outlined, but painted: in the colours the page paints.
        {"a soft shadow paints the letters in the shadow's grey",
         [](CTextArtObject& a) {
             a.m_bFilled = FALSE;
             a.m_bNoOutline = TRUE;
             a.m_nEffect = 1;
             a.m_nShadowOffsetX = a.m_nShadowOffsetY = 4;
         },
         "fill:#7f7f7f;", "stroke:none;"},
        {"a 3D model outlines the letters in its line colour",
         [](CTextArtObject& a) {
             a.m_bFilled = FALSE;
             a.m_bNoOutline = TRUE;
             a.m_clrLine = RGB(0, 0, 160);
             a.m_n3DMode = 1;
         },
         "fill:none;", "stroke:#0000a0;"},
        {"two-colour gradient: its middle",
         [](CTextArtObject& a) {
             a.m_nFillType = FILL_LINEAR_GRADIENT;
             a.m_bFilled = FALSE;
             a.m_clrFill = RGB(255, 0, 0);
             a.m_clrFill2 = RGB(0, 0, 255);
         },
         "fill:#800080;", "stroke:#000000;"},
        {"stop table: its colour halfway",
         [](CTextArtObject& a) {
             a.m_nFillType = FILL_LINEAR_GRADIENT;
             a.m_nGradientStyle = 15;
             a.m_gradient.nCount = 3;
             a.m_gradient.aColors[0] = 0xFF000000;
             a.m_gradient.aColors[1] = 0xFF00FF00;
             a.m_gradient.aColors[2] = 0xFFFFFFFF;
             a.m_gradient.aPositions[0] = 0.0f;
             a.m_gradient.aPositions[1] = 0.25f;
             a.m_gradient.aPositions[2] = 1.0f;
         },
         "fill:#55ff55;", "stroke:#000000;"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CTextArtObject> art(PlacedTextArt(CRect(0, 0, 200, 100)));
        c.set(*art);
        const std::string style = StyleOf(*art);
        EXPECT_NE(style.find(c.fill), std::string::npos) << c.what << ": " << style;
        EXPECT_EQ(style.rfind("stroke:", 0), 0u) << c.what;
        EXPECT_NE(style.find(c.stroke), std::string::npos) << c.what << ": " << style;
    }
}

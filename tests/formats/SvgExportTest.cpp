// The SVG export: a fixture page written byte for byte as a golden file (also under a German
// locale), read back by our importer field by field, the style string's properties, the
// element writers, the document's structure and a failed write.
#include "ExportFixturePages.h"
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "document/ExportSvgFile.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"
#include "formats/svg/SvgElementWriters.h"
#include "formats/svg/SvgExport.h"
#include "libraries/CSymbolObject.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/CDrawObject.h"
#include "support/FakePageView.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

QString DataPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/formats/") + name;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture page, owned for one test.
class ExportFixturePage {
public:
    ExportFixturePage() { FillExportFixturePage(m_page); }
    ~ExportFixturePage() { FreePageObjects(m_page); }
    QByteArray Bytes() { return ExportPageBytes(m_page); }
    CZeltoView m_page;
};

// Qt's default locale and, where the system has it, the C runtime's use a decimal comma.
class GermanLocale {
public:
    GermanLocale() : m_old(std::setlocale(LC_ALL, nullptr))
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_bRuntime = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, m_old.c_str());
        QLocale::setDefault(QLocale::c());
    }
    bool m_bRuntime = false;

private:
    std::string m_old;
};

TEST(SvgExport, TheFixturePageIsWrittenByteForByteInAnyLocale)
{
    const QByteArray golden = ReadAll(DataPath(QStringLiteral("export-fixture.svg")));
    ASSERT_FALSE(golden.isEmpty());
    {
        ExportFixturePage page;
        const QByteArray bytes = page.Bytes();
        if (const QString out = qEnvironmentVariable("ZELTO_FIXTURE_OUT"); !out.isEmpty()) {
            QFile f(QDir(out).filePath(QStringLiteral("export-fixture.svg")));
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
        }
        EXPECT_EQ(bytes.toStdString(), golden.toStdString());
    }
    GermanLocale german;
    if (german.m_bRuntime) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%f", 0.5);
        EXPECT_STREQ(buffer, "0,500000");   // the runtime really writes a comma now
    }
    ExportFixturePage page;
    EXPECT_EQ(page.Bytes().toStdString(), golden.toStdString());
}

TEST(SvgExport, TheFixturePageReadsBackFieldByField)
{
    ExportFixturePage page;
    CSvgDocument document;
    ASSERT_TRUE(ImportSvgDocumentFromBytes(&document, page.Bytes()));
    FakePageView view;
    BuildSvgDocument(document, view);
    std::vector<CDiagramObject*> built;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;)
        built.push_back(static_cast<CDiagramObject*>(view.m_objects.GetNext(pos)));
    // The hidden layer's shape is not in the file; the others come back layer by layer.
    ASSERT_EQ(built.size(), 4u);

    const auto* rect = static_cast<CDiagramObject*>(page.m_page.m_objects.GetHead());
    CDiagramObject* back = built[3];
    EXPECT_EQ(back->m_rcBounds, rect->m_rcBounds);
    EXPECT_EQ(back->m_clrLine, rect->m_clrLine);
    EXPECT_FLOAT_EQ(back->m_fLineWidth, rect->m_fLineWidth);
    EXPECT_EQ(back->m_nFillType, 2);
    EXPECT_EQ(back->m_clrFill, rect->m_clrFill);
    EXPECT_EQ(back->m_clrFill2, rect->m_clrFill2);
    EXPECT_EQ(back->m_nMiterLimit, rect->m_nMiterLimit);
    EXPECT_FALSE(back->m_bNoOutline);

    // The text.
    auto* text = dynamic_cast<CTextObject*>(built[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_strText.ToQString(), QStringLiteral("Fish & <Chips>"));
    EXPECT_EQ(text->m_strFontFace.ToQString(), QStringLiteral("Arial"));
    EXPECT_EQ(text->m_nFontSize, 16);
    EXPECT_EQ(text->m_nAlign, 1);
    // Its line is written where the page centres it in its box (20 to 220), and the box read
    // back holds the line about the same middle.
    EXPECT_NEAR((text->m_rcBounds.left + text->m_rcBounds.right) / 2.0, 120.0, 1.0);
    EXPECT_GT(text->m_rcBounds.left, 20);
    EXPECT_LT(text->m_rcBounds.right, 220);
    EXPECT_EQ(text->m_clrLine, 0u);

    // The polygon keeps its points, closed flag, dash, cap, join and alphas.
    auto* polygon = dynamic_cast<CCurveObject*>(built[1]);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->m_nCurveKind, CURVE_POLYLINE);
    EXPECT_TRUE(polygon->m_bClosed);
    EXPECT_EQ(polygon->m_rcBounds, CRect(150, 20, 190, 50));
    ASSERT_EQ(polygon->m_nPoints, 3);
    EXPECT_FLOAT_EQ(polygon->m_pPoints[2].X, 20.0f);
    EXPECT_FLOAT_EQ(polygon->m_pPoints[2].Y, 30.0f);
    EXPECT_EQ(polygon->m_nDashStyle, 1);
    EXPECT_EQ(polygon->m_nLineCap, 1);
    EXPECT_EQ(polygon->m_nLineJoin, 2);
    EXPECT_EQ(polygon->m_clrLine, RGB(0, 128, 0));
    EXPECT_EQ(polygon->m_clrFill, RGB(255, 255, 0));
    EXPECT_EQ(int(polygon->m_byFillAlpha), 128);
    EXPECT_EQ(int(polygon->m_byLineAlpha), 255);
    EXPECT_FLOAT_EQ(polygon->m_fLineWidth, 1.5f);

    // The typed curve keeps its points and point types.
    auto* typed = dynamic_cast<CCurveObject*>(built[2]);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->m_nCurveKind, CURVE_PATH);
    EXPECT_EQ(typed->m_rcBounds, CRect(200, 100, 270, 140));
    ASSERT_EQ(typed->m_nPoints, 5);
    const BYTE types[] = {0, 1, 3, 3, 0x83};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(int(typed->m_pTypes[i]), int(types[i])) << i;
    EXPECT_FLOAT_EQ(typed->m_pPoints[3].X + 200.0f, 270.0f);
    EXPECT_FLOAT_EQ(typed->m_pPoints[3].Y + 100.0f, 130.0f);

    for (CDiagramObject* o : built)
        delete o;
    view.m_objects.RemoveAll();
}

// The style string's properties for one object, as written after "style".
QString StyleOf(CDiagramObject& o)
{
    CSvgDocument document;
    CElement e(QStringLiteral("path"));
    ExportSvgStyle(&o, &document, &e);
    return e.GetAttributeString(QStringLiteral("style"));
}

TEST(SvgExport, StylePropertiesAndTheStandardOnesThatFollowThem)
{
    struct Case {
        const char* what;
        void (*set)(CDiagramObject&);
        const char* expected;
    };
    const Case cases[] = {
        {"red unfilled outline, width 2, miter 5",
         [](CDiagramObject& o) { o.m_clrLine = RGB(255, 0, 0); o.m_fLineWidth = 2.0f; },
         "stroke:#ff0000;stroke-width:2.000000;stroke-opacity:1.000000;stroke-miterlimit:5;fill:none;"},
        {"no outline still writes the stroke properties",
         [](CDiagramObject& o) { o.m_bNoOutline = TRUE; o.m_nMiterLimit = 0; },
         "stroke:none;stroke-width:1.000000;stroke-opacity:1.000000;fill:none;"},
        {"a line without alpha is written transparent",
         [](CDiagramObject& o) { o.m_byLineAlpha = 0; o.m_nMiterLimit = 0; },
         "stroke:#000000;stroke-width:1.000000;stroke-opacity:0.000000;fill:none;"},
        {"dash 1 in widths, round cap, bevel join",
         [](CDiagramObject& o) { o.m_fLineWidth = 2.0f; o.m_nDashStyle = 1; o.m_nLineCap = 1; o.m_nLineJoin = 1; o.m_nMiterLimit = 0; },
         "stroke:#000000;stroke-width:2.000000;stroke-opacity:1.000000;stroke-dash:1;"
         "stroke-dasharray:6.000000,2.000000;stroke-linecap:1;stroke-linecap:round;"
         "stroke-linejoin:1;stroke-linejoin:bevel;fill:none;"},
        {"custom dash 19, square cap, clipped miter join",
         [](CDiagramObject& o) { o.m_nDashStyle = 19; o.m_nLineCap = 2; o.m_nLineJoin = 3; o.m_nMiterLimit = 0; },
         "stroke:#000000;stroke-width:1.000000;stroke-opacity:1.000000;stroke-dash:19;"
         "stroke-dasharray:1.000000,3.000000,1.000000,3.000000;stroke-linecap:2;stroke-linecap:square;"
         "stroke-linejoin:3;stroke-linejoin:miter;fill:none;"},
        {"an unknown dash style keeps its number only",
         [](CDiagramObject& o) { o.m_nDashStyle = 40; o.m_nMiterLimit = 0; },
         "stroke:#000000;stroke-width:1.000000;stroke-opacity:1.000000;stroke-dash:40;fill:none;"},
        {"solid fill with its alpha",
         [](CDiagramObject& o) { o.m_bFilled = TRUE; o.m_nFillType = 1; o.m_clrFill = RGB(1, 2, 171); o.m_byFillAlpha = 51; o.m_nMiterLimit = 0; },
         "stroke:#000000;stroke-width:1.000000;stroke-opacity:1.000000;fill:#0102ab;fill-opacity:0.200000;"},
        {"a texture fill is given its own colour at its alpha",
         [](CDiagramObject& o) { o.m_bFilled = TRUE; o.m_nFillType = 5; o.m_clrFill = RGB(10, 20, 30); o.m_byFillAlpha = 102; o.m_nMiterLimit = 0; },
         "stroke:#000000;stroke-width:1.000000;stroke-opacity:1.000000;fill:#0a141e;fill-opacity:0.400000;"},
        {"a pattern fill likewise",
         [](CDiagramObject& o) { o.m_bFilled = TRUE; o.m_nFillType = 6; o.m_clrFill = RGB(255, 128, 0); o.m_nMiterLimit = 0; },
         "stroke:#000000;stroke-width:1.000000;stroke-opacity:1.000000;fill:#ff8000;fill-opacity:1.000000;"},
        {"a conical gradient likewise",
         [](CDiagramObject& o) { o.m_bFilled = TRUE; o.m_nFillType = 7; o.m_clrFill = RGB(0, 0, 255); o.m_nMiterLimit = 0; },
         "stroke:#000000;stroke-width:1.000000;stroke-opacity:1.000000;fill:#0000ff;fill-opacity:1.000000;"},
        {"a radial fill refers to its definition",
         [](CDiagramObject& o) { o.m_bFilled = TRUE; o.m_nFillType = 4; o.m_strId = CString("g7"); o.m_fGradientRadius = 5.0f; o.m_nMiterLimit = 0; },
         "stroke:#000000;stroke-width:1.000000;stroke-opacity:1.000000;fill:url(#g7)"},
        {"a radial fill without radius shows its colour at the rim stop's alpha",
         [](CDiagramObject& o) {
             o.m_bFilled = TRUE; o.m_nFillType = 4; o.m_clrFill = RGB(200, 120, 40); o.m_fGradientRadius = 0.0f;
             o.m_gradient.nCount = 1; o.m_gradient.aColors[0] = 0x33000000u; o.m_nMiterLimit = 0;
         },
         "stroke:#000000;stroke-width:1.000000;stroke-opacity:1.000000;fill:#c87828;fill-opacity:0.200000;"},
    };
    for (const Case& c : cases) {
        CDrawObject o(4, 1, 1, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10);
        o.m_byLineAlpha = 255;
        c.set(o);
        EXPECT_EQ(StyleOf(o).toStdString(), c.expected) << c.what;
    }
}

TEST(SvgExport, GradientDefinitionsAndTheirStops)
{
    CDrawObject o(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(255, 0, 0), 0, 0, 100, 60);
    o.m_strId = CString("g1");
    o.m_nFillType = 2;
    o.m_nGradientAngle = 0;
    o.m_clrFill2 = RGB(0, 0, 255);
    o.m_byLineAlpha = 255;
    o.m_byFillAlpha = 51;
    struct Case {
        int style;
        const char* stops;   // "suffix colour opacity offset" per stop
    };
    const Case cases[] = {
        {1, "_1 #0000ff 1.000000 0.000000|_2 #ff0000 0.200000 1.000000|"},
        {9, "_1 #ff0000 0.200000 0.000000|_2 #0000ff 1.000000 0.500000|_3 #ff0000 0.200000 1.000000|"},
        {4, ""},
        {15, "_0 #102030 1.000000 0.000000|_1 #405060 1.000000 0.750000|"},
    };
    for (const Case& c : cases) {
        o.m_nGradientStyle = c.style;
        o.m_gradient.nCount = 2;
        o.m_gradient.aColors[0] = 0xFF102030u;
        o.m_gradient.aColors[1] = 0x80405060u;
        o.m_gradient.aPositions[1] = 0.75f;
        CSvgDocument document;
        CElement e(QStringLiteral("path"));
        ExportSvgStyle(&o, &document, &e);
        ASSERT_FALSE(document.m_definitions.empty());
        const CElement& g = *document.m_definitions[0];
        EXPECT_EQ(g.m_strTag, QStringLiteral("linearGradient"));
        // No handles: the vector runs through the centre at the angle, 10 past the box.
        QStringList attrs;
        for (const CAttribute& a : g.m_attributes)
            attrs << a.m_strName + u'=' + a.m_value;
        EXPECT_EQ(attrs.join(u' ').toStdString(),
                  "id=g1 x1=-10.000000 y1=30.000000 x2=110.000000 y2=30.000000 gradientUnits=userSpaceOnUse");
        QString stops;
        for (size_t i = 1; i < document.m_definitions.size(); ++i) {
            const CElement& s = *document.m_definitions[i];
            EXPECT_EQ(s.m_strTag, QStringLiteral("stop"));
            stops += s.GetAttributeString(QStringLiteral("id")).mid(2) + u' ' + s.GetAttributeString(QStringLiteral("stop-color")) +
                     u' ' + s.GetAttributeString(QStringLiteral("stop-opacity")) + u' ' +
                     s.GetAttributeString(QStringLiteral("offset")) + u'|';
        }
        EXPECT_EQ(stops.toStdString(), c.stops) << c.style;
    }
    // A damaged stop count never reads past the ten stops.
    o.m_nGradientStyle = 15;
    o.m_gradient.nCount = 5000;
    CSvgDocument document;
    CElement e(QStringLiteral("path"));
    ExportSvgStyle(&o, &document, &e);
    EXPECT_EQ(document.m_definitions.size(), 11u);
    EXPECT_EQ(document.m_definitions.back()->GetAttributeString(QStringLiteral("id")), QStringLiteral("g1_9"));
}

// The page paints a radial fill as the fill colour with a disc of the stops on top, the first
// stop at the disc's rim: the definition runs the stops from the centre out and pads with the
// fill colour, which is all a disc without radius shows.
TEST(SvgExport, RadialGradientsAreWrittenAsThePagePaintsThem)
{
    struct Case {
        const char* what;
        bool curve;          // a curve, painted from its bounds' corner
        float radius;
        int stops;           // 0, or 2: red at the rim (alpha 128), blue at 0.25 from the centre
        const char* geometry;
        const char* stopsText;   // "suffix colour opacity offset" per stop
    };
    const Case cases[] = {
        {"a shape's disc", false, 40.0f, 2, "cx=60.000000 cy=50.000000 r=40.000000",
         "_0 #0000ff 1.000000 0.250000|_1 #ff0000 0.501961 1.000000|_e #00ff00 0.501961 1.000000|"},
        {"a curve's centre from its corner", true, 40.0f, 2, "cx=70.000000 cy=70.000000 r=40.000000",
         "_0 #0000ff 1.000000 0.250000|_1 #ff0000 0.501961 1.000000|_e #00ff00 0.501961 1.000000|"},
        {"no stops: a white disc", false, 30.0f, 0, "cx=60.000000 cy=50.000000 r=30.000000",
         "_0 #ffffff 1.000000 0.000000|_e #00ff00 1.000000 1.000000|"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDiagramObject> o;
        if (c.curve) {
            Gdiplus::PointF points[] = {{0, 0}, {100, 0}, {100, 100}};
            o = std::make_unique<CCurveObject>(points, 3, CURVE_POLYLINE, 0, 1.0f, 0, 0, 0);
            o->m_rcBounds = CRect(10, 20, 110, 120);
        } else {
            o = std::make_unique<CDrawObject>(4, 1, 1, 1.0f, 0, 0, TRUE, 0, 10, 20, 110, 120);
        }
        o->m_bFilled = TRUE;
        o->m_nFillType = 4;
        o->m_strId = CString("r1");
        o->m_clrFill = RGB(0, 255, 0);
        o->m_ptGradientCenter = Gdiplus::PointF(60.0f, 50.0f);
        o->m_fGradientRadius = c.radius;
        o->m_gradient.nCount = c.stops;
        o->m_gradient.aColors[0] = 0x80FF0000u;
        o->m_gradient.aColors[1] = 0xFF0000FFu;
        o->m_gradient.aPositions[0] = 0.0f;
        o->m_gradient.aPositions[1] = 0.75f;
        CSvgDocument document;
        CElement e(QStringLiteral("path"));
        ExportSvgStyle(o.get(), &document, &e);
        ASSERT_FALSE(document.m_definitions.empty()) << c.what;
        const CElement& g = *document.m_definitions[0];
        EXPECT_EQ(g.m_strTag, QStringLiteral("radialGradient"));
        QStringList geometry;
        for (const char* name : {"cx", "cy", "r"})
            geometry << QString::fromLatin1(name) + u'=' + g.GetAttributeString(QString::fromLatin1(name));
        EXPECT_EQ(geometry.join(u' ').toStdString(), c.geometry) << c.what;
        QString stops;
        for (size_t i = 1; i < document.m_definitions.size(); ++i) {
            const CElement& s = *document.m_definitions[i];
            stops += s.GetAttributeString(QStringLiteral("id")).mid(2) + u' ' + s.GetAttributeString(QStringLiteral("stop-color")) +
                     u' ' + s.GetAttributeString(QStringLiteral("stop-opacity")) + u' ' +
                     s.GetAttributeString(QStringLiteral("offset")) + u'|';
        }
        EXPECT_EQ(stops.toStdString(), c.stopsText) << c.what;
    }
}

TEST(SvgExport, TypedPathDataChangesCommandOnlyWhereTheKindChanges)
{
    struct Case {
        std::vector<Gdiplus::PointF> points;
        std::vector<BYTE> types;
        const char* expected;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}}, {0, 1, 129},
         "M0.000000,0.000000  L 10.000000,0.000000 10.000000,10.000000 Z"},
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, {0, 3, 3, 3, 1, 0xA1},
         "M0.000000,0.000000  C 1.000000,1.000000 2.000000,2.000000 3.000000,3.000000  L 4.000000,4.000000 "
         "5.000000,5.000000 Z"},
        {{{0, 0}, {1, 0}, {5, 5}, {6, 5}}, {0, 1, 0, 1}, "M0.000000,0.000000  L 1.000000,0.000000  M5.000000,5.000000  L 6.000000,5.000000 "},
        {{}, {}, ""},
    };
    for (const Case& c : cases) {
        Gdiplus::GraphicsPath path(c.points.data(), c.types.data(), int(c.points.size()));
        EXPECT_EQ(SvgTypedPathData(path).toStdString(), c.expected);
    }
}

TEST(SvgExport, ElementWritersGiveTheirAttributesInOrder)
{
    auto attrs = [](const std::unique_ptr<CElement>& e) {
        QStringList out{e->m_strTag};
        for (const CAttribute& a : e->m_attributes)
            out << a.m_strName + u'=' + a.m_value;
        if (!e->m_strText.isEmpty())
            out << QStringLiteral("text=") + e->m_strText;
        return out.join(u' ').toStdString();
    };
    struct Case {
        std::unique_ptr<CElement> element;
        const char* expected;
    };
    Case cases[] = {
        {MakeSvgRect("r", 1, 2, 3, 4, RGB(255, 0, 0), 2, RGB(0, 255, 0), 1.0f, TRUE),
         "rect id=r x=1 y=2 width=3 height=4 stroke=#ff0000 stroke-width=2 fill=#00ff00 fill-opacity=1.000000"},
        {MakeSvgRect("r", 1, 2, 3, 4, 0, 1, 0, 1.0f, FALSE), "rect id=r x=1 y=2 width=3 height=4 stroke=#000000 stroke-width=1 fill=none"},
        {MakeSvgLine("l", 1, 2, 3, 4, RGB(0, 0, 0x0a), 1), "line id=l x1=1 y1=2 x2=3 y2=4 stroke=#00000a stroke-width=1"},
        {MakeSvgPolyline("p", "1,2 3,4 ", 0, 1), "polyline id=p points=1,2 3,4  stroke=#000000 stroke-width=1 fill=none"},
        {MakeSvgPolygon("q", "1,2 ", 0, 1, RGB(1, 2, 3), TRUE), "polygon id=q points=1,2  stroke=#000000 stroke-width=1 fill=#010203"},
        {MakeSvgPolygon("q", "", 0, 1, 0, FALSE), "polygon id=q points= stroke=#000000 stroke-width=1 fill=none"},
        {MakeSvgCircle("c", 5, 6, 2, 0, 1, RGB(9, 9, 9), TRUE), "circle id=c cx=5 cy=6 r=2 stroke=#000000 stroke-width=1 fill=#090909"},
        {MakeSvgPath("d", "M1,1 ", 0, 1, 0, 0.5f, TRUE), "path id=d d=M1,1  stroke=#000000 stroke-width=1 fill=#000000 fill-opacity=0.500000"},
        {MakeSvgPath("d", "", 0, 1, 0, 1.0f, FALSE), "path id=d d= stroke=#000000 stroke-width=1 fill=none"},
        {MakeSvgText("t", "A", "Arial", 10, 1, 0, 10, 20, 30, 8),
         "text id=t font-family=Arial font-size=10 x=10 text-anchor=middle y=28 textLength=30 text=A"},
        {MakeSvgText("t", "A", "Arial", 10, 0, 90, 10, 20, 30, 8),
         "text id=t font-family=Arial font-size=10 x=10 text-anchor=start y=28 textLength=30 transform=rotate(90 25, 24) text=A"},
        {MakeSvgText("t", "A", "Arial", 10, 2, 45, 10, 20, 30, 8),
         "text id=t font-family=Arial font-size=10 x=10 text-anchor=end y=28 textLength=30 transform=rotate(45 10, 28) text=A"},
        {MakeSvgText("t", "A", "Arial", 10, 2, -90, 10, 20, 30, 8),
         "text id=t font-family=Arial font-size=10 x=10 text-anchor=end y=28 textLength=30 text=A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attrs(c.element), c.expected);
}

// A table's texts are laid into their boxes as the table painters lay a cell: x stands for the
// anchor (the inset of a sixth of the em, 10/6, inside the side, or the middle), the baseline
// in the box, one "tspan" per line, and no length that readers would stretch the line to.
TEST(SvgExport, BoxTextsStandInsideTheirBoxes)
{
    struct Case {
        const char* text;
        int anchor;
        int rotation;
        double x;              // of the element (its first line)
        const char* anchorWord;
        int spans;             // tspans: one per line when there is more than one
        const char* transform; // empty: none
    };
    const Case cases[] = {
        {"A", 0, 0, 10.0 + 10.0 / 6, "start", 0, ""},
        {"A", 1, 0, 25.0, "middle", 0, ""},
        {"A", 2, 45, 40.0 - 10.0 / 6, "end", 0, "rotate(45 10, 40)"},
        {"A\r\nB", 1, 0, 25.0, "middle", 2, ""},
        // Nothing to lay out: the box's middle and its bottom.
        {"", 1, 0, 25.0, "middle", 0, ""},
    };
    for (const Case& c : cases) {
        // The box (10, 20) 30 x 20.
        const std::unique_ptr<CElement> e = MakeSvgBoxText("t", QString::fromLatin1(c.text), "Arial", 10, c.anchor,
                                                           c.rotation, 10, 20, 30, 20);
        EXPECT_NEAR(e->GetAttributeString(QStringLiteral("x")).toDouble(), c.x, 1e-4) << c.text;
        EXPECT_EQ(e->GetAttributeString(QStringLiteral("text-anchor")).toStdString(), c.anchorWord) << c.text;
        EXPECT_FALSE(e->HasAttribute(QStringLiteral("textLength"))) << c.text;
        EXPECT_EQ(e->GetAttributeString(QStringLiteral("transform")).toStdString(), c.transform) << c.text;
        ASSERT_EQ(e->m_children.size(), size_t(c.spans)) << c.text;
        const double y = e->GetAttributeString(QStringLiteral("y")).toDouble();
        EXPECT_GT(y, 20.0) << c.text;
        EXPECT_LE(y, 40.0) << c.text;
        double previous = 0;
        for (const CElement& span : e->m_children) {
            EXPECT_EQ(span.m_strTag, QStringLiteral("tspan"));
            EXPECT_NEAR(span.GetAttributeString(QStringLiteral("x")).toDouble(), c.x, 1e-4);
            const double lineY = span.GetAttributeString(QStringLiteral("y")).toDouble();
            EXPECT_GT(lineY, previous + 5.0) << "lines one below the other";
            previous = lineY;
        }
        if (c.spans == 0 && *c.text) {
            EXPECT_EQ(e->m_strText.toStdString(), c.text);
        }
    }
}

// A text object is written as the lines its painter draws: a paragraph laid out at the left
// whatever its alignment number above 2, each line with its own x and baseline; a turned text
// turns its lines with it; a text on a circle turns each letter.
TEST(SvgExport, TextObjectsAreWrittenLineByLineWhereThePagePaintsThem)
{
    struct Case {
        const char* what;
        int align;
        int mode;        // 1 paragraph, 2 on a circle
        int rotation;
        const char* anchor;
        bool spansTurn;  // the letters carry their own turn
        const char* transformStart;
    };
    const Case cases[] = {
        {"left", 0, 1, 0, "start", false, ""},
        {"the seed's alignment 3 lays out at the left", 3, 1, 0, "start", false, ""},
        {"centred", 1, 1, 0, "middle", false, ""},
        {"right", 2, 1, 0, "end", false, ""},
        {"turned", 0, 1, 30, "start", false, "matrix("},
        {"on a circle", 0, 2, 0, "middle", true, ""},
    };
    // A text on a curve shape that has no path paints nothing, and shows nothing elsewhere.
    {
        CTextObject text;
        text.m_rcBounds = CRect(20, 150, 220, 350);
        text.m_strText = CString("Seed text");
        text.m_nTextMode = 2;
        text.m_nAlign = 3;
        CElement e(QStringLiteral("text"));
        ExportSvgObject(&text, &e, nullptr);
        EXPECT_EQ(e.GetAttributeString(QStringLiteral("opacity")), QStringLiteral("0"));
    }
    for (const Case& c : cases) {
        CTextObject text;
        text.m_rcBounds = CRect(20, 20, 320, 120);
        text.m_strText = CString(QStringLiteral("Seed text that wraps over\r\nmore than one line."));
        text.m_strFontFace = CString("Arial");
        text.m_nFontSize = 16;
        text.m_nAlign = c.align;
        text.m_nTextMode = c.mode;
        text.m_nRotation = c.rotation;
        text.m_nWrapTextShape = 5;
        CSvgDocument document;
        CElement e(QStringLiteral("text"));
        e.m_strText = text.m_strText.ToQString();
        ExportSvgObject(&text, &e, &document);
        EXPECT_FALSE(e.HasAttribute(QStringLiteral("textLength"))) << c.what;
        EXPECT_EQ(e.GetAttributeString(QStringLiteral("text-anchor")).toStdString(), c.anchor) << c.what;
        EXPECT_EQ(e.GetAttributeString(QStringLiteral("transform")).left(7).toStdString(), c.transformStart) << c.what;
        ASSERT_GE(e.m_children.size(), 2u) << c.what;
        EXPECT_TRUE(e.m_strText.isEmpty()) << c.what;
        QString joined;
        for (const CElement& span : e.m_children) {
            EXPECT_EQ(span.HasAttribute(QStringLiteral("rotate")), c.spansTurn) << c.what;
            joined += span.m_strText;
        }
        EXPECT_EQ(QString(joined).remove(u' ').toStdString(), "Seedtextthatwrapsovermorethanoneline.") << c.what;
        EXPECT_FALSE(e.HasAttribute(QStringLiteral("opacity"))) << c.what;
        if (c.mode != 1 || c.rotation != 0)
            continue;
        // Two lines, the second a line below the first, both inside the box.
        ASSERT_EQ(e.m_children.size(), 2u) << c.what;
        const double x0 = e.m_children[0].GetAttributeString(QStringLiteral("x")).toDouble();
        const double y0 = e.m_children[0].GetAttributeString(QStringLiteral("y")).toDouble();
        const double y1 = e.m_children[1].GetAttributeString(QStringLiteral("y")).toDouble();
        EXPECT_GT(y0, 20.0) << c.what;
        EXPECT_LT(y0, 20.0 + 16 * 1.5) << c.what;
        EXPECT_NEAR(y1 - y0, 16 * 1.15, 3.0) << c.what;
        const double expectedX = c.align == 1 ? 170.0 : c.align == 2 ? 320.0 - 16.0 / 6 : 20.0 + 16.0 / 6;
        EXPECT_NEAR(x0, expectedX, 1.5) << c.what;
    }
}

// The document's text of a model built by hand.
std::string Written(CSvgDocument& document)
{
    return SvgDocumentBytes(document, 100, 50).toStdString();
}

CElement* AddElement(CSvgDocument& document, const char* tag, const char* id, const char* layer)
{
    auto e = std::make_unique<CElement>(QString::fromLatin1(tag));
    if (id)
        e->AddAttribute(QStringLiteral("id"), QString::fromLatin1(id));
    if (layer)
        e->AddAttribute(QStringLiteral("layer"), QString::fromLatin1(layer));
    return document.AppendElement(std::move(e));
}

TEST(SvgExport, DocumentStructure)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!--DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                             "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"-->\n"
                             "<!--Creator: Quilmora ZELTO 3-->\n"
                             "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "version=\"1.1\" width=\"100\" height=\"50\" xmlns=\"http://www.w3.org/2000/svg\"";
    {
        // No objects: one empty group per visible layer, no "defs".
        CSvgDocument document;
        document.m_layerNames = {QStringLiteral("A"), QStringLiteral("B")};
        EXPECT_EQ(Written(document), head + ">\n <g id=\"A\"/>\n <g id=\"B\"/>\n</svg>\n");
    }
    {
        // Two visible layers of one name both get the elements; a chart group takes the run
        // of members after it and no later element whose id only happens to contain its own.
        CSvgDocument document;
        document.m_layerNames = {QStringLiteral("L"), QStringLiteral("L")};
        AddElement(document, "g", "7", "L");
        AddElement(document, "rect", "7_1", "L");
        AddElement(document, "line", "7_2", nullptr);
        AddElement(document, "path", nullptr, "L")->AddAttribute(QStringLiteral("ID"), QStringLiteral("77"));
        AddElement(document, "g", "17", "L");
        AddElement(document, "text", "17_1", "L")->m_strText = QStringLiteral("a<b");
        const std::string layer = " <g id=\"L\">\n"
                                  "  <g id=\"7\">\n   <rect id=\"7_1\" layer=\"L\"/>\n   <line id=\"7_2\"/>\n  </g>\n"
                                  "  <path layer=\"L\" ID=\"77\"/>\n"
                                  "  <g id=\"17\">\n   <text id=\"17_1\" layer=\"L\">a&lt;b</text>\n  </g>\n"
                                  " </g>\n";
        EXPECT_EQ(Written(document), head + ">\n" + layer + layer + "</svg>\n");
    }
    {
        // Stops go under their gradient only; a gradient without stops has no children.
        CSvgDocument document;
        auto def = [&](const char* tag, const char* id) {
            document.m_definitions.push_back(std::make_unique<CElement>(QString::fromLatin1(tag)));
            document.m_definitions.back()->AddAttribute(QStringLiteral("id"), QString::fromLatin1(id));
        };
        def("linearGradient", "a");
        def("stop", "a_1");
        def("radialGradient", "b");
        def("stop", "a_2");
        def("stop", "c_1");
        EXPECT_EQ(Written(document), head + ">\n <defs>\n  <linearGradient id=\"a\">\n   <stop id=\"a_1\"/>\n"
                                            "   <stop id=\"a_2\"/>\n  </linearGradient>\n  <radialGradient id=\"b\"/>\n"
                                            " </defs>\n</svg>\n");
    }
}

TEST(SvgExport, AFailedWriteLeavesTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.svg"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    CSvgDocument document;
    document.m_layerNames = {QStringLiteral("A")};
    QString why;
    // A folder where the file should be cannot be written.
    EXPECT_FALSE(ExportSvgDocument(&document, dir.filePath(QStringLiteral("no/such/folder/page.svg")), 10, 10, &why));
    EXPECT_FALSE(why.isEmpty());
    // A path under a plain file, and a folder standing where the file should go.
    EXPECT_FALSE(ExportSvgDocument(&document, path + QStringLiteral("/page.svg"), 10, 10, &why));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.svg")));
    EXPECT_FALSE(ExportSvgDocument(&document, dir.filePath(QStringLiteral("taken.svg")), 10, 10, &why));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.svg"))).isDir());
    if (geteuid() != 0) {
        // A folder that may not be written keeps the old file whole.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(ExportSvgDocument(&document, path, 10, 10, &why));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(ReadAll(path), QByteArray("old"));
    EXPECT_TRUE(ExportSvgDocument(&document, path, 10, 10, &why));
    EXPECT_TRUE(ReadAll(path).startsWith("<?xml"));
}

TEST(SvgExport, ThePageWalk)
{
    CZeltoView page;
    page.m_nLayers = 2;
    page.m_layers[0].szName = CString("A");
    page.m_layers[1].szName = CString("B");
    page.SetPageSize(100, 100);
    auto add = [&](CDiagramObject* o, const char* id, int layer, BOOL selected) {
        o->m_strId = CString(id);
        o->m_nLayer = layer;
        o->m_bSelected = selected;
        page.m_objects.AddTail(o);
    };
    add(new CDrawObject(4, 1, 1, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10), "s1", 1, TRUE);
    // A layer index past the page's records, or below them, names no layer.
    add(new CDrawObject(4, 1, 1, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10), "s2", 7, TRUE);
    add(new CDrawObject(4, 1, 1, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10), "s3", -1, FALSE);
    add(ExportChart(0, 1, 2).release(), "c1", 0, FALSE);
    add(ExportTable(5, FALSE, FALSE).release(), "t1", 0, TRUE);
    add(ExportTable(30, FALSE, FALSE).release(), "t2", 0, TRUE);
    struct Case {
        BOOL selectedOnly;
        std::vector<std::string> expected;   // "tag id-or-ID layer" of the first elements of each object
    };
    auto summary = [](const CSvgDocument& d) {
        std::vector<std::string> out;
        for (const auto& e : d.m_elements) {
            const QString id = e->HasAttribute(QStringLiteral("ID")) && e->m_strTag != QLatin1String("g")
                                   ? e->GetAttributeString(QStringLiteral("ID"))
                                   : e->GetAttributeString(QStringLiteral("id"));
            // Only the objects' own elements: chart and table members are left out here.
            if (id.contains(u'_'))
                continue;
            out.push_back((e->m_strTag + u' ' + id + u' ' + e->GetAttributeString(QStringLiteral("layer"))).toStdString());
        }
        return out;
    };
    const Case cases[] = {
        {FALSE, {"path s1 B", "path s2 ", "path s3 ", "g c1 A", "g t1 A", "g t2 A"}},
        {TRUE, {"path s1 B", "path s2 ", "g t1 A", "g t2 A"}},
    };
    for (const Case& c : cases) {
        CSvgDocument d;
        FillSvgDocument(d, page, c.selectedOnly);
        EXPECT_EQ(summary(d), c.expected) << c.selectedOnly;
        // An unselected chart brings none of its members; a design past 18 has none.
        bool chartMembers = false, designMembers = false;
        for (const auto& e : d.m_elements) {
            const QString id = e->GetAttributeString(QStringLiteral("id"));
            chartMembers |= id.startsWith(QLatin1String("c1_"));
            designMembers |= id.startsWith(QLatin1String("t2_"));
        }
        EXPECT_EQ(chartMembers, !c.selectedOnly);
        EXPECT_FALSE(designMembers);
        EXPECT_EQ(d.m_layerNames, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    }
    FreePageObjects(page);
}

// The coordinates of path data, points lists and single numbers, in order.
std::vector<float> PathNumbers(const QString& text)
{
    std::vector<float> numbers;
    for (const QString& pair : text.split(QRegularExpression(QStringLiteral("[MLCZ ]+")), Qt::SkipEmptyParts))
        for (const QString& n : pair.split(u','))
            numbers.push_back(n.toFloat());
    return numbers;
}

TEST(SvgExport, CurveGeometryByKindIsOnThePage)
{
    struct Case {
        int kind;
        const char* attribute;   // empty: no geometry
        const char* starts;      // how its value begins
    };
    const Case cases[] = {
        {CURVE_SPLINE, "d", "M100.000000,200.000000  C "},   {CURVE_FREEHAND, "d", "M100.000000,200.000000  C "},
        {CURVE_BEZIER, "d", "M100.000000,200.000000  C "},   {CURVE_POLYLINE, "points", "100.000000,200.000000 "},
        {CURVE_LINE, "x1", "100.000000"},                    {CURVE_RECT3, "points", ""},
        {CURVE_ARC_CCW, "", ""},                             {CURVE_ANGLE, "", ""},
    };
    for (const Case& c : cases) {
        Gdiplus::PointF points[] = {{100.0f, 200.0f}, {160.0f, 210.0f}, {140.0f, 260.0f}, {180.0f, 240.0f}};
        CCurveObject curve(points, 4, c.kind, 0, 1.0f, 0, 0, 0);
        ASSERT_EQ(curve.m_rcBounds.left, 100) << c.kind;
        CElement e(QStringLiteral("path"));
        ExportSvgCurveOutline(&curve, &e);
        const QStringList geometry = {QStringLiteral("d"), QStringLiteral("points"), QStringLiteral("x1")};
        int found = 0;
        for (const QString& g : geometry)
            found += e.HasAttribute(g) ? 1 : 0;
        if (!*c.attribute) {
            EXPECT_EQ(found, 0) << c.kind;
            continue;
        }
        EXPECT_EQ(found, 1) << c.kind;
        const QString value = e.GetAttributeString(QString::fromLatin1(c.attribute));
        EXPECT_TRUE(value.startsWith(QString::fromLatin1(c.starts))) << c.kind << " " << value.toStdString();
        // Every coordinate lies on the page where the curve is drawn (near 100, 200), not about
        // its own origin.
        const std::vector<float> numbers = PathNumbers(value);
        EXPECT_FALSE(numbers.empty()) << c.kind;
        for (float v : numbers)
            EXPECT_GE(v, 50.0f) << c.kind << " " << value.toStdString();
    }
}

TEST(SvgExport, TextArtIsWrittenAsTheOutlineOfItsLetters)
{
    CTextArtObject art;
    art.m_strId = CString("art1");
    art.m_strText = CString("Zelto");
    art.m_strFontFace = CString("Arial");
    art.m_nFontSize = 40;
    art.m_rcBounds = CRect(100, 200, 300, 260);
    CElement e(QStringLiteral("path"));
    ExportSvgObject(&art, &e, nullptr);
    const QString d = e.GetAttributeString(QStringLiteral("d"));
    ASSERT_TRUE(d.startsWith(u'M')) << d.left(80).toStdString();
    // Each letter's outline is closed, and the letters stand in the object's box.
    EXPECT_GE(d.count(u'Z'), 5);
    const std::vector<float> numbers = PathNumbers(d);
    ASSERT_FALSE(numbers.empty());
    ASSERT_EQ(numbers.size() % 2, 0u);
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        EXPECT_GE(numbers[i], 90.0f);
        EXPECT_LE(numbers[i], 310.0f);
        EXPECT_GE(numbers[i + 1], 190.0f);
        EXPECT_LE(numbers[i + 1], 270.0f);
    }
    EXPECT_EQ(e.m_attributes.back().m_strName, QStringLiteral("ID"));
}

// The writer reaches the symbol's outline through the symbol library: the triangle stands
// where the page draws it.
TEST(SvgExport, ASymbolIsWrittenAsItsOutlineOnThePage)
{
    const Gdiplus::PointF points[] = {{0.0f, 0.0f}, {40.0f, 0.0f}, {20.0f, 30.0f}};
    const BYTE types[] = {Gdiplus::PathPointTypeStart, Gdiplus::PathPointTypeLine,
                          BYTE(Gdiplus::PathPointTypeLine | Gdiplus::PathPointTypeCloseSubpath)};
    CSymbolObject symbol(points, types, 3);
    symbol.m_rcBounds.OffsetRect(100, 200);
    CElement e(QStringLiteral("path"));
    ExportSvgObject(&symbol, &e, nullptr);
    const QString d = e.GetAttributeString(QStringLiteral("d"));
    ASSERT_TRUE(d.startsWith(u'M')) << d.toStdString();
    const std::vector<float> expected = {100.0f, 200.0f, 140.0f, 200.0f, 120.0f, 230.0f};
    EXPECT_EQ(PathNumbers(d), expected) << d.toStdString();
    // An object of the symbol kind that holds no symbol writes no geometry.
    CDrawObject shape;
    shape.m_nKind = OBJ_SYMBOL;
    CElement none(QStringLiteral("path"));
    ExportSvgObject(&shape, &none, nullptr);
    EXPECT_FALSE(none.HasAttribute(QStringLiteral("d")));
}

} // namespace

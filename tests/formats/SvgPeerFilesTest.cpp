// SVG drawings in the forms drawing programs and icon themes write them, made here: class
// lists, outlined and hidden text, gradients past what the import reads. Each is imported onto
// a page and drawn; the objects' colours, the ink on the page and the import's report say what
// the file gave.
#include "document/ImportSvgFile.h"
#include "document/PageImage.h"
#include "formats/ImportReport.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

QByteArray Svg(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"200\" "
           "height=\"120\" viewBox=\"0 0 200 120\">\n" +
           body + "\n</svg>\n";
}

// A gradient of `count` stops, all green, as a rectangle's fill.
QByteArray ManyStops(int count)
{
    QByteArray stops;
    for (int i = 0; i < count; ++i)
        stops += "<stop offset=\"" + QByteArray::number(double(i) / count) + "\" stop-color=\"#00ff00\"/>";
    return "<defs><linearGradient id=\"g\">" + stops + "</linearGradient></defs>"
           "<rect x=\"20\" y=\"20\" width=\"120\" height=\"60\" fill=\"url(#g)\"/>";
}

// `count` gradients each naming the one before, the first with the stops; the rectangle
// takes the last.
QByteArray GradientChain(int count)
{
    QByteArray defs = "<linearGradient id=\"g0\"><stop offset=\"0\" stop-color=\"#00ff00\"/>"
                      "<stop offset=\"1\" stop-color=\"#00ff00\"/></linearGradient>";
    for (int i = 1; i < count; ++i)
        defs += "<linearGradient id=\"g" + QByteArray::number(i) + "\" xlink:href=\"#g" + QByteArray::number(i - 1) +
                "\"/>";
    return "<defs>" + defs + "</defs><rect x=\"20\" y=\"20\" width=\"120\" height=\"60\" fill=\"url(#g" +
           QByteArray::number(count - 1) + ")\"/>";
}

// Whether some pixel of `box` is near `colour` (each channel within 60), and whether any
// pixel there is not white.
struct Ink {
    bool any = false;
    bool found = false;
};
Ink InkIn(const QImage& image, const CRect& box, COLORREF colour)
{
    Ink ink;
    for (int y = std::max(0, int(box.top) - 2); y < std::min(image.height(), int(box.bottom) + 2); ++y)
        for (int x = std::max(0, int(box.left) - 2); x < std::min(image.width(), int(box.right) + 2); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 250 || qGreen(p) < 250 || qBlue(p) < 250)
                ink.any = true;
            if (std::abs(qRed(p) - int(GetRValue(colour))) < 60 && std::abs(qGreen(p) - int(GetGValue(colour))) < 60 &&
                std::abs(qBlue(p) - int(GetBValue(colour))) < 60)
                ink.found = true;
        }
    return ink;
}

} // namespace

TEST(SvgPeerFiles, ClassListsTextPaintsAndGradientCutsImportAsTheFileMeans)
{
    struct Case {
        const char* what;
        QByteArray svg;
        int kind;
        bool filled;
        COLORREF fill;
        bool outlined;
        COLORREF line;
        std::optional<COLORREF> ink; // a colour the page shows in the object's box; none: no ink
        QString cut;                 // the report's line; empty: the whole file came in
    };
    const QString stopsCut = QStringLiteral("A gradient holds more than 1,000 stops; the rest were left out.");
    const QString chainCut =
        QStringLiteral("Gradients refer to one another more than 64 deep; the ones past that were left out.");
    const Case cases[] = {
        {"a class list takes each class's rules",
         Svg("<style type=\"text/css\">\n\t.st0{fill:#FF0000;}\n\t.st1{stroke:#0000FF;stroke-width:4;}\n</style>\n"
             "<rect class=\"st0 st1\" x=\"20\" y=\"20\" width=\"120\" height=\"60\"/>"),
         OBJ_SHAPE, true, RGB(255, 0, 0), true, RGB(0, 0, 255), RGB(255, 0, 0), ""},
        {"of two classes setting one property the later rule wins, whatever the list's order",
         Svg("<style>.big{fill:#00FF00}.warn{fill:#FF0000}</style>"
             "<rect class=\"warn big\" x=\"20\" y=\"20\" width=\"120\" height=\"60\"/>"),
         OBJ_SHAPE, true, RGB(255, 0, 0), false, 0, RGB(255, 0, 0), ""},
        {"names parted by any white space",
         Svg("<style>.a{fill:#0000FF}.b{stroke:#FF0000}</style>"
             "<rect class=\"\n  a\tb \" x=\"20\" y=\"20\" width=\"120\" height=\"60\"/>"),
         OBJ_SHAPE, true, RGB(0, 0, 255), true, RGB(255, 0, 0), RGB(0, 0, 255), ""},
        {"a text filled none draws its outline in its stroke colour",
         Svg("<text x=\"20\" y=\"80\" style=\"font-size:48px;fill:none;stroke:#ff0000;stroke-width:2\">Hi</text>"),
         OBJ_TEXTART, false, RGB(255, 0, 0), true, RGB(255, 0, 0), RGB(255, 0, 0), ""},
        {"a text with neither fill nor stroke draws nothing",
         Svg("<text x=\"20\" y=\"80\" fill=\"none\" stroke=\"none\" font-size=\"48\">Hi</text>"), OBJ_TEXTART, false, 0,
         false, 0, std::nullopt, ""},
        {"a text filled none without a stroke draws nothing",
         Svg("<text x=\"20\" y=\"80\" fill=\"none\" font-size=\"48\">Hi</text>"), OBJ_TEXTART, false, 0, false, 0,
         std::nullopt, ""},
        {"a fill of none that a colour follows still fills",
         Svg("<text x=\"20\" y=\"80\" style=\"stroke:none;fill:none;fill:#000000;font-size:48px\">Hi</text>"),
         OBJ_TEXT, false, 0, false, 0, RGB(0, 0, 0), ""},
        {"a text with no paint at all stays black", Svg("<text x=\"20\" y=\"80\" font-size=\"48\">Hi</text>"), OBJ_TEXT,
         false, 0, false, 0, RGB(0, 0, 0), ""},
        {"a gradient of 1,000 stops comes in whole", Svg(ManyStops(1000)), OBJ_SHAPE, true, RGB(0, 255, 0), false, 0,
         RGB(0, 255, 0), ""},
        {"a gradient of 1,001 stops says its cut", Svg(ManyStops(1001)), OBJ_SHAPE, true, RGB(0, 255, 0), false, 0,
         RGB(0, 255, 0), stopsCut},
        {"a chain of 64 gradients comes in whole", Svg(GradientChain(64)), OBJ_SHAPE, true, RGB(0, 255, 0), false, 0,
         RGB(0, 255, 0), ""},
        // The stops lie past the followed chain: a gradient without stops paints nothing, and
        // the report says why.
        {"a chain of 66 gradients says its cut", Svg(GradientChain(66)), OBJ_SHAPE, false, 0, false, 0, std::nullopt,
         chainCut},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("peer.svg"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.svg);
        file.close();
        CZeltoView page;
        page.m_clrBackground = RGB(255, 255, 255);
        ImportReport report;
        ASSERT_TRUE(ImportSvgFileInto(page, CString(path), &report));
        ASSERT_EQ(page.m_objects.GetCount(), 1);
        const auto* o = static_cast<CDiagramObject*>(page.m_objects.GetHead());
        EXPECT_EQ(o->m_nKind, c.kind);
        EXPECT_EQ(bool(o->m_bFilled), c.filled);
        if (c.filled || c.kind == OBJ_TEXTART) {
            EXPECT_EQ(o->m_clrFill, c.fill);
        }
        EXPECT_EQ(!o->m_bNoOutline, c.outlined);
        if (c.outlined || c.kind == OBJ_TEXT) {
            EXPECT_EQ(o->m_clrLine, c.line);
        }
        EXPECT_EQ(report.Cuts(), c.cut.isEmpty() ? QStringList() : QStringList{c.cut});
        const Ink ink = InkIn(RenderPageArea(page, CRect(0, 0, 200, 120)), o->m_rcBounds, c.ink.value_or(0));
        if (c.ink) {
            EXPECT_TRUE(ink.found);
        } else {
            EXPECT_FALSE(ink.any);
        }
    }
}

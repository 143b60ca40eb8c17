#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgGradient.h"
#include "formats/svg/SvgPresentation.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CSvgDocument> Collect(const QByteArray& body)
{
    auto doc = std::make_unique<CSvgDocument>();
    EXPECT_TRUE(ImportSvgDocumentFromBytes(
        doc.get(), "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>" + body + "</svg>"));
    return doc;
}

TEST(SvgGradient, ResolvesDescriptionsAndStops)
{
    const QByteArray two = "<stop offset='0%' stop-color='#ff0000'/><stop offset='100%' stop-color='red' stop-opacity='0.5'/>";
    struct Case {
        QByteArray gradient;
        int kind, style;
        float angle;
        bool percent;
        // The vector's ends in the element's units of the box (fractions), transform applied.
        float x1, y1, x2, y2;
    } const cases[] = {
        {"<linearGradient id='g' x1='0%' y1='0%' x2='100%' y2='0%'>" + two + "</linearGradient>", 2, 1, 0, true, 0, 0, 1, 0},
        {"<linearGradient id='g' x1='0%' y1='0%' x2='100%' y2='100%'>" + two + "</linearGradient>", 2, 1, 45, true, 0, 0, 1, 1},
        {"<linearGradient id='g' x1='5' y1='0' x2='5' y2='70'>" + two + "</linearGradient>", 2, 1, 90, false, 5, 0, 5, 70},
        {"<linearGradient id='g' x2='1'>" + two + "</linearGradient>", 2, 1, 0, false, 0, 0, 1, 0},
        {"<linearGradient id='g' x1='0.2' x2='0.8'>" + two + "</linearGradient>", 2, 1, 0, false, 0.2f, 0, 0.8f, 0},
        {"<linearGradient id='g' gradientTransform='translate(10 20)'>" + two + "</linearGradient>", 2, 1, 0, false, 10, 20, 11, 20},
        {"<linearGradient id='g' gradientTransform='matrix(2,0,0,2,10,10)'>" + two + "</linearGradient>", 2, 1, 0, false, 10, 10, 12, 10},
        {"<linearGradient id='g'>" + two + "<stop offset='1' stop-color='blue'/></linearGradient>", 2, 15, 0, true, 0, 0, 1, 0},
        {"<radialGradient id='g'>" + two + "<stop offset='1' stop-color='blue'/></radialGradient>", 4, 17, 0, false, 0, 0, 1, 0},
        {"<linearGradient id='a'>" + two + "</linearGradient><linearGradient id='g' xlink:href='#a'/>", 2, 1, 0, true, 0, 0, 1, 0},
        {"<linearGradient id='other'>" + two + "</linearGradient>", 1, 1, 0, true, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const auto doc = Collect("<defs>" + c.gradient + "</defs>");
        SvgGradient g;
        SvgPresentation start;   // the stop table as the builders prepare it
        GradientStops stops = start.stops;
        g.Resolve(doc.get(), QStringLiteral("g"), &stops);
        const std::string what = c.gradient.toStdString();
        EXPECT_EQ(g.m_nKind, c.kind) << what;
        EXPECT_EQ(g.m_nStyle, c.style) << what;
        if (c.kind == 2) {
            EXPECT_NEAR(g.m_fAngle, c.angle, 1e-3) << what;
            EXPECT_EQ(g.m_bPercent, c.percent) << what;
            const Gdiplus::PointF start = g.m_transform.Map({g.m_fX1, g.m_fY1});
            const Gdiplus::PointF end = g.m_transform.Map({g.m_fX2, g.m_fY2});
            EXPECT_NEAR(start.X, c.x1, 1e-5) << what;
            EXPECT_NEAR(start.Y, c.y1, 1e-5) << what;
            EXPECT_NEAR(end.X, c.x2, 1e-5) << what;
            EXPECT_NEAR(end.Y, c.y2, 1e-5) << what;
        }
        if (c.kind != 1) {
            ASSERT_GE(stops.nCount, 2) << what;
            EXPECT_EQ(stops.aColors[0], 0xFFFF0000u) << what;
            EXPECT_EQ(stops.aColors[1], 0x7FFF0000u) << what;   // opacity 0.5 gives alpha 127
            EXPECT_FLOAT_EQ(stops.aPositions[1], 1.0f) << what;
        } else {
            EXPECT_EQ(stops.nCount, 0) << what;
        }
    }
}

TEST(SvgPresentationTable, ClassRulesAndFills)
{
    struct Case {
        const char* element;
        BOOL filled;
        COLORREF fill;
        BOOL noOutline;
        COLORREF line;
    } const cases[] = {
        {"<rect class='k'/>", FALSE, 0xFFFFFF, FALSE, 0x0000FF},
        {"<rect class='g'/>", TRUE, 0x00FF00, TRUE, 0},
        {"<rect class='k' stroke='none'/>", FALSE, 0xFFFFFF, TRUE, 0},
        {"<rect class='g' fill='none'/>", TRUE, 0x00FF00, TRUE, 0},
        // Each class of a list applies; where both set a property the later rule wins.
        {"<rect class='k g'/>", TRUE, 0x00FF00, FALSE, 0x0000FF},
        {"<rect fill=''/>", TRUE, 0xFFFFFF, TRUE, 0},
        {"<rect fill='none' stroke='none'/>", FALSE, 0xFFFFFF, TRUE, 0},
        // "color" is the value of currentColor, not a stroke of its own.
        {"<rect color='#00f'/>", TRUE, 0, TRUE, 0},
        {"<rect color='#00f' stroke='currentColor'/>", TRUE, 0, FALSE, 0xFF0000},
    };
    for (const Case& c : cases) {
        const auto doc = Collect(QByteArray("<style>.k{fill:none;stroke:#FF0000}.g{fill:#00FF00}</style>") + c.element);
        ASSERT_EQ(doc->m_elements.size(), 1u) << c.element;
        const SvgPresentation v = ReadSvgPresentation(doc.get(), *doc->m_elements[0]);
        EXPECT_EQ(v.bFilled, c.filled) << c.element;
        EXPECT_EQ(v.clrFill, c.fill) << c.element;
        EXPECT_EQ(v.bNoOutline, c.noOutline) << c.element;
        EXPECT_EQ(v.clrLine, c.line) << c.element;
    }
}

} // namespace

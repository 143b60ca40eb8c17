#include "core/ViewSettings.h"
#include "curves/CCurveObject.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"
#include "shapes/CDrawObject.h"
#include "support/FakePageView.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"

#include <gtest/gtest.h>

namespace {

// Builds an SVG body onto a fake page; the fixture owns what was built.
class SvgBuildersTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (POSITION pos = m_view.m_objects.GetHeadPosition(); pos;)
            delete m_view.m_objects.GetNext(pos);
        m_view.m_objects.RemoveAll();
    }
    std::vector<CDiagramObject*> Build(const char* body, const char* root = "")
    {
        CSvgDocument doc;
        const QByteArray text = QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + root + ">" + body + "</svg>";
        ImportSvgDocumentFromBytes(&doc, text);
        const int before = int(m_view.m_objects.GetCount());
        BuildSvgDocument(doc, m_view);
        std::vector<CDiagramObject*> out;
        int i = 0;
        for (POSITION pos = m_view.m_objects.GetHeadPosition(); pos; ++i) {
            auto* o = static_cast<CDiagramObject*>(m_view.m_objects.GetNext(pos));
            if (i >= before)
                out.push_back(o);
        }
        return out;
    }
    template <class T>
    T* One(const char* body, const char* root = "")
    {
        const auto objects = Build(body, root);
        EXPECT_EQ(objects.size(), 1u) << body;
        return objects.empty() ? nullptr : dynamic_cast<T*>(objects[0]);
    }
    FakePageView m_view;
};

TEST_F(SvgBuildersTest, OneStepPerImportAlsoWhenNothingIsBuilt)
{
    m_view.m_nPageIndex = 2;
    m_view.m_nCurrentLayer = 3;
    const auto objects = Build("<rect width='5' height='5'/><image/><circle r='3'/>");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(m_view.m_undoActions, std::vector<int32_t>{4});
    EXPECT_EQ(m_view.m_undoStepsEnded, 1);
    EXPECT_EQ(m_view.m_recordedBefore.size(), 2u);
    EXPECT_EQ(objects[1]->m_nPage, 2);
    EXPECT_EQ(objects[1]->m_nLayer, 3);
    Build("");
    EXPECT_EQ(m_view.m_undoStepsEnded, 2);
}

TEST_F(SvgBuildersTest, ShapeBoxesFollowTheWholeTransform)
{
    struct Case {
        const char* body;
        int32_t kind;
        CRect box;
        int32_t rotation;
    } const cases[] = {
        {"<rect x='10.7' y='20.2' width='30.9' height='40.5'/>", 1, {10, 20, 41, 60}, 0},
        {"<circle cx='100' cy='100' r='10.5'/>", 3, {89, 89, 110, 110}, 0},
        {"<ellipse cx='50' cy='50' rx='20' ry='10'/>", 4, {30, 40, 70, 60}, 0},
        {"<circle cx='150' cy='40' r='20' transform='matrix(1 0 0 0.5 0 20)'/>", 4, {130, 30, 170, 50}, 0},
        {"<rect x='5' y='5' width='10' height='10' transform='translate(10,20) scale(2)'/>", 1, {20, 30, 40, 50}, 0},
        {"<rect width='10' height='10' transform='scale(1.5)'/>", 1, {0, 0, 15, 15}, 0},
        {"<rect x='0' y='0' width='10' height='10' transform='matrix(1 0 0 1 50 50)'/>", 1, {50, 50, 60, 60}, 0},
        {"<g transform='translate(100,0)'><g transform='scale(2)'><rect width='10' height='10'/></g></g>", 1,
         {100, 0, 120, 20}, 0},
        {"<rect x='-10' y='-5' width='20' height='10' transform='rotate(30)'/>", 1, {-10, -5, 10, 5}, 30},
        {"<rect ry='5' width='100' height='20'/>", 2, {0, 0, 100, 20}, 0},
    };
    for (const Case& c : cases) {
        auto* shape = One<CDrawObject>(c.body);
        ASSERT_NE(shape, nullptr) << c.body;
        EXPECT_EQ(shape->m_nShapeKind, c.kind) << c.body;
        EXPECT_EQ(shape->m_rcBounds, c.box) << c.body;
        EXPECT_EQ(shape->m_nRotation, c.rotation) << c.body;
    }
}

TEST_F(SvgBuildersTest, SkewedAndTurnedEllipsesBecomeTypedPaths)
{
    for (const char* body : {"<rect width='10' height='10' transform='skewX(30)'/>",
                             "<circle r='10' transform='scale(1,2) rotate(20)'/>",
                             "<ellipse rx='20' ry='10' transform='rotate(45)'/>",
                             "<rect width='10' height='10' transform='scale(-1,1)'/>"}) {
        auto* curve = One<CCurveObject>(body);
        ASSERT_NE(curve, nullptr) << body;
        EXPECT_EQ(curve->m_nCurveKind, CURVE_PATH) << body;
        EXPECT_TRUE(curve->m_bClosed);
    }
    auto* skewed = One<CCurveObject>("<rect width='10' height='10' transform='skewX(45)' fill='red'/>");
    ASSERT_NE(skewed, nullptr);
    EXPECT_EQ(skewed->m_rcBounds, CRect(0, 0, 20, 10));
    EXPECT_EQ(skewed->m_clrFill, COLORREF(0x0000FF));
    EXPECT_TRUE(skewed->m_bFilled);
}

TEST_F(SvgBuildersTest, PresentationValues)
{
    // No fill means black; no stroke means none.
    auto* plain = One<CDrawObject>("<rect width='5' height='5'/>");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->m_bFilled);
    EXPECT_EQ(plain->m_clrFill, COLORREF(0));
    EXPECT_TRUE(plain->m_bNoOutline);
    EXPECT_FLOAT_EQ(plain->m_fLineWidth, 1.0f);
    EXPECT_EQ(plain->m_nMiterLimit, 4);   // SVG's initial miter limit

    auto* styled = One<CDrawObject>(
        "<rect width='5' height='5' fill='none' stroke='#00f' stroke-width='3' stroke-opacity='0.5' "
        "stroke-linecap='round' stroke-linejoin='2' opacity='2'/>");
    ASSERT_NE(styled, nullptr);
    EXPECT_FALSE(styled->m_bFilled);
    EXPECT_FALSE(styled->m_bNoOutline);
    EXPECT_EQ(styled->m_clrLine, COLORREF(0xFF0000));
    EXPECT_FLOAT_EQ(styled->m_fLineWidth, 3.0f);
    EXPECT_EQ(styled->m_byLineAlpha, 127);
    EXPECT_EQ(styled->m_byFillAlpha, 255);   // opacity clamped to 1
    EXPECT_EQ(styled->m_nLineCap, 1);
    EXPECT_EQ(styled->m_nLineJoin, 2);

    auto* scaled = One<CDrawObject>("<rect width='5' height='5' stroke='red' stroke-width='2' transform='scale(3)'/>");
    ASSERT_NE(scaled, nullptr);
    EXPECT_FLOAT_EQ(scaled->m_fLineWidth, 6.0f);

    auto* classy = One<CDrawObject>("<style>.k{fill:none;stroke:#FF0000}</style><rect class='k' width='5' height='5'/>");
    ASSERT_NE(classy, nullptr);
    EXPECT_FALSE(classy->m_bFilled);
    EXPECT_FALSE(classy->m_bNoOutline);
    EXPECT_EQ(classy->m_clrLine, COLORREF(0x0000FF));

    auto* missing = One<CDrawObject>("<rect width='5' height='5' fill='url(#none)'/>");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->m_clrFill, COLORREF(0xFFFFFF));
}

TEST_F(SvgBuildersTest, ANumericCapJoinOrDashWinsOverTheWordAfterIt)
{
    // Our export writes its own number first and the standard word for viewers after it; a
    // word is read only where no number of the property came before it.
    struct Case {
        const char* style;
        int cap, join, dash;
    };
    const Case cases[] = {
        {"stroke-linecap:1;stroke-linecap:round;stroke-linejoin:3;stroke-linejoin:miter", 1, 3, 0},
        {"stroke-linecap:3;stroke-linecap:round;stroke-linejoin:1;stroke-linejoin:bevel", 3, 1, 0},
        {"stroke-linecap:round;stroke-linecap:2;stroke-linejoin:round;stroke-linejoin:1", 1, 2, 0},
        {"stroke-linecap:square;stroke-linejoin:bevel", 2, 1, 0},
        // SVG's miter (its initial join) is bevelled past the limit: the page's code 3.
        {"stroke-dash:19;stroke-dasharray:1.000000,3.000000", 0, 3, 19},
        {"stroke-dash:2;stroke-dasharray:6,2,2,2", 0, 3, 2},
        // A standard list is drawn as the nearest of the pens' dash styles.
        {"stroke-dasharray:5,3", 0, 3, 8},
        {"stroke-linejoin:miter-clip", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QByteArray body = QByteArray("<rect width='5' height='5' style='") + c.style + "'/>";
        auto* o = One<CDrawObject>(body.constData());
        ASSERT_NE(o, nullptr) << c.style;
        EXPECT_EQ(o->m_nLineCap, c.cap) << c.style;
        EXPECT_EQ(o->m_nLineJoin, c.join) << c.style;
        EXPECT_EQ(o->m_nDashStyle, c.dash) << c.style;
    }
}

TEST_F(SvgBuildersTest, GradientsAreHandedOver)
{
    // The stops are placed along the painter's own ramp: it spans the bounds grown by 5, so
    // the start and the end are padded with the first and the last stop's colour.
    auto* shape = One<CDrawObject>(
        "<defs><linearGradient id='g' x1='0%' y1='0%' x2='100%' y2='0%'>"
        "<stop offset='0%' stop-color='#ff0000'/><stop offset='50%' stop-color='lime' stop-opacity='0.5'/>"
        "<stop offset='100%' stop-color='blue' stop-opacity='7'/></linearGradient></defs>"
        "<rect x='100' width='200' height='10' fill='url(#g)'/>");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_nFillType, 2);
    EXPECT_EQ(shape->m_nGradientStyle, 15);
    EXPECT_EQ(shape->m_nGradientAngle, 0);
    const GradientStops& s = shape->m_gradient;
    ASSERT_EQ(s.nCount, GradientStops::kMaxStops);   // the places left hold the sRGB blend
    EXPECT_EQ(s.aColors[0], 0xFFFF0000u);
    EXPECT_EQ(s.aColors[s.nCount - 1], 0xFF0000FFu);
    EXPECT_FLOAT_EQ(s.aPositions[0], 0.0f);
    EXPECT_FLOAT_EQ(s.aPositions[s.nCount - 1], 1.0f);
    bool middle = false;
    for (int i = 0; i < s.nCount; ++i)
        middle = middle || (s.aColors[i] == 0x7F00FF00u && std::fabs(s.aPositions[i] - 105.0f / 210.0f) < 1e-4f);
    EXPECT_TRUE(middle);
    EXPECT_FLOAT_EQ(shape->m_ptGradientStart.X, 95.0f);
    EXPECT_FLOAT_EQ(shape->m_ptGradientEnd.X, 305.0f);

    // The ten stops that shape the ramp most are kept.
    QByteArray many = "<defs><radialGradient id='r'>";
    for (int i = 0; i < 14; ++i)
        many += "<stop offset='" + QByteArray::number(i / 13.0) + "' stop-color='" + (i % 2 ? "red" : "blue") + "'/>";
    many += "</radialGradient></defs><circle r='10' fill='url(#r)'/>";
    auto* circle = One<CDrawObject>(many.constData());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->m_nFillType, 4);
    EXPECT_EQ(circle->m_gradient.nCount, 10);
}

TEST_F(SvgBuildersTest, Curves)
{
    auto* polygon = One<CCurveObject>("<polygon points='0,0 100,0 100,100' transform='matrix(0 1 -1 0 0 0)'/>");
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->m_nCurveKind, CURVE_POLYLINE);
    EXPECT_TRUE(polygon->m_bClosed);
    EXPECT_EQ(polygon->m_nPoints, 3);
    EXPECT_EQ(polygon->m_rcBounds, CRect(-100, 0, 0, 100));

    // The last point near the first stays.
    auto* polyline = One<CCurveObject>("<polyline points='0,0 50,0 50,50 2,2' stroke='red' fill='none'/>");
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->m_nPoints, 4);
    EXPECT_FALSE(polyline->m_bClosed);

    auto* line = One<CCurveObject>("<line x1='10' y1='10' x2='110' y2='60' transform='scale(2)'/>");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_rcBounds, CRect(20, 20, 220, 120));

    auto* two = One<CCurveObject>("<path d='M0 0 L10 0 M20 20 L30 30'/>");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->m_nCurveKind, CURVE_PATH);
    auto* cubic = One<CCurveObject>("<path d='M0 0 C10 0 20 10 20 20'/>");
    ASSERT_NE(cubic, nullptr);
    EXPECT_EQ(cubic->m_nCurveKind, CURVE_BEZIER);
    auto* rel = One<CCurveObject>("<path d='m10 10 l10 0 0 10z' transform='rotate(90)'/>");
    ASSERT_NE(rel, nullptr);
    EXPECT_TRUE(rel->m_bClosed);
    EXPECT_EQ(rel->m_rcBounds, CRect(-20, 10, -10, 20));
    EXPECT_EQ(rel->m_nRotation, 0);
    auto* empty = One<CCurveObject>("<path/>");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_nCurveKind, -1);
}

TEST_F(SvgBuildersTest, Text)
{
    // The glyphs start on x and stand on y: the box reaches the layout's inset (a sixth of the
    // em, 16 units without a size) left of x and the face's ascent above y; a text length
    // widens the box. Without a family the text takes the face every new text takes.
    auto* black = One<CTextObject>("<text x='100' y='200' textLength='80'>Hello</text>");
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->m_clrLine, COLORREF(0));
    EXPECT_EQ(black->m_rcBounds.left, 97);
    EXPECT_EQ(black->m_rcBounds.right, 177);
    EXPECT_GE(black->m_rcBounds.top, 184);
    EXPECT_LE(black->m_rcBounds.top, 190);
    EXPECT_GE(black->m_rcBounds.bottom, 200);
    EXPECT_EQ(black->m_nFontSize, 16);
    EXPECT_EQ(black->m_strFontFace.ToQString(), g_strFontFace.ToQString());
    EXPECT_EQ(black->m_strText.ToQString(), "Hello");

    auto* art = One<CTextArtObject>("<text x='100' y='200' textLength='80' fill='red'>Hi</text>");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->m_clrFill, COLORREF(0x0000FF));
    EXPECT_EQ(art->m_rcBounds.left, 97);
    EXPECT_EQ(art->m_rcBounds.top, black->m_rcBounds.top);
    EXPECT_EQ(art->m_strFontFace.ToQString(), g_strFontFace.ToQString());

    // An end anchor ends the glyphs on x: the box reaches the inset (2 at 12) past it.
    auto* measured = One<CTextObject>(
        "<text x='10' y='50' style='font-size:12.5px;font-family:Arial, sans-serif' text-anchor='end'>Wide text</text>");
    ASSERT_NE(measured, nullptr);
    EXPECT_EQ(measured->m_nFontSize, 12);
    EXPECT_EQ(measured->m_strFontFace.ToQString(), "Arial, sans-serif");
    EXPECT_EQ(measured->m_nAlign, 2);
    EXPECT_GT(measured->m_rcBounds.Width(), 20);
    EXPECT_EQ(measured->m_rcBounds.right, 12);
}

// Lines written as "tspan"s, as our export and other programs write a text's lines, come back
// as one text with its line breaks, in a box that holds every line.
TEST_F(SvgBuildersTest, TextLinesWrittenAsSpansComeBackAsOneTextWithItsLineBreaks)
{
    struct Case {
        const char* body;
        const char* text;
        int lines;   // the box holds this many lines
    };
    const Case cases[] = {
        {"<text x='20' y='40'><tspan x='20' y='40'>First line</tspan><tspan x='20' y='62'>Second line</tspan></text>",
         "First line\r\nSecond line", 2},
        // Inkscape's lines: a shift down from the line before.
        {"<text x='20' y='40'><tspan x='20' dy='0'>One</tspan><tspan x='20' dy='1.25em'>two</tspan>"
         "<tspan x='20' dy='1.25em'>three</tspan></text>",
         "One\r\ntwo\r\nthree", 3},
        // Words placed along one baseline stay one line, a word apart.
        {"<text x='20' y='40'><tspan x='20' y='40'>Left</tspan><tspan x='90' y='40'>right</tspan></text>",
         "Left right", 1},
        // Spans that only change the look run on.
        {"<text x='20' y='40'>Bold <tspan font-weight='bold'>word</tspan> here</text>", "Bold word here", 1},
        {"<text x='20' y='40'>  plain\n   text  </text>", "plain text", 1},
        // Letters set one by one along a curve run on, spaces and all.
        {"<text x='20' y='40'><tspan x='20' y='40' rotate='10'>a</tspan><tspan x='30' y='44' rotate='20'>b</tspan>"
         "<tspan x='36' y='50' rotate='30'> </tspan><tspan x='40' y='56' rotate='40'>c</tspan></text>",
         "ab c", 1},
    };
    for (const Case& c : cases) {
        auto* text = One<CTextObject>(c.body);
        ASSERT_NE(text, nullptr) << c.body;
        EXPECT_EQ(text->m_strText.ToQString().toStdString(), c.text) << c.body;
        // The first baseline stays on y = 40; the box is as many lines high as the text has.
        EXPECT_LT(text->m_rcBounds.top, 40) << c.body;
        const double lineHeight = 16 * 1.1;
        EXPECT_GE(text->m_rcBounds.Height(), int(lineHeight * c.lines)) << c.body;
        EXPECT_LT(text->m_rcBounds.Height(), int(lineHeight * 1.3 * c.lines) + 1) << c.body;
    }
}

} // namespace

// Painting of images: the painter chosen by type and decoration, the torn outlines, the soft
// shadow, the mat and the feather as recorded calls, and pixel probes of the clip shapes.
#include "images/CImageObject.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/mfc/SystemTime.h"
#include "support/FakePageView.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::GraphicsRecorder;
using Gdiplus::PointF;

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// An image over `bounds` holding a 200 x 120 picture of one colour.
struct ImageFixture {
    QTemporaryDir dir;
    std::unique_ptr<CImageObject> image;
    explicit ImageFixture(const CRect& bounds, const char* name = "pic.jpg", QRgb colour = kRed)
    {
        QImage pixels(200, 120, QImage::Format_ARGB32);
        pixels.fill(colour);
        const QString path = dir.filePath(name);
        pixels.save(path, "PNG");
        image = std::make_unique<CImageObject>(CString(path));
        image->m_rcBounds = bounds;
    }
};

// The calls of one paint, or only those with the given name.
std::vector<GraphicsCall> Record(const std::function<void(Gdiplus::Graphics*)>& paint, const QString& name = {})
{
    GraphicsRecorder recorder;
    {
        Gdiplus::Graphics graphics(&recorder, 400, 400);
        paint(&graphics);
    }
    return name.isEmpty() ? recorder.Calls() : recorder.Named(name);
}

// The image as the page view paints it, on white.
QImage Paint(CImageObject& image, int width = 240, int height = 160)
{
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    target.fill(kWhite);
    CDC dc;
    dc.AttachImage(&target);
    image.Draw(&dc);
    dc.EndPainting();
    return target;
}

std::vector<PointF> TornSide(CImageObject& image, int type, int size)
{
    GraphicsPath path;
    image.BuildTornSidePath(&path, type, size);
    return path.Points();
}

// The tick clock in a given second while alive.
struct ClockAt {
    std::function<DWORD()> previous;
    explicit ClockAt(DWORD ms) { previous = SetTickCountSource([ms] { return ms; }); }
    ~ClockAt() { SetTickCountSource(previous); }
};

}

TEST(ImageDraw, PainterByTypeAndDecoration)
{
    FakePageView page;
    ImageFixture f(CRect(10, 10, 110, 70));
    CImageObject& image = *f.image;
    // A clip shape reaches the picture through its clip; the plain painters draw unclipped.
    struct Case {
        const char* what;
        std::function<void(CImageObject&)> set;
        bool clipped;
    } cases[] = {
        {"standard", [](CImageObject&) {}, false},
        {"ellipse", [](CImageObject& i) { i.m_nClipShape = 2; }, true},
        {"round rect", [](CImageObject& i) { i.m_nClipShape = 1; }, true},
        {"torn", [](CImageObject& i) { i.m_bTornEdgeMode = i.m_bTornEdge = TRUE; i.m_nTornEdgeType = 1; }, true},
        {"torn mode without tear", [](CImageObject& i) { i.m_bTornEdgeMode = TRUE; }, false},
        {"png ignores the clip shape", [](CImageObject& i) { i.m_bPngGif = TRUE; i.m_nClipShape = 2; }, false},
    };
    for (const Case& c : cases) {
        CImageObject copy(image, TRUE);
        c.set(copy);
        QImage painted = Paint(copy);
        // The picture's corner pixel shows only without a clip shape.
        EXPECT_EQ(painted.pixel(10, 10) == kRed, !c.clipped) << c.what;
        EXPECT_EQ(painted.pixel(60, 40), kRed) << c.what;
        EXPECT_EQ(painted.pixel(5, 5), kWhite) << c.what;
    }
    // Type 0 draws nothing.
    CImageObject none(image, TRUE);
    none.m_nImageType = 0;
    EXPECT_EQ(Paint(none).pixel(60, 40), kWhite);
}

TEST(ImageDraw, ClipShapePixelProbes)
{
    FakePageView page;
    ImageFixture f(CRect(20, 20, 220, 140));
    f.image->m_nClipShape = 2;
    QImage ellipse = Paint(*f.image);
    EXPECT_EQ(ellipse.pixel(120, 80), kRed) << "centre";
    EXPECT_EQ(ellipse.pixel(30, 80), kRed) << "inside near the left end";
    EXPECT_EQ(ellipse.pixel(25, 25), kWhite) << "corner outside the ellipse";
    EXPECT_EQ(ellipse.pixel(120, 22), kRed) << "top of the ellipse";

    // Rounded rectangle: corners of diameter 12 (0.1 x 120).
    f.image->m_nClipShape = 1;
    QImage round = Paint(*f.image);
    EXPECT_EQ(round.pixel(21, 21), kWhite) << "corner cut off";
    EXPECT_EQ(round.pixel(21, 80), kRed) << "left edge";
    EXPECT_EQ(round.pixel(120, 21), kRed) << "top edge";
    EXPECT_EQ(round.pixel(30, 30), kRed) << "inside the corner arc";

    // A feather whitens towards the outline; inside its band the centre stays.
    f.image->m_edgeFade.nDepth = 20;
    QImage feathered = Paint(*f.image);
    EXPECT_EQ(feathered.pixel(120, 80), kRed);
    const QColor edge = feathered.pixelColor(22, 80);
    EXPECT_GT(edge.green(), 100) << "whitened near the outline";
    EXPECT_EQ(edge.red(), 255);

    // Repaints copy the laid feather: the same pixels, until the depth changes.
    EXPECT_EQ(Paint(*f.image), feathered);
    f.image->m_edgeFade.nDepth = 40;
    const QImage deeper = Paint(*f.image);
    EXPECT_GT(deeper.pixelColor(40, 80).green(), feathered.pixelColor(40, 80).green());
    // With a border the feather is laid unclipped and still whitens inside the outline.
    f.image->m_nBorderStyle = 1;
    f.image->m_fLineWidth = 1.0f;
    f.image->m_edgeFade.nDepth = 20;
    const QImage bordered = Paint(*f.image);
    EXPECT_GT(bordered.pixelColor(23, 80).green(), 100);
    EXPECT_EQ(bordered.pixel(120, 80), kRed);
    f.image->m_nBorderStyle = 0;

    // A picture smaller than ten units keeps its square corners instead of vanishing.
    f.image->m_edgeFade.nDepth = 0;
    f.image->m_rcBounds = CRect(20, 20, 28, 28);
    EXPECT_EQ(Paint(*f.image).pixel(24, 24), kRed);
}

TEST(ImageDraw, TornOutlines)
{
    ImageFixture f(CRect(10, 20, 110, 80));
    ClockAt clock(7000);
    // Type 3: the torn top of a 100-wide image has points every 10 units from the left.
    const std::vector<PointF> top = TornSide(*f.image, 3, 10);
    ASSERT_EQ(top.size(), 13u);
    EXPECT_EQ(top[0], PointF(110, 80));
    EXPECT_EQ(top[1], PointF(10, 80));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(top[2 + i].X, 10.0f + 10.0f * float(i));
        EXPECT_GE(top[2 + i].Y, 20.0f + 10.0f - 5.0f);
        EXPECT_LE(top[2 + i].Y, 20.0f + 10.0f + 5.0f);
    }
    EXPECT_EQ(top[12], PointF(110, 25));

    // Each type's fixed corners, as the table gives them.
    struct Case {
        int type;
        PointF first;
        PointF last;
    } cases[] = {
        {2, PointF(10, 20), PointF(10, 80)},
        {4, PointF(10, 20), PointF(10, 80)},
        {5, PointF(10, 20), PointF(10, 75)},
        {6, PointF(110, 20), PointF(20, 20)},
    };
    for (const Case& c : cases) {
        const std::vector<PointF> p = TornSide(*f.image, c.type, 10);
        ASSERT_GE(p.size(), 4u) << c.type;
        EXPECT_EQ(p.front(), c.first) << c.type;
        EXPECT_EQ(p.back(), c.last) << c.type;
    }
    EXPECT_TRUE(TornSide(*f.image, 9, 10).empty());
    // A depth below 1 means 10.
    EXPECT_EQ(TornSide(*f.image, 3, 0).back(), PointF(110, 25));

    // The same second gives the same outline, another second another one.
    GraphicsPath a, b, c;
    f.image->BuildTornEdgePath(&a);
    f.image->BuildTornEdgePath(&b);
    {
        ClockAt later(9000);
        f.image->BuildTornEdgePath(&c);
    }
    EXPECT_EQ(a.Points(), b.Points());
    EXPECT_NE(a.Points(), c.Points());
    EXPECT_EQ(a.Points().front(), PointF(15, 25));
    for (const PointF& p : a.Points()) {
        EXPECT_GE(p.X, 15.0f - 4.0f);
        EXPECT_LE(p.X, 104.0f + 5.0f);
    }
}

TEST(ImageDraw, TornOutlinesOfAnySizeStayBounded)
{
    // Far more points than the old fixed buffers held, and a sliver narrower than a tear.
    ImageFixture f(CRect(0, 0, 40000, 30000));
    GraphicsPath frame;
    f.image->BuildTornEdgePath(&frame);
    EXPECT_GT(frame.GetPointCount(), 13000);
    f.image->m_rcBounds = CRect(0, 0, 5, 4000);
    EXPECT_EQ(TornSide(*f.image, 6, 10).size(), 403u);
    f.image->m_rcBounds = CRect(0, 0, 2000000000, 10);
    GraphicsPath huge;
    f.image->BuildTornEdgePath(&huge);
    EXPECT_LE(huge.GetPointCount(), CImageObject::kMaxTornPoints + 5);
}

TEST(ImageDraw, SoftShadowDirectionsAndSizes)
{
    ImageFixture f(CRect(10, 10, 110, 70));
    CImageObject& image = *f.image;
    image.m_bImageShadow = TRUE;
    image.m_nImageShadowSize = 20;
    image.m_clrShadow = RGB(10, 20, 30);
    image.m_byShadowAlpha = 250;
    GraphicsPath outline;
    outline.AddRectangle(Gdiplus::RectF(10, 10, 100, 60));
    const float o = 0.35f * 20.0f;
    struct Case {
        int dir;
        float dx, dy;
    } cases[] = {{0, o, o}, {1, -o, o}, {2, -o, -o}, {3, o, -o}, {4, 0, 0}, {7, o, o}};
    for (const Case& c : cases) {
        image.m_nImageShadowDir = c.dir;
        const auto calls = Record([&](Gdiplus::Graphics* g) { image.DrawSoftShadow(g, &outline); }, "DrawPath");
        ASSERT_EQ(calls.size(), 20u) << c.dir;
        EXPECT_FLOAT_EQ(calls[0].points[0].X, 10.0f + c.dx) << c.dir;
        EXPECT_FLOAT_EQ(calls[0].points[0].Y, 10.0f + c.dy) << c.dir;
        EXPECT_EQ(calls[0].penWidth, 40.0f);
        EXPECT_EQ(calls[19].penWidth, 2.0f);
        EXPECT_EQ(calls[0].penColor, 0xFA0A141Eu);
        EXPECT_EQ(calls[6].penColor >> 24, 0u) << "alpha wraps past 255";
    }
    image.m_nImageShadowSize = 0;
    EXPECT_TRUE(Record([&](Gdiplus::Graphics* g) { image.DrawSoftShadow(g, &outline); }).empty());
    image.m_nImageShadowSize = 20;
    image.m_bImageShadow = FALSE;
    EXPECT_TRUE(Record([&](Gdiplus::Graphics* g) { image.DrawSoftShadow(g, &outline); }).empty());
}

TEST(ImageDraw, BorderMatAndFeather)
{
    ImageFixture f(CRect(10, 10, 110, 70));
    CImageObject& image = *f.image;
    image.m_nBorderStyle = 2;
    image.m_fLineWidth = 0.0f;
    // No mat at width 0: one picture, nothing filled.
    auto calls = Record([&](Gdiplus::Graphics* g) { image.DrawStandard(g); });
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const GraphicsCall& c) { return c.name == "FillPath"; }));
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const GraphicsCall& c) { return c.name == "DrawImage"; }), 1);

    image.m_fLineWidth = 6.0f;
    image.m_clrLine = RGB(0, 0, 255);
    calls = Record([&](Gdiplus::Graphics* g) { image.DrawStandard(g); });
    const auto fill = std::find_if(calls.begin(), calls.end(), [](const GraphicsCall& c) { return c.name == "FillPath"; });
    ASSERT_NE(fill, calls.end());
    EXPECT_EQ(fill->brushColor, 0xFFFFFFFFu);
    EXPECT_EQ(fill->points[0], PointF(4, 4));
    EXPECT_EQ(fill->points[2], PointF(116, 76));
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const GraphicsCall& c) { return c.name == "DrawImage"; }), 2);

    // Style 1 strokes the outline in the line colour and width.
    image.m_nBorderStyle = 1;
    const auto strokes = Record([&](Gdiplus::Graphics* g) { image.DrawStandard(g); }, "DrawPath");
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].penColor, 0xFF0000FFu);
    EXPECT_EQ(strokes[0].penWidth, 6.0f);

    // Feather depth 1: one stroke of width 2 and alpha 0, that is nothing visible.
    GraphicsPath outline;
    outline.AddEllipse(Gdiplus::RectF(10, 10, 100, 60));
    image.m_edgeFade.nDepth = 1;
    auto feather = Record([&](Gdiplus::Graphics* g) { image.DrawFeather(g, &outline); }, "DrawPath");
    ASSERT_EQ(feather.size(), 1u);
    EXPECT_EQ(feather[0].penWidth, 2.0f);
    EXPECT_EQ(feather[0].penColor, 0x00FFFFFFu);
    image.m_edgeFade.nDepth = 3;
    feather = Record([&](Gdiplus::Graphics* g) { image.DrawFeather(g, &outline); }, "DrawPath");
    ASSERT_EQ(feather.size(), 3u);
    EXPECT_EQ(feather[2].penWidth, 2.0f);
    EXPECT_EQ(feather[2].penColor, 0x02FFFFFFu);
    EXPECT_EQ(feather[0].pen->GetLineJoin(), Gdiplus::LineJoinRound);
}

TEST(ImageDraw, QuarterTurnsAreRotatedOnlyInExports)
{
    FakePageView page;
    ImageFixture f(CRect(10, 10, 110, 70));
    CImageObject& image = *f.image;
    image.m_nRotation = 90;
    const auto screen = Record([&](Gdiplus::Graphics* g) { image.DrawStandard(g); }, "DrawImage");
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_TRUE(screen[0].worldToDevice.isIdentity());
    const auto exported = Record([&](Gdiplus::Graphics* g) { image.DrawToGraphics(g); }, "DrawImage");
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported[0].worldToDevice.map(QPointF(60, 40)), QPointF(60, 40)) << "about the centre";
    EXPECT_NEAR(exported[0].worldToDevice.map(QPointF(110, 40)).y(), 90.0, 1e-3);

    // Another angle turns the standard painter too, about the float centre.
    image.m_nRotation = 30;
    const auto turned = Record([&](Gdiplus::Graphics* g) { image.DrawStandard(g); }, "DrawImage");
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_FALSE(turned[0].worldToDevice.isIdentity());
}

TEST(ImageDraw, HandlesAndTheNoPictureRectangle)
{
    FakePageView page;
    // A picture that failed to load draws nothing but its handles when selected.
    CImageObject failed{CString("/no/such/folder/pic.png")};
    failed.m_rcBounds = CRect(40, 40, 140, 100);
    failed.m_bSelected = TRUE;
    QImage painted = Paint(failed);
    EXPECT_EQ(painted.pixel(90, 70), kWhite);
    EXPECT_NE(painted.pixel(40, 40), kWhite) << "corner handle";
    failed.m_bSelected = FALSE;
    painted = Paint(failed);
    EXPECT_EQ(painted.pixel(40, 40), kWhite);
    // Handles at every zoom, none while rendering off screen.
    failed.m_bSelected = TRUE;
    for (const double zoom : {0.5, 2.0, 1.5}) {
        page.m_dZoom = zoom;
        EXPECT_NE(Paint(failed).pixel(40, 40), kWhite) << zoom;
    }
    page.m_bOutputRender = TRUE;
    EXPECT_EQ(Paint(failed).pixel(40, 40), kWhite);

    // Without a picture: the bounds as a rectangle.
    CImageObject empty;
    empty.m_rcBounds = CRect(20, 20, 120, 80);
    empty.m_strName = CString("gone.png");
    painted = Paint(empty);
    EXPECT_NE(painted.pixel(20, 50), kWhite) << "left side";
    EXPECT_NE(painted.pixel(70, 20), kWhite) << "top side";
}

TEST(ImageDraw, PerspectiveOverlayReplacesTheHandles)
{
    FakePageView page;
    ImageFixture f(CRect(0, 0, 80, 80));
    CImageObject& image = *f.image;
    image.m_ptPerspective[0] = PointF(0, 0);
    image.m_ptPerspective[1] = PointF(80, 0);
    image.m_ptPerspective[2] = PointF(0, 80);
    image.m_ptPerspective[3] = PointF(80, 80);
    auto calls = Record([&](Gdiplus::Graphics* g) { image.DrawPerspectiveOverlay(g); });
    std::vector<GraphicsCall> drawn;
    for (const GraphicsCall& c : calls)
        if (c.name.startsWith("Draw"))
            drawn.push_back(c);
    // The quadrilateral, four handles, seven lines each way.
    ASSERT_EQ(drawn.size(), 1u + 4u + 14u);
    EXPECT_EQ(drawn[0].penColor, 0xFF0080FFu);
    EXPECT_EQ(drawn[0].dashStyle, 1);
    EXPECT_EQ(drawn[1].points[0], PointF(-4, -4));
    EXPECT_EQ(drawn[5].points[0], PointF(10, 0));
    EXPECT_EQ(drawn[5].points[1], PointF(10, 80));
    // Mode 2 puts the handles on the edge midpoints.
    image.m_nPerspective = 2;
    calls = Record([&](Gdiplus::Graphics* g) { image.DrawPerspectiveOverlay(g); }, "DrawRectangle");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].points[0], PointF(36, -4));
}

// Bitmap tracing: the one-bit packing potrace reads, the path-tree walk into curve figures,
// the curves placed over the picture, and the region trace of the flood-fill tool.
#include "images/effects/ImageTracer.h"

#include "curves/CCurveObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "support/FakePageView.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// A white picture with black rectangles (x, y, w, h) and white ones cut back out of them.
QImage Picture(int w, int h, std::initializer_list<QRect> black, std::initializer_list<QRect> white = {})
{
    QImage pixels(w, h, QImage::Format_ARGB32);
    pixels.fill(kWhite);
    for (const QRect& r : black)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                pixels.setPixel(x, y, kBlack);
    for (const QRect& r : white)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                pixels.setPixel(x, y, kWhite);
    return pixels;
}

std::vector<CCurveObject*> Curves(FakePageView& view)
{
    std::vector<CCurveObject*> out;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;)
        out.push_back(static_cast<CCurveObject*>(view.m_objects.GetNext(pos)));
    return out;
}

void DeleteAll(FakePageView& view)
{
    for (CCurveObject* c : Curves(view))
        delete c;
    view.m_objects.RemoveAll();
}

int Figures(const CCurveObject& curve)
{
    return int(std::count(curve.m_pTypes, curve.m_pTypes + curve.m_nPoints, BYTE(0)));
}

// The page-unit box of a curve's points.
QRectF PageBox(const CCurveObject& curve)
{
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int i = 0; i < curve.m_nPoints; ++i) {
        minX = std::min(minX, curve.m_pPoints[i].X);
        minY = std::min(minY, curve.m_pPoints[i].Y);
        maxX = std::max(maxX, curve.m_pPoints[i].X);
        maxY = std::max(maxY, curve.m_pPoints[i].Y);
    }
    return QRectF(QPointF(minX + curve.m_rcBounds.left, minY + curve.m_rcBounds.top),
                  QPointF(maxX + curve.m_rcBounds.left, maxY + curve.m_rcBounds.top));
}

void ExpectBoxNear(const QRectF& box, QRectF expected, double tolerance)
{
    EXPECT_NEAR(box.left(), expected.left(), tolerance);
    EXPECT_NEAR(box.top(), expected.top(), tolerance);
    EXPECT_NEAR(box.right(), expected.right(), tolerance);
    EXPECT_NEAR(box.bottom(), expected.bottom(), tolerance);
}

// Traces the picture shown at `bounds` and leaves the curves on the view.
void Trace(const QImage& pixels, CRect bounds, BOOL bSingle, int32_t bOutline = 0)
{
    Gdiplus::Bitmap bitmap(pixels);
    ImageTracer tracer;
    tracer.m_bSingleObject = bSingle;
    tracer.m_bOutlineOnly = bOutline;
    tracer.m_rcImage = bounds;
    TraceImage(&bitmap, tracer);
    if (bSingle)
        EmitTracedCurve(tracer);
    ClearTracedOutline(tracer);
}

} // namespace

TEST(ImageTracer, UsesPotracesDefaultParameters)
{
    potrace_param_t* library = potrace_param_default();
    ASSERT_NE(library, nullptr);
    const ImageTracer tracer;
    EXPECT_EQ(tracer.m_param.turdsize, 2);
    EXPECT_EQ(tracer.m_param.turnpolicy, POTRACE_TURNPOLICY_MINORITY);
    EXPECT_EQ(tracer.m_param.alphamax, 1.0);
    EXPECT_EQ(tracer.m_param.opticurve, 1);
    EXPECT_EQ(tracer.m_param.opttolerance, 0.2);
    EXPECT_EQ(tracer.m_param.progress.callback, nullptr);
    EXPECT_EQ(tracer.m_param.turdsize, library->turdsize);
    EXPECT_EQ(tracer.m_param.turnpolicy, library->turnpolicy);
    EXPECT_EQ(tracer.m_param.alphamax, library->alphamax);
    EXPECT_EQ(tracer.m_param.opticurve, library->opticurve);
    EXPECT_EQ(tracer.m_param.opttolerance, library->opttolerance);
    potrace_param_free(library);
}

TEST(TraceBitmap, EachSetPixelLandsOnTheBitPotraceReads)
{
    for (const int w : {1, 63, 64, 65, 130}) {
        SCOPED_TRACE(w);
        // A diagonal, the first and last columns, and the columns about each word boundary.
        // Background pixels have a red byte of 255 whatever else they hold; set ones do not.
        constexpr QRgb kClear[] = {kWhite, 0xFFFF0000, 0x00FFFFFF, 0x80FF00FF};
        constexpr QRgb kSet[] = {kBlack, 0xFFFEFFFF, 0x00000000, 0xFF00FFFF};
        QImage pixels(w, 6, QImage::Format_ARGB32);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < w; ++x)
                pixels.setPixel(x, y, kClear[(x + y) % 4]);
        std::vector<QPoint> set = {{0, 0}, {w - 1, 1}, {std::min(5, w - 1), 2}};
        for (const int x : {62, 63, 64, 65, 127, 128, 129})
            if (x < w)
                set.push_back({x, 3});
        for (int x = 0; x < w; x += 3)
            set.push_back({x, 5});
        for (const QPoint& p : set)
            pixels.setPixel(p, kSet[(p.x() + p.y()) % 4]);
        const std::optional<TraceBitmap> bitmap = TraceBitmap::FromPixels(pixels, pixels.size());
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->WordsPerRow(), (w + 63) / 64);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < bitmap->WordsPerRow() * 64; ++x) {
                // potrace's own reading: word x / bits of row y, mask (top bit) >> (x mod bits).
                const potrace_word word = bitmap->Row(y)[x / 64];
                const bool bit = (word & ((potrace_word(1) << 63) >> (x % 64))) != 0;
                const bool expected = std::find(set.begin(), set.end(), QPoint(x, y)) != set.end();
                EXPECT_EQ(bit, expected) << x << "," << y;
            }
    }
}

TEST(TraceBitmap, PotraceTracesABlockAtTheRightEdgeOfEveryWidth)
{
    FakePageView view;
    for (const int w : {1, 63, 64, 65, 130}) {
        SCOPED_TRACE(w);
        const int x0 = std::max(0, w - 2);
        Trace(Picture(w, 8, {QRect(x0, 2, w - x0, 4)}), CRect(0, 0, w, 8), TRUE);
        const std::vector<CCurveObject*> curves = Curves(view);
        ASSERT_EQ(curves.size(), 1u);
        ExpectBoxNear(PageBox(*curves[0]), QRectF(QPointF(x0, 2), QPointF(w, 6)), 0.5);
        DeleteAll(view);
    }
}

TEST(TraceBitmap, RedByteDecidesAndUnreadablePixelsAreSet)
{
    struct Case {
        QRgb pixel;
        QImage::Format format;
        bool set;
    };
    const Case cases[] = {
        {0xFFFFFFFF, QImage::Format_ARGB32, false}, {0xFFFF0000, QImage::Format_ARGB32, false},
        {0xFFFEFFFF, QImage::Format_ARGB32, true},  {0x00FFFFFF, QImage::Format_ARGB32, false},
        {0xFF00FFFF, QImage::Format_RGB32, true},   {0x80808080, QImage::Format_ARGB32_Premultiplied, false},
        {0xFFFF00FF, QImage::Format_RGB888, false}, {0xFF7F7F7F, QImage::Format_Grayscale8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixel);
        QImage pixels(2, 1, c.format);
        // 32-bit formats take the stored value as it is; the others a colour.
        if (pixels.depth() == 32)
            pixels.fill(uint(c.pixel));
        else
            pixels.fill(QColor::fromRgba(c.pixel));
        const std::optional<TraceBitmap> bitmap = TraceBitmap::FromPixels(pixels, QSize(2, 1));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->Get(0, 0), c.set);
    }
    // A picture that holds fewer pixels than its size: the rest reads as set.
    const std::optional<TraceBitmap> bitmap = TraceBitmap::FromPixels(Picture(2, 2, {}), QSize(3, 3));
    ASSERT_TRUE(bitmap);
    EXPECT_FALSE(bitmap->Get(1, 1));
    EXPECT_TRUE(bitmap->Get(2, 0));
    EXPECT_TRUE(bitmap->Get(0, 2));
}

TEST(TraceBitmap, SizesAreCheckedBeforeAllocating)
{
    EXPECT_FALSE(TraceBitmap::Cleared(0, 5));
    EXPECT_FALSE(TraceBitmap::Cleared(5, -1));
    EXPECT_FALSE(TraceBitmap::Cleared(INT_MAX, INT_MAX));
    EXPECT_FALSE(TraceBitmap::Cleared(1 << 14, (1 << 13) + 1));
    EXPECT_TRUE(TraceBitmap::Cleared(1, 1));
}

TEST(ImageTracer, WholePictureTraces)
{
    struct Case {
        const char* name;
        QImage pixels;
        BOOL bSingle;
        std::vector<int> figures;   // per curve made
    };
    const Case cases[] = {
        {"white", Picture(40, 30, {}), TRUE, {}},
        {"speckles of two pixels", Picture(40, 30, {QRect(3, 3, 2, 1), QRect(20, 9, 1, 2)}), TRUE, {}},
        {"square", Picture(40, 30, {QRect(10, 5, 12, 12)}), TRUE, {1}},
        {"ring", Picture(40, 30, {QRect(5, 5, 20, 20)}, {QRect(10, 10, 10, 10)}), TRUE, {2}},
        {"two squares, one curve", Picture(40, 30, {QRect(2, 2, 6, 6), QRect(20, 2, 6, 6)}), TRUE, {2}},
        {"two squares, several curves", Picture(40, 30, {QRect(2, 2, 6, 6), QRect(20, 2, 6, 6)}), FALSE, {1, 1}},
        {"ring, several curves", Picture(40, 30, {QRect(5, 5, 20, 20)}, {QRect(10, 10, 10, 10)}), FALSE, {2}},
        // A shape with two holes: the shape and its first hole, then the second hole alone.
        {"two holes, several curves", Picture(40, 30, {QRect(2, 2, 30, 14)}, {QRect(5, 5, 6, 6), QRect(20, 5, 6, 6)}),
         FALSE, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePageView view;
        Trace(c.pixels, CRect(0, 0, 40, 30), c.bSingle);
        const std::vector<CCurveObject*> curves = Curves(view);
        std::vector<int> figures;
        for (const CCurveObject* curve : curves)
            figures.push_back(Figures(*curve));
        EXPECT_EQ(figures, c.figures);
        DeleteAll(view);
    }
}

TEST(ImageTracer, ASquareBecomesOneClosedCurveOverItOnThePage)
{
    FakePageView view;
    view.m_nPageIndex = 2;
    view.m_nCurrentLayer = 3;
    const QImage pixels = Picture(60, 50, {QRect(10, 20, 20, 20)});
    const QImage before = pixels.copy();
    Gdiplus::Bitmap bitmap(pixels);
    ImageTracer tracer;
    tracer.m_bSingleObject = TRUE;
    tracer.m_rcImage = CRect(100, 50, 160, 100);
    TraceImage(&bitmap, tracer);
    EmitTracedCurve(tracer);
    EXPECT_TRUE(tracer.m_aPoints.empty());
    EXPECT_TRUE(tracer.m_aTypes.empty());
    ClearTracedOutline(tracer);
    EXPECT_EQ(*bitmap.GetNativeImage(), before) << "tracing only reads the picture";

    const std::vector<CCurveObject*> curves = Curves(view);
    ASSERT_EQ(curves.size(), 1u);
    const CCurveObject& curve = *curves[0];
    ASSERT_GT(curve.m_nPoints, 2);
    EXPECT_EQ(curve.m_pTypes[0], 0);
    EXPECT_EQ(curve.m_pTypes[curve.m_nPoints - 1] & 0x80, 0x80);
    for (int i = 1; i < curve.m_nPoints - 1; ++i)
        EXPECT_TRUE(curve.m_pTypes[i] == 1 || curve.m_pTypes[i] == 3) << i;
    EXPECT_EQ(curve.m_nCurveKind, CURVE_PATH);
    EXPECT_EQ(curve.m_rcBounds, CRect(100, 50, 160, 100));
    ExpectBoxNear(PageBox(curve), QRectF(110, 70, 20, 20), 0.5);
    EXPECT_EQ(curve.m_nPage, 2);
    EXPECT_EQ(curve.m_nLayer, 3);
    EXPECT_TRUE(curve.m_bClosed);
    EXPECT_TRUE(curve.m_bFilled);
    EXPECT_TRUE(curve.m_bNoOutline);
    EXPECT_EQ(curve.m_nFillType, 1);
    EXPECT_EQ(curve.m_clrFill, 0u);
    EXPECT_EQ(curve.m_clrLine, 0u);
    EXPECT_EQ(curve.m_fLineWidth, 1.0f);
    EXPECT_EQ(curve.m_byFillAlpha, 255);
    EXPECT_EQ(curve.m_byLineAlpha, 255);
    EXPECT_FALSE(curve.m_bSelected);
    EXPECT_TRUE(view.m_undoActions.empty());
    DeleteAll(view);
}

TEST(ImageTracer, OutlineStyleAndAStretchedPicture)
{
    FakePageView view;
    // Shown at twice its pixel size: the curve lies over the square where it shows.
    Trace(Picture(30, 20, {QRect(5, 5, 10, 10)}), CRect(200, 100, 260, 140), TRUE, 1);
    const std::vector<CCurveObject*> curves = Curves(view);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_FALSE(curves[0]->m_bFilled);
    EXPECT_FALSE(curves[0]->m_bNoOutline);
    ExpectBoxNear(PageBox(*curves[0]), QRectF(210, 110, 20, 20), 1.0);
    DeleteAll(view);
}

TEST(ImageTracer, APathStartingOnACollectedPointIsLeftOutWithItsChildren)
{
    // Hand-built tree: A and its child D are kept; sibling B starts on a point of A and is
    // left out together with its child C; B's sibling E is kept.
    potrace_dpoint_t a[2][3] = {{{0, 0}, {5, 0}, {5, 5}}, {{0, 0}, {0, 5}, {0, 0}}};
    potrace_dpoint_t b[1][3] = {{{0, 0}, {9, 9}, {5, 5}}};
    potrace_dpoint_t c[1][3] = {{{0, 0}, {30, 30}, {31, 31}}};
    potrace_dpoint_t d[1][3] = {{{1, 1}, {2, 2}, {3, 3}}};
    potrace_dpoint_t e[1][3] = {{{0, 0}, {40, 40}, {41, 41}}};
    int cornerTags[2] = {POTRACE_CORNER, POTRACE_CORNER};
    int curveTag[1] = {POTRACE_CURVETO};
    potrace_path_t pa{}, pb{}, pc{}, pd{}, pe{};
    pa.curve = {2, cornerTags, a};
    pb.curve = {1, cornerTags, b};
    pc.curve = {1, cornerTags, c};
    pd.curve = {1, curveTag, d};
    pe.curve = {1, cornerTags, e};
    pa.childlist = &pd;
    pa.sibling = &pb;
    pb.childlist = &pc;
    pb.sibling = &pe;

    ImageTracer tracer;
    tracer.m_bSingleObject = TRUE;
    CollectTracedPaths(tracer, &pa);
    const std::vector<Gdiplus::PointF> points = {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0},
                                                 {3, 3}, {1, 1}, {2, 2}, {3, 3},
                                                 {41, 41}, {40, 40}, {41, 41}};
    const std::vector<BYTE> types = {0, 1, 1, 1, 1 | 0x80, 0, 3, 3, 3 | 0x80, 0, 1, 1 | 0x80};
    EXPECT_EQ(tracer.m_aPoints, points);
    EXPECT_EQ(tracer.m_aTypes, types);
    EXPECT_TRUE(IsPointCollected(tracer, 5.0f, 5.0f));
    EXPECT_TRUE(IsPointCollected(tracer, -0.0f, 0.0f));
    EXPECT_FALSE(IsPointCollected(tracer, 9.0f, 9.0f));
    ClearTracedOutline(tracer);
    EXPECT_FALSE(IsPointCollected(tracer, 5.0f, 5.0f));
}

TEST(ImageTracer, FollowBoundaryWalks)
{
    struct Case {
        const char* name;
        QImage pixels;
        QPoint start;
        int points;   // -1: no path
    };
    const Case cases[] = {
        {"a lone pixel", Picture(9, 9, {QRect(4, 4, 1, 1)}), {4, 4}, 1},
        {"a lone corner pixel", Picture(9, 9, {QRect(0, 0, 1, 1)}), {0, 0}, 1},
        // The outline of an 11 x 7 rectangle (32 pixels) walked up from its left side: the
        // diagonal steps pass three corners, one of them after backing out of the corner pixel.
        {"a rectangle's outline", Picture(30, 20, {QRect(5, 5, 11, 7)}, {QRect(6, 6, 9, 5)}), {5, 8}, 29},
        // A vertical stroke walked from its middle comes to a dead end up and down.
        {"a stroke with a dead end", Picture(9, 20, {QRect(4, 3, 1, 12)}), {4, 9}, -1},
        {"outside the bitmap", Picture(9, 9, {QRect(4, 4, 1, 1)}), {9, 4}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TraceBitmap> bitmap = TraceBitmap::FromPixels(c.pixels, c.pixels.size());
        ASSERT_TRUE(bitmap);
        const std::optional<BoundaryPath> path = FollowBoundary(*bitmap, c.start.x(), c.start.y(), '+');
        if (c.points < 0) {
            EXPECT_FALSE(path);
            continue;
        }
        ASSERT_TRUE(path);
        EXPECT_EQ(int(path->points.size()), c.points);
        EXPECT_EQ(path->area, c.points);
        EXPECT_EQ(path->sign, '+');
        EXPECT_EQ(path->points.front(), CPoint(c.start.x(), c.start.y()));
    }
}

TEST(ImageTracer, RegionTraceAtAClick)
{
    struct Case {
        const char* name;
        QImage pixels;
        CPoint click;          // page point; the picture lies at (50, 40)
        bool curve;
        QRectF box;            // page box of the curve made
    };
    const QImage frame = Picture(200, 150, {QRect(40, 30, 100, 60)}, {QRect(41, 31, 98, 58)});
    const Case cases[] = {
        {"inside a rectangle", frame, {50 + 90, 40 + 60}, true, QRectF(90, 70, 100, 60)},
        {"left of everything", frame, {50 + 20, 40 + 60}, false, {}},
        {"above the picture", frame, {50 + 90, 30}, false, {}},
        {"left of the picture", frame, {10, 40 + 60}, false, {}},
        {"right of the picture on the frame's row", frame, {50 + 500, 40 + 60}, true, QRectF(90, 70, 100, 60)},
        // On open paper the shape left of the click is traced, a stroke as any other.
        {"right of a stroke", Picture(60, 60, {QRect(20, 10, 4, 40)}), {50 + 40, 40 + 30}, true,
         QRectF(70, 50, 4, 40)},
        {"white picture", Picture(60, 60, {}), {50 + 40, 40 + 30}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePageView view;
        view.m_toolState.clrFill = 0x123456;
        Gdiplus::Bitmap bitmap(c.pixels);
        ImageTracer tracer;
        tracer.m_rcImage = CRect(50, 40, 50 + c.pixels.width(), 40 + c.pixels.height());
        TraceImageRegion(&bitmap, tracer, c.click.x, c.click.y);
        ClearTracedOutline(tracer);
        const std::vector<CCurveObject*> curves = Curves(view);
        ASSERT_EQ(curves.size(), c.curve ? 1u : 0u);
        if (c.curve) {
            const CCurveObject& curve = *curves[0];
            EXPECT_EQ(curve.m_clrFill, 0x123456u);
            EXPECT_TRUE(curve.m_bFilled);
            EXPECT_FALSE(curve.m_bNoOutline);
            EXPECT_EQ(curve.m_clrLine, 0u);
            EXPECT_EQ(curve.m_fLineWidth, 1.0f);
            EXPECT_EQ(Figures(curve), 1);
            ExpectBoxNear(PageBox(curve), c.box, 0.5);
            // The bounds are the truncated box of the points.
            EXPECT_EQ(curve.m_rcBounds.left, int(PageBox(curve).left()));
            EXPECT_EQ(curve.m_rcBounds.bottom, int(PageBox(curve).bottom()));
        }
        DeleteAll(view);
    }
}

TEST(ImageTracer, TracedCurvesPaintBackThePicture)
{
    // A ring and a square, traced into one filled curve and into outlines, painted back on white.
    const QImage pixels = Picture(90, 60, {QRect(5, 5, 40, 40), QRect(60, 20, 20, 20)}, {QRect(15, 15, 20, 20)});
    struct Case {
        int32_t bOutline;
        QPoint ink;      // a probe that must be black
        QPoint paper;    // one that must stay white
    };
    const Case cases[] = {{0, {8, 25}, {25, 25}}, {1, {5, 25}, {8, 25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bOutline);
        FakePageView view;
        Trace(pixels, CRect(0, 0, 90, 60), TRUE, c.bOutline);
        const std::vector<CCurveObject*> curves = Curves(view);
        ASSERT_EQ(curves.size(), 1u);
        Gdiplus::Bitmap canvas(90, 60);
        {
            Gdiplus::Graphics graphics(&canvas);
            graphics.Clear(Gdiplus::Color(kWhite));
            curves[0]->DrawToGraphics(&graphics);
        }
        const QImage painted = canvas.GetNativeImage()->convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qGray(painted.pixel(c.ink)), 0);
        EXPECT_EQ(painted.pixel(c.paper), kWhite);
        EXPECT_EQ(painted.pixel(25, 25), kWhite) << "the hole stays open";
        EXPECT_EQ(painted.pixel(85, 5), kWhite);
        if (!c.bOutline) {
            // Filled, the curve covers the picture's ink but along the antialiased edges.
            int differ = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 90; ++x)
                    differ += std::abs(qGray(painted.pixel(x, y)) - qGray(pixels.pixel(x, y))) > 128;
            EXPECT_LT(differ, 90 * 60 / 100);
        }
        DeleteAll(view);
    }
}

TEST(ImageTracer, RegionTracesOfNoiseEndAndStayOnThePicture)
{
    // Seeded noise of several densities clicked all over: every walk ends, some make curves,
    // and whatever they make lies on the picture.
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    FakePageView view;
    for (const int density : {20, 45, 70}) {
        QImage pixels(48, 36, QImage::Format_ARGB32);
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 48; ++x)
                pixels.setPixel(x, y, int(next() % 100) < density ? kBlack : kWhite);
        Gdiplus::Bitmap bitmap(pixels);
        for (int click = 0; click < 60; ++click) {
            ImageTracer tracer;
            tracer.m_rcImage = CRect(10, 20, 58, 56);
            TraceImageRegion(&bitmap, tracer, 10 + int(next() % 60) - 5, 20 + int(next() % 40) - 2);
            ClearTracedOutline(tracer);
        }
        // Bezier control points may stand a little off the pixels their curve follows.
        EXPECT_FALSE(Curves(view).empty()) << density;
        for (const CCurveObject* curve : Curves(view)) {
            const QRectF box = PageBox(*curve);
            EXPECT_GE(box.left(), 10.0 - 2.0);
            EXPECT_GE(box.top(), 20.0 - 2.0);
            EXPECT_LE(box.right(), 58.0 + 2.0);
            EXPECT_LE(box.bottom(), 56.0 + 2.0);
        }
        DeleteAll(view);
    }
}

// Paint bucket: a click on paper enclosed by a shape's edge traces that paper out to the edge,
// whatever the edge's width; a click on ink traces the ink; a click in a ring's hole the hole.
TEST(ImageTracer, RegionTraceCoversTheClickedRegionWhateverTheEdgesWidth)
{
    struct Case {
        const char* name;
        QImage pixels;
        QPoint click;  // in the picture, which lies at (0, 0) one pixel to the unit
        QRect region;  // the pixels the region holds
        QRect hole;    // pixels inside it that stay out
        int figures;
    };
    const auto frame = [](int width) {
        return Picture(120, 90, {QRect(10, 10, 100, 70)}, {QRect(10 + width, 10 + width, 100 - 2 * width, 70 - 2 * width)});
    };
    QImage blockInRing = frame(10);
    for (int y = 35; y < 55; ++y)
        for (int x = 50; x < 70; ++x)
            blockInRing.setPixel(x, y, kBlack);
    const Case cases[] = {
        {"inside an edge 1 wide", frame(1), {60, 45}, QRect(10, 10, 100, 70), {}, 1},
        {"inside an edge 2 wide", frame(2), {60, 45}, QRect(11, 11, 98, 68), {}, 1},
        {"inside an edge 3 wide", frame(3), {60, 45}, QRect(12, 12, 96, 66), {}, 1},
        {"inside an edge 4 wide", frame(4), {60, 45}, QRect(13, 13, 94, 64), {}, 1},
        {"inside an edge 10 wide", frame(10), {60, 45}, QRect(19, 19, 82, 52), {}, 1},
        {"on a ring's ink", frame(10), {14, 45}, QRect(10, 10, 100, 70), QRect(20, 20, 80, 50), 2},
        {"in a ring's hole round a block", blockInRing, {30, 45}, QRect(19, 19, 82, 52), QRect(50, 35, 20, 20), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePageView view;
        view.m_toolState.clrFill = RGB(0, 0, 0);
        Gdiplus::Bitmap bitmap(c.pixels);
        ImageTracer tracer;
        tracer.m_rcImage = CRect(0, 0, c.pixels.width(), c.pixels.height());
        TraceImageRegion(&bitmap, tracer, c.click.x(), c.click.y());
        ClearTracedOutline(tracer);
        const std::vector<CCurveObject*> curves = Curves(view);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_EQ(Figures(*curves[0]), c.figures);
        curves[0]->m_bNoOutline = TRUE;
        Gdiplus::Bitmap canvas(c.pixels.width(), c.pixels.height());
        {
            Gdiplus::Graphics graphics(&canvas);
            graphics.Clear(Gdiplus::Color(kWhite));
            curves[0]->DrawToGraphics(&graphics);
        }
        const QImage painted = canvas.GetNativeImage()->convertToFormat(QImage::Format_ARGB32);
        // Every pixel painted as the region says, but along its edges, where potrace rounds
        // the corners and antialiasing tips a pixel either way.
        int wrong = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) {
                const auto held = [&](int px, int py) {
                    return c.region.contains(px, py) && !c.hole.contains(px, py);
                };
                bool edge = false;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        edge = edge || held(x + dx, y + dy) != held(x, y);
                const bool ink = qGray(painted.pixel(x, y)) < 128;
                wrong += !edge && ink != held(x, y);
            }
        EXPECT_EQ(wrong, 0);
        DeleteAll(view);
    }
}

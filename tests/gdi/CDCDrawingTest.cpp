// GDI drawing on a device context: pixel rules of lines and rectangles, pens and brushes,
// raster operations, stock objects and regions.
#include "platform/gdi/CDC.h"
#include "platform/gdi/LineDDA.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Opaque 0xAARRGGBB values, the form QImage::pixel returns for an RGB32 image. The alpha byte must
// be full or no comparison would match. COLORREF keeps red in the low byte, so RGB(255, 0, 0)
// can't stand in for kRed.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

// A white image with a device context painting on it. The image is declared before dc, so it is
// built first and destroyed last, and the pointer handed to AttachImage stays valid for as long as
// dc lives.
struct Canvas {
    QImage image;
    CDC dc;
    explicit Canvas(int w = 20, int h = 20) : image(w, h, QImage::Format_RGB32)
    {
        image.fill(kWhite);
        dc.AttachImage(&image);
    }
    QRgb At(int x, int y)
    {
        // Painting is ended before the image is read, so what was drawn has reached its pixels.
        // Tests go on drawing after a read, so the context has to stay usable after this call.
        dc.EndPainting();
        return image.pixel(x, y);
    }
    // The pixels of one row as '#' (black), 'r' (red), '.' (white) or '?'.
    std::string Row(int y, int from, int to)
    {
        dc.EndPainting();
        std::string s;
        for (int x = from; x < to; ++x) {
            const QRgb c = image.pixel(x, y);
            s += c == kBlack ? '#' : c == kRed ? 'r' : c == kWhite ? '.' : '?';
        }
        return s;
    }
};

} // namespace

TEST(CDCLines, LineToLeavesOutItsEndPixel)
{
    struct Case {
        CPoint from, to;
        CPoint lastDrawn, notDrawn;
    };
    // Each direction matters: from (2, 3) to (6, 3) columns 2 to 5 are painted, while the way back
    // paints 6 down to 3. The pixel left out is the one the line arrives at, not the one with the
    // larger coordinate.
    static constexpr Case cases[] = {
        {{2, 3}, {6, 3}, {5, 3}, {6, 3}},
        {{6, 3}, {2, 3}, {3, 3}, {2, 3}},
        {{4, 1}, {4, 9}, {4, 8}, {4, 9}},
        {{0, 0}, {4, 4}, {3, 3}, {4, 4}},
        {{5, 0}, {1, 4}, {2, 3}, {1, 4}},
    };
    for (const Case& c : cases) {
        // A fresh canvas for each case: the first line blackens (2, 3), which the second case
        // expects to stay white.
        Canvas canvas;
        canvas.dc.MoveTo(c.from);
        ASSERT_TRUE(canvas.dc.LineTo(c.to));
        // The position still moves onto the undrawn end pixel, so a following LineTo begins there
        // and paints it.
        EXPECT_EQ(canvas.dc.GetCurrentPosition(), c.to);
        EXPECT_EQ(canvas.At(c.from.x, c.from.y), kBlack);
        EXPECT_EQ(canvas.At(c.lastDrawn.x, c.lastDrawn.y), kBlack);
        EXPECT_EQ(canvas.At(c.notDrawn.x, c.notDrawn.y), kWhite);
    }
}

// The page grid's way: a vertical line from top + 1 to bottom - 1 covers rows top + 1 .. bottom - 2.
TEST(CDCLines, GridLineSpan)
{
    Canvas canvas(30, 30);
    CPen light(PS_SOLID, 1, RGB(255, 0, 0));
    canvas.dc.SelectObject(&light);
    canvas.dc.MoveTo(15, 1);
    canvas.dc.LineTo(15, 29);
    EXPECT_EQ(canvas.At(15, 0), kWhite);
    EXPECT_EQ(canvas.At(15, 1), kRed);
    EXPECT_EQ(canvas.At(15, 28), kRed);
    EXPECT_EQ(canvas.At(15, 29), kWhite);
    // White neighbours on both sides show that the pen is exactly one column wide, with no blended
    // edge.
    EXPECT_EQ(canvas.At(14, 10), kWhite);
    EXPECT_EQ(canvas.At(16, 10), kWhite);
}

TEST(CDCLines, StyledOnePixelPens)
{
    struct Case {
        int style;
        int bkMode;
        const char* row; // pixels 0..23 of a line from 0 to 24
    };
    // Run lengths in pixels, on and off in turn: dot 3-3, dash 18-6, dash-dot 9-6-3-6,
    // dash-dot-dot 9-3-3-3-3-3. Each pattern repeats within 24 pixels, so a line of 24 shows whole
    // periods.
    static constexpr Case cases[] = {
        {PS_DOT, TRANSPARENT, "###...###...###...###..."},
        {PS_DOT, OPAQUE, "###rrr###rrr###rrr###rrr"},
        {PS_DASH, TRANSPARENT, "##################......"},
        {PS_DASHDOT, TRANSPARENT, "#########......###......"},
        {PS_DASHDOTDOT, TRANSPARENT, "#########...###...###..."},
        {PS_SOLID, OPAQUE, "########################"},
    };
    for (const Case& c : cases) {
        Canvas canvas(30, 3);
        CPen pen(c.style, 1, RGB(0, 0, 0));
        canvas.dc.SelectObject(&pen);
        canvas.dc.SetBkMode(c.bkMode);
        // Red is seen only in the gaps of an opaque line. Transparent gaps keep the white canvas,
        // and a solid pen has no gaps to fill.
        canvas.dc.SetBkColor(RGB(255, 0, 0));
        canvas.dc.MoveTo(0, 1);
        canvas.dc.LineTo(24, 1);
        EXPECT_EQ(canvas.Row(1, 0, 24), c.row) << c.style;
    }
}

TEST(CDCLines, PenWidthFollowsTheZoomExceptWidthZero)
{
    for (int width : {0, 1}) {
        Canvas canvas;
        // The mode comes before the extents, because GDI ignores extents set in a fixed mode such
        // as MM_TEXT. Together they scale by 3000 / 1000 = 3.
        canvas.dc.SetMapMode(MM_ANISOTROPIC);
        canvas.dc.SetWindowExt(1000, 1000);
        canvas.dc.SetViewportExt(3000, 3000);
        CPen pen(PS_SOLID, width, RGB(0, 0, 0));
        canvas.dc.SelectObject(&pen);
        canvas.dc.MoveTo(1, 3);
        canvas.dc.LineTo(5, 3); // device (3, 9) to (15, 9)
        // Counts the black pixels down device column 8, which lies well inside the line's span of
        // 3 to 15.
        int thickness = 0;
        for (int y = 0; y < 20; ++y)
            thickness += canvas.At(8, y) == kBlack;
        // Width 1 is a logical width and grows to 1 * 3 = 3 device pixels. Width 0 means one
        // device pixel at every scale.
        EXPECT_EQ(thickness, width == 0 ? 1 : 3) << width;
        EXPECT_EQ(canvas.At(8, 9), kBlack);
    }
}

TEST(CDCRectangle, OutlineOnTheOuterPixelsAndNullPenOnePixelShort)
{
    Canvas canvas;
    CBrush red(RGB(255, 0, 0));
    canvas.dc.SelectObject(&red);
    // Right and bottom are exclusive, so the outline lies on columns 2 to 7 and rows 2 to 5. The
    // row strings start at x = 1, which puts column 2 at their second character.
    ASSERT_TRUE(canvas.dc.Rectangle(2, 2, 8, 6));
    EXPECT_EQ(canvas.Row(1, 1, 10), ".........");
    EXPECT_EQ(canvas.Row(2, 1, 10), ".######..");
    EXPECT_EQ(canvas.Row(3, 1, 10), ".#rrrr#..");
    EXPECT_EQ(canvas.Row(5, 1, 10), ".######..");
    EXPECT_EQ(canvas.Row(6, 1, 10), ".........");

    Canvas noPen;
    noPen.dc.SelectObject(&red);
    ASSERT_NE(noPen.dc.SelectStockObject(NULL_PEN), nullptr);
    // Without a pen the fill loses one more column and row: it covers columns 2 to 6 and rows 2 to
    // 4, so row 5 stays white.
    noPen.dc.Rectangle(2, 2, 8, 6);
    EXPECT_EQ(noPen.Row(2, 1, 10), ".rrrrr...");
    EXPECT_EQ(noPen.Row(4, 1, 10), ".rrrrr...");
    EXPECT_EQ(noPen.Row(5, 1, 10), ".........");

    Canvas hollow;
    hollow.dc.SelectStockObject(NULL_BRUSH);
    hollow.dc.Rectangle(2, 2, 8, 6);
    EXPECT_EQ(hollow.Row(3, 1, 10), ".#....#..");
}

TEST(CDCRop, NotInvertsAndDrawingTwiceRestores)
{
    Canvas canvas;
    canvas.dc.FillSolidRect(CRect(0, 0, 10, 20), RGB(255, 0, 0));
    // The comma operator ends painting before the copy is taken. The deep copy isn't touched by
    // later drawing and serves as the reference for the final comparison.
    const QImage before = (canvas.dc.EndPainting(), canvas.image.copy());
    EXPECT_EQ(canvas.dc.SetROP2(R2_NOT), R2_COPYPEN);
    const CPoint star[] = {{2, 2}, {17, 9}, {3, 15}, {12, 1}, {8, 18}};
    // With a null brush only outlines are inverted, so the pixels inside the rectangle keep their
    // colour unless the star crosses them.
    canvas.dc.SelectStockObject(NULL_BRUSH);
    canvas.dc.Polyline(star, 5);
    canvas.dc.Rectangle(4, 4, 16, 12);
    EXPECT_EQ(canvas.At(2, 2), 0xFF00FFFFu); // red inverted
    EXPECT_EQ(canvas.At(16, 4), kWhite);     // right edge not drawn
    EXPECT_EQ(canvas.At(15, 4), kBlack);     // white inverted
    // Inverting is its own undo. Repeating exactly the same shapes gives every pixel an even
    // number of inversions, including those where star and rectangle cross.
    canvas.dc.Polyline(star, 5);
    canvas.dc.Rectangle(4, 4, 16, 12);
    canvas.dc.EndPainting();
    EXPECT_EQ(canvas.image, before);

    canvas.dc.SetROP2(R2_NOP);
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(19, 19);
    // Pixel (5, 5) is on the diagonal and in the red left half, so it would turn black if R2_NOP
    // let the pen through.
    EXPECT_EQ(canvas.At(5, 5), kRed);
}

TEST(CDCBrush, HatchFollowsTheBrushOriginAndBackgroundMode)
{
    // Rows of a horizontal hatch: one coloured row in eight, moved by the origin.
    const auto hatchRows = [](int originY, int bkMode) {
        Canvas canvas(16, 16);
        canvas.dc.SetBrushOrg(0, originY);
        canvas.dc.SetBkMode(bkMode);
        canvas.dc.SetBkColor(RGB(255, 0, 0));
        CBrush hatch(HS_HORIZONTAL, RGB(0, 0, 0));
        canvas.dc.FillRect(CRect(0, 0, 16, 16), &hatch);
        std::string rows;
        for (int y = 0; y < 16; ++y)
            rows += canvas.At(5, y) == kBlack ? '#' : canvas.At(5, y) == kRed ? 'r' : '.';
        return rows;
    };
    const std::string base = hatchRows(0, TRANSPARENT);
    // Sixteen rows hold two periods of eight, hence two coloured rows.
    ASSERT_EQ(std::count(base.begin(), base.end(), '#'), 2) << base;
    const size_t first = base.find('#');
    EXPECT_EQ(base[first + 8], '#');
    const std::string shifted = hatchRows(3, TRANSPARENT);
    // The shift wraps within the period: a hatch row at 6 would move to 9, and the first one found
    // would then be row 1.
    EXPECT_EQ(shifted.find('#'), (first + 3) % 8) << shifted;
    const std::string opaque = hatchRows(0, OPAQUE);
    // The opaque mode fills the 16 - 2 = 14 rows between the hatch lines with the background
    // colour.
    EXPECT_EQ(std::count(opaque.begin(), opaque.end(), 'r'), 14) << opaque;
}

TEST(CDCObjects, SelectionReturnsThePreviousAndSaveDCKeepsIt)
{
    // No image is attached: selecting, saving and restoring objects work without a device.
    CDC dc;
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* stockBlack = dc.SelectObject(&red);
    ASSERT_NE(stockBlack, nullptr);
    EXPECT_EQ(stockBlack->GetPen()->GetColor(), RGB(0, 0, 0));
    const int saved = dc.SaveDC();
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    // Restoring brings back the pen that was current at SaveDC, so the blue one selected since
    // then is dropped.
    dc.RestoreDC(saved);
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_EQ(dc.SelectObject(stockBlack), &red);
    // A CPen without a created pen behind it can't be selected, and the null result reports that.
    CPen empty;
    EXPECT_EQ(dc.SelectObject(&empty), nullptr);
    EXPECT_FALSE(empty.CreatePen(9, 1, 0));
    EXPECT_EQ(dc.SelectStockObject(99), nullptr);

    // Deleting a stock object leaves it usable.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_NE(dynamic_cast<GdiPen*>(GetStockObject(BLACK_PEN)), nullptr);
}

TEST(CRgnTest, PixelSetsAndCombinations)
{
    CRgn box;
    ASSERT_TRUE(box.CreateRectRgn(0, 0, 10, 10));
    EXPECT_TRUE(box.PtInRegion(9, 9));
    EXPECT_FALSE(box.PtInRegion(10, 9));
    EXPECT_FALSE(box.PtInRegion(-1, 0));

    // A five-pointed star drawn in one stroke: its centre is inside only when winding.
    const CPoint star[] = {{50, 0}, {79, 90}, {2, 35}, {97, 35}, {21, 90}};
    CRgn alternate, winding;
    ASSERT_TRUE(alternate.CreatePolygonRgn(star, 5, ALTERNATE));
    ASSERT_TRUE(winding.CreatePolygonRgn(star, 5, WINDING));
    // The star's outline winds around its centre twice. Two is even, so the alternate rule leaves
    // the centre out, while winding accepts any non-zero count. The tip at (50, 10) is wound once
    // and belongs to both.
    EXPECT_FALSE(alternate.PtInRegion(50, 50));
    EXPECT_TRUE(winding.PtInRegion(50, 50));
    EXPECT_TRUE(alternate.PtInRegion(50, 10));
    CRgn bad;
    EXPECT_FALSE(bad.CreatePolygonRgn(star, 1, ALTERNATE));

    CRgn other, result;
    other.CreateRectRgn(5, 0, 15, 10);
    // CombineRgn writes into an existing region, so the target is created first, even if empty.
    // The uncreated region further down gets ERROR instead.
    result.CreateRectRgn(0, 0, 0, 0);
    struct Case {
        int mode;
        CRect box;
        int kind;
        bool at2, at7, at12;
    };
    // The probes tell the operands apart: x = 2 lies only in box, 7 in both, 12 only in other. XOR
    // leaves two separate strips, 0 to 5 and 10 to 15, so it alone is complex although its bounds
    // equal those of RGN_OR.
    static constexpr Case cases[] = {
        {RGN_AND, {5, 0, 10, 10}, SIMPLEREGION, false, true, false},
        {RGN_OR, {0, 0, 15, 10}, SIMPLEREGION, true, true, true},
        {RGN_XOR, {0, 0, 15, 10}, COMPLEXREGION, true, false, true},
        {RGN_DIFF, {0, 0, 5, 10}, SIMPLEREGION, true, false, false},
        {RGN_COPY, {0, 0, 10, 10}, SIMPLEREGION, true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(result.CombineRgn(&box, &other, c.mode), c.kind) << c.mode;
        CRect bounds;
        EXPECT_EQ(result.GetRgnBox(&bounds), c.kind);
        EXPECT_EQ(bounds, c.box) << c.mode;
        EXPECT_EQ(bool(result.PtInRegion(2, 5)), c.at2) << c.mode;
        EXPECT_EQ(bool(result.PtInRegion(7, 5)), c.at7) << c.mode;
        EXPECT_EQ(bool(result.PtInRegion(12, 5)), c.at12) << c.mode;
    }
    CRgn none;
    EXPECT_EQ(none.CombineRgn(&box, &other, RGN_AND), ERROR);
    // The last case left a copy of box in result, so the shift by 100 puts its left edge at x =
    // 100.
    EXPECT_EQ(result.OffsetRgn(100, 0), SIMPLEREGION);
    EXPECT_TRUE(result.PtInRegion(100, 0));
}

TEST(CRgnTest, ClipAndFillByRegion)
{
    Canvas canvas;
    CRgn left;
    left.CreateRectRgn(0, 0, 5, 20);
    EXPECT_EQ(canvas.dc.SelectClipRgn(&left), SIMPLEREGION);
    canvas.dc.FillSolidRect(CRect(0, 0, 20, 20), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(4, 10), kBlack);
    EXPECT_EQ(canvas.At(5, 10), kWhite);
    // A null region removes the clip. The square filled next lies at x = 10, outside the old clip,
    // so it appears only if the clip is really gone.
    EXPECT_EQ(canvas.dc.SelectClipRgn(nullptr), SIMPLEREGION);

    CRgn square;
    square.CreateRectRgn(10, 10, 12, 12);
    CBrush red(RGB(255, 0, 0));
    ASSERT_TRUE(canvas.dc.FillRgn(&square, &red));
    EXPECT_EQ(canvas.Row(10, 9, 13), ".rr.");
    EXPECT_EQ(canvas.Row(12, 9, 13), "....");
}

// A barcode module: a two-pixel pen line covers the columns x and x + 1; the null pen nothing.
TEST(CDCLines, WidePenColumnsAreFixed)
{
    struct Case {
        int width;
        int firstColumn, lastColumn; // of a vertical line at x = 10
    };
    // The first column is 10 - (width - 1) / 2 in integer division: 10, 9 and 9 for widths 2, 3
    // and 4. An even width therefore puts its extra column on the right.
    static constexpr Case cases[] = {{2, 10, 11}, {3, 9, 11}, {4, 9, 12}};
    for (const Case& c : cases) {
        Canvas canvas(30, 40);
        CPen pen(PS_SOLID, c.width, RGB(0, 0, 0));
        canvas.dc.SelectObject(&pen);
        canvas.dc.MoveTo(10, 5);
        canvas.dc.LineTo(10, 30);
        std::string expected(30, '.');
        for (int x = c.firstColumn; x <= c.lastColumn; ++x)
            expected[size_t(x)] = '#';
        // Row 15 is far from both ends of the line, so the shape of the pen's ends can't affect
        // the columns.
        EXPECT_EQ(canvas.Row(15, 0, 30), expected) << c.width;
    }
    Canvas canvas(30, 40);
    CPen none(PS_NULL, 2, RGB(255, 255, 255));
    canvas.dc.SelectObject(&none);
    canvas.dc.MoveTo(10, 5);
    canvas.dc.LineTo(10, 30);
    EXPECT_EQ(canvas.Row(15, 0, 30), std::string(30, '.'));
}

TEST(LineDDATest, PointsUpToTheEnd)
{
    std::vector<CPoint> points;
    // The callback captures nothing, so the vector it appends to travels through the LPARAM
    // argument as a pointer.
    const auto collect = [](int x, int y, LPARAM data) { reinterpret_cast<std::vector<CPoint>*>(data)->emplace_back(x, y); };
    ASSERT_TRUE(LineDDA(0, 0, 3, -3, collect, reinterpret_cast<LPARAM>(&points)));
    EXPECT_EQ(points, (std::vector<CPoint>{{0, 0}, {1, -1}, {2, -2}}));
    points.clear();
    // Start and end coincide, and as the end is never reported there are no points at all.
    LineDDA(5, 5, 5, 5, collect, reinterpret_cast<LPARAM>(&points));
    EXPECT_TRUE(points.empty());
    EXPECT_FALSE(LineDDA(0, 0, 1, 1, nullptr, 0));
}

TEST(CDCPixels, SetAndGetThroughTheMapping)
{
    Canvas canvas;
    canvas.dc.SetViewportOrg(3, 4);
    EXPECT_EQ(canvas.dc.SetPixel(1, 1, RGB(255, 0, 0)), RGB(255, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(1, 1), RGB(255, 0, 0));
    // Logical (1, 1) plus the viewport origin (3, 4) is device (4, 5).
    EXPECT_EQ(canvas.At(4, 5), kRed);
    // Column 100 maps to 103, beyond the 20-pixel image, and -10 maps to -7. Both calls answer
    // CLR_INVALID rather than a colour.
    EXPECT_EQ(canvas.dc.SetPixel(100, 1, RGB(255, 0, 0)), CDC::CLR_INVALID);
    EXPECT_EQ(canvas.dc.GetPixel(-10, 1), CDC::CLR_INVALID);
}

TEST(CDCDevices, PaintsOnAnyPaintDevice)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachPaintDevice(&pixmap));
    EXPECT_FALSE(dc.AttachImage(nullptr));
    // The width is still the pixmap's, so the refused null image did not detach it.
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 10);
    EXPECT_EQ(dc.GetDeviceClip(), QRegion(0, 0, 10, 10));
    dc.FillSolidRect(CRect(0, 0, 5, 10), RGB(255, 0, 0));
    dc.SetROP2(R2_NOT);
    dc.MoveTo(0, 7);
    dc.LineTo(10, 7);
    EXPECT_EQ(dc.GetPixel(1, 1), CDC::CLR_INVALID); // no pixels to read back
    // The context is released before the pixmap is converted, so painting is over when its pixels
    // are read.
    dc.DeleteDC();
    const QImage pixels = pixmap.toImage();
    EXPECT_EQ(pixels.pixel(2, 2), kRed);
    EXPECT_EQ(pixels.pixel(7, 2), kWhite);
    // Forcing the alpha bits on limits the comparison to colour, whatever alpha the inversion and
    // conversion leave. Red turns to cyan here, and white to black at column 7.
    EXPECT_EQ(pixels.pixel(2, 7) | 0xFF000000u, 0xFF00FFFFu);
    EXPECT_EQ(pixels.pixel(7, 7) | 0xFF000000u, kBlack);
}

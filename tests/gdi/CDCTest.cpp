// Device context: the page view's anisotropic mapping, GDI rounding, clip, memory DC blits,
// saved states, device capabilities and print jobs.
#include "platform/gdi/CDC.h"
#include "platform/gdi/PaperSize.h"
#include "platform/gdi/SysColor.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The page view's screen mapping: window origin (-ox, -oy), viewport origin minus the
// scroll position, extents 1000 : trunc(zoom x 1000).
void PrepareLikeThePageView(CDC& dc, int viewportExt, CPoint offset, CPoint scroll)
{
    // The mode is set before the extents because extents given while the DC is still in MM_TEXT
    // have no effect, as TextModeIsOnePixelPerUnitAndIgnoresExtents checks.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportOrg(-scroll.x, -scroll.y);
    // The negated offset makes logical p land at (p + offset) x viewportExt / 1000 - scroll. With
    // offset 800, extent 1500 and scroll 1000, logical 3 becomes 803 x 1.5 = 1204.5, rounds to
    // 1205 and ends at device 205.
    dc.SetWindowOrg(-offset.x, -offset.y);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(viewportExt, viewportExt);
}

// Forces the alpha byte to opaque so that the result compares equal to qRgb(), whose alpha is 255.
// Checks made through it therefore say nothing about the alpha that was painted.
QRgb Pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000u;
}

} // namespace

// Expected device points worked out as ((p + o) x zoom - scroll), the product rounded to
// the nearest integer with halves away from zero before the scroll is subtracted.
TEST(CDCMapping, PageViewFormulaAtEachZoom)
{
    struct Case {
        // The zoom feeds the floating-point expectation and the extent feeds the DC. The zooms
        // used are whole thousandths, so truncation loses nothing and the two must agree.
        double zoom;
        int viewportExt; // trunc(zoom x 1000)
        CPoint scroll;
        CPoint logical;
        CPoint device;
    };
    const CPoint offset(800, 1100);
    static const Case cases[] = {
        {0.2, 200, {0, 0}, {0, 0}, {160, 220}},
        {0.2, 200, {0, 0}, {801, 1101}, {320, 440}},         // 320.2, 440.2
        {0.75, 750, {500, 900}, {100, 37}, {175, -47}},      // 675 - 500, 852.75 -> 853 - 900
        {1.5, 1500, {1000, 1500}, {3, -1099}, {205, -1498}}, // 1204.5 -> 1205, 1.5 -> 2
        {1.5, 1500, {1000, 1500}, {-801, -1101}, {-1002, -1502}}, // -1.5 -> -2
        {10, 10000, {8000, 11000}, {0, 0}, {0, 0}},
        {10, 10000, {8000, 11000}, {7, 3}, {70, 30}},
    };
    for (const Case& c : cases) {
        // A new DC for each case keeps the mapping of the previous one from leaking in.
        CDC dc;
        PrepareLikeThePageView(dc, c.viewportExt, offset, c.scroll);
        // LPtoDP converts in place, so it gets a copy and the case's own point stays available for
        // the message and the float check.
        CPoint p = c.logical;
        dc.LPtoDP(&p);
        EXPECT_EQ(p, c.device) << "zoom " << c.zoom << " at " << c.logical.x << "," << c.logical.y;
        // The float transform for painters agrees before rounding.
        const QPointF exact = dc.GetMappingTransform().map(QPointF(c.logical.x, c.logical.y));
        EXPECT_NEAR(exact.x(), (c.logical.x + offset.x) * c.zoom - c.scroll.x, 1e-9);
        EXPECT_NEAR(exact.y(), (c.logical.y + offset.y) * c.zoom - c.scroll.y, 1e-9);
    }
}

TEST(CDCMapping, DPtoLPRoundsToNearestHalvesAwayFromZero)
{
    // The way back is device x 1000 / viewportExt, as both origins are zero here. Device 2 at
    // extent 750 gives 2.67 and so 3; device 4 at extent 10000 gives 0.4 and so 0.
    struct Case {
        int viewportExt;
        int device;
        int logical;
    };
    static constexpr Case cases[] = {
        {200, 1, 5},     {200, -1, -5},  // zoom 0.2: exact
        {750, 1, 1},     {750, 2, 3},    // 1.33 -> 1, 2.67 -> 3
        {750, -2, -3},                   // -2.67 -> -3
        {10000, 5, 1},   {10000, -5, -1}, // 0.5 and -0.5 away from zero
        {10000, 4, 0},   {1500, 3, 2},
    };
    for (const Case& c : cases) {
        CDC dc;
        PrepareLikeThePageView(dc, c.viewportExt, CPoint(0, 0), CPoint(0, 0));
        CPoint p(c.device, c.device);
        dc.DPtoLP(&p);
        EXPECT_EQ(p, CPoint(c.logical, c.logical)) << c.viewportExt << " " << c.device;
    }
    CDC dc;
    // These are the numbers of the zoom 0.75 case of PageViewFormulaAtEachZoom taken backwards.
    // The round trip holds for this point but is no general rule: below zoom 1 neighbours share a
    // pixel, for example 2 and 3 both go to device 2 at offset 0.
    PrepareLikeThePageView(dc, 750, CPoint(800, 1100), CPoint(500, 900));
    CPoint back(175, -47);
    dc.DPtoLP(&back);
    EXPECT_EQ(back, CPoint(100, 37)); // 900 / 0.75 - 800, 853 / 0.75 = 1137.33 -> 1137 - 1100
}

TEST(CDCMapping, TextModeIsOnePixelPerUnitAndIgnoresExtents)
{
    CDC dc;
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(30, 30);
    dc.SetViewportOrg(5, -7);
    // Just the viewport origin acts on the point: 10 + 5 = 15 and 10 - 7 = 3. Had the extents
    // counted, the point would have been tripled first.
    CPoint p(10, 10);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(15, 3));
    // Leaving anisotropic mode drops its extents.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(2, 2);
    // SetMapMode returns the mode it replaces, and going back to MM_TEXT resets the viewport
    // extent from (2, 2) to (1, 1).
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetViewportExt(), CSize(1, 1));
    // A zero extent is refused.
    dc.SetMapMode(MM_ANISOTROPIC);
    // The pair is refused as a whole: the valid 5 for y is not taken either.
    dc.SetViewportExt(0, 5);
    EXPECT_EQ(dc.GetViewportExt(), CSize(1, 1));
    // An unknown mode is reported by 0 instead of the previous mode.
    EXPECT_EQ(dc.SetMapMode(99), 0);
}

TEST(CDCClip, ClipBoxIsLogicalAndFillsStayInside)
{
    QImage target(100, 50, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&target));
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 100, 50));

    // Zoom 2 with the viewport moved by (10, 0): logical (5, 5)..(20, 15) is device (20, 10)..(50, 30).
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(2000, 2000);
    dc.SetViewportOrg(10, 0);
    // The rectangle goes through the mapping in force at the call, so the mapping has to be in
    // place first. The clip itself is held in device pixels, as the next checks show from both
    // sides.
    EXPECT_EQ(dc.IntersectClipRect(5, 5, 20, 15), SIMPLEREGION);
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(5, 5, 20, 15));
    // QRegion takes a width and height, so 30 x 20 from (20, 10) ends before x = 50 and y = 30.
    EXPECT_EQ(dc.GetDeviceClip(), QRegion(20, 10, 30, 20));
    // This rectangle maps to device (-190, -200)..(210, 200) and covers the whole image, so a
    // pixel that stays white does so because of the clip.
    dc.FillSolidRect(CRect(-100, -100, 100, 100), RGB(255, 0, 0));
    // Painting is ended before the image is read directly instead of through the DC.
    dc.EndPainting();
    // The probes are the first and last pixels of the clip and their neighbours just outside; the
    // right and bottom edges are exclusive.
    EXPECT_EQ(Pixel(target, 20, 10), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(target, 49, 29), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(target, 19, 10), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(target, 50, 29), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(target, 49, 30), qRgb(255, 255, 255));
    // MFC's fill leaves its colour as the background colour.
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 0, 0));

    // The strip from x = 10 to 15 is cut out of the full height of the 5..20 box. Two separate
    // pieces remain, hence a complex region.
    EXPECT_EQ(dc.ExcludeClipRect(10, 5, 15, 15), COMPLEXREGION);
    EXPECT_EQ(dc.IntersectClipRect(100, 100, 200, 200), NULLREGION);
    EXPECT_EQ(dc.GetClipBox(&box), NULLREGION);
    // Logical (6, 6) is device (22, 12), which lies in the image and was filled red. It is the
    // empty clip that makes the read invalid.
    EXPECT_EQ(dc.GetPixel(6, 6), CDC::CLR_INVALID);
}

TEST(CDCState, SaveAndRestore)
{
    QImage target(20, 20, QImage::Format_ARGB32_Premultiplied);
    CDC dc;
    // Nothing is drawn in this test; the image serves to give the DC the 20 x 20 clip that is
    // compared at the end.
    dc.AttachImage(&target);
    dc.SetTextColor(RGB(1, 2, 3));
    const int first = dc.SaveDC();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportOrg(4, 4);
    dc.IntersectClipRect(0, 0, 5, 5);
    dc.SetTextColor(RGB(9, 9, 9));
    const int second = dc.SaveDC();
    // Saved states are numbered upwards, and that number is what RestoreDC takes when it is
    // positive.
    EXPECT_EQ(second, first + 1);
    dc.SetViewportOrg(8, 8);
    // A negative argument counts back from the newest state, so -1 undoes the move to (8, 8) and
    // uses up the second state.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(4, 4));
    // Restoring by number brings back the mapping mode, viewport origin, text colour and clip
    // together, as the following checks confirm.
    EXPECT_TRUE(dc.RestoreDC(first));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetDeviceClip(), QRegion(0, 0, 20, 20));
    EXPECT_FALSE(dc.RestoreDC(second)); // dropped with the earlier restore
    // Restoring the first state removed it too, so the stack is empty and a relative restore has
    // nothing to take.
    EXPECT_FALSE(dc.RestoreDC(-1));
}

// The page view's paint: a memory bitmap of the clip box, viewport moved by minus the box's
// device top-left, then copied to the window at the box's device position.
TEST(CDCMemory, PaintThroughAMemoryBitmapOfTheClipBox)
{
    QImage window(60, 40, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::white);
    CDC windowDC;
    ASSERT_TRUE(windowDC.AttachImage(&window));

    // The box covers device x 10 to 29 and y 5 to 16, which are the edges probed at the end.
    const QRect box(10, 5, 20, 12); // device clip box
    CDC memDC;
    ASSERT_TRUE(memDC.CreateCompatibleDC(&windowDC));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&windowDC, box.width(), box.height()));
    EXPECT_EQ(bitmap.GetImage()->format(), QImage::Format_ARGB32_Premultiplied);
    // A new memory DC already holds a bitmap. The pointer returned has to be kept so that it can
    // be selected back later.
    CBitmap* old = memDC.SelectObject(&bitmap);
    ASSERT_NE(old, nullptr);
    // Shifting by the box's corner lets the drawing code keep window coordinates: window (12, 7)
    // lands on bitmap pixel (2, 2).
    memDC.SetViewportOrg(-box.left(), -box.top());
    memDC.SetBrushOrg(box.left() % 8, box.top() % 8);
    // The width reported is that of the selected bitmap, not the 60 pixels of the window the DC
    // was made compatible with.
    EXPECT_EQ(memDC.GetDeviceCaps(HORZRES), 20);

    // Drawn in window coordinates: the desk blue everywhere, one green square at (12, 7).
    memDC.FillSolidRect(CRect(0, 0, 60, 40), RGB(0, 0, 255));
    memDC.FillSolidRect(CRect(12, 7, 14, 9), RGB(0, 255, 0));
    // GetPixel takes logical coordinates as well, so the square is read back at the place where it
    // was drawn.
    EXPECT_EQ(memDC.GetPixel(12, 7), RGB(0, 255, 0));

    // The copy names its source corner (0, 0) in memDC's logical units. The shifted origin must be
    // cleared first, or that corner would mean (-10, -5) in the bitmap.
    memDC.SetViewportOrg(0, 0);
    ASSERT_TRUE(windowDC.BitBlt(box.left(), box.top(), box.width(), box.height(), &memDC, 0, 0, SRCCOPY));
    // The bitmap is declared after memDC and so is destroyed before it; it has to be deselected
    // while both still exist. The return value confirms it was the selected one until now.
    EXPECT_EQ(memDC.SelectObject(old), &bitmap);
    windowDC.EndPainting();

    EXPECT_EQ(Pixel(window, 10, 5), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(window, 29, 16), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(window, 12, 7), qRgb(0, 255, 0));
    EXPECT_EQ(Pixel(window, 13, 8), qRgb(0, 255, 0));
    EXPECT_EQ(Pixel(window, 14, 9), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(window, 9, 5), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(window, 30, 16), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(window, 29, 17), qRgb(255, 255, 255));
}

TEST(CDCMemory, StretchBltAndRefusals)
{
    // Two pixels stretched to eight columns give red in 0 to 3 and blue in 4 to 7. Probing columns
    // 3 and 4 shows that the colours are not blended at the seam.
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    source.setPixel(1, 0, qRgb(0, 0, 255));
    CDC src;
    src.AttachImage(&source);
    QImage target(8, 2, QImage::Format_RGB32);
    target.fill(Qt::black);
    CDC dst;
    dst.AttachImage(&target);
    ASSERT_TRUE(dst.StretchBlt(0, 0, 8, 2, &src, 0, 0, 2, 1, SRCCOPY));
    dst.EndPainting();
    EXPECT_EQ(Pixel(target, 3, 1), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(target, 4, 0), qRgb(0, 0, 255));

    // A missing source is refused with FALSE, and so is SRCINVERT although its source is valid.
    EXPECT_FALSE(dst.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(dst.BitBlt(0, 0, 1, 1, &src, 0, 0, SRCINVERT));
    // This DC was never made a memory DC or attached to a target, so it accepts no bitmap and has
    // no painter.
    CDC notMemory;
    CBitmap bitmap;
    // A null reference DC is accepted here. The refusal of the second creation further down
    // depends on this one having succeeded.
    bitmap.CreateCompatibleBitmap(nullptr, 2, 2);
    EXPECT_EQ(notMemory.SelectObject(&bitmap), nullptr);
    EXPECT_EQ(notMemory.GetPainter(), nullptr);
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 4, 4)); // already holds one
    CBitmap empty;
    // One zero side is enough for the creation to fail.
    EXPECT_FALSE(empty.CreateCompatibleBitmap(nullptr, 0, 4));
}

TEST(CDCDeviceCaps, ADcWithoutTargetCountsTheScreensPixelsPerInch)
{
    // A window's client DC maps mouse points; it must snap the page as the painted bitmap does.
    CDC dc;
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    // The resolution has a default without a target, but the size in pixels is 0 because there is
    // no surface.
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 0);
}

TEST(CDCDeviceCaps, BitmapsCountNinetySixPerInch)
{
    QImage target(960, 480, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&target);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 960);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 480);
    // The size in millimetres follows from pixels and resolution: 960 / 96 = 10 inches = 254 mm,
    // and 480 / 96 = 5 inches = 127 mm.
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 254); // 10 inches
    EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 127);
    EXPECT_EQ(dc.GetDeviceCaps(PLANES), 1);
    EXPECT_FALSE(dc.IsPrinting());
}

TEST(CDCPrinting, JobOfTwoPagesOnAPdfWriter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("job.pdf");
    {
        // The inner block destroys the DC and the writer before the file is opened for reading, so
        // that the PDF is complete by then.
        QPdfWriter writer(path);
        writer.setResolution(300);
        CDC dc;
        ASSERT_TRUE(dc.AttachPrinter(&writer));
        EXPECT_TRUE(dc.IsPrinting());
        // The order is StartDoc, StartPage, EndPage, EndDoc. A call made out of turn returns
        // SP_ERROR, while success is a positive number.
        EXPECT_EQ(dc.StartPage(), SP_ERROR); // no job yet
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
        ASSERT_GT(dc.StartDoc(QString("Two pages")), 0);
        // A second StartDoc fails but leaves the running job intact, as the two pages after it
        // still succeed.
        EXPECT_EQ(dc.StartDoc(QString("again")), SP_ERROR);
        for (int page = 0; page < 2; ++page) {
            ASSERT_GT(dc.StartPage(), 0);
            dc.FillSolidRect(CRect(0, 0, 300, 300), RGB(0, 0, 0));
            // A memory bitmap laid onto the page, as painters that buffer do.
            CDC memDC;
            memDC.CreateCompatibleDC(&dc);
            CBitmap bitmap;
            bitmap.CreateCompatibleBitmap(&dc, 50, 50);
            CBitmap* old = memDC.SelectObject(&bitmap);
            memDC.FillSolidRect(CRect(0, 0, 50, 50), RGB(255, 0, 0));
            EXPECT_TRUE(dc.BitBlt(400, 400, 50, 50, &memDC, 0, 0, SRCCOPY));
            // The bitmap ends with this loop pass, before memDC does, so the old one is selected
            // back first.
            memDC.SelectObject(old);
            ASSERT_GT(dc.EndPage(), 0);
        }
        ASSERT_GT(dc.EndDoc(), 0);
        // The job is over after the first EndDoc, so there is nothing left to end or to abort.
        EXPECT_EQ(dc.EndDoc(), SP_ERROR);
        EXPECT_EQ(dc.AbortDoc(), SP_ERROR);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // Page objects, not the page tree ("/Type /Pages").
    const QRegularExpression pageObject("/Type\\s*/Page(?!s)");
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
    // search.
    EXPECT_EQ(QString::fromLatin1(pdf).count(pageObject), 2);
}

TEST(CDCPrinting, ResetDCAppliesPaperCodeAndOrientation)
{
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("reset.pdf"));
    writer.setResolution(100);
    CDC dc;
    dc.AttachPrinter(&writer);
    DEVMODE mode;
    // The flags name the members of DEVMODE that are to be applied.
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    mode.dmPaperSize = 11; // A5, 148 x 210 mm
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    // Landscape makes the long side the width, so 210 mm is expected across and 148 mm down.
    ASSERT_TRUE(dc.ResetDC(&mode));
    // 210 mm and 148 mm at 100 dpi: 826.8 and 582.7 pixels.
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH), 827, 1);
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALHEIGHT), 583, 1);

    // An unknown code keeps the size; the orientation still applies.
    mode.dmPaperSize = 999;
    // Portrait swaps the sides back, which shows that A5 was kept: 583 pixels are now the width.
    mode.dmOrientation = DMORIENT_PORTRAIT;
    ASSERT_TRUE(dc.ResetDC(&mode));
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH), 583, 1);
    CDC screen;
    // A DC without a printer attached refuses the reset.
    EXPECT_FALSE(screen.ResetDC(&mode));
}

TEST(PaperSizeTable, CodesAndSizes)
{
    // The way back has its own column because several codes share one size. Codes 1 and 2 both
    // give Letter, which returns 1; code 17 gives Tabloid, which returns 3.
    struct Case {
        int code;
        QPageSize::PageSizeId id;
        int codeBack;
    };
    static constexpr Case cases[] = {
        {1, QPageSize::Letter, 1},  {2, QPageSize::Letter, 1},   {9, QPageSize::A4, 9},
        {10, QPageSize::A4, 9},     {11, QPageSize::A5, 11},     {17, QPageSize::Tabloid, 3},
        {27, QPageSize::EnvelopeDL, 27}, {66, QPageSize::A2, 66}, {70, QPageSize::A6, 70},
    };
    for (const Case& c : cases) {
        QPageSize size;
        ASSERT_TRUE(PageSizeForPaperCode(c.code, &size)) << c.code;
        EXPECT_EQ(size.id(), c.id) << c.code;
        EXPECT_EQ(PaperCodeForPageSize(size), c.codeBack) << c.code;
    }
    QPageSize folio;
    // This size is checked by its inches instead of by an id.
    ASSERT_TRUE(PageSizeForPaperCode(14, &folio));
    EXPECT_NEAR(folio.size(QPageSize::Inch).width(), 8.5, 0.01);
    EXPECT_NEAR(folio.size(QPageSize::Inch).height(), 13.0, 0.01);
    // Codes without a size return false; the null output pointer is passed just for such codes
    // here.
    EXPECT_FALSE(PageSizeForPaperCode(24, nullptr));
    EXPECT_FALSE(PageSizeForPaperCode(0, nullptr));
    // A size without a code gives 0, which cannot be mistaken for a paper because code 0 is itself
    // refused above.
    EXPECT_EQ(PaperCodeForPageSize(QPageSize(QPageSize::B0)), 0);
}

TEST(CDCMapping, HugeCoordinatesPinInsteadOfWrapping)
{
    CDC dc;
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(10000, 10000);
    // Ten times 2147483642 is far beyond 32 bits. The result has to stop at the limits, since a
    // wrapped value would put the point somewhere unrelated or flip its sign.
    CPoint p(INT32_MAX - 5, INT32_MIN + 5);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(INT32_MAX, INT32_MIN));
}

TEST(SysColorTest, PaletteRolesAndClassicValues)
{
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), QColorToColorref(palette.color(QPalette::Button)));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), QColorToColorref(palette.color(QPalette::Highlight)));
    // The caption and background colours are fixed values, independent of the palette that
    // supplies the button face and highlight.
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(153, 180, 209));
    EXPECT_EQ(GetSysColor(COLOR_BACKGROUND), RGB(0, 0, 0));
    // An index without a colour gives 0, the same value as black, so callers cannot tell the two
    // apart.
    EXPECT_EQ(GetSysColor(25), 0u);
    EXPECT_EQ(GetSysColor(-1), 0u);
}

// The page view's paint of an update region: zoom 1.5, page 100 x 80 offset by (100, 80),
// scrolled by (120, 100). The page lies at device (30, 20)..(180, 140); the update region
// (20, 10)..(120, 70) comes back from the logical clip box unchanged.
TEST(CDCMemory, PageViewPaintOfAnUpdateRegion)
{
    // Both DCs get the same mapping, so the logical box read from the window DC means the same
    // area in the memory DC.
    const auto prepare = [](CDC& dc) { PrepareLikeThePageView(dc, 1500, CPoint(100, 80), CPoint(120, 100)); };
    QImage window(200, 150, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::white);
    CDC windowDC;
    windowDC.AttachImage(&window);
    const QRegion update(20, 10, 100, 60);
    // The region is in device pixels, so selecting it before the mapping is set makes no
    // difference to it.
    windowDC.SelectClipRegion(&update);
    prepare(windowDC);

    CRect box;
    ASSERT_EQ(windowDC.GetClipBox(&box), SIMPLEREGION);
    // Each edge is (device + scroll) / 1.5 - offset, rounded. The left edge is 140 / 1.5 = 93.33,
    // so 93 - 100 = -7; the bottom is 170 / 1.5 = 113.33, so 113 - 80 = 33.
    EXPECT_EQ(box, CRect(-7, -7, 60, 33));
    CRect device = box;
    windowDC.LPtoDP(&device);
    // Rounding halves away from zero recovers the region: 93 x 1.5 = 139.5 becomes 140, less 120
    // is 20. Rounded down, the box would begin a pixel too early.
    EXPECT_EQ(device, CRect(20, 10, 120, 70));

    CDC memDC;
    ASSERT_TRUE(memDC.CreateCompatibleDC(&windowDC));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&windowDC, device.Width(), device.Height()));
    prepare(memDC);
    // The origin is offset, not set, because the scroll already in it must stay: -120 - 20 = -140
    // and -100 - 10 = -110.
    memDC.OffsetViewportOrg(-device.left, -device.top);
    CBitmap* old = memDC.SelectObject(&bitmap);
    memDC.SetBrushOrg(device.left % 8, device.top % 8);
    memDC.IntersectClipRect(box);
    CBrush desk(RGB(128, 128, 128)), page(RGB(0, 0, 255));
    memDC.FillRect(box, &desk);
    memDC.FillRect(CRect(0, 0, 100, 80), &page);

    // The copy works on device pixels, so both DCs drop their zoom and both of their origins; in
    // MM_TEXT an origin left behind would still shift the picture.
    memDC.SetMapMode(MM_TEXT);
    memDC.SetWindowOrg(0, 0);
    memDC.SetViewportOrg(0, 0);
    windowDC.SetMapMode(MM_TEXT);
    windowDC.SetWindowOrg(0, 0);
    windowDC.SetViewportOrg(0, 0);
    ASSERT_TRUE(windowDC.BitBlt(device.left, device.top, device.Width(), device.Height(), &memDC, 0, 0, SRCCOPY));
    memDC.SelectObject(old);
    windowDC.EndPainting();

    struct Probe {
        int x, y;
        QRgb colour;
    };
    static constexpr Probe probes[] = {
        {25, 15, 0xFF808080}, {29, 20, 0xFF808080}, {30, 19, 0xFF808080}, // desk
        {30, 20, 0xFF0000FF}, {119, 69, 0xFF0000FF},                       // page
        {120, 69, 0xFFFFFFFF}, {50, 9, 0xFFFFFFFF}, {150, 100, 0xFFFFFFFF}, // outside the update
    };
    // The pixels are read with their alpha, unlike in Pixel(), so the copied area must be fully
    // opaque too.
    for (const Probe& p : probes)
        EXPECT_EQ(window.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(CDCMapping, IsotropicKeepsTheSmallerScaleOnBothAxes)
{
    // The scale with the smaller magnitude wins. Extents (200, -300) over 100 give 2 and -3, so y
    // becomes -2 and logical 10 maps to (20, -20).
    struct Case {
        CSize viewportExt;
        CPoint mapped; // of logical (10, 10) with window extent (100, 100)
    };
    static constexpr Case cases[] = {
        {{200, 100}, {10, 10}},  // x shrinks to the y scale, 1
        {{200, -300}, {20, -20}}, // y shrinks to 2, its sign kept
        {{50, 50}, {5, 5}},
    };
    for (const Case& c : cases) {
        CDC dc;
        dc.SetMapMode(MM_ISOTROPIC);
        // The window extent goes before the viewport extent, the order GDI asks for in this mode,
        // because the viewport is fitted to the window's proportions.
        dc.SetWindowExt(100, 100);
        dc.SetViewportExt(c.viewportExt);
        CPoint p(10, 10);
        dc.LPtoDP(&p);
        EXPECT_EQ(p, c.mapped) << c.viewportExt.cx << "," << c.viewportExt.cy;
    }
}

// The calendar painted: where the day cells fall (probed through holiday fills), the weekday
// bar of the transparent frame, the title bar by frame shape, the year and month checks, the
// handles at every zoom, the texture kept when its file is missing and dropped when it names none,
// and a gallery of every frame shape and fill type. Set ZELTO_GALLERY_PNG to a file name to
// get the gallery as one picture.
#include "calendar/CCalendarObject.h"

#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "support/FakePageView.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 520;
// 700 x 450 at (20, 30): columns of 100, row unit 50; day rows start at 30 + 150 + 2.
constexpr int L = 20;
constexpr int T = 30;
constexpr COLORREF kHoliday = RGB(250, 20, 20);
constexpr QRgb kHolidayRgb = 0xFFFA1414;

CCalendarObject MonthAt(int year, int month, BOOL sundayFirst)
{
    CCalendarObject c;
    c.m_rcBounds = CRect(L, T, L + 700, T + 450);
    c.m_nYear = year;
    c.m_nMonth = month;
    c.m_bSundayFirst = sundayFirst;
    c.m_nFrameShape = 0;
    c.m_bWeekdayBarTransparent = TRUE;
    c.m_clrHoliday = kHoliday;
    return c;
}

// Every day of the month a holiday, so that each day's cell is filled.
void MarkEveryDay(CCalendarObject& c)
{
    for (int d = 1; d <= CCalendarObject::GetDaysInMonth(c.m_nYear, c.m_nMonth); ++d)
        c.m_astrHolidays.Add(CCalendarObject::GetMonthName(c.m_nMonth) + CString(QString("-%1").arg(d)));
}

QImage PaintOnScreen(CCalendarObject& c)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    CDC dc;
    dc.AttachImage(&image);
    c.Draw(&dc);
    dc.EndPainting();
    return image;
}

QImage PaintToGraphics(CCalendarObject& c)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    {
        Gdiplus::Graphics graphics(&image, false);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        c.DrawToGraphics(&graphics);
    }
    return image;
}

// A point near the top-left corner of the day cell in column 1..7 and row 0..5, clear of the
// centred number.
QPoint Cell(int column, int row) { return QPoint(L + (column - 1) * 100 + 8, T + 152 + row * 50 + 8); }

bool Filled(const QImage& image, QPoint p) { return image.pixel(p) == kHolidayRgb; }

int PaintedPixels(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                ++n;
    return n;
}

}

TEST(CalendarDrawing, DayCellsFollowTheFirstWeekdayAndTheMonthsLength)
{
    struct Case {
        int year, month;
        BOOL sundayFirst;
        int firstColumn;
        int lastColumn, lastRow;
    } cases[] = {
        {2009, 1, FALSE, 4, 6, 4},   // Thursday the 1st, Saturday the 31st: five rows
        {2015, 2, TRUE, 1, 7, 3},    // exactly four rows
        {2015, 2, FALSE, 7, 6, 4},   // the 1st alone in the first row
    };
    for (const Case& k : cases) {
        CCalendarObject c = MonthAt(k.year, k.month, k.sundayFirst);
        MarkEveryDay(c);
        const QImage image = PaintToGraphics(c);
        const std::string what = std::to_string(k.year) + "-" + std::to_string(k.month);
        EXPECT_TRUE(Filled(image, Cell(k.firstColumn, 0))) << what;
        if (k.firstColumn > 1) {
            EXPECT_FALSE(Filled(image, Cell(k.firstColumn - 1, 0))) << what;
        }
        EXPECT_TRUE(Filled(image, Cell(k.lastColumn, k.lastRow))) << what;
        if (k.lastColumn < 7) {
            EXPECT_FALSE(Filled(image, Cell(k.lastColumn + 1, k.lastRow))) << what;
        }
        EXPECT_FALSE(Filled(image, Cell(1, k.lastRow + 1))) << what;
    }
}

TEST(CalendarDrawing, HolidayAsTextColourFillsNoCell)
{
    CCalendarObject c = MonthAt(2009, 1, FALSE);
    MarkEveryDay(c);
    c.m_bHolidayAsTextColor = TRUE;
    const QImage image = PaintToGraphics(c);
    EXPECT_FALSE(Filled(image, Cell(4, 0)));
    // The number itself is painted in the holiday colour.
    int red = 0;
    for (int y = T + 152; y < T + 202; ++y)
        for (int x = L + 300; x < L + 400; ++x)
            if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 120)
                ++red;
    EXPECT_GT(red, 5);
}

TEST(CalendarDrawing, YearsBefore2009AndBadMonthsShowNothingOnScreen)
{
    FakePageView view;
    CCalendarObject c = MonthAt(2008, 1, FALSE);
    MarkEveryDay(c);
    c.m_bSelected = TRUE;
    EXPECT_EQ(PaintedPixels(PaintOnScreen(c), QRect(0, 0, kWidth, kHeight)), 0);
    // Exports still paint it.
    EXPECT_TRUE(Filled(PaintToGraphics(c), Cell(4, 0)));
    // A month outside 1..12 draws nothing anywhere.
    c.m_nMonth = 13;
    const QImage blank = PaintToGraphics(c);
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 7)
            ASSERT_EQ(blank.pixel(x, y), 0xFFFFFFFF) << x << "," << y;
}

TEST(CalendarDrawing, TransparentFrameInsetsTheWeekdayBarAndShowsNoTitleBar)
{
    CCalendarObject c = MonthAt(2009, 1, FALSE);
    c.m_bWeekdayBarTransparent = FALSE;
    c.m_clrWeekdayBar = RGB(0, 200, 0);
    c.m_bTitleBarTransparent = FALSE;
    c.m_clrTitleBar = RGB(0, 0, 200);
    c.m_bFilled = TRUE;
    c.m_clrFill = RGB(200, 200, 0);
    c.m_nFillType = 1;
    const QImage image = PaintToGraphics(c);
    const int barY = T + 100 + 25;
    EXPECT_EQ(image.pixel(L + 3, barY), 0xFFFFFFFF);
    EXPECT_EQ(image.pixel(L + 8, barY), 0xFF00C800);
    EXPECT_EQ(image.pixel(L + 700 - 3, barY), 0xFFFFFFFF);
    EXPECT_EQ(image.pixel(L + 5, T + 5), 0xFFFFFFFF) << "no title bar";
    EXPECT_EQ(image.pixel(L + 5, T + 400), 0xFFFFFFFF) << "no body";
    // A transparent calendar has no body: its fill type is cleared by the paint.
    EXPECT_EQ(c.m_nFillType, 0);

    c.m_nFrameShape = 1;
    const QImage framed = PaintToGraphics(c);
    EXPECT_EQ(framed.pixel(L + 3, barY), 0xFF00C800);
    EXPECT_EQ(framed.pixel(L + 5, T + 5), 0xFF0000C8) << "title bar over the rectangle";
    EXPECT_EQ(framed.pixel(L + 5, T + 400), 0xFFC8C800) << "plain body";
}

TEST(CalendarDrawing, HandlesAtEveryZoomButNotWhileExporting)
{
    struct Case {
        double zoom;
        BOOL exporting;
        bool handles;
    } cases[] = {{1.0, FALSE, true}, {1.5, FALSE, true}, {2.0, FALSE, true},
                 {0.5, FALSE, true}, {4.0, FALSE, true}, {1.0, TRUE, false}, {2.0, TRUE, false}};
    for (const Case& k : cases) {
        FakePageView view;
        view.m_dZoom = k.zoom;
        view.m_bOutputRender = k.exporting;
        CCalendarObject c = MonthAt(2009, 1, FALSE);
        c.m_bSelected = TRUE;
        const QImage image = PaintOnScreen(c);
        // Around the top-left corner, outside the calendar (the title is far from it).
        EXPECT_EQ(PaintedPixels(image, QRect(L - 9, T - 9, 9, 9)) > 0, k.handles) << k.zoom << " " << k.exporting;
    }
}

TEST(CalendarDrawing, AMissingTextureIsSkippedAndKept)
{
    CCalendarObject c = MonthAt(2009, 1, FALSE);
    c.m_nFrameShape = 1;
    c.m_nFillType = 5;
    c.m_bFilled = TRUE;
    c.m_strTextureFile = CString("/no/such/folder/linen.png");
    const QImage image = PaintToGraphics(c);
    EXPECT_EQ(image.pixel(L + 50, T + 400), 0xFFFFFFFF);
    EXPECT_EQ(c.m_nFillType, 5);
    EXPECT_EQ(c.m_strTextureFile.ToQString(), "/no/such/folder/linen.png");
    // A texture fill that names no file is dropped: no fill from then on.
    c.m_clrFill = RGB(200, 200, 0);
    c.m_strTextureFile = CString();
    PaintToGraphics(c);
    EXPECT_EQ(c.m_nFillType, 0);
    EXPECT_FALSE(c.m_bFilled);
    c.m_nFillType = 1;
    EXPECT_EQ(PaintToGraphics(c).pixel(L + 50, T + 400), 0xFFFFFFFF) << "the plain fill went too";
}

// Every frame shape but the transparent one shows the title bar, also the stored shapes that
// have no body of their own; the rectangle's bar has square corners, the others round ones.
TEST(CalendarDrawing, TheTitleBarShowsOnEveryFrameShapeButTransparent)
{
    const struct {
        int shape;
        bool bar;
        bool squareCorner;
    } cases[] = {{0, false, false}, {1, true, true}, {2, true, false}, {3, true, false},
                 {4, true, false},  {5, true, false}, {9, true, false}};
    for (const auto& k : cases) {
        CCalendarObject c = MonthAt(2009, 1, FALSE);
        c.m_nFrameShape = k.shape;
        c.m_bTitleBarTransparent = FALSE;
        c.m_clrTitleBar = RGB(0, 0, 200);
        c.m_bNoOutline = TRUE;
        const QImage image = PaintToGraphics(c);
        // The bar is H / 8 + the title size = 56 + 14 high; the title is centred, far from x = 40.
        EXPECT_EQ(image.pixel(L + 40, T + 60) == 0xFF0000C8, k.bar) << k.shape;
        EXPECT_EQ(image.pixel(L + 40, T + 75), 0xFFFFFFFF) << k.shape << ": below the bar";
        if (k.bar) {
            EXPECT_EQ(image.pixel(L, T) == 0xFF0000C8, k.squareCorner) << k.shape;
        }
    }
}

TEST(CalendarDrawing, GalleryOfFrameShapesAndFills)
{
    // A texture of two colours, in a folder of this run's own (runs may share the machine).
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString texture = folder.filePath(QStringLiteral("texture.png"));
    QImage tile(16, 16, QImage::Format_ARGB32);
    tile.fill(QColor(180, 220, 255));
    for (int i = 0; i < 16; ++i)
        tile.setPixel(i, i, qRgb(40, 90, 160));
    ASSERT_TRUE(tile.save(texture));

    const int shapes[] = {0, 1, 2, 4};
    struct Fill {
        int type;
        int direction;
        const char* name;
    } fills[] = {{1, 0, "plain"}, {2, 0, "gradient"}, {3, 1, "path gradient"}, {5, 0, "texture"}};
    std::vector<QImage> cells;
    for (int shape : shapes)
        for (const Fill& f : fills) {
            CCalendarObject c;
            c.m_rcBounds = CRect(10, 10, 290, 200);
            c.m_nYear = 2009;
            c.m_nMonth = 1;
            c.m_nFrameShape = shape;
            c.m_nFillType = f.type;
            c.m_nGradientDirection = f.direction;
            c.m_bFilled = TRUE;
            c.m_clrFill = RGB(255, 230, 160);
            c.m_clrFill2 = RGB(160, 200, 255);
            c.m_clrLine = RGB(90, 60, 30);
            c.m_strTextureFile = CString(texture);
            c.m_bTitleBarTransparent = FALSE;
            c.m_bTitleWithYear = TRUE;
            c.m_astrHolidays.Add(CString("January-1"));
            QImage cell(300, 210, QImage::Format_ARGB32_Premultiplied);
            cell.fill(0xFFFFFFFF);
            {
                Gdiplus::Graphics graphics(&cell, false);
                graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
                c.DrawToGraphics(&graphics);
            }
            const QRgb inside = cell.pixel(40, 190);
            if (shape == 0) {
                EXPECT_EQ(inside, 0xFFFFFFFF) << "frame 0 has no body";
            } else {
                EXPECT_NE(inside, 0xFFFFFFFF) << "shape " << shape << " " << f.name;
            }
            if (shape != 0 && f.type == 5) {
                EXPECT_TRUE(inside == qRgb(180, 220, 255) || inside == qRgb(40, 90, 160)) << "texture";
            }
            cells.push_back(cell);
        }
    QFile::remove(texture);
    const QByteArray out = qgetenv("ZELTO_GALLERY_PNG");
    if (out.isEmpty())
        return;
    QImage sheet(4 * 300, 4 * 210, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(0xFFFFFFFF);
    QPainter p(&sheet);
    for (size_t i = 0; i < cells.size(); ++i)
        p.drawImage(int(i % 4) * 300, int(i / 4) * 210, cells[i]);
    p.end();
    sheet.save(QString::fromLocal8Bit(out));
}

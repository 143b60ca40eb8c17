#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

using namespace Gdiplus;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// Zoom one half with the page origin at device (10, 10): logical (x, y) lands on
// device (10 + x / 2, 10 + y / 2).
void HalfZoom(CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(500, 500);
    dc.SetViewportOrg(10, 10);
}

} // namespace

TEST(GraphicsOnDc, MappingSitsUnderTheWorldTransform)
{
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(kWhite);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&img));
    HalfZoom(dc);
    {
        Graphics g(&dc);
        SolidBrush red{Color(kRed)};
        g.FillRectangle(&red, 0.0f, 0.0f, 40.0f, 20.0f);   // device x 10..30, y 10..20
        g.TranslateTransform(100.0f, 100.0f);              // logical units, so 50 device pixels
        SolidBrush blue{Color(kBlue)};
        g.FillRectangle(&blue, 0.0f, 0.0f, 20.0f, 20.0f); // device 60..70
    }
    dc.EndPainting();
    EXPECT_EQ(img.pixel(10, 10), kRed);
    EXPECT_EQ(img.pixel(29, 19), kRed);
    EXPECT_EQ(img.pixel(30, 15), kWhite);
    EXPECT_EQ(img.pixel(20, 20), kWhite);
    EXPECT_EQ(img.pixel(60, 60), kBlue);
    EXPECT_EQ(img.pixel(69, 69), kBlue);
    EXPECT_EQ(img.pixel(70, 65), kWhite);
}

TEST(GraphicsOnDc, DcClipStaysAndNothingLeaksToTheNextGraphics)
{
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(kWhite);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&img));
    HalfZoom(dc);
    dc.IntersectClipRect(0, 0, 60, 1000); // device x 10..40
    {
        Graphics g(&dc);
        g.RotateTransform(30);
        g.SetClip(RectF(0, 0, 10, 10));
        g.ResetClip(); // drops only its own clip; the DC's stays
        g.ResetTransform();
        SolidBrush red{Color(kRed)};
        g.FillRectangle(&red, 0.0f, 0.0f, 200.0f, 20.0f);
        Rect box;
        g.GetClipBounds(&box);
        EXPECT_EQ(box.X, 0);
        EXPECT_EQ(box.Width, 60);
        // A rotation and a clip left behind...
        g.RotateTransform(45);
        g.SetClip(RectF(0, 0, 2, 2));
    }
    {
        // ...do not reach the next Graphics on the same DC.
        Graphics g(&dc);
        Matrix m;
        g.GetTransform(&m);
        EXPECT_TRUE(m.IsIdentity());
        SolidBrush blue{Color(kBlue)};
        g.FillRectangle(&blue, 0.0f, 40.0f, 200.0f, 20.0f);
    }
    dc.EndPainting();
    EXPECT_EQ(img.pixel(39, 15), kRed);
    EXPECT_EQ(img.pixel(41, 15), kWhite);
    EXPECT_EQ(img.pixel(10, 35), kBlue);
    EXPECT_EQ(img.pixel(39, 35), kBlue);
    EXPECT_EQ(img.pixel(45, 35), kWhite);
}

// The painter's clip is set again only when it changed; each of these changes between two fills
// must still reach the second fill.
TEST(GraphicsOnDc, EveryClipChangeBetweenFillsReachesThePainter)
{
    struct Case {
        const char* name;
        void (*between)(CDC& dc, Graphics& first, std::unique_ptr<Graphics>& second);
        int clippedRight; // first device column the second fill must leave white
    };
    static const Case cases[] = {
        {"own clip narrowed", [](CDC&, Graphics& g, std::unique_ptr<Graphics>&) { g.SetClip(RectF(0, 0, 30, 100)); }, 30},
        {"own clip reset", [](CDC&, Graphics& g, std::unique_ptr<Graphics>&) { g.ResetClip(); }, 100},
        {"another Graphics on the same painter",
         [](CDC& dc, Graphics&, std::unique_ptr<Graphics>& other) {
             other = std::make_unique<Graphics>(&dc);
             other->SetClip(RectF(0, 0, 10, 100));
             SolidBrush green{Color(0xFF00FF00)};
             other->FillRectangle(&green, 0.0f, 90.0f, 5.0f, 5.0f);
         },
         60},
        {"text laid in a clipping box",
         [](CDC&, Graphics& g, std::unique_ptr<Graphics>&) {
             Font font(QStringLiteral("Arial"), 8.0f, FontStyleRegular, UnitPixel);
             SolidBrush black{Color(0xFF000000)};
             g.SetSmoothingMode(SmoothingModeAntiAlias); // the fill after it then shares the text's pixel grid
             g.DrawString(u"x", 1, &font, RectF(0, 80, 20, 15), nullptr, &black);
         },
         60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
        img.fill(kWhite);
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&img));
        {
            Graphics g(&dc);
            std::unique_ptr<Graphics> other; // ends before g, as painter states nest
            g.SetClip(RectF(0, 0, 60, 100));
            SolidBrush red{Color(kRed)};
            g.FillRectangle(&red, 0.0f, 0.0f, 100.0f, 20.0f);
            c.between(dc, g, other);
            SolidBrush blue{Color(kBlue)};
            g.FillRectangle(&blue, 0.0f, 40.0f, 100.0f, 20.0f);
        }
        dc.EndPainting();
        EXPECT_EQ(img.pixel(59, 10), kRed);
        EXPECT_EQ(img.pixel(61, 10), kWhite);
        EXPECT_EQ(img.pixel(c.clippedRight - 1, 50), kBlue);
        if (c.clippedRight < 100) {
            EXPECT_EQ(img.pixel(c.clippedRight + 1, 50), kWhite);
        }
    }
}

// The DC's clip keeps whole pixels: smooth painting, which the engine lays half a pixel over,
// paints exactly the pixels an aliased one does, the clip's first row and column included.
TEST(GraphicsOnDc, SmoothPaintingKeepsToTheDcClipPixels)
{
    struct Row {
        const char* what;
        QRect clip; // device pixels
    };
    const Row rows[] = {
        {"from the top-left corner", QRect(0, 0, 40, 30)},
        {"reaching past the top-left corner", QRect(-2, -2, 30, 20)},
        {"inside", QRect(7, 11, 23, 17)},
        {"to the bottom-right corner", QRect(61, 53, 39, 47)},
        {"one pixel", QRect(20, 20, 1, 1)},
    };
    const struct {
        const char* what;
        std::function<void(Graphics&)> paint;
    } paints[] = {
        {"rectangle", [](Graphics& g) { SolidBrush red{Color(kRed)}; g.FillRectangle(&red, -10.0f, -10.0f, 120.0f, 120.0f); }},
        {"ellipse", [](Graphics& g) { SolidBrush red{Color(kRed)}; g.FillEllipse(&red, -60.0f, -60.0f, 220.0f, 220.0f); }},
        {"wide line", [](Graphics& g) { Pen red(Color(kRed), 300.0f); g.DrawLine(&red, -10.0f, 50.0f, 110.0f, 50.0f); }},
    };
    for (const Row& row : rows)
        for (const auto& paint : paints)
            for (const SmoothingMode mode : {SmoothingModeNone, SmoothingModeAntiAlias}) {
                QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
                img.fill(kWhite);
                CDC dc;
                ASSERT_TRUE(dc.AttachImage(&img));
                const QRegion region(row.clip);
                dc.SelectClipRegion(&region);
                {
                    Graphics g(&dc);
                    g.SetSmoothingMode(mode);
                    paint.paint(g);
                }
                dc.EndPainting();
                int wrong = 0;
                for (int y = 0; y < 100; ++y)
                    for (int x = 0; x < 100; ++x)
                        wrong += img.pixel(x, y) != (row.clip.contains(x, y) ? kRed : kWhite);
                EXPECT_EQ(wrong, 0) << row.what << ", " << paint.what << (mode == SmoothingModeNone ? ", aliased" : ", smooth");
            }
}

// Lines a device pixel wide or thinner, and dashed lines of any width, at fractional zooms: under
// a DC clip of one rectangle each pixel inside the clip is the pixel an unclipped paint gives,
// and moved by whole pixels across the image's edge they keep their pixels, so an area of a
// window painted again, or the part a scroll keeps, matches the paint of the whole window.
TEST(GraphicsOnDc, ThinAndDashedLinesKeepThePixelsOfAWholePaintUnderAClipAndAMove)
{
    const QRect clips[] = {QRect(0, 0, 100, 10), QRect(0, 0, 10, 100), QRect(31, 27, 40, 33), QRect(90, 0, 10, 100),
                           QRect(-5, 60, 120, 3)};
    const struct {
        const char* what;
        std::function<void(Graphics&)> paint;
    } paints[] = {
        {"rounded outline, inset",
         [](Graphics& g) {
             GraphicsPath path;
             path.AddArc(5.0f, 5.0f, 40.0f, 40.0f, 180.0f, 90.0f);
             path.AddArc(195.0f, 5.0f, 40.0f, 40.0f, 270.0f, 90.0f);
             path.AddArc(195.0f, 195.0f, 40.0f, 40.0f, 0.0f, 90.0f);
             path.AddArc(5.0f, 195.0f, 40.0f, 40.0f, 90.0f, 90.0f);
             path.CloseFigure();
             Pen pen(Color(255, 40, 60, 90), 1.0f);
             pen.SetAlignment(PenAlignmentInset);
             g.DrawPath(&pen, &path);
         }},
        {"ellipse", [](Graphics& g) { Pen pen(Color(255, 20, 30, 40), 1.0f); g.DrawEllipse(&pen, -20.0f, 8.0f, 230.0f, 170.0f); }},
        {"translucent slanted lines",
         [](Graphics& g) {
             Pen pen(Color(140, 200, 30, 20), 1.0f);
             g.DrawLine(&pen, -30.0f, 3.0f, 260.0f, 200.0f);
             g.DrawLine(&pen, 120.0f, -40.0f, 40.0f, 280.0f);
         }},
        {"hairline", [](Graphics& g) { Pen pen(Color(255, 0, 0, 0), 0.0f); g.DrawRectangle(&pen, 7.3f, 9.6f, 150.0f, 120.0f); }},
        {"thin dashes",
         [](Graphics& g) {
             Pen pen(Color(255, 20, 30, 40), 1.0f);
             pen.SetDashStyle(DashStyleDashDot);
             g.DrawEllipse(&pen, -20.0f, -30.0f, 230.0f, 170.0f);
         }},
        {"wide round dashes",
         [](Graphics& g) {
             Pen pen(Color(255, 20, 30, 40), 3.0f);
             pen.SetDashStyle(DashStyleDash);
             pen.SetDashCap(DashCapRound);
             g.DrawEllipse(&pen, -20.0f, -30.0f, 230.0f, 170.0f);
         }},
    };
    // A move up and left by whole pixels, as a scroll moves the page.
    constexpr int kMove = 13;
    for (const float zoom : {0.4f, 0.75f, 0.9f, 1.0f})
        for (const auto& paint : paints) {
            const auto draw = [&](const QRect* clip, int move = 0) {
                QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
                img.fill(kWhite);
                CDC dc;
                EXPECT_TRUE(dc.AttachImage(&img));
                const QRegion region(clip ? *clip : QRect());
                if (clip)
                    dc.SelectClipRegion(&region);
                {
                    Graphics g(&dc);
                    g.SetSmoothingMode(SmoothingModeAntiAlias);
                    g.TranslateTransform(0.3f - float(move), 0.6f - float(move));
                    g.ScaleTransform(zoom, zoom);
                    paint.paint(g);
                }
                dc.EndPainting();
                return img;
            };
            const QImage whole = draw(nullptr);
            for (const QRect& clip : clips) {
                const QImage cut = draw(&clip);
                int wrong = 0;
                for (int y = 0; y < 100; ++y)
                    for (int x = 0; x < 100; ++x)
                        wrong += cut.pixel(x, y) != (clip.contains(x, y) ? whole.pixel(x, y) : kWhite);
                EXPECT_EQ(wrong, 0) << paint.what << " at zoom " << zoom << " clipped to " << clip.x() << "," << clip.y();
            }
            const QImage moved = draw(nullptr, kMove);
            int wrong = 0;
            for (int y = 0; y + kMove < 100; ++y)
                for (int x = 0; x + kMove < 100; ++x)
                    wrong += moved.pixel(x, y) != whole.pixel(x + kMove, y + kMove);
            EXPECT_EQ(wrong, 0) << paint.what << " at zoom " << zoom << " moved";
        }
}

// On a DC that allows no smoothing, smoothed circles come out in whole pixels of full colour,
// and their outlines, however thin on the device, stay closed: the paper inside, spread
// through pixel sides, never reaches the paper outside.
TEST(GraphicsOnDc, ADcWithoutSmoothingPaintsWholePixelsAndClosedOutlines)
{
    const struct {
        const char* what;
        float width;
        bool halfZoom;
    } rows[] = {{"one unit", 1.0f, false}, {"half a unit", 0.5f, false}, {"one unit at half zoom", 1.0f, true},
                {"three units", 3.0f, false}};
    for (const auto& row : rows)
        for (const bool allowed : {true, false}) {
            SCOPED_TRACE(row.what);
            QImage img(100, 100, QImage::Format_RGB32);
            img.fill(kWhite);
            CDC dc;
            ASSERT_TRUE(dc.AttachImage(&img));
            dc.SetSmoothingAllowed(allowed);
            const float scale = row.halfZoom ? 2.0f : 1.0f;
            if (row.halfZoom) {
                HalfZoom(dc);
                dc.SetViewportOrg(0, 0);
            }
            {
                Graphics g(&dc);
                g.SetSmoothingMode(SmoothingModeAntiAlias);
                Pen pen(Color(0xFF000000), row.width);
                g.DrawEllipse(&pen, 10.3f * scale, 12.6f * scale, 70.4f * scale, 61.9f * scale);
                SolidBrush red{Color(kRed)};
                g.FillEllipse(&red, 40.2f * scale, 3.7f * scale, 9.5f * scale, 5.1f * scale);
            }
            dc.EndPainting();
            int blended = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    const QRgb p = img.pixel(x, y);
                    blended += p != kWhite && p != kRed && p != 0xFF000000u;
                }
            std::vector<QPoint> pending{QPoint(45, 43)};
            std::vector<bool> reached(100 * 100);
            bool out = false;
            while (!pending.empty() && !out) {
                const QPoint p = pending.back();
                pending.pop_back();
                if (!img.rect().contains(p) || reached[size_t(p.y() * 100 + p.x())] || img.pixel(p) != kWhite)
                    continue;
                reached[size_t(p.y() * 100 + p.x())] = true;
                out = p.x() == 0 || p.y() == 0 || p.x() == 99 || p.y() == 99;
                pending.insert(pending.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
            }
            if (allowed) {
                EXPECT_GT(blended, 0) << "smoothed";
                continue;
            }
            EXPECT_EQ(blended, 0);
            EXPECT_FALSE(out);
        }
}

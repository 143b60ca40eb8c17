// Objects drawn one after another on a DC share one graphics: each must start exactly as on a
// graphics made for it alone, and leave the DC drawing as it would after such a graphics.
#include "platform/gdiplus/ObjectGraphics.h"

#include "platform/gdi/CDC.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <vector>

using namespace Gdiplus;

namespace {

// One object's drawing on the graphics its Draw was given.
using Body = std::function<void(Graphics&)>;

// What an earlier object may leave on its graphics, then draws.
struct Leak {
    const char* name;
    Body body;
};

const std::vector<Leak>& Leaks()
{
    static const std::vector<Leak> leaks = {
        {"nothing", [](Graphics&) {}},
        {"rotation", [](Graphics& g) { g.RotateTransform(30.0f); }},
        {"translation", [](Graphics& g) { g.TranslateTransform(40.0f, -20.0f); }},
        {"clip", [](Graphics& g) { g.SetClip(RectF(0, 0, 30, 30)); }},
        {"excluded clip", [](Graphics& g) { g.ExcludeClip(RectF(20, 20, 60, 60)); }},
        {"page unit", [](Graphics& g) { g.SetPageUnit(UnitMillimeter); }},
        {"page scale", [](Graphics& g) { g.SetPageUnit(UnitPixel); g.SetPageScale(2.0f); }},
        {"smoothing", [](Graphics& g) { g.SetSmoothingMode(SmoothingModeAntiAlias); }},
        {"copy compositing", [](Graphics& g) { g.SetCompositingMode(CompositingModeSourceCopy); }},
        {"pixel offset", [](Graphics& g) { g.SetPixelOffsetMode(PixelOffsetModeHalf); g.SetSmoothingMode(SmoothingModeAntiAlias); }},
        {"nearest interpolation", [](Graphics& g) { g.SetInterpolationMode(InterpolationModeNearestNeighbor); }},
        {"hatch origin", [](Graphics& g) { g.SetRenderingOrigin(3, 5); }},
        {"saved state", [](Graphics& g) { g.Save(); g.RotateTransform(10.0f); }},
        {"failed call", [](Graphics& g) { g.SetPageUnit(UnitWorld); }},
    };
    return leaks;
}

// The earlier object draws its leak's state over a half-transparent fill; the next object
// checks that it starts clean and draws smooth and aliased figures.
void LeakyObject(Graphics& g, const Leak& leak)
{
    leak.body(g);
    SolidBrush tint{Color(0x80, 0x20, 0x80, 0x40)};
    g.FillRectangle(&tint, 10.0f, 10.0f, 120.0f, 70.0f);
}

void ProbeObject(Graphics& g)
{
    EXPECT_EQ(g.GetLastStatus(), Ok);
    Matrix world;
    g.GetTransform(&world);
    EXPECT_TRUE(world.IsIdentity());
    EXPECT_EQ(g.GetPageUnit(), UnitDisplay);
    EXPECT_EQ(g.GetPageScale(), 1.0f);
    EXPECT_EQ(g.GetSmoothingMode(), SmoothingModeNone);
    EXPECT_EQ(g.GetCompositingMode(), CompositingModeSourceOver);
    EXPECT_FALSE(g.Restore(1) == Ok) << "a state saved by an earlier object";
    SolidBrush blue{Color(0xC0, 0x10, 0x30, 0xE0)};
    g.FillRectangle(&blue, 5.0f, 60.0f, 150.0f, 40.0f);
    g.SetSmoothingMode(SmoothingModeHighQuality);
    Pen pen(Color(0xFF, 0xD0, 0x20, 0x20), 3.0f);
    g.DrawEllipse(&pen, 30.0f, 20.0f, 110.0f, 90.0f);
}

// After the objects, the DC draws on its own: a line and a fill across the whole target.
void DcDrawing(CDC& dc)
{
    dc.MoveTo(0, 0);
    dc.LineTo(300, 210);
    dc.FillSolidRect(150, 0, 20, 300, RGB(0x30, 0xA0, 0x30));
}

// Zoom one half at device (10, 10), clipped to logical x 0..300: what the view sets up.
void ViewMapping(CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(500, 500);
    dc.SetViewportOrg(10, 10);
    dc.IntersectClipRect(0, 0, 300, 1000);
}

enum class Surface { ObjectGraphics, OwnGraphics };

QImage PaintObjects(const Leak& leak, Surface setup, bool bClipped)
{
    QImage image(180, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    if (bClipped)
        ViewMapping(dc);
    if (setup == Surface::ObjectGraphics) {
        {
            const ObjectGraphics g(&dc);
            LeakyObject(*g, leak);
        }
        const ObjectGraphics g(&dc);
        ProbeObject(*g);
    } else {
        {
            Graphics g(&dc);
            LeakyObject(g, leak);
        }
        Graphics g(&dc);
        ProbeObject(g);
    }
    DcDrawing(dc);
    dc.EndPainting();
    return image;
}

TEST(ObjectGraphics, EachObjectStartsAsOnAGraphicsOfItsOwn)
{
    for (const bool bClipped : {false, true})
        for (const Leak& leak : Leaks()) {
            SCOPED_TRACE(leak.name);
            SCOPED_TRACE(bClipped ? "mapped and clipped DC" : "plain DC");
            EXPECT_TRUE(PaintObjects(leak, Surface::ObjectGraphics, bClipped) ==
                        PaintObjects(leak, Surface::OwnGraphics, bClipped));
        }
}

TEST(ObjectGraphics, AChangedMappingOrClipBetweenObjectsIsFollowed)
{
    const auto paint = [](Surface setup) {
        QImage image(180, 140, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        SolidBrush red{Color(0xFF, 0xE0, 0x10, 0x10)};
        const auto object = [&] {
            if (setup == Surface::ObjectGraphics) {
                const ObjectGraphics g(&dc);
                g->FillRectangle(&red, 20.0f, 20.0f, 100.0f, 60.0f);
            } else {
                Graphics g(&dc);
                g.FillRectangle(&red, 20.0f, 20.0f, 100.0f, 60.0f);
            }
        };
        object();
        ViewMapping(dc);
        object();
        dc.SaveDC();
        dc.IntersectClipRect(0, 0, 80, 80);
        object();
        dc.RestoreDC(-1);
        dc.SetViewportOrg(40, 30);
        object();
        dc.EndPainting();
        return image;
    };
    EXPECT_TRUE(paint(Surface::ObjectGraphics) == paint(Surface::OwnGraphics));
}

TEST(ObjectGraphics, AnObjectDrawnInsideAnotherGetsAGraphicsOfItsOwn)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    SolidBrush red{Color(0xFF, 0xFF, 0x00, 0x00)}, blue{Color(0xFF, 0x00, 0x00, 0xFF)};
    {
        const ObjectGraphics outer(&dc);
        outer->TranslateTransform(50.0f, 0.0f);
        outer->SetClip(RectF(0, 0, 50, 50));
        {
            const ObjectGraphics inner(&dc);
            EXPECT_NE(&*inner, &*outer);
            inner->FillRectangle(&blue, 0.0f, 60.0f, 40.0f, 40.0f);
        }
        // The outer object's transform and clip still hold after the inner one.
        outer->FillRectangle(&red, 0.0f, 0.0f, 100.0f, 100.0f);
    }
    dc.EndPainting();
    EXPECT_EQ(image.pixel(20, 80), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(70, 20), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(70, 70), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(20, 20), 0xFFFFFFFFu);
}

} // namespace

/*
 * Builds shapes, paints them into offscreen bitmaps or a call recorder, and checks the outcome
 * through gtest expectations. The shape builders fix size, fill and margin, PaintCell turns a
 * shape into a bitmap on paper, and the probe, ink and comparison helpers read its pixels back by
 * exact colour. PaintProbedGallery chains those steps over a range of kinds and ends with the
 * sheet. The far-value check and PainterCalls look at recorded calls instead of pixels.
 */
#include "tests/shapes/ShapeGallery.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/ImageCodec.h"
#include "platform/gdiplus/Pen.h"
#include "support/GallerySheet.h"
#include "support/PixelAt.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gallery {

std::unique_ptr<Gdiplus::Bitmap> PaintCell(CDrawObject& shape, int width, int height)
{
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height);
    Gdiplus::Graphics g(bitmap.get());
    // Untouched pixels must equal kPaper exactly, because the probes and the ink count tell paint
    // from background by that value alone.
    g.Clear(Gdiplus::Color(kPaper));
    shape.DrawToGraphics(&g);
    return bitmap;
}

bool SamePixels(const Gdiplus::Bitmap& a, const Gdiplus::Bitmap& b)
{
    // Checked first so that the loop, bounded by the size of `a`, never reads outside `b`.
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    for (int y = 0; y < int(a.GetHeight()); ++y)
        for (int x = 0; x < int(a.GetWidth()); ++x)
            if (PixelAt(a, x, y) != PixelAt(b, x, y))
                return false;
    return true;
}

void ExpectProbes(const Gdiplus::Bitmap& cell, int margin, int32_t kind, const std::vector<KindProbes>& table)
{
    // A kind without a row in the table passes unchecked, and several rows for one kind are all
    // applied. With margin 10, a probe at (60, 40) reads cell pixel (70, 50).
    for (const KindProbes& k : table)
        if (k.nKind == kind)
            for (const ColorProbe& p : k.probes) {
                Gdiplus::Color c;
                cell.GetPixel(margin + p.x, margin + p.y, &c);
                if (p.color == kAnyInk)
                    EXPECT_NE(c.GetValue(), kPaper) << "kind " << kind << " at " << p.x << "," << p.y;
                else
                    EXPECT_EQ(c.GetValue(), p.color)
                        << "kind " << kind << " at " << p.x << "," << p.y << std::hex << " got " << c.GetValue();
            }
}

void WriteSheet(const std::vector<std::unique_ptr<Gdiplus::Bitmap>>& cells, int columns, const char* part)
{
    WriteGallerySheet(cells, columns, part);
}

Ink CountInk(const Gdiplus::Bitmap& cell)
{
    Ink ink;
    for (int y = 0; y < int(cell.GetHeight()); ++y)
        for (int x = 0; x < int(cell.GetWidth()); ++x) {
            const Gdiplus::ARGB c = PixelAt(cell, x, y);
            // Each comparison adds 0 or 1. A fill pixel counts in both totals, while an edge pixel
            // blended with paper counts only in `any`.
            ink.fill += c == kFillArgb;
            ink.any += c != kPaper;
        }
    return ink;
}

CDrawObject CatalogShape(int32_t category, int32_t kind, int w, int h)
{
    CDrawObject shape(4, category, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, kFill, kMargin, kMargin, kMargin + w,
                      kMargin + h);
    // The shape tool squares some kinds; the gallery keeps every kind at its size.
    shape.m_rcBounds = CRect(kMargin, kMargin, kMargin + w, kMargin + h);
    shape.m_rcShape = shape.m_rcBounds;
    shape.m_nFillType = 1;
    // Full alpha lets the fill cover the paper completely, so that interior pixels read back as
    // kFillArgb.
    shape.m_byFillAlpha = 255;
    return shape;
}

CDrawObject ScienceShape(int32_t category, int32_t kind, int w, int h, bool bFilled)
{
    CDrawObject shape(8, category, kind, 1.0f, 0, RGB(0, 0, 0), bFilled ? TRUE : FALSE, kFill, kMargin, kMargin,
                      kMargin + w, kMargin + h);
    shape.m_rcBounds = CRect(kMargin, kMargin, kMargin + w, kMargin + h);
    shape.m_rcShape = shape.m_rcBounds;
    if (bFilled) {
        shape.m_nFillType = 1;
        shape.m_byFillAlpha = 255;
    }
    // Comes after the bounds are final, since the default anchor has to belong to the rectangle
    // just set.
    shape.InitAnchorPoint();
    return shape;
}

CDrawObject ScienceShapeAt(int32_t category, int32_t kind, int w, int h, bool bFilled, int margin)
{
    CDrawObject shape = ScienceShape(category, kind, w, h, bFilled);
    // The shape already sits at kMargin, so only the difference is applied: margin 30 moves it by
    // 20, margin 10 not at all.
    shape.m_rcBounds.OffsetRect(margin - kMargin, margin - kMargin);
    shape.m_rcShape = shape.m_rcBounds;
    // The anchor set by ScienceShape belongs to the old position and has to be placed again.
    shape.InitAnchorPoint();
    return shape;
}

void PaintProbedGallery(int32_t category, int32_t lastKind, const std::vector<GalleryKind>& probes, const char* part)
{
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    // Each kind adds a wide cell and then a tall one, so the eight columns of the sheet hold four
    // kinds per row.
    for (int32_t kind = 1; kind <= lastKind; ++kind)
        for (bool bWide : {true, false}) {
            const int w = bWide ? 120 : 80, h = bWide ? 80 : 120;
            CDrawObject shape = CatalogShape(category, kind, w, h);
            cells.push_back(PaintCell(shape, kCell, kCell));
            for (const GalleryKind& k : probes)
                if (k.nKind == kind)
                    for (const Probe& p : bWide ? k.wide : k.tall) {
                        // `cells.back()` is the cell painted just above; the comparison is exact,
                        // so probes must keep off blended edges.
                        const Gdiplus::ARGB got = PixelAt(*cells.back(), kMargin + p.x, kMargin + p.y);
                        EXPECT_EQ(got, p.bFill ? kFillArgb : kPaper)
                            << part << " kind " << kind << (bWide ? " wide" : " tall") << " at " << p.x << ","
                            << p.y << std::hex << " got " << got;
                    }
        }
    WriteSheet(cells, 8, part);
}

void ExpectFarValuesFinite(int32_t firstKind, int32_t lastKind, std::span<const CRect> frames,
                           const std::function<CDrawObject(int32_t)>& make,
                           const std::function<std::vector<Gdiplus::GraphicsCall>(CDrawObject&)>& draw, size_t maxCalls)
{
    // Each coordinate still fits a 32-bit int, but the distance between the two anchors,
    // 4,000,000,000 on each axis, does not.
    const CPoint anchors[] = {{2000000000, -2000000000}, {-2000000000, 2000000000}};
    for (int32_t kind = firstKind; kind <= lastKind; ++kind)
        for (const CRect& f : frames)
            for (const CPoint& a : anchors) {
                // A fresh shape per combination keeps anything one paint changes in it out of the
                // next.
                CDrawObject shape = make(kind);
                shape.m_rcShape = shape.m_rcBounds = f;
                shape.m_ptAnchor = a;
                shape.m_bSelected = TRUE;
                const auto calls = draw(shape);
                EXPECT_LT(calls.size(), maxCalls) << kind;
                // The assertion inside leaves this function at the first non-finite point, so
                // later kinds go unchecked in that run, whereas the call-count check above lets
                // the loop continue.
                for (const Gdiplus::GraphicsCall& call : calls)
                    for (const Gdiplus::PointF& p : call.points)
                        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << kind << " " << call.name.toStdString();
            }
}

void ExpectClipHolds(CDrawObject& shape, const Gdiplus::Rect& crop, int width, int height, const std::string& what)
{
    Gdiplus::Bitmap cell(width, height);
    Gdiplus::Graphics g(&cell);
    // Must precede SetClip: a clear under the crop would leave the rest of the cell without paper,
    // and the scan below would count it as painted.
    g.Clear(Gdiplus::Color(kPaper));
    g.SetClip(crop);
    shape.DrawToGraphics(&g);
    Gdiplus::Rect after;
    g.GetClipBounds(&after);
    EXPECT_EQ(after.X, crop.X) << what;
    EXPECT_EQ(after.Y, crop.Y) << what;
    EXPECT_EQ(after.Width, crop.Width) << what;
    EXPECT_EQ(after.Height, crop.Height) << what;
    // Counting first gives one failure with the number of stray pixels instead of one per pixel.
    int outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            outside += !crop.Contains(x, y) && PixelAt(cell, x, y) != kPaper;
    EXPECT_EQ(outside, 0) << what;
}

std::vector<Gdiplus::GraphicsCall> PainterCalls::Draw(CDrawObject& shape, float width)
{
    // The recorder outlives each paint, so without this the result would also hold the calls of
    // earlier ones.
    m_recorder.Clear();
    Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), width);
    (shape.*m_painter)(&m_graphics, &pen);
    return m_recorder.Calls();
}

std::vector<Gdiplus::GraphicsCall> PainterCalls::Named(CDrawObject& shape, const char* name)
{
    // Paints at the default width of 1 and drops the returned list, as the recorder still holds
    // the same calls for the lookup by name.
    Draw(shape);
    return m_recorder.Named(QString::fromLatin1(name));
}

} // namespace gallery

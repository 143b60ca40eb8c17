// Crop, erase, trim and mosaic over a selection drawn on the page. Page points map to pixels
// one to one from the top-left corner of the bounds.
#include "images/CImageObject.h"

#include "images/effects/PixelEffect.h"
#include "platform/gdi/CRgn.h"

#include <QRegion>

using namespace PixelEffect;

namespace {

// Cuts, clears or coarsens the part of the picture under a selection. Each method turns page
// points into pixels by subtracting the corner of m_rcBounds, and returns early when the picture
// or the selection gives it nothing to do. Crop and trim fill a new bitmap, then move m_rcBounds
// to the kept area and add a suffix to the file path, so bounds and pixels must change together.
// Erase and mosaic write in place and leave bounds and path alone. All of them end by marking the
// image as modified.
constexpr QRgb kCleared = 0x00FFFFFF; // white, fully transparent

// The ellipse inscribed in a page rectangle as a mask over a picture whose pixel (0, 0) stands
// for the page point `origin`.
QImage EllipseMask(const CRect& rect, QSize size, QPoint origin)
{
    return InsideMask(QRectF(rect.left, rect.top, rect.Width(), rect.Height()), true, size, QPointF(origin));
}

bool Inside(const QImage& mask, int x, int y) { return mask.constScanLine(y)[x] != 0; }

} // namespace

CString InsertFileSuffix(const CString& path, const QString& suffix)
{
    // Before the last four characters: the extension with its dot.
    const QString p = path.ToQString();
    // "photo.jpg" becomes "photo_Crop.jpg", and a second crop adds the suffix again. A path
    // shorter than four characters gets the suffix in front.
    const qsizetype cut = std::max<qsizetype>(p.size() - 4, 0);
    return CString(p.left(cut) + suffix + p.mid(cut));
}

void CImageObject::CropToRect(BOOL bEllipse, const CRect& selection)
{
    QImage* pixels = Pixels(*this, Op::Crop);
    if (!pixels)
        return;
    CRect kept;
    // The selection is clipped to the picture first. If nothing is left, or the clipped part is
    // the whole picture, nothing happens, even when an ellipse was asked for.
    if (!kept.IntersectRect(selection, m_rcBounds) || kept == m_rcBounds)
        return;
    // Offset of the kept part inside the old picture: with bounds starting at 50 and a selection
    // at 70, new column 0 reads old column 20.
    const int dx = kept.left - m_rcBounds.left, dy = kept.top - m_rcBounds.top;
    const QImage picture = *pixels;
    const QSize size(kept.Width(), kept.Height());
    // The ellipse fits the clipped rectangle, so a selection hanging over the edge yields a
    // narrower one. Its origin is the kept corner, which lets the mask be indexed with the new
    // picture's coordinates.
    const QImage ellipse = bEllipse ? EllipseMask(kept, size, QPoint(kept.left, kept.top)) : QImage();
    IntoNewBitmap(*this, size, [&](QImage& out) {
        Reader read(picture);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = read.At(x + dx, y + dy);
                // The test of bEllipse comes first, so the null mask of a plain crop is never
                // read.
                Put(out, x, y, !bEllipse || Inside(ellipse, x, y) ? p : kCleared);
            }
    });
    m_rcBounds = kept;
    m_strFilePath = InsertFileSuffix(m_strFilePath, QStringLiteral("_Crop"));
    // The pixels now differ from every file: saving the document keeps them.
    m_bImageModified = TRUE;
}

void CImageObject::CropToRegion(const CRgn* pRegion, const CRect& box)
{
    QImage* pixels = Pixels(*this, Op::Crop);
    const QRegion* region = pRegion ? pRegion->GetQRegion() : nullptr;
    // Only images of type 1 are cropped to a region.
    if (!pixels || m_nImageType != 1 || !region || box.IsRectEmpty())
        return;
    // Unlike in CropToRect, the box is not clipped to the bounds. The offsets may be negative, and
    // the reader is then asked for points outside the old picture.
    const int dx = box.left - m_rcBounds.left, dy = box.top - m_rcBounds.top;
    const QImage picture = *pixels;
    const QSize size(box.Width(), box.Height());
    IntoNewBitmap(*this, size, [&](QImage& out) {
        Reader read(picture);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = read.At(x + dx, y + dy);
                Put(out, x, y, region->contains(QPoint(box.left + x, box.top + y)) ? p : kCleared);
            }
    });
    m_rcBounds = box;
    m_bImageModified = TRUE;
    m_strFilePath = InsertFileSuffix(m_strFilePath, QStringLiteral("_Crop"));
}

void CImageObject::EraseRectOrEllipse(BOOL bEllipse, const CRect& selection)
{
    QImage* pixels = Pixels(*this, Op::Erase);
    // A selection equal to the bounds is refused, so this method never clears the whole picture
    // through an exact match.
    if (!pixels || selection.IsRectEmpty() || selection == m_rcBounds)
        return;
    const QPoint origin(m_rcBounds.left, m_rcBounds.top);
    // Here the mask covers the whole picture with the bounds' corner as its origin, because x and
    // y run over the old pixels.
    const QImage ellipse = bEllipse ? EllipseMask(selection, pixels->size(), origin) : QImage();
    InPlace(*pixels, [&](QRgb& p, int x, int y) {
        // PtInRect leaves out the right and bottom edges: a selection from 10 to 20 clears ten
        // columns.
        const bool inside = bEllipse ? Inside(ellipse, x, y) : selection.PtInRect(CPoint(origin.x() + x, origin.y() + y));
        if (inside)
            p = kCleared;
    });
    m_bImageModified = TRUE;
}

void CImageObject::EraseRegion(const CRgn* pRegion, const CRect& box)
{
    QImage* pixels = Pixels(*this, Op::EraseRegion);
    const QRegion* region = pRegion ? pRegion->GetQRegion() : nullptr;
    // The box only serves as a test for emptiness; which pixels are cleared depends on the region
    // alone.
    if (!pixels || !region || box.IsRectEmpty())
        return;
    const QPoint origin(m_rcBounds.left, m_rcBounds.top);
    InPlace(*pixels, [&](QRgb& p, int x, int y) {
        if (region->contains(origin + QPoint(x, y)))
            p = kCleared;
    });
    m_bImageModified = TRUE;
}

void CImageObject::TrimOffStrip(const CRect& strip)
{
    QImage* pixels = Pixels(*this, Op::Erase);
    const CRect b = m_rcBounds;
    if (!pixels || strip.IsRectEmpty() || strip == b)
        return;
    // A strip must match the bounds exactly on three sides, and the fourth becomes the new edge.
    // With bounds 0, 0, 100, 80, a strip 0, 0, 20, 80 moves the left edge to 20 and keeps 80 x 80.
    // All four sides equal was ruled out above, so at most one branch applies.
    CRect kept = b;
    if (strip.left == b.left && strip.top == b.top && strip.bottom == b.bottom)
        kept.left = strip.right;
    else if (strip.left == b.left && strip.top == b.top && strip.right == b.right)
        kept.top = strip.bottom;
    else if (strip.top == b.top && strip.right == b.right && strip.bottom == b.bottom)
        kept.right = strip.left;
    else if (strip.left == b.left && strip.right == b.right && strip.bottom == b.bottom)
        kept.bottom = strip.top;
    else
        return; // not a strip along one side: nothing to trim
    // A strip that reaches or passes the opposite edge would leave no picture.
    if (kept.IsRectEmpty())
        return;
    const QImage picture = *pixels;
    // Nonzero only for strips on the left or at the top; for the other two sides the kept part
    // starts at the old corner.
    const int dx = kept.left - b.left, dy = kept.top - b.top;
    IntoNewBitmap(*this, QSize(kept.Width(), kept.Height()), [&](QImage& out) {
        Reader read(picture);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                Put(out, x, y, read.At(x + dx, y + dy));
    });
    m_rcBounds = kept;
    m_strFilePath = InsertFileSuffix(m_strFilePath, QStringLiteral("_Trim"));
    m_bImageModified = TRUE;
}

void CImageObject::PixelateSelection(int32_t nBlock, int32_t nKind, const CRgn* pRegion, const CRect& selection)
{
    QImage* pixels = Pixels(*this, Op::Pixelate);
    // A block under one pixel would never step on.
    if (!pixels || nBlock < 1)
        return;
    const QRegion* region = nKind == 2 && pRegion ? pRegion->GetQRegion() : nullptr;
    // Kind 2 needs a region, every other kind a rectangle that is not empty.
    if ((nKind == 2 && !region) || (nKind != 2 && selection.IsRectEmpty()))
        return;
    const QPoint origin(m_rcBounds.left, m_rcBounds.top);
    QImage mask;
    if (nKind == 3) {
        mask = EllipseMask(selection, pixels->size(), origin);
    } else if (nKind != 2) {
        mask = InsideMask(QRectF(selection.left, selection.top, selection.Width(), selection.Height()), false,
                          pixels->size(), QPointF(origin));
    }
    auto selected = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= pixels->width() || y >= pixels->height())
            return false;
        return region ? region->contains(origin + QPoint(x, y)) : Inside(mask, x, y);
    };
    const int64_t n = nBlock;
    // The block grid starts at the selection's corner and not at the picture's, for a region too.
    // A region with an empty selection therefore gets no blocks.
    const int64_t startX = int64_t(selection.left) - origin.x(), startY = int64_t(selection.top) - origin.y();
    const int64_t endX = int64_t(selection.right) - origin.x(), endY = int64_t(selection.bottom) - origin.y();
    Reader read(*pixels);
    // Blocks never overlap, so writing one in place cannot disturb the average of a later one.
    // With n = 8 and a selection 20 wide they start at 0, 8 and 16 from its left edge, and the
    // last reaches 4 pixels past the right one.
    for (int64_t by = startY; by < endY; by += n)
        for (int64_t bx = startX; bx < endX; bx += n) {
            int64_t r = 0, g = 0, b = 0;
            for (int64_t y = by; y < by + n; ++y)
                for (int64_t x = bx; x < bx + n; ++x) {
                    // The clamp makes the narrowing to int defined, and a negative coordinate
                    // still arrives as one outside the picture.
                    const QRgb p = read.At(int(std::clamp<int64_t>(x, -1, INT32_MAX)), int(std::clamp<int64_t>(y, -1, INT32_MAX)));
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            // The divisor is the full block area, so pixels read beyond the selection count toward
            // the average as well.
            const QRgb average = Argb(255, int(r / (n * n)), int(g / (n * n)), int(b / (n * n)));
            // Writing is limited to the picture and to selected pixels, so a block crossing the
            // selection's edge colours only its inner part.
            for (int64_t y = std::max<int64_t>(by, 0); y < std::min<int64_t>(by + n, pixels->height()); ++y)
                for (int64_t x = std::max<int64_t>(bx, 0); x < std::min<int64_t>(bx + n, pixels->width()); ++x)
                    if (selected(int(x), int(y)))
                        reinterpret_cast<QRgb*>(pixels->scanLine(int(y)))[x] = average;
        }
    m_bImageModified = TRUE;
}

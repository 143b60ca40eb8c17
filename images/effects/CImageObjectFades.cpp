// Fades toward the edges, around the centre, inside a circle or a selection; the bevel band;
// the woven frame.
#include "images/CImageObject.h"

#include "images/effects/PixelEffect.h"
#include "platform/gdi/CRgn.h"

#include <QRegion>

#include <cmath>

using namespace PixelEffect;

namespace {

// trunc(255 (d / D)^k) by repeated products; its low byte is the alpha written.
int FadedAlpha(double d, double D, int k)
{
    // D = 0 makes the ratio infinite or NaN, which the finite test below turns into alpha 0. For d
    // = 5, D = 10 and k = 2 the result is 255 * 0.25 = 63.75, cut to 63.
    const double ratio = d / D;
    double power = 1;
    for (int i = 0; i < k; ++i)
        power *= ratio;
    const double v = 255.0 * power;
    if (!std::isfinite(v))
        return 0;
    // A distance beyond D wraps instead of saturating: d = 2D with k = 1 gives 510, whose low byte
    // is 254. The clamp keeps the cast to 64 bits defined.
    return int(int64_t(std::trunc(std::clamp(v, -1e15, 1e15)))) & 0xFF;
}

// Replaces the old alpha instead of scaling it, so a pixel that was transparent can become visible
// again. The three colour bytes stay as they are.
QRgb WithAlpha(QRgb p, int alpha) { return (p & 0xFFFFFF) | (QRgb(alpha & 0xFF) << 24); }

// The edge fade's curve: 1, 3 and 4 as given, anything else squared.
int EdgeFadePower(int32_t type) { return type == 1 || type == 3 || type == 4 ? type : 2; }

// The inner and selective fades' curve: outside 1 to 4 every pixel of the area goes clear.
int AreaFadeAlpha(double d, double D, int32_t type)
{
    return type >= 1 && type <= 4 ? FadedAlpha(d, D, type) : 0;
}

} // namespace

void CImageObject::FadeEdges(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom, int32_t nDepth,
                             int32_t nType)
{
    QImage* pixels = Pixels(*this, Op::FadeEdges);
    if (!pixels || nDepth == 0)
        return;
    // 64-bit values keep w - n and h - n from overflowing for extreme depths. A negative depth
    // matches none of the bands and changes nothing.
    const int64_t w = pixels->width(), h = pixels->height(), n = nDepth;
    const int k = EdgeFadePower(nType);
    InPlace(*pixels, [&](QRgb& p, int x, int y) {
        // The first band that applies wins, so corners fade once.
        int64_t d = -1;
        // The sides are not counted alike. With w = 100 and n = 10 the right band runs from d = 10
        // at x = 90 to d = 1 at x = 99, while the left band runs from d = 0 at x = 0 to d = 9 at x
        // = 9. No band yields d above n, so the alpha cannot wrap here.
        if (nRight && x >= w - n)
            d = w - x;
        else if (nLeft && x < n)
            d = x;
        else if (nTop && y < n)
            d = y;
        else if (nBottom && y > h - n)
            d = h - y;
        if (d >= 0)
            p = WithAlpha(p, FadedAlpha(double(d), double(n), k));
    });
}

void CImageObject::CircleFade()
{
    QImage* pixels = Pixels(*this, Op::CircleFade);
    if (!pixels)
        return;
    const int w = pixels->width(), h = pixels->height();
    // Dividing by the longer side keeps d / m at about 0.71 or less, so the alpha stays positive:
    // the corner of a square picture gets 74, the centre 255.
    const float m = float(std::max(w, h));
    const double cx = 0.5 * w, cy = 0.5 * h;
    InPlace(*pixels, [&](QRgb& p, int x, int y) {
        const float sum = float((x - cx) * (x - cx) + (y - cy) * (y - cy));
        const float d = std::sqrt(sum);
        p = WithAlpha(p, int(std::trunc((1.0f - d / m) * 255.0f)));
    });
}

void CImageObject::InnerFade(int32_t nCentreX, int32_t nCentreY, int32_t nRadius, int32_t nType)
{
    QImage* pixels = Pixels(*this, Op::InnerFade);
    if (!pixels || nRadius <= 0)
        return;
    const double cx = nCentreX, cy = nCentreY, r = nRadius;
    // The centre is given in picture pixels, hence the mask origin (0, 0); SelectiveFade takes
    // page points instead.
    const QImage inside = InsideMask(QRectF(cx - r, cy - r, 2 * r, 2 * r), true, pixels->size(), QPointF(0, 0));
    InPlace(*pixels, [&](QRgb& p, int x, int y) {
        if (!inside.constScanLine(y)[x])
            return;
        const float d = std::sqrt(float((x - cx) * (x - cx) + (y - cy) * (y - cy)));
        // Clear at the centre and opaque toward the rim: with radius 40, a pixel 20 away gets 127
        // for type 1 and 63 for type 2.
        p = WithAlpha(p, AreaFadeAlpha(d, r, nType));
    });
}

void CImageObject::SelectiveFade(int32_t nKind, int32_t nCentreX, int32_t nCentreY, float fHalfWidth, float fHalfHeight,
                                 int32_t nType, const CRgn* pRegion)
{
    QImage* pixels = Pixels(*this, Op::SelectiveFade);
    if (!pixels)
        return;
    // The fade reaches full alpha at the corner of the half box, not at its sides: half sizes 30
    // and 40 give 50, so a pixel 25 away gets 127 for type 1.
    const float diagonal = std::sqrt(fHalfWidth * fHalfWidth + fHalfHeight * fHalfHeight);
    const QPoint origin(m_rcBounds.left, m_rcBounds.top);
    // The selection as a mask over the picture; the region stays the caller's.
    QImage inside;
    const QRegion* region = nullptr;
    // Kind 1 is a rectangle, 3 an ellipse, 2 the caller's region. Any other kind leaves both the
    // mask and the region empty, and the whole picture fades.
    if (nKind == 1 || nKind == 3) {
        const QRectF box(std::trunc(nCentreX - fHalfWidth), std::trunc(nCentreY - fHalfHeight),
                         std::trunc(2 * fHalfWidth), std::trunc(2 * fHalfHeight));
        inside = InsideMask(box, nKind == 3, pixels->size(), QPointF(origin));
    } else if (nKind == 2) {
        region = pRegion ? pRegion->GetQRegion() : nullptr;
        // Going on without a region would lift the restriction and fade every pixel.
        if (!region)
            return;
    }
    InPlace(*pixels, [&](QRgb& p, int x, int y) {
        // The region and the centre are in page points, so the pixel is shifted by the bounds'
        // corner; the mask is indexed by the pixel itself.
        const int px = origin.x() + x, py = origin.y() + y;
        if (!inside.isNull() && !inside.constScanLine(y)[x])
            return;
        if (region && !region->contains(QPoint(px, py)))
            return;
        const float dx = float(px - nCentreX), dy = float(py - nCentreY);
        p = WithAlpha(p, AreaFadeAlpha(std::sqrt(dx * dx + dy * dy), diagonal, nType));
    });
}

void CImageObject::ApplyBevel()
{
    QImage* pixels = Pixels(*this, Op::Bevel);
    if (!pixels)
        return;
    const int w = pixels->width(), h = pixels->height();
    // An eighth of the shorter side. Under 8 pixels it is 0, the ring loop does not run, and
    // ringAlpha never divides by it.
    const int b = int(std::min(w, h) * 0.125);
    auto ringAlpha = [b](int i) {
        // Alpha falls from 255 at the outer ring: with b = 20, ring 19 gets (1 - 19 / 40) * 255 =
        // 133. From ring 30 on the ramp turns back and alpha rises again.
        const double ramp = i < 30 ? double(i) / (2.0 * b) : double(60 - i) / (2.0 * b);
        return int(std::trunc((1.0 - ramp) * 255.0));
    };
    auto set = [&](int x, int y, int alpha) {
        if (x >= 0 && y >= 0 && x < w && y < h) {
            QRgb& p = reinterpret_cast<QRgb*>(pixels->scanLine(y))[x];
            p = WithAlpha(p, alpha);
        }
    };
    for (int i = 0; i < b; ++i) {
        const int a = ringAlpha(i);
        // The four sides of a ring share their corner pixels. Writing them twice does no harm,
        // because set stores a fixed alpha and does not scale the present one.
        for (int y = i; y <= h - i - 1; ++y)
            set(i, y, a);
        for (int x = i; x <= w - i - 1; ++x)
            set(x, h - i - 1, a);
        for (int y = i; y <= h - i - 1; ++y)
            set(w - i - 1, y, a);
        for (int x = i; x <= w - i - 1; ++x)
            set(x, i, a);
    }
    // The interior starts one pixel past the band, so ring b itself keeps its alpha.
    for (int y = b + 1; y < h - b - 1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(pixels->scanLine(y));
        // This part scales what is there, so a second call dims it further: 255 becomes 204, then
        // 163.
        for (int x = b + 1; x < w - b - 1; ++x)
            row[x] = WithAlpha(row[x], int(std::trunc(qAlpha(row[x]) * 0.8)));
    }
    m_bBeveled = TRUE;
}

void CImageObject::AddFrame(const QImage& tile)
{
    QImage* pixels = Pixels(*this, Op::Frame);
    const QImage frame = tile.convertToFormat(QImage::Format_ARGB32);
    // A tile that is not null has a width and height of at least 1, so the remainders below never
    // divide by zero.
    if (!pixels || frame.isNull())
        return;
    const int t = frame.width(), th = frame.height();
    const int w = pixels->width(), h = pixels->height();
    // The tile's width is the frame's thickness on all four sides: a 100 x 80 picture with a 10
    // pixel tile becomes 120 x 100.
    const int W = w + 2 * t, H = h + 2 * t;
    const QImage picture = *pixels;
    IntoNewBitmap(*this, QSize(W, H), [&](QImage& out) {
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), w,
                        reinterpret_cast<QRgb*>(out.scanLine(y + t)) + t);
        for (int i = 0; i < t; ++i) {
            // Row i of the tile runs along ring i of every side.
            Reader tileAt(frame);
            // The position along the side picks the tile's column and the ring picks its row: with
            // a 16 x 16 tile, ring 3 at j = 20 takes tile pixel (4, 3). The order left, bottom,
            // right, top settles the shared corners: the top side keeps both of its own, the right
            // side the lower right, the bottom side the lower left.
            for (int j = i; j <= H - i - 1; ++j)
                Put(out, i, j, tileAt.At(j % th, i));
            for (int j = i; j <= W - i - 1; ++j)
                Put(out, j, H - i - 1, tileAt.At(j % t, i));
            for (int j = i; j <= H - i - 1; ++j)
                Put(out, W - i - 1, j, tileAt.At(j % th, i));
            for (int j = i; j <= W - i - 1; ++j)
                Put(out, j, i, tileAt.At(j % t, i));
        }
    });
    m_rcBounds.right += t;
    m_rcBounds.bottom += t;
    m_bImageModified = TRUE;
}

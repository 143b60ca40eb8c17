// The perspective warp: the picture reloaded from its file and resampled into the
// quadrilateral of its perspective points by lines between the top and bottom edges, the
// pixels no line reached filled from their neighbours.
#include "images/CImageObject.h"

#include "images/effects/PixelEffect.h"
#include "images/effects/WarpSourceScope.h"
#include "platform/gdiplus/Bitmap.h"

#include <cmath>
#include <vector>

using namespace PixelEffect;

namespace {

// Largest new picture and longest edge the warp takes on: a hostile set of points must not
// ask for gigabytes or billions of samples.
constexpr int64_t kMaxWarpPixels = int64_t(64) << 20;
constexpr float kMaxWarpEdge = 65536.0f;

struct EdgeSample {
    float sx, sy, dx, dy;
};

// Samples along one edge, accumulated step by step in single precision from the start value.
std::vector<EdgeSample> EdgeTable(const Gdiplus::PointF& from, const Gdiplus::PointF& to, float left, float top,
                                  float sourceWidth, float sourceY)
{
    const float n = std::max(std::fabs(to.X - from.X), std::fabs(to.Y - from.Y));
    const int count = int(n) + 1;
    // A degenerate edge steps by nothing and gives a single sample.
    const float stepX = n > 0 ? (to.X - from.X) / n : 0, stepY = n > 0 ? (to.Y - from.Y) / n : 0;
    const float stepSource = sourceWidth / (n + 1);
    std::vector<EdgeSample> table(static_cast<size_t>(count));
    EdgeSample e{0, sourceY, from.X - left, from.Y - top};
    for (EdgeSample& t : table) {
        t = e;
        e.sx += stepSource;
        e.dx += stepX;
        e.dy += stepY;
    }
    return table;
}

} // namespace

void CImageObject::WarpToPerspective()
{
    if (!m_pImage || m_nImageType == 2 || m_bPngGif)
        return;
    const Gdiplus::PointF* p = m_ptPerspective;
    const float leftF = std::trunc(std::min(p[0].X, p[2].X)), rightF = std::trunc(std::max(p[1].X, p[3].X));
    const float topF = std::trunc(std::min(p[0].Y, p[1].Y)), bottomF = std::trunc(std::max(p[2].Y, p[3].Y));
    const float topLength = std::max(std::fabs(p[1].X - p[0].X), std::fabs(p[1].Y - p[0].Y));
    const float bottomLength = std::max(std::fabs(p[3].X - p[2].X), std::fabs(p[3].Y - p[2].Y));
    if (!std::isfinite(leftF) || !std::isfinite(rightF) || !std::isfinite(topF) || !std::isfinite(bottomF) ||
        !(topLength <= kMaxWarpEdge) || !(bottomLength <= kMaxWarpEdge))
        return;
    const int64_t W = int64_t(rightF) - int64_t(leftF), H = int64_t(bottomF) - int64_t(topF);
    // A box without area, or one too large to hold, leaves the picture unwarped.
    if (W < 1 || H < 1 || W * H > kMaxWarpPixels)
        return;

    // The warp starts again from the file, whatever the pixels went through before.
    const QImage src = WarpSourceScope::Source(m_strFilePath.ToQString());
    const float w0 = float(src.width()), h0 = float(src.height());
    const std::vector<EdgeSample> topEdge = EdgeTable(p[0], p[1], leftF, topF, w0, 0);
    const std::vector<EdgeSample> bottomEdge = EdgeTable(p[2], p[3], leftF, topF, w0, h0 - 1);

    // The edge with more samples drives; ties go to the bottom.
    const bool bottomDrives = bottomLength >= topLength;
    const std::vector<EdgeSample>& driver = bottomDrives ? bottomEdge : topEdge;
    const std::vector<EdgeSample>& partner = bottomDrives ? topEdge : bottomEdge;
    const float longer = std::max(topLength, bottomLength), shorter = std::min(topLength, bottomLength);
    const int count = int(longer);
    const float ratio = longer > 0 ? shorter / longer : 0;

    const int w = int(W), h = int(H);
    std::vector<uint8_t> covered(size_t(w + 1) * size_t(h + 1), 0);
    IntoNewBitmap(*this, QSize(w, h), [&](QImage& out) {
        for (int i = 0; i < count; ++i) {
            const EdgeSample& a = driver[size_t(i)];
            const EdgeSample& b = partner[std::min(size_t(float(i) * ratio), partner.size() - 1)];
            const float k = std::max(std::fabs(b.dx - a.dx), std::fabs(b.dy - a.dy));
            const float stepX = k > 0 ? (b.dx - a.dx) / k : 0, stepY = k > 0 ? (b.dy - a.dy) / k : 0;
            const float stepSx = (b.sx - a.sx) / (k + 1), stepSy = (b.sy - a.sy) / (k + 1);
            float sx = a.sx, sy = a.sy, dx = a.dx, dy = a.dy;
            for (int s = 0; s <= int(k); ++s) {
                const int64_t px = int64_t(sx), py = int64_t(sy), qx = int64_t(dx), qy = int64_t(dy);
                QRgb value = 0xFF000000;
                if (px >= 0 && py >= 0 && px < src.width() && py < src.height())
                    value = reinterpret_cast<const QRgb*>(src.constScanLine(int(py)))[px];
                if (qx >= 0 && qy >= 0 && qx < w && qy < h) {
                    reinterpret_cast<QRgb*>(out.scanLine(int(qy)))[qx] = value;
                    covered[size_t(qy) * size_t(w) + size_t(qx)] = 1;
                }
                sx += stepSx;
                sy += stepSy;
                dx += stepX;
                dy += stepY;
            }
        }
        // Holes take the average of their marked neighbours; filled holes mark nothing.
        static constexpr int kNeighbours[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (covered[size_t(y) * size_t(w) + size_t(x)])
                    continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (const auto& d : kNeighbours) {
                    const int nx = x + d[0], ny = y + d[1];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || !covered[size_t(ny) * size_t(w) + size_t(nx)])
                        continue;
                    const QRgb c = reinterpret_cast<const QRgb*>(out.constScanLine(ny))[nx];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++n;
                }
                if (n > 0)
                    reinterpret_cast<QRgb*>(out.scanLine(y))[x] = Argb(255, r / n, g / n, b / n);
            }
    });
    m_rcBounds = CRect(int(leftF), int(topF), int(leftF) + w, int(topF) + h);
    m_bPerspectiveWarped = TRUE;
}

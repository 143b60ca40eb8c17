// Bitmap tracing: the picture packed for potrace, potrace's path tree walked into typed-path
// outlines, and the outlines emitted as curve objects over the picture.
#include "images/effects/ImageTracer.h"

#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "curves/CCurveObject.h"
#include "images/effects/TracedRegion.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/mfc/CObList.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

using Gdiplus::PointF;

namespace {

constexpr BYTE kTypeStart = 0;
constexpr BYTE kTypeLine = 1;
constexpr BYTE kTypeBezier = 3;
constexpr BYTE kCloseFlag = 0x80;

// The walk's neighbours in the order they are tried: up, then round anticlockwise.
struct Step {
    int dx, dy;
};
// Most points a followed boundary may hold: past it the list cannot grow.
constexpr size_t kMaxBoundaryPoints = size_t(1) << 24;

constexpr Step kNeighbours[] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}};

// potrace's result, released however the run ends.
struct StateDeleter {
    void operator()(potrace_state_t* state) const { potrace_state_free(state); }
};
using TraceState = std::unique_ptr<potrace_state_t, StateDeleter>;

// Traces the bitmap; none when potrace finds no memory or does not finish.
TraceState RunPotrace(const ImageTracer& tracer, TraceBitmap& bitmap)
{
    const potrace_bitmap_t view = bitmap.View();
    TraceState state(potrace_trace(&tracer.m_param, &view));
    if (!state || state->status != POTRACE_STATUS_OK)
        return nullptr;
    return state;
}

uint64_t PointKey(float x, float y)
{
    // -0 and +0 are the same point.
    x += 0.0f;
    y += 0.0f;
    uint32_t a = 0, b = 0;
    std::memcpy(&a, &x, sizeof a);
    std::memcpy(&b, &y, sizeof b);
    return (uint64_t(a) << 32) | b;
}

void AppendPoint(ImageTracer& tracer, const potrace_dpoint_t& p, PointF offset, BYTE type)
{
    const PointF point(float(p.x) + offset.X, float(p.y) + offset.Y);
    tracer.m_aPoints.push_back(point);
    tracer.m_aTypes.push_back(type);
    tracer.m_collected.insert(PointKey(point.X, point.Y));
}

// The start point of a curve: the last control point of its last segment.
PointF StartOf(const potrace_curve_t& curve, PointF offset)
{
    const potrace_dpoint_t& p = curve.c[curve.n - 1][2];
    return PointF(float(p.x) + offset.X, float(p.y) + offset.Y);
}

bool HasSegments(const potrace_path_t& path) { return path.curve.n > 0 && path.curve.tag && path.curve.c; }

// One closed figure: the start point, each segment's points, the close flag on the last.
void AppendFigure(ImageTracer& tracer, const potrace_curve_t& curve, PointF offset)
{
    AppendPoint(tracer, curve.c[curve.n - 1][2], offset, kTypeStart);
    for (int i = 0; i < curve.n; ++i) {
        if (curve.tag[i] == POTRACE_CURVETO) {
            AppendPoint(tracer, curve.c[i][0], offset, kTypeBezier);
            AppendPoint(tracer, curve.c[i][1], offset, kTypeBezier);
            AppendPoint(tracer, curve.c[i][2], offset, kTypeBezier);
        } else {
            AppendPoint(tracer, curve.c[i][1], offset, kTypeLine);
            AppendPoint(tracer, curve.c[i][2], offset, kTypeLine);
        }
    }
    tracer.m_aTypes.back() |= kCloseFlag;
}

// The tree walk: each path, then the paths inside it. With `bSkipCollected` a path starting
// on a collected point is left out with its children; with `bEmitEach` the outline is emitted
// each time a path has been finished together with the paths inside it. Iterative, so that a
// picture of deeply nested rings cannot exhaust the stack.
void WalkPaths(ImageTracer& tracer, const potrace_path_t* pFirst, PointF offset, bool bSkipCollected, bool bEmitEach)
{
    std::vector<const potrace_path_t*> open;
    const potrace_path_t* p = pFirst;
    for (;;) {
        if (p) {
            if (HasSegments(*p)) {
                const PointF start = StartOf(p->curve, offset);
                if (!bSkipCollected || !IsPointCollected(tracer, start.X, start.Y)) {
                    AppendFigure(tracer, p->curve, offset);
                    open.push_back(p);
                    p = p->childlist;
                    continue;
                }
            }
            p = p->sibling;
            continue;
        }
        if (open.empty())
            return;
        const potrace_path_t* finished = open.back();
        open.pop_back();
        if (bEmitEach)
            EmitTracedCurve(tracer);
        p = finished->sibling;
    }
}

// The picture's pixels packed for potrace; the tracer's scale set from the picture's size and
// the image rectangle. None for a missing or unreadable picture, or one too large.
std::optional<TraceBitmap> PictureBitmap(const Gdiplus::Bitmap* pPicture, ImageTracer& tracer)
{
    if (!pPicture || !pPicture->IsValid())
        return std::nullopt;
    const UINT w = pPicture->GetWidth(), h = pPicture->GetHeight();
    const QImage* pixels = pPicture->GetNativeImage();
    if (!pixels || w < 1 || h < 1 || w > UINT(INT_MAX) || h > UINT(INT_MAX))
        return std::nullopt;
    std::optional<TraceBitmap> bitmap = TraceBitmap::FromPixels(*pixels, QSize(int(w), int(h)));
    if (!bitmap)
        return std::nullopt;
    const int64_t boundsW = int64_t(tracer.m_rcImage.right) - tracer.m_rcImage.left;
    const int64_t boundsH = int64_t(tracer.m_rcImage.bottom) - tracer.m_rcImage.top;
    tracer.m_fScaleX = boundsW > 0 ? float(double(boundsW) / double(w)) : 1.0f;
    tracer.m_fScaleY = boundsH > 0 ? float(double(boundsH) / double(h)) : 1.0f;
    return bitmap;
}

// The outline in page units: bitmap points scaled to the shown size and moved by the image's
// top-left corner.
std::vector<PointF> PagePoints(const ImageTracer& tracer)
{
    std::vector<PointF> points(tracer.m_aPoints.size());
    const float left = float(tracer.m_rcImage.left), top = float(tracer.m_rcImage.top);
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = PointF(left + tracer.m_aPoints[i].X * tracer.m_fScaleX, top + tracer.m_aPoints[i].Y * tracer.m_fScaleY);
    return points;
}

void EmptyOutline(ImageTracer& tracer)
{
    tracer.m_aPoints.clear();
    tracer.m_aTypes.clear();
    tracer.m_collected.clear();
}

// Builds the curve of the outline on `bounds` and appends it to the current page; the
// outline is emptied either way. Null when nothing was made.
CCurveObject* NewTracedCurve(ImageTracer& tracer, const std::vector<PointF>& points, const CRect& bounds)
{
    CPageViewServices* view = g_pActiveView;
    if (!view || points.empty() || points.size() != tracer.m_aTypes.size() || points.size() > size_t(INT32_MAX)) {
        EmptyOutline(tracer);
        return nullptr;
    }
    auto* curve = new CCurveObject(points.data(), tracer.m_aTypes.data(), int32_t(points.size()), 1.0f, 0, RGB(0, 0, 0),
                                   bounds.left, bounds.top, bounds.right, bounds.bottom);
    curve->m_nPage = view->GetPageIndex();
    curve->m_nLayer = view->GetCurrentLayer();
    curve->m_byFillAlpha = 255;
    curve->m_byLineAlpha = 255;
    curve->m_clrFill = RGB(0, 0, 0);
    curve->m_bClosed = TRUE;
    curve->m_nFillType = 1;
    curve->m_nRotation = 0;
    curve->m_bSelected = FALSE;
    view->GetObjects().AddTail(curve);
    EmptyOutline(tracer);
    return curve;
}

} // namespace

potrace_param_t DefaultTraceParameters()
{
    potrace_param_t param{};
    param.turdsize = 2;
    param.turnpolicy = POTRACE_TURNPOLICY_MINORITY;
    param.alphamax = 1.0;
    param.opticurve = 1;
    param.opttolerance = 0.2;
    param.progress.callback = nullptr;
    param.progress.data = nullptr;
    param.progress.min = 0.0;
    param.progress.max = 1.0;
    param.progress.epsilon = 0.0;
    return param;
}

ImageTracer::ImageTracer() : m_param(DefaultTraceParameters()) {}

void TraceImage(const Gdiplus::Bitmap* pPicture, ImageTracer& tracer)
{
    std::optional<TraceBitmap> bitmap = PictureBitmap(pPicture, tracer);
    if (!bitmap)
        return;
    TraceState state = RunPotrace(tracer, *bitmap);
    bitmap.reset();
    if (state)
        CollectTracedPaths(tracer, state->plist);
}

void TraceImageRegion(const Gdiplus::Bitmap* pPicture, ImageTracer& tracer, int32_t x, int32_t y)
{
    std::optional<TraceBitmap> bitmap = PictureBitmap(pPicture, tracer);
    if (bitmap)
        TraceRegionAtPoint(tracer, *bitmap, x, y);
}

namespace {

// The region a click stands in: the ink or the enclosed paper it falls on, its paper region
// reaching out to the edge of the shape that encloses it; elsewhere (paper open to the
// picture's edge, or past the picture's right side) the shape whose edge lies nearest left of
// the click on its row, filled. None when no such shape lies on the row.
std::optional<TracedRegion> RegionOfClick(const TraceBitmap& bitmap, int x, int y)
{
    if (x < bitmap.Width()) {
        std::optional<TracedRegion> region = RegionAt(bitmap, x, y);
        if (!region)
            return std::nullopt;
        if (bitmap.Get(x, y))
            return region;
        if (!region->reachesBorder) {
            GrowRegionOuterEdge(*region);
            return region;
        }
    }
    x = std::min(x, bitmap.Width() - 1);
    while (x >= 0 && !bitmap.Get(x, y))
        --x;
    if (x < 0)
        return std::nullopt;
    std::optional<TracedRegion> shape = RegionAt(bitmap, x, y);
    if (shape)
        FillRegionHoles(*shape);
    return shape;
}

} // namespace

void TraceRegionAtPoint(ImageTracer& tracer, const TraceBitmap& bitmap, int32_t px, int32_t py)
{
    // The click in bitmap coordinates.
    const double bx = std::floor((double(px) - tracer.m_rcImage.left) / double(tracer.m_fScaleX));
    const double by = std::floor((double(py) - tracer.m_rcImage.top) / double(tracer.m_fScaleY));
    if (!(by >= 0 && by < bitmap.Height()) || !(bx >= 0))
        return;
    std::optional<TracedRegion> region = RegionOfClick(bitmap, int(std::min(bx, double(bitmap.Width()))), int(by));
    if (!region)
        return;
    TraceState state = RunPotrace(tracer, region->mask);
    const PointF origin(float(region->origin.x), float(region->origin.y));
    region.reset();
    if (!state)
        return;
    WalkPaths(tracer, state->plist, origin, false, false);
    if (!tracer.m_aPoints.empty())
        EmitTracedCurveAtImage(tracer);
}

std::optional<BoundaryPath> FollowBoundary(const TraceBitmap& bitmap, int32_t x0, int32_t y0, int32_t sign)
{
    const int w = bitmap.Width(), h = bitmap.Height();
    if (x0 < 0 || y0 < 0 || x0 >= w || y0 >= h)
        return std::nullopt;
    std::optional<TraceBitmap> walked = TraceBitmap::Cleared(w, h);
    if (!walked)
        return std::nullopt;
    BoundaryPath path;
    path.sign = sign;
    const CPoint start(x0, y0);
    bool backedOut = false;
    try {
        size_t capacity = 0;
        const auto append = [&](CPoint p) {
            if (path.points.size() == capacity) {
                if (capacity == kMaxBoundaryPoints)
                    throw std::bad_alloc();
                capacity = std::min((capacity + 100) * 13 / 10, kMaxBoundaryPoints);
                path.points.reserve(capacity);
            }
            path.points.push_back(p);
            walked->Set(p.x, p.y);
        };
        append(start);
        for (;;) {
            const CPoint current = path.points.back();
            // Once the walk has backed out of a dead end, stepping straight back to the start
            // from its neighbour encloses nothing.
            const bool canClose = path.points.size() >= (backedOut ? 3u : 2u);
            std::optional<CPoint> next;
            for (const Step& s : kNeighbours) {
                // At the border a clamped neighbour is the point itself, which is walked.
                const CPoint n(std::clamp(current.x + s.dx, 0, w - 1), std::clamp(current.y + s.dy, 0, h - 1));
                if (!bitmap.Get(n.x, n.y))
                    continue;
                if (walked->Get(n.x, n.y) && !(n == start && canClose))
                    continue;
                next = n;
                break;
            }
            if (next && *next == start)
                break;
            if (next) {
                append(*next);
                continue;
            }
            // A lone pixel is a path of one point. Every set neighbour walked already is a dead
            // end: back out of it and try on from the point before; with nothing left to try
            // there is no way back to the start.
            if (path.points.size() == 1) {
                if (backedOut)
                    return std::nullopt;
                break;
            }
            path.points.pop_back();
            backedOut = true;
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    path.area = int(path.points.size());
    return path;
}

void CollectTracedPaths(ImageTracer& tracer, const potrace_path_t* pPath)
{
    WalkPaths(tracer, pPath, PointF(0.0f, 0.0f), true, !tracer.m_bSingleObject);
}

BOOL IsPointCollected(const ImageTracer& tracer, float x, float y)
{
    return tracer.m_collected.count(PointKey(x, y)) ? TRUE : FALSE;
}

void EmitTracedCurve(ImageTracer& tracer)
{
    const std::vector<PointF> points = PagePoints(tracer);
    CCurveObject* curve = NewTracedCurve(tracer, points, tracer.m_rcImage);
    if (!curve)
        return;
    const bool outline = tracer.m_bOutlineOnly != 0;
    curve->m_bFilled = outline ? FALSE : TRUE;
    curve->m_bNoOutline = outline ? FALSE : TRUE;
}

void EmitTracedCurveAtImage(ImageTracer& tracer)
{
    const std::vector<PointF> points = PagePoints(tracer);
    if (points.empty() || !g_pActiveView) {
        EmptyOutline(tracer);
        return;
    }
    float minX = points[0].X, minY = points[0].Y, maxX = minX, maxY = minY;
    for (const PointF& p : points) {
        minX = std::min(minX, p.X);
        minY = std::min(minY, p.Y);
        maxX = std::max(maxX, p.X);
        maxY = std::max(maxY, p.Y);
    }
    const COLORREF fill = g_pActiveView->GetShapeToolState().clrFill;
    const CRect bounds(TruncToInt(minX), TruncToInt(minY), TruncToInt(maxX), TruncToInt(maxY));
    CCurveObject* curve = NewTracedCurve(tracer, points, bounds);
    if (!curve)
        return;
    curve->m_clrFill = fill;
    curve->m_bFilled = TRUE;
    curve->m_bNoOutline = FALSE;
}

void ClearTracedOutline(ImageTracer& tracer)
{
    EmptyOutline(tracer);
    tracer.m_aPoints.shrink_to_fit();
    tracer.m_aTypes.shrink_to_fit();
    std::unordered_set<uint64_t>().swap(tracer.m_collected);
}

#pragma once
// Bitmap tracing into curves: the dark parts of a picture become typed-path curve objects over
// it on the current page. potrace fits the curves; the tracer packs the bitmap, walks the path
// tree potrace returns and emits the outlines. The flood-fill tool traces the one region whose
// boundary lies left of a click.
#include "images/effects/TraceBitmap.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CRect.h"

#include <potracelib.h>

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Gdiplus {
class Bitmap;
}

// One tracing run: the caller fills the options and the image rectangle, the run fills and
// empties the outline, ClearTracedOutline releases it at the end.
struct ImageTracer {
    ImageTracer();

    int32_t m_bOutlineOnly = 0;     // 1 outline only; 0 filled without outline
    BOOL m_bSingleObject = FALSE;   // 1 one curve of everything; 0 several
    potrace_param_t m_param{};      // always potrace's defaults
    std::vector<Gdiplus::PointF> m_aPoints;   // the outline collected so far (bitmap coordinates)
    std::vector<BYTE> m_aTypes;               // one path point type per point
    CRect m_rcImage;                          // the traced image's bounds, page units

    // Not part of the run's record: page units per pixel across and down, so that a picture
    // shown larger or smaller than its pixels is traced where it shows (1 at one pixel per unit).
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    // The points of m_aPoints as exact bit patterns, so that a start-point test is one lookup.
    std::unordered_set<uint64_t> m_collected;
};

// potrace's default parameters, as every tracing run uses them: turd size 2, minority turn
// policy, alpha max 1.0, curve optimisation with tolerance 0.2, no progress callback.
potrace_param_t DefaultTraceParameters();

// Packs the picture into a one-bit bitmap, traces it with potrace and collects every path
// (emitting along the way when several objects are asked for). Nothing when the picture has
// no pixels, is too large, or potrace fails. The picture is only read.
void TraceImage(const Gdiplus::Bitmap* pPicture, ImageTracer& tracer);
// Traces the region the page point stands in into one filled curve object (see
// TraceRegionAtPoint).
void TraceImageRegion(const Gdiplus::Bitmap* pPicture, ImageTracer& tracer, int32_t x, int32_t y);
// Traces the connected region the page point falls in, whatever the width of the edge round
// it: the ink it falls on, holes and all; the paper it falls on when a shape encloses it, out to
// that shape's edge and without what lies in it; else the shape nearest left of the point on
// its row, filled. Nothing when the point lies above, below or left of the picture, or on open
// paper with no ink left of it on its row.
void TraceRegionAtPoint(ImageTracer& tracer, const TraceBitmap& bitmap, int32_t x, int32_t y);

// A closed pixel path along set pixels, its first point where the walk started.
struct BoundaryPath {
    int area = 0;
    int sign = '+';
    std::vector<CPoint> points;
};
// Walks the set pixels from (x0, y0), each step to the first set neighbour (up, then round
// anticlockwise) not yet walked, until the start is reached again. A pixel whose set
// neighbours are all walked is a dead end the walk backs out of; none when no way leads back
// to the start or the list cannot grow.
std::optional<BoundaryPath> FollowBoundary(const TraceBitmap& bitmap, int32_t x0, int32_t y0, int32_t sign);

// Appends the path and its siblings, each followed by the paths inside it, to the outline;
// a path starting on a point already collected is left out with everything inside it.
void CollectTracedPaths(ImageTracer& tracer, const potrace_path_t* pPath);
// TRUE when exactly that point is already in the outline.
BOOL IsPointCollected(const ImageTracer& tracer, float x, float y);
// Makes one curve object of the outline over the traced picture on the current page and
// empties the outline; an empty outline makes nothing.
void EmitTracedCurve(ImageTracer& tracer);
// The same for the region trace: bounds from the points, filled with the new-object fill
// colour and outlined in black.
void EmitTracedCurveAtImage(ImageTracer& tracer);
// Releases both arrays.
void ClearTracedOutline(ImageTracer& tracer);

#pragma once
// What the circular charts share beyond every chart's conventions: the frame they derive from
// the body and the row count (the smaller side S, the centre, the pitch u), points by GDI+
// angle and distance, the item and ball cell rules, the shaded ball, and the ball sizes that
// the hub-and-spoke kinds store in the table.
#include "table/templates/business/ChartConventions.h"

#include "platform/gdiplus/Graphics.h"

#include <cstdint>

// π as the circular charts take it.
inline constexpr float kCircularPi = 3.1415925f;

struct CircularFrame {
    float X = 0, Y = 0, W = 0, H = 0; // the body
    float S = 0;                       // the smaller of W and H
    float cx = 0, cy = 0;              // the centre of the body
    int32_t n = 0;                     // the rows, clamped to what a chart draws
    // S / (n − 1): the pitch of radii, ring widths and insets. It only exists from two rows
    // on; with fewer it is 0 and the drawers leave out everything built on it.
    float u = 0;

    bool HasPitch() const { return n >= 2; }
    // The point at angle `a` (degrees, 0 right, clockwise) and distance `R` from the centre.
    Gdiplus::PointF P(float a, float R) const;
    // The square of side 2R centred on the centre.
    Gdiplus::RectF Circle(float R) const;
    Gdiplus::RectF Body() const { return Gdiplus::RectF(X, Y, W, H); }
};
CircularFrame CircularFrameOf(const CTableObject& table);

// A point at angle `a` and distance `R` from `centre`.
Gdiplus::PointF CircularPoint(const Gdiplus::PointF& centre, float a, float R);
// asin of a ratio in degrees. A ball wider than the circle it sits on has no such angle: the
// ratio is held to [-1, 1], and a ratio that is not a number (an empty frame) gives 0.
float CircularAsinDegrees(float ratio);
// The first of `factors` whose row limit `n` stays under, the last one beyond them all.
struct CircularFactor {
    int32_t upTo; // the largest n this factor serves
    float factor;
};
template <size_t N>
float CircularFactorOf(const CircularFactor (&factors)[N], int32_t n)
{
    for (const CircularFactor& f : factors)
        if (n <= f.upTo)
            return f.factor;
    return factors[N - 1].factor;
}

// The standard item cell: row i (less the heading row while it is shown), column 1, less the
// row-heading base.
int64_t CircularItemCell(const CTableObject& table, int64_t i);
// The ball cell's colour: row i, column 0, whatever the headings.
COLORREF CircularBallColor(const CTableObject& table, int64_t i);

// The shaded ball of radius r on `centre` in `color`: lit from the brush's centre point in the
// colour 60 lightness steps up when either stripe gradient is on, flat otherwise, outlined in
// its own colour.
void PaintCircularBall(Gdiplus::Graphics& g, const CTableObject& table, const Gdiplus::PointF& centre, float r,
                       COLORREF color);

// A path filled with a cell's colour and outlined with `pen`.
void FillStrokeCircularPart(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& path, COLORREF fill,
                            const Gdiplus::Pen& pen);

// The ball diameter the hub-and-spoke kinds store: column 0's width, and row i's height.
void StoreCircularColumnSize(CTableObject& table, float diameter);
void StoreCircularRowSize(CTableObject& table, int64_t row, float diameter);

// A one-row centre kind has no ring: cell 0 alone fills the body ellipse, its text centred in
// the body.
void PaintLoneCircularCentre(Gdiplus::Graphics& g, const CTableObject& table, const CircularFrame& f);

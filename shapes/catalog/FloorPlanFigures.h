#pragma once
// What the floor-plan builders share: the whole-unit frame, integer quotients worked out wide,
// points as offsets from the frame's corner, and each piece appended as a figure of its own.
#include "platform/gdiplus/GraphicsPath.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace floorplan {

// (num x v) / den truncated toward zero, wide enough for any int32 frame.
constexpr int64_t Q(int64_t v, int64_t num, int64_t den) { return v * num / den; }
// A float-stored ratio times a size, evaluated wide and truncated toward zero: 0.45f x 100
// is 44.99... and gives 44.
int64_t Times(float ratio, int64_t v);

// Figures repeated along a length (posts, marks, steps, hangers) stop at this many per shape,
// so that a stored size of millions of units still paints in a bounded time.
constexpr int64_t kMaxRepeats = 10000;

// The indices [first, last) of `count` pieces placed every `step` units from `origin` along
// one axis, each `extent` long, that can show inside the window the painter gives (the whole
// range when it gives none), capped at kMaxRepeats.
struct Steps {
    int64_t first, last;
};
Steps VisibleSteps(bool bAlongX, double origin, double step, double extent, int64_t count);
// Whether the cross span [a, b] along the other axis can show inside the window.
bool CrossVisible(bool bAlongX, double a, double b);

// The window a paint can show, in page units, while the outline is built for that paint; set
// by the painters when the path effects leave the outline where it is.
class VisibleWindow {
public:
    VisibleWindow(double left, double top, double right, double bottom);
    ~VisibleWindow();
    VisibleWindow(const VisibleWindow&) = delete;
    VisibleWindow& operator=(const VisibleWindow&) = delete;

private:
    bool m_bPrevious;
    double m_previous[4];
};

// The builder's pen: every piece starts a figure of its own in the output path.
struct Plan {
    Gdiplus::GraphicsPath* out;
    int32_t x, y, w, h;

    Gdiplus::PointF P(double a, double b) const { return {float(x + a), float(y + b)}; }
    void Rect(double a, double b, double c, double d) const { out->AddRectangle(Gdiplus::RectF(float(x + a), float(y + b), float(c), float(d))); }
    void Ellipse(double a, double b, double c, double d) const { out->AddEllipse(float(x + a), float(y + b), float(c), float(d)); }
    void Line(double a, double b, double c, double d) const
    {
        out->StartFigure();
        out->AddLine(P(a, b), P(c, d));
    }
    void Polyline(std::initializer_list<Gdiplus::PointF> offsets) const;
    // The polyline out and back along itself in one open figure.
    void Retraced(std::initializer_list<Gdiplus::PointF> offsets) const;
    void Polygon(std::initializer_list<Gdiplus::PointF> offsets) const;
    void Arc(double a, double b, double c, double d, float start, float sweep) const
    {
        out->StartFigure();
        out->AddArc(float(x + a), float(y + b), float(c), float(d), start, sweep);
    }
    // Pieces of one figure: begin, then ArcTo / LineTo / BezierTo, each joined to the last.
    void Begin() const { out->StartFigure(); }
    void Close() const { out->CloseFigure(); }
    void ArcTo(double a, double b, double c, double d, float start, float sweep) const
    {
        out->AddArc(float(x + a), float(y + b), float(c), float(d), start, sweep);
    }
    void LineTo(double a, double b, double c, double d) const { out->AddLine(P(a, b), P(c, d)); }
    void BezierTo(double a, double b, double c1x, double c1y, double c2x, double c2y, double ex, double ey) const
    {
        out->AddBezier(P(a, b), P(c1x, c1y), P(c2x, c2y), P(ex, ey));
    }
};

// A point given as an offset from the frame's corner, for Plan's point lists.
inline Gdiplus::PointF Off(double a, double b) { return {float(a), float(b)}; }

// The frame's sizes as the rules use them: q(n, d) is the integer quotient n·w / d (qh for the
// height); f and fh are fractions of the width and height in floating point, as a factor
// (0.1w) or as n / d.
struct Sizes {
    const Plan& p;
    int64_t iw, ih;
    double w, h;
    explicit Sizes(const Plan& plan) : p(plan), iw(plan.w), ih(plan.h), w(plan.w), h(plan.h) {}
    double q(int64_t n, int64_t d) const { return double(Q(iw, n, d)); }
    double qh(int64_t n, int64_t d) const { return double(Q(ih, n, d)); }
    double f(double k) const { return k * w; }
    double fh(double k) const { return k * h; }
    double f(double n, double d) const { return n * w / d; }
    double fh(double n, double d) const { return n * h / d; }
};

// One figure of pieces, each joined to the one before: runs of points (To), cubic Beziers from
// the current point (Bez), elliptic arcs (Arc); Close ends it closed, End open.
class Trace {
public:
    explicit Trace(const Plan& plan) : m_p(plan) { m_p.out->StartFigure(); }
    Trace& To(double a, double b)
    {
        m_run.push_back(m_p.P(a, b));
        return *this;
    }
    Trace& Bez(double c1a, double c1b, double c2a, double c2b, double ea, double eb);
    Trace& Arc(double a, double b, double c, double d, float start, float sweep);
    void Close();
    void End();

private:
    // Writes the pending run of points, joined to what the figure holds.
    void Flush();
    void PlacePending();
    const Plan& m_p;
    std::vector<Gdiplus::PointF> m_run;
    bool m_bCurrent = false;
    bool m_bPending = false;
    Gdiplus::PointF m_current;
};

} // namespace floorplan

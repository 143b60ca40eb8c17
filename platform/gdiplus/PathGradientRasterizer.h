#pragma once
// Paints a path gradient into an image. The boundary is a fan of triangles around the centre,
// one per boundary edge, painted in boundary order; within the triangle of edge (a, b) a pixel p
// lies on the ray from the centre c through a point q of the edge, and its position along the
// ramp follows from t = |p - c| / |q - c|. That fraction is affine inside each triangle, so a
// pixel costs a multiply-add and a table look-up, never a search over the edges.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QImage>
#include <QPointF>

#include <vector>

namespace Gdiplus {

// One boundary vertex in the image's pixel space.
struct PathGradientVertex {
    QPointF outer;  // on the boundary
    QPointF inner;  // the same vertex on the focus boundary (scaled about the centre)
    ARGB color;     // surround colour at this vertex
};

// What colours the ramp from the boundary (position 0) to the centre (position 1).
struct PathGradientColors {
    ARGB centerColor = Color::White;
    std::vector<REAL> blendFactors;    // factor 0 = surround colour, 1 = centre colour; empty = linear
    std::vector<REAL> blendPositions;
    std::vector<ARGB> presetColors;    // when set, these replace centre and surround colours
    std::vector<REAL> presetPositions;
    bool gammaCorrection = false;
};

class PathGradientRasterizer {
public:
    // Pixels whose centre lies this far outside the boundary still get the surround colour, so an
    // anti-aliased fill of the same outline has colour under its partly covered edge pixels.
    static constexpr double EdgeReach = 0.75;
    // Entries of the colour table from position 0 to 1.
    static constexpr int RampSize = 1024;

    // `center` is in the image's pixel space, where pixel (i, j) has its centre at (i + 0.5, j + 0.5).
    PathGradientRasterizer(const QPointF& center, const PathGradientColors& colors);

    // Adds one closed figure; figures with fewer than two vertices are ignored.
    void AddFigure(std::vector<PathGradientVertex> figure);

    // True when the fans cover exactly the area inside the boundary: one figure, seen from the
    // centre turning one way once around. Otherwise (a centre outside, an outline folding back
    // on itself as seen from the centre, several figures) the fans also cover ground outside the
    // boundary, which the caller cuts away.
    bool FanMatchesBoundary() const;

    // Paints every figure's fan into `image` (ARGB32 premultiplied). Pixels outside every fan are
    // left as they were.
    void Render(QImage& image) const;

private:
    QPointF m_center;
    PathGradientColors m_colors;
    std::vector<std::vector<PathGradientVertex>> m_figures;
};

} // namespace Gdiplus

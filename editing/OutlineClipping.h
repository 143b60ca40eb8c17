#pragma once
// Filled areas as polygons for the Clipper library: the operands of a boolean operation on
// their flattened outlines, the areas it gives, and how large they are.
#include "editing/BooleanOutlines.h"

#include <polyclipping/clipper.hpp>

#include <optional>

class ClippedArea {
public:
    // The area the closed figures fill by the alternate (`evenOdd`) or the winding rule; none
    // when a coordinate is not a finite number within the page's reach.
    static std::optional<ClippedArea> Of(const std::vector<BooleanFigure>& figures, bool evenOdd);

    // What `op` gives of this area (the first operand) and `other` (the second).
    ClippedArea Combine(BooleanOp op, const ClippedArea& other) const;
    // The parts covered by exactly one of the two.
    ClippedArea SymmetricDifference(const ClippedArea& other) const;

    // Square page units covered.
    double Area() const;
    // Page units round every figure.
    double Perimeter() const;
    // The figures, each outer edge followed by the holes in it, as closed polygons (the last
    // point does not repeat the first); pieces too small to fill a pixel's hundredth are left out.
    std::vector<BooleanFigure> Figures() const;

private:
    ClippedArea(ClipperLib::Paths paths, ClipperLib::PolyFillType fill, bool simple)
        : m_paths(std::move(paths)), m_fill(fill), m_simple(simple)
    {
    }
    static ClippedArea Execute(ClipperLib::ClipType type, const ClippedArea& subject, const ClippedArea& clip);

    ClipperLib::Paths m_paths;
    ClipperLib::PolyFillType m_fill = ClipperLib::pftNonZero;
    bool m_simple = false; // figures that neither cross nor overlap: Clipper's own results
};

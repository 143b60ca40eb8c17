#pragma once
// Intersection, union and differences of two closed outlines. Where the outlines cross at two
// places the result joins the kept arcs of the two Bezier chains at the crossings, so it keeps
// their curves; where that cannot give the filled area the operation asks for (more crossings,
// crossings the chains cannot take as nodes), the flattened outlines are clipped by the Clipper
// library and the result is made of their straight pieces.
#include "platform/gdiplus/GraphicsPath.h"

#include <vector>

enum class BooleanOp { Intersect, Unite, Subtract, Exclude };

using BooleanFigure = std::vector<Gdiplus::PointF>;

// One operand's outline in page coordinates, in the forms the operations work on.
struct BooleanOperand {
    BooleanFigure chain;               // closed Bezier chain; the last point repeats the first
    std::vector<BooleanFigure> outline; // figures of the flattened winding outline: crossings
    std::vector<BooleanFigure> area;    // figures of the flattened path: the area it fills
    bool evenOdd = true;                // the path fills by the alternate rule, else by winding
};

// A drawn outline path: its chain through ConvertPathToBeziers, its outline the winding
// outline of the path at flatness 0.25, its area the path flattened at 0.25 with its fill mode.
BooleanOperand BooleanOperandOfPath(const Gdiplus::GraphicsPath& path);
// A Bezier chain (a curve's points in page coordinates) whose outline and area are those of
// `drawn`, the path the curve draws.
BooleanOperand BooleanOperandOfChain(BooleanFigure chain, const Gdiplus::GraphicsPath& drawn);

// The figures of the outline `op` gives, each a closed Bezier chain: Subtract takes the second
// from the first, Exclude the first from the second. Empty (no result) unless the two areas
// overlap, each with a part of its own: operands that are apart, touch or lie one inside the
// other (and so cross at fewer than two places) give nothing.
std::vector<BooleanFigure> CombineBooleanOutlines(BooleanOp op, const BooleanOperand& first,
                                                  const BooleanOperand& second);

#pragma once
// Intersection, union and differences of two closed outlines held as cubic Bezier chains.
// The crossings are found on flattened copies, inserted as nodes into both chains, and the
// kept arcs of the two chains are joined at the crossings into the result's chain.
#include "platform/gdiplus/GraphicsPath.h"

#include <vector>

enum class BooleanOp { Intersect, Unite, Subtract, Exclude };

// One operand's outline in page coordinates, in the two forms the operations work on.
struct BooleanOperand {
    std::vector<Gdiplus::PointF> chain;   // closed Bezier chain; the last point repeats the first
    std::vector<Gdiplus::PointF> polygon; // flattened winding outline, taken as one closed polygon
};

// A drawn outline path: its chain through ConvertPathToBeziers, its polygon the winding outline
// of the path itself at flatness 0.25.
BooleanOperand BooleanOperandOfPath(const Gdiplus::GraphicsPath& path);
// A Bezier chain (a curve's points in page coordinates): its polygon the winding outline of
// the chain at flatness 0.25.
BooleanOperand BooleanOperandOfChain(std::vector<Gdiplus::PointF> chain);

// The chain of the outline `op` gives: Subtract takes the second from the first, Exclude the
// first from the second. Empty (no result) unless the polygons cross at exactly two places and
// both crossings become nodes of both chains.
std::vector<Gdiplus::PointF> CombineBooleanOutlines(BooleanOp op, const BooleanOperand& first,
                                                    const BooleanOperand& second);

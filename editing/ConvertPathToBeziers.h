#pragma once
// Any outline as one closed cubic Bezier chain: the form the node editor and the boolean
// operations work on.
#include "platform/gdiplus/GraphicsPath.h"

#include <vector>

// When the chain ends away from its start it gets a closing piece: when the two ends lie in
// different whole units (`WholeUnits`), or whenever they differ at all (`Exact`).
enum class ChainClosing { WholeUnits, Exact };

// The chain for the path's points: every Bezier run kept, every straight piece (and every
// later figure's start, taken as a line end) a Bezier with its controls at one and three
// quarters, and a closing piece back to the first point. Fewer than two points give the
// points as they are.
std::vector<Gdiplus::PointF> BezierChainOfPath(const Gdiplus::GraphicsPath& path,
                                               ChainClosing closing = ChainClosing::WholeUnits);

// Rewrites the path in place as that chain in one closed figure; a path that gives no piece
// (fewer than two points, or every point on the first) is emptied.
void ConvertPathToBeziers(Gdiplus::GraphicsPath* pPath);

/*
 * Turns a path's points into one run of cubic pieces, each sharing its end point with the next, so
 * k pieces take 3k + 1 points.
 */
#include "editing/ConvertPathToBeziers.h"

#include "core/GeometryHelpers.h"
#include "curves/PathArrays.h"

using Gdiplus::PointF;

std::vector<PointF> BezierChainOfPath(const Gdiplus::GraphicsPath& path, ChainClosing closing)
{
    const std::vector<PointF> p = PathPointsOf(path);
    const std::vector<BYTE> t = PathTypesOf(path);
    const size_t n = p.size();
    if (n < 2)
        return p;
    std::vector<PointF> chain{p[0]};
    for (size_t i = 1; i < n; ++i) {
        // A last point back on the first is the closing piece itself.
        if (i == n - 1 && p[i] == p[0])
            break;
        // Needs three points, `p[i]` to `p[i + 2]`; a run cut short by the end of the array goes
        // on as straight pieces instead of reading past it.
        if (t[i] == Gdiplus::PathPointTypeBezier && i + 2 < n) {
            chain.insert(chain.end(), {p[i], p[i + 1], p[i + 2]});
            i += 2;
        } else {
            AppendStraightBezier(chain, p[i - 1], p[i]);
        }
    }
    // A copy, because appending may reallocate the chain under a reference into it.
    const PointF last = chain.back();
    const bool apart = closing == ChainClosing::Exact ? !(last == p[0]) : !SameWholePoint(last, p[0]);
    if (apart)
        AppendStraightBezier(chain, last, p[0]);
    return chain;
}

void ConvertPathToBeziers(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    // Taken before `Reset`, which empties the path's points.
    const std::vector<PointF> chain = BezierChainOfPath(*pPath);
    pPath->Reset();
    if (chain.size() < 4)
        return;
    pPath->AddBeziers(chain.data(), Gdiplus::INT(chain.size()));
    pPath->CloseFigure();
}

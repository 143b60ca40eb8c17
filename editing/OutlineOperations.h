#pragma once
// The page view's operations on the outlines of two shapes or curves: the boolean
// operations, which make a Bezier-chain curve, and Combine, which keeps both outlines as
// figures of one typed-path curve. The operands are never changed.
#include "platform/mfc/WinTypes.h"

class CCurveObject;
class CDiagramObject;
class CZeltoView;

// A new closed curve, in no list and owned by the caller, holding the intersection (union) of
// the two outlines, styled as the first and placed on the view's page and current layer; null
// when an operand is missing or not a shape or curve, or the outlines give no result.
CCurveObject* IntersectOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view);
CCurveObject* UniteOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view);
// First minus second (Exclude: second minus first), styled as the outline taken away: on
// success the curve is appended to the view's page, selected, current and recorded as one
// creation step. FALSE, with the page unchanged, when there is no result.
BOOL SubtractOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view);
BOOL ExcludeOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view);
// A new closed typed-path curve, owned by the caller, of the first outline's figures followed
// by the second's, each point with its own type; line and fill from the first. Null only when
// an operand is missing.
CCurveObject* CombineOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view);

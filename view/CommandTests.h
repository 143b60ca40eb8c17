#pragma once
// Whether a command applies to the current object or selection of a page. Every test is a
// pure function of the page: its object list, current and second object. What only a curve,
// connector, table or image knows comes through the facts reader its class registers.
#include "core/ObjectFacts.h"
#include "platform/mfc/WinTypes.h"

#include <cstdint>

class CDiagramObject;
class CZeltoView;

BOOL CanConvertToCurve(const CZeltoView& view);
BOOL CanDeleteConnectorBend(const CZeltoView& view);
BOOL IsWidePlainCurve(const CZeltoView& view);
// The current curve is in node editing with a selected node or hit point.
BOOL HasSelectedCurveNode(const CZeltoView& view);
// The current curve is in node editing with a selected point or segment to put a node in.
BOOL CanInsertCurveNode(const CZeltoView& view);
// The current object is a curve of curve kind 5 (a Bezier chain); with `withNode`, one in node
// editing with a selected point.
BOOL IsBezierCurve(const CZeltoView& view, BOOL withNode);
BOOL CanTwirl(const CZeltoView& view);
BOOL CanApplyShadow(const CZeltoView& view);
BOOL CanApplyGradientFill(const CZeltoView& view);
BOOL CanApplyPatternFill(const CZeltoView& view);
BOOL CanApplyTextureFill(const CZeltoView& view);
BOOL CanWeldCurves(const CZeltoView& view);
BOOL IsLineConnectorOrNodeSelected(const CZeltoView& view);
BOOL HasShapeOrCurveObjects(const CZeltoView& view);
BOOL IsCurrentImageLoaded(const CZeltoView& view);
// Two table kinds that the automatic connector joins: both in 37..110, both in 295..385 or
// both in 111..258; or the second (previous) one in 261..290, 641..661 or 667..681.
BOOL TableKindsQualify(int32_t nCurrentKind, int32_t nSecondKind);

#pragma once
// Whether a command applies to the current object or selection of a page. Every test is a
// pure function of the page: its object list, current and second object. What only a curve,
// connector, table or image knows comes through the facts reader its class registers.
#include "platform/mfc/WinTypes.h"

#include <cstdint>

class CDiagramObject;
class CZeltoView;

// The kind-specific state the tests read. A kind without a reader has the defaults.
struct ObjectFacts {
    // Curves.
    BOOL bClosed = FALSE;
    BOOL bNodeEdit = FALSE;        // both node-editing flags of a curve
    BOOL bNodeEditPoints = FALSE;
    int32_t nSelectedNode = -1;          // the selected anchor
    int32_t nSelectedControlPoint = -1;  // the point a press hit
    int32_t nSelectedSegment = -1;
    int32_t nCurveKind = 0;
    int32_t nSecondCopies = 0;     // the curve's second copies setting
    // Connectors.
    int32_t nConnectorType = 0;
    int32_t nSourceShape = 0;
    int32_t nSelectedBend = -1;
    int32_t nRoutePoints = 0;
    // Tables.
    int32_t nTableKind = 0;
    // Images.
    BOOL bHasPicture = FALSE;
    int32_t nImageType = 0;        // 1 bitmap, 2 metafile
};

using ObjectFactsReader = ObjectFacts (*)(const CDiagramObject&);
// Registers the reader of one object kind (`m_nKind`); null removes it.
void SetObjectFactsReader(int32_t nKind, ObjectFactsReader reader);
// The facts of `object`, from its kind's reader or the defaults.
ObjectFacts GetObjectFacts(const CDiagramObject& object);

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

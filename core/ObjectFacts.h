#pragma once
// What only a curve, connector, table or image knows of itself, read by the page's command
// tests through the reader its class registers.
#include "platform/mfc/WinTypes.h"

#include <cstdint>

class CDiagramObject;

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

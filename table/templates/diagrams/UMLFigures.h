#pragma once
// What the UML outline, strokes, lifelines and texts share: the drawing area in whole units,
// the attribute-row count as far as the table's rows reach, the three faces of a node box and
// the page view's hit test of a sequence participant.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/WinTypes.h"

#include <array>
#include <cstdint>

class CTableObject;

// The drawing area: x0 and y0 truncated to whole units, the width and height as ints (w, h)
// and as floats, the right and bottom edges and the halves w / 2 and h / 2 in integer division.
struct UMLArea {
    float x0, y0;
    int64_t w, h;
    float W, H, xR, yB, w2, h2;
};
UMLArea UMLAreaOf(const CTableObject& table);

// The head heights of the sequence participants: the actor's figure, and the others' heads.
inline constexpr int64_t kUMLActorHead = 80;
inline constexpr int64_t kUMLParticipantHead = 60;

// The attribute rows that follow a class's name row, never more than the rows after it.
int64_t UMLAttributeRows(const CTableObject& table);
// The rows the text passes walk: the stored count, no more than a table can hold.
int64_t UMLRowCount(const CTableObject& table);

// The node box's faces with a depth of 15: front, side and top, each four corners.
struct UMLFace {
    Gdiplus::PointF p[4];
};
std::array<UMLFace, 3> UMLNodeFaces(const UMLArea& a);

// Whether the page point selects the table: for the sequence participants 684..688 only inside
// the head outline, for every other kind inside the bounds.
BOOL UMLParticipantHit(CTableObject& table, CPoint page);

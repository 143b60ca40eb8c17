#pragma once
// The outline a member of a clip group is clipped to: the outlines of the other members on the
// current page.
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/CString.h"

#include <cstdint>

class CDiagramObject;
namespace Gdiplus {
class Graphics;
}

// Appends to `pPath` the rebuilt outline of the first other object of the current page (from
// the head) whose group identifier is `groupId`, or of every such object when `pObject`'s
// clip mode is 5 (text art gives its stored outline). The kind and the bounds' left and top of
// the last object appended go to the out-parameters. Nothing is written for an empty
// identifier, a missing argument or no current page.
void CollectGroupClipPath(CDiagramObject* pObject, const CString& groupId, Gdiplus::GraphicsPath* pPath,
                          int32_t* pKind, int32_t* pLeft, int32_t* pTop);

// The clip combine mode of a clip mode: 0 replace, 1 intersect, 2 union, 4 and 5 exclude;
// false (no clip) for mode 3 and unknown modes.
bool ClipCombineMode(int32_t nClipMode, Gdiplus::CombineMode& mode);

// Clips `graphics` by the group partners' outline (CollectGroupClipPath) with the combine mode
// of the object's clip mode: 0 replace, 1 intersect, 2 union, 4 and 5 exclude. Nothing without
// `m_bClipByObject`, for the mask of a replace-mode group, for mode 3 or other modes, and for
// an outline of fewer than 2 points. Curves and symbols give points relative to their bounds.
void ClipByGroupPartner(CDiagramObject& object, Gdiplus::Graphics& graphics);

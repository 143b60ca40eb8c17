#pragma once
// The outline a member of a clip group is clipped to: the outlines of the other members on the
// current page.
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/CString.h"

#include <cstdint>

class CDiagramObject;

// Appends to `pPath` the rebuilt outline of the first other object of the current page (from
// the head) whose group identifier is `groupId`, or of every such object when `pObject`'s
// clip mode is 5 (text art gives its stored outline). The kind and the bounds' left and top of
// the last object appended go to the out-parameters. Nothing is written for an empty
// identifier, a missing argument or no current page.
void CollectGroupClipPath(CDiagramObject* pObject, const CString& groupId, Gdiplus::GraphicsPath* pPath,
                          int32_t* pKind, int32_t* pLeft, int32_t* pTop);

#include "view/DrawWithinMemory.h"

#include "core/CDiagramObject.h"
#include "platform/gdiplus/KeptFillRasters.h"

#include <new>

bool DrawWithinMemory(CDiagramObject& object, CDC* dc)
{
    try {
        object.Draw(dc);
        return true;
    } catch (const std::bad_alloc&) {
        Gdiplus::KeptFillRasters::Forget();
        return false;
    }
}

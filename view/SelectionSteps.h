#pragma once
// The modification steps the setters of the selection and of the current object share.
#include "core/CDiagramObject.h"
#include "view/CZeltoView.h"

#include <vector>

namespace selection_steps {

inline bool IsSelectedUnlocked(const CDiagramObject* o) { return o && o->m_bSelected && !o->m_bLocked; }

// One modification step around `change` of each of `objects`; then a repaint of what they
// covered and cover.
template <class Change>
void ModifyObjects(CZeltoView& view, const std::vector<CDiagramObject*>& objects, Change change)
{
    view.BeginUndoStep(3);
    for (CDiagramObject* o : objects) {
        view.RecordUndoBefore(o);
        change(*o);
        view.RecordUndoAfter(o);
        view.InvalidateObject(o);
    }
    view.EndUndoStep();
}

// One modification step over the selected, unlocked objects that `applies` accepts, head to
// tail.
template <class Applies, class Change>
void ModifySelection(CZeltoView& view, Applies applies, Change change)
{
    std::vector<CDiagramObject*> objects;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(view.m_objects.GetNext(pos));
        if (IsSelectedUnlocked(o) && applies(*o))
            objects.push_back(o);
    }
    ModifyObjects(view, objects, change);
}

template <class Change>
void ModifySelection(CZeltoView& view, Change change)
{
    ModifySelection(view, [](const CDiagramObject&) { return true; }, change);
}

}

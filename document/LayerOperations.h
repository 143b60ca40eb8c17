#pragma once
// The layer commands on one page: the page's table has ten usable slots (slot 0 always in
// use); new objects go to the current layer; hidden layers are neither drawn nor printed.
#include "platform/mfc/CString.h"

class CZeltoView;

// Layers a page can hold (the native file stores ten per page).
constexpr int kUsableLayers = 10;

// The first slot not in use among the ten, or -1 when all are.
int FirstFreeLayerSlot(const CZeltoView& page);
// A new visible, unlocked layer "Layer <slot + 1>" in the first free slot; it does not
// become current. The slot, or -1 with ten layers (nothing changes).
int AddLayer(CZeltoView& page);
// The Delete button with row `slot` selected (-1: none): with one layer its objects go and
// the layer stays; slot 0 only loses its objects; any other selected row removes the
// current layer (its objects with it) and makes layer 0 current.
void DeleteLayer(CZeltoView& page, int selectedSlot);
// "Copy of <current layer's name>" with its visible and locked flags and copies of its
// objects, in the first free slot; not current. The slot, or -1 with ten layers.
int DuplicateLayer(CZeltoView& page);
// Makes `slot` the current layer.
void SetCurrentLayer(CZeltoView& page, int slot);
// Renames the current layer (the table's slot and the current name) and repaints.
void RenameCurrentLayer(CZeltoView& page, const CString& name);

// Deletes every object of `layer` as one deletion undo step; repaints.
void DeleteLayerObjects(CZeltoView& page, int layer);
// Copies every object of `source` onto `target` at the tail, in list order, without an undo
// step (nothing when `flag` is 0); repaints.
void CopyLayerObjects(CZeltoView& page, int source, int target, int flag);
// The current layer's name; repaints.
void SetCurrentLayerName(CZeltoView& page, const CString& name);

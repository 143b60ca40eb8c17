#pragma once
// Plugs the curve into the page view: its edit
// operations (hit test by outline, resize, node editing), the facts the command tests read and
// the point shifter of grouping. Every curve constructor calls it; an entry already registered
// for the kind stays.
void RegisterCurveKind();

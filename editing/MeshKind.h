#pragma once
// Plugs the mesh into the page view: its hit test (outline, and in mesh edit mode its nodes,
// handles and outline points), the press that picks them, its edit mode, its node colouring
// and the facts the command tests read. Every mesh constructor calls it; an entry already
// registered for the kind stays.
void RegisterMeshKind();

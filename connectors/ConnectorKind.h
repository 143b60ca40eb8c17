#pragma once
// Plugs the connector into the page view: its edit operations (hit test by outline, moves,
// attachment, following, drags) and the facts the command tests read. Every connector
// constructor calls it; an entry already registered for the kind stays.
void RegisterConnectorKind();

#pragma once
// Registers what the page view needs of the symbol kind: its own resize, which scales the
// outline points.
void RegisterSymbolKind();

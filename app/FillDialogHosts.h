#pragma once
// Plugs the fill dialogs of the shell into the page view's fill commands.
#include "editing/FillDialogs.h"

// Runs "Custom Fill Selection" on a request: true on OK, with the request holding the result.
bool RunCustomFillDialog(CustomFillRequest& request);
// Runs "Fill Pattern Selection" on a request: true on OK, with the request holding the result.
bool RunPatternFillDialog(PatternFillRequest& request);
// Runs "Texture Selection Dialog": true on OK with a picture, chosen or handed in.
bool RunTextureFillDialog(TextureFillRequest& request);
// Custom gradient of the frame: the "Gradient Fill Dialog" on the current object of the active
// page (a calendar, shape, curve, symbol or text art); on OK its template goes to the selection.
bool RunGradientFillDialog();
// Installs the shell's fill dialogs as the runners of the fill commands.
void InstallFillDialogs();

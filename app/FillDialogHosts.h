#pragma once
// Plugs the fill dialogs of the shell into the page view's fill commands.
#include "editing/FillDialogs.h"

// Runs "Custom Fill Selection" on a request: true on OK, with the request holding the result.
bool RunCustomFillDialog(CustomFillRequest& request);
// Installs the shell's fill dialogs as the runners of the fill commands.
void InstallFillDialogs();

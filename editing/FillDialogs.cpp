/*
 * Holds one program-wide set of dialog runners, created empty on first use; installing swaps the
 * whole set.
 */
#include "editing/FillDialogs.h"

#include <utility>

namespace {
FillDialogRunners& Runners()
{
    static FillDialogRunners runners;
    return runners;
}
}

FillDialogRunners SetFillDialogRunners(FillDialogRunners runners) { return std::exchange(Runners(), std::move(runners)); }

const FillDialogRunners& GetFillDialogRunners() { return Runners(); }

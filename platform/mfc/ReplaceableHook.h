#pragma once
// One process-wide slot per hook type (a std::function signature of its own): the message-box
// sink, the dialog runners, the clock sources. Empty means "use the system's". Callers run a
// copy, so a hook may replace itself while it runs.
#include <utility>

template <class Hook>
Hook& HookSlot()
{
    static Hook hook;
    return hook;
}

// Installs `next` and returns the hook it replaces.
template <class Hook>
Hook ReplaceHook(Hook next)
{
    Hook old = std::move(HookSlot<Hook>());
    HookSlot<Hook>() = std::move(next);
    return old;
}

#pragma once
// Runs a modal dialog headless with the test's steps in place of a user.
#include "platform/mfc/CDialog.h"
#include "support/DialogScreenshot.h"

#include <functional>

// Runs `dialog` modally with `steps` acting on it while it is open; returns its result.
inline int RunWith(CDialog& dialog, const std::function<void()>& steps)
{
    const DialogRunner previous = SetDialogRunner([&](CDialog&) { steps(); });
    const int result = dialog.DoModal();
    SetDialogRunner(previous);
    return result;
}

#pragma once
// The options pages by the ribbon command that opens each: the frame builds the page, runs
// it modally and destroys it.
#include "platform/mfc/WinTypes.h"

class CDialog;
class QWidget;

struct OptionPageInfo {
    UINT nCommand;
    int nTemplate;
    const char* pszCaption;
    CDialog* (*pfnCreate)(QWidget* parent);
};

extern const OptionPageInfo kOptionPages[8];

// The page of `command`, or null for any other command.
const OptionPageInfo* FindOptionPage(UINT command);
// Runs the page of `command`; IDOK or IDCANCEL, 0 when no page belongs to the command.
int RunOptionPage(UINT command, QWidget* parent = nullptr);

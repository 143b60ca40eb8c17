#pragma once
// The state an update handler gives a command: enabled, check (0 off, 1 on, 2 indeterminate),
// radio mark and text. It records what the handlers set, so the caller can apply it to a
// QAction (or a test can read it); what no handler set is left alone.
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

class QAction;

class CCmdUI {
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate; other values count as checked.
    virtual void SetCheck(int check = 1);
    // A radio mark is a check that the group shows exclusively.
    virtual void SetRadio(BOOL on = TRUE);
    virtual void SetText(const CString& text);
    // Lets the query go on to the next handler after this one.
    void ContinueRouting() { m_bContinueRouting = true; }

    // Applies the recorded state to an action (checkable once a check was set).
    void ApplyTo(QAction& action) const;

    UINT m_nID;
    bool m_bContinueRouting = false;
    bool m_bEnableSet = false;
    bool m_bEnabled = true;
    int m_nCheck = -1; // -1: never set
    bool m_bRadio = false;
    bool m_bTextSet = false;
    CString m_strText;
};

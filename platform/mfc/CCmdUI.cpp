#include "platform/mfc/CCmdUI.h"

#include <QAction>

void CCmdUI::Enable(BOOL on)
{
    m_bEnableSet = true;
    m_bEnabled = on != FALSE;
}

void CCmdUI::SetCheck(int check)
{
    m_nCheck = check == 0 || check == 2 ? check : 1;
    m_bRadio = false;
}

void CCmdUI::SetRadio(BOOL on)
{
    m_nCheck = on ? 1 : 0;
    m_bRadio = true;
}

void CCmdUI::SetText(const CString& text)
{
    m_bTextSet = true;
    m_strText = text;
}

void CCmdUI::ApplyTo(QAction& action) const
{
    if (m_bEnableSet)
        action.setEnabled(m_bEnabled);
    if (m_nCheck >= 0) {
        action.setCheckable(true);
        // An action has no third state: indeterminate shows as checked.
        action.setChecked(m_nCheck != 0);
    }
    if (m_bTextSet)
        action.setText(m_strText);
}

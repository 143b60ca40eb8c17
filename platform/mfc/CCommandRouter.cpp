#include "platform/mfc/CCommandRouter.h"

CCommandRouter::CCommandRouter(Chain chain) : m_chain(std::move(chain)) {}

bool CCommandRouter::Execute(UINT id) const
{
    for (CCmdTarget* target : m_chain())
        if (target && target->OnCmdMsg(id, CmdMsgKind::Execute, nullptr))
            return true;
    return false;
}

bool CCommandRouter::IsHandled(UINT id) const
{
    for (CCmdTarget* target : m_chain())
        if (target && target->OnCmdMsg(id, CmdMsgKind::Query, nullptr))
            return true;
    return false;
}

bool CCommandRouter::Update(CCmdUI& ui) const
{
    for (CCmdTarget* target : m_chain())
        if (target && target->OnCmdMsg(ui.m_nID, CmdMsgKind::Update, &ui))
            return true;
    ui.Enable(IsHandled(ui.m_nID));
    return false;
}

void CCommandRouter::UpdateAction(UINT id, QAction& action) const
{
    CCmdUI ui(id);
    Update(ui);
    ui.ApplyTo(action);
}

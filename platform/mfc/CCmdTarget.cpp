#include "platform/mfc/CCmdTarget.h"

#include "platform/mfc/CTimerTable.h"

const MessageMap CCmdTarget::s_messageMap = {nullptr, 0, nullptr};

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

namespace {
bool Matches(const MessageEntry& e, UINT id, CmdMsgKind kind)
{
    if (id < e.firstId || id > e.lastId)
        return false;
    switch (e.kind) {
    case MessageEntryKind::Command:
    case MessageEntryKind::CommandRange:
    case MessageEntryKind::CommandEx:
        return kind == CmdMsgKind::Execute || kind == CmdMsgKind::Query;
    case MessageEntryKind::Update:
    case MessageEntryKind::UpdateRange:
        return kind == CmdMsgKind::Update;
    }
    return false;
}
}

bool CCmdTarget::DispatchOwn(UINT id, CmdMsgKind kind, CCmdUI* ui)
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (size_t i = 0; i < map->count; ++i) {
            const MessageEntry& e = map->entries[i];
            if (!Matches(e, id, kind))
                continue;
            if (kind == CmdMsgKind::Query)
                return true;
            if (kind == CmdMsgKind::Update) {
                if (!ui)
                    return false;
                ui->m_bContinueRouting = false;
                e.thunk(*this, id, ui);
                if (!ui->m_bContinueRouting)
                    return true;
                continue;
            }
            if (e.thunk(*this, id, nullptr))
                return true;
            // A FALSE from an extended handler passes the command on.
        }
    }
    return false;
}

bool CCmdTarget::OnCmdMsg(UINT id, CmdMsgKind kind, CCmdUI* ui) { return DispatchOwn(id, kind, ui); }

UINT CCmdTarget::SetTimer(UINT id, UINT elapseMs)
{
    if (id == 0)
        return 0;
    if (!m_timers)
        m_timers = std::make_unique<CTimerTable>([this](UINT timerId) { OnTimer(timerId); });
    m_timers->Start(id, elapseMs);
    return id;
}

BOOL CCmdTarget::KillTimer(UINT id) { return m_timers && m_timers->Stop(id) ? TRUE : FALSE; }

bool CCmdTarget::IsTimerActive(UINT id) const { return m_timers && m_timers->IsActive(id); }

#pragma once
// Objects that receive commands and update queries through per-class message maps.
// A map is an ordered table of entries (command id or id range -> member handler, update id
// or range -> update handler); a derived class's map is searched before its base's, and the
// first matching entry wins. Tables are plain constant arrays built with the *Entry helpers:
//
//   const MessageEntry CMyView::s_messageEntries[] = {
//       CommandEntry<&CMyView::OnEditCopy>(ID_EDIT_COPY),
//       CommandRangeEntry<&CMyView::OnLook>(2205, 2219),
//       UpdateEntry<&CMyView::OnUpdateEditCopy>(ID_EDIT_COPY),
//   };
//   const MessageMap CMyView::s_messageMap = MakeMessageMap(s_messageEntries, &CCmdTarget::s_messageMap);
//
// and the class overrides GetMessageMap() to return &s_messageMap. Targets that route further
// (a view to its document, a frame to its view and the application) override OnCmdMsg.
// Each target also owns its timers (SetTimer, KillTimer, OnTimer).
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/WinTypes.h"

#include <cstddef>
#include <memory>
#include <type_traits>

class CCmdTarget;
class CTimerTable;

enum class CmdMsgKind {
    Execute, // run the command's handler
    Update,  // run the update handler with the CCmdUI
    Query,   // only ask whether a command handler exists
};

enum class MessageEntryKind { Command, CommandRange, CommandEx, Update, UpdateRange };

// Calls one handler; returns TRUE when it handled the message.
using MessageThunk = bool (*)(CCmdTarget& target, UINT id, CCmdUI* ui);

struct MessageEntry {
    MessageEntryKind kind;
    UINT firstId;
    UINT lastId;
    MessageThunk thunk;
};

struct MessageMap {
    const MessageEntry* entries;
    size_t count;
    const MessageMap* base; // searched after this one; null at the root
};

template <size_t N>
constexpr MessageMap MakeMessageMap(const MessageEntry (&entries)[N], const MessageMap* base)
{
    return {entries, N, base};
}

namespace message_detail {
template <class M>
struct MemberOf;
template <class T, class R, class... A>
struct MemberOf<R (T::*)(A...)> {
    using Class = T;
    using Result = R;
    static constexpr size_t arity = sizeof...(A);
    static constexpr bool takesUi = (std::is_same_v<A, CCmdUI*> || ...);
};

template <auto Handler>
bool Call(CCmdTarget& target, UINT id, CCmdUI* ui)
{
    using M = MemberOf<decltype(Handler)>;
    auto& self = static_cast<typename M::Class&>(target);
    if constexpr (M::arity == 0) {
        (self.*Handler)();
        return true;
    } else if constexpr (M::takesUi) {
        (self.*Handler)(ui);
        return true;
    } else if constexpr (std::is_void_v<typename M::Result>) {
        (self.*Handler)(id);
        return true;
    } else {
        return (self.*Handler)(id) != FALSE;
    }
}
}

// void Handler()
template <auto Handler>
constexpr MessageEntry CommandEntry(UINT id) { return {MessageEntryKind::Command, id, id, &message_detail::Call<Handler>}; }
// void Handler(UINT id), for first..last inclusive
template <auto Handler>
constexpr MessageEntry CommandRangeEntry(UINT first, UINT last)
{
    return {MessageEntryKind::CommandRange, first, last, &message_detail::Call<Handler>};
}
// BOOL Handler(UINT id): FALSE lets the command go on to later entries and targets.
template <auto Handler>
constexpr MessageEntry CommandExEntry(UINT id) { return {MessageEntryKind::CommandEx, id, id, &message_detail::Call<Handler>}; }
// void Handler(CCmdUI*)
template <auto Handler>
constexpr MessageEntry UpdateEntry(UINT id) { return {MessageEntryKind::Update, id, id, &message_detail::Call<Handler>}; }
template <auto Handler>
constexpr MessageEntry UpdateRangeEntry(UINT first, UINT last)
{
    return {MessageEntryKind::UpdateRange, first, last, &message_detail::Call<Handler>};
}

class CCmdTarget {
public:
    CCmdTarget();
    virtual ~CCmdTarget();
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Routes one message: Execute runs the command, Update runs the update handler with ui,
    // Query tells whether a command handler exists. TRUE when handled (or found).
    // The default searches this target's own maps only.
    virtual bool OnCmdMsg(UINT id, CmdMsgKind kind, CCmdUI* ui);
    // Re-enters routing at this target, synchronously (a WM_COMMAND sent to it).
    bool SendCommand(UINT id) { return OnCmdMsg(id, CmdMsgKind::Execute, nullptr); }

    virtual const MessageMap* GetMessageMap() const { return &s_messageMap; }
    static const MessageMap s_messageMap;

    // Starts or restarts (same id) a repeating timer; returns id, 0 when id is 0.
    UINT SetTimer(UINT id, UINT elapseMs);
    // Stops the timer; FALSE when it was not running.
    BOOL KillTimer(UINT id);
    bool IsTimerActive(UINT id) const;
    // Called from the event loop (modal loops included) each time a timer expires.
    virtual void OnTimer(UINT id) { (void)id; }

protected:
    // Searches this target's maps only, derived before base, first matching entry wins.
    bool DispatchOwn(UINT id, CmdMsgKind kind, CCmdUI* ui);

private:
    std::unique_ptr<CTimerTable> m_timers;
};

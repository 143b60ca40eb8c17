#pragma once
// Routes commands and update queries along a chain of targets, in order (typically the
// active view, its document, the frame, the application); null entries are skipped.
// A command goes to the first target that handles it. An update query is decided by the
// first update handler found; with none, the command is enabled exactly when some target
// has a command handler for it.
#include "platform/mfc/CCmdTarget.h"

#include <functional>
#include <vector>

class QAction;

class CCommandRouter {
public:
    using Chain = std::function<std::vector<CCmdTarget*>()>;

    explicit CCommandRouter(Chain chain);

    // TRUE when a handler ran.
    bool Execute(UINT id) const;
    // TRUE when some target of the chain has a command handler for id.
    bool IsHandled(UINT id) const;
    // Runs the update query into ui; TRUE when an update handler decided it.
    bool Update(CCmdUI& ui) const;
    // Runs the update query for id and applies the result to the action.
    void UpdateAction(UINT id, QAction& action) const;

private:
    Chain m_chain;
};

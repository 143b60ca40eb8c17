#pragma once
// The HTML editor's editing control with one flag of its own: while context menus are not
// allowed it swallows the context-menu request and the right button, and hands a
// right-button release to its parent as a context-menu request.
#include "platform/ui/CHtmlEditCtrl.h"

class CHtmlEditCtrlEx : public CHtmlEditCtrl {
    Q_OBJECT
public:
    using CHtmlEditCtrl::CHtmlEditCtrl;

    BOOL m_bContextMenu = FALSE;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

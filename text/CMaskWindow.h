#pragma once
// The translucent overlay that marks a table row, column or heading while the user picks it.
// At most one exists, reached through g_pMaskWindow; it goes when it loses the focus.
#include "platform/mfc/CString.h"

#include <QWidget>

class CMaskWindow : public QWidget {
public:
    // A visible child of `parent` over `rect` (client pixels) with control id `id`; any mask
    // window open before goes first. The new one is stored in g_pMaskWindow.
    static CMaskWindow* Show(QWidget* parent, const QRect& rect, int id);
    // Destroys the open mask window, if any, and clears g_pMaskWindow.
    static void DestroyOpen();
    ~CMaskWindow() override;

    // Closes it as losing the focus does.
    void KillFocus();

    CString m_strCaption;
    int m_nId = 0;

protected:
    explicit CMaskWindow(QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

extern CMaskWindow* g_pMaskWindow;

// What the main frame does before a left-button press reaches `target`: the visible in-place
// editor, or else a visible mask window, loses the focus unless the press is aimed at it.
void KillFocusBeforePress(QObject* target);

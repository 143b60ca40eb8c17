#pragma once
// The window of one page view: a scroll area whose bars follow the page model's total size
// and position, showing the page model's kept picture, of which only what changed since the
// last paint is painted again. Mouse input goes to the page model's pointer handlers in
// client coordinates; the model chooses the cursor.
#include "view/CZeltoView.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>

#include <functional>

class CCmdTarget;
class QAction;
class QMenu;

// The cursor of a program cursor resource.
QCursor LoadAppCursor(int32_t id);

class CZeltoViewWidget : public QAbstractScrollArea, public CPageViewWindow {
    Q_OBJECT
public:
    // Shows `view`, which must outlive the widget; the widget attaches itself as its window.
    explicit CZeltoViewWidget(CZeltoView* view, QWidget* parent = nullptr);
    ~CZeltoViewWidget() override;

    CZeltoView* GetView() const { return m_pView; }

    // CPageViewWindow
    void Invalidate(const CRect* rect) override;
    void UpdateNow() override;
    CSize ClientSize() const override;
    CPoint ScreenToClient(const CPoint& screen) const override;
    QWidget* ChildParent() const override { return viewport(); }
    void ScrollStateChanged() override;
    void SetStatusCursorText(const CString& text) override;
    void SetStatusObjectText(const CString& text) override;
    // Builds the popup's menu, enables its items by the command target's update handlers,
    // runs it at the screen point and sends the chosen command to the target.
    void TrackPopupMenu(const ContextMenuPopup& popup, CPoint screen) override;
    void SetCursor(const ViewCursor& cursor) override;

    // Where the commands of the page's context menu go: the frame's routing (view, document,
    // frame, application) once it exists; null sends them to the page view itself.
    static void SetCommandTarget(CCmdTarget* target);
    static CCmdTarget* GetCommandTarget();
    // The status-bar text of a command while its menu item is highlighted; the frame gives it
    // once it exists.
    using PromptSource = std::function<QString(UINT id)>;
    static void SetPromptSource(PromptSource source);
    // Runs a popup menu at a global point and returns the chosen action (null: none). Tests
    // replace it (ReplaceHook) to look at the menu and choose.
    using PopupMenuRunner = std::function<QAction*(QMenu& menu, const QPoint& at)>;

    // The framework's key and button flags of a mouse event.
    static UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void ViewDestroyed() override;

    // One scroll step as the bars count it: the page is a tenth of the total, a line a
    // tenth of the page (at least one pixel each).
    static int PageStep(int total) { return total / 10 > 0 ? total / 10 : 1; }
    static int LineStep(int total) { return PageStep(total) / 10 > 0 ? PageStep(total) / 10 : 1; }

signals:
    // The scroll position or range changed (the rulers follow).
    void ScrollChanged();
    // The status-bar texts of the page (pointer position, current object).
    void StatusCursorTextChanged(const QString& text);
    void StatusObjectTextChanged(const QString& text);
    // The page view shown here was destroyed; the widget shows nothing from now on.
    void ViewGone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Keys go to the page's key handler with the event's modifiers as the key state; keys
    // it has no action for get the scroll area's own handling.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SyncBars();
    void UpdateCursor(CPoint point);

    CZeltoView* m_pView;
    // The scroll position and range of the picture last shown.
    bool m_bShown = false;
    CPoint m_ptShown;
    CSize m_sizeShown;
    int m_nWheelRemainder = 0;
    bool m_bSyncing = false;
};

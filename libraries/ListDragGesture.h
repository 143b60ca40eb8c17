#pragma once
// The drag of a list item out of a library pane: a press on an item, a move past the start
// distance with the button held (the drag begins), and the release, reported with its screen
// point. The panes place the item where it is let go.
#include <QPoint>

#include <functional>

class CZeltoView;
class QEvent;
class QListWidget;
class QWidget;

class ListDragGesture {
public:
    // `dragging` reads the pane's drag flag, `begin` starts a drag, `cancel` ends one whose
    // release never came (at the next press) and `release` ends it at a screen point.
    ListDragGesture(std::function<bool()> dragging, std::function<void()> begin, std::function<void()> cancel,
                    std::function<void(QPoint)> release)
        : m_dragging(std::move(dragging)), m_begin(std::move(begin)), m_cancel(std::move(cancel)),
          m_release(std::move(release))
    {
    }
    // Follows an event of `list`'s viewport; true when the gesture took it.
    bool Filter(QListWidget* list, QEvent* event);
    // The current page view when a release at `global` lies over it and outside `pane`, with
    // the point in the view's client coordinates; null elsewhere.
    static CZeltoView* PageUnder(const QWidget& pane, QPoint global, QPoint& client);

private:
    std::function<bool()> m_dragging;
    std::function<void()> m_begin;
    std::function<void()> m_cancel;
    std::function<void(QPoint)> m_release;
    QPoint m_ptPress;
    bool m_bPressOnItem = false;
};

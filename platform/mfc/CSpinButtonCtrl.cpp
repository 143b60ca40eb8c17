/*
 * Steps an integer position through a range from arrow clicks or from the buddy's up and down
 * keys, both of which end in Step. The range may run downwards, so each limit check first sorts
 * its ends. SetPos and Step write the buddy; only Step calls the callbacks.
 */
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent) : QWidget(parent), m_pUp(new QToolButton(this)), m_pDown(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* b : {m_pUp, m_pDown}) {
        // Holding a button down keeps sending clicked, and so keeps stepping.
        b->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was, for instance in the buddy.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown->setArrowType(Qt::DownArrow);
    connect(m_pUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
    m_nPos = std::min(m_nLower, m_nUpper);
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    // std::clamp needs its bounds in order, hence min and max. The buddy is not rewritten here,
    // even when the position changes.
    m_nPos = std::clamp(m_nPos, std::min(lower, upper), std::max(lower, upper));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_nLower;
    upper = m_nUpper;
}

int CSpinButtonCtrl::SetPos(int pos)
{
    const int old = m_nPos;
    m_nPos = std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    WriteBuddy();
    return old;
}

// Null detaches the control. The old buddy loses the filter first, or its keys would go on
// reaching this control.
void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy)
{
    if (m_pBuddy)
        m_pBuddy->removeEventFilter(this);
    m_pBuddy = buddy;
    if (m_pBuddy)
        m_pBuddy->installEventFilter(this);
}

void CSpinButtonCtrl::Step(int direction)
{
    if (direction == 0 || m_nLower == m_nUpper)
        return;
    // The up arrow moves toward the upper end, which may be the smaller number.
    const int towardUpper = m_nUpper > m_nLower ? 1 : -1;
    // In the range 100..0, up from 5 gives a delta of -1 and so 4.
    const int delta = (direction > 0 ? 1 : -1) * towardUpper;
    const int lo = std::min(m_nLower, m_nUpper), hi = std::max(m_nLower, m_nUpper);
    int next = m_nPos + delta;
    if (next < lo || next > hi) {
        if (!m_bWrap)
            return;
        next = next < lo ? hi : lo;
    }
    // The callback gets the real distance, which is large on a wrap: up from 0 in 100..0 reports
    // 100. The target is already chosen, so a SetPos made inside the callback is overwritten
    // unless it returns true.
    if (onDeltaPos && onDeltaPos(m_nPos, next - m_nPos))
        return;
    m_nPos = next;
    WriteBuddy();
    if (onPosChanged)
        onPosChanged(m_nPos);
}

QAbstractButton* CSpinButtonCtrl::UpButton() const { return m_pUp; }
QAbstractButton* CSpinButtonCtrl::DownButton() const { return m_pDown; }

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBuddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Consumes the key, so the edit does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrl::WriteBuddy()
{
    if (m_bAutoBuddy && m_pBuddy)
        m_pBuddy->setText(QString::number(m_nPos));
}

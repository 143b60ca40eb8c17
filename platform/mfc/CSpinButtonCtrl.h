#pragma once
// An up-down control: two arrow buttons with a position of their own in a range, optionally
// writing the position into a buddy edit. The position never reads the edit, so a control
// starts where it was set whatever the edit holds. The unset range is 100..0, where the up
// arrow decreases the position. A step first asks onDeltaPos with the position before the
// move (true cancels it), then moves, writes the buddy and reports onPosChanged.
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QToolButton;

class CSpinButtonCtrl : public QWidget {
public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    void SetRange(int lower, int upper);
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int& lower, int& upper) const;
    // Clamps to the range and writes the buddy; returns the previous position.
    int SetPos(int pos);
    int GetPos() const { return m_nPos; }
    int GetPos32() const { return m_nPos; }
    // The edit beside the control; its up and down keys step the control.
    void SetBuddy(QLineEdit* buddy);
    QLineEdit* GetBuddy() const { return m_pBuddy; }
    // Write the position into the buddy as a plain integer.
    void SetAutoBuddyInt(bool on) { m_bAutoBuddy = on; }
    // Past an end the position wraps to the other end instead of stopping.
    void SetWrap(bool on) { m_bWrap = on; }

    // One press of the up (+1) or down (-1) arrow.
    void Step(int direction);

    std::function<bool(int pos, int delta)> onDeltaPos;
    std::function<void(int pos)> onPosChanged;

    QAbstractButton* UpButton() const;
    QAbstractButton* DownButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WriteBuddy();

    int m_nLower = 100;
    int m_nUpper = 0;
    int m_nPos = 0;
    bool m_bAutoBuddy = true;
    bool m_bWrap = false;
    QLineEdit* m_pBuddy = nullptr;
    QToolButton* m_pUp;
    QToolButton* m_pDown;
};

#pragma once
// An editable, sorted combo box of the installed font families that draws itself flat until
// the mouse passes over it or it has the keyboard focus, when it shows a raised 3D border.
// A 10 ms timer notices the mouse leaving. The list is filled again when fonts are installed
// or removed.
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <QBasicTimer>
#include <QComboBox>
#include <QStringList>

class CHotFontCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CHotFontCombo(QWidget* parent = nullptr);

    // The families a screen offers for Western text plus the symbol faces drawn through our
    // own tables, sorted without regard to case.
    static QStringList EnumerateFamilies();

    // Empties the list, adds every family and selects the item equal to m_strFace, if any.
    void FillFontList();
    // Paints the border: raised (also when disabled) or flat in the button-face colour.
    virtual void DrawBorder(BOOL raised);
    // Reads the five border colours from the palette.
    void LoadSystemColors();

    static constexpr int kHoverTimer = 1;
    static constexpr int kHoverPeriodMs = 10;
    bool IsHoverTimerActive() const { return m_hoverTimer.isActive(); }
    bool IsBorderRaised() const { return m_bRaisedShown; }

    CString m_strFace;
    COLORREF m_clrHighlight = 0;
    COLORREF m_clrLight = 0;
    COLORREF m_clrDarkShadow = 0;
    COLORREF m_clrShadow = 0;
    COLORREF m_clrFace = 0;
    BYTE m_bHasFocus = 0;
    BYTE m_bHot = 0;

protected:
    // Whether the pointer lies inside the box's window rectangle.
    virtual bool CursorInside() const;
    void OnMouseMove();
    void OnHoverTimer();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QBasicTimer m_hoverTimer;
    bool m_bRaisedShown = false;
};

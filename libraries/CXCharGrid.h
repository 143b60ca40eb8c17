#pragma once
// The character grid of the character map: 16 columns of the chosen face's characters from
// code 33 on, one 28-pixel cell each. The mouse hovers a cell; a button released over the grid
// chooses the cell last hovered (left or right button) and tells the owner.
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <QWidget>

#include <cstdint>
#include <functional>

namespace Gdiplus {
class Graphics;
}

class CXCharGrid : public QWidget {
public:
    // The notifications sent to the owner, with the cell.
    enum Notification { kLeftClicked = 2025, kRightClicked = 2026, kHoverChanged = 2027, kReleasedOutside = 2029 };
    using Owner = std::function<void(int notification, int row, int column)>;

    explicit CXCharGrid(QWidget* parent = nullptr);

    // Creates the grid window (child id 20) at `topLeft` of the parent, sized to its cells,
    // both choices cleared; `owner` receives the notifications.
    void CreateGridWindow(QPoint topLeft, Owner owner);
    // The face of the characters shown, at 22 pixels.
    void SetFontName(const CString& face);
    // The code of cell (row, column): column + 16 row + the first code of the mode.
    int32_t CodeOf(int32_t row, int32_t column) const;
    // Every cell, row by row, into `graphics` (the widget's own paint uses it).
    void PaintCells(Gdiplus::Graphics& graphics) const;
    void DrawCell(Gdiplus::Graphics& graphics, int32_t row, int32_t column) const;

    // Mouse handling at a point of the grid (client coordinates); the release is inside the
    // grid when `inside`.
    void OnMouseMove(QPoint point);
    void OnLButtonUp(bool inside);
    void OnRButtonUp(bool inside);

    int32_t m_nLeftRow = -1, m_nLeftCol = -1;
    int32_t m_nRightRow = -1, m_nRightCol = -1;
    BOOL m_bCompact = FALSE;
    int32_t m_nCodeSet = 0;
    int32_t m_nCharCount = 256;
    int32_t m_nColumns = 16;
    int32_t m_nRows = 16;
    int32_t m_nCellSize = 28;
    int32_t m_nEdge = 2;
    int32_t m_nHoverRow = -1, m_nHoverCol = -1;
    int32_t m_nNotifiedRow = -1, m_nNotifiedCol = -1;
    CString m_strFontName;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Release(bool right, bool inside);
    Owner m_owner;
};

#include "libraries/CXCharGrid.h"

#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <QMouseEvent>
#include <QPalette>

#include <algorithm>

using Gdiplus::Color;
using Gdiplus::RectF;

CXCharGrid::CXCharGrid(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(211, 211, 211));
    setPalette(p);
    setCursor(Qt::ArrowCursor);
}

void CXCharGrid::CreateGridWindow(QPoint topLeft, Owner owner)
{
    m_owner = std::move(owner);
    m_nCodeSet = 20;
    m_nColumns = 16;
    m_nRows = m_bCompact ? 8 : m_nCharCount / 16;
    m_nCellSize = std::max(m_nCellSize, 2 * m_nEdge + 7);
    m_nLeftRow = m_nLeftCol = m_nRightRow = m_nRightCol = -1;
    setObjectName(QStringLiteral("20"));
    setGeometry(topLeft.x(), topLeft.y(), m_nColumns * m_nCellSize + 2 * m_nEdge,
                m_nRows * m_nCellSize + 2 * m_nEdge);
    show();
}

void CXCharGrid::SetFontName(const CString& face)
{
    m_strFontName = face;
    update();
}

int32_t CXCharGrid::CodeOf(int32_t row, int32_t column) const
{
    const int32_t first = m_nCodeSet == 30 ? 217 : (m_bCompact ? 129 : 33);
    return column + 16 * row + first;
}

void CXCharGrid::DrawCell(Gdiplus::Graphics& g, int32_t row, int32_t column) const
{
    const float side = float(m_nCellSize);
    const RectF cell(float(m_nEdge + column * m_nCellSize), float(m_nEdge + row * m_nCellSize), side, side);
    const QColor face = palette().color(QPalette::Button);
    Gdiplus::SolidBrush ground(Color(255, BYTE(face.red()), BYTE(face.green()), BYTE(face.blue())));
    g.FillRectangle(&ground, cell);
    Gdiplus::SolidBrush white(Color(255, 255, 255, 255));
    g.FillRectangle(&white, cell);
    const BYTE grey = BYTE(palette().color(QPalette::Dark).red());
    Gdiplus::Pen frame(Color(255, grey, grey, grey), 1.0f);
    g.DrawRectangle(&frame, cell);
    if (m_strFontName.IsEmpty())
        return;
    const Gdiplus::FontFamily family(m_strFontName.ToQString());
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoClip);
    const char16_t ch = char16_t(CodeOf(row, column));
    Gdiplus::GraphicsPath glyph;
    glyph.AddString(&ch, 1, &family, Gdiplus::FontStyleRegular, std::max(side - 4.0f, 6.0f), cell, &format);
    Gdiplus::SolidBrush black(Color(255, 0, 0, 0));
    g.FillPath(&black, &glyph);
}

void CXCharGrid::PaintCells(Gdiplus::Graphics& g) const
{
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    for (int32_t r = 0; r < m_nRows; ++r)
        for (int32_t c = 0; c < m_nColumns; ++c)
            DrawCell(g, r, c);
}

void CXCharGrid::paintEvent(QPaintEvent*)
{
    Gdiplus::Graphics g(this, true);
    PaintCells(g);
    // The raised edge round the client area.
    Gdiplus::Pen light(Color(255, 255, 255, 255), 1.0f), dark(Color(255, 128, 128, 128), 1.0f);
    const float w = float(width() - 1), h = float(height() - 1);
    g.DrawLine(&light, 0.0f, 0.0f, w, 0.0f);
    g.DrawLine(&light, 0.0f, 0.0f, 0.0f, h);
    g.DrawLine(&dark, w, 0.0f, w, h);
    g.DrawLine(&dark, 0.0f, h, w, h);
}

void CXCharGrid::OnMouseMove(QPoint point)
{
    if (point.x() < m_nEdge || point.y() < m_nEdge)
        return;
    const int32_t row = (point.y() - m_nEdge) / m_nCellSize, column = (point.x() - m_nEdge) / m_nCellSize;
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nColumns)
        return;
    if (row == m_nHoverRow && column == m_nHoverCol)
        return;
    m_nHoverRow = row;
    m_nHoverCol = column;
    update();
    if (m_owner)
        m_owner(kHoverChanged, row, column);
}

void CXCharGrid::Release(bool right, bool inside)
{
    if (!inside) {
        if (m_owner)
            m_owner(kReleasedOutside, m_nNotifiedRow, m_nNotifiedCol);
        return;
    }
    (right ? m_nRightRow : m_nLeftRow) = m_nHoverRow;
    (right ? m_nRightCol : m_nLeftCol) = m_nHoverCol;
    m_nNotifiedRow = m_nHoverRow;
    m_nNotifiedCol = m_nHoverCol;
    update();
    if (m_owner)
        m_owner(right ? kRightClicked : kLeftClicked, m_nHoverRow, m_nHoverCol);
}

void CXCharGrid::OnLButtonUp(bool inside) { Release(false, inside); }

void CXCharGrid::OnRButtonUp(bool inside) { Release(true, inside); }

void CXCharGrid::mouseMoveEvent(QMouseEvent* event) { OnMouseMove(event->position().toPoint()); }

void CXCharGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() == Qt::RightButton)
        OnRButtonUp(inside);
    else if (event->button() == Qt::LeftButton)
        OnLButtonUp(inside);
}

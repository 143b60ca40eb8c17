/*
 * Lays out four panes in a two-by-two grid and paints a thin frame round them. The constructor
 * builds the corner and both rulers; SetTabView fills the fourth pane later, so painting and
 * GetPane have to cope with it being absent. Scroll, zoom and mouse positions arrive through
 * UpdateRulers, which hands them to the ruler they concern.
 */
#include "app/CFlatSplitterWnd.h"

#include "app/CRulerCornerView.h"
#include "app/CRulerView.h"

#include <QGridLayout>
#include <QPainter>

CFlatSplitterWnd::CFlatSplitterWnd(QWidget* parent) : QWidget(parent), m_pGrid(new QGridLayout(this))
{
    m_pGrid->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    m_pGrid->setSpacing(0);
    m_pCorner = new CRulerCornerView(this);
    m_pTopRuler = new CRulerView(this);
    m_pLeftRuler = new CRulerView(this);
    // Orientation 1 belongs to the horizontal ruler across the top and 0 to the vertical one down
    // the left.
    m_pTopRuler->m_nOrientation = 1;
    m_pLeftRuler->m_nOrientation = 0;
    m_pCorner->setFixedSize(CRulerView::kThickness, CRulerView::kThickness);
    m_pTopRuler->setFixedHeight(CRulerView::kThickness);
    m_pLeftRuler->setFixedWidth(CRulerView::kThickness);
    m_pGrid->addWidget(m_pCorner, 0, 0);
    m_pGrid->addWidget(m_pTopRuler, 0, 1);
    m_pGrid->addWidget(m_pLeftRuler, 1, 0);
    // Row 1 and column 1 take the spare room, so a resize enlarges the tab pane while the rulers
    // keep their fixed thickness.
    m_pGrid->setRowStretch(1, 1);
    m_pGrid->setColumnStretch(1, 1);
}

void CFlatSplitterWnd::SetTabView(QWidget* view)
{
    m_pTabView = view;
    m_pGrid->addWidget(view, 1, 1);
}

QWidget* CFlatSplitterWnd::GetPane(int row, int column) const
{
    if (row == 0 && column == 0)
        return m_pCorner;
    if (row == 0 && column == 1)
        return m_pTopRuler;
    if (row == 1 && column == 0)
        return m_pLeftRuler;
    if (row == 1 && column == 1)
        return m_pTabView;
    return nullptr;
}

void CFlatSplitterWnd::UpdateRulers(int type, int scrollX, int scrollY, int markX, int markY, int pageWidth,
                                    int pageHeight, float zoom, int originX, int originY)
{
    switch (type) {
    case 2: m_pTopRuler->SetPageState(scrollX, scrollY, pageWidth, pageHeight, zoom, originX); break;
    case 1: m_pLeftRuler->SetPageState(scrollX, scrollY, pageWidth, pageHeight, zoom, originY); break;
    case 3:
        m_pTopRuler->ShowMark(markX);
        m_pLeftRuler->ShowMark(markY);
        break;
    default: break;
    }
    m_pCorner->update();
    m_pTopRuler->setFixedHeight(CRulerView::kThickness);
    m_pLeftRuler->setFixedWidth(CRulerView::kThickness);
    // The constructor starts with no gaps, so they appear with the first call. paintEvent uses
    // them: its shadow lines lie one pixel outside a pane, at the left and top.
    m_pGrid->setSpacing(kGap);
}

void CFlatSplitterWnd::paintEvent(QPaintEvent*)
{
    // A one-pixel frame round each pane: shadow at top and left, highlight at bottom and right.
    QPainter p(this);
    for (QWidget* pane : {static_cast<QWidget*>(m_pCorner), static_cast<QWidget*>(m_pTopRuler),
                          static_cast<QWidget*>(m_pLeftRuler), m_pTabView}) {
        if (!pane)
            continue;
        const QRect r = pane->geometry().adjusted(-1, -1, 0, 0);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

/*
 * Shows the current colour as the button's icon and offers others in a drop-down menu. Picks from
 * the grid and from the colour dialog both end in ChooseColor, which stores the colour through
 * SetColor and then calls onSelEndOk; SetColor alone updates the display silently.
 */
#include "platform/ui/CColorPickerButton.h"

#include "platform/mfc/CColorDialog.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/ui/CRibbonGalleryGrid.h"
#include "platform/ui/RibbonStandardColors.h"

#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

CColorPickerButton::CColorPickerButton(int controlId, QWidget* parent)
    : QToolButton(parent), m_nId(controlId), m_pMenu(new QMenu(this))
{
    setObjectName(QString::number(controlId));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(40, 14));
    m_pGrid = new CRibbonGalleryGrid(kRibbonStandardColorCount, kRibbonColorColumns, QSize(18, 18),
                                     [](QPainter& p, const QRect& r, int index) {
                                         p.fillRect(r, ColorrefToQColor(kRibbonStandardColors[index]));
                                         p.setPen(Qt::gray);
                                         // A one-pixel outline extends one past the rectangle's
                                         // size, so an 18 by 18 cell is outlined as 17 by 17 to
                                         // stay inside it.
                                         p.drawRect(r.adjusted(0, 0, -1, -1));
                                     },
                                     m_pMenu);
    auto* holder = new QWidgetAction(m_pMenu);
    holder->setDefaultWidget(m_pGrid);
    m_pMenu->addAction(holder);
    connect(m_pGrid, &CRibbonGalleryGrid::ItemChosen, this, [this](int index) {
        // The menu closes before the choice is reported, so the handler does not run under an open
        // popup.
        m_pMenu->close();
        ChooseColor(kRibbonStandardColors[index]);
    });
    QAction* more = m_pMenu->addAction(tr("More Colors..."));
    connect(more, &QAction::triggered, this, [this] { ChooseMoreColors(); });
    setMenu(m_pMenu);
    UpdateSwatch();
}

void CColorPickerButton::SetColor(COLORREF color)
{
    // Keeps the three colour bytes and drops the top one: 0xFF123456 becomes 0x123456. The grid
    // lookup and GetColor then work with the plain colour.
    m_color = color & 0xFFFFFF;
    m_pGrid->SetSelection(RibbonStandardColorIndex(m_color));
    UpdateSwatch();
}

void CColorPickerButton::ChooseColor(COLORREF color)
{
    // The colour is set first, so a handler that calls GetColor gets the new one. The callback may
    // be empty.
    SetColor(color);
    if (onSelEndOk)
        onSelEndOk(m_nId);
}

bool CColorPickerButton::ChooseMoreColors()
{
    CColorDialog dialog(m_color, CC_FULLOPEN, this);
    // Cancelling changes nothing and reports nothing.
    if (dialog.DoModal() != IDOK)
        return false;
    ChooseColor(dialog.GetColor());
    return true;
}

void CColorPickerButton::UpdateSwatch()
{
    QPixmap swatch(iconSize());
    swatch.fill(ColorrefToQColor(m_color));
    QPainter p(&swatch);
    p.setPen(Qt::darkGray);
    p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    p.end();
    setIcon(QIcon(swatch));
}

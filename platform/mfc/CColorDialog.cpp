#include "platform/mfc/CColorDialog.h"

#include "platform/mfc/AfxMessageBox.h"

#include <QApplication>
#include <QColorDialog>

namespace {
ColorDialogRunner& Runner()
{
    static ColorDialogRunner runner;
    return runner;
}
}

ColorDialogRunner SetColorDialogRunner(ColorDialogRunner runner)
{
    ColorDialogRunner old = std::move(Runner());
    Runner() = std::move(runner);
    return old;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, QWidget* parent) : m_color(initial & 0xFFFFFF), m_pParent(parent)
{
    m_cc.Flags = flags;
    m_cc.rgbResult = m_color;
}

int CColorDialog::DoModal()
{
    QColor color = ColorrefToQColor(m_cc.rgbResult);
    const bool fullOpen = (m_cc.Flags & CC_FULLOPEN) != 0;
    bool chosen = false;
    if (Runner()) {
        chosen = Runner()(color, fullOpen);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QColorDialog dialog(color, m_pParent);
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        chosen = dialog.exec() == QDialog::Accepted;
        color = dialog.selectedColor();
    }
    if (!chosen || !color.isValid())
        return IDCANCEL;
    m_color = QColorToColorref(color);
    m_cc.rgbResult = m_color;
    return IDOK;
}

#include "app/OptionPageControls.h"
#include "platform/mfc/AfxMessageBox.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/DataExchange.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SpinEdit AddSpinEdit(QGridLayout* grid, int row, const QString& label, int editId, int spinId, SettingRange range)
{
    QWidget* parent = grid->parentWidget();
    SpinEdit c;
    c.range = range;
    c.edit = new QLineEdit(parent);
    c.edit->setObjectName(QString::number(editId));
    c.edit->setMaximumWidth(70);
    c.spin = new CSpinButtonCtrl(parent);
    c.spin->setObjectName(QString::number(spinId));
    c.spin->SetBuddy(c.edit);
    c.spin->SetRange(range.lower, range.upper);
    auto* text = new QLabel(label, parent);
    text->setBuddy(c.edit);
    grid->addWidget(text, row, 0);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(c.edit);
    pair->addWidget(c.spin);
    pair->addStretch(1);
    grid->addLayout(pair, row, 1);
    // The position follows what the user types, so the next arrow steps from the edit.
    QObject::connect(c.edit, &QLineEdit::textEdited, c.spin, [c](const QString& t) {
        int value = 0;
        if (DDX_ParseInt(t, value))
            c.spin->SetPos(c.range.Clamp(value));
    });
    return c;
}

void BindSpinField(const SpinEdit& control, int& field)
{
    control.spin->onPosChanged = [&field](int pos) { field = pos; };
}

QCheckBox* MakeCheckBox(const QString& text, int id)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(QString::number(id));
    return box;
}

void AddOkCancel(CDialog* dialog, QBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog] { dialog->accept(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, [dialog] { dialog->reject(); });
    layout->addWidget(buttons);
}

void DDX_ClampedInt(CDataExchange* pDX, QLineEdit* edit, SettingRange range, int& value)
{
    if (!pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, edit, value);
        return;
    }
    if (!DDX_Text(pDX, edit, value))
        return;
    value = range.Clamp(value);
    edit->setText(DDX_FormatInt(value));
}

void DDX_ClampedInt(CDataExchange* pDX, const SpinEdit& control, int& value)
{
    DDX_ClampedInt(pDX, control.edit, control.range, value);
    if (!pDX->m_bFailed)
        control.spin->SetPos(control.range.Clamp(value));
}

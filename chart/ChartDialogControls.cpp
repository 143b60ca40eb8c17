/*
 * Builds the widget groups the chart dialogs place in their layouts and connects the buttons to
 * the dialog's handlers. The widgets start without a parent, so the caller has to add the returned
 * row or radio to a layout that gives them an owner. SetUpSpin works on the pair NewSpinEdit
 * returns.
 */
#include "chart/ChartDialogControls.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace chart_dialog {

SpinEdit NewSpinEdit(bool digitsOnly)
{
    SpinEdit s;
    s.edit = new QLineEdit;
    s.edit->setFixedWidth(48);
    // The pattern also accepts an empty edit, so readers of the text must expect one.
    if (digitsOnly)
        s.edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), s.edit));
    s.spin = new CSpinButtonCtrl;
    s.row = new QHBoxLayout;
    s.row->setSpacing(0);
    s.row->addWidget(s.edit);
    s.row->addWidget(s.spin);
    s.row->addStretch(1);
    return s;
}

void SetUpSpin(const SpinEdit& s, int lower, int upper, int pos)
{
    // The buddy is set first so that the position set last has an edit to show in.
    s.spin->SetBuddy(s.edit);
    s.spin->SetRange(lower, upper);
    s.spin->SetPos(pos);
}

QRadioButton* NewRadio(const QString& text, std::function<void()> onClick)
{
    auto* radio = new QRadioButton(text);
    // `clicked` comes from the user's click, not from setChecked, so loading a dialog stores
    // nothing.
    QObject::connect(radio, &QRadioButton::clicked, radio, [onClick = std::move(onClick)] { onClick(); });
    return radio;
}

void AddOkCancel(CDialog& dialog, QBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] { dialog.OnOK(); });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.OnCancel(); });
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
}

} // namespace chart_dialog

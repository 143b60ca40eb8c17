#pragma once
// The controls the chart dialogs share: a number edit with its up-down control beside it, a
// radio button that reports its own click, and the OK and Cancel row.
#include <QString>

#include <functional>

class CDialog;
class CSpinButtonCtrl;
class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace chart_dialog {

// An edit and its up-down control in one row; with `digitsOnly` the edit takes digits only.
struct SpinEdit {
    QLineEdit* edit = nullptr;
    CSpinButtonCtrl* spin = nullptr;
    QHBoxLayout* row = nullptr;
};
SpinEdit NewSpinEdit(bool digitsOnly);
// Gives the up-down control its buddy, range and position (the buddy shows the position).
void SetUpSpin(const SpinEdit& s, int lower, int upper, int pos);

// A radio button whose click calls `onClick`: only a click stores a value, so a stored value
// outside the group is kept while another button shows checked.
QRadioButton* NewRadio(const QString& text, std::function<void()> onClick);

// "OK" (the default button) and "Cancel" at the right of a row added to `layout`.
void AddOkCancel(CDialog& dialog, QBoxLayout* layout);

} // namespace chart_dialog

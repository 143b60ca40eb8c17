#pragma once
// Building blocks the options pages share: an integer edit with its up-down control, the
// OK and Cancel row, and the clamped exchange of a numeric setting.
#include "core/ViewSettings.h"

#include <QString>

class CDataExchange;
class CDialog;
class CSpinButtonCtrl;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLineEdit;

// An edit with an up-down control beside it. The arrows step from what the edit shows and
// stay inside the range; typing moves the control's position along.
struct SpinEdit {
    QLineEdit* edit = nullptr;
    CSpinButtonCtrl* spin = nullptr;
    SettingRange range{0, 0};
};

// Adds "label [edit][arrows]" as row `row` of `grid`; the controls carry their ids as object
// names.
SpinEdit AddSpinEdit(QGridLayout* grid, int row, const QString& label, int editId, int spinId, SettingRange range);
// Makes the edit's arrows store each new value in `field`.
void BindSpinField(const SpinEdit& control, int& field);
// A check box carrying its id as object name.
QCheckBox* MakeCheckBox(const QString& text, int id);
// The OK (id 1) and Cancel (id 2) buttons at the end of `layout`.
void AddOkCancel(CDialog* dialog, QBoxLayout* layout);
// Exchanges an integer edit; values read outside the range are brought into it and shown.
void DDX_ClampedInt(CDataExchange* pDX, QLineEdit* edit, SettingRange range, int& value);
// The same for an edit with arrows, whose position follows the value.
void DDX_ClampedInt(CDataExchange* pDX, const SpinEdit& control, int& value);

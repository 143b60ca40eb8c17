#pragma once
// Controls the table dialogs build the same way: a number edit with an up-down control whose
// notifications hand the position to the dialog (no automatic buddy, so a typed value beyond
// the range stays), and a report list of two or three columns with full-row selection.
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class CSpinButtonCtrl;
class QLineEdit;
class QTreeWidget;
class QWidget;

struct SpinEdit {
    QLineEdit* edit = nullptr;
    CSpinButtonCtrl* spin = nullptr;
};

// An edit and its up-down control over lower..upper starting at `start`; each step calls
// `onPos` with the new position.
SpinEdit MakeSpinEdit(int lower, int upper, int start, std::function<void(int)> onPos);

// Puts `edit` and `spin` side by side in one widget.
QWidget* SpinEditBox(const SpinEdit& pair);

// A report list with the given (caption, width, right-aligned) columns and full-row selection.
QTreeWidget* MakeReportList(std::initializer_list<std::pair<QString, std::pair<int, bool>>> columns,
                            bool multiSelect = false);

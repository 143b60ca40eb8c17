#pragma once
// Dialog data exchange over Qt widgets. With m_bSaveAndValidate false the members are written
// to the controls; with it true the controls are read and checked. The first failure shows its
// message, moves the focus to the control and marks the exchange failed; every later DDX and
// DDV call of the same exchange then does nothing, so members after it keep their values.
#include "platform/mfc/CString.h"

#include <QList>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

class CDataExchange {
public:
    explicit CDataExchange(bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}

    // Remembers the control the next DDV check refers to.
    void PrepareCtrl(QWidget* control) { m_pLastControl = control; }
    // Shows the message, focuses the last prepared control and fails the exchange.
    void Fail(const QString& message);

    bool m_bSaveAndValidate;
    bool m_bFailed = false;
    QWidget* m_pLastControl = nullptr;
    QWidget* m_pFailedControl = nullptr;
};

// Each returns false when the exchange has failed (now or before).
bool DDX_Text(CDataExchange* pDX, QLineEdit* edit, int& value);
bool DDX_Text(CDataExchange* pDX, QLineEdit* edit, float& value);
bool DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value);
bool DDX_Text(CDataExchange* pDX, QLineEdit* edit, CString& value);
// A multi-line edit's whole text.
bool DDX_Text(CDataExchange* pDX, QPlainTextEdit* edit, CString& value);
// 0 unchecked, 1 checked, 2 indeterminate.
bool DDX_Check(CDataExchange* pDX, QCheckBox* box, int& value);
// The index of the checked button of the group, -1 none.
bool DDX_Radio(CDataExchange* pDX, const QList<QAbstractButton*>& group, int& value);
// The selected index, -1 none.
bool DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& value);
// The text; writing selects the first item that starts with it (ignoring case), or sets an
// editable combo's text.
bool DDX_CBString(CDataExchange* pDX, QComboBox* combo, CString& value);
bool DDX_LBIndex(CDataExchange* pDX, QListWidget* list, int& value);

// Range checks of the value just read (only while saving).
bool DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);
bool DDV_MinMaxFloat(CDataExchange* pDX, float value, float minValue, float maxValue);
bool DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue);

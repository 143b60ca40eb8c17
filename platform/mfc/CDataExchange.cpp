#include "platform/mfc/CDataExchange.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/DataExchange.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>

void CDataExchange::Fail(const QString& message)
{
    if (m_bFailed)
        return;
    m_bFailed = true;
    m_pFailedControl = m_pLastControl;
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    if (m_pFailedControl) {
        m_pFailedControl->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_pFailedControl))
            edit->selectAll();
    }
}

namespace {
// Common steps of the number exchanges: format on load, parse and fail on save.
template <class T, class Parse, class Format>
bool ExchangeNumber(CDataExchange* pDX, QLineEdit* edit, T& value, Parse parse, Format format)
{
    if (!pDX || pDX->m_bFailed || !edit)
        return false;
    pDX->PrepareCtrl(edit);
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(format(value));
        return true;
    }
    QString message;
    T parsed{};
    if (!parse(edit->text(), parsed, &message)) {
        pDX->Fail(message);
        return false;
    }
    value = parsed;
    return true;
}

bool Ready(CDataExchange* pDX, QWidget* control)
{
    if (!pDX || pDX->m_bFailed || !control)
        return false;
    pDX->PrepareCtrl(control);
    return true;
}

bool Check(CDataExchange* pDX, bool ok, const QString& message)
{
    if (!pDX || pDX->m_bFailed)
        return false;
    if (!pDX->m_bSaveAndValidate || ok)
        return true;
    pDX->Fail(message);
    return false;
}
}

bool DDX_Text(CDataExchange* pDX, QLineEdit* edit, int& value)
{
    return ExchangeNumber(pDX, edit, value, DDX_ParseInt, DDX_FormatInt);
}

bool DDX_Text(CDataExchange* pDX, QLineEdit* edit, float& value)
{
    return ExchangeNumber(pDX, edit, value, DDX_ParseFloat, DDX_FormatFloat);
}

bool DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value)
{
    return ExchangeNumber(pDX, edit, value, DDX_ParseDouble, DDX_FormatDouble);
}

bool DDX_Text(CDataExchange* pDX, QLineEdit* edit, CString& value)
{
    if (!Ready(pDX, edit))
        return false;
    if (pDX->m_bSaveAndValidate)
        value = edit->text();
    else
        edit->setText(value);
    return true;
}

bool DDX_Text(CDataExchange* pDX, QPlainTextEdit* edit, CString& value)
{
    if (!Ready(pDX, edit))
        return false;
    if (pDX->m_bSaveAndValidate)
        value = CString(edit->toPlainText());
    else
        edit->setPlainText(value.ToQString());
    return true;
}

bool DDX_Check(CDataExchange* pDX, QCheckBox* box, int& value)
{
    if (!Ready(pDX, box))
        return false;
    if (pDX->m_bSaveAndValidate) {
        value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    } else {
        if (value == 2)
            box->setTristate(true);
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    return true;
}

bool DDX_Radio(CDataExchange* pDX, const QList<QAbstractButton*>& group, int& value)
{
    if (!pDX || pDX->m_bFailed || group.isEmpty())
        return false;
    pDX->PrepareCtrl(group.front());
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (qsizetype i = 0; i < group.size(); ++i)
            if (group[i] && group[i]->isChecked()) {
                value = int(i);
                break;
            }
        return true;
    }
    for (qsizetype i = 0; i < group.size(); ++i) {
        if (!group[i])
            continue;
        // Unchecking inside an exclusive group needs exclusivity off for a moment.
        const bool exclusive = group[i]->autoExclusive();
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(i == value);
        group[i]->setAutoExclusive(exclusive);
    }
    return true;
}

bool DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& value)
{
    if (!Ready(pDX, combo))
        return false;
    if (pDX->m_bSaveAndValidate)
        value = combo->currentIndex();
    else
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
    return true;
}

bool DDX_CBString(CDataExchange* pDX, QComboBox* combo, CString& value)
{
    if (!Ready(pDX, combo))
        return false;
    if (pDX->m_bSaveAndValidate) {
        value = combo->currentText();
        return true;
    }
    if (combo->isEditable()) {
        combo->setEditText(value);
        return true;
    }
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(value.ToQString(), Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            return true;
        }
    return true; // nothing matches: the selection stays
}

bool DDX_LBIndex(CDataExchange* pDX, QListWidget* list, int& value)
{
    if (!Ready(pDX, list))
        return false;
    if (pDX->m_bSaveAndValidate)
        value = list->currentRow();
    else
        list->setCurrentRow(value >= 0 && value < list->count() ? value : -1);
    return true;
}

bool DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue)
{
    QString message;
    return Check(pDX, DDV_MinMaxInt(value, minValue, maxValue, &message), message);
}

bool DDV_MinMaxFloat(CDataExchange* pDX, float value, float minValue, float maxValue)
{
    QString message;
    return Check(pDX, DDV_MinMaxFloat(value, minValue, maxValue, &message), message);
}

bool DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue)
{
    QString message;
    return Check(pDX, DDV_MinMaxDouble(value, minValue, maxValue, &message), message);
}

#pragma once
// Options page "Backup Strategy": the autosave period, folder and the copy after each save.
#include "app/OptionPageControls.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

class QCheckBox;
class QLineEdit;

class COptionPropertyPage3 : public CDialog {
public:
    static constexpr int IDD = 1332;
    explicit COptionPropertyPage3(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    QLineEdit* MinutesEdit() const { return m_pMinutes; }
    QLineEdit* FolderEdit() const { return m_pFolder; }
    QCheckBox* AfterChangeCheck() const { return m_pAfterChange; }

    int m_nMinutes = 5;
    CString m_strFolder;
    int m_bAfterChange = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLineEdit* m_pMinutes;
    QLineEdit* m_pFolder;
    QCheckBox* m_pAfterChange;
};

#pragma once
// The one-line "Input Page Title" dialog. Rename Page uses CTextEditDlg, the layer pane's
// Rename uses CTextInputDlg; both hold one string bound to the edit box 1133.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

class QLineEdit;

class CPageTitleDialog : public CDialog {
public:
    static constexpr int IDD = 105;
    static constexpr int IDC_TITLE_EDIT = 1133;

    explicit CPageTitleDialog(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    QLineEdit* Edit() const { return m_pEdit; }

    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLineEdit* m_pEdit;
};

class CTextEditDlg : public CPageTitleDialog {
public:
    using CPageTitleDialog::CPageTitleDialog;
};

class CTextInputDlg : public CPageTitleDialog {
public:
    using CPageTitleDialog::CPageTitleDialog;
};

#pragma once
// The modeless "Find and Replace Dialog": what to find (a combo box that completes from the
// texts searched for before), the replacement and the options. The document does the
// searching; OK sends it 551 and hides the dialog, Find Next sends 552 and keeps it open.
#include "platform/mfc/CString.h"
#include "text/CAutoCompleteComboBox.h"
#include "platform/mfc/WinTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CSearchPhotoDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 139;
    static constexpr UINT kFindCommand = 551;
    static constexpr UINT kFindNextCommand = 552;

    explicit CSearchPhotoDialog(QWidget* parent = nullptr);

    // Sets the controls from the fields; the Replace box always starts unchecked.
    void SetControlsFromOptions();
    // Empties both texts (the list of earlier texts stays) and clears the options.
    void ClearFields();
    // Reads the controls into the fields, both texts trimmed.
    void ReadControls();

    void OnOK();
    void OnFindNext();
    void OnReplaceClicked();

    QComboBox* FindBox() const { return m_cbFind; }
    QLineEdit* ReplaceEdit() const { return m_editReplace; }
    QCheckBox* ReplaceBox() const { return m_pReplace; }
    QCheckBox* MatchCaseBox() const { return m_pMatchCase; }
    QCheckBox* WholeWordBox() const { return m_pWholeWord; }
    QPushButton* FindNextButton() const { return m_pFindNext; }
    QPushButton* OkButton() const { return m_pOk; }

    CString m_strFind;
    CString m_strReplace;
    BOOL m_bReplace = FALSE;
    BOOL m_bMatchCase = FALSE;
    BOOL m_bCurrentPageOnly = FALSE;
    BOOL m_bWholeWord = FALSE;

signals:
    // The document's search command to run (551 or 552) with the fields as they are.
    void SearchRequested(UINT command);

protected:
    void reject() override;

private:
    CAutoCompleteComboBox* m_cbFind;
    QLineEdit* m_editReplace;
    QCheckBox* m_pMatchCase;
    QCheckBox* m_pWholeWord;
    QRadioButton* m_pCurrentPage;
    QRadioButton* m_pAllPages;
    QCheckBox* m_pReplace;
    QPushButton* m_pOk;
    QPushButton* m_pFindNext;
    QPushButton* m_pCancel;
};

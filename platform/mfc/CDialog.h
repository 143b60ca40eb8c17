#pragma once
// A modal dialog with the framework's life cycle over QDialog: DoModal runs OnInitDialog
// (which writes the members to the controls) and the dialog; OK reads and validates the
// controls and closes only when that succeeds; Cancel, Escape and the close box end with
// IDCANCEL. Every modal run goes through one replaceable runner, so headless tests fill in
// and close the dialog.
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinTypes.h"

#include <QDialog>
#include <functional>

class CDialog;

// Runs a prepared dialog until it ends (the default: its event loop).
using DialogRunner = std::function<void(CDialog&)>;
// Installs a runner (an empty one restores the event loop); returns the previous one.
DialogRunner SetDialogRunner(DialogRunner runner);

class CDialog : public QDialog {
public:
    explicit CDialog(QWidget* parent = nullptr);

    // IDOK or IDCANCEL (or what EndDialog was given).
    int DoModal();
    // Writes members to controls (false) or reads and validates them (true); false on failure.
    bool UpdateData(bool saveAndValidate = true);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // The OK and Cancel paths of Qt's buttons and keys.
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    virtual void DoDataExchange(CDataExchange* pDX) { (void)pDX; }

private:
    int m_nResult = 0;
    bool m_bEnded = false;
};

#pragma once
// "Cell Split Dialog": how many pieces a cell splits into, side by side or one above another.
#include "platform/mfc/CDialog.h"
#include "table/dialogs/TableDialogControls.h"

class QAbstractButton;

class CCellSplitDlg : public CDialog {
public:
    static constexpr int IDD = 968;

    explicit CCellSplitDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;

    const SpinEdit& Number() const { return m_number; }
    QAbstractButton* OrientationRadio(int orientation) const { return m_orientation[orientation]; }

    int m_nNumber = 2;
    // 0 into columns, 1 into rows.
    int m_nOrientation = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    SpinEdit m_number;
    QList<QAbstractButton*> m_orientation;
};

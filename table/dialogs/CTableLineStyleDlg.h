#pragma once
// "Table Title and Line Style Settings": the border width, the inner column and row line
// widths and styles, and the shape of the title.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "table/dialogs/TableDialogControls.h"

class QComboBox;
class QRadioButton;

class CTableLineStyleDlg : public CDialog {
public:
    static constexpr int IDD = 301;

    explicit CTableLineStyleDlg(QWidget* parent = nullptr);

    // The name shown for a line style code: 0 "Solid", 1 "Dash", 2 "DashDot",
    // 3 "DashDotDot", 4 "Dot", any other value "Solid".
    static CString StyleName(int code);

    BOOL OnInitDialog() override;
    // A choice from a style list stores its code: the sorted position + 1.
    void OnSelectStyle(QComboBox* combo, int position);

    QComboBox* ColumnStyleCombo() const { return m_pVertStyle; }
    QComboBox* RowStyleCombo() const { return m_pHorzStyle; }
    const SpinEdit& BorderWidth() const { return m_border; }
    const SpinEdit& ColumnWidth() const { return m_vert; }
    const SpinEdit& RowWidth() const { return m_horz; }
    QRadioButton* TitleShapeRadio(int shape) const { return m_pShapes[shape]; }

    int m_nLineWidth = 1;
    int m_nVertLineWidth = 1;
    int m_nHorzLineWidth = 1;
    int m_nVertLineStyle = 4;
    int m_nHorzLineStyle = 4;
    int m_nTitleShape = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void RefreshEdits();

    SpinEdit m_border, m_vert, m_horz;
    QComboBox* m_pVertStyle;
    QComboBox* m_pHorzStyle;
    QRadioButton* m_pShapes[3];
};

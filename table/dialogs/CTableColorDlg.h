#pragma once
// "Table Color Settings": the table's ten colours, the background style and the shadow and
// striped-gradient flags.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

class CColorPickerButton;
class QCheckBox;
class QComboBox;

class CTableColorDlg : public CDialog {
public:
    static constexpr int IDD = 299;

    // One picker: its control id, label and the member it sets.
    struct PickerRow {
        int id;
        const char* label;
        COLORREF CTableColorDlg::*member;
    };
    static const PickerRow kPickers[10];
    // The background styles, in list order (positions 0..5).
    static constexpr const char* kBackgroundStyles[6] = {"Vertical",    "Horizental", "ForwardDiagonal",
                                                          "BackwardDiagonal", "UniformFill", "Transparent"};

    explicit CTableColorDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // A picker's accepted choice: its colour goes into its member.
    void OnSelEndOk(int controlId);

    CColorPickerButton* Picker(int controlId) const;
    QComboBox* StyleCombo() const { return m_pStyle; }
    QCheckBox* ShadowCheck() const { return m_pShadow; }
    QCheckBox* RowGradientCheck() const { return m_pRowGradient; }
    QCheckBox* ColumnGradientCheck() const { return m_pColumnGradient; }

    COLORREF m_clrLine = 0;
    COLORREF m_clrFill = 0;
    COLORREF m_clrShadow = 0;
    COLORREF m_clrTitleFill = 0;
    COLORREF m_clrColHeading = 0;
    COLORREF m_clrRowHeading = 0;
    COLORREF m_clrVertLine = 0;
    COLORREF m_clrHorzLine = 0;
    COLORREF m_clrStripe1 = 0;
    COLORREF m_clrStripe2 = 0;
    int m_nGradientMode = 0;
    BOOL m_bShadow = FALSE;
    BOOL m_bStripeGradient = FALSE;
    BOOL m_bColumnStripeGradient = FALSE;
    // Carried for the command, not shown.
    BOOL m_bGradientFill = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CColorPickerButton* m_pPickers[10];
    QComboBox* m_pStyle;
    QCheckBox* m_pShadow;
    QCheckBox* m_pRowGradient;
    QCheckBox* m_pColumnGradient;
};

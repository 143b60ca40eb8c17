#pragma once
// "Chart Font Settings": face, size and colour of the chart title, axis titles, axis labels,
// series values and legend, the title's bold and italic, and the rotation of the category
// labels.
#include "chart/ChartDialogControls.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>

class CColorPickerButton;
class CGraphObject;
class CHotFontCombo;
class QCheckBox;
class QRadioButton;

class CChartFontSettingDlg : public CDialog {
public:
    static constexpr int IDD = 544;
    static constexpr int kRoleCount = 5;
    static constexpr int IDC_BOLD = 1136, IDC_ITALIC = 1354;
    static constexpr int IDC_ANGLE_0 = 1111, IDC_ANGLE_90 = 1112, IDC_ANGLE_60 = 1023, IDC_ANGLE_HIDDEN = 1180;

    // One text role: caption, face combo, size edit and up-down with its range and start,
    // colour picker.
    struct RoleRow {
        const char* pszCaption;
        int nCombo, nEdit, nSpin, nLower, nUpper, nStart, nPicker;
    };
    static constexpr RoleRow kRoles[kRoleCount] = {
        {"Chart Title:", 1358, 1133, 1189, 10, 60, 20, 1008},
        {"Axis Title:", 1359, 1362, 1026, 10, 60, 15, 1367},
        {"Axis Labels:", 1360, 1363, 1337, 10, 60, 15, 1366},
        {"Series Value:", 1361, 1364, 1190, 8, 20, 10, 1372},
        {"Legend:", 1368, 1369, 1338, 8, 20, 10, 1370},
    };

    explicit CChartFontSettingDlg(QWidget* parent = nullptr);
    ~CChartFontSettingDlg() override;

    // The five faces, sizes and colours, the title's bold and italic and the label rotation.
    void LoadFrom(const CGraphObject& chart);
    void ApplyTo(CGraphObject& chart) const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeFace(int role);
    void OnDeltaposSize(int role);
    void OnAngle(int32_t angle);

    CHotFontCombo* FaceCombo(int role) const { return m_aRows[role].combo; }
    const chart_dialog::SpinEdit& Size(int role) const { return m_aRows[role].size; }
    CColorPickerButton* ColorPicker(int role) const { return m_aRows[role].picker; }
    QCheckBox* Bold() const { return m_pBold; }
    QCheckBox* Italic() const { return m_pItalic; }
    QRadioButton* AngleButton(int id) const;

    CString m_strTitleFont;
    CString m_strAxisTitleFont;
    CString m_strAxisLabelFont;
    CString m_strValueFont;
    CString m_strLegendFont;
    int32_t m_nTitleFontSize = 20;
    int32_t m_nAxisTitleFontSize = 15;
    int32_t m_nAxisLabelFontSize = 15;
    int32_t m_nValueFontSize = 12;
    int32_t m_nLegendFontSize = 10;
    COLORREF m_clrTitle = 0;
    COLORREF m_clrAxisTitle = 0;
    COLORREF m_clrAxisLabel = 0;
    COLORREF m_clrValueText = 0;
    COLORREF m_clrLegendText = 0;
    BOOL m_bTitleBold = FALSE;
    BOOL m_bTitleItalic = FALSE;
    int32_t m_nXLabelAngle = 0;   // 0, -90, -60, or -1 hidden

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    struct Row {
        CHotFontCombo* combo = nullptr;
        chart_dialog::SpinEdit size;
        CColorPickerButton* picker = nullptr;
    };
    Row m_aRows[kRoleCount];
    QCheckBox* m_pBold;
    QCheckBox* m_pItalic;
    QRadioButton* m_pAngle0;
    QRadioButton* m_pAngle90;
    QRadioButton* m_pAngle60;
    QRadioButton* m_pAngleHidden;
};

#pragma once
// "Table Font Selection": face, size, colour, bold and italic of the title, the column and
// row subheadings and the cell contents.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"
#include "table/dialogs/TableDialogControls.h"

class CColorPickerButton;
class CHotFontCombo;
class QCheckBox;

class CTableFontSelectionDlg : public CDialog {
public:
    static constexpr int IDD = 302;

    // Title (0), column subheading (1), row subheading (2), content (3).
    struct Font {
        CString face;
        int size = 0;
        COLORREF colour = 0;
        BOOL bold = FALSE;
        BOOL italic = FALSE;
    };
    // A row's label, control ids, spinner range and start, and constructor size.
    struct RowSpec {
        const char* label;
        int face, edit, spin, minimum, maximum, start, picker, bold, italic, size;
    };
    static constexpr RowSpec kRows[4] = {
        {"Title:", 1159, 1133, 1189, 10, 60, 20, 1008, 1136, 1354, 20},
        {"Column\nSubheading:", 1160, 1191, 1026, 10, 60, 15, 1004, 1137, 1355, 15},
        {"Row\nSubheading:", 1161, 1194, 1337, 10, 60, 15, 1005, 1139, 1357, 15},
        {"Content:", 1158, 1192, 1338, 10, 30, 13, 1193, 1138, 1356, 13},
    };

    explicit CTableFontSelectionDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // A font box's selection change: its text becomes the row's face.
    void OnSelChangeFace(int row);

    CHotFontCombo* FaceCombo(int row) const { return m_controls[row].face; }
    const SpinEdit& Size(int row) const { return m_controls[row].size; }
    CColorPickerButton* ColourPicker(int row) const { return m_controls[row].colour; }
    QCheckBox* BoldCheck(int row) const { return m_controls[row].bold; }
    QCheckBox* ItalicCheck(int row) const { return m_controls[row].italic; }

    Font m_fonts[4];

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void RefreshEdits();

    struct Controls {
        CHotFontCombo* face;
        SpinEdit size;
        CColorPickerButton* colour;
        QCheckBox* bold;
        QCheckBox* italic;
    };
    Controls m_controls[4];
};

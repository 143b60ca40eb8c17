#pragma once
// "Calendar Font Setting": face, bold, italic, size and colour of the month title, the
// weekday names and the day numbers.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

class CCalendarObject;
class CColorPickerButton;
class CHotFontCombo;
class QCheckBox;
class QLineEdit;
class QSpinBox;

class CCalendarFontDlg : public CDialog {
public:
    static constexpr int IDD = 545;

    // One row of the dialog: title (0), weekday (1), day (2).
    struct Row {
        CString face;
        BOOL bold = FALSE;
        BOOL italic = FALSE;
        int size = 0;
        COLORREF colour = 0;
    };
    // Control ids of a row: face combo, "Bold", "Italic", size edit, spin, colour picker, and the
    // spin's range and start.
    struct RowIds {
        int face, bold, italic, edit, spin, colour, minimum, maximum, start;
    };
    static constexpr RowIds kRowIds[3] = {
        {1381, 1382, 1383, 1376, 1189, 1373, 10, 60, 15},
        {1380, 1137, 1355, 1377, 1026, 1374, 10, 40, 12},
        {1379, 1138, 1356, 1378, 1337, 1375, 10, 40, 10},
    };

    explicit CCalendarFontDlg(QWidget* parent = nullptr);

    void LoadFrom(const CCalendarObject& calendar);
    void ApplyTo(CCalendarObject& calendar) const;

    CHotFontCombo* FaceCombo(int row) const { return m_controls[row].face; }
    QCheckBox* BoldBox(int row) const { return m_controls[row].bold; }
    QCheckBox* ItalicBox(int row) const { return m_controls[row].italic; }
    QLineEdit* SizeEdit(int row) const { return m_controls[row].edit; }
    QSpinBox* SizeSpin(int row) const { return m_controls[row].spin; }
    CColorPickerButton* ColourPicker(int row) const { return m_controls[row].colour; }

    // The dialog's own defaults before the command fills it: sizes 15, 12 and 11.
    Row m_rows[3] = {{CString(), FALSE, FALSE, 15, 0}, {CString(), FALSE, FALSE, 12, 0}, {CString(), FALSE, FALSE, 11, 0}};

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    struct Controls {
        CHotFontCombo* face;
        QCheckBox* bold;
        QCheckBox* italic;
        QLineEdit* edit;
        QSpinBox* spin;
        CColorPickerButton* colour;
    };
    Controls m_controls[3];
};

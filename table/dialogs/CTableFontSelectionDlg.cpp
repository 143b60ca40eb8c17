/*
 * Edits four fonts side by side, one grid row each, with the row index linking kRows, m_controls
 * and m_fonts. The constructor builds the rows from kRows, and OnInitDialog loads m_fonts into
 * them. Sizes, bold and italic travel through DoDataExchange in both directions, while a face is
 * stored as soon as it is picked.
 */
#include "table/dialogs/CTableFontSelectionDlg.h"

#include "platform/mfc/DataExchange.h"
#include "platform/ui/CColorPickerButton.h"
#include "platform/ui/CHotFontCombo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CTableFontSelectionDlg::CTableFontSelectionDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Table Font Selection"));
    auto* grid = new QGridLayout(this);
    for (int r = 0; r < 4; ++r) {
        const RowSpec& spec = kRows[r];
        // The sizes start from kRows here, so a caller that sets none gets these, and one that
        // assigns m_fonts before OnInitDialog replaces them.
        m_fonts[r].size = spec.size;
        Controls& c = m_controls[r];
        c.face = new CHotFontCombo;
        // The row is captured by value, so each callback keeps its own; it stores the size before
        // RefreshEdits reads it back.
        c.size = MakeSpinEdit(spec.minimum, spec.maximum, spec.start, [this, r](int pos) {
            m_fonts[r].size = pos;
            RefreshEdits();
        });
        c.colour = new CColorPickerButton(spec.picker);
        c.bold = new QCheckBox(QStringLiteral("Bold"));
        c.italic = new QCheckBox(QStringLiteral("Italic"));
        // Qt emits activated for a choice by the user and not for changes made by code, so setting
        // up the box does not reach OnSelChangeFace.
        connect(c.face, &QComboBox::activated, this, [this, r](int) { OnSelChangeFace(r); });
        grid->addWidget(new QLabel(QString::fromLatin1(spec.label)), r, 0);
        grid->addWidget(c.face, r, 1);
        grid->addWidget(SpinEditBox(c.size), r, 2);
        grid->addWidget(c.colour, r, 3);
        grid->addWidget(c.bold, r, 4);
        grid->addWidget(c.italic, r, 5);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 4, 0, 1, 6);
}

BOOL CTableFontSelectionDlg::OnInitDialog()
{
    for (int r = 0; r < 4; ++r) {
        Controls& c = m_controls[r];
        c.colour->SetColor(m_fonts[r].colour);
        c.face->m_strFace = m_fonts[r].face;
        c.face->FillFontList();
        // Set after the fill, so that the box ends up showing the stored face whatever the filling
        // leaves in it.
        c.face->setEditText(m_fonts[r].face.ToQString());
    }
    UpdateData(false);
    return TRUE;
}

void CTableFontSelectionDlg::OnSelChangeFace(int row) { m_fonts[row].face = CString(m_controls[row].face->currentText()); }

void CTableFontSelectionDlg::RefreshEdits()
{
    for (int r = 0; r < 4; ++r)
        m_controls[r].size.edit->setText(DDX_FormatInt(m_fonts[r].size));
}

void CTableFontSelectionDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int r = 0; r < 4; ++r) {
        Controls& c = m_controls[r];
        Font& f = m_fonts[r];
        DDX_Text(pDX, c.size.edit, f.size);
        int bold = f.bold ? 1 : 0, italic = f.italic ? 1 : 0;
        DDX_Check(pDX, c.bold, bold);
        DDX_Check(pDX, c.italic, italic);
        f.bold = bold != 0;
        f.italic = italic != 0;
        // The colour is read back only when saving, because OnInitDialog has already loaded it
        // into the picker.
        if (pDX->m_bSaveAndValidate)
            f.colour = c.colour->GetColor();
    }
}

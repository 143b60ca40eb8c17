/*
 * Edits the fonts of a calendar's title, weekday names and day numbers as three identical rows.
 * LoadFrom copies a calendar into m_rows, DoDataExchange moves each row to or from its controls,
 * and ApplyTo writes the rows to a calendar. Rows, control sets, labels and kRowIds share one
 * index, 0 title, 1 weekday and 2 day, so their order must stay the same everywhere.
 */
#include "calendar/CCalendarFontDlg.h"

#include "calendar/CCalendarObject.h"
#include "platform/mfc/DataExchange.h"
#include "platform/ui/CColorPickerButton.h"
#include "platform/ui/CHotFontCombo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

CCalendarFontDlg::CCalendarFontDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Calendar Font Setting"));
    auto* grid = new QGridLayout(this);
    const char* labels[] = {"Month Title:", "Weekday:", "Day:"};
    for (int r = 0; r < 3; ++r) {
        Controls& c = m_controls[r];
        const RowIds& ids = kRowIds[r];
        c.face = new CHotFontCombo;
        c.bold = new QCheckBox(QStringLiteral("Bold"));
        c.italic = new QCheckBox(QStringLiteral("Italic"));
        c.edit = new QLineEdit;
        c.edit->setFixedWidth(40);
        c.spin = new QSpinBox;
        c.spin->setRange(ids.minimum, ids.maximum);
        // Set before the signal is connected, so the start value does not reach the size edit.
        c.spin->setValue(ids.start);
        c.spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        c.spin->setFixedWidth(18);
        c.colour = new CColorPickerButton(ids.colour);
        // A click on the spin puts its position into the size edit.
        connect(c.spin, &QSpinBox::valueChanged, this, [this, r](int v) {
            m_controls[r].edit->setText(QString::number(v));
        });
        grid->addWidget(new QLabel(QString::fromLatin1(labels[r])), r, 0);
        grid->addWidget(c.face, r, 1);
        grid->addWidget(c.bold, r, 2);
        grid->addWidget(c.italic, r, 3);
        grid->addWidget(c.edit, r, 4);
        grid->addWidget(c.spin, r, 5);
        grid->addWidget(new QLabel(QStringLiteral("Color:")), r, 6);
        grid->addWidget(c.colour, r, 7);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 3, 0, 1, 8);
}

// The braces fill Row by position: face, bold, italic, size, colour. Reordering the fields of Row
// would put values in the wrong place here.
void CCalendarFontDlg::LoadFrom(const CCalendarObject& c)
{
    m_rows[0] = {c.m_strTitleFont, c.m_bTitleBold, c.m_bTitleItalic, c.m_nTitleFontSize, c.m_clrTitleText};
    m_rows[1] = {c.m_strWeekdayFont, c.m_bWeekdayBold, c.m_bWeekdayItalic, c.m_nWeekdayFontSize, c.m_clrWeekdayText};
    m_rows[2] = {c.m_strDayFont, c.m_bDayBold, c.m_bDayItalic, c.m_nDayFontSize, c.m_clrDayText};
}

// Takes the values from m_rows, so control edits count only once a saving DoDataExchange has
// stored them.
void CCalendarFontDlg::ApplyTo(CCalendarObject& c) const
{
    const Row& t = m_rows[0];
    const Row& w = m_rows[1];
    const Row& d = m_rows[2];
    c.m_strTitleFont = t.face;
    c.m_bTitleBold = t.bold;
    c.m_bTitleItalic = t.italic;
    c.m_nTitleFontSize = t.size;
    c.m_clrTitleText = t.colour;
    c.m_strWeekdayFont = w.face;
    c.m_bWeekdayBold = w.bold;
    c.m_bWeekdayItalic = w.italic;
    c.m_nWeekdayFontSize = w.size;
    c.m_clrWeekdayText = w.colour;
    c.m_strDayFont = d.face;
    c.m_bDayBold = d.bold;
    c.m_bDayItalic = d.italic;
    c.m_nDayFontSize = d.size;
    c.m_clrDayText = d.colour;
}

void CCalendarFontDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int r = 0; r < 3; ++r) {
        Controls& c = m_controls[r];
        Row& row = m_rows[r];
        if (!pDX->m_bSaveAndValidate) {
            c.face->m_strFace = row.face;
            c.face->FillFontList();
            // The text is set after the list is filled, so the stored face is what the combo shows
            // at the end.
            c.face->setEditText(row.face.ToQString());
            c.colour->SetColor(row.colour);
        } else {
            // The combo's text is the face, whether chosen from the list or typed.
            row.face = CString(c.face->currentText());
            row.colour = c.colour->GetColor();
        }
        // DDX_Check works on ints, so the flags take a detour through locals; after a load they
        // come back as plain 0 or 1.
        int bold = row.bold ? 1 : 0, italic = row.italic ? 1 : 0;
        DDX_Check(pDX, c.bold, bold);
        DDX_Check(pDX, c.italic, italic);
        row.bold = bold != 0;
        row.italic = italic != 0;
        // One call serves both directions. The spin is not read here, because its changes have
        // already been written into the edit.
        DDX_Text(pDX, c.edit, row.size);
    }
}

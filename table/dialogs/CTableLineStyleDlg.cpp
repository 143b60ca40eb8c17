/*
 * Edits the widths and styles of a table's lines and the shape of its title. The widths live in
 * spin edits and go through DoDataExchange, while a style or a shape is written to its member at
 * the moment it is chosen. OnInitDialog shows the stored values without changing them, so a style
 * or shape that the user does not touch keeps its exact code.
 */
#include "table/dialogs/CTableLineStyleDlg.h"

#include "platform/mfc/DataExchange.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/EditableCombo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The lists are sorted, so their positions are not the codes' order.
constexpr const char* kSortedStyles[] = {"Dash", "DashDot", "DashDotDot", "Dot", "Solid"};

// The box has to be editable because OnInitDialog shows the stored style with setEditText, which
// has no effect on a combo box without an edit field.
QComboBox* MakeStyleCombo()
{
    auto* combo = new QComboBox;
    MakeEditableWithoutCompletion(*combo);
    for (const char* name : kSortedStyles)
        combo->addItem(QString::fromLatin1(name));
    return combo;
}

}

CTableLineStyleDlg::CTableLineStyleDlg(QWidget* parent)
    : CDialog(parent), m_pVertStyle(MakeStyleCombo()), m_pHorzStyle(MakeStyleCombo())
{
    setWindowTitle(QStringLiteral("Table Title and Line Style Settings"));
    // Each of the three callbacks stores its width first, since RefreshEdits then rewrites the
    // edits from the members.
    m_border = MakeSpinEdit(1, 10, 1, [this](int pos) {
        m_nLineWidth = pos;
        RefreshEdits();
    });
    m_vert = MakeSpinEdit(1, 6, 1, [this](int pos) {
        m_nVertLineWidth = pos;
        RefreshEdits();
    });
    m_horz = MakeSpinEdit(1, 6, 1, [this](int pos) {
        m_nHorzLineWidth = pos;
        RefreshEdits();
    });
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Table Border Linewidth:")), 0, 0);
    grid->addWidget(SpinEditBox(m_border), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Inner Column Linestyle and Linewidth:")), 1, 0, 1, 3);
    grid->addWidget(m_pVertStyle, 2, 0);
    grid->addWidget(SpinEditBox(m_vert), 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Inner Row Linestyle and Linewidth:")), 3, 0, 1, 3);
    grid->addWidget(m_pHorzStyle, 4, 0);
    grid->addWidget(SpinEditBox(m_horz), 4, 1);
    auto* shapes = new QGroupBox(QStringLiteral("Title Shape"));
    auto* shapeRow = new QHBoxLayout(shapes);
    const char* shapeNames[] = {"Transparent", "Rectangle", "RoundRect"};
    for (int i = 0; i < 3; ++i) {
        m_pShapes[i] = new QRadioButton(QString::fromLatin1(shapeNames[i]));
        shapeRow->addWidget(m_pShapes[i]);
        // Stored on the click itself, as the shape is not part of DoDataExchange.
        connect(m_pShapes[i], &QRadioButton::clicked, this, [this, i] { m_nTitleShape = i; });
    }
    grid->addWidget(shapes, 5, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 6, 0, 1, 3);
    // Both boxes share one handler, so the box is captured along with the call to tell it which
    // style to store.
    for (QComboBox* combo : {m_pVertStyle, m_pHorzStyle})
        connect(combo, &QComboBox::activated, this, [this, combo](int p) { OnSelectStyle(combo, p); });
}

CString CTableLineStyleDlg::StyleName(int code)
{
    // Codes 1 to 4 must follow the order of kSortedStyles, because OnSelectStyle derives them from
    // the list position. Picking "Dot" at position 3 stores 4 and is shown as "Dot" again; "Solid"
    // at position 4 stores 5, which the default branch names "Solid".
    switch (code) {
    case 1:
        return CString("Dash");
    case 2:
        return CString("DashDot");
    case 3:
        return CString("DashDotDot");
    case 4:
        return CString("Dot");
    default:
        return CString("Solid");
    }
}

BOOL CTableLineStyleDlg::OnInitDialog()
{
    // Only the text is set and no item is chosen, so a stored 0 appears as "Solid" and stays 0
    // until the user picks a style.
    m_pVertStyle->setEditText(StyleName(m_nVertLineStyle).ToQString());
    m_pHorzStyle->setEditText(StyleName(m_nHorzLineStyle).ToQString());
    // Any shape other than 0 and 1 checks the third radio, which also keeps the index inside
    // m_pShapes. setChecked does not emit clicked, so a stored 7 stays 7.
    m_pShapes[m_nTitleShape == 0 ? 0 : m_nTitleShape == 1 ? 1 : 2]->setChecked(true);
    RefreshEdits();
    return TRUE;
}

void CTableLineStyleDlg::OnSelectStyle(QComboBox* combo, int position)
{
    // A negative position means that no entry was chosen, and the stored style is kept.
    if (position < 0)
        return;
    (combo == m_pVertStyle ? m_nVertLineStyle : m_nHorzLineStyle) = position + 1;
}

void CTableLineStyleDlg::RefreshEdits()
{
    m_border.edit->setText(DDX_FormatInt(m_nLineWidth));
    m_vert.edit->setText(DDX_FormatInt(m_nVertLineWidth));
    m_horz.edit->setText(DDX_FormatInt(m_nHorzLineWidth));
}

void CTableLineStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    // Only the widths are exchanged; the styles and the title shape are already in their members
    // by now.
    DDX_Text(pDX, m_border.edit, m_nLineWidth);
    DDX_Text(pDX, m_vert.edit, m_nVertLineWidth);
    DDX_Text(pDX, m_horz.edit, m_nHorzLineWidth);
}

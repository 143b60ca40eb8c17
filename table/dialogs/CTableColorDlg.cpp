/*
 * Drives ten colour pickers from one table that ties each control id to a label and a colour
 * member. OnInitDialog loads the pickers from the members, and each accepted choice goes straight
 * back through OnSelEndOk. The background style is also stored at once, while the three check
 * boxes pass through DoDataExchange. Colours and style can therefore have changed even if the
 * dialog is cancelled.
 */
#include "table/dialogs/CTableColorDlg.h"

#include "platform/ui/CColorPickerButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

// Row i describes m_pPickers[i], and the row order also fixes the place on the grid. The ids must
// stay distinct, because Picker and OnSelEndOk search by them. A new row also needs the array
// sizes and the loops over 10 raised.
const CTableColorDlg::PickerRow CTableColorDlg::kPickers[10] = {
    {1008, "Table Border Color:", &CTableColorDlg::m_clrLine},
    {1009, "Table Background Color:", &CTableColorDlg::m_clrFill},
    {1010, "Table Shadow Color:", &CTableColorDlg::m_clrShadow},
    {1637, "Title Background Color:", &CTableColorDlg::m_clrTitleFill},
    {1011, "Col-Subheading Fill Color:", &CTableColorDlg::m_clrColHeading},
    {1012, "Row-Subheading Fill Color:", &CTableColorDlg::m_clrRowHeading},
    {1004, "Inner Column Line Color:", &CTableColorDlg::m_clrVertLine},
    {1145, "Inner Row Line Color:", &CTableColorDlg::m_clrHorzLine},
    {1146, "Column/Row Fill Color1:", &CTableColorDlg::m_clrStripe1},
    {1147, " Column/Row Fill Color2:", &CTableColorDlg::m_clrStripe2},
};

CTableColorDlg::CTableColorDlg(QWidget* parent)
    : CDialog(parent), m_pStyle(new QComboBox), m_pShadow(new QCheckBox(QStringLiteral("Show Table Shadow:"))),
      m_pRowGradient(new QCheckBox(QStringLiteral("Gradient Fill Row:"))),
      m_pColumnGradient(new QCheckBox(QStringLiteral("Gradient Fill Column:")))
{
    setWindowTitle(QStringLiteral("Table Color Settings"));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 10; ++i) {
        // The button gets the row's id and passes an id to the callback, so a single handler can
        // serve all ten.
        m_pPickers[i] = new CColorPickerButton(kPickers[i].id);
        m_pPickers[i]->onSelEndOk = [this](int id) { OnSelEndOk(id); };
        // Two columns of five pickers, then the style and the flags.
        grid->addWidget(new QLabel(QString::fromLatin1(kPickers[i].label)), i % 5, i / 5 * 2);
        grid->addWidget(m_pPickers[i], i % 5, i / 5 * 2 + 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Table Background Style:")), 5, 0);
    grid->addWidget(m_pStyle, 5, 1);
    grid->addWidget(m_pShadow, 5, 2, 1, 2);
    grid->addWidget(m_pRowGradient, 6, 0, 1, 2);
    grid->addWidget(m_pColumnGradient, 6, 2, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 7, 0, 1, 4);
    // Stores the list position as the mode, so choosing "Transparent" stores 5. Filling the combo
    // in OnInitDialog does not emit activated and leaves the mode alone.
    connect(m_pStyle, &QComboBox::activated, this, [this](int p) {
        if (p >= 0)
            m_nGradientMode = p;
    });
}

// Returns null for an id that is not in the table, so callers need to check or pass a listed id.
CColorPickerButton* CTableColorDlg::Picker(int controlId) const
{
    for (int i = 0; i < 10; ++i)
        if (kPickers[i].id == controlId)
            return m_pPickers[i];
    return nullptr;
}

BOOL CTableColorDlg::OnInitDialog()
{
    // The member pointer is applied to this dialog: row 0 reads m_clrLine, row 1 m_clrFill and so
    // on.
    for (int i = 0; i < 10; ++i)
        m_pPickers[i]->SetColor(this->*kPickers[i].member);
    m_pStyle->clear();
    for (const char* style : kBackgroundStyles)
        m_pStyle->addItem(QString::fromLatin1(style));
    // "Transparent" (5), like any other value, shows no selection.
    m_pStyle->setCurrentIndex(m_nGradientMode >= 0 && m_nGradientMode <= 4 ? m_nGradientMode : -1);
    UpdateData(false);
    return TRUE;
}

// Copies the picker's colour into the member on the same table row; an unlisted id changes
// nothing.
void CTableColorDlg::OnSelEndOk(int controlId)
{
    for (int i = 0; i < 10; ++i)
        if (kPickers[i].id == controlId)
            this->*kPickers[i].member = m_pPickers[i]->GetColor();
}

void CTableColorDlg::DoDataExchange(CDataExchange* pDX)
{
    // The locals start from the members so that the exchange can show them, and are copied back
    // afterwards in both directions. Any nonzero flag is thereby normalised: a 2 becomes 1 even
    // when the dialog is only being filled.
    int shadow = m_bShadow ? 1 : 0, rows = m_bStripeGradient ? 1 : 0, columns = m_bColumnStripeGradient ? 1 : 0;
    DDX_Check(pDX, m_pShadow, shadow);
    DDX_Check(pDX, m_pRowGradient, rows);
    DDX_Check(pDX, m_pColumnGradient, columns);
    m_bShadow = shadow != 0;
    m_bStripeGradient = rows != 0;
    m_bColumnStripeGradient = columns != 0;
}

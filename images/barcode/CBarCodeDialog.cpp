/*
 * Asks for a barcode's kind, text, size and file name and hands them back in members. The
 * constructor builds the widgets, OnInitDialog sets the starting state, and UpdateData moves
 * values between fields and members through DoDataExchange. Handlers that change a member first
 * read the fields and then write them back, so typed input survives. OK closes the dialog only
 * when the text suits the chosen kind.
 */
#include "images/barcode/CBarCodeDialog.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The save dialog's filters and the extension each one appends.
constexpr const char* kBrowseFilter = "Bitmap image|*.bmp|JPEG image|*.jpg|PNG image|*.png|";
// The order follows the filters above, since OnBrowse picks the extension by the filter's
// position.
constexpr const char* kBrowseExtensions[] = {"bmp", "jpg", "png"};

} // namespace

CBarCodeDialog::CBarCodeDialog(QWidget* parent) : CDialog(parent), m_strFileName(DefaultFileName())
{
    setWindowTitle(QStringLiteral("BarCode Creation Dialog"));
    auto* grid = new QGridLayout(this);
    m_pEan13 = new QRadioButton(QStringLiteral("EAN-13"));
    m_pQrCode = new QRadioButton(QStringLiteral("QRcode"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_pEan13);
    modes->addButton(m_pQrCode);
    // Qt emits clicked for user clicks but not for setChecked, so OnInitDialog has to set the mode
    // itself.
    connect(m_pEan13, &QRadioButton::clicked, this, [this] { OnEan13(); });
    connect(m_pQrCode, &QRadioButton::clicked, this, [this] { OnQrCode(); });
    m_pText = new QLineEdit;
    m_pText->setMinimumWidth(260);
    m_pSize = new QLineEdit;
    m_pSize->setFixedWidth(48);
    m_pSpin = new CSpinButtonCtrl;
    m_pSpin->onPosChanged = [this](int position) { OnDeltaposSize(position); };
    m_pFileName = new QLineEdit;
    m_pBrowse = new QPushButton(QStringLiteral("..."));
    m_pBrowse->setFixedWidth(32);
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });

    grid->addWidget(m_pEan13, 0, 1);
    grid->addWidget(m_pQrCode, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Text:")), 1, 0);
    grid->addWidget(m_pText, 1, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Barcode size:")), 2, 0);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_pSize);
    sizeRow->addWidget(m_pSpin);
    sizeRow->addWidget(new QLabel(QStringLiteral("(QRcode:1-8)")));
    sizeRow->addStretch();
    grid->addLayout(sizeRow, 2, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("File name:")), 3, 0);
    grid->addWidget(m_pFileName, 3, 1, 1, 3);
    grid->addWidget(m_pBrowse, 3, 4);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnClickedOk(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 4, 0, 1, 5);
}

CString CBarCodeDialog::DefaultFileName() { return CString(QDir::tempPath() + QStringLiteral("/temp.bmp")); }

// Needs exactly 13 characters, each from '0' to '9'; digits of other scripts, spaces and hyphens
// fail.
bool CBarCodeDialog::IsEan13Code(const QString& text)
{
    if (text.size() != 13)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

BOOL CBarCodeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Every opening starts in EAN-13 mode, whatever m_nMode held before.
    m_pEan13->setChecked(true);
    m_nMode = 0;
    m_pSpin->SetBuddy(m_pSize);
    m_pSpin->SetRange(1, 8);
    m_pSpin->SetPos(m_nSize);
    // Comes last so that the fields show the members, including a text or file name set before the
    // dialog opened.
    UpdateData(FALSE);
    return TRUE;
}

void CBarCodeDialog::OnDeltaposSize(int position)
{
    // Reading first saves what was typed in the other fields, which the write below would
    // otherwise overwrite. The new position is stored after the read, because the read also fills
    // m_nSize from the old field.
    UpdateData(TRUE);
    m_nSize = position;
    UpdateData(FALSE);
}

void CBarCodeDialog::OnBrowse()
{
    // Takes in the typed text and size, so that the write at the end does not undo them.
    UpdateData(TRUE);
    CFileDialog dialog(FALSE, CString(), CString(), OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       CString(kBrowseFilter), this);
    dialog.m_ofn.nFilterIndex = 1;
    if (dialog.DoModal() != IDOK)
        return;
    // Filter positions count from 1: filter 2 turns the name "code" into "code.jpg". Any position
    // outside 1 to 3 falls back to bmp.
    const DWORD index = dialog.m_ofn.nFilterIndex;
    const char* extension = index >= 1 && index <= 3 ? kBrowseExtensions[index - 1] : kBrowseExtensions[0];
    // The filter's extension is appended even to a name that already ends in one.
    m_strFileName = CString(dialog.GetPathName().ToQString() + QLatin1Char('.') + QLatin1String(extension));
    UpdateData(FALSE);
}

void CBarCodeDialog::OnClickedOk()
{
    // If a field cannot be read, the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    // Mode 1 takes any text, an empty one included; the others need the 13 digits, and a refusal
    // leaves the dialog open after the message.
    if (m_nMode == 1 || IsEan13Code(m_strText.ToQString())) {
        EndDialog(IDOK);
        return;
    }
    AfxMessageBox(CString("Barcode is incorrect, Please enter 13 digits!"), MB_OK);
}

// The same three lines serve both directions; pDX decides whether fields are read or written.
void CBarCodeDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pText, m_strText);
    DDX_Text(pDX, m_pSize, m_nSize);
    DDX_Text(pDX, m_pFileName, m_strFileName);
}

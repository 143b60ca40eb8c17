#include "libraries/CXCharMap.h"

#include "core/AppFolder.h"
#include "core/LibraryRecordFiles.h"
#include "libraries/CXCharGrid.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/Profile.h"
#include "core/ViewProfileKeys.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kSymbolSetCount = QStringLiteral("SYMBOLSET");
QString SymbolSetKey(int i) { return QStringLiteral("SYMBOLSET_%1").arg(i); }

// Where the controls of the dialog template lie.
constexpr QRect kListRect(12, 30, 150, 330);
constexpr QPoint kGridCorner(176, 30);
constexpr QRect kSampleRect(644, 30, 110, 110);

} // namespace

const CStringArray& CXCharMap::BuiltInSymbolSets()
{
    static const CStringArray faces = [] {
        CStringArray a;
        for (const char* face : {"Symbol", "Webdings", "Wingdings", "Wingdings 2", "Wingdings 3"})
            a.Add(CString(face));
        return a;
    }();
    return faces;
}

CXCharMap::CXCharMap(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Symbols"));
    auto* setLabel = new QLabel(QStringLiteral("Symbol Set:"), this);
    setLabel->move(12, 10);
    m_lstSymbolSets = new QListWidget(this);
    m_lstSymbolSets->setObjectName(QStringLiteral("1095"));
    m_lstSymbolSets->setGeometry(kListRect);
    m_pAdd = new QPushButton(QStringLiteral("Add"), this);
    m_pAdd->setObjectName(QStringLiteral("1432"));
    m_pAdd->setGeometry(12, 368, 72, 26);
    m_pRemove = new QPushButton(QStringLiteral("Remove"), this);
    m_pRemove->setObjectName(QStringLiteral("1431"));
    m_pRemove->setGeometry(90, 368, 72, 26);
    m_pPlaceholder = new QWidget(this);
    m_pPlaceholder->setObjectName(QStringLiteral("1349"));
    m_pPlaceholder->setGeometry(kGridCorner.x(), kGridCorner.y(), 4, 4);
    auto* sampleLabel = new QLabel(QStringLiteral("Selected Symbol:"), this);
    sampleLabel->move(kSampleRect.x(), 10);
    m_btnSample.setParent(this);
    m_btnSample.setGeometry(kSampleRect);
    auto* indexLabel = new QLabel(QStringLiteral("Index:"), this);
    indexLabel->move(kSampleRect.x(), 156);
    m_pIndex = new QLineEdit(this);
    m_pIndex->setObjectName(QStringLiteral("1133"));
    m_pIndex->setGeometry(kSampleRect.x(), 176, kSampleRect.width(), 24);
    m_pSave = new QPushButton(QStringLiteral("Save"), this);
    m_pSave->setObjectName(QStringLiteral("1794"));
    m_pSave->setGeometry(kSampleRect.x(), 208, kSampleRect.width(), 26);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(kSampleRect.x(), 424, kSampleRect.width(), 26);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(kSampleRect.x(), 456, kSampleRect.width(), 26);
    setFixedSize(770, 500);

    QObject::connect(m_lstSymbolSets, &QListWidget::itemSelectionChanged, this, [this] { OnSymbolSetChanged(); });
    QObject::connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAddFont(); });
    QObject::connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemoveFont(); });
    QObject::connect(m_pSave, &QPushButton::clicked, this, [this] { OnSaveSymbol(); });
    QObject::connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

CXCharMap::~CXCharMap() = default;

void CXCharMap::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, m_pIndex, m_nIndex); }

void CXCharMap::LoadSymbolSets()
{
    m_astrSymbolSets.RemoveAll();
    m_nSymbolSets = GetProfileInt(kSectionSetting, kSymbolSetCount, kBuiltInSets);
    // A count of 5 stands for the built-in set, unless the user's five faces are stored.
    QStringList faces;
    for (int i = 1; i <= m_nSymbolSets && i <= 1000; ++i) {
        const QString face = GetProfileString(kSectionSetting, SymbolSetKey(i));
        if (!face.isEmpty())
            faces << face;
    }
    if (m_nSymbolSets == kBuiltInSets && faces.size() != kBuiltInSets)
        return;
    for (const QString& face : faces)
        m_astrSymbolSets.Add(CString(face));
}

void CXCharMap::SaveSymbolSets()
{
    const int n = m_lstSymbolSets->count();
    if (n == 0)
        return;
    WriteProfileInt(kSectionSetting, kSymbolSetCount, n);
    for (int i = 1; i <= n; ++i)
        WriteProfileString(kSectionSetting, SymbolSetKey(i), m_lstSymbolSets->item(i - 1)->text());
}

BOOL CXCharMap::OnInitDialog()
{
    CDialog::OnInitDialog();
    LoadSymbolSets();
    m_lstSymbolSets->clear();
    const CStringArray& faces = m_astrSymbolSets.IsEmpty() ? BuiltInSymbolSets() : m_astrSymbolSets;
    for (int i = 0; i < faces.GetSize(); ++i)
        m_lstSymbolSets->addItem(faces.GetAt(i).ToQString());
    m_pGrid = std::make_unique<CXCharGrid>(this);
    m_pGrid->CreateGridWindow(m_pPlaceholder->pos(), [this](int notification, int row, int column) {
        if (notification == CXCharGrid::kLeftClicked || notification == CXCharGrid::kRightClicked)
            OnCellClicked(row, column);
    });
    OnSymbolSetChanged();
    return TRUE;
}

void CXCharMap::OnSymbolSetChanged()
{
    const QList<QListWidgetItem*> selected = m_lstSymbolSets->selectedItems();
    if (selected.isEmpty())
        return;
    m_strFontName = CString(selected.first()->text());
    m_btnSample.SetFontName(m_strFontName);
    if (m_pGrid)
        m_pGrid->SetFontName(m_strFontName);
    update();
}

void CXCharMap::OnCellClicked(int row, int column) { m_btnSample.SetCharacter(column + 16 * row + 33); }

void CXCharMap::OnAddFont()
{
    CFileDialog dialog(TRUE, CString(), CString(), OFN_HIDEREADONLY, CString("TTF File|*.*|"), this);
    dialog.m_ofn.lpstrInitialDir = CString("C:\\Windows\\Fonts\\");
    if (dialog.DoModal() != IDOK)
        return;
    QString name = dialog.GetFileName().ToQString();
    if (name.endsWith(QStringLiteral(".TTF")) || name.endsWith(QStringLiteral(".ttf")))
        name.chop(4);
    m_lstSymbolSets->addItem(name);
}

void CXCharMap::OnRemoveFont()
{
    const QList<QListWidgetItem*> selected = m_lstSymbolSets->selectedItems();
    if (selected.isEmpty())
        return;
    delete selected.first();
    OnSymbolSetChanged();
}

void CXCharMap::OnSaveSymbol()
{
    UpdateData(true);
    if (m_strSymbolFile.IsEmpty()) {
        const QString start = AppPathForWrite(QStringLiteral("\\Symbols\\Animal.sbm"));
        CFileDialog dialog(FALSE, CString(), CString(start), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           CString("TTF File|*.*|"), this);
        dialog.m_ofn.lpstrInitialDir = CString(QFileInfo(start).absolutePath());
        if (dialog.DoModal() != IDOK)
            return;
        // The whole path: later saves of the run go to this very file.
        m_strSymbolFile = dialog.GetPathName();
    }
    // The record gets the outline of the sample as it is now, never one left from before.
    if (!m_btnSample.DrawSample(nullptr)) {
        AfxMessageBox(CString("This character has no outline that can be saved as a symbol."));
        return;
    }
    g_symbolRecord.id = m_nIndex;
    if (!AppendSymbolRecord(m_strSymbolFile))
        AfxMessageBox(CString(QStringLiteral("The symbol could not be saved to %1.").arg(m_strSymbolFile.ToQString())));
}

void CXCharMap::OnOK()
{
    if (m_pGrid) {
        m_nLeftRow = m_pGrid->m_nLeftRow;
        m_nLeftCol = m_pGrid->m_nLeftCol;
        m_nRightRow = m_pGrid->m_nRightRow;
        m_nRightCol = m_pGrid->m_nRightCol;
    }
    SaveSymbolSets();
    EndDialog(IDOK);
}

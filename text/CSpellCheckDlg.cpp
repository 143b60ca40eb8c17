#include "text/CSpellCheckDlg.h"

#include "chart/CGraphObject.h"
#include "core/ObjectStyleTypes.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/spelling/SpellEngine.h"
#include "table/CTableObject.h"
#include "text/CTextObject.h"
#include "text/SpellingCorrections.h"
#include "core/CPageViewServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr const char* kMainLexFiles = "ssceam.tlx,ssceam2.clx,accent.tlx,tech.tlx";
constexpr const char* kUserLexFiles = "userdic.tlx,correct.tlx";
constexpr const char* kRegTreeName = "SoftwareZelto 1.0ZeltoSpelling";

QString& LexFolderOverride()
{
    static QString folder;
    return folder;
}

// The engine takes 8-bit strings of at most 255 bytes.
QByteArray EightBit(const QString& s) { return s.toLocal8Bit().left(255); }

} // namespace

CSpellCheckDlg::CSpellCheckDlg(CPageViewServices* view, QWidget* parent) : CDialog(parent), m_pView(view)
{
    setWindowTitle(QStringLiteral("Spell Checker"));
    auto* grid = new QGridLayout(this);
    m_pStart = new QPushButton(QStringLiteral("Start"), this);
    m_pStop = new QPushButton(QStringLiteral("Stop"), this);
    auto* option = new QPushButton(QStringLiteral("Option"), this);
    auto* dictionary = new QPushButton(QStringLiteral("Dictionary"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setDefault(true);
    grid->addWidget(m_pStart, 0, 0);
    grid->addWidget(m_pStop, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Result:"), this), 1, 0);
    m_editResult = new QTextEdit(this);
    m_editResult->setAcceptRichText(false);
    m_editResult->setMinimumSize(396, 257);
    grid->addWidget(m_editResult, 2, 0, 1, 4);
    grid->addWidget(option, 3, 0);
    grid->addWidget(dictionary, 3, 1);
    grid->addWidget(close, 3, 3);
    connect(m_pStart, &QPushButton::clicked, this, [this] { OnStart(); });
    connect(m_pStop, &QPushButton::clicked, this, [this] { OnStop(); });
    connect(option, &QPushButton::clicked, this, [this] { OnOption(); });
    connect(dictionary, &QPushButton::clicked, this, [this] { OnDictionary(); });
    connect(close, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
}

void CSpellCheckDlg::SetLexiconFolder(const QString& folder) { LexFolderOverride() = folder; }

QString CSpellCheckDlg::LexiconFolder()
{
    if (!LexFolderOverride().isEmpty())
        return LexFolderOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lex")) + QChar('/');
}

void CSpellCheckDlg::OnOption() { SSCE_OptionsDlg(this); }
void CSpellCheckDlg::OnDictionary() { SSCE_EditLexDlg(this); }

bool CSpellCheckDlg::CheckText(QString& text)
{
    m_editResult->setPlainText(text);
    // The edit shows the text in its own form: only the words the engine changed come back.
    const QString shown = m_editResult->toPlainText();
    if (SSCE_CheckCtrlDlgTmplt(this, m_editResult, 0, 0, 0, 0, 0, 0) < 0)
        return false;
    const QString corrected = ApplySpellingCorrections(text, shown, m_editResult->toPlainText());
    if (corrected == text)
        return false;
    text = corrected;
    ++m_nTextsChanged;
    return true;
}

void CSpellCheckDlg::OnStart()
{
    const QByteArray folder = EightBit(LexiconFolder());
    SSCE_SetAutoCorrect(1);
    SSCE_SetRegTreeName(kRegTreeName);
    SSCE_SetMainLexFiles(kMainLexFiles);
    SSCE_SetUserLexFiles(kUserLexFiles);
    SSCE_SetMainLexPath(folder.constData());
    SSCE_SetUserLexPath(folder.constData());
    if (!m_pView)
        return;
    CObList& objects = m_pView->GetObjects();
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        auto* object = static_cast<CDiagramObject*>(objects.GetNext(pos));
        if (object)
            CheckObject(*object);
        if (m_bStop == 1)
            break;
    }
}

void CSpellCheckDlg::CheckObject(CDiagramObject& object)
{
    switch (object.m_nKind) {
    case OBJ_TEXT: {
        auto& text = static_cast<CTextObject&>(object);
        if (text.m_nTextMode == 3)
            return; // HTML text is not offered to the engine
        QString s = text.m_strText.ToQString();
        if (CheckText(s))
            text.m_strText = CString(s);
        return;
    }
    case OBJ_TABLE: {
        const int before = m_nTextsChanged;
        CheckTable(object);
        if (m_nTextsChanged != before)
            static_cast<CTableObject&>(object).NoteEdit();
        return;
    }
    case OBJ_CHART: CheckChart(object); return;
    default: return;
    }
}

void CSpellCheckDlg::CheckTable(CDiagramObject& object)
{
    auto& table = static_cast<CTableObject&>(object);
    QString title = table.m_strTitle.ToQString();
    if (CheckText(title))
        table.m_strTitle = CString(title);
    // Fixed fields take the corrected text cut to their size.
    if (table.m_pColumns)
        for (int32_t c = 0; c < table.m_nColumns; ++c) {
            QString s = FixedText(table.m_pColumns[c].szName);
            if (CheckText(s))
                CopyToFixed(table.m_pColumns[c].szName, s);
            if (m_bStop == 1)
                return;
        }
    if (table.m_pRows)
        for (int32_t r = 0; r < table.m_nRows; ++r) {
            QString s = FixedText(table.m_pRows[r].szName);
            if (CheckText(s))
                CopyToFixed(table.m_pRows[r].szName, s);
            if (m_bStop == 1)
                return;
        }
    for (int32_t r = 0; r < table.m_nRows; ++r)
        for (int32_t c = 0; c < table.m_nColumns; ++c)
            if (TableCellRecord* cell = table.CellAt(r, c)) {
                QString s = FixedText(cell->szText);
                if (CheckText(s))
                    CopyToFixed(cell->szText, s);
            }
}

void CSpellCheckDlg::CheckChart(CDiagramObject& object)
{
    auto& chart = static_cast<CGraphObject&>(object);
    QString title = chart.m_strTitle.ToQString();
    if (CheckText(title))
        chart.m_strTitle = CString(title);
    const int categories = std::min<int>(chart.m_nCategories, int(chart.m_astrCategories.GetSize()));
    for (int i = 0; i < categories; ++i) {
        QString s = chart.m_astrCategories[i].ToQString();
        if (CheckText(s))
            chart.m_astrCategories[i] = CString(s);
    }
    const int series = std::clamp<int>(chart.m_nSeries, 0, int(std::size(chart.m_series)));
    for (int i = 0; i < series; ++i) {
        char16_t (&name)[ChartSeries::kNameLength] = chart.m_series[i].szName;
        QString s = FixedText(name, ChartSeries::kNameLength);
        if (CheckText(s))
            CopyToFixed(name, s);
    }
}

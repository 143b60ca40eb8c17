#include "text/CHTMLTextDlg.h"

#include "platform/io/BoundedFile.h"
#include "platform/io/Windows1252.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CColorDialog.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/CFontDialog.h"
#include "platform/mfc/ReplaceableHook.h"
#include "text/CHtmlEditCtrlEx.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The toolbar in its order (position 11 is a separator): command, caption, tool tip, and
// the editing command it runs directly (0: its own handler).
struct ToolbarItem {
    int position;
    int id;
    const char* caption;
    const char* tip;
    int editCommand;
};
static constexpr ToolbarItem kToolbar[] = {
    {1, CHTMLTextDlg::ID_BOLD, "B", "Bold", IDM_BOLD},
    {2, CHTMLTextDlg::ID_ITALIC, "I", "Italic", IDM_ITALIC},
    {3, CHTMLTextDlg::ID_UNDERLINE, "U", "Underline", IDM_UNDERLINE},
    {4, CHTMLTextDlg::ID_TEXT_COLOR, "Color", "Text Color", 0},
    {5, CHTMLTextDlg::ID_FONT_NAME, "Font", "Font", 0},
    {6, CHTMLTextDlg::ID_COPY, "Copy", "Copy", IDM_COPY},
    {7, CHTMLTextDlg::ID_PASTE, "Paste", "Paste", 0},
    {8, CHTMLTextDlg::ID_CUT, "Cut", "Cut", IDM_CUT},
    {9, CHTMLTextDlg::ID_SUPERSCRIPT, "x\u00B2", "Superscript", IDM_SUPERSCRIPT},
    {10, CHTMLTextDlg::ID_SUBSCRIPT, "x\u2082", "Subscript", IDM_SUBSCRIPT},
    {12, CHTMLTextDlg::ID_CLEAR_FORMAT, "Clear", "Clear Formatting", 0},
    {13, CHTMLTextDlg::ID_OPEN, "Open", "Open Text File", 0},
};

const ToolbarItem* FindToolbarItem(int id)
{
    for (const ToolbarItem& item : kToolbar)
        if (item.id == id)
            return &item;
    return nullptr;
}

const QString kOnlyTextNote = QStringLiteral("HTML format only support text, do not support CSS and Image.");

} // namespace

CHTMLTextDlg::SymbolChooser CHTMLTextDlg::SetSymbolChooser(SymbolChooser chooser)
{
    return ReplaceHook(std::move(chooser));
}

CHTMLTextDlg::CHTMLTextDlg(QWidget* parent)
    : CDialog(parent), m_pToolBar(new QToolBar(this)), m_pEditor(new CHtmlEditCtrlEx(this))
{
    setWindowTitle(QStringLiteral("HTMLText Editor"));
    m_strFontFace = CString("Arial");
    auto* layout = new QVBoxLayout(this);

    m_pToolBar->setObjectName(QString::number(IDR_TOOLBAR));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    int position = 1;
    for (const ToolbarItem& item : kToolbar) {
        for (; position < item.position; ++position)
            m_pToolBar->addSeparator();
        QAction* action = m_pToolBar->addAction(QString::fromUtf8(item.caption));
        action->setToolTip(QString::fromUtf8(item.tip));
        action->setStatusTip(QString::fromUtf8(item.tip));
        action->setObjectName(QString::number(item.id));
        QFont font = action->font();
        font.setBold(item.id == ID_BOLD);
        font.setItalic(item.id == ID_ITALIC);
        font.setUnderline(item.id == ID_UNDERLINE);
        action->setFont(font);
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[id] = action;
        ++position;
    }
    layout->addWidget(m_pToolBar);

    m_pEditor->setObjectName(QString::number(IDC_EDITOR_FRAME));
    m_pEditor->m_bContextMenu = TRUE;
    m_pEditor->setMinimumSize(520, 300);
    layout->addWidget(m_pEditor, 1);

    auto* row = new QHBoxLayout;
    const auto addButton = [&](int id, const QString& caption, auto handler) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::number(id));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        m_buttons[id] = button;
        row->addWidget(button);
        return button;
    };
    row->addWidget(new QLabel(QStringLiteral("Symbols:"), this));
    for (const SymbolButton& symbol : kSymbolButtons) {
        const int id = symbol.id;
        addButton(id, QString(), [this, id] { OnSymbol(id); })->setFixedWidth(32);
    }
    addButton(IDC_MORE_SYMBOLS, QStringLiteral("More..."), [this] { OnMoreSymbols(); });
    row->addStretch(1);
    addButton(IDOK, QStringLiteral("OK"), [this] { accept(); });
    addButton(IDCANCEL, QStringLiteral("Cancel"), [this] { reject(); });
    layout->addLayout(row);
}

QAction* CHTMLTextDlg::ToolbarAction(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

QPushButton* CHTMLTextDlg::Button(int id) const
{
    const auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

BOOL CHTMLTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LoadIntoControl(m_strHtml.ToQString());
    for (const SymbolButton& symbol : kSymbolButtons)
        m_buttons[symbol.id]->setText(QString(QChar(symbol.character)));
    m_buttons[IDC_MORE_SYMBOLS]->setEnabled(bool(HookSlot<SymbolChooser>()));
    UpdateData(false);
    m_pEditor->setFocus();
    return TRUE;
}

void CHTMLTextDlg::LoadIntoControl(const QString& source)
{
    QString text = source;
    // A UTF-8 byte-order mark read one byte a character.
    if (text.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        text.remove(0, 3);
    AfxMessageBox(CString(kOnlyTextNote));
    m_pEditor->SetDocumentHTML(CString(text));
}

QString CHTMLTextDlg::DecodeTextFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return DecodeWindows1252(bytes.constData(), bytes.size());
}

QString CHTMLTextDlg::ReadHtml() const
{
    CString html;
    m_pEditor->GetDocumentHTML(html);
    return html.ToQString();
}

void CHTMLTextDlg::OnOK()
{
    const QString html = ReadHtml();
    if (html.size() > kMaxHtmlLength) {
        AfxMessageBox(CString("Text is too long to fit in one TextObject, please make it shorter."));
        return;
    }
    m_strHtml = CString(html);
    CDialog::OnOK();
}

bool CHTMLTextDlg::RunEditCommand(int cmdId, const QVariant& value)
{
    if (!(m_pEditor->QueryStatus(cmdId) & OLECMDF_ENABLED))
        return false;
    return m_pEditor->ExecCommand(cmdId, value);
}

void CHTMLTextDlg::OnCommand(int id)
{
    const ToolbarItem* item = FindToolbarItem(id);
    if (!item)
        return;
    if (item->editCommand) {
        RunEditCommand(item->editCommand);
        return;
    }
    switch (id) {
    case ID_TEXT_COLOR: OnTextColor(); break;
    case ID_FONT_NAME: OnFontName(); break;
    case ID_PASTE: OnPaste(); break;
    case ID_CLEAR_FORMAT: OnClearFormat(); break;
    case ID_OPEN: OnOpenTextFile(); break;
    default: break;
    }
}

void CHTMLTextDlg::OnTextColor()
{
    if (!(m_pEditor->QueryStatus(IDM_FORECOLOR) & OLECMDF_ENABLED))
        return;
    CColorDialog dialog(0, 0, this);
    if (dialog.DoModal() != IDOK)
        return;
    RunEditCommand(IDM_FORECOLOR, ColorrefToQColor(dialog.GetColor()));
}

void CHTMLTextDlg::OnFontName()
{
    if (!(m_pEditor->QueryStatus(IDM_FONTNAME) & OLECMDF_ENABLED))
        return;
    LOGFONT lf;
    const QString face = m_pEditor->GetFontFace().left(31);
    for (qsizetype i = 0; i < face.size(); ++i)
        lf.lfFaceName[i] = face[i].unicode();
    lf.lfWeight = FW_NORMAL;
    CFontDialog dialog(&lf, CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT, this);
    if (dialog.DoModal() != IDOK)
        return;
    RunEditCommand(IDM_FONTNAME, dialog.GetFaceName().ToQString());
}

void CHTMLTextDlg::OnPaste()
{
    if (!RunEditCommand(IDM_PASTE))
        return;
    if (ReadHtml().size() > kMaxHtmlLength)
        AfxMessageBox(CString("Text is too long to fit in one Text object, please make it shorter."));
}

void CHTMLTextDlg::OnClearFormat()
{
    RunEditCommand(IDM_SELECTALL);
    RunEditCommand(IDM_REMOVEFORMAT);
    update();
    m_bFormatCleared = TRUE;
}

void CHTMLTextDlg::OnOpenTextFile()
{
    CFileDialog dialog(TRUE, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       CString("TEXT files (*.txt)|*.txt|All Files (*.*)|*.*||"), this);
    if (dialog.DoModal() != IDOK)
        return;
    const QString path = dialog.GetPathName().ToQString();
    const QFileInfo info(path);
    if (info.isFile() && info.size() > kMaxTextFileSize) {
        AfxMessageBox(CString("The file is too large to be loaded as text."));
        return;
    }
    QFile file;
    if (!OpenBoundedFile(file, path, kMaxTextFileSize))
        return;
    LoadIntoControl(DecodeTextFile(file.readAll()));
}

void CHTMLTextDlg::InsertAtCaret(const QString& text)
{
    QTextCursor cursor = m_pEditor->textCursor();
    cursor.insertText(text);
    m_pEditor->setTextCursor(cursor);
    m_pEditor->setFocus();
}

void CHTMLTextDlg::OnSymbol(int id)
{
    for (const SymbolButton& symbol : kSymbolButtons)
        if (symbol.id == id)
            InsertAtCaret(QString(QChar(symbol.character)));
}

void CHTMLTextDlg::OnMoreSymbols()
{
    const SymbolChooser chooser = HookSlot<SymbolChooser>();
    QString character;
    if (chooser && chooser(this, character) && !character.isEmpty())
        InsertAtCaret(character);
}

/*
 * Checks the words of a text edit against Hunspell dictionaries and replaces them as the user
 * decides. The setters only store settings and discard what was loaded; Load builds the dictionary
 * on the first check that needs it, from the main folder or the system folder, and adds the user's
 * words. CheckCtrl walks the text, applies the Change All words, asks IsKnown about the others and
 * opens CSpellWordDlg for those that fail. Added words go both to the loaded dictionary and to the
 * user lexicon file, which EditLexDlg edits as a whole.
 */
#include "platform/spelling/HunspellEngine.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Profile.h"
#include "platform/spelling/CSpellWordDlg.h"

#include <hunspell/hunspell.hxx>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Lexicon files larger than this are not read.
constexpr qint64 kMaxLexiconBytes = 64 * 1024 * 1024;
constexpr qint64 kMaxUserLexiconBytes = 4 * 1024 * 1024;

// One static value, shared by all engines.
QString& SystemFolder()
{
    static QString folder = QStringLiteral("/usr/share/hunspell");
    return folder;
}

// Splits at commas and drops empty entries: "a.tlx, b.tlx" gives "a.tlx" and "b.tlx". Null gives
// an empty list.
QStringList SplitList(const char* files)
{
    QStringList list;
    for (const QString& f : QString::fromLocal8Bit(files ? files : "").split(QChar(','), Qt::SkipEmptyParts))
        list << f.trimmed();
    return list;
}

// The folder as the program names it ("...\lex\"), with either slash.
QString Folder(const char* path)
{
    QString s = QString::fromLocal8Bit(path ? path : "");
    s.replace(QChar('\\'), QChar('/'));
    return s;
}

bool IsReadableLexicon(const QString& path, qint64 limit)
{
    // A missing path or a folder fails isFile, so callers need no separate existence check.
    const QFileInfo info(path);
    return info.isFile() && info.size() <= limit;
}

// The .dic/.aff pairs of a folder, in name order.
std::vector<std::pair<QString, QString>> PairsIn(const QString& folder)
{
    std::vector<std::pair<QString, QString>> pairs;
    if (folder.isEmpty())
        return pairs;
    const QDir dir(folder);
    for (const QString& dic : dir.entryList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name)) {
        // Cuts the four characters of ".dic": "en_GB.dic" becomes "en_GB", which leads to
        // "en_GB.aff". A dictionary whose partner is missing or too large is left out.
        const QString base = dic.left(dic.size() - 4);
        const QString aff = dir.filePath(base + QStringLiteral(".aff"));
        const QString dicPath = dir.filePath(dic);
        if (IsReadableLexicon(aff, kMaxLexiconBytes) && IsReadableLexicon(dicPath, kMaxLexiconBytes))
            pairs.emplace_back(aff, dicPath);
    }
    return pairs;
}

} // namespace

// Defined here and not in the header, where Hunspell is only declared: the unique_ptr needs the
// complete type to destroy it.
HunspellEngine::HunspellEngine() = default;
HunspellEngine::~HunspellEngine() = default;

// An engine that has already loaded its dictionary keeps it until that is discarded, since Load
// returns early.
void HunspellEngine::SetSystemDictionaryFolder(const QString& folder) { SystemFolder() = folder; }

// Makes the next Load start from the current settings. The Ignore All and Change All words go too,
// so each lexicon setter also ends the user's earlier decisions.
void HunspellEngine::Reset()
{
    m_pHunspell.reset();
    m_ignoreAll.clear();
    m_changeAll.clear();
}

void HunspellEngine::SetRegTreeName(const char* name)
{
    // Reads the two options at once, with 1 (on) as the default for a value that is not stored.
    // The dictionary does not depend on them, so it stays loaded.
    m_strRegTree = QString::fromLocal8Bit(name ? name : "");
    m_bIgnoreUppercase = GetProfileInt(m_strRegTree, QStringLiteral("IgnoreUppercase"), 1) != 0;
    m_bIgnoreWithDigits = GetProfileInt(m_strRegTree, QStringLiteral("IgnoreWithDigits"), 1) != 0;
}

void HunspellEngine::SetMainLexFiles(const char* files)
{
    m_mainFiles = SplitList(files);
    Reset();
}

void HunspellEngine::SetUserLexFiles(const char* files)
{
    m_userFiles = SplitList(files);
    Reset();
}

void HunspellEngine::SetMainLexPath(const char* path)
{
    m_strMainPath = Folder(path);
    Reset();
}

void HunspellEngine::SetUserLexPath(const char* path)
{
    m_strUserPath = Folder(path);
    Reset();
}

QString HunspellEngine::UserLexiconPath() const
{
    if (m_strUserPath.isEmpty())
        return QString();
    // The first listed user file receives the words; with no list the name is "userdic.tlx". A
    // folder "/home/u/lex/" then gives "/home/u/lex/userdic.tlx".
    const QString name = m_userFiles.isEmpty() ? QStringLiteral("userdic.tlx") : m_userFiles.first();
    return QDir(m_strUserPath).filePath(name);
}

QStringList HunspellEngine::ReadUserWords() const
{
    QStringList words;
    const QString path = UserLexiconPath();
    // No user folder, a missing file and one over the size limit all read as an empty word list.
    if (path.isEmpty() || !IsReadableLexicon(path, kMaxUserLexiconBytes))
        return words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QChar('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            words << line.trimmed();
    return words;
}

// Replaces the whole file, so the caller passes the full list and not just the new words. The
// folder is created when it is missing; false means it could not be created or the file could not
// be opened or written.
bool HunspellEngine::WriteUserWords(const QStringList& words) const
{
    const QString path = UserLexiconPath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    return file.write((words.join(QChar('\n')) + QChar('\n')).toUtf8()) >= 0;
}

std::string HunspellEngine::Encode(const QString& word) const
{
    // Hunspell takes and returns bytes in its dictionary's own encoding. m_bUtf8 is set by Load,
    // so Load has to succeed before Encode or Decode is used with the dictionary.
    return m_bUtf8 ? word.toStdString() : word.toLatin1().toStdString();
}

QString HunspellEngine::Decode(const std::string& word) const
{
    return m_bUtf8 ? QString::fromStdString(word) : QString::fromLatin1(word.data(), qsizetype(word.size()));
}

bool HunspellEngine::Load()
{
    // Cheap to call repeatedly: the work is done once, until the dictionary is discarded.
    if (m_pHunspell)
        return true;
    auto pairs = PairsIn(m_strMainPath);
    // The system's en_US is the fallback for a main folder that is unset or has no usable pair.
    if (pairs.empty()) {
        const QDir system(SystemFolder());
        const QString aff = system.filePath(QStringLiteral("en_US.aff"));
        const QString dic = system.filePath(QStringLiteral("en_US.dic"));
        if (IsReadableLexicon(aff, kMaxLexiconBytes) && IsReadableLexicon(dic, kMaxLexiconBytes))
            pairs.emplace_back(aff, dic);
    }
    if (pairs.empty())
        return false;
    // The first pair in name order supplies the affix rules. The further pairs add just their .dic
    // words, which are then read under those rules, so file names decide which .aff counts.
    m_pHunspell = std::make_unique<Hunspell>(QFile::encodeName(pairs[0].first).constData(),
                                             QFile::encodeName(pairs[0].second).constData());
    for (size_t i = 1; i < pairs.size(); ++i)
        m_pHunspell->add_dic(QFile::encodeName(pairs[i].second).constData());
    // Has to be known before the user's words are added below, since Encode depends on it.
    m_bUtf8 = QString::fromStdString(m_pHunspell->get_dict_encoding()).compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;
    for (const QString& word : ReadUserWords())
        m_pHunspell->add(Encode(word));
    return true;
}

bool HunspellEngine::IsKnown(const QString& word)
{
    // With no dictionary nothing can be judged, so every word passes rather than being reported as
    // unknown.
    if (!Load())
        return true;
    // The second comparison asks for at least one letter with case: "NASA" passes here, while
    // "123" equals both its upper and lower form and goes on to the digit test.
    if (m_bIgnoreUppercase && word == word.toUpper() && word != word.toLower())
        return true;
    if (m_bIgnoreWithDigits && word.contains(QRegularExpression(QStringLiteral("\\d"))))
        return true;
    return m_ignoreAll.contains(word) || m_pHunspell->spell(Encode(word));
}

int16_t HunspellEngine::CheckCtrl(QWidget* dialog, QTextEdit* edit)
{
    // Returns -1 without an edit or a dictionary; otherwise the result is the number of
    // replacements made.
    if (!edit || !Load())
        return -1;
    // The scan works on this copy. The edit keeps its old text while the dialogs are open and gets
    // the result when the scan ends or the user stops.
    QString text = edit->toPlainText();
    // A word is a run of letters and digits, with apostrophes only where letters follow: "don't"
    // is one word, while the last apostrophe of "dogs'" stays outside.
    static const QRegularExpression kWord(QStringLiteral("[\\p{L}\\p{N}]+(?:'[\\p{L}]+)*"));
    qsizetype from = 0;
    int16_t changes = 0;
    for (;;) {
        const QRegularExpressionMatch m = kWord.match(text, from);
        if (!m.hasMatch())
            break;
        const QString word = m.captured(0);
        qsizetype next = m.capturedEnd(0);
        QString replacement;
        bool replace = false;
        // Change All is looked up before IsKnown, so a recorded word is replaced without a
        // question.
        if (m_changeAll.contains(word)) {
            replacement = m_changeAll.value(word);
            replace = true;
        } else if (!IsKnown(word)) {
            QStringList suggestions;
            // IsKnown returns false only after a successful Load, so the dictionary exists here.
            for (const std::string& s : m_pHunspell->suggest(Encode(word)))
                suggestions << Decode(s);
            CSpellWordDlg ask(word, suggestions, dialog);
            ask.DoModal();
            // m_nChoice starts as kStop, so a dialog that ends without Choose being called stops
            // the check.
            switch (ask.m_nChoice) {
            case CSpellWordDlg::kChange: replacement = ask.m_strReplacement; replace = true; break;
            case CSpellWordDlg::kChangeAll:
                replacement = ask.m_strReplacement;
                m_changeAll.insert(word, replacement);
                replace = true;
                break;
            case CSpellWordDlg::kIgnore: break;
            case CSpellWordDlg::kIgnoreAll: m_ignoreAll.insert(word); break;
            case CSpellWordDlg::kAdd: {
                // Adding to the loaded dictionary makes later occurrences in this text known at
                // once; the file keeps the word for later loads. A word already in the file is not
                // written again.
                m_pHunspell->add(Encode(word));
                QStringList words = ReadUserWords();
                if (!words.contains(word)) {
                    words << word;
                    WriteUserWords(words);
                }
                break;
            }
            case CSpellWordDlg::kStop:
                // Stopping keeps the corrections made so far.
                edit->setPlainText(text);
                return changes;
            }
        }
        // The scan resumes behind the replacement, so the new text is not checked itself. With
        // "alot of" and "a lot", five characters replace four from position 0 and next becomes 5,
        // at the space before "of". A replacement equal to the word is not counted.
        if (replace && replacement != word) {
            text.replace(m.capturedStart(0), word.size(), replacement);
            next = m.capturedStart(0) + replacement.size();
            ++changes;
        }
        from = next;
    }
    edit->setPlainText(text);
    // Automatic correction carries the Change All words on to the next texts.
    if (!m_bAutoCorrect)
        m_changeAll.clear();
    return changes;
}

void HunspellEngine::OptionsDlg(QWidget* dialog)
{
    CDialog dlg(dialog);
    dlg.setWindowTitle(QStringLiteral("Spelling Options"));
    auto* layout = new QVBoxLayout(&dlg);
    auto* upper = new QCheckBox(QStringLiteral("Ignore words in UPPERCASE"), &dlg);
    auto* digits = new QCheckBox(QStringLiteral("Ignore words with numbers"), &dlg);
    upper->setChecked(m_bIgnoreUppercase);
    digits->setChecked(m_bIgnoreWithDigits);
    layout->addWidget(upper);
    layout->addWidget(digits);
    auto* row = new QHBoxLayout();
    auto* ok = new QPushButton(QStringLiteral("OK"), &dlg);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dlg);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, &dlg, [&dlg] { dlg.EndDialog(IDOK); });
    QObject::connect(cancel, &QPushButton::clicked, &dlg, [&dlg] { dlg.EndDialog(IDCANCEL); });
    // Anything but OK leaves both the flags and the stored profile values as they were.
    if (dlg.DoModal() != IDOK)
        return;
    m_bIgnoreUppercase = upper->isChecked();
    m_bIgnoreWithDigits = digits->isChecked();
    // Without a registry tree name the options hold for this engine object only.
    if (!m_strRegTree.isEmpty()) {
        WriteProfileInt(m_strRegTree, QStringLiteral("IgnoreUppercase"), m_bIgnoreUppercase ? 1 : 0);
        WriteProfileInt(m_strRegTree, QStringLiteral("IgnoreWithDigits"), m_bIgnoreWithDigits ? 1 : 0);
    }
}

// Edits a copy of the user's words in the list widget; the file is rewritten on OK only, so Cancel
// drops additions and deletions alike.
void HunspellEngine::EditLexDlg(QWidget* dialog)
{
    CDialog dlg(dialog);
    dlg.setWindowTitle(QStringLiteral("User Dictionary"));
    auto* layout = new QVBoxLayout(&dlg);
    auto* word = new QLineEdit(&dlg);
    auto* list = new QListWidget(&dlg);
    list->addItems(ReadUserWords());
    layout->addWidget(word);
    layout->addWidget(list);
    auto* row = new QHBoxLayout();
    auto* add = new QPushButton(QStringLiteral("Add"), &dlg);
    auto* remove = new QPushButton(QStringLiteral("Delete"), &dlg);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dlg);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dlg);
    for (QPushButton* b : {add, remove, ok, cancel})
        row->addWidget(b);
    layout->addLayout(row);
    QObject::connect(add, &QPushButton::clicked, &dlg, [word, list] {
        const QString w = word->text().trimmed();
        // Blank input and words already listed are not added; the box is cleared in either case.
        if (!w.isEmpty() && list->findItems(w, Qt::MatchExactly).isEmpty())
            list->addItem(w);
        word->clear();
    });
    // Deleting the item also takes it out of the list widget. With no current item the pointer is
    // null and the delete does nothing.
    QObject::connect(remove, &QPushButton::clicked, &dlg, [list] { delete list->currentItem(); });
    QObject::connect(ok, &QPushButton::clicked, &dlg, [&dlg] { dlg.EndDialog(IDOK); });
    QObject::connect(cancel, &QPushButton::clicked, &dlg, [&dlg] { dlg.EndDialog(IDCANCEL); });
    if (dlg.DoModal() != IDOK)
        return;
    QStringList words;
    for (int i = 0; i < list->count(); ++i)
        words << list->item(i)->text();
    WriteUserWords(words);
    // Reset is not used here, so the Ignore All and Change All words survive the edit.
    m_pHunspell.reset(); // the removed words go with the next load
}

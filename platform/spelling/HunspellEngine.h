#pragma once
// The spelling engine on hunspell. Dictionaries are the main lexicon folder's .dic/.aff pairs,
// else the system's en_US; the first user lexicon file of the user folder holds the added
// words, one a line. Unknown words go through CSpellWordDlg.
#include "platform/spelling/SpellEngine.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

class Hunspell;

class HunspellEngine : public SpellEngine {
public:
    HunspellEngine();
    ~HunspellEngine() override;

    void SetAutoCorrect(int on) override { m_bAutoCorrect = on != 0; }
    void SetRegTreeName(const char* name) override;
    void SetMainLexFiles(const char* files) override;
    void SetUserLexFiles(const char* files) override;
    void SetMainLexPath(const char* path) override;
    void SetUserLexPath(const char* path) override;
    int16_t CheckCtrl(QWidget* dialog, QTextEdit* edit) override;
    void OptionsDlg(QWidget* dialog) override;
    void EditLexDlg(QWidget* dialog) override;

    // Where the system dictionaries are looked for when the lexicon folder has none.
    static void SetSystemDictionaryFolder(const QString& folder);
    // The user lexicon file words are added to; empty without a user folder.
    QString UserLexiconPath() const;
    bool IsKnown(const QString& word);

    // Words of the check dialog's Ignore All and Change All, kept until the engine is set up again.
    QSet<QString> m_ignoreAll;
    QHash<QString, QString> m_changeAll;
    bool m_bIgnoreUppercase = true;
    bool m_bIgnoreWithDigits = true;

private:
    bool Load();
    void Reset();
    QStringList ReadUserWords() const;
    bool WriteUserWords(const QStringList& words) const;
    std::string Encode(const QString& word) const;
    QString Decode(const std::string& word) const;

    std::unique_ptr<Hunspell> m_pHunspell;
    bool m_bUtf8 = true;
    bool m_bAutoCorrect = false;
    QString m_strRegTree;
    QString m_strMainPath;
    QString m_strUserPath;
    QStringList m_mainFiles;
    QStringList m_userFiles;
};

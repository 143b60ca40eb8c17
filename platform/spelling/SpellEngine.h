#pragma once
// The spelling engine the Spell Checker dialog calls: configured by lexicon lists and folders,
// it checks an edit control's text interactively and corrects it in place. The SSCE_ calls
// reach the installed engine; the default one runs on hunspell.
#include <QString>

#include <cstdint>
#include <memory>

class QTextEdit;
class QWidget;

class SpellEngine {
public:
    virtual ~SpellEngine() = default;
    virtual void SetAutoCorrect(int on) = 0;
    virtual void SetRegTreeName(const char* name) = 0;
    virtual void SetMainLexFiles(const char* files) = 0;
    virtual void SetUserLexFiles(const char* files) = 0;
    virtual void SetMainLexPath(const char* path) = 0;
    virtual void SetUserLexPath(const char* path) = 0;
    // Checks the edit's text, correcting it in place; negative on failure.
    virtual int16_t CheckCtrl(QWidget* dialog, QTextEdit* edit) = 0;
    virtual void OptionsDlg(QWidget* dialog) = 0;
    virtual void EditLexDlg(QWidget* dialog) = 0;
};

// Installs an engine (null restores hunspell's); returns the previous one.
std::unique_ptr<SpellEngine> SetSpellEngine(std::unique_ptr<SpellEngine> engine);
SpellEngine& CurrentSpellEngine();

int16_t SSCE_SetAutoCorrect(int on);
int16_t SSCE_SetRegTreeName(const char* name);
int16_t SSCE_SetMainLexFiles(const char* files);
int16_t SSCE_SetUserLexFiles(const char* files);
int16_t SSCE_SetMainLexPath(const char* path);
int16_t SSCE_SetUserLexPath(const char* path);
int16_t SSCE_CheckCtrlDlgTmplt(QWidget* dialog, QTextEdit* edit, int, int, int, int, int, int);
int16_t SSCE_OptionsDlg(QWidget* dialog);
int16_t SSCE_EditLexDlg(QWidget* dialog);

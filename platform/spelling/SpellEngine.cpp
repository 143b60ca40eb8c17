/*
 * Holds the one installed engine and passes the SSCE_ calls on to it. The slot is created with a
 * HunspellEngine on first use, and SetSpellEngine swaps its content.
 */
#include "platform/spelling/SpellEngine.h"

#include "platform/spelling/HunspellEngine.h"

namespace {

std::unique_ptr<SpellEngine>& Engine()
{
    static std::unique_ptr<SpellEngine> engine = std::make_unique<HunspellEngine>();
    return engine;
}

} // namespace

std::unique_ptr<SpellEngine> SetSpellEngine(std::unique_ptr<SpellEngine> engine)
{
    // The move leaves the slot empty until the next line fills it, with a new HunspellEngine if
    // null was passed, so CurrentSpellEngine has an object to dereference. The previous engine now
    // belongs to the caller.
    std::unique_ptr<SpellEngine> previous = std::move(Engine());
    Engine() = engine ? std::move(engine) : std::make_unique<HunspellEngine>();
    return previous;
}

SpellEngine& CurrentSpellEngine() { return *Engine(); }

// The comma operator runs the void call and then yields 0, so these wrappers report success.
int16_t SSCE_SetAutoCorrect(int on) { return CurrentSpellEngine().SetAutoCorrect(on), 0; }
int16_t SSCE_SetRegTreeName(const char* name) { return CurrentSpellEngine().SetRegTreeName(name), 0; }
int16_t SSCE_SetMainLexFiles(const char* files) { return CurrentSpellEngine().SetMainLexFiles(files), 0; }
int16_t SSCE_SetUserLexFiles(const char* files) { return CurrentSpellEngine().SetUserLexFiles(files), 0; }
int16_t SSCE_SetMainLexPath(const char* path) { return CurrentSpellEngine().SetMainLexPath(path), 0; }
int16_t SSCE_SetUserLexPath(const char* path) { return CurrentSpellEngine().SetUserLexPath(path), 0; }

// The six numbers are ignored; the engine brings its own dialog.
int16_t SSCE_CheckCtrlDlgTmplt(QWidget* dialog, QTextEdit* edit, int, int, int, int, int, int)
{
    return CurrentSpellEngine().CheckCtrl(dialog, edit);
}

int16_t SSCE_OptionsDlg(QWidget* dialog) { return CurrentSpellEngine().OptionsDlg(dialog), 0; }
int16_t SSCE_EditLexDlg(QWidget* dialog) { return CurrentSpellEngine().EditLexDlg(dialog), 0; }

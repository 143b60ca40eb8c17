#pragma once
// The open and save file dialogs over Qt's own QFileDialog (not the desktop's, so it runs
// offscreen too). Every dialog goes through one replaceable runner, so headless tests answer
// it. The filter index is 1-based in and out. No default extension is ever added: callers
// append their own.
#include "platform/mfc/CString.h"
#include "platform/mfc/Position.h"
#include "platform/mfc/WinTypes.h"

#include <QStringList>
#include <functional>

class QWidget;

constexpr DWORD OFN_READONLY = 0x1, OFN_OVERWRITEPROMPT = 0x2, OFN_HIDEREADONLY = 0x4, OFN_NOCHANGEDIR = 0x8,
                OFN_ALLOWMULTISELECT = 0x200, OFN_PATHMUSTEXIST = 0x800, OFN_FILEMUSTEXIST = 0x1000,
                OFN_CREATEPROMPT = 0x2000, OFN_EXPLORER = 0x80000, OFN_ENABLESIZING = 0x800000;

// The settings a caller may change before DoModal.
struct OPENFILENAME {
    DWORD Flags = 0;
    DWORD nFilterIndex = 1;  // 1-based; set to the chosen filter by DoModal
    CString lpstrInitialDir; // a Windows folder is mapped to its Linux counterpart
    CString lpstrTitle;      // empty: "Open" or "Save As"
};

// What a runner is asked and answers.
struct FileDialogRequest {
    bool open = true;
    DWORD flags = 0;
    QString title;
    QString folder;
    QString fileName;
    QStringList filters; // Qt name filters
    int filterIndex = 1; // 1-based, in and out
    QStringList chosen;  // out: absolute paths
};
// Shows the dialog (or answers it); TRUE when the user chose.
using FileDialogRunner = std::function<bool(FileDialogRequest&)>;

// Installs a runner (an empty one restores the QFileDialog); returns the previous one.
FileDialogRunner SetFileDialogRunner(FileDialogRunner runner);

// A folder named the Windows way as a usable folder here: the Windows fonts folder becomes
// the system font folder, other paths get their separators converted; empty when it does not exist.
QString MapInitialFolder(const QString& windowsFolder);

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const CString& defaultExt = {}, const CString& fileName = {},
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString& filter = {},
                QWidget* parent = nullptr);

    // IDOK when a file was chosen, else IDCANCEL.
    int DoModal();

    // The chosen path, its file name, extension (no dot), name without extension, folder.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    // Walks the chosen paths of a multiple selection.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    OPENFILENAME m_ofn;

private:
    bool m_bOpen;
    CString m_strFileName;
    CString m_strFilter;
    QWidget* m_pParent;
    QStringList m_chosen;
};

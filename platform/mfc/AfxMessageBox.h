#pragma once
// Message boxes. Every box goes through one replaceable sink: the default shows a
// QMessageBox titled with the application title; tests install one that answers and records.
// A box raised while painting is shown once: the repaints its closing causes (and any paint
// while it is open) raise it again, and those repeats are answered with the default button
// without showing anything, until a paint completes without raising it.
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <functional>

constexpr UINT MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
               MB_RETRYCANCEL = 0x5, MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
               MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
               MB_ICONINFORMATION = 0x40, MB_ICONMASK = 0xF0;
constexpr UINT MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200, MB_DEFMASK = 0xF00;
constexpr UINT MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000;

constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

struct MessageBoxRequest {
    CString text;
    CString caption; // the application title unless the caller gave one
    UINT flags = MB_OK;
};

// Answers a request with an ID* value.
using MessageBoxSink = std::function<int(const MessageBoxRequest&)>;

// Shows a box with the application title; returns the button chosen (ID*).
int AfxMessageBox(const CString& text, UINT flags = MB_OK, UINT helpId = 0);
// The same with a caption of the caller's (empty: the application title).
int ShowMessageBox(const CString& text, const CString& caption, UINT flags = MB_OK);

// Installs a sink (an empty one restores the QMessageBox); returns the previous one.
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);
// The title of boxes without a caption; empty uses the application's display name.
void SetMessageBoxTitle(const CString& title);
// The answer a box gives when it is not shown: its default button.
int DefaultMessageBoxAnswer(UINT flags);

// Marks painting for its lifetime (nesting allowed): boxes raised inside are guarded.
class CPaintMessageScope {
public:
    CPaintMessageScope();
    ~CPaintMessageScope();
    CPaintMessageScope(const CPaintMessageScope&) = delete;
    CPaintMessageScope& operator=(const CPaintMessageScope&) = delete;
};

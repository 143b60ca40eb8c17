#pragma once
// A rich-text editing control answering the editing commands of an HTML editor by their
// command numbers, each with a status query (supported, enabled, latched). Setting the
// document reads HTML or plain text; getting it writes the small HTML subset of
// HtmlSubsetWriter.h, never Qt's CSS markup.
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <QTextEdit>
#include <QVariant>

constexpr int IDM_FONTNAME = 18, IDM_COPY = 15, IDM_CUT = 16, IDM_PASTE = 26, IDM_SELECTALL = 31, IDM_BOLD = 52,
              IDM_FORECOLOR = 55, IDM_ITALIC = 56, IDM_UNDERLINE = 63, IDM_REMOVEFORMAT = 2230,
              IDM_SUBSCRIPT = 2247, IDM_SUPERSCRIPT = 2248;
constexpr DWORD OLECMDF_SUPPORTED = 0x1, OLECMDF_ENABLED = 0x2, OLECMDF_LATCHED = 0x4;

class CHtmlEditCtrl : public QTextEdit {
    Q_OBJECT
public:
    explicit CHtmlEditCtrl(QWidget* parent = nullptr);

    // The status bits of a command: supported and, when it can run now, enabled; latched
    // when its style is on at the caret. 0 for a command the control does not know.
    DWORD QueryStatus(int cmdId) const;
    // Runs a command when it is enabled: the styles toggle, IDM_FORECOLOR takes a QColor and
    // IDM_FONTNAME a face name as `value`. False when it could not run.
    bool ExecCommand(int cmdId, const QVariant& value = {});

    // Shows an HTML document, or a text without markup as plain text ("\r\n" breaks lines).
    void SetDocumentHTML(const CString& html);
    // The document in the HTML subset.
    void GetDocumentHTML(CString& html) const;
    // The face at the caret, the control's own face where none was chosen.
    QString GetFontFace() const;

private:
    // The selection's character formats back to plain text; links stay links.
    void RemoveFormat();
};

#pragma once
// The rich edit control over QTextEdit. Texts cross the boundary with "\r\n" line breaks, as
// the stored texts keep them; the control itself holds plain paragraphs.
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <QTextEdit>

#include <cstdint>

class CRichEditCtrl : public QTextEdit {
public:
    explicit CRichEditCtrl(QWidget* parent = nullptr);

    CString GetWindowText() const;
    void SetWindowText(const CString& text);
    // A point font of `face` at `tenths` tenths of a point.
    void SetPointFont(int32_t tenths, const CString& face);
    // Lines as laid out in the control's width.
    int32_t GetLineCount() const;
    // The index into GetWindowText of the character nearest the client point.
    int32_t CharFromPos(QPoint point) const;
    // The index into GetWindowText of the caret.
    int32_t GetCaretIndex() const;
    // The current paragraph's alignment: 1 left, 2 right, 3 centre.
    void SetParagraphAlignment(int32_t align);
    // The control id it was created with.
    int32_t m_nId = 0;

    static QString FromWindowText(const CString& text);
    static CString ToWindowText(const QString& text);

protected:
    // Index in the "\r\n" form of a position in the control's own text.
    int32_t WindowIndexOf(int32_t position) const;
};

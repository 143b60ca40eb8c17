#include "platform/ui/CRichEditCtrl.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

CRichEditCtrl::CRichEditCtrl(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

QString CRichEditCtrl::FromWindowText(const CString& text)
{
    QString s = text.ToQString();
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

CString CRichEditCtrl::ToWindowText(const QString& text)
{
    QString s = text;
    s.replace(QChar::ParagraphSeparator, QChar('\n'));
    s.replace(QChar::LineSeparator, QChar('\n'));
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return CString(s);
}

CString CRichEditCtrl::GetWindowText() const { return ToWindowText(toPlainText()); }

void CRichEditCtrl::SetWindowText(const CString& text) { setPlainText(FromWindowText(text)); }

void CRichEditCtrl::SetPointFont(int32_t tenths, const CString& face)
{
    QFont f(face.ToQString());
    f.setPointSizeF(tenths > 0 ? tenths / 10.0 : 1.0);
    setFont(f);
    document()->setDefaultFont(f);
}

int32_t CRichEditCtrl::GetLineCount() const
{
    int32_t lines = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        lines += (layout && layout->lineCount() > 0) ? layout->lineCount() : 1;
    }
    return lines > 0 ? lines : 1;
}

int32_t CRichEditCtrl::WindowIndexOf(int32_t position) const
{
    const QString text = toPlainText();
    const int32_t end = std::min<int32_t>(position, int32_t(text.size()));
    int32_t breaks = 0;
    for (int32_t i = 0; i < end; ++i)
        if (text.at(i) == QChar('\n') || text.at(i) == QChar::ParagraphSeparator)
            ++breaks;
    return end + breaks;
}

int32_t CRichEditCtrl::CharFromPos(QPoint point) const { return WindowIndexOf(cursorForPosition(point).position()); }

int32_t CRichEditCtrl::GetCaretIndex() const { return WindowIndexOf(textCursor().position()); }

void CRichEditCtrl::SetParagraphAlignment(int32_t align)
{
    Qt::Alignment a = Qt::AlignLeft;
    if (align == 2)
        a = Qt::AlignRight;
    else if (align == 3)
        a = Qt::AlignHCenter;
    setAlignment(a);
}

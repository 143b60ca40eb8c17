/*
 * Runs an HTML editor's numbered commands on a Qt rich-text document and tells which of them can
 * run and which styles are on at the caret. ExecCommand asks QueryStatus first, so an unknown or
 * disabled command changes nothing and a style that is already on gets switched off. Text comes in
 * through SetDocumentHTML, as markup or as plain lines, and goes out through GetDocumentHTML,
 * which leaves the writing to WriteHtmlSubset.
 */
#include "platform/ui/CHtmlEditCtrl.h"

#include "platform/ui/HtmlSubsetWriter.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

CHtmlEditCtrl::CHtmlEditCtrl(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
}

DWORD CHtmlEditCtrl::QueryStatus(int cmdId) const
{
    const QTextCharFormat f = currentCharFormat();
    const bool editable = !isReadOnly();
    const bool selection = textCursor().hasSelection();
    bool enabled = editable;
    bool latched = false;
    switch (cmdId) {
    // Any weight from DemiBold up counts as bold, so toggling demi-bold text sets it to Normal
    // rather than making it heavier. With the control editable and bold on, the result is 1 | 2 |
    // 4 = 7.
    case IDM_BOLD: latched = f.fontWeight() >= QFont::DemiBold; break;
    case IDM_ITALIC: latched = f.fontItalic(); break;
    case IDM_UNDERLINE: latched = f.fontUnderline(); break;
    case IDM_SUPERSCRIPT: latched = f.verticalAlignment() == QTextCharFormat::AlignSuperScript; break;
    case IDM_SUBSCRIPT: latched = f.verticalAlignment() == QTextCharFormat::AlignSubScript; break;
    case IDM_FORECOLOR:
    case IDM_FONTNAME:
    case IDM_REMOVEFORMAT: break;
    case IDM_COPY: enabled = selection; break;
    case IDM_CUT: enabled = editable && selection; break;
    case IDM_PASTE: enabled = editable && canPaste(); break;
    case IDM_SELECTALL: enabled = true; break;
    default: return 0;
    }
    return OLECMDF_SUPPORTED | (enabled ? OLECMDF_ENABLED : 0) | (latched ? OLECMDF_LATCHED : 0);
}

bool CHtmlEditCtrl::ExecCommand(int cmdId, const QVariant& value)
{
    // Taken before anything changes, because the latched bit decides which way a toggle goes. An
    // unknown command yields 0, which has no enabled bit and stops here as well.
    const DWORD status = QueryStatus(cmdId);
    if (!(status & OLECMDF_ENABLED))
        return false;
    const bool latched = (status & OLECMDF_LATCHED) != 0;
    QTextCharFormat change;
    switch (cmdId) {
    case IDM_BOLD: change.setFontWeight(latched ? QFont::Normal : QFont::Bold); break;
    case IDM_ITALIC: change.setFontItalic(!latched); break;
    case IDM_UNDERLINE: change.setFontUnderline(!latched); break;
    case IDM_SUPERSCRIPT:
        change.setVerticalAlignment(latched ? QTextCharFormat::AlignNormal : QTextCharFormat::AlignSuperScript);
        break;
    case IDM_SUBSCRIPT:
        change.setVerticalAlignment(latched ? QTextCharFormat::AlignNormal : QTextCharFormat::AlignSubScript);
        break;
    case IDM_FORECOLOR: {
        const QColor color = value.value<QColor>();
        if (!color.isValid())
            return false;
        change.setForeground(color);
        break;
    }
    case IDM_FONTNAME: {
        const QString face = value.toString();
        if (face.isEmpty())
            return false;
        change.setFontFamilies({face});
        break;
    }
    case IDM_COPY: copy(); return true;
    case IDM_CUT: cut(); return true;
    case IDM_PASTE: paste(); return true;
    case IDM_SELECTALL: selectAll(); return true;
    case IDM_REMOVEFORMAT: RemoveFormat(); return true;
    default: return false;
    }
    // Merging touches just the property set above, so making a word bold keeps its colour and
    // face. Superscript and subscript share one property, so turning one on replaces the other.
    mergeCurrentCharFormat(change);
    return true;
}

void CHtmlEditCtrl::RemoveFormat()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        // With no selection there is no text to clean; the reset applies to what is typed next.
        setCurrentCharFormat(QTextCharFormat());
        return;
    }
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    // Collected first: setting a format splits and merges the fragments being walked.
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> ranges;
    for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() < end; b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Cuts the fragment down to the selected part. With 5 to 12 selected, a fragment at 8
            // of length 10 gives 8 to 12, and one that starts at 12 or later gives an empty range
            // and is skipped.
            const int from = std::max(f.position(), start), to = std::min(f.position() + f.length(), end);
            if (from >= to)
                continue;
            QTextCharFormat plain;
            if (f.charFormat().isAnchor()) {
                plain.setAnchor(true);
                plain.setAnchorHref(f.charFormat().anchorHref());
            }
            ranges.push_back({{from, to}, plain});
        }
    // The edit block makes all the ranges one undo step. Formatting does not move text, so the
    // collected positions still hold after each change.
    cursor.beginEditBlock();
    for (const auto& [range, format] : ranges) {
        QTextCursor c(document());
        c.setPosition(range.first);
        c.setPosition(range.second, QTextCursor::KeepAnchor);
        c.setCharFormat(format);
    }
    cursor.endEditBlock();
}

void CHtmlEditCtrl::SetDocumentHTML(const CString& html)
{
    const QString text = html.ToQString();
    if (Qt::mightBeRichText(text)) {
        // The line ends that follow blocks are for simple readers; Qt would take them for a
        // space ending the block. An empty block stays a line of its own.
        QString markup = text;
        markup.replace(QRegularExpression(QStringLiteral("</P>\\r\\n"), QRegularExpression::CaseInsensitiveOption),
                       QStringLiteral("</P>"));
        // For "<P>a</P>\r\n<P></P>\r\n" the step above leaves "<P>a</P><P></P>", and here the
        // second, empty paragraph gets the mark that keeps it as a blank line.
        markup.replace(QRegularExpression(QStringLiteral("<P></P>"), QRegularExpression::CaseInsensitiveOption),
                       QStringLiteral("<P style=\"-qt-paragraph-type:empty\"></P>"));
        setHtml(markup);
        return;
    }
    QString plain = text;
    // Pairs go first: were the lone '\r' replaced before them, "a\r\nb" would turn into "a\n\nb"
    // and gain an empty line.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    setPlainText(plain);
}

void CHtmlEditCtrl::GetDocumentHTML(CString& html) const
{
    html = CString(WriteHtmlSubset(*document()));
}

QString CHtmlEditCtrl::GetFontFace() const
{
    // The property is unset where no face was chosen, which reads as an empty list and leads to
    // the document's default font.
    const QStringList families = currentCharFormat().fontFamilies().toStringList();
    if (!families.isEmpty() && !families.front().isEmpty())
        return families.front();
    return document()->defaultFont().family();
}

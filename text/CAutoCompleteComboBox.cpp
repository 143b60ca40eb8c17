#include "text/CAutoCompleteComboBox.h"

#include "platform/ui/EditableCombo.h"

#include <QKeyEvent>
#include <QLineEdit>

CAutoCompleteComboBox::CAutoCompleteComboBox(QWidget* parent) : QComboBox(parent)
{
    // The box's own completion is replaced by the one below.
    MakeEditableWithoutCompletion(*this);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditUpdate(); });
}

void CAutoCompleteComboBox::AddSorted(const QString& text)
{
    int at = 0;
    while (at < count() && QString::compare(itemText(at), text, Qt::CaseInsensitive) < 0)
        ++at;
    insertItem(at, text);
}

bool CAutoCompleteComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        m_bAutoComplete = (key == Qt::Key_Delete || key == Qt::Key_Backspace) ? FALSE : TRUE;
    }
    return QComboBox::eventFilter(watched, event);
}

void CAutoCompleteComboBox::OnEditUpdate()
{
    if (!m_bAutoComplete)
        return;
    QLineEdit* edit = lineEdit();
    const QString typed = edit->text();
    const int length = int(typed.size());
    const bool hasSelection = edit->hasSelectedText();
    const int start = hasSelection ? edit->selectionStart() : edit->cursorPosition();
    const int end = hasSelection ? start + int(edit->selectedText().size()) : start;

    const int match = typed.isEmpty() ? -1 : findText(typed, Qt::MatchStartsWith);
    if (match < 0) {
        edit->setText(typed);
        if (hasSelection)
            edit->setSelection(start, end - start);
    }
    if (end < length && hasSelection) {
        edit->setSelection(start, end - start);
        return;
    }
    if (match >= 0) {
        const QString item = itemText(match);
        edit->setText(typed + item.mid(length));
        edit->setSelection(length, int(item.size()) - length);
    } else {
        edit->setCursorPosition(length);
    }
}

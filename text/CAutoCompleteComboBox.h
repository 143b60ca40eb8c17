#pragma once
// The find box: a combo box whose edit completes what is typed from the first list item that
// begins with it, the completed part selected so that typing goes on over it. Delete and
// Backspace do not complete.
#include "platform/mfc/WinTypes.h"

#include <QComboBox>

class CAutoCompleteComboBox : public QComboBox {
public:
    explicit CAutoCompleteComboBox(QWidget* parent = nullptr);

    // Adds `text` at its sorted place (case-insensitive); a text already listed is added again.
    void AddSorted(const QString& text);
    // The edit-update notification.
    void OnEditUpdate();

    BOOL m_bAutoComplete = TRUE;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

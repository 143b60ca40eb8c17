#pragma once
// The check dialog of the hunspell engine: one unknown word, its suggestions and what to do.
#include "platform/mfc/CDialog.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CSpellWordDlg : public CDialog {
public:
    enum Choice { kChange, kChangeAll, kIgnore, kIgnoreAll, kAdd, kStop };

    CSpellWordDlg(const QString& word, const QStringList& suggestions, QWidget* parent = nullptr);

    // Ends the dialog with `choice`; Change and Change All take the replacement box's text.
    void Choose(Choice choice);

    QLineEdit* ReplacementEdit() const { return m_pReplacement; }
    QListWidget* SuggestionList() const { return m_pSuggestions; }
    QPushButton* Button(Choice choice) const { return m_apButtons[choice]; }

    QString m_strWord;
    QString m_strReplacement;
    Choice m_nChoice = kStop;

private:
    QLineEdit* m_pReplacement;
    QListWidget* m_pSuggestions;
    QPushButton* m_apButtons[kStop + 1];
};

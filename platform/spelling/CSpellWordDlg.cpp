/*
 * Builds the dialog for one unknown word and records the user's answer in public members that the
 * caller reads after the modal run. Picking a suggestion copies it to the replacement box, and
 * each button passes its index to Choose, which stores the choice and the box's text before it
 * ends the dialog.
 */
#include "platform/spelling/CSpellWordDlg.h"

#include "platform/mfc/AfxMessageBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CSpellWordDlg::CSpellWordDlg(const QString& word, const QStringList& suggestions, QWidget* parent)
    : CDialog(parent), m_strWord(word)
{
    setWindowTitle(QStringLiteral("Spelling"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Not in dictionary:"), this), 0, 0);
    auto* unknown = new QLabel(word, this);
    unknown->setObjectName(QStringLiteral("word"));
    grid->addWidget(unknown, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Change to:"), this), 1, 0);
    // Without suggestions the box starts with the word itself, ready to be edited.
    m_pReplacement = new QLineEdit(suggestions.isEmpty() ? word : suggestions.first(), this);
    grid->addWidget(m_pReplacement, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Suggestions:"), this), 2, 0);
    m_pSuggestions = new QListWidget(this);
    m_pSuggestions->addItems(suggestions);
    if (!suggestions.isEmpty())
        m_pSuggestions->setCurrentRow(0);
    grid->addWidget(m_pSuggestions, 2, 1);
    connect(m_pSuggestions, &QListWidget::currentTextChanged, m_pReplacement, &QLineEdit::setText);
    // The captions follow the order of the Choice enum, because the loop index serves as caption
    // index, button index and choice. A new choice needs its caption at the same position, with
    // kStop kept last.
    static constexpr const char* kCaptions[] = {"Change", "Change All", "Ignore", "Ignore All", "Add", "Cancel"};
    auto* buttons = new QVBoxLayout();
    for (int i = 0; i <= kStop; ++i) {
        m_apButtons[i] = new QPushButton(QString::fromLatin1(kCaptions[i]), this);
        buttons->addWidget(m_apButtons[i]);
        connect(m_apButtons[i], &QPushButton::clicked, this, [this, i] { Choose(Choice(i)); });
    }
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);
}

void CSpellWordDlg::Choose(Choice choice)
{
    // Both results are set before EndDialog, so they are in place when the modal call returns.
    m_nChoice = choice;
    m_strReplacement = m_pReplacement->text();
    EndDialog(choice == kStop ? IDCANCEL : IDOK);
}

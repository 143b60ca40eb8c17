#include "text/CSearchPhotoDialog.h"

#include "text/CAutoCompleteComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

CSearchPhotoDialog::CSearchPhotoDialog(QWidget* parent)
    : QDialog(parent),
      m_cbFind(new CAutoCompleteComboBox(this)),
      m_editReplace(new QLineEdit(this)),
      m_pMatchCase(new QCheckBox(QStringLiteral("Match Case"), this)),
      m_pWholeWord(new QCheckBox(QStringLiteral("Match Whole Word"), this)),
      m_pCurrentPage(new QRadioButton(QStringLiteral("In Current Page"), this)),
      m_pAllPages(new QRadioButton(QStringLiteral("In All Pages"), this)),
      m_pReplace(new QCheckBox(QStringLiteral("Replace"), this)),
      m_pOk(new QPushButton(QStringLiteral("OK"), this)),
      m_pFindNext(new QPushButton(QStringLiteral("Find Next"), this)),
      m_pCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Find and Replace Dialog"));
    setModal(false);
    // The box completes what is typed from the sorted list of texts searched for before.
    m_pOk->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Find What:"), this), 0, 0);
    grid->addWidget(m_cbFind, 0, 1, 1, 2);
    grid->addWidget(m_pMatchCase, 1, 1);
    grid->addWidget(m_pWholeWord, 1, 2);
    grid->addWidget(m_pCurrentPage, 2, 1);
    grid->addWidget(m_pAllPages, 2, 2);
    grid->addWidget(m_pReplace, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Replace with:"), this), 4, 0);
    grid->addWidget(m_editReplace, 4, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pFindNext);
    buttons->addWidget(m_pCancel);
    grid->addLayout(buttons, 5, 0, 1, 3);

    connect(m_pOk, &QPushButton::clicked, this, &CSearchPhotoDialog::OnOK);
    connect(m_pFindNext, &QPushButton::clicked, this, &CSearchPhotoDialog::OnFindNext);
    connect(m_pCancel, &QPushButton::clicked, this, &CSearchPhotoDialog::reject);
    connect(m_pReplace, &QCheckBox::clicked, this, &CSearchPhotoDialog::OnReplaceClicked);
    connect(m_pCurrentPage, &QRadioButton::clicked, this, [this] { m_bCurrentPageOnly = TRUE; });
    connect(m_pAllPages, &QRadioButton::clicked, this, [this] { m_bCurrentPageOnly = FALSE; });
    SetControlsFromOptions();
}

void CSearchPhotoDialog::ClearFields()
{
    m_strFind = CString();
    m_strReplace = CString();
    m_bReplace = m_bMatchCase = m_bCurrentPageOnly = m_bWholeWord = FALSE;
    m_cbFind->setEditText(QString());
    m_editReplace->clear();
}

void CSearchPhotoDialog::SetControlsFromOptions()
{
    m_pReplace->setChecked(false);
    m_editReplace->setEnabled(m_bReplace != FALSE);
    m_pCurrentPage->setChecked(m_bCurrentPageOnly != FALSE);
    m_pAllPages->setChecked(m_bCurrentPageOnly == FALSE);
    m_pMatchCase->setChecked(m_bMatchCase != FALSE);
    m_pWholeWord->setChecked(m_bWholeWord != FALSE);
}

void CSearchPhotoDialog::ReadControls()
{
    m_strFind = CString(m_cbFind->currentText().trimmed());
    m_strReplace = CString(m_editReplace->text().trimmed());
    m_bReplace = m_pReplace->isChecked();
    m_bMatchCase = m_pMatchCase->isChecked();
    m_bWholeWord = m_pWholeWord->isChecked();
}

void CSearchPhotoDialog::OnReplaceClicked()
{
    ReadControls();
    m_editReplace->setEnabled(m_bReplace != FALSE);
}

void CSearchPhotoDialog::OnOK()
{
    ReadControls();
    // The history is sorted; a text searched for again is listed again.
    const QString text = m_strFind.ToQString();
    m_cbFind->AddSorted(text);
    m_cbFind->setEditText(text);
    emit SearchRequested(kFindCommand);
    hide();
}

void CSearchPhotoDialog::OnFindNext()
{
    ReadControls();
    emit SearchRequested(kFindNextCommand);
}

void CSearchPhotoDialog::reject() { hide(); }

/*
 * Edits the undo limit and the placement of pasted copies. Opening reads the profile, with the
 * globals as defaults for the numbers; OK stores the fields, updates the running limit and
 * offsets, and then makes every open page view apply the new limit.
 */
#include "app/COptionPropertyPage16.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/Profile.h"
#include "view/CZeltoView.h"
#include "core/ViewProfileKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

COptionPropertyPage16::COptionPropertyPage16(QWidget* parent)
    : CDialog(parent),
      m_pNoOffset(MakeCheckBox(QStringLiteral("No Offset when paste to\nother layers or pages"), 1136))
{
    setWindowTitle(QStringLiteral("Edit"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    m_undo = AddSpinEdit(grid, 0, QStringLiteral("Undo/Redo Steps:"), 1956, 1189, kUndoStepsRange);
    // The caption spans both columns of row 1 as a heading for the two offsets, which therefore
    // start at row 2.
    grid->addWidget(new QLabel(QStringLiteral("Copy and paste offset"), this), 1, 0, 1, 2);
    m_offsetX = AddSpinEdit(grid, 2, QStringLiteral("Horizontal:"), 1791, 1190, kPasteOffsetRange);
    m_offsetY = AddSpinEdit(grid, 3, QStringLiteral("Vertical:"), 1789, 1191, kPasteOffsetRange);
    BindSpinField(m_undo, m_nUndoSteps);
    BindSpinField(m_offsetX, m_nPasteOffsetX);
    BindSpinField(m_offsetY, m_nPasteOffsetY);
    layout->addWidget(m_pNoOffset);
    AddOkCancel(this, layout);
}

BOOL COptionPropertyPage16::OnInitDialog()
{
    // Clamping after the read means that a profile entry outside the range is never shown or
    // written back as it was.
    m_nUndoSteps = kUndoStepsRange.Clamp(GetProfileInt(kSectionSetting, ViewKey::UndoSteps, g_nUndoSteps));
    m_nPasteOffsetX = kPasteOffsetRange.Clamp(GetProfileInt(kSectionSetting, ViewKey::PasteOffsetX, g_nPasteOffsetX));
    m_nPasteOffsetY = kPasteOffsetRange.Clamp(GetProfileInt(kSectionSetting, ViewKey::PasteOffsetY, g_nPasteOffsetY));
    // This switch has no global behind it here: a missing entry counts as 0, and any nonzero entry
    // as 1.
    m_bNoOffset = GetProfileInt(kSectionSetting, ViewKey::PasteNoOffset, 0) ? 1 : 0;
    CDialog::OnInitDialog();
    return TRUE;
}

void COptionPropertyPage16::DoDataExchange(CDataExchange* pDX)
{
    DDX_ClampedInt(pDX, m_undo, m_nUndoSteps);
    DDX_ClampedInt(pDX, m_offsetX, m_nPasteOffsetX);
    DDX_ClampedInt(pDX, m_offsetY, m_nPasteOffsetY);
    DDX_Check(pDX, m_pNoOffset, m_bNoOffset);
}

void COptionPropertyPage16::OnOK()
{
    if (!UpdateData(true))
        return;
    WriteProfileInt(kSectionSetting, ViewKey::UndoSteps, m_nUndoSteps);
    WriteProfileInt(kSectionSetting, ViewKey::PasteOffsetX, m_nPasteOffsetX);
    WriteProfileInt(kSectionSetting, ViewKey::PasteOffsetY, m_nPasteOffsetY);
    WriteProfileInt(kSectionSetting, ViewKey::PasteNoOffset, m_bNoOffset);
    // The new limit must be set before the loop below, since ApplyUndoLimit is called without a
    // number and would otherwise work with the previous one.
    SetUndoSteps(m_nUndoSteps);
    g_nPasteOffsetX = m_nPasteOffsetX;
    g_nPasteOffsetY = m_nPasteOffsetY;
    // A lower limit frees the oldest steps of every page at once.
    for (CZeltoView* view : CZeltoView::OpenViews())
        view->ApplyUndoLimit();
    EndDialog(IDOK);
}

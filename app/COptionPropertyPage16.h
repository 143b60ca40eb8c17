/*
 * Declares a dialog with one field for each control, which DoDataExchange moves in both
 * directions.
 */
#pragma once
// Options page "Edit": the undo limit and the offset of pasted copies.
#include "app/OptionPageControls.h"
#include "platform/mfc/CDialog.h"

class QCheckBox;

class COptionPropertyPage16 : public CDialog {
public:
    static constexpr int IDD = 1499;
    explicit COptionPropertyPage16(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    const SpinEdit& UndoSteps() const { return m_undo; }
    const SpinEdit& OffsetX() const { return m_offsetX; }
    const SpinEdit& OffsetY() const { return m_offsetY; }
    QCheckBox* NoOffsetCheck() const { return m_pNoOffset; }

    // Holds the limit while the page is open; page views are not affected by edits until OnOK
    // passes it on.
    int m_nUndoSteps = 10;
    int m_nPasteOffsetX = 10;
    int m_nPasteOffsetY = 10;
    // With 1 the user asks for pasted copies on other layers or pages to keep their position.
    int m_bNoOffset = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    SpinEdit m_undo;
    SpinEdit m_offsetX;
    SpinEdit m_offsetY;
    QCheckBox* m_pNoOffset;
};

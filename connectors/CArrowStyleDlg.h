#pragma once
// "Arrowhead Style": a marker for each end of a line picked from a palette of picture buttons,
// its width and length edited (0..50), with a live preview per end. The dialog only holds the
// six values; whoever opens it decides what they apply to.
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"

#include <cstdint>

class CArrowSample;
class CSpinButtonCtrl;
class QAbstractButton;
class QCheckBox;
class QLineEdit;

class CArrowStyleDlg : public CDialog {
public:
    static constexpr int IDD = 507;
    static constexpr int kBeginPreview = 1004, kEndPreview = 1005;
    static constexpr int kBeginWidth = 1345, kBeginLength = 1346, kEndWidth = 1347, kEndLength = 1608;
    static constexpr int kBeginWidthSpin = 1189, kBeginLengthSpin = 1190, kEndWidthSpin = 1191, kEndLengthSpin = 1192;
    static constexpr int kBeginApply = 1633, kEndApply = 1634;
    static constexpr int kFirstMarkerButton = 1008, kLastMarkerButton = 1043;
    static constexpr int32_t kMaxSize = 50;

    explicit CArrowStyleDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // A marker button was pressed (1008..1043).
    void OnMarkerButton(int id);
    // A size edit changed: all edits are read back and that side's preview redrawn.
    void OnEditChange(int editId);
    // A spin control is about to move from `position`.
    void OnDeltaPos(int spinId, int position);

    QAbstractButton* MarkerButton(int id) const;
    QLineEdit* SizeEdit(int id) const;
    CSpinButtonCtrl* Spin(int id) const;
    CArrowSample* Preview(int32_t side) const { return side == 1 ? m_pBeginPreview : m_pEndPreview; }
    QCheckBox* ApplyToCurve(int32_t side) const { return side == 1 ? m_pBeginApply : m_pEndApply; }

    int32_t m_nStartCode = 1;
    int32_t m_nEndCode = 1;
    int32_t m_nStartWidth = 6;
    int32_t m_nStartLength = 6;
    int32_t m_nEndWidth = 6;
    int32_t m_nEndLength = 6;
    BOOL m_bApplyStartToCurve = FALSE;
    BOOL m_bApplyEndToCurve = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

public:
    // The width and length fields of a side (1 begin, 2 end).
    int32_t& Width(int32_t side) { return side == 1 ? m_nStartWidth : m_nEndWidth; }
    int32_t& Length(int32_t side) { return side == 1 ? m_nStartLength : m_nEndLength; }

private:
    void RedrawPreviews();
    void RedrawPreview(int32_t side);

    QAbstractButton* m_apMarkers[kLastMarkerButton - kFirstMarkerButton + 1] = {};
    QLineEdit* m_pBeginWidth;
    QLineEdit* m_pBeginLength;
    QLineEdit* m_pEndWidth;
    QLineEdit* m_pEndLength;
    CSpinButtonCtrl* m_pBeginWidthSpin;
    CSpinButtonCtrl* m_pBeginLengthSpin;
    CSpinButtonCtrl* m_pEndWidthSpin;
    CSpinButtonCtrl* m_pEndLengthSpin;
    CArrowSample* m_pBeginPreview;
    CArrowSample* m_pEndPreview;
    QCheckBox* m_pBeginApply;
    QCheckBox* m_pEndApply;
};

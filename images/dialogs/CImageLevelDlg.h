#pragma once
// "Level": the one value of a pixel effect, taken from a slider whose range the opening
// command chooses by kind; a read-only edit shows the top of the scale.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

class QLineEdit;
class QSlider;

class CImageLevelDlg : public CDialog {
public:
    static constexpr int IDD = 1535;
    enum ControlId { kSlider = 1117, kMaxEdit = 1133 };

    // The slider's range and the edit's text of each kind (1 to 4), in kind order.
    struct KindRange {
        int nKind;
        int nMax;
        const char* text;
    };
    static constexpr KindRange kKindRanges[] = {{1, 10, "10"}, {2, 10, "10"}, {3, 100, "100"}, {4, 100, "255"}};

    explicit CImageLevelDlg(QWidget* parent = nullptr);

    // The caption, the kind's range and text; the slider stays at 0.
    BOOL OnInitDialog() override;
    // The slider let go: its position is the level.
    void OnReleasedLevel();

    QSlider* LevelSlider() const { return m_pSlider; }
    QLineEdit* MaxEdit() const { return m_pMax; }

    float m_fLevel = 0.0f;
    CString m_strMax;
    int m_nKind = 0;
    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QSlider* m_pSlider;
    QLineEdit* m_pMax;
};

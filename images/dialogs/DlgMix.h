#pragma once
// "Mix Images": one picture laid over another by one of eleven pixel operations, at an
// offset, with a 200 x 200 preview.
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

class CImageObject;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class DlgMix : public CDialog {
public:
    static constexpr int IDD = 1529;
    enum ControlId { kPreview = 1977, kSource = 1975, kOperation = 1976, kDestination = 1974, kOffsetX = 1133,
                     kOffsetY = 1403, kMixAlpha = 1136 };
    static constexpr int kPreviewSize = 200;
    static constexpr unsigned kPreviewBackground = 0xFFC0C0C0;
    // The operations in list order.
    static constexpr const char* kOperations[] = {"OpAvg",  "OpAdd",     "OpAnd",     "OpXor", "OpOr",      "OpScreen",
                                                  "OpMask", "OpSrcCopy", "OpDstCopy", "OpSub", "OpSrcBlend"};

    explicit DlgMix(QWidget* parent = nullptr);
    ~DlgMix() override;

    BOOL OnInitDialog() override;
    // The preview rebuilt, then the dialog ends with the controls read.
    void OnOK() override;
    // Any combo's choice: the controls read, its field taken, the preview rebuilt.
    void OnComboChanged(int comboId);
    // Both thumbnails 200 x 200, the source mixed into the destination's at the scaled offset.
    void BuildPreview();

    QComboBox* Combo(int id) const;
    QLineEdit* OffsetEdit(int id) const;
    QCheckBox* MixAlphaBox() const { return m_pMixAlpha; }
    QLabel* PreviewControl() const { return m_pPreviewControl; }

    CString m_strOperation = CString("OpAvg");
    CStringArray m_astrOperations;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_bMixAlpha = 0;
    CImageObject* m_pSource = nullptr;        // not owned
    CImageObject* m_pDestination = nullptr;   // not owned
    HBITMAP m_hPreview = nullptr;             // owned
    float m_fPreviewScale = 1.0f;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLabel* m_pPreviewControl;
    QCheckBox* m_pMixAlpha;
};

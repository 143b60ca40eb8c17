#pragma once
// The "Font Size Selection" dialog: one editable drop-down of sizes. The caller sets
// m_strSize, runs it and on OK reads m_strSize back; a typed size is returned as typed.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

#include <cstdint>

class QComboBox;

class CTextSizeDlg : public CDialog {
public:
    static constexpr int IDD = 1388;
    static constexpr int IDC_SIZE_LIST = 1012;
    // The sizes the list offers, in its order.
    static constexpr int32_t kSizes[] = {8,   9,   10,  11,  12,  13,  15,  16,  19,  21,  24,
                                         27,  29,  32,  35,  37,  48,  64,  96,  150, 200, 250,
                                         300, 350, 400, 450, 500, 600, 700, 800, 900, 1000, 1200};

    explicit CTextSizeDlg(QWidget* parent = nullptr);
    // Fills the list and shows m_strSize as its text.
    BOOL OnInitDialog() override;
    QComboBox* SizeList() const { return m_pSizeList; }

    CString m_strSize;
    int32_t m_nSize = 12;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QComboBox* m_pSizeList;
};
